#pragma once

#include "base/real.h"

#include <string>
#include <string_view>

namespace quarn::engine {

// The decimal digits of a 32-bit real, exact or rounded: value = 0.digits x 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits; // significant digits, no leading or trailing zeros; empty for zero
    int exponent = 0;
};

// The exact decimal expansion of x (every finite float has one).
DecimalDigits exactDecimal(Real x);

// Keeps the first `keep` significant digits, rounding half away from zero.
void roundToDigits(DecimalDigits& v, int keep);

// exactDecimal(x) then roundToDigits to `keep` digits, or, with afterPoint, to the digits
// down to `keep` places after the decimal point; without writing out the whole expansion
// unless the rounding lies so near a half that only the exact digits can decide it.
DecimalDigits roundedDecimal(Real x, int keep, bool afterPoint = false);

// Fields of the edit descriptors. Each returns exactly w characters, right-aligned, or w
// "*" when the value does not fit (or is not finite). A value that rounds to zero is
// written without a minus sign.
std::string formatInteger(Int v, int w, int minDigits = 1); // Iw (minDigits 1), Iw.m
std::string formatFixed(Real x, int w, int d);               // Fw.d
std::string formatExponent(Real x, int w, int d);            // Ew.d, 0.ddddE+xx
// The same fields written into the w characters at out (nothing for w <= 0); for the
// reals, those characters must hold blanks: the leading blanks of the field are not written.
void putInteger(char* out, Int v, int w, int minDigits = 1);
void putFixed(char* out, Real x, int w, int d);
void putExponent(char* out, Real x, int w, int d);
// Aw: the first w characters, or the text right-aligned when shorter; w < 0 is plain A.
std::string formatText(std::string_view s, int w);

// The free-format forms: an integer in 12 columns; a real in 15 columns with 7 significant
// digits, fixed from 0.1 to below 1000000, exponent form (1.234567E-03) otherwise.
std::string freeFormatInteger(Int v);
std::string freeFormatReal(Real x);
inline constexpr int kFreeFieldWidth = 15;
void putFreeReal(char* out, Real x); // the 15 characters of freeFormatReal


} // namespace quarn::engine
