#pragma once

#include "base/real.h"
#include "core/array1.h"

#include <array>

namespace quarn::engine {

inline constexpr int kLoadSetPoints = 15;
inline constexpr int kBounds = 3; // 1 trend, 2 upper bound, 3 lower bound
inline constexpr int kMaxDiameters = 20;
inline constexpr int kMaxLengths = 100;

// One point of a load-settlement curve, in output units once the load-settlement stage
// has run (tons or kN, inches or metres).
struct LoadSetPoint {
    Real topLoad = 0.0f;
    Real topMovement = 0.0f;
    Real tipLoad = 0.0f;
    Real tipMovement = 0.0f;
};

// Points 1 to 15 of one bound (index 0 is point 1).
using LoadSetCurve = std::array<LoadSetPoint, kLoadSetPoints>;

// Load-settlement result of the current case: the t-z analysis fills all three bounds,
// the rock and intermediate-geomaterial methods bound 1 only.
struct LoadSet {
    Array1<LoadSetCurve, kBounds> bound;
    Array1<Real, kMaxDiameters> DDIA; // diameters of the diameter cases
};

// Design-chart storage: the lengths of the length cases and the chart loads for each
// settlement, diameter and length.
struct Charts {
    Array1<Real, kMaxLengths> DLEN;
    Array1<Array1<Array1<Real, kMaxLengths>, kMaxDiameters>, 10> QCHART;
};

} // namespace quarn::engine
