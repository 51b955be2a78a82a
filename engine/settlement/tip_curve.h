#pragma once

#include "base/real.h"
#include "settlement/curve_builder.h"
#include "settlement/strength_table.h"

namespace quarn::engine {

struct TipCurveSelection {
    QwCurve curve;
    bool built = false;
    Int status = 0; // kStatusTipBelowProfile when the tip lies below the strength table
};

// The tip curve by the soil code of the layer that holds the tip: sand for 1, clay for 2 to 7,
// sand for gravelly sand and gravel (8, 9); every code but sand first checks that the tip depth
// zt (inches) lies within the strength table. A code below 1 builds no curve.
TipCurveSelection selectTipCurve(Int tipCode, const StrengthTable& table, Real zt, Real Dq,
                                 Real Qult, Int IBOUND);

} // namespace quarn::engine
