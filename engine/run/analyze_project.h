#pragma once

#include "base/real.h"
#include "core/run_state.h"

namespace quarn::engine {

// The analysis of the project on channel 5: read it, check it, convert SI input, complete
// the layer parameters and echo the input; the cases follow. A load-settlement or profile
// check may leave ISTAT above 0.
void AnalyzeProject(RunState& rs, Int& ISTAT);

} // namespace quarn::engine
