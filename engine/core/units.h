#pragma once

#include "base/real.h"
#include "base/whole_steps.h"

#include <cmath>
#include <string_view>

namespace quarn::engine {

// IUNIT, the unit system as the project file gives it; the program's data defines the same
// names and values. The reader takes any code but kSIUnits as English, the t-z output any
// code but kEnglishUnits as SI.
enum UnitSystem : int {
    kEnglishUnits = 1,
    kSIUnits = 2,
};

// The engine's two-letter UNITS text: English is "EN" or "en"; SI input is converted
// only for "SI" or "si".
inline bool isEnglish(std::string_view units) { return units == "EN" || units == "en"; }
inline bool isSI(std::string_view units) { return units == "SI" || units == "si"; }

// Factors from SI input to the engine's working units, as 32-bit reals. kMetresToFeet is
// feet per metre rounded to four places, as every metric print takes it (lengths read from
// an SI project are converted by the exact foot instead: feetFromMetres).
inline constexpr Real kKnToTons = 0.1124f;
inline constexpr Real kMetresToFeet = 3.2808f;
inline constexpr Real kKnPerCuMToLbPerCuFt = 6.3659f;
inline constexpr Real kKnPerSqMToLbPerSqFt = 20.885f;

// The foot, exactly: 0.3048 m.
inline constexpr double kMetresPerFoot = 0.3048;

// Metres to feet by the exact foot, so that an SI length gives the whole-foot counts of the
// same length in feet: 0.18288 m is 0.6 ft (m x 3.2808 gives 0.599993 ft, and twice that
// truncated is 1 instead of 2). A length that is a whole number of inches in metres, up to
// 32-bit rounding (what the program's unit switch writes for an English length), becomes that
// many inches exactly: 3.048 m is 10 ft. Inline: the program's checks before a run convert as
// the analysis does.
inline Real feetFromMetres(Real m)
{
    const double inches = static_cast<double>(m) / 0.0254;
    const double whole = std::nearbyint(inches);
    if (std::abs(inches) < 1e7 && std::abs(inches - whole) <= realTolerance(inches))
        return static_cast<Real>(whole / 12.0);
    return static_cast<Real>(static_cast<double>(m) / kMetresPerFoot);
}

// Working-unit constants, as 32-bit reals.
inline constexpr Real kPoundsPerTon = 2000.0f;
// Square inches in a square foot: psf over it is psi.
inline constexpr Real kSquareInchesPerSquareFoot = 144.0f;
// Unit weight of water, pcf: what the effective stress takes off below the water table.
inline constexpr Real kWaterUnitWeight = 62.4f;
// Degrees in a radian as the friction angles, the side friction angles and the bell angle
// are turned into radians and back: 57.29, not a closer value.
inline constexpr Real kDegreesPerRadian = 57.29f;
// A fifth of the atmospheric pressure, psf (0.2 x 2115.7), as the blow-count methods of
// decomposed rock or gravel scale the blows: its friction angle and tip
// (engine/capacity/igm_granular.cpp) and the elastic rock socket's tip
// (engine/settlement/rock_elastic.cpp).
inline constexpr Real kFifthPa = 423.14f;

// The methods round pi differently, and each keeps its own rounding (a closer value would
// change printed figures); they are not to be unified.
// pi as 3.142: the case geometry (stem perimeter, stem and base areas, bell volume, the
// soil tip area) and the depth walk's perimeters and shaft volume.
inline constexpr Real kCasePi = 3.142f;
// pi as 3.1416: the t-z solver's side area and the weak-rock methods (their side, their
// degrees to radians and their settlement).
inline constexpr Real kSettlementPi = 3.1416f;
// pi / 4 as 0.7854: the area of a circle over its diameter squared (the rock socket tip,
// the axial rigidity, the rock settlement methods) and 45 degrees in radians (the passive
// earth pressure of the Chen-Kulhawy side).
inline constexpr Real kQuarterPi = 0.7854f;

} // namespace quarn::engine
