#pragma once

#include "capacity/case_context.h"
#include "run/run_state.h"

namespace quarn::engine {

// The load-settlement stage of one case: the t-z analysis for a tip in soil, a rock or
// intermediate-geomaterial method for a tip in rock. Leaves LOADSET in output units; a
// positive ISTAT ends the analysis.
void LoadSettlementStage(RunState& rs, CaseContext& cs, Int& ISTAT);

} // namespace quarn::engine
