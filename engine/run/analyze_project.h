#pragma once

#include "base/real.h"
#include "core/run_state.h"

namespace quarn::engine {

// The analysis of the project on channel 5: read it, check it, convert SI input, complete
// the layer parameters and echo the input; the cases follow. Returns the status of the
// cases: kStatusFinished, or above 0 after a load-settlement or profile check.
Int AnalyzeProject(RunState& rs);

} // namespace quarn::engine
