#include "text/number_fields.h"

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
    while (!d.empty() && d.back() == '0')
        d.pop_back();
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
    // A float is exact in a double, and 160 digits hold the whole expansion of any float.
    char buf[200];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 160);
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
    DecimalDigits v = exactDecimal(x);
    roundToDigits(v, v.exponent + d);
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
    DecimalDigits v = exactDecimal(x);
    roundToDigits(v, d);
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
    DecimalDigits v = exactDecimal(x);
    roundToDigits(v, kSignificant);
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
