#include "input/correlations.h"

#include "capacity/clay_shale.h"
#include "capacity/gravels.h"
#include "capacity/layer_values.h"
#include "capacity/sand.h"
#include "capacity/soil_code.h"

#include <algorithm>
#include <cmath>

namespace quarn::engine {

namespace {

// Trend of a layer's unit weight at depth d between its top and bottom depths as read.
// Below the last layer the profile keeps that layer's bottom value.
Real unitWeightAt(const Layers& l, int i, Real d)
{
    const Real top = i > 2 ? l.XBOTS(i - 1) : Real(0);
    const Real bot = l.XBOTS(i);
    if (i == l.NLAYER + 1 && d > bot)
        return l.GAMMA.bot(i);
    return interpolateInLayer(l.GAMMA.top(i), l.GAMMA.bot(i), d - top, bot - top);
}

Real weighed(Real g, bool submerged) { return submerged ? g - kWaterUnitWeight : g; }

// A piecewise-linear curve of friction angle against blow count.
struct Curve {
    const Real* n;
    const Real* phi;
    int size;
};

constexpr Real kCurveAN[] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
constexpr Real kCurveAPhi[] = {31, 32, 34, 35, 36, 36, 37, 38, 39, 39, 40, 41, 42, 42, 43, 44, 44};
constexpr Real kCurveBN[] = {6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};
constexpr Real kCurveBPhi[] = {30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45};
constexpr Real kCurveCN[] = {0, 2, 4, 6, 10, 15, 20};
constexpr Real kCurveCPhi[] = {0, 32, 34, 36, 38, 42, 45};

constexpr Curve kCurveA{kCurveAN, kCurveAPhi, 17}; // 40 psi
constexpr Curve kCurveB{kCurveBN, kCurveBPhi, 11}; // 20 psi
constexpr Curve kCurveC{kCurveCN, kCurveCPhi, 7};  // 0 psi

// The first segment whose upper point is at or above N; the end values beyond the ends.
Real readCurve(const Curve& c, Real N)
{
    if (N <= c.n[0])
        return c.phi[0];
    for (int k = 1; k < c.size; ++k)
        if (N <= c.n[k])
            return c.phi[k - 1] + (N - c.n[k - 1]) * (c.phi[k] - c.phi[k - 1]) / (c.n[k] - c.n[k - 1]);
    return c.phi[c.size - 1];
}

constexpr Real kMaxSptAngle = 45;

bool bothBelow(Real a, Real b, Real limit) { return a < limit && b < limit; }

// Working side coefficient computed for one end of a layer at depth z.
Real computedCoefficient(int code, Real kside, Real z, Real cu, Real N)
{
    switch (code) {
    case kClay:
    case kShale:
        return clayAlpha(cu);
    case kSand:
        return kside == 2 ? sandBetaCoefficient(z, N) : 0.25f;
    case kGravellySand:
        return gravellySandBeta(z);
    case kGravel:
        return gravelBeta(z);
    default:
        return 0.25f; // the zero input kept within 0.25 to 1.2
    }
}

void markEstimate(Layers& l, int i, int mark, bool& iest)
{
    l.ESTMARK(i)[static_cast<std::size_t>(mark - 1)] = kEstimated;
    iest = true;
}

void completeSand(Layers& l, int i, const CorrelationInput& in, bool& iest)
{
    const Real kside = l.KSIDE(i);
    if (kside == 2 && bothBelow(l.BETA.top(i), l.BETA.bot(i), 1e-8f)) {
        l.BETA.top(i) = sandBetaCoefficient(l.XTOP(i), l.BLOWS.top(i));
        l.BETA.bot(i) = sandBetaCoefficient(l.XBOT(i), l.BLOWS.bot(i));
        markEstimate(l, i, 11, iest);
        markEstimate(l, i, 12, iest);
    }
    if (kside == 3)
        iest = true; // its over-consolidation ratio is estimated at every depth step
    if ((kside == 1 || kside == 3) && (l.BLOWS.top(i) > 0 || l.BLOWS.bot(i) > 0) &&
        bothBelow(l.PHI.top(i), l.PHI.bot(i), 1e-8f)) {
        l.PHIUSE.top(i) = SptFrictionAngle(l.BLOWS.top(i), VerticalStress(l, l.XTOP(i), in.WTD));
        l.PHIUSE.bot(i) = SptFrictionAngle(l.BLOWS.bot(i), VerticalStress(l, l.XBOT(i), in.WTD));
        markEstimate(l, i, 2, iest);
        markEstimate(l, i, 5, iest);
    }
    if (bothBelow(l.DELTA.top(i), l.DELTA.bot(i), 1e-8f)) {
        l.DELTA.top(i) = l.PHIUSE.top(i);
        l.DELTA.bot(i) = l.PHIUSE.bot(i);
        markEstimate(l, i, 3, iest);
        markEstimate(l, i, 6, iest);
    }
}

void completeClayOrShale(Layers& l, int i, const CorrelationInput& in, bool shale, bool& iest)
{
    if (bothBelow(l.BETA.top(i), l.BETA.bot(i), 1e-8f)) {
        l.BETA.top(i) = clayAlpha(l.CU.top(i));
        l.BETA.bot(i) = clayAlpha(l.CU.bot(i));
        markEstimate(l, i, 7, iest);
        markEstimate(l, i, 8, iest);
    }
    if (bothBelow(l.NCUSE.top(i), l.NCUSE.bot(i), 1e-8f)) {
        l.NCUSE.top(i) = depthNc(l.XTOP(i), in.DSTART, shale);
        l.NCUSE.bot(i) = depthNc(l.XBOT(i), in.DSTART, shale);
        markEstimate(l, i, 9, iest);
        markEstimate(l, i, 10, iest);
    }
}

} // namespace

Real VerticalStress(const Layers& l, Real z, Real WTD, LayerUnitWeights* unitWeights)
{
    const int last = l.NLAYER + 1;
    if (l.NLAYER < 1 || !(z >= 1))
        return 0;
    // Depths beyond any profile the storage can hold are summed as the deepest slice allows.
    const int n = static_cast<int>(std::min(z, Real(1e6)));
    auto store = [&](int i, Real g) {
        if (unitWeights)
            (*unitWeights)(i) = g;
    };
    int i = 2;
    Real sum = 0;
    for (int j = 1; j <= n; ++j) {
        const Real bottomOfSlice = static_cast<Real>(j);
        const bool submerged = bottomOfSlice > WTD;
        Real from = bottomOfSlice - 1;
        bool enteredInSlice = j == 1;
        // Every layer boundary inside the slice, so a layer thinner than the slice weighs too.
        while (i < last && l.XBOTS(i) < bottomOfSlice) {
            const Real xb = std::max(l.XBOTS(i), from);
            const Real g = unitWeightAt(l, i, bottomOfSlice);
            if (enteredInSlice)
                store(i, g);
            sum += weighed(g, submerged) * (xb - from);
            from = xb;
            enteredInSlice = true;
            ++i;
        }
        const Real g = unitWeightAt(l, i, bottomOfSlice);
        store(i, g);
        sum += weighed(g, submerged) * (bottomOfSlice - from);
    }
    return sum;
}

Real SptFrictionAngle(Real N, Real sv)
{
    // No blows, no strength from them.
    if (!(N > 0))
        return 0;
    const Real s = sv / 144.0f;
    if (s >= 40) {
        if (N <= 10)
            return 3 * N;
        return N <= 90 ? readCurve(kCurveA, N) : kMaxSptAngle;
    }
    if (s > 20) {
        if (N <= 6)
            return 5 * N;
        if (N < 10)
            return 30 + 0.5f * (N - 6);
        if (N <= 55) {
            const Real b = readCurve(kCurveB, N);
            return b - (s - 20) * (b - readCurve(kCurveA, N)) / 20;
        }
        if (N <= 90) {
            const Real a = readCurve(kCurveA, N);
            return a + (40 - s) * (kMaxSptAngle - a) / 20;
        }
        return kMaxSptAngle;
    }
    if (N < 6) {
        const Real c = readCurve(kCurveC, N);
        return c - (s / 20) * (c - 30);
    }
    if (N <= 20) {
        const Real c = readCurve(kCurveC, N);
        return c - s * (c - readCurve(kCurveB, N)) / 20;
    }
    if (N <= 55) {
        const Real b = readCurve(kCurveB, N);
        return b + (20 - s) * (kMaxSptAngle - b) / 20;
    }
    return kMaxSptAngle;
}

LayerEstimates completeLayerParameters(Layers& l, const CorrelationInput& in)
{
    LayerEstimates e;
    const int last = l.NLAYER + 1;
    for (int i = 2; i <= last; ++i) {
        l.ESTMARK(i).fill(kNoEstimate);
        const int code = soilCode(l.KSOIL(i));
        if (code == kSand)
            completeSand(l, i, in, e.IEST);
        else if (code == kClay || code == kShale)
            completeClayOrShale(l, i, in, code == kShale, e.IEST);
    }
    for (int i = 2; i <= last; ++i) {
        const int code = soilCode(l.KSOIL(i));
        if (bothBelow(l.COEF.top(i), l.COEF.bot(i), kGivenThreshold)) {
            e.ICOEF(i) = 1;
            l.COEF.top(i) = computedCoefficient(code, l.KSIDE(i), l.XTOP(i), l.CU.top(i), l.BLOWS.top(i));
            l.COEF.bot(i) = computedCoefficient(code, l.KSIDE(i), l.XBOT(i), l.CU.bot(i), l.BLOWS.bot(i));
        }
        if (bothBelow(l.NC.top(i), l.NC.bot(i), kGivenThreshold)) {
            e.ICNC(i) = 1;
            e.ICNCANY = true;
            if (code == kClay || code == kShale) {
                l.NC.top(i) = depthNc(l.XTOP(i), in.DSTART, code == kShale);
                l.NC.bot(i) = depthNc(l.XBOT(i), in.DSTART, code == kShale);
            }
        }
    }
    l.XBOT(1) = 0;
    l.XBOTS(1) = 0;
    l.ZBOT(1) = 0;
    return e;
}

Real modulusToTsf(Real modulus, bool si) { return modulus * (si ? 20.885f : 144.0f) / 2000.0f; }

void convertLayerModuliToTsf(Layers& l, bool si)
{
    for (int i = 2; i <= l.NLAYER + 1; ++i) {
        l.EL.top(i) = modulusToTsf(l.EL.top(i), si);
        l.EL.bot(i) = modulusToTsf(l.EL.bot(i), si);
    }
}

} // namespace quarn::engine
