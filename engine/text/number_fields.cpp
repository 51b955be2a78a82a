#include "text/number_fields.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace quarn::engine {

namespace {

constexpr int kFieldBuffer = 128;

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

// a = M 2^k for a finite float above zero, M below 2^24.
struct BinaryFloat {
    std::uint32_t M = 0;
    int k = 0;
};

BinaryFloat binaryFloat(Real x)
{
    const auto bits = std::bit_cast<std::uint32_t>(x);
    const int biased = static_cast<int>((bits >> 23) & 0xffu);
    const std::uint32_t fraction = bits & 0x7fffffu;
    if (biased == 0)
        return {fraction, -149}; // subnormal
    return {fraction | 0x800000u, biased - 150};
}

// Digits after the first that hold the whole decimal expansion of x (finite, not zero),
// with one to spare: M 2^k with M odd has at most digits(M) + k log10(2) significant
// digits when k >= 0, digits(M) + |k| log10(5) when not.
int exactPrecision(Real x)
{
    BinaryFloat b = binaryFloat(x);
    while (b.M != 0 && (b.M & 1u) == 0) {
        b.M >>= 1;
        ++b.k;
    }
    const double perBit = b.k >= 0 ? 0.30103 : 0.69897;
    const int digits = decimalDigitCount(b.M) + static_cast<int>(std::ceil(std::abs(b.k) * perBit));
    return std::min(digits, 160);
}

// Digits of a rounded value, value = 0.d x 10^exponent; n of them, no trailing zeros.
struct DigitsView {
    const char* d = nullptr;
    int n = 0;
    int exponent = 0;
    bool negative = false;
    char at(int k) const { return k >= 0 && k < n ? d[k] : '0'; }
};

// Room for the digits of a rounding done with 64-bit integers.
struct ShortDigits {
    char d[24];
    DigitsView view;
};

using Wide = unsigned __int128;
constexpr int kBits = 126; // every product below stays under 2^kBits

constexpr std::uint64_t kTen[20] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull,
                                    10000000000000000000ull};

Wide powerOfTen(int n)
{
    if (n < 20)
        return kTen[n];
    return static_cast<Wide>(kTen[19]) * powerOfTen(n - 19);
}

// round(a 10^d), half away from zero, into q; false where the integers would not hold it.
// floorOut, when given, receives the integer part of a 10^d.
bool roundedScaled(const BinaryFloat& b, int d, std::uint64_t& q, std::uint64_t* floorOut = nullptr)
{
    const int tenBits = d > 0 ? (d * 3322 + 999) / 1000 : (-d * 3322 + 999) / 1000;
    const int numBits = 24 + (d > 0 ? tenBits : 0) + (b.k > 0 ? b.k : 0);
    const int twoBits = b.k < 0 ? -b.k : 0;
    if (numBits > kBits || twoBits + (d < 0 ? tenBits : 0) > kBits)
        return false;
    Wide num = static_cast<Wide>(b.M);
    if (d > 0)
        num *= powerOfTen(d);
    if (b.k > 0)
        num <<= b.k;
    // a 10^d = num / (2^twoBits 10^tens): the halving first, then the tens.
    Wide whole = num >> twoBits;
    Wide den = static_cast<Wide>(1) << twoBits;
    if (d < 0) {
        const Wide tens = powerOfTen(-d);
        whole = whole <= static_cast<Wide>(~std::uint64_t{0}) && tens <= static_cast<Wide>(~std::uint64_t{0})
                    ? static_cast<Wide>(static_cast<std::uint64_t>(whole) / static_cast<std::uint64_t>(tens))
                    : whole / tens;
        den *= tens;
    }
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
DigitsView fromScaled(ShortDigits& s, std::uint64_t q, int d, bool negative)
{
    DigitsView& v = s.view;
    v = {s.d, 0, 0, negative};
    if (q == 0)
        return v;
    const auto r = std::to_chars(s.d, s.d + sizeof s.d, q);
    int n = static_cast<int>(r.ptr - s.d);
    v.exponent = n - d;
    while (n > 0 && s.d[n - 1] == '0')
        --n;
    v.n = n;
    return v;
}

// The rounding of roundedDecimal with 64-bit integers where they suffice; false otherwise.
bool roundedShort(Real x, int keep, bool afterPoint, ShortDigits& s)
{
    if (x == 0.0f || keep > 18 || keep < -40)
        return false;
    const bool negative = std::signbit(x);
    const BinaryFloat b = binaryFloat(std::fabs(x));
    std::uint64_t q = 0;
    if (afterPoint) {
        if (!roundedScaled(b, keep, q))
            return false;
        fromScaled(s, q, keep, negative);
        return true;
    }
    if (keep <= 0)
        return false;
    // The decimal exponent E (10^(E-1) <= a < 10^E), from a guess that the integer part of
    // a 10^(keep-E) confirms by having exactly keep digits. With a in [2^(e2-1), 2^e2), E
    // is floor((e2 - 1) log10 2) + 1 or one more.
    const int e2 = static_cast<int>(std::bit_width(b.M)) + b.k;
    int E = static_cast<int>(std::floor((e2 - 1) * 0.30102999566398120)) + 1;
    const double a = std::fabs(static_cast<double>(x));
    if (E >= 0 && E < 20 && a >= static_cast<double>(kTen[E]))
        ++E;
    for (int tries = 0; tries < 3; ++tries) {
        std::uint64_t whole = 0;
        if (!roundedScaled(b, keep - E, q, &whole))
            return false;
        if (whole >= kTen[keep])
            ++E;
        else if (whole < kTen[keep - 1])
            --E;
        else {
            fromScaled(s, q, keep - E, negative);
            return true;
        }
    }
    return false;
}

// 10^-12 to 10^22, each the double nearest it.
constexpr double kPowersOfTen[] = {1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1,
                                   1e0,   1e1,   1e2,   1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12,  1e13,  1e14,  1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// v / 10^m for m from 0 to 19, each a division by a constant (a multiplication).
template <std::size_t... m>
std::uint64_t divideByPowerOfTen(std::uint64_t v, int n, std::index_sequence<m...>)
{
    std::uint64_t r = v;
    ((n == static_cast<int>(m) ? (r = v / kTen[m], true) : false) || ...);
    return r;
}

std::uint64_t divideByPowerOfTen(std::uint64_t v, int m)
{
    return divideByPowerOfTen(v, m, std::make_index_sequence<20>{});
}

// whole + 1 where rest / den is a half or more: half away from zero.
std::uint64_t roundedUp(std::uint64_t whole, std::uint64_t rest, std::uint64_t den)
{
    return whole + (rest >= den - rest ? 1 : 0);
}

// round(a 10^p), half away from zero, into q, with floor(a 10^p) in whole, in 64-bit
// integers; false where they would not hold it.
bool scaledShort(const BinaryFloat& b, int p, std::uint64_t& q, std::uint64_t& whole)
{
    if (p >= 0) {
        if (p > 12)
            return false; // M 10^12 < 2^64
        const std::uint64_t num = std::uint64_t{b.M} * kTen[p];
        if (b.k >= 0) {
            if (b.k > 0 && (b.k >= 64 || (num >> (64 - b.k)) != 0))
                return false;
            whole = q = num << b.k;
            return true;
        }
        const int j = -b.k; // a 10^p = num / 2^j
        if (j >= 64)
            return false;
        whole = num >> j;
        q = roundedUp(whole, num & ((std::uint64_t{1} << j) - 1), std::uint64_t{1} << j);
        return true;
    }
    const int m = -p;
    if (m > 19)
        return false;
    if (b.k >= 0) { // a 10^p = num / 10^m
        if (b.k > 39)
            return false; // M 2^k < 2^63
        const std::uint64_t num = std::uint64_t{b.M} << b.k;
        whole = divideByPowerOfTen(num, m);
        q = roundedUp(whole, num - whole * kTen[m], kTen[m]);
        return true;
    }
    const int j = -b.k; // a 10^p = M / (10^m 2^j)
    if (j >= 64 || kTen[m] > (~std::uint64_t{0} >> j))
        return false;
    const std::uint64_t den = kTen[m] << j;
    whole = divideByPowerOfTen(std::uint64_t{b.M} >> j, m);
    q = roundedUp(whole, b.M - whole * den, den);
    return true;
}

// The decimal exponent E of a = M 2^k above zero, a also as a double: 10^(E-1) <= a < 10^E.
// checked is false where a lies outside 10^-12 to 10^22 and E may be one short.
int decimalExponent(const BinaryFloat& b, double a, bool& checked)
{
    // With a in [2^(e2-1), 2^e2), E is E0 = floor((e2-1) log10 2) + 1 or, where a >= 10^E0,
    // E0 + 1 (78913 / 2^18 stands for log10 2).
    const int e2 = static_cast<int>(std::bit_width(b.M)) + b.k;
    const int E = (((e2 - 1) * 78913) >> 18) + 1;
    // From 10^-12 to 10^22 the double nearest 10^E decides a >= 10^E exactly: no float lies
    // between the two (a float's 24 bits cannot come that near a power of ten there).
    const auto at = static_cast<unsigned>(E + 12);
    checked = at < std::size(kPowersOfTen);
    return checked ? E + static_cast<int>(a >= kPowersOfTen[at]) : E; // no branch: either is as likely
}

// For a = M 2^k above zero (a also as a double) and keep from 1 to 18: the decimal exponent E of a
// (10^(E-1) <= a < 10^E) and q = round(a 10^(keep-E)), from 10^(keep-1) to 10^keep, in
// 64-bit integers; false where they would not hold it.
bool exponentScaled(const BinaryFloat& b, double a, int keep, std::uint64_t& q, int& E)
{
    bool checked = false; // a guess left unchecked is refused below when it is wrong
    E = decimalExponent(b, a, checked);
    std::uint64_t whole = 0;
    if (!scaledShort(b, keep - E, q, whole))
        return false;
    if (whole >= kTen[keep]) {
        ++E;
        if (!scaledShort(b, keep - E, q, whole))
            return false;
    }
    return whole >= kTen[keep - 1] && whole < kTen[keep];
}

// 10^-22 to 10^22, each the double nearest it.
constexpr double kScales[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12,
                              1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
                              1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// exponentScaled for keep up to 9 by one product of doubles. The product is within 10^-6 of
// a unit of a 10^(keep-E) (two roundings of a value below 10^9), so its rounding is that of
// the exact value unless it lies that near a half: those (the exact halves among them) are
// refused, as is an E outside the range where its compare is exact.
bool exponentByProduct(const BinaryFloat& b, double a, int keep, std::uint64_t& q, int& E)
{
    bool checked = false;
    E = decimalExponent(b, a, checked);
    if (!checked)
        return false;
    const auto scale = static_cast<unsigned>(keep - E + 22);
    if (scale >= std::size(kScales))
        return false;
    const double y = a * kScales[scale];
    if (!(y >= kScales[keep - 1 + 22] && y < kScales[keep + 22]))
        return false;
    const auto whole = static_cast<std::int64_t>(y);    // floor: y is above zero
    const double rest = y - static_cast<double>(whole); // exact: whole <= y < 2 whole
    if (std::fabs(rest - 0.5) < 1e-6)
        return false;
    q = static_cast<std::uint64_t>(whole + static_cast<std::int64_t>(rest > 0.5));
    return true;
}

// The rounding of roundedShort in 64-bit integers; false where they would not hold it.
bool roundedFast(Real x, int keep, bool afterPoint, ShortDigits& s)
{
    if (x == 0.0f || keep > 18 || keep < -19)
        return false;
    const bool negative = std::signbit(x);
    const BinaryFloat b = binaryFloat(std::fabs(x));
    std::uint64_t q = 0, whole = 0;
    if (afterPoint) {
        if (!scaledShort(b, keep, q, whole))
            return false;
        fromScaled(s, q, keep, negative);
        return true;
    }
    if (keep <= 0)
        return false;
    // With a in [2^(e2-1), 2^e2), the decimal exponent E (10^(E-1) <= a < 10^E) is E0 or,
    // where a >= 10^E0, E0 + 1.
    int E = 0;
    if (!exponentScaled(b, std::fabs(static_cast<double>(x)), keep, q, E))
        return false;
    fromScaled(s, q, keep - E, negative);
    return true;
}

// The digits of the rounding, from the integers or, where they cannot, from the exact
// expansion kept in `exact`.
DigitsView rounded(Real x, int keep, bool afterPoint, ShortDigits& s, DecimalDigits& exact)
{
    if (roundedFast(x, keep, afterPoint, s) || roundedShort(x, keep, afterPoint, s))
        return s.view;
    exact = exactDecimal(x);
    roundToDigits(exact, afterPoint ? exact.exponent + keep : keep);
    return {exact.digits.data(), static_cast<int>(exact.digits.size()), exact.exponent, exact.negative};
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
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, exactPrecision(x));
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

DecimalDigits roundedDecimal(Real x, int keep, bool afterPoint)
{
    ShortDigits s;
    DecimalDigits exact;
    const DigitsView v = rounded(x, keep, afterPoint, s, exact);
    DecimalDigits out;
    out.negative = v.negative;
    out.digits.assign(v.d, v.d + v.n);
    out.exponent = v.exponent;
    return out;
}

namespace {

// The n characters at s right-aligned in the w columns at out, or w "*" when they do not fit.
void putFit(char* out, const char* s, int n, int w)
{
    if (w <= 0)
        return;
    if (n > w) {
        std::memset(out, '*', static_cast<std::size_t>(w));
        return;
    }
    std::memset(out, ' ', static_cast<std::size_t>(w - n));
    std::memcpy(out + (w - n), s, static_cast<std::size_t>(n));
}

void putStars(char* out, int w)
{
    if (w > 0)
        std::memset(out, '*', static_cast<std::size_t>(w));
}

} // namespace

void putInteger(char* out, Int v, int w, int minDigits)
{
    char b[kFieldBuffer];
    const std::uint64_t a = v < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(v))
                                  : static_cast<std::uint64_t>(v);
    char digits[24];
    int nd = 0;
    if (!(a == 0 && minDigits == 0))
        nd = static_cast<int>(std::to_chars(digits, digits + sizeof digits, a).ptr - digits);
    const int zeros = std::clamp(minDigits - nd, 0, kFieldBuffer - 2 - nd);
    int n = 0;
    if (v < 0)
        b[n++] = '-';
    std::memset(b + n, '0', static_cast<std::size_t>(zeros));
    n += zeros;
    std::memcpy(b + n, digits, static_cast<std::size_t>(nd));
    n += nd;
    if (minDigits - nd > zeros)
        n = w + 1; // far wider than any field
    putFit(out, b, n, w);
}

namespace {

constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// The last n decimal digits of v (leading zeros included), written backwards from `end`,
// which moves to the first of them; returns what is left of v.
std::uint64_t putDigitsBefore(char*& end, std::uint64_t v, int n)
{
    for (; n >= 2; n -= 2) {
        const std::uint64_t r = v % 100;
        v /= 100;
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * r, 2);
    }
    if (n > 0) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return v;
}

// The four columns of a field's exponent e: "E+dd", or "+ddd" once it needs three digits.
void putExponentPart(char* p, int e)
{
    const int a = e < 0 ? -e : e;
    const char sign = e < 0 ? '-' : '+';
    p[0] = a <= 99 ? 'E' : sign;
    p[1] = a <= 99 ? sign : static_cast<char>('0' + a / 100 % 10);
    p[2] = static_cast<char>('0' + a / 10 % 10);
    p[3] = static_cast<char>('0' + a % 10);
}

// Whether a number of n characters, a leading zero among them where leadingZero is set, fits
// w columns: the leading zero is optional and goes first. When it does not fit even so, the
// field is stars.
bool fitField(char* out, int w, int n, bool& leadingZero)
{
    if (n > w && leadingZero) {
        leadingZero = false;
        --n;
    }
    if (n <= w)
        return true;
    putStars(out, w);
    return false;
}

// The widths the direct writers below take; wider fields go the general way.
constexpr int kDirectWidth = 64;

// Fw.d straight from the 64-bit rounding, as putFixed writes it; false where that rounding
// cannot be done so.
bool putFixedDirect(char* out, Real x, int w, int d)
{
    if (w <= 0 || w > kDirectWidth || d < 0 || d > 12)
        return false;
    std::uint64_t q = 0, whole = 0;
    if (x != 0.0f && !scaledShort(binaryFloat(std::fabs(x)), d, q, whole))
        return false;
    const bool minus = q != 0 && std::signbit(x);
    int integerDigits = 0; // of q / 10^d
    while (d + integerDigits < 20 && q >= kTen[d + integerDigits])
        ++integerDigits;
    bool leadingZero = integerDigits == 0;
    const int n = (minus ? 1 : 0) + (leadingZero ? 1 : integerDigits) + 1 + d;
    if (!fitField(out, w, n, leadingZero))
        return true;
    char* p = out + w;
    const std::uint64_t integerPart = putDigitsBefore(p, q, d);
    *--p = '.';
    if (integerDigits > 0)
        putDigitsBefore(p, integerPart, integerDigits);
    else if (leadingZero)
        *--p = '0';
    if (minus)
        *--p = '-';
    return true; // the columns before p hold blanks already
}

// Ew.d straight from the 64-bit rounding, as putExponent writes it; false where that
// rounding cannot be done so.
bool putExponentDirect(char* out, Real x, int w, int d)
{
    if (w <= 0 || w > kDirectWidth || d < 1 || d > 18)
        return false;
    std::uint64_t q = 0;
    int e = 0;
    if (x != 0.0f) {
        const BinaryFloat b = binaryFloat(std::fabs(x));
        const double a = std::fabs(static_cast<double>(x));
        if (!(d <= 9 && exponentByProduct(b, a, d, q, e)) && !exponentScaled(b, a, d, q, e))
            return false;
        if (q == kTen[d]) { // rounded up to the next power of ten
            q = kTen[d - 1];
            ++e;
        }
    }
    const bool minus = q != 0 && std::signbit(x);
    bool leadingZero = true;
    if (!fitField(out, w, (minus ? 1 : 0) + 2 + d + 4, leadingZero))
        return true;
    char* p = out + w - 4;
    putExponentPart(p, e);
    putDigitsBefore(p, q, d);
    *--p = '.';
    if (leadingZero)
        *--p = '0';
    if (minus)
        *--p = '-';
    return true; // the columns before p hold blanks already
}

} // namespace

void putFixed(char* out, Real x, int w, int d)
{
    if (!std::isfinite(x))
        return putStars(out, w);
    if (putFixedDirect(out, x, w, d))
        return;
    ShortDigits sd;
    DecimalDigits exact;
    const DigitsView v = rounded(x, d, true, sd, exact);
    const bool zero = v.n == 0;
    const bool noIntegerPart = v.exponent <= 0;
    if ((noIntegerPart ? 1 : v.exponent) + d + 2 > kFieldBuffer)
        return putStars(out, w); // far wider than any field
    char b[kFieldBuffer];
    int n = 0;
    if (v.negative && !zero)
        b[n++] = '-';
    const int ipStart = n;
    for (int k = 0; k < v.exponent; ++k)
        b[n++] = v.at(k);
    if (noIntegerPart)
        b[n++] = '0';
    b[n++] = '.';
    for (int j = 0; j < d; ++j)
        b[n++] = v.at(v.exponent + j);
    if (n > w && noIntegerPart) {
        std::copy(b + ipStart + 1, b + n, b + ipStart); // the leading zero is optional
        --n;
    }
    putFit(out, b, n, w);
}

void putExponent(char* out, Real x, int w, int d)
{
    if (!std::isfinite(x))
        return putStars(out, w);
    if (putExponentDirect(out, x, w, d))
        return;
    if (d + 8 > kFieldBuffer)
        return putStars(out, w);
    ShortDigits sd;
    DecimalDigits exact;
    const DigitsView v = rounded(x, d, false, sd, exact);
    const bool zero = v.n == 0;
    char b[kFieldBuffer];
    int n = 0;
    if (v.negative && !zero)
        b[n++] = '-';
    const int zeroAt = n;
    b[n++] = '0';
    b[n++] = '.';
    for (int j = 0; j < d; ++j)
        b[n++] = v.at(j);
    putExponentPart(b + n, zero ? 0 : v.exponent);
    n += 4;
    if (n > w) {
        std::copy(b + zeroAt + 1, b + n, b + zeroAt); // the leading zero is optional
        --n;
    }
    putFit(out, b, n, w);
}

namespace {

std::string fieldString(int w, void (*put)(char*, Real, int, int), Real x, int d)
{
    std::string s(static_cast<std::size_t>(w > 0 ? w : 0), ' ');
    put(s.data(), x, w, d);
    return s;
}

} // namespace

std::string formatInteger(Int v, int w, int minDigits)
{
    std::string s(static_cast<std::size_t>(w > 0 ? w : 0), ' ');
    putInteger(s.data(), v, w, minDigits);
    return s;
}

std::string formatFixed(Real x, int w, int d) { return fieldString(w, putFixed, x, d); }

std::string formatExponent(Real x, int w, int d) { return fieldString(w, putExponent, x, d); }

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
    std::string s(kFreeFieldWidth, ' ');
    putFreeReal(s.data(), x);
    return s;
}

void putFreeReal(char* out, Real x)
{
    // Seven significant digits: fixed where the point falls among them, else d.ddddddE+dd.
    constexpr int kSignificant = 7;
    if (!std::isfinite(x))
        return putStars(out, kFreeFieldWidth);
    ShortDigits sd;
    DecimalDigits exact;
    const DigitsView v = rounded(x, kSignificant, false, sd, exact);
    if (v.n == 0) {
        constexpr std::string_view zero = "0.000000";
        return putFit(out, zero.data(), static_cast<int>(zero.size()), kFreeFieldWidth);
    }
    char b[kFreeFieldWidth + 1];
    int n = 0;
    if (v.negative)
        b[n++] = '-';
    if (v.exponent >= 0 && v.exponent <= kSignificant - 1) {
        if (v.exponent == 0)
            b[n++] = '0';
        for (int k = 0; k < v.exponent; ++k)
            b[n++] = v.at(k);
        b[n++] = '.';
        for (int j = v.exponent; j < kSignificant; ++j)
            b[n++] = v.at(j);
    } else {
        b[n++] = v.at(0);
        b[n++] = '.';
        for (int j = 1; j < kSignificant; ++j)
            b[n++] = v.at(j);
        putExponentPart(b + n, v.exponent - 1);
        n += 4;
    }
    putFit(out, b, n, kFreeFieldWidth);
}

} // namespace quarn::engine
