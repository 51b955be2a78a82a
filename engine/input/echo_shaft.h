#pragma once

#include "core/run_state.h"

namespace quarn::engine {

// After the soil echo: the shaft, then the multiple-length and design-chart settings when
// asked for, in the project's units (SI lengths shown divided back to metres).
void echoShaftInformation(RunState& rs);

// The last echo lines, on which the cases follow.
void echoResultsHeading(RunState& rs);

} // namespace quarn::engine
