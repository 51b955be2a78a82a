#pragma once

#include "core/run_state.h"

namespace quarn::engine {

// The echo lines written while the project file is read, values as read (project units).

// Right after the title line: the title to the report, to the t-z listing with the note
// on the curves it holds, and to the console.
void echoTitle(RunState& rs);

// After the run lines: the load or depth line (METHOD 1 or 2), the uplift factor (KCYCL
// 2), the layer count and the water table.
void echoRunLines(RunState& rs);

// At the end of the layer correlations, in ASD only (NLRFD not 1): the factors of safety.
void echoFactorsOfSafety(RunState& rs);

} // namespace quarn::engine
