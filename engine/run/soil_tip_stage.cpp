#include "run/soil_tip_stage.h"

#include "core/mode_codes.h"
#include "output/tz_additional_writer.h"
#include "output/tz_bound_writer.h"
#include "settlement/rock_stage.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace quarn::engine {

TzInput tzInputFor(const RunState& rs, const CaseContext& cs)
{
    TzInput in;
    in.IBOUND = kBoundTrend;
    in.NPT = std::clamp<Int>(cs.NPT, 0, kLengthEntries);
    in.TZDIA = cs.DIAM;
    in.TZBASE = cs.BASE;
    in.TZTIP = cs.TZTIP;
    in.TZBELL = cs.TZBELL;
    in.TZEC = rs.EPILE; // as read: psi, or kN/m2 in SI projects
    in.TZQULT = cs.TZQULT;
    in.TZTOP = cs.walk.TZTOP;
    in.KTIP = rs.layers.KSOILI(cs.ITIP);
    in.IUNIT = rs.IUNIT;
    in.IDIA = rs.IDIA;
    in.ILEN = rs.ILEN;
    // The listings print the shaft length; with a design load the run's DGH is a depth of
    // the side pass, and the shaft length is the design length the tip was found at.
    in.DGH = rs.METHOD == kDesignLoadGiven ? cs.TZTIP : rs.DGH;
    in.IChart = rs.IChart;
    const Int settlements = std::clamp<Int>(rs.NPOINTPD, 0, kMaxChartSettlements);
    for (Int i = 1; i <= settlements; ++i)
        in.PDSETT.push_back(rs.PDSETT(i));
    in.layers = tzLayerTableFrom(cs.tzRecords, rs.layers.NLAYER);
    for (Int r = 1; r <= in.NPT; ++r) {
        in.profile.XP.push_back(12.0f * cs.rows(r).x);
        in.profile.YP.push_back(psiFromTsf(cs.rows(r).FS));
    }
    return in;
}

AdditionalTzInput additionalTzInputFor(const RunState& rs, const TzInput& in, Int IBOUND)
{
    AdditionalTzInput a;
    a.IBOUND = IBOUND;
    a.TZDIA = in.TZDIA;
    a.IUNIT = in.IUNIT;
    const Int n = std::clamp<Int>(rs.NTZ, 0, kMaxTzDepths);
    for (Int h = 1; h <= n; ++h)
        a.TZDEP.push_back(rs.TZDEP(h));
    a.layers = in.layers;
    a.profile = in.profile;
    return a;
}

namespace {

void storeCharts(RunState& rs, const TzBoundResult& r)
{
    const DesignChartResult& c = r.charts;
    rs.LOADSET.DDIA(rs.IDIA) = c.DDIA;
    rs.CHARTS.DLEN(rs.ILEN) = c.DLEN;
    for (std::size_t i = 0; i < c.QCHART.size(); ++i)
        rs.CHARTS.QCHART(static_cast<int>(i) + 1)(rs.IDIA)(rs.ILEN) = c.QCHART[i];
}

} // namespace

Int SoilTipLoadSettlement(RunState& rs, CaseContext& cs)
{
    Int status = 0;
    TzInput in = tzInputFor(rs, cs);
    const LoadSettlementPlan plan = planLoadSettlementStage(in.KTIP, rs.PrintTZCurves, cs.caseNumber);

    if (plan.additionalTzCurves) {
        writeAdditionalTzHeadings(rs.ch);
        for (Int b = kBoundTrend; b <= kBoundLower; ++b)
            writeAdditionalTzCurves(rs, AdditionalTzCurves(additionalTzInputFor(rs, in, b)), b,
                                    in.IUNIT);
    }
    out(rs.ch, Channel::Report, kAxialLoadSettlementHeading);
    if (plan.tzHeadingRecords)
        writeTzRunHeadings(rs.ch);

    TzCallPlace place;
    place.IUNIT = in.IUNIT;
    place.IDIA = in.IDIA;
    place.ILEN = in.ILEN;
    place.DGH = in.DGH;
    place.NPT = in.NPT;
    place.NPOINTPD = static_cast<Int>(in.PDSETT.size());

    for (Int b = kBoundTrend; b <= kBoundLower; ++b) {
        in.IBOUND = b;
        const auto bound = std::make_shared<const TzBoundResult>(TzLoadSettlement(in));
        const TzBoundResult& r = *bound;
        writeTzBound(rs, place, bound);
        if (r.skipped) { // no elements: no curve of this case
            for (Int k = kBoundTrend; k <= kBoundLower; ++k)
                rs.LOADSET.bound(k) = LoadSetCurve{};
            break;
        }
        if (r.complete)
            rs.LOADSET.bound(b) = r.LOADSET;
        if (r.chartsComputed && r.status == 0)
            storeCharts(rs, r);
        if (r.status > 0) {
            status = r.status;
            break;
        }
    }
    completeTzPlotSections(rs);
    return status;
}

} // namespace quarn::engine
