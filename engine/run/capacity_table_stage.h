#pragma once

#include "capacity/capacity_table.h"
#include "core/case_context.h"
#include "core/run_state.h"
#include "text/channels.h"

namespace quarn::engine {

// The capacity table of a case after its walk: gathers the table's input from the run and
// the case, computes it, prints it, and hands its values on to the case (and the tip
// layer to the run). Any stop but Complete ends the run.
CapacityTableStop CapacityTableStage(RunState& rs, CaseContext& cs);

// The status a stop ends the run with: 3 for a value that is not a number, 7 for a profile
// too shallow for the design load or the given length, 0 for a complete table.
Int capacityTableStatus(CapacityTableStop stop);

CapacityTableInput capacityTableInputFor(const RunState& rs, const CaseContext& cs);

// The table as the report, the console and the run notes show it: the too-shallow note,
// the rows (to the report with a design load only), the interpolated rows, the case's
// messages, then the note of the stop.
void writeCapacityTable(Channels& ch, const CapacityTableResult& r, bool english, Int METHOD, Int caseNumber);

inline constexpr const char* kCapacityRowEnglish = "(1X,F8.1,1X,F8.1,F9.1,F9.1,F9.1,2F9.1,1X,F9.2)";
inline constexpr const char* kCapacityRowSI = "(1X,F8.1,1X,F8.2,F9.2,F9.2,F9.2,2F9.2,1X,F9.2)";
inline constexpr const char* kSoilDepthTooShallow =
    "(/,7X,'INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR',/,7X,'COMPUTING THE BASE RESISTANCE- AT LEAST TWO "
    "DIAMETER')";
inline constexpr const char* kNeedAnotherLayer = "(/,'   *********** NEED ANOTHER SOIL LAYER ************')";
inline constexpr const char* kGivenLengthTooDeep =
    "(/,/,' NOTE: Please add at least 2-diameter depth to the ',/,'       soil profile for program to compute the "
    "tip',/,'       resistance at the proposed shaft length.')";
inline constexpr const char* kValueNotFinite =
    "(/,/,'*********************ERROR**********************',/,'CASE',I5,', SHAFT LENGTH',F10.2,': A CAPACITY "
    "VALUE IS NOT A NUMBER.',/,'PLEASE CHECK THE LAYER VALUES. THE ANALYSIS STOPS.',/,/)";

} // namespace quarn::engine
