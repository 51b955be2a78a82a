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

namespace {

TransferSite transferSite(const std::vector<TzCurve>& curves, Real zm)
{
    TransferSite s;
    const std::size_t n = curves.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TzCurve& ck = curves[k];
        if (zm < ck.z) {
            s.curve = &ck;
            const Real z0 = k == 0 ? 0.0f : curves[k - 1].z;
            s.dz = ck.z - z0;
            if (s.dz <= 0)
                return s;
            s.interpolate = true;
            s.above = k == 0 ? nullptr : &curves[k - 1];
            s.fromAbove = zm - z0;
            return s;
        }
        if (zm == ck.z || k + 1 == n) {
            s.curve = &ck;
            return s;
        }
    }
    return s;
}

// The transfer at a site for movement wm, each curve read by value(curve, wm, hint).
template <typename CurveValue>
Real transferAt(const TransferSite& s, Real wm, CurveValue value)
{
    if (!s.curve)
        return 0;
    const Real tk = value(*s.curve, wm, 0);
    if (!s.interpolate)
        return tk;
    const Real t0 = s.above ? value(*s.above, wm, 1) : 0.0f;
    return t0 + s.fromAbove * (tk - t0) / s.dz;
}

int pointCount(const TzCurve& c) { return std::clamp<int>(c.count, 1, kCurvePoints); }

// Movements that never fall and are all finite: on such a curve the first point at or beyond
// a movement can be looked for from any point, as the movement changes little from one
// iteration and element to the next.
bool orderedMovements(const TzCurve& c)
{
    const int n = pointCount(c);
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(c.w[i]) || (i > 0 && c.w[i] < c.w[i - 1]))
            return false;
    return true;
}

// sideCurveValue of a curve with ordered movements, looking from point `from` (kept for the
// next call). Both find the first point at or beyond w, so both read the same interval.
Real orderedCurveValue(const TzCurve& c, Real w, int& from)
{
    const int n = pointCount(c);
    if (!(w > c.w[0]))
        return c.t[0];
    int i = std::clamp(from, 1, n);
    while (i > 1 && !(c.w[i - 1] < w))
        --i;
    while (i < n && c.w[i] < w)
        ++i;
    from = i;
    if (i == n)
        return c.t[n - 1];
    if (c.w[i] > w) {
        const Real dw = c.w[i] - c.w[i - 1];
        if (dw <= 0)
            return c.t[i];
        return c.t[i - 1] + (w - c.w[i - 1]) * (c.t[i] - c.t[i - 1]) / dw;
    }
    return c.t[i];
}

} // namespace

Real sideTransferAt(const std::vector<TzCurve>& curves, Real zm, Real wm)
{
    return transferAt(transferSite(curves, zm), wm,
                      [](const TzCurve& c, Real w, int) { return sideCurveValue(c, w); });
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

PreparedShaft prepareShaft(const std::vector<TzCurve>& curves, const AxialRigidity& rigidity,
                           const ShaftElements& elements)
{
    PreparedShaft shaft;
    shaft.elements = elements;
    shaft.orderedCurves = std::all_of(curves.begin(), curves.end(), orderedMovements);
    shaft.rows.reserve(static_cast<std::size_t>(std::max(0, elements.NPT)));
    for (int e = 1; e <= elements.NPT; ++e) {
        PreparedElement p;
        p.zb = elements.bottom(e);
        p.zm = elements.middle(e);
        p.AE = axialRigidityAt(rigidity, p.zm);
        p.site = transferSite(curves, p.zm);
        shaft.rows.push_back(p);
    }
    return shaft;
}

namespace {

// The pass with the curve reader fixed: the ordered search needs ordered curves.
template <bool Ordered>
ElementPass solvePass(const PreparedShaft& shaft, Real D, Real tipLoad, Real tipMovement,
                      const PassOptions& options)
{
    ElementPass pass;
    pass.rows.reserve(shaft.rows.size());
    std::array<int, 2> from = {1, 1}; // where the two curves of a site were last read
    const auto curveValue = [&from](const TzCurve& c, Real w, int which) {
        if constexpr (Ordered)
            return orderedCurveValue(c, w, from[static_cast<std::size_t>(which)]);
        else
            return sideCurveValue(c, w);
    };
    const Real h = shaft.elements.h();
    const Real sideArea = 3.1416f * D * h;
    const Real quarter = h / 4.0f;
    Real Pb = tipLoad;
    Real wb = tipMovement;
    const int cap = std::max(1, options.maxIterations);
    int e = 0;
    for (const PreparedElement& p : shaft.rows) {
        ++e;
        ElementRow r;
        r.zb = p.zb;
        r.zm = p.zm;
        r.Pb = Pb;
        r.wb = wb;
        const Real AE = p.AE;
        const bool transfers = !(r.zm < options.noTransferAbove);
        Real wm = wb; // first guess: the movement of the element's bottom
        bool converged = false;
        bool finiteState = std::isfinite(Pb) && std::isfinite(wb);
        while (finiteState && r.iterations < cap) {
            ++r.iterations;
            r.t = transfers ? transferAt(p.site, wm, curveValue) : 0.0f;
            r.dQ = sideArea * r.t;
            r.Pm = Pb + r.dQ / 2.0f;
            r.c = h * r.Pm / AE;
            r.wt = wb + r.c;
            r.Pt = Pb + r.dQ;
            // The middle moves by the compression of the lower half under its mean load.
            r.wn = wb + quarter * ((Pb + r.Pt) / 2.0f + Pb) / AE;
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

} // namespace

ElementPass solveElementPass(const PreparedShaft& shaft, Real D, Real tipLoad, Real tipMovement,
                             const PassOptions& options)
{
    return shaft.orderedCurves ? solvePass<true>(shaft, D, tipLoad, tipMovement, options)
                               : solvePass<false>(shaft, D, tipLoad, tipMovement, options);
}

ElementPass solveElementPass(const std::vector<TzCurve>& curves, const AxialRigidity& rigidity,
                             const ShaftElements& elements, Real D, Real tipLoad,
                             Real tipMovement, const PassOptions& options)
{
    return solveElementPass(prepareShaft(curves, rigidity, elements), D, tipLoad, tipMovement,
                            options);
}

} // namespace quarn::engine
