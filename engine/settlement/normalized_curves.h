#pragma once

#include "base/real.h"

#include <array>
#include <optional>

namespace quarn::engine {

// Bound selector of the load-transfer curves.
inline constexpr Int kBoundTrend = 1;
inline constexpr Int kBoundUpper = 2;
inline constexpr Int kBoundLower = 3;

// Every normalized curve of the method has ten points, the first at the origin.
inline constexpr int kCurvePoints = 10;
using CurveRatios = std::array<Real, kCurvePoints>;

// Side (t-z) curves: movement over the stem diameter, transfer over the maximum unit transfer.
// Sand applies to soil code 1 only; every other code takes the clay curve.
const CurveRatios& sideMovementRatios(bool sand);
// Empty for a bound selector other than 1, 2 or 3: the builder then writes no transfer.
std::optional<CurveRatios> sideTransferRatios(bool sand, Int IBOUND);

// Tip (Q-w) curves: movement over the larger of stem and base diameter (same for both soils),
// load over the ultimate tip capacity.
const CurveRatios& tipMovementRatios();
std::optional<CurveRatios> tipLoadRatios(bool sand, Int IBOUND);

} // namespace quarn::engine
