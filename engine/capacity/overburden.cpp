#include "capacity/overburden.h"

#include "capacity/layer_values.h"
#include "capacity/sand.h"
#include "core/units.h"

#include <algorithm>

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

} // namespace

Real VerticalStress(const Layers& l, Real z, Real WTD, LayerUnitWeights* unitWeights)
{
    return OverburdenSum(l, WTD).at(z, unitWeights);
}

Real OverburdenSum::at(Real z, LayerUnitWeights* unitWeights)
{
    const Layers& l = l_;
    const int last = l.NLAYER + 1;
    if (l.NLAYER < 1 || !(z >= 1))
        return 0;
    // Depths beyond any profile the storage can hold are summed as the deepest slice allows.
    const int n = static_cast<int>(std::min(z, Real(1e6)));
    if (n < slices_) {
        slices_ = 0;
        layer_ = 2;
        sum_ = 0;
    }
    int i = layer_;
    Real sum = sum_;
    for (int j = slices_ + 1; j <= n; ++j) {
        const Real bottomOfSlice = static_cast<Real>(j);
        const bool submerged = bottomOfSlice > WTD_;
        Real from = bottomOfSlice - 1;
        bool enteredInSlice = j == 1;
        // Every layer boundary inside the slice, so a layer thinner than the slice weighs too.
        while (i < last && l.XBOTS(i) < bottomOfSlice) {
            const Real xb = std::max(l.XBOTS(i), from);
            const Real g = unitWeightAt(l, i, bottomOfSlice);
            if (enteredInSlice)
                weights_(i) = g;
            sum += weighed(g, submerged) * (xb - from);
            from = xb;
            enteredInSlice = true;
            ++i;
        }
        const Real g = unitWeightAt(l, i, bottomOfSlice);
        weights_(i) = g;
        sum += weighed(g, submerged) * (bottomOfSlice - from);
    }
    slices_ = n;
    layer_ = i;
    sum_ = sum;
    // Every layer from the first to the one the last slice ends in got a weight.
    if (unitWeights && n >= 1)
        for (int k = 2; k <= i; ++k)
            (*unitWeights)(k) = weights_(k);
    return sum;
}

Real SptFrictionAngle(Real N, Real sv)
{
    // No blows, no strength from them.
    if (!(N > 0))
        return 0;
    const Real s = sv / kSquareInchesPerSquareFoot;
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

} // namespace quarn::engine
