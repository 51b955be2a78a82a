#include "capacity/igm_charts.h"

#include <cmath>

namespace quarn::engine {

namespace {

// Value of one chart column at y; a y that is not a number reads the first level.
Real columnValue(const Real* Y, const Real* V, int k, Real y)
{
    if (!(y > Y[0]))
        return V[0];
    for (int j = 1; j < k; ++j) {
        if (y <= Y[j])
            return std::lerp(V[j - 1], V[j], (y - Y[j - 1]) / (Y[j] - Y[j - 1]));
    }
    return V[k - 1];
}

// Every column of the three charts carries the same y levels.
template <int M, int K>
struct Chart {
    Real X[M];
    Real levels[K];
    Real V[M][K]; // V[column][y level]

    Real operator()(Real x, Real y) const
    {
        return chartLookup(X, M, levels, 0, &V[0][0], K, x, y);
    }
};

// x: socket mid-point depth, ft; y: slump, in.
constexpr Chart<4, 3> kMChart{
    {0.0f, 13.12f, 26.25f, 39.37f},
    {5.0f, 6.89f, 8.86f},
    {{1.0f, 1.0f, 1.0f}, {0.52f, 0.96f, 1.0f}, {0.47f, 0.75f, 1.0f}, {0.35f, 0.65f, 0.9f}},
};

// x: sigma_n / pa; y: qu, psf.
constexpr Chart<7, 6> kAlphaChart{
    {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f},
    {10415.0f, 20830.0f, 41660.0f, 62490.0f, 83320.0f, 104150.0f},
    {{0.2f, 0.145f, 0.107f, 0.085f, 0.07f, 0.066f},
     {0.34f, 0.235f, 0.16f, 0.14f, 0.118f, 0.1f},
     {0.45f, 0.3f, 0.208f, 0.16f, 0.14f, 0.122f},
     {0.5f, 0.36f, 0.245f, 0.185f, 0.155f, 0.14f},
     {0.5f, 0.4f, 0.26f, 0.21f, 0.16f, 0.15f},
     {0.5f, 0.44f, 0.275f, 0.22f, 0.168f, 0.153f},
     {0.5f, 0.47f, 0.29f, 0.225f, 0.172f, 0.156f}},
};

// x: Em / sigma_n; y: qu / pa. The published chart gives the 4000 column only at
// qu/pa 48 (0, as at 3000); the other rows hold the 3000 values, the chart's own
// end-value rule, so n never grows past its 3000 value.
constexpr Chart<8, 6> kNChart{
    {400.0f, 500.0f, 600.0f, 1000.0f, 1500.0f, 2000.0f, 3000.0f, 4000.0f},
    {5.0f, 14.0f, 24.0f, 28.0f, 36.0f, 48.0f},
    {{0.5f, 0.5f, 0.472f, 0.458f, 0.43f, 0.4f},
     {0.5f, 0.48f, 0.42f, 0.4f, 0.36f, 0.3f},
     {0.5f, 0.45f, 0.375f, 0.345f, 0.29f, 0.21f},
     {0.46f, 0.38f, 0.29f, 0.26f, 0.18f, 0.08f},
     {0.42f, 0.35f, 0.255f, 0.22f, 0.15f, 0.05f},
     {0.405f, 0.375f, 0.145f, 0.11f, 0.04f, 0.018f},
     {0.4f, 0.24f, 0.075f, 0.0f, 0.0f, 0.0f},
     {0.4f, 0.24f, 0.075f, 0.0f, 0.0f, 0.0f}},
};

constexpr Real kRqdLevels[] = {20.0f, 50.0f, 70.0f, 100.0f};
constexpr Real kRatioClosed[] = {0.05f, 0.15f, 0.70f, 1.0f};
constexpr Real kRatioOpen[] = {0.05f, 0.10f, 0.30f, 0.60f};

constexpr Real kRatioLevels[] = {0.02f, 0.05f, 0.1f, 0.3f, 0.5f, 1.0f};
constexpr Real kReduction[] = {0.30f, 0.45f, 0.55f, 0.70f, 0.80f, 1.0f};

} // namespace

Real tableLookup(const Real* X, const Real* V, int n, Real x)
{
    return columnValue(X, V, n, x);
}

Real chartLookup(const Real* X, int m, const Real* Y, int yStride, const Real* V, int k, Real x,
                 Real y)
{
    // A column c with X[c] <= x < X[c+1]; c stays 0 for x at or before the first
    // level (and for a value that is not a number).
    int c = 0;
    if (x >= X[m - 1])
        c = m - 1;
    else if (x > X[0])
        while (c + 1 < m - 1 && x >= X[c + 1])
            ++c;
    const Real v1 = columnValue(Y + c * yStride, V + c * k, k, y);
    if (c < m - 1 && x > X[0]) {
        const Real v2 = columnValue(Y + (c + 1) * yStride, V + (c + 1) * k, k, y);
        return std::lerp(v1, v2, (x - X[c]) / (X[c + 1] - X[c]));
    }
    return v1;
}

Real MFactorChart(Real slump, Real zc) { return kMChart(zc, slump); }

Real AlphaFactorChart(Real sigmaOverPa, Real qu) { return kAlphaChart(sigmaOverPa, qu); }

Real NFactorChart(Real emOverSigma, Real quOverPa) { return kNChart(emOverSigma, quOverPa); }

Real weakRockModulusRatio(Real rqd, bool closedJoints)
{
    return tableLookup(kRqdLevels, closedJoints ? kRatioClosed : kRatioOpen, 4, rqd);
}

Real weakRockSideReduction(Real modulusRatio)
{
    return tableLookup(kRatioLevels, kReduction, 6, modulusRatio);
}

} // namespace quarn::engine
