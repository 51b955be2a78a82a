#include "output/tz_bound_parts.h"

#include "output/tz_layouts.h"
#include "settlement/tz_output_units.h"

#include <cstddef>

namespace quarn::engine {

// The per-movement tables keep inches, pounds and psi in every unit system: nothing reads
// them, and the solver's own values are what a reader checking the solution wants.
void writeTzMovementTables(Channels& ch, const TzCallPlace& place, const TzBoundResult& r)
{
    const TzUnitLabels& u = r.labels;
    const bool distribution = place.firstCase() && r.IBOUND == kBoundTrend && r.complete;
    const Real h = r.elements.h();
    for (const TipMovementResult& mv : r.movements) {
        if (!mv.pass.ok())
            break; // its warning says where it stopped; its rows are not a solution
        out(ch, Channel::TzData, kPageFeed);
        out(ch, Channel::TzData, kAssumedTipMovementHeading);
        out(ch, Channel::TzData, kAssumedTipMovementUnits, {u.LLEN, u.LFORCE});
        out(ch, Channel::TzData, kAssumedTipMovementRecord, {mv.TM, mv.QT});
        out(ch, Channel::TzData, kElementTableHeading);
        out(ch, Channel::TzData, kElementTableUnits,
            {u.LDISP, u.LSTRESS, u.LFORCE, u.LFORCE, u.LFORCE, u.LLEN, u.LLEN, u.LLEN});
        const std::size_t n = mv.pass.rows.size();
        for (std::size_t e = 0; e < n; ++e) {
            const ElementRow& row = mv.pass.rows[e];
            out(ch, Channel::TzData, kNodeRow, {row.zb, row.Pb, row.wb});
            out(ch, Channel::TzData, kElementRow, {row.zm, row.t, row.dQ, row.Pm, row.c, row.wn});
            if (e + 1 == n)
                out(ch, Channel::TzData, kNodeRow, {row.zb - h, row.Pt, row.wt});
            if (distribution)
                out(ch, Channel::LoadDistScratch, kLoadDistributionRow,
                    {listingDepthOut(row.zm, place.IUNIT), distributionLoadOut(row.Pm, place.IUNIT),
                     row.wn});
        }
    }
}

} // namespace quarn::engine
