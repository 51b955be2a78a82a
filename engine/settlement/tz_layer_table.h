#pragma once

#include "base/real.h"
#include "core/layers.h"
#include "core/tz_layer_records.h"
#include "settlement/strength_table.h"

#include <vector>

namespace quarn::engine {

// One layer of the t-z layer table as the depth walk recorded it: depths in feet, unit side
// resistance at its top and bottom in tons per square foot.
struct TzLayer {
    Real ZTOP = 0;
    Real ZBOT = 0;
    Int KSOILI = 0;
    Real FSTOP = 0;
    Real FSBOT = 0;
};

// Top layer first; every layer of the profile, also those below the tip.
using TzLayerTable = std::vector<TzLayer>;

// The layers of entries 2..NLAYER+1 with the depth walk's side values of those layers
// (FSTOP[m-1], FSBOT[m-1] for layer m; missing values count as 0, a layer not reached yet).
TzLayerTable tzLayerTableFrom(const Layers& layers, const std::vector<Real>& FSTOP,
                              const std::vector<Real>& FSBOT);

// The layers 1..NLAYER from the depth walk's records of entries 2..NLAYER+1.
TzLayerTable tzLayerTableFrom(const TzLayerRecords& records, Int NLAYER);

inline constexpr Real kZeroLayerThickness = 0.1f; // inches given to a layer of no thickness
inline constexpr Real kFirstCurveOffset = 12.01f; // first curve below the top of a lower layer
inline constexpr Real kLastCurveOffset = 0.01f;   // last curve above a layer's bottom
inline constexpr int kCurvesPerLayer = 5;

// Layer tops and bottoms in inches; each top is the bottom of the layer above.
struct TzLayerDepths {
    std::vector<Real> ZT;
    std::vector<Real> ZB;
};
TzLayerDepths tzLayerDepths(const TzLayerTable& layers);

// Strength table from the depths as recorded (no chaining, no minimum thickness).
StrengthTable tzStrengthTable(const TzLayerTable& layers);

struct CurveSite {
    Real z = 0; // inches
    Int code = 0;
};

// Five curve depths per layer: top, quarter, middle, three quarters and just above the bottom.
// Below the first layer the top curve moves 12.01 inches down, but never below the layer's
// last curve, so a thin last layer keeps its curves inside the strength table.
std::vector<CurveSite> sideCurveSites(const TzLayerTable& layers, const TzLayerDepths& depths);

} // namespace quarn::engine
