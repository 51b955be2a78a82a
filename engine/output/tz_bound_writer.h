#pragma once

#include <memory>

#include "base/real.h"
#include "core/run_state.h"
#include "settlement/load_settlement.h"

namespace quarn::engine {

// Where a bound's call sits in the run; it decides which files get which records.
struct TzCallPlace {
    Int IUNIT = kEnglishUnits; // any other code: SI
    Int IDIA = 1;
    Int ILEN = 1;
    Real DGH = 0;     // shaft length of the case, ft
    Int NPT = 0;      // shaft elements
    Int NPOINTPD = 0; // defined settlements of the design charts

    // The t-z listing and the load distribution describe the run's first case only; the
    // Q-w listings describe each diameter's first length.
    bool firstCase() const { return IDIA == 1 && ILEN == 1; }
    bool diameterHead() const { return ILEN == 1; }
};

// Every record of one bound, in the order the analysis reaches them: the headings of the
// Q-w scratch and the t-z listing, the side and tip curve listings (with the t-z and Q-w
// plot scratch), TZDATA.DAT with its table per tip movement, the load-distribution scratch,
// the report table, CHART.DAT and the defined-settlement table, then the bound's warnings.
// What a failed bound did not reach is not written. TZDATA.DAT is rewritten by every call
// that computes (from the result, kept for it until then); TZDIAM.DAT by the trend of each
// diameter's first length.
void writeTzBound(RunState& rs, const TzCallPlace& place, const std::shared_ptr<const TzBoundResult>& bound);

// The first case's headings of the Q-w scratch and the t-z listing.
void writeTzRunHeadings(Channels& ch);

// The warnings of a bound: the report, and the run notes for those meant for them.
void writeTzMessages(Channels& ch, const TzMessages& messages);

// The Q-w count: the Q-w curves written so far this run.
void writeTzDiam(RunState& rs);

// Writes the counts of the appended sections that are still missing (0 each), so that the
// program can read the sections whatever the run reached.
void completeTzPlotSections(RunState& rs);

} // namespace quarn::engine
