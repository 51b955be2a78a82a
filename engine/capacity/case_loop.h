#pragma once

#include "run/run_state.h"

namespace quarn::engine {

// Runs every diameter and length case of the project, then the design charts.
void RunCases(RunState& rs, Int& ISTAT);

} // namespace quarn::engine
