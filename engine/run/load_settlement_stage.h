#pragma once

#include "core/case_context.h"
#include "core/run_state.h"
#include "settlement/rock_elastic.h"
#include "settlement/rock_socket.h"
#include "settlement/rock_weak.h"

namespace quarn::engine {

// The load-settlement stage of one case: the t-z analysis for a tip in soil, a rock or
// intermediate-geomaterial method for a tip in rock. Leaves LOADSET in output units;
// returns the status, 0 or a positive one that ends the analysis.
Int LoadSettlementStage(RunState& rs, CaseContext& cs);

// What each rock routine reads, gathered from the run and the case's capacity table.
RockSocketInput rockSocketInput(const RunState& rs, const CaseContext& cs);
ElasticSocketInput elasticSocketInput(const RunState& rs, const CaseContext& cs);
WeakRockInput weakRockInput(const RunState& rs, const CaseContext& cs);

// A rock routine's curve into LOADSET set 1, with its heading in the report and its
// notes in the run notes.
void storeRockCurve(RunState& rs, const CaseContext& cs, const RockCurveResult& result);

inline constexpr std::string_view kSoilWalkCapNoteLayout =
    "(/,' WARNING: LOAD TRANSFER ABOVE THE ROCK DID NOT SETTLE IN CASE',I5,' AT',I3,"
    "' POINTS; THE LAST ESTIMATE IS USED')";

} // namespace quarn::engine
