#include "output/tz_bound_writer.h"

#include "output/tz_bound_parts.h"
#include "output/tz_file_names.h"
#include "output/tz_layouts.h"

#include <memory>

namespace quarn::engine {

void writeTzBound(RunState& rs, const TzCallPlace& place, const std::shared_ptr<const TzBoundResult>& bound)
{
    const TzBoundResult& r = *bound;
    Channels& ch = rs.ch;
    if (r.skipped) {
        writeTzMessages(ch, r.messages);
        return;
    }
    // TZDATA.DAT holds the latest bound only: its text is made from the bound's result when
    // the run writes the file, and a later bound's opening drops it unwritten.
    ch.openWrite(Channel::TzData, kTzDataFileName);
    ch.writeBehindFrom(Channel::TzData,
                       [place, bound](Channels& c) { writeTzDataFile(c, place, *bound); });
    writeTzBoundHeadings(ch, place, r);
    if (r.sideCurvesReady)
        writeTzSideCurves(rs, place, r);
    if (r.tipCurveReady)
        writeTzTipCurve(rs, place, r);
    writeTzLoadDistribution(ch, place, r);
    if (r.complete)
        writeTzReportTable(ch, r);
    if (r.chartsComputed)
        writeTzDefinedSettlements(ch, place, r);
    writeTzMessages(ch, r.messages);
    ch.close(Channel::TzData);
    if (place.diameterHead() && r.IBOUND == kBoundTrend)
        writeTzDiam(rs);
}

} // namespace quarn::engine
