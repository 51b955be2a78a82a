/*
 * Converts between Extended values and decimal text with a chosen separator, without the locale.
 * FormatGeneral renders through std::to_chars in scientific form and rearranges its digits.
 * TryTextToExtended checks the strict grammar by hand, rewrites the text into the form
 * std::from_chars reads and parses that. Both pass the separator through usableSeparator, so one
 * that would clash with number syntax becomes '.'.
 */
#include "data/number_text.h"

#include <charconv>
#include <cmath>

namespace quarn {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char usableSeparator(char separator)
{
    if (isDigit(separator) || separator == '+' || separator == '-' || separator == 'e'
        || separator == 'E' || separator == '\0')
        return '.';
    return separator;
}

} // namespace

std::string FormatGeneral(Extended value, int digits, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // Digits are clamped, so 0 acts as 1 and 30 as 21.
    digits = digits < 1 ? 1 : (digits > 21 ? 21 : digits);

    // Scientific form d.ddde±x rounded to the wanted digits gives the digits and exponent.
    char buf[64];
    // With precision digits-1 the result has exactly digits significant digits, e.g. 1234.5 with 3
    // digits gives 1.23e+03.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, digits - 1);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto ePos = sci.find('e');
    std::string mantissa;
    for (char c : sci.substr(0, ePos))
        if (isDigit(c))
            mantissa += c;
    int exponent = 0;
    // The '+' of the exponent is skipped because from_chars for int accepts '-' but not '+'.
    std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    // For 0.00012 the exponent is -4 and e is -3, giving 0.00012; 0.000012 has e -4 and comes out
    // as 1.2E-5.
    const int e = exponent + 1;
    std::string out = value < 0 ? "-" : "";
    const int n = static_cast<int>(mantissa.size());
    if (e >= -3 && e <= digits) {
        if (e <= 0) {
            out += '0';
            out += usableSeparator(decimalSeparator);
            out.append(static_cast<std::size_t>(-e), '0');
            out += mantissa;
        } else if (n <= e) {
            out += mantissa;
            out.append(static_cast<std::size_t>(e - n), '0');
        } else {
            out += mantissa.substr(0, static_cast<std::size_t>(e));
            out += usableSeparator(decimalSeparator);
            out += mantissa.substr(static_cast<std::size_t>(e));
        }
    } else {
        out += mantissa[0];
        if (n > 1) {
            out += usableSeparator(decimalSeparator);
            out += mantissa.substr(1);
        }
        out += 'E';
        out += std::to_string(e - 1);
    }
    return out;
}

bool TryTextToExtended(std::string_view text, char decimalSeparator, Extended& value)
{
    const char separator = usableSeparator(decimalSeparator);
    std::string normal; // the same number in the form from_chars reads
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Decimal magnitude of the mantissa, to tell an overflow from an underflow.
    long long magnitude = 0;
    bool anyDigit = false, nonZeroSeen = false, pointSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (c != '0')
                nonZeroSeen = true;
            // Digits before the point count up only from the first nonzero one, and zeros right
            // after the point count down until one appears: 0012.5 gives 2, 0.003 gives -2.
            if (!pointSeen && nonZeroSeen)
                ++magnitude;
            else if (pointSeen && !nonZeroSeen)
                --magnitude;
            normal += c;
        } else if (c == separator && !pointSeen) {
            pointSeen = true;
            normal += '.';
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return false;
        normal += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            normal += text[i];
            ++i;
        }
        long long exponent = 0;
        const std::size_t exponentStart = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            normal += text[i];
            // The cap keeps the running exponent from overflowing on long digit runs; past it only
            // the sign still matters.
            if (exponent < 1000000000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        // An exponent marker needs at least one digit and must end the text, so "1e" and "1e5x"
        // fail.
        if (i == exponentStart || i != text.size())
            return false;
        magnitude += negativeExponent ? -exponent : exponent;
    }

    Extended parsed = 0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), parsed,
                                     std::chars_format::general);
    if (res.ptr != normal.data() + normal.size())
        return false;
    // magnitude tells the two out-of-range cases apart: positive means too large and fails,
    // otherwise the value underflowed and reads as zero, e.g. 1e-99999.
    if (res.ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            return false;
        parsed = 0;
    } else if (res.ec != std::errc()) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

} // namespace quarn
