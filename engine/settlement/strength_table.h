#pragma once

#include "base/real.h"
#include "core/units.h"

#include <vector>

namespace quarn::engine {

// Unit side resistance against depth at the top and bottom of every layer of the t-z layer
// table: point 2m-1 is the top of layer m, point 2m its bottom (inches, psi). A layer
// boundary appears twice.
struct StrengthTable {
    std::vector<Real> XS;
    std::vector<Real> YS;
};

// A depth this far (inches) or more below the last tabulated depth lies beyond the table.
inline constexpr Real kStrengthTableReach = 0.1f;

struct StrengthRead {
    Real value = 0; // psi; 0 when beyond
    bool beyond = false;
};

// Linear in depth between the tabulated points; slightly below the last point it extends
// the last interval. Beyond the table the caller ends the bound with status 2.
StrengthRead StrengthCurveValue(const StrengthTable& table, Real z);

// True when the tip depth zt lies strictly below the last tabulated depth with no point
// deeper than it (the tip below the profile).
bool tipBeyondStrengthTable(const StrengthTable& table, Real zt);

// Unit side resistance of the case's capacity table against depth (inches, psi), depths
// ascending. Above the first point it runs from (0, 0); below the last it holds the last value.
struct SideProfile {
    std::vector<Real> XP;
    std::vector<Real> YP;
};

Real SideProfileValue(const SideProfile& profile, Real z);

// Tons per square foot to pounds per square inch.
inline Real psiFromTsf(Real tsf) { return tsf * kPoundsPerTon / kSquareInchesPerSquareFoot; }

} // namespace quarn::engine
