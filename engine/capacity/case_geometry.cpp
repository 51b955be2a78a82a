#include "capacity/case_geometry.h"

#include "base/whole_steps.h"

#include <cmath>

namespace quarn::engine {

// The whole part of the ratio is not zero: |RATIO| >= 1, compared as a real, so that a ratio
// beyond the range of Int is a bell too and is never converted.
bool isBelled(Real RATIO) { return std::isfinite(RATIO) && std::abs(RATIO) >= 1; }

bool bellIsBuildable(Real RATIO, Real BELANGL)
{
    return RATIO >= 1 && BELANGL > 0 && BELANGL < 90;
}

Real bellToe(Real D) { return D > 3.52f ? 0.5f : 0.25f; }

Real bellHeight(Real D, Real Bb, Real theta, Real h0) { return (Bb - D) / (2 * std::tan(theta)) + h0; }

Real underreamVolume(Real A, Real h0, Real H, Real D, Real Bb)
{
    return (A * h0 + kCasePi / 3 * (H - h0) * (D * D / 4 + Bb * Bb / 4 + D * Bb / 4)) / 27;
}

Real steelAreaOnePercent(Real D) { return 0.36f * kCasePi * D * D; }

Int averagingLength(Real Bb)
{
    // A negative or absurd base has no zone below it; int() of such a value is undefined.
    if (!(Bb > 0))
        return 0;
    if (!(Bb < 1e6f))
        return 2000000;
    return wholeSteps(2 * Bb);
}

CaseGeometry caseGeometry(Real D, Real RATIO, Real BELANGL)
{
    CaseGeometry g;
    g.D = D;
    g.theta = BELANGL / kDegreesPerRadianCase;
    g.BELANGL = g.theta * kDegreesPerRadianCase;
    const bool bell = isBelled(RATIO) && bellIsBuildable(RATIO, BELANGL);
    g.Bb = bell ? RATIO * D : D;
    g.A = kCasePi / 4 * g.Bb * g.Bb;
    if (bell) {
        g.h0 = bellToe(D);
        g.H = bellHeight(D, g.Bb, g.theta, g.h0);
        g.V0 = underreamVolume(g.A, g.h0, g.H, D, g.Bb);
    }
    g.N2B = averagingLength(g.Bb);
    g.perimeter = kCasePi * D;
    g.stemArea = kCasePi / 4 * D * D;
    g.steelArea = steelAreaOnePercent(D);
    return g;
}

} // namespace quarn::engine
