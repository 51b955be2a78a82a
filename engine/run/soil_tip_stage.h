#pragma once

#include "core/case_context.h"
#include "core/run_state.h"
#include "settlement/additional_curves.h"
#include "settlement/load_settlement.h"

namespace quarn::engine {

// The t-z analysis of a case whose tip is in soil: the three bounds, their files and
// report tables, the additional t-z curves and the design-chart loads.
//
// It writes the whole of the case's load-settlement output to the report itself, in this
// order: in the run's first case, when the project asks for them, the additional t-z curves
// with their heading; then the "AXIAL LOAD VS SETTLEMENT CURVES" heading; then the three
// bound tables. The caller writes nothing to the report for a soil tip.
//
// On return rs.LOADSET holds the three bounds in output units (all zero for a case without
// shaft elements, which is skipped with a message), the trend's chart loads are stored in
// rs.LOADSET.DDIA and rs.CHARTS. Returns 0, or 2, 4 or 5 when a bound failed (the caller
// then ends the analysis).
Int SoilTipLoadSettlement(RunState& rs, CaseContext& cs);

// What the bounds of the case read, from the run and the case's hand-over (IBOUND 1).
TzInput tzInputFor(const RunState& rs, const CaseContext& cs);

// What the additional curves of one bound read.
AdditionalTzInput additionalTzInputFor(const RunState& rs, const TzInput& in, Int IBOUND);

} // namespace quarn::engine
