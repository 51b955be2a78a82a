#pragma once

#include "output/tz_bound_writer.h"

namespace quarn::engine {

// The pieces writeTzBound puts together, each for one step of the bound.

// Q-w scratch and t-z listing headings of the case and bound.
void writeTzBoundHeadings(Channels& ch, const TzCallPlace& place, const TzBoundResult& r);
// Side curves: t-z listing (first case), t-z plot scratch (first case, trend).
void writeTzSideCurves(RunState& rs, const TzCallPlace& place, const TzBoundResult& r);
// Tip curve: Q-w scratch (diameter heads), Q-w plot scratch (their trend).
void writeTzTipCurve(RunState& rs, const TzCallPlace& place, const TzBoundResult& r);
// The load-distribution scratch of the first case's trend, a row per element of every
// solved tip movement.
void writeTzLoadDistribution(Channels& ch, const TzCallPlace& place, const TzBoundResult& r);
// TZDATA.DAT of the bound: its note, the side and tip curves, the table of every solved tip
// movement, and a page feed after a complete bound.
void writeTzDataFile(Channels& ch, const TzCallPlace& place, const TzBoundResult& r);
// The report table of the bound.
void writeTzReportTable(Channels& ch, const TzBoundResult& r);
// CHART.DAT and the report table of the defined settlements.
void writeTzDefinedSettlements(Channels& ch, const TzCallPlace& place, const TzBoundResult& r);

} // namespace quarn::engine
