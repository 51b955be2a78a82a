#include "settlement/load_settlement.h"

#include "core/units.h"
#include "settlement/tip_curve.h"
#include "settlement/tz_output_units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace quarn::engine {

namespace {

TzMessage passFailure(const ElementPass& pass, Int bound, Real tipMovement)
{
    TzMessage m;
    m.kind = pass.outcome == PassOutcome::CapReached ? TzMessageKind::NoConvergence
                                                     : TzMessageKind::NotFinite;
    m.bound = bound;
    m.tipMovement = tipMovement;
    m.depth = pass.failedDepth;
    m.toRunNotes = true;
    return m;
}

bool finiteCurve(const CurveRatios& w, const CurveRatios& v)
{
    for (int i = 0; i < kCurvePoints; ++i)
        if (!std::isfinite(w[i]) || !std::isfinite(v[i]))
            return false;
    return true;
}

void fail(TzBoundResult& r, Int status, TzMessage message)
{
    r.status = status;
    r.messages.push_back(message);
}

// Side curves at the sites, each checked against the strength table first.
bool buildSideCurves(TzBoundResult& r, const TzInput& in, const std::vector<CurveSite>& sites)
{
    const std::size_t nseg = sites.size();
    for (std::size_t k = 0; k < nseg; ++k) {
        TzCurve c;
        c.number = static_cast<Int>(k + 1);
        c.count = kCurvePoints;
        c.z = sites[k].z;
        c.code = sites[k].code;
        const StrengthRead check = StrengthCurveValue(r.strength, c.z);
        if (check.beyond) {
            fail(r, kStatusBeyondStrengthCurve,
                 {TzMessageKind::BeyondStrengthCurve, in.IBOUND, 0, c.z, false});
            return false;
        }
        // The last curve, just above the bottom of the profile, takes the strength table.
        c.tmax = k + 1 < nseg ? SideProfileValue(in.profile, c.z) : check.value;
        buildSideCurve(c, r.D, in.IBOUND);
        r.sideCurves.push_back(c);
        if (!finiteCurve(c.w, c.t)) {
            fail(r, kStatusNoSolution, {TzMessageKind::NotFinite, in.IBOUND, 0, c.z, true});
            return false;
        }
    }
    r.sideCurvesReady = true;
    return true;
}

void computeDefinedSettlements(TzBoundResult& r, const TzInput& in, const PreparedShaft& shaft)
{
    std::array<Real, kTipMovements> HW{}, TMo{};
    for (int m = 0; m < kTipMovements; ++m) {
        HW[m] = r.LOADSET[m].topMovement;
        TMo[m] = r.LOADSET[m].tipMovement;
    }
    r.chartsComputed = true;
    DesignChartResult& ch = r.charts;
    ch.DDIA = r.D;
    ch.DLEN = r.elements.L;
    ch.tipArea = tipArea(r.D, r.Db);
    PassOptions whole; // the whole length transfers load here
    whole.noTransferAbove = std::numeric_limits<Real>::lowest();
    whole.acceptCap = true;
    // The settlements' passes do not depend on one another: they are solved together, and a
    // pass after the first that fails is not kept.
    std::vector<DefinedSettlement> defined;
    std::vector<Real> tipLoads, tipMovements;
    for (Real s : in.PDSETT) {
        DefinedSettlement d;
        d.settlement = s;
        d.tm = settlementMovementIn(definedSettlementTipMovement(s, HW, TMo), in.IUNIT);
        d.QT2 = d.tm > 1e-10f ? tipCurveValue(r.tipCurve, d.tm) : 0.0f;
        tipLoads.push_back(d.QT2);
        tipMovements.push_back(d.tm);
        defined.push_back(std::move(d));
    }
    std::vector<ElementPass> passes = solveElementPasses(shaft, r.D, tipLoads, tipMovements, whole);
    for (std::size_t k = 0; k < defined.size(); ++k) {
        DefinedSettlement& d = defined[k];
        d.pass = std::move(passes[k]);
        if (!d.pass.ok()) {
            fail(r, kStatusNoSolution, passFailure(d.pass, in.IBOUND, d.tm));
            ch.settlements.push_back(std::move(d));
            return;
        }
        d.out = {settlementLoadOut(d.pass.headLoad, in.IUNIT),
                 settlementMovementOut(d.pass.headMovement, in.IUNIT),
                 settlementLoadOut(d.QT2, in.IUNIT), settlementMovementOut(d.tm, in.IUNIT)};
        ch.QCHART.push_back(d.pass.rows.back().Pm);
        ch.settlements.push_back(std::move(d));
    }
}

} // namespace

Real definedSettlementTipMovement(Real s, const std::array<Real, kTipMovements>& HW,
                                  const std::array<Real, kTipMovements>& TM)
{
    constexpr int last = kTipMovements - 1;
    if (s < HW[0])
        return 0;
    if (s > HW[last]) {
        const Real dh = HW[last] - HW[last - 1];
        if (dh == 0) // a flat last interval cannot be extended
            return TM[last];
        return TM[last] + (TM[last] - TM[last - 1]) / dh * (s - HW[last]);
    }
    for (int n = 1; n <= last; ++n) {
        if (!(s <= HW[n]))
            continue;
        if (s == HW[n]) {
            if (n < last && HW[n + 1] == HW[n] && s != HW[last])
                return (TM[n] + TM[n + 1]) / 2.0f;
            return TM[n];
        }
        return TM[n - 1] + (TM[n] - TM[n - 1]) * (s - HW[n - 1]) / (HW[n] - HW[n - 1]);
    }
    return 0; // only a settlement that is not a number gets here
}

TzBoundResult TzLoadSettlement(const TzInput& in)
{
    TzBoundResult r;
    r.IBOUND = in.IBOUND;
    r.labels = SetUnitLabels(in.IUNIT);
    if (in.NPT <= 0) {
        r.skipped = true;
        r.messages.push_back({TzMessageKind::NoElements, in.IBOUND, 0, 0, true});
        return r;
    }
    r.D = 12.0f * in.TZDIA;
    r.Db = 12.0f * in.TZBASE;
    r.Dq = std::max(r.D, r.Db);
    r.Qult = kPoundsPerTon * in.TZQULT;

    const TzLayerDepths depths = tzLayerDepths(in.layers);
    r.strength = tzStrengthTable(in.layers);
    const std::vector<CurveSite> sites = sideCurveSites(in.layers, depths);

    r.E = concreteModulusPsi(in.TZEC, in.IUNIT);
    r.rigidity = axialRigidityTable(r.E, r.D, r.Db, in.TZTIP, in.TZBELL);

    if (!buildSideCurves(r, in, sites))
        return r;

    const Real zt = 12.0f * in.TZTIP;
    const TipCurveSelection tip = selectTipCurve(in.KTIP, r.strength, zt, r.Dq, r.Qult, in.IBOUND);
    if (tip.status != 0) {
        fail(r, tip.status, {TzMessageKind::TipBeyondStrengthCurve, in.IBOUND, 0, zt, true});
        return r;
    }
    r.tipCurve = tip.curve;
    r.tipCurveBuilt = tip.built;
    if (!finiteCurve(r.tipCurve.wq, r.tipCurve.Q)) {
        fail(r, kStatusNoSolution, {TzMessageKind::NotFinite, in.IBOUND, 0, zt, true});
        return r;
    }
    r.tipCurveReady = true;

    r.TM = assumedTipMovements(r.D);
    r.elements = {zt, in.NPT};
    const PreparedShaft shaft = prepareShaft(r.sideCurves, r.rigidity, r.elements);
    PassOptions mainPass;
    mainPass.noTransferAbove = in.TZTOP;
    // The movements' passes do not depend on one another: they are solved together, and a
    // pass after the first that fails is not kept.
    std::vector<Real> tipLoads(kTipMovements), tipMovements(kTipMovements);
    for (int m = 0; m < kTipMovements; ++m) {
        tipMovements[static_cast<std::size_t>(m)] = r.TM[m];
        tipLoads[static_cast<std::size_t>(m)] = tipCurveValue(r.tipCurve, r.TM[m]);
    }
    std::vector<ElementPass> passes = solveElementPasses(shaft, r.D, tipLoads, tipMovements, mainPass);
    for (int m = 0; m < kTipMovements; ++m) {
        TipMovementResult mv;
        mv.TM = r.TM[m];
        mv.QT = tipLoads[static_cast<std::size_t>(m)];
        mv.pass = std::move(passes[static_cast<std::size_t>(m)]);
        const bool ok = mv.pass.ok();
        r.movements.push_back(std::move(mv));
        if (!ok) {
            fail(r, kStatusNoSolution, passFailure(r.movements.back().pass, in.IBOUND, r.TM[m]));
            return r;
        }
    }
    for (int m = 0; m < kTipMovements; ++m) {
        const TipMovementResult& mv = r.movements[static_cast<std::size_t>(m)];
        r.LOADSET[m] = {settlementLoadOut(mv.pass.headLoad, in.IUNIT),
                        settlementMovementOut(mv.pass.headMovement, in.IUNIT),
                        settlementLoadOut(mv.QT, in.IUNIT), settlementMovementOut(mv.TM, in.IUNIT)};
    }
    r.complete = true;

    if (in.IChart != 0 && in.IBOUND == kBoundTrend)
        computeDefinedSettlements(r, in, shaft);
    return r;
}

} // namespace quarn::engine
