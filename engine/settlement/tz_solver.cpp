#include "settlement/tz_solver.h"

#include "core/units.h"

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

// The transfer at a site for movement wm, each curve read by value(curve, wm, slot): slot 0
// for the site's curve, 1 for the one above.
template <typename CurveValue>
[[gnu::always_inline]] inline Real transferAt(const TransferSite& s, Real wm, CurveValue value)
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
[[gnu::always_inline]] inline Real orderedCurveValue(const TzCurve& c, Real w, int& from)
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

Real elementTolerance(Real wm, Real wn)
{
    const Real scale = std::max(std::fabs(wm), std::fabs(wn));
    return std::max(1e-5f, 8.0f * std::numeric_limits<Real>::epsilon() * scale);
}

namespace {

[[gnu::always_inline]] inline bool finite(const ElementRow& r)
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

// One iteration of an element: the values for the middle movement wm.
struct Trial {
    Real t, dQ, Pm, c, wt, Pt, wn;
};

// Passes solved side by side, element by element, each with its own arithmetic: their
// iterations do not depend on one another, so the processor overlaps them. Lanes carries
// at most that many passes; a lane with no pass, or whose pass has stopped, is computed
// along with the others and its values thrown away.
template <bool Ordered, int Lanes>
void solveLanes(const PreparedShaft& shaft, Real D, const Real* tipLoads,
                const Real* tipMovements, int count, const PassOptions& options,
                ElementPass* passes)
{
    std::array<int, 2 * Lanes> from{}; // where each lane's two curves were last read
    from.fill(1);
    std::array<bool, Lanes> alive{};
    std::array<Real, Lanes> Pb{}, wb{};
    for (int l = 0; l < Lanes; ++l) {
        alive[l] = l < count;
        Pb[l] = l < count ? tipLoads[l] : 0.0f;
        wb[l] = l < count ? tipMovements[l] : 0.0f;
        if (alive[l])
            passes[l].rows.resize(shaft.rows.size()); // written in place; cut where a pass stops
    }
    const Real h = shaft.elements.h();
    const Real sideArea = kSettlementPi * D * h;
    const Real quarter = h / 4.0f;
    const int cap = std::max(1, options.maxIterations);
    int e = 0;
    for (const PreparedElement& p : shaft.rows) {
        ++e;
        const Real AE = p.AE;
        const bool transfers = !(p.zm < options.noTransferAbove);
        std::array<ElementRow, Lanes> r{};
        std::array<Real, Lanes> wm{};
        std::array<bool, Lanes> finiteState{}, converged{}, going{};
        bool anyGoing = false;
        for (int l = 0; l < Lanes; ++l) {
            r[l].zb = p.zb;
            r[l].zm = p.zm;
            r[l].Pb = Pb[l];
            r[l].wb = wb[l];
            wm[l] = wb[l]; // first guess: the movement of the element's bottom
            finiteState[l] = std::isfinite(Pb[l]) && std::isfinite(wb[l]);
            going[l] = alive[l] && finiteState[l];
            anyGoing = anyGoing || going[l];
        }
        while (anyGoing) {
            anyGoing = false;
            for (int l = 0; l < Lanes; ++l) {
                const auto curveValue = [&](const TzCurve& c, Real w, int which) {
                    if constexpr (Ordered)
                        return orderedCurveValue(c, w, from[static_cast<std::size_t>(2 * l + which)]);
                    else
                        return sideCurveValue(c, w);
                };
                Trial x;
                x.t = transfers ? transferAt(p.site, wm[l], curveValue) : 0.0f;
                x.dQ = sideArea * x.t;
                x.Pm = Pb[l] + x.dQ / 2.0f;
                x.c = h * x.Pm / AE;
                x.wt = wb[l] + x.c;
                x.Pt = Pb[l] + x.dQ;
                // The middle moves by the compression of the lower half under its mean load.
                x.wn = wb[l] + quarter * ((Pb[l] + x.Pt) / 2.0f + Pb[l]) / AE;
                if (!going[l])
                    continue;
                ElementRow& row = r[l];
                ++row.iterations;
                row.t = x.t;
                row.dQ = x.dQ;
                row.Pm = x.Pm;
                row.c = x.c;
                row.wt = x.wt;
                row.Pt = x.Pt;
                row.wn = x.wn;
                finiteState[l] = finite(row) && std::isfinite(wm[l]);
                converged[l] = finiteState[l] && std::fabs(row.wn - wm[l]) <= elementTolerance(wm[l], row.wn);
                going[l] = finiteState[l] && !converged[l] && row.iterations < cap;
                wm[l] = row.wn;
                anyGoing = anyGoing || going[l];
            }
        }
        bool anyAlive = false;
        for (int l = 0; l < Lanes; ++l) {
            if (!alive[l])
                continue;
            ElementPass& pass = passes[l];
            if (!finiteState[l] || !converged[l]) {
                const bool capped = finiteState[l];
                if (!capped || !options.acceptCap) {
                    pass.outcome = capped ? PassOutcome::CapReached : PassOutcome::NotFinite;
                    pass.failedElement = e;
                    pass.failedDepth = r[l].zm;
                    pass.rows[static_cast<std::size_t>(e - 1)] = r[l];
                    pass.rows.resize(static_cast<std::size_t>(e));
                    alive[l] = false;
                    continue;
                }
                ++pass.cappedElements;
            }
            pass.rows[static_cast<std::size_t>(e - 1)] = r[l];
            Pb[l] = r[l].Pt;
            wb[l] = r[l].wt;
            anyAlive = true;
        }
        if (!anyAlive)
            break;
    }
    for (int l = 0; l < count; ++l) {
        if (!alive[l])
            continue;
        passes[l].headLoad = Pb[l];
        passes[l].headMovement = wb[l];
    }
}

template <int Lanes>
void solveLanes(const PreparedShaft& shaft, Real D, const Real* tipLoads,
                const Real* tipMovements, int count, const PassOptions& options,
                ElementPass* passes)
{
    if (shaft.orderedCurves)
        solveLanes<true, Lanes>(shaft, D, tipLoads, tipMovements, count, options, passes);
    else
        solveLanes<false, Lanes>(shaft, D, tipLoads, tipMovements, count, options, passes);
}

// Five lanes: the 15 assumed tip movements of a bound fill three groups, no lane left idle.
constexpr int kLanes = 5;

} // namespace

ElementPass solveElementPass(const PreparedShaft& shaft, Real D, Real tipLoad, Real tipMovement,
                             const PassOptions& options)
{
    ElementPass pass;
    solveLanes<1>(shaft, D, &tipLoad, &tipMovement, 1, options, &pass);
    return pass;
}

std::vector<ElementPass> solveElementPasses(const PreparedShaft& shaft, Real D,
                                            const std::vector<Real>& tipLoads,
                                            const std::vector<Real>& tipMovements,
                                            const PassOptions& options)
{
    const std::size_t n = std::min(tipLoads.size(), tipMovements.size());
    std::vector<ElementPass> passes(n);
    for (std::size_t k = 0; k < n; k += kLanes) {
        const int count = static_cast<int>(std::min<std::size_t>(kLanes, n - k));
        solveLanes<kLanes>(shaft, D, tipLoads.data() + k, tipMovements.data() + k, count, options,
                           passes.data() + k);
    }
    return passes;
}

ElementPass solveElementPass(const std::vector<TzCurve>& curves, const AxialRigidity& rigidity,
                             const ShaftElements& elements, Real D, Real tipLoad,
                             Real tipMovement, const PassOptions& options)
{
    return solveElementPass(prepareShaft(curves, rigidity, elements), D, tipLoad, tipMovement,
                            options);
}

} // namespace quarn::engine
