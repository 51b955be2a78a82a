#include "settlement/rock_weak.h"

#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace quarn::engine {

Real weakRockRelativeMovement(int i)
{
    switch (i) {
    case 13: return 0.0125f;
    case 14: return 0.025f;
    case 15: return 0.05f;
    default: return 0.00009f * std::pow(1.5f, static_cast<Real>(i - 1));
    }
}

std::array<Real, kLoadSetPoints> weakRockTipMovements(Real Ds)
{
    std::array<Real, kLoadSetPoints> wt{};
    for (int i = 1; i <= kLoadSetPoints; ++i)
        wt[static_cast<std::size_t>(i - 1)] = weakRockRelativeMovement(i) * Ds;
    return wt;
}

Real weakRockShaftShortening(Real DGH, Real socketLength, Real topLoad, Real EPILE, Real Ds)
{
    // 2000 lb per ton x 12 in per ft over the shaft modulus in psi times the area in sq in.
    return 24000.0f * (DGH - socketLength) * topLoad /
           ((kPoundsPerTon * EPILE / kSquareInchesPerSquareFoot) * 113.097595f * Ds * Ds);
}

RockCurveResult WeakRockLoadSettlement(const WeakRockInput& in)
{
    const bool english = isEnglish(in.UNITS);
    const std::array<Real, kLoadSetPoints> wt = weakRockTipMovements(in.Ds);
    RockCurveResult result;
    for (std::size_t i = 0; i < kLoadSetPoints; ++i) {
        LoadSetPoint& p = result.points[i];
        const Real Qb = kQuarterPi * in.Ds * in.Ds * in.unitTip[i]; // lb
        const Real Qs = std::min(kPoundsPerTon * in.lastQS,
                                 kPoundsPerTon * in.firstWeakRockSide +
                                     kSettlementPi * in.Ds * in.socketLength * in.fs[i]); // lb
        const Real topLoad = (Qs + Qb) / kPoundsPerTon;
        const Real shortening = weakRockShaftShortening(in.DGH, in.socketLength, topLoad, in.EPILE, in.Ds);
        // The tip moves by wt; the head by wt plus the shortening above the socket.
        p.topLoad = rockLoadToOutput(topLoad, english);
        p.topMovement = english ? 12.0f * wt[i] + shortening : wt[i] / kMetresToFeet + 0.0254f * shortening;
        p.tipLoad = rockLoadToOutput(Qb / kPoundsPerTon, english);
        p.tipMovement = rockMovementToOutput(wt[i], english);
    }
    result.nonFinite = replaceNonFinite(result.points, in.caseNumber, noteDepth(in.DGH, english));
    return result;
}

} // namespace quarn::engine
