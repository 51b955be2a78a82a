/*
 * Checks the field writers (fixed, exponent, integer, text and free format) in two ways: against
 * hand-written tables, and against reference builders that apply each field's rules to rounded
 * decimal digits. The digits come from roundedDecimal. Its results are first compared with the
 * exact decimal expansion of each float after roundToDigits, so the exact expansion is the ground
 * truth for everything else. DecimalDigits holds the significant digits, a sign, and an exponent
 * placing the point before the first digit: 0.digits × 10^exponent. An empty digit string stands
 * for zero.
 */
#include "text/number_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace quarn::engine;

namespace {

// One table row: the value, the field width w, the digits after the point d, and the exact text
// the writer must return, always w characters long.
struct RealCase {
    float x;
    int w, d;
    const char* expected;
};

TEST(NumberFields, FixedTable)
{
    // From these rows: when sign and digits do not fit in w, the zero before the point is dropped
    // first (0.5 in F3.2 gives ".50"). If it still does not fit, the field is w asterisks, as for
    // NaN and infinity. A value that rounds to zero is written without a minus sign.
    const RealCase cases[] = {
        {1.5f, 5, 1, "  1.5"},
        {60.0f, 10, 1, "      60.0"},
        {0.125f, 5, 2, " 0.13"},   // exact binary tie: away from zero
        {-0.125f, 6, 2, " -0.13"}, // likewise below zero
        {2.5f, 3, 0, " 3."},
        {1.005f, 6, 2, "  1.00"}, // the float lies below 1.005: no tie
        {0.5f, 4, 2, "0.50"},
        {0.5f, 3, 2, ".50"},      // leading zero dropped to fit
        {-0.5f, 4, 2, "-.50"},
        {-0.001f, 6, 2, "  0.00"}, // rounds to zero: no minus sign
        {999.96f, 6, 1, "1000.0"},
        {123456.0f, 5, 1, "*****"},
        {0.1f, 10, 8, "0.10000000"},
        {-42.0f, 5, 1, "-42.0"},
        {-42.0f, 4, 1, "****"},
        {std::numeric_limits<float>::quiet_NaN(), 5, 1, "*****"},
        {std::numeric_limits<float>::infinity(), 4, 0, "****"},
    };
    // The streamed tail names the failing row as a descriptor, for example "1.5 F5.1".
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.x, c.w, c.d), c.expected) << c.x << " F" << c.w << "." << c.d;
}

TEST(NumberFields, ExponentTable)
{
    // The mantissa is written as 0.ddd, so 9.9996 rounds to 1.000 and renormalises to 0.100E+02.
    // Negative zero prints like zero. -1234.5 needs 10 columns: at 9 the leading zero goes, and at
    // 8 the field is asterisks.
    const RealCase cases[] = {
        {0.0f, 10, 3, " 0.000E+00"},
        {-0.0f, 10, 3, " 0.000E+00"},
        {1.0E10f, 10, 3, " 0.100E+11"},    // the English no-limit value
        {4.7880262E8f, 10, 3, " 0.479E+09"}, // the SI no-limit value
        {-1234.5f, 10, 3, "-0.123E+04"},
        {-1234.5f, 9, 3, "-.123E+04"},
        {-1234.5f, 8, 3, "********"},
        {0.000123456f, 16, 4, "      0.1235E-03"},
        {9.9996f, 10, 3, " 0.100E+02"}, // carry into the exponent
        {0.125f, 9, 2, " 0.13E+00"},    // tie away from zero
        {0.5f, 9, 2, " 0.50E+00"},
        {1.0E-40f, 10, 3, " 0.100E-39"},
        {std::numeric_limits<float>::quiet_NaN(), 10, 3, "**********"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatExponent(c.x, c.w, c.d), c.expected) << c.x << " E" << c.w << "." << c.d;
}

TEST(NumberFields, IntegerTable)
{
    // v is the value, w the width and m the least count of digits, padded with leading zeros: 7
    // with m = 3 gives "007", and the sign goes before the zeros. Zero with m = 0 prints as w
    // blanks. INT_MIN needs all 11 columns for its sign and ten digits.
    struct Case {
        int v, w, m;
        const char* expected;
    } cases[] = {
        {42, 5, 1, "   42"},   {-42, 3, 1, "-42"},   {-42, 2, 1, "**"},
        {4, 2, 2, "04"},       {0, 3, 0, "   "},     {0, 3, 1, "  0"},
        {7, 5, 3, "  007"},    {-7, 5, 3, " -007"},  {123456, 5, 1, "*****"},
        {INT_MIN, 11, 1, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatInteger(c.v, c.w, c.m), c.expected) << c.v << " I" << c.w << "." << c.m;
}

TEST(NumberFields, TextFields)
{
    // A shorter string is right-justified in w columns.
    EXPECT_EQ(formatText("AB", 4), "  AB");
    // A longer string keeps only its first w characters.
    EXPECT_EQ(formatText("ABCDEF", 3), "ABC");
    // A negative width writes the string as it stands.
    EXPECT_EQ(formatText("AB", -1), "AB");
    // Trailing blanks inside the width are kept, not trimmed.
    EXPECT_EQ(formatText("2017.8.12   ", 12), "2017.8.12   ");
}

// Free-format reals take 15 columns with seven significant digits. They are fixed while the point
// falls among those digits, so 123456.7 stays fixed, while 1234567 and 0.05 switch to one digit
// before the point and an exponent. Free-format integers take 12 columns.
TEST(NumberFields, FreeFormatReals)
{
    const struct {
        float x;
        const char* expected;
    } cases[] = {
        {1.0f, "       1.000000"},
        {0.5f, "      0.5000000"},
        {-2.5f, "      -2.500000"},
        {123456.7f, "       123456.7"},
        {1234567.0f, "   1.234567E+06"},
        {9999999.0f, "   9.999999E+06"},
        {0.05f, "   5.000000E-02"},
        {0.0f, "       0.000000"},
        {-3.0E-20f, "  -3.000000E-20"},
        {std::numeric_limits<float>::infinity(), "***************"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(freeFormatReal(c.x), c.expected) << c.x;
    EXPECT_EQ(freeFormatInteger(5), "           5");
    EXPECT_EQ(freeFormatInteger(INT_MIN), " -2147483648");
}

TEST(NumberFields, ExactDecimalOfFloat)
{
    // 0.1f is 13421773 / 2^27 = 0.100000001490116119384765625 exactly.
    const DecimalDigits v = exactDecimal(0.1f);
    // The exponent 0 with a leading '1' places the point before the first digit: 0.1000… × 10^0.
    EXPECT_EQ(v.digits, "100000001490116119384765625");
    EXPECT_EQ(v.exponent, 0);
    EXPECT_FALSE(v.negative);
    // The smallest subnormal has 105 significant digits; all of them are kept.
    const DecimalDigits tiny = exactDecimal(std::numeric_limits<float>::denorm_min());
    // The smallest subnormal is about 1.4E-45, that is 0.14… × 10^-44.
    EXPECT_EQ(tiny.exponent, -44);
    EXPECT_EQ(tiny.digits.back(), '5');
    EXPECT_EQ(tiny.digits.size(), 105u);
}

} // namespace

// roundedDecimal takes keep as significant digits when afterPoint is false, and as digits after
// the point when it is true. The expected value turns the second mode into a significant-digit
// count: exponent + keep. For 2.5 (digits "25", exponent 1) with keep 0 after the point,
// roundToDigits keeps 1 digit and gives "3". A negative keep rounds to tens or hundreds. When the
// result is zero its digit string is empty, and the exponent is then not compared.
TEST(NumberFields, RoundedDecimalAgreesWithTheExactExpansion)
{
    // Halves that a float holds exactly, their neighbours, and floats spread over the range
    // the engine writes: the short cut must round as the exact digits do, in both modes.
    std::vector<float> xs = {0.125f, 2.5f, 0.5f, 1.5f, 0.05f, 0.0625f, 9.5f, 99.5f, 999.5f, 0.375f,
                             1e-30f, 3.4e38f, 1e-45f, 123456.5f, 0.00048828125f, 9.9999995f, 1.0f};
    // The loop runs over a copy because it appends to xs, and push_back could invalidate iterators
    // into xs itself.
    for (float x : std::vector<float>(xs)) {
        // Adds the float one step toward zero and one step away from it, so each exact half is
        // flanked by values just below and just above the tie.
        xs.push_back(std::nextafter(x, 0.0f));
        xs.push_back(std::nextafter(x, 1e38f));
        xs.push_back(-x);
    }
    std::uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        // A linear congruential step modulo 2^32, through unsigned wraparound. The fixed seed
        // gives the same values on every run.
        bits = bits * 1664525u + 1013904223u;
        // The mantissa is 1 plus the top 24 bits over 2^24, in [1, 2). The binary exponent is bits
        // % 80 - 40, from -40 to 39.
        const float x = std::ldexp(1.0f + static_cast<float>(bits >> 8) / 16777216.0f,
                                   static_cast<int>(bits % 80) - 40);
        xs.push_back(x);
    }
    // Halves and quarters at every scale the fields meet: n / 2^j, and integers ending in 5.
    for (int j = 0; j <= 14; ++j)
        for (int n = 1; n < 40000; n += 37)
            xs.push_back(std::ldexp(static_cast<float>(n), -j));
    // n runs 5, 20, 65, 200, 605, … while below 20000000.
    for (int n = 5; n < 20000000; n = n * 3 + 5)
        xs.push_back(static_cast<float>(n));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const float x = xs[i];
        // Every 16th value is tried out to 18 digits; the rest stop at 12.
        const int most = i % 16 == 0 ? 18 : 12;
        for (int keep = -2; keep <= most; ++keep) {
            for (bool afterPoint : {false, true}) {
                DecimalDigits expected = exactDecimal(x);
                roundToDigits(expected, afterPoint ? expected.exponent + keep : keep);
                const DecimalDigits got = roundedDecimal(x, keep, afterPoint);
                ASSERT_EQ(got.digits, expected.digits) << x << " keep " << keep << " after point " << afterPoint;
                ASSERT_EQ(got.negative, expected.negative) << x;
                if (!expected.digits.empty()) {
                    ASSERT_EQ(got.exponent, expected.exponent) << x << " keep " << keep;
                }
            }
        }
    }
}

namespace {

// The fields as their rules say, from the rounded digits (checked above against the exact
// expansion): a reference for the writers, which take shorter ways.
std::string referenceFixed(float x, int w, int d)
{
    // at(k) yields '0' outside the digit string. This supplies both the zeros of an integer part
    // longer than the digits and the missing fraction digits. For 1.5 with d = 1 (digits "15",
    // exponent 1), ip is "1" and body is "1.5".
    const DecimalDigits v = roundedDecimal(x, d, true);
    const auto at = [&](int k) { return k >= 0 && k < static_cast<int>(v.digits.size()) ? v.digits[k] : '0'; };
    // A value rounded to zero has no digits and therefore takes no minus sign.
    std::string s = v.negative && !v.digits.empty() ? "-" : "";
    std::string ip;
    for (int k = 0; k < v.exponent; ++k)
        ip += at(k);
    // An exponent of 0 or below leaves ip empty, so a lone zero goes before the point.
    std::string body = (ip.empty() ? "0" : ip) + ".";
    for (int j = 0; j < d; ++j)
        body += at(v.exponent + j);
    // Only that lone zero may be dropped, and only when the field would otherwise be too wide.
    if (static_cast<int>(s.size() + body.size()) > w && ip.empty())
        body.erase(0, 1);
    s += body;
    // If the text is still wider than w it becomes w asterisks; otherwise it is padded on the
    // left.
    return static_cast<int>(s.size()) > w ? std::string(w, '*') : std::string(w - s.size(), ' ') + s;
}

std::string referenceExponent(float x, int w, int d)
{
    // Rounds to d significant digits, so v.exponent is already the exponent of a 0.ddd mantissa.
    const DecimalDigits v = roundedDecimal(x, d, false);
    const bool zero = v.digits.empty();
    std::string body = "0.";
    for (int j = 0; j < d; ++j)
        body += j < static_cast<int>(v.digits.size()) ? v.digits[j] : '0';
    const int e = zero ? 0 : v.exponent;
    char exponent[16]; // a float's exponent has two digits
    std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    std::string s = (v.negative && !zero ? "-" : "") + body + exponent;
    if (static_cast<int>(s.size()) > w)
        s.erase(s.find('0'), 1);
    return static_cast<int>(s.size()) > w ? std::string(w, '*') : std::string(w - s.size(), ' ') + s;
}

// Free format: seven significant digits, fixed where the point falls among them (0 to 6
// before it), else one digit before the point and the exponent; 15 columns.
std::string referenceFree(float x)
{
    // Exponent 0 means the first digit follows the point, giving "0." and seven digits (0.5 →
    // "0.5000000"). Exponent 6 puts six digits before it (123456.7).
    const DecimalDigits v = roundedDecimal(x, 7, false);
    const auto at = [&](int k) { return k >= 0 && k < static_cast<int>(v.digits.size()) ? v.digits[k] : '0'; };
    std::string s;
    if (v.digits.empty()) {
        s = "0.000000";
    } else if (v.exponent >= 0 && v.exponent <= 6) {
        s = v.exponent == 0 ? "0" : "";
        for (int k = 0; k < 7; ++k)
            s += std::string(k == v.exponent ? "." : "") + at(k);
    } else {
        // In the exponent form one digit stands before the point, so the printed exponent is
        // v.exponent - 1: 1234567 has exponent 7 and prints E+06.
        s = std::string(1, at(0)) + ".";
        for (int k = 1; k < 7; ++k)
            s += at(k);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", v.exponent - 1 < 0 ? '-' : '+', std::abs(v.exponent - 1));
        s += exponent;
    }
    if (v.negative && !v.digits.empty())
        s = "-" + s;
    return std::string(15 - s.size(), ' ') + s;
}

} // namespace

// Compares every writer with its reference over edge values and random floats, for several fields
// at once.
TEST(NumberFields, FieldsAgreeWithTheirRulesOverTheRange)
{
    std::vector<float> xs = {0.0f, -0.0f, 0.5f, 0.125f, 9.9996f, 99.995f, 999.5f, 0.0005f, 1e-40f, 3.4e38f};
    std::uint32_t bits = 987654321;
    for (int i = 0; i < 4000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        const float m = 1.0f + static_cast<float>(bits >> 8) / 16777216.0f;
        // A random sign and a binary exponent from -45 to 44 reach subnormals and values near the
        // float maximum.
        xs.push_back((bits & 1 ? -1.0f : 1.0f) * std::ldexp(m, static_cast<int>(bits % 90) - 45));
        // Integers below 20000 divided by 2^0 to 2^8 give many exact halves and quarters, and so
        // many rounding ties.
        xs.push_back(std::ldexp(static_cast<float>(bits % 20000), -static_cast<int>(bits % 9)));
    }
    // Each pair is {width, digits after the point}.
    const int fields[][2] = {{10, 3}, {9, 3}, {8, 2}, {12, 5}, {16, 4}, {6, 1}, {5, 0}, {14, 8}};
    for (float x : xs) {
        for (const auto& f : fields) {
            ASSERT_EQ(formatFixed(x, f[0], f[1]), referenceFixed(x, f[0], f[1])) << x << " F" << f[0] << "." << f[1];
            // Exponent fields are checked only for at least one digit after the point.
            if (f[1] >= 1) {
                ASSERT_EQ(formatExponent(x, f[0], f[1]), referenceExponent(x, f[0], f[1]))
                    << x << " E" << f[0] << "." << f[1];
            }
        }
        ASSERT_EQ(freeFormatReal(x), referenceFree(x)) << x;
    }
}
