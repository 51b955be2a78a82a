/*
 * Tests FormatGeneral and TryTextToExtended. FormatGeneral writes an Extended with a given number
 * of significant digits and a given decimal separator. TryTextToExtended parses text with a given
 * separator and reports success. The cases pin down where the formatter moves from plain to
 * exponent notation, how rounding carries, how non-finite values are spelled, which spellings the
 * parser rejects, and that parsing formatted text gives the value back.
 */
#include "data/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quarn;

// With 8 digits, plain notation is expected up to 99999999 and down to 0.0001. 123456789 needs
// nine digits, so it rounds to 1.2345679 and takes exponent form, as does 0.00001.
TEST(FormatGeneral, EightDigitsOfTheProjectFile)
{
    struct Case {
        Extended value;
        const char* expected;
    };
    // Leading zeros are not counted: 0.00012345678912 keeps 8 significant digits. The exponent has
    // no plus sign and no padding, trailing mantissa zeros are dropped, and -0 is written as 0.
    const Case cases[] = {
        {0, "0"},
        {-0.0L, "0"},
        {2.5L, "2.5"},
        {30, "30"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {99999999, "99999999"},
        {123456789, "1.2345679E8"},
        {-0.1234567891L, "-0.12345679"},
        {1.0L / 3, "0.33333333"},
        {99999999.5L, "1E8"}, // rounding carries into a new digit
        {100000000, "1E8"},
        {0.00012345678912L, "0.00012345679"},
        {-1.5e-300L, "-1.5E-300"},
        {1e4000L, "1E4000"},
        {120, "120"},
        {1.05L, "1.05"},
    };
    // The cast to double is only for the failure message.
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, 8, '.'), c.expected) << static_cast<double>(c.value);
}

TEST(FormatGeneral, EighteenDigitsSeparatorAndNonFinite)
{
    // With 18 digits, 1e17 still fits in plain form, but 1e18 would need 19 digits and so takes
    // exponent form.
    EXPECT_EQ(FormatGeneral(1e20L, 18, '.'), "1E20");
    EXPECT_EQ(FormatGeneral(1e17L, 18, '.'), "100000000000000000");
    EXPECT_EQ(FormatGeneral(1e18L, 18, '.'), "1E18");
    EXPECT_EQ(FormatGeneral(1.0L / 3, 18, '.'), "0.333333333333333333");
    // The separator replaces the point in both plain and exponent output.
    EXPECT_EQ(FormatGeneral(2.5L, 8, ','), "2,5");
    EXPECT_EQ(FormatGeneral(1.5e-7L, 8, ','), "1,5E-7");
    // Non-finite values are spelled in capitals, with a sign only for negative infinity.
    EXPECT_EQ(FormatGeneral(std::numeric_limits<Extended>::infinity(), 8, '.'), "INF");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<Extended>::infinity(), 8, '.'), "-INF");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<Extended>::quiet_NaN(), 8, '.'), "NAN");
}

TEST(TryTextToExtended, AcceptsTheNumberGrammar)
{
    struct Case {
        const char* text;
        char separator;
        Extended expected;
    };
    // A leading plus, a bare leading or trailing separator and a lowercase e are all accepted, and
    // 1e-6000 underflows to 0 and still succeeds.
    const Case cases[] = {
        {"12", '.', 12},        {"-3", '.', -3},         {"+4", '.', 4},
        {"12.0", '.', 12},      {"1.2E1", '.', 12},      {"1E-5", '.', 1e-5L},
        {"-0.25", '.', -0.25L}, {"5.", '.', 5},          {".5", '.', 0.5L},
        {"2,5", ',', 2.5L},     {"1e+2", '.', 100},      {"0", '.', 0},
        {"1e-6000", '.', 0},    {"000.000", '.', 0},     {"0.1", '.', 0.1L},
    };
    for (const auto& c : cases) {
        // v is preset to a value no case expects, so a parse that reports success without writing
        // is caught.
        Extended v = -999;
        EXPECT_TRUE(TryTextToExtended(c.text, c.separator, v)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
}

TEST(TryTextToExtended, RejectsEverythingElse)
{
    // Blanks, hex, words for infinity and NaN, incomplete exponents, repeated signs or separators,
    // and the overflow 1E5000 are all rejected.
    const char* dotted[] = {"",     "abc",  "1,5",  "1.5.2", "inf",  "nan",    "-inf",
                            "0x1A", "$FF",  " 1",   "1 ",    "1e",   "1e+",    "e5",
                            "+",    "-",    ".",    "1E5000", "--1", "1.2e3.4", "1_000"};
    for (const char* text : dotted) {
        Extended v = 7;
        EXPECT_FALSE(TryTextToExtended(text, '.', v)) << text;
        // On failure v keeps its preset 7, so the parser writes nothing unless it succeeds.
        EXPECT_EQ(v, 7) << text;
    }
    Extended v = 7;
    // With a comma as the separator, a point is rejected.
    EXPECT_FALSE(TryTextToExtended("2.5", ',', v));
}

TEST(TryTextToExtended, ReadsBackWhatFormatGeneralWrites)
{
    const Extended values[] = {1.0L / 3, -2.0L / 7, 1e-30L, 6.02214076e23L, 1234.5L};
    for (const Extended x : values) {
        Extended back = 0;
        // Written with 18 digits and a comma, then parsed with a comma. The ratio to the original
        // must be within 1e-17 of one.
        ASSERT_TRUE(TryTextToExtended(FormatGeneral(x, 18, ','), ',', back));
        EXPECT_NEAR(static_cast<double>(back / x), 1.0, 1e-17);
    }
}
