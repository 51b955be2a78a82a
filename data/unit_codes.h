#pragma once
// Unit codes: the letters that name forces and lengths in unit texts such as "F/L2^2",
// their names in each unit system and the factors between English and SI values.

#include "data/utils.h"

#include <string>
#include <string_view>

namespace quarn {

inline constexpr int kEnglishUnits = 1;
inline constexpr int kSIUnits = 2;
// Unit system 3 shows unit texts as written (numeric entries and plots only).
inline constexpr int kUnitsAsWritten = 3;

// The inch and the foot as defined, from which the length factors follow.
inline constexpr Extended kMetresPerInch = 0.0254L;
inline constexpr Extended kMetresPerFoot = 0.3048L;

// English units per SI unit of one side of a unit text ("F", "F2^2", "L2^3", "FL^2", "");
// an empty side gives 1.
Extended unitSideFactor(std::string_view side);

// Numerator factor over denominator factor: English value per SI value.
Extended unitRatio(std::string_view unitText);

// Factor that turns a value in unit system fromUnits into unit system toUnits; 1 for
// every pair other than English->SI and SI->English.
Extended unitConversionFactor(std::string_view unitText, int fromUnits, int toUnits);

// Name of one code ("F", "F0" .. "F6", "L", "L0" .. "L3") in a unit system (1, 2 or 3).
std::string unitCodeName(std::string_view code, int units);

// Unit text with every occurrence of every code replaced by its name, as column
// headings show it: "F/L2^2" gives "lbs/ft^2" in English and "kN/m^2" in SI.
std::string headingUnitText(const std::string& unitText, int units);

// Unit text as a numeric entry's label shows it: only the first force code found in the
// order F6, F5, F4, F2, F1, F and the first length code in L2, L1, L3, L are replaced;
// unit system 3 keeps the text as written.
std::string entryUnitText(const std::string& unitText, int units);

}  // namespace quarn
