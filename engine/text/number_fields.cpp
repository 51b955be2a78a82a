#include "text/number_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace quarn::engine {

namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string fit(const std::string& s, int w)
{
    if (static_cast<int>(s.size()) > w)
        return stars(w);
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

char digitAt(const DecimalDigits& v, int k)
{
    if (k < 0 || k >= static_cast<int>(v.digits.size()))
        return '0';
    return v.digits[static_cast<std::size_t>(k)];
}

void trimTrailingZeros(std::string& d)
{
    const std::size_t last = d.find_last_not_of('0');
    d.resize(last == std::string::npos ? 0 : last + 1);
}

int decimalDigitCount(std::uint32_t m)
{
    int n = 1;
    while (m >= 10) {
        m /= 10;
        ++n;
    }
    return n;
}

// Digits after the first that hold the whole decimal expansion of a (a float widened to a
// double, above zero), with one to spare: a = M 2^k with M odd has at most
// digits(M) + k log10(2) significant digits when k >= 0, digits(M) + |k| log10(5) when not.
int exactPrecision(double a)
{
    int e2 = 0;
    const double f = std::frexp(a, &e2);
    auto M = static_cast<std::uint32_t>(std::ldexp(f, 24));
    int k = e2 - 24;
    while (M != 0 && (M & 1u) == 0) {
        M >>= 1;
        ++k;
    }
    const double perBit = k >= 0 ? 0.30103 : 0.69897;
    const int digits = decimalDigitCount(M) + static_cast<int>(std::ceil(std::abs(k) * perBit));
    return std::min(digits, 160);
}

std::string exponentPart(int e)
{
    // Two exponent digits after "E"; a third digit takes the place of the "E".
    const int a = std::abs(e);
    std::string digits = std::to_string(a);
    const char sign = e < 0 ? '-' : '+';
    if (a <= 99)
        return std::string("E") + sign + (a < 10 ? "0" : "") + digits;
    return std::string(1, sign) + digits;
}

} // namespace

DecimalDigits exactDecimal(Real x)
{
    DecimalDigits v;
    v.negative = std::signbit(x);
    const double a = std::fabs(static_cast<double>(x));
    if (a == 0.0)
        return v;
    // A float is exact in a double; its expansion is written whole, and no further.
    char buf[200];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, exactPrecision(a));
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const auto epos = s.find('e');
    v.digits.push_back(s[0]);
    v.digits.append(s.substr(2, epos - 2));
    trimTrailingZeros(v.digits);
    int e = 0;
    std::string_view es = s.substr(epos + 1);
    if (!es.empty() && es[0] == '+')
        es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), e);
    v.exponent = e + 1;
    return v;
}

void roundToDigits(DecimalDigits& v, int keep)
{
    if (keep >= static_cast<int>(v.digits.size()))
        return;
    if (keep < 0) {
        v.digits.clear();
        return;
    }
    const bool up = v.digits[static_cast<std::size_t>(keep)] >= '5';
    v.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && v.digits[static_cast<std::size_t>(i)] == '9') {
            v.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            v.digits.insert(v.digits.begin(), '1');
            ++v.exponent;
        } else {
            ++v.digits[static_cast<std::size_t>(i)];
        }
    }
    trimTrailingZeros(v.digits);
}

namespace {

using Wide = unsigned __int128;

constexpr int kBits = 126; // every product below stays under 2^kBits

Wide powerOfTen(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// a = M 2^k, a float widened to a double; M below 2^24.
struct BinaryFloat {
    std::uint32_t M = 0;
    int k = 0;
};

BinaryFloat binaryFloat(double a)
{
    int e2 = 0;
    const double f = std::frexp(a, &e2);
    return {static_cast<std::uint32_t>(std::ldexp(f, 24)), e2 - 24};
}

// round(a 10^d), half away from zero, into q; false where the integers would not hold it.
bool roundedScaled(const BinaryFloat& b, int d, std::uint64_t& q, std::uint64_t* floorOut = nullptr)
{
    const int tenBits = d > 0 ? (d * 3322 + 999) / 1000 : (-d * 3322 + 999) / 1000;
    const int numBits = 24 + (d > 0 ? tenBits : 0) + (b.k > 0 ? b.k : 0);
    const int denBits = (d < 0 ? tenBits : 0) + (b.k < 0 ? -b.k : 0);
    if (numBits > kBits || denBits > kBits)
        return false;
    Wide num = static_cast<Wide>(b.M);
    Wide den = 1;
    if (d > 0)
        num *= powerOfTen(d);
    else
        den = powerOfTen(-d);
    if (b.k > 0)
        num <<= b.k;
    else
        den <<= -b.k;
    const Wide whole = num / den;
    const Wide rest = num - whole * den;
    const Wide r = whole + (rest >= den - rest ? 1 : 0);
    if (r > static_cast<Wide>(~std::uint64_t{0}))
        return false;
    q = static_cast<std::uint64_t>(r);
    if (floorOut)
        *floorOut = static_cast<std::uint64_t>(whole);
    return true;
}

// The digits of q, with the point d places from their right.
DecimalDigits fromScaled(std::uint64_t q, int d, bool negative)
{
    DecimalDigits v;
    v.negative = negative;
    if (q == 0)
        return v;
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, q);
    v.digits.assign(buf, r.ptr);
    v.exponent = static_cast<int>(v.digits.size()) - d;
    trimTrailingZeros(v.digits);
    return v;
}

std::uint64_t tenTo(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

DecimalDigits roundedDecimal(Real x, int keep, bool afterPoint)
{
    const double a = std::fabs(static_cast<double>(x));
    const bool negative = std::signbit(x);
    // The exact expansion decides wherever the integers below cannot.
    const auto exact = [&]() {
        DecimalDigits v = exactDecimal(x);
        roundToDigits(v, afterPoint ? v.exponent + keep : keep);
        return v;
    };
    if (a == 0.0 || keep > 18 || keep < -40)
        return exact();
    const BinaryFloat b = binaryFloat(a);
    std::uint64_t q = 0;
    if (afterPoint) {
        if (!roundedScaled(b, keep, q))
            return exact();
        return fromScaled(q, keep, negative);
    }
    if (keep <= 0)
        return exact();
    // The decimal exponent E (10^(E-1) <= a < 10^E) from a guess that the integer part of
    // a 10^(keep-E) corrects: it has exactly keep digits.
    int E = static_cast<int>(std::floor(std::log10(a))) + 1;
    for (int tries = 0; tries < 3; ++tries) {
        std::uint64_t whole = 0;
        if (!roundedScaled(b, keep - E, q, &whole))
            return exact();
        if (whole >= tenTo(keep))
            ++E;
        else if (whole < tenTo(keep - 1))
            --E;
        else
            return fromScaled(q, keep - E, negative);
    }
    return exact();
}

std::string formatInteger(Int v, int w, int minDigits)
{
    const std::int64_t a = std::llabs(static_cast<std::int64_t>(v));
    std::string digits = (a == 0 && minDigits == 0) ? std::string() : std::to_string(a);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return fit((v < 0 ? "-" : "") + digits, w);
}

std::string formatFixed(Real x, int w, int d)
{
    if (!std::isfinite(x))
        return stars(w);
    const DecimalDigits v = roundedDecimal(x, d, true);
    const bool zero = v.digits.empty();
    std::string ip;
    for (int k = 0; k < v.exponent; ++k)
        ip.push_back(digitAt(v, k));
    std::string fp;
    for (int j = 0; j < d; ++j)
        fp.push_back(digitAt(v, v.exponent + j));
    const std::string sign = (v.negative && !zero) ? "-" : "";
    std::string s = sign + (ip.empty() ? "0" : ip) + "." + fp;
    if (static_cast<int>(s.size()) > w && ip.empty())
        s = sign + "." + fp; // the leading zero is optional
    return fit(s, w);
}

std::string formatExponent(Real x, int w, int d)
{
    if (!std::isfinite(x))
        return stars(w);
    const DecimalDigits v = roundedDecimal(x, d);
    const bool zero = v.digits.empty();
    std::string mant;
    for (int j = 0; j < d; ++j)
        mant.push_back(digitAt(v, j));
    const std::string sign = (v.negative && !zero) ? "-" : "";
    const std::string ep = exponentPart(zero ? 0 : v.exponent);
    std::string s = sign + "0." + mant + ep;
    if (static_cast<int>(s.size()) > w)
        s = sign + "." + mant + ep;
    return fit(s, w);
}

std::string formatText(std::string_view s, int w)
{
    if (w < 0)
        return std::string(s);
    if (static_cast<int>(s.size()) >= w)
        return std::string(s.substr(0, static_cast<std::size_t>(w)));
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + std::string(s);
}

std::string freeFormatInteger(Int v) { return formatInteger(v, 12, 1); }

std::string freeFormatReal(Real x)
{
    constexpr int kWidth = 15;
    constexpr int kSignificant = 7;
    if (!std::isfinite(x))
        return stars(kWidth);
    const DecimalDigits v = roundedDecimal(x, kSignificant);
    if (v.digits.empty())
        return fit("0.000000", kWidth);
    const std::string sign = v.negative ? "-" : "";
    std::string s;
    if (v.exponent >= 0 && v.exponent <= kSignificant - 1) {
        std::string ip;
        for (int k = 0; k < v.exponent; ++k)
            ip.push_back(digitAt(v, k));
        std::string fp;
        for (int j = 0; j < kSignificant - v.exponent; ++j)
            fp.push_back(digitAt(v, v.exponent + j));
        s = sign + (ip.empty() ? "0" : ip) + "." + fp;
    } else {
        std::string fp;
        for (int j = 1; j < kSignificant; ++j)
            fp.push_back(digitAt(v, j));
        s = sign + digitAt(v, 0) + "." + fp + exponentPart(v.exponent - 1);
    }
    return fit(s, kWidth);
}

} // namespace quarn::engine
