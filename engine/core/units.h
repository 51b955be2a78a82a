#pragma once

#include "base/real.h"

#include <string_view>

namespace quarn::engine {

// The engine's two-letter UNITS text: English is "EN" or "en"; SI input is converted
// only for "SI" or "si".
inline bool isEnglish(std::string_view units) { return units == "EN" || units == "en"; }
inline bool isSI(std::string_view units) { return units == "SI" || units == "si"; }

// Factors from SI input to the engine's working units, as 32-bit reals.
inline constexpr Real kKnToTons = 0.1124f;
inline constexpr Real kMetresToFeet = 3.2808f;
inline constexpr Real kKnPerCuMToLbPerCuFt = 6.3659f;
inline constexpr Real kKnPerSqMToLbPerSqFt = 20.885f;

// Working-unit constants, as 32-bit reals: pounds in a ton, and pi / 4 (the area of a
// circle over its diameter squared, and 45 degrees in radians).
inline constexpr Real kPoundsPerTon = 2000.0f;
inline constexpr Real kQuarterPi = 0.7854f;

} // namespace quarn::engine
