#pragma once

#include "capacity/depth_walk.h"
#include "core/case_context.h"
#include "core/run_state.h"

namespace quarn::engine {

// Runs every diameter and length case of the project, then the design charts. Reads the
// correlation pass's decisions from rs.estimates; converts the stiffness values to tsf
// before the first case. Returns kStatusFinished, 7 when the profile ends above the depth a
// case needs, 3 for input it refuses, or the load-settlement stage's positive status.
Int RunCases(RunState& rs);

// The depth walk's input for the case in cs (geometry set) at the run values of rs.
DepthWalkInput depthWalkInput(const RunState& rs, const CaseContext& cs);

} // namespace quarn::engine
