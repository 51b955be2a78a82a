#include "output/tz_bound_writer.h"

#include "output/tz_bound_parts.h"
#include "output/tz_file_names.h"
#include "output/tz_layouts.h"

namespace quarn::engine {

void writeTzBound(RunState& rs, const TzCallPlace& place, const TzBoundResult& r)
{
    Channels& ch = rs.ch;
    if (r.skipped) {
        writeTzMessages(ch, r.messages);
        return;
    }
    ch.openWrite(Channel::TzData, kTzDataFileName);
    writeTzBoundHeadings(ch, place, r);
    if (r.sideCurvesReady)
        writeTzSideCurves(rs, place, r);
    if (r.tipCurveReady)
        writeTzTipCurve(rs, place, r);
    writeTzMovementTables(ch, place, r);
    if (r.complete) {
        out(ch, Channel::TzData, kPageFeed);
        writeTzReportTable(ch, r);
    }
    if (r.chartsComputed)
        writeTzDefinedSettlements(ch, place, r);
    writeTzMessages(ch, r.messages);
    ch.close(Channel::TzData);
    if (place.diameterHead() && r.IBOUND == kBoundTrend)
        writeTzDiam(rs);
}

} // namespace quarn::engine
