#pragma once

#include "data/utils.h"

#include <string>
#include <string_view>

namespace quarn {

// Value in the general number format with `digits` significant digits (1 to 21): with e the
// decimal exponent of the rounded value (10^(e-1) <= |x| < 10^e), fixed notation when e lies
// from -3 to digits, trailing zeros and a bare point dropped; otherwise one digit, the rest
// after the separator, "E" and e-1 (1E20, 1.5E-5). Zero is "0". Non-finite values give
// "INF", "-INF" and "NAN"; files must never receive them.
std::string FormatGeneral(Extended value, int digits, char decimalSeparator);

// Reads an optional sign, digits with at most one decimal separator (at least one digit)
// and an optional exponent of "E" or "e", an optional sign and digits; nothing else (no
// blanks, grouping, inf, nan or hexadecimal). A magnitude beyond the range fails; one too
// small to hold reads as zero. A separator that could be part of a number ("+", "-", a
// digit, "e") is taken as ".".
bool TryTextToExtended(std::string_view text, char decimalSeparator, Extended& value);

} // namespace quarn
