#pragma once

#include "core/case_context.h"
#include "core/run_state.h"

#include <array>

namespace quarn::engine {

// The case block of the plot-data file, written after the case's load-settlement stage,
// with the single-curve table of a rock tip in the report.
void WriteCasePlotData(RunState& rs, const CaseContext& cs);

// The design-chart block, after the last case, with its tables in the report.
void WriteDesignCharts(RunState& rs);

// Depth row r (1..NPT) of the case block in output units: depth, ultimate side, tip and
// total, then the allowable (ASD) or factored (LRFD) side, tip and total. With a given
// length (METHOD 2) the curves end at the case's length: a last row that lies below it
// (the next whole foot; an SI length is no whole number of feet) is taken back to it,
// linear from the row before, as the report's interpolated table is.
std::array<Real, 7> plotDepthRow(const RunState& rs, const CaseContext& cs, Int r);

// Bound sets the case's plot-data block carries: 3 after the t-z analysis of a tip in
// soil, 0 for a rock tip, whose own curve is set 1 alone.
Int caseBoundCount(const RunState& rs, const CaseContext& cs);

} // namespace quarn::engine
