#pragma once

#include "capacity/case_context.h"
#include "run/run_state.h"

namespace quarn::engine {

// The case block of the plot-data file, written after the case's load-settlement stage.
void WriteCasePlotData(RunState& rs, const CaseContext& cs);

// The design-chart block, after the last case.
void WriteDesignCharts(RunState& rs);

} // namespace quarn::engine
