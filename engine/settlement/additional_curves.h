#pragma once

#include "base/real.h"
#include "core/units.h"
#include "settlement/curve_builder.h"
#include "settlement/strength_table.h"
#include "settlement/tz_layer_table.h"
#include "settlement/tz_messages.h"
#include "settlement/unit_labels.h"

#include <vector>

namespace quarn::engine {

// Side t-z curves at depths the project asks for, built exactly as the load-transfer
// analysis builds its own, for one bound of the first case.
struct AdditionalTzInput {
    Int IBOUND = kBoundTrend;
    Real TZDIA = 0;           // stem diameter, ft
    Int IUNIT = kEnglishUnits;
    std::vector<Real> TZDEP;  // requested depths, ft
    TzLayerTable layers;      // the first case's t-z layer table
    SideProfile profile;      // the first case's capacity table, inches and psi
};

struct AdditionalTzResult {
    TzUnitLabels labels;
    Real D = 0;                 // inches
    std::vector<TzCurve> curves; // numbered 1..n in the order built; n is the count to write
    TzMessages messages;        // one BeyondStrengthCurve warning per skipped depth (report
                                // and run notes)
};

// A depth 0.1 inch or more below the last layer is skipped with its warning; the others are
// built. The caller does not call it once the run status is positive.
AdditionalTzResult AdditionalTzCurves(const AdditionalTzInput& in);

// Soil code at depth z (inches): the first layer's above the profile, the last layer's
// below it, else the layer that holds z (a boundary belongs to the upper layer).
Int soilCodeAtDepth(const TzLayerTable& layers, const TzLayerDepths& depths, Real z);

} // namespace quarn::engine
