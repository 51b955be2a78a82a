#include "output/tz_bound_parts.h"

#include "output/tz_layouts.h"
#include "settlement/tz_output_units.h"

#include <cstddef>

namespace quarn::engine {

namespace {

void writeSideCurves(Channels& ch, const TzCallPlace& place, const TzBoundResult& r)
{
    const TzUnitLabels& u = r.labels;
    out(ch, Channel::TzData, kSideCurveHeading);
    out(ch, Channel::TzData, kSideCurveUnitsTzData, {u.LDISP, u.LSTRESS, u.LLEN});
    const Layout& point = ch.layouts().get(kSideCurvePoint);
    for (const TzCurve& c : r.sideCurves) {
        out(ch, Channel::TzData, kSideCurveRecord, {c.number, c.count, listingMovementOut(c.z, place.IUNIT)});
        for (int i = 0; i < kCurvePoints; ++i)
            out(ch, Channel::TzData, point,
                {listingStressOut(c.t[i], place.IUNIT), listingMovementOut(c.w[i], place.IUNIT)});
    }
}

void writeTipCurve(Channels& ch, const TzCallPlace& place, const TzBoundResult& r)
{
    if (place.diameterHead())
        out(ch, Channel::TzData, kTipCurveHeading, {r.labels.LFORCE, r.labels.LLEN});
    for (int i = 0; i < kCurvePoints; ++i)
        out(ch, Channel::TzData, kTipCurvePoint,
            {listingLoadOut(r.tipCurve.Q[i], place.IUNIT), listingMovementOut(r.tipCurve.wq[i], place.IUNIT)});
}

// The per-movement tables keep inches, pounds and psi in every unit system: nothing reads
// them, and the solver's own values are what a reader checking the solution wants.
void writeMovementTables(Channels& ch, const TzBoundResult& r)
{
    const TzUnitLabels& u = r.labels;
    const Real h = r.elements.h();
    const Layout& nodeRow = ch.layouts().get(kNodeRow);
    const Layout& elementRow = ch.layouts().get(kElementRow);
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
            out(ch, Channel::TzData, nodeRow, {row.zb, row.Pb, row.wb});
            out(ch, Channel::TzData, elementRow, {row.zm, row.t, row.dQ, row.Pm, row.c, row.wn});
            if (e + 1 == n)
                out(ch, Channel::TzData, nodeRow, {row.zb - h, row.Pt, row.wt});
        }
    }
}

} // namespace

void writeTzDataFile(Channels& ch, const TzCallPlace& place, const TzBoundResult& r)
{
    out(ch, Channel::TzData, kTzDataNote);
    if (r.sideCurvesReady)
        writeSideCurves(ch, place, r);
    if (r.tipCurveReady)
        writeTipCurve(ch, place, r);
    writeMovementTables(ch, r);
    if (r.complete)
        out(ch, Channel::TzData, kPageFeed);
}

} // namespace quarn::engine
