#include "settlement/tz_solver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace quarn::engine {

TipMovements assumedTipMovements(Real D)
{
    TipMovements tm = {0.00001f, 0.00005f, 0.0001f, 0.005f, 0.0075f, 0.01f,
                       0.025f, 0.05f, 0.075f, 0.1f, 0.25f, 0.5f, 0, 0, 0};
    tm[12] = 0.01f * D;
    if (tm[12] < 0.5f)
        tm[12] = 0.625f;
    tm[13] = 0.025f * D;
    if (tm[13] < tm[12])
        tm[13] = 1.25f * tm[12];
    tm[14] = 0.05f * D;
    if (tm[14] < tm[13])
        tm[14] = 1.25f * tm[13];
    return tm;
}

Real sideTransferAt(const std::vector<TzCurve>& curves, Real zm, Real wm)
{
    const std::size_t n = curves.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TzCurve& ck = curves[k];
        if (zm < ck.z) {
            const Real tk = sideCurveValue(ck, wm);
            const Real z0 = k == 0 ? 0.0f : curves[k - 1].z;
            const Real t0 = k == 0 ? 0.0f : sideCurveValue(curves[k - 1], wm);
            const Real dz = ck.z - z0;
            if (dz <= 0)
                return tk;
            return t0 + (zm - z0) * (tk - t0) / dz;
        }
        if (zm == ck.z || k + 1 == n)
            return sideCurveValue(ck, wm);
    }
    return 0;
}

Real elementTolerance(Real wm, Real wn)
{
    const Real scale = std::max(std::fabs(wm), std::fabs(wn));
    return std::max(1e-5f, 8.0f * std::numeric_limits<Real>::epsilon() * scale);
}

namespace {

bool finite(const ElementRow& r)
{
    return std::isfinite(r.t) && std::isfinite(r.dQ) && std::isfinite(r.Pm) &&
           std::isfinite(r.c) && std::isfinite(r.wn) && std::isfinite(r.Pt) &&
           std::isfinite(r.wt);
}

} // namespace

ElementPass solveElementPass(const std::vector<TzCurve>& curves, const AxialRigidity& rigidity,
                             const ShaftElements& elements, Real D, Real tipLoad,
                             Real tipMovement, const PassOptions& options)
{
    ElementPass pass;
    const Real h = elements.h();
    Real Pb = tipLoad;
    Real wb = tipMovement;
    const int cap = std::max(1, options.maxIterations);
    for (int e = 1; e <= elements.NPT; ++e) {
        ElementRow r;
        r.zb = elements.bottom(e);
        r.zm = elements.middle(e);
        r.Pb = Pb;
        r.wb = wb;
        const Real AE = axialRigidityAt(rigidity, r.zm);
        Real wm = wb; // first guess: the movement of the element's bottom
        bool converged = false;
        bool finiteState = std::isfinite(Pb) && std::isfinite(wb);
        while (finiteState && r.iterations < cap) {
            ++r.iterations;
            r.t = r.zm < options.noTransferAbove ? 0.0f : sideTransferAt(curves, r.zm, wm);
            r.dQ = 3.1416f * D * h * r.t;
            r.Pm = Pb + r.dQ / 2.0f;
            r.c = h * r.Pm / AE;
            r.wt = wb + r.c;
            r.Pt = Pb + r.dQ;
            // The middle moves by the compression of the lower half under its mean load.
            r.wn = wb + (h / 4.0f) * ((Pb + r.Pt) / 2.0f + Pb) / AE;
            finiteState = finite(r) && std::isfinite(wm);
            if (finiteState && std::fabs(r.wn - wm) <= elementTolerance(wm, r.wn)) {
                converged = true;
                break;
            }
            wm = r.wn;
        }
        if (!finiteState || !converged) {
            const bool capped = finiteState;
            if (!capped || !options.acceptCap) {
                pass.outcome = capped ? PassOutcome::CapReached : PassOutcome::NotFinite;
                pass.failedElement = e;
                pass.failedDepth = r.zm;
                pass.rows.push_back(r);
                return pass;
            }
            ++pass.cappedElements;
        }
        pass.rows.push_back(r);
        Pb = r.Pt;
        wb = r.wt;
    }
    pass.headLoad = Pb;
    pass.headMovement = wb;
    return pass;
}

} // namespace quarn::engine
