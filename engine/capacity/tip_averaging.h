#pragma once

#include "base/real.h"
#include "core/per_length.h"

namespace quarn::engine {

// Case geometry the averaging reads; BS is the ignored bottom length as the walk rounded it.
struct TipAveragingInput {
    Real BS = 0;
    Real HBELL = 0;
    Real DIAM = 0;
    Int N2B = 0; // averaging length as the walk left it
};

// Tip resistance (tons) of the shaft length L: the step values of the zone of N2B feet below
// the tip, weighted from 0 just below the tip to 0.6 halfway down; rock below a soil start
// takes the last soil value. lastSoil carries from one length to the next within a case and
// starts at 0. Stems under 1 ft, and zones too short to weigh, take the value just below.
Real lengthTipResistance(const PerLengthResults& r, Int L, const TipAveragingInput& in, Real& lastSoil);

} // namespace quarn::engine
