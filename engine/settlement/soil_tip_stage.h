#pragma once

#include "capacity/case_context.h"
#include "run/run_state.h"

namespace quarn::engine {

// The t-z analysis of a case whose tip is in soil: the three bounds, their files and
// report tables, the additional t-z curves and the design-chart loads.
void SoilTipLoadSettlement(RunState& rs, CaseContext& cs, Int& ISTAT);

} // namespace quarn::engine
