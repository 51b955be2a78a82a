#include "capacity/case_geometry.h"

#include "base/whole_steps.h"

#include <cmath>

namespace quarn::engine {

Real underreamVolume(Real A, Real h0, Real H, Real D, Real Bb)
{
    return (A * h0 + kCasePi / 3 * (H - h0) * (D * D / 4 + Bb * Bb / 4 + D * Bb / 4)) / 27;
}

Real steelAreaOnePercent(Real D) { return 0.36f * kCasePi * D * D; }

CaseGeometry caseGeometry(Real D, Real RATIO, Real BELANGL)
{
    CaseGeometry g;
    g.D = D;
    g.theta = BELANGL / kDegreesPerRadian;
    g.BELANGL = g.theta * kDegreesPerRadian;
    const CaseGeometryRule rule = caseGeometryRule(D, RATIO, BELANGL);
    g.Bb = rule.Bb;
    g.A = kCasePi / 4 * g.Bb * g.Bb;
    if (rule.bell) {
        g.h0 = rule.h0;
        g.H = rule.H;
        g.V0 = underreamVolume(g.A, g.h0, g.H, D, g.Bb);
    }
    g.N2B = rule.N2B;
    g.perimeter = kCasePi * D;
    g.stemArea = kCasePi / 4 * D * D;
    g.steelArea = steelAreaOnePercent(D);
    return g;
}

} // namespace quarn::engine
