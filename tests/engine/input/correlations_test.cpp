#include "capacity/overburden.h"
#include "input/correlations.h"

#include "engine/test_layers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quarn::engine;
using quarn::Real;
using test::makeProfile;
using test::setPair;

namespace {

// 0-10 ft: 100 pcf at the top to 120 at the bottom; 10-20 ft: 110 pcf.
Layers twoLayerWeights()
{
    Layers l = makeProfile({{1, 10}, {1, 20}});
    setPair(l.GAMMA, 2, 100, 120);
    setPair(l.GAMMA, 3, 110, 110);
    return l;
}

} // namespace

TEST(VerticalStress, SumsOneFootSlicesAboveAndBelowTheWater)
{
    const Layers l = twoLayerWeights();
    // Slice weights are taken at their bottom: 100 + 2 j in the first layer.
    struct Case {
        Real z, wtd, expected;
    } cases[] = {
        {0.9f, 5, 0},                // less than one slice
        {3, 5, 312},                 // 102 + 104 + 106
        {3.9f, 5, 312},              // truncated to whole feet
        {10, 100, 1110},             // 10 * 100 + 2 * 55, all dry
        {10, 5, 798},                // 530 dry + (112+114+116+118+120 - 5 * 62.4)
        {10.7f, 5, 798},             // the stress at 10 ft
        {12, 5, 893.2f},             // + 2 * (110 - 62.4) in the second layer
        {12, 0, 1110 - 624 + 95.2f}, // every slice submerged
    };
    for (const Case& c : cases)
        EXPECT_NEAR(VerticalStress(l, c.z, c.wtd), c.expected, 1e-3f * (1 + c.expected)) << "z = " << c.z;
}

TEST(VerticalStress, SplitsASliceAtALayerBoundary)
{
    Layers l = makeProfile({{1, 10.5f}, {1, 20}});
    setPair(l.GAMMA, 2, 100, 100);
    setPair(l.GAMMA, 3, 120, 120);
    // 10 slices of 100, then 0.5 ft of 100 and 0.5 ft of 120.
    EXPECT_NEAR(VerticalStress(l, 11, 100), 1110, 1e-2f);
}

TEST(VerticalStress, WeighsALayerThinnerThanASlice)
{
    Layers l = makeProfile({{1, 10.2f}, {1, 10.7f}, {1, 20}});
    setPair(l.GAMMA, 2, 100, 100);
    setPair(l.GAMMA, 3, 200, 200);
    setPair(l.GAMMA, 4, 120, 120);
    // 1000 + 0.2 * 100 + 0.5 * 200 + 0.3 * 120; the thin layer used to come out negative.
    EXPECT_NEAR(VerticalStress(l, 11, 100), 1156, 1e-2f);
}

TEST(VerticalStress, BelowTheLastLayerKeepsItsBottomWeight)
{
    Layers l = makeProfile({{1, 10}, {1, 20}});
    setPair(l.GAMMA, 2, 100, 100);
    setPair(l.GAMMA, 3, 100, 120);
    // 1000 + (10 * 100 + 2 * 55) + 2 * 120 (not 0 from the empty entries).
    EXPECT_NEAR(VerticalStress(l, 22, 100), 2350, 1e-2f);
}

TEST(VerticalStress, StoresTheUnitWeightOfTheDeepestSliceOfEachLayer)
{
    const Layers l = twoLayerWeights();
    LayerUnitWeights g;
    VerticalStress(l, 12, 5, &g);
    EXPECT_NEAR(g(2), 120, 1e-4f);
    EXPECT_NEAR(g(3), 110, 1e-4f);
    EXPECT_EQ(g(4), 0);
}

TEST(SptFrictionAngle, ReadsTheThreeStressCurves)
{
    struct Case {
        Real N, psi, expected;
    } cases[] = {
        // 40 psi and more
        {10, 50, 30},      // 3 N
        {11, 50, 31.2f},   // A: 31 + 1/5
        {30, 50, 36},      // A at a listed point
        {90, 40, 44},      // 40 psi belongs to the upper band
        {95, 50, 45},
        // between 20 and 40 psi
        {4, 30, 20},       // 5 N
        {8, 30, 31},       // 30 + 0.5 (8 - 6)
        {12, 25, 32.45f},  // B 32.8 - 5 (32.8 - 31.4) / 20
        {20, 30, 35},      // B 36 - 10 (36 - 34) / 20
        {55, 30, 42},      // B 45 - 10 (45 - 39) / 20
        {57, 30, 42.2f},   // A 39.4 + 10 (45 - 39.4) / 20
        {95, 30, 45},
        // 20 psi and less
        {1, 0, 16},        // C between 0 and 32
        {3, 0, 33},
        {5, 10, 32.5f},    // C 35 - 0.5 (35 - 30)
        {6, 10, 33},       // C 36 - 10 (36 - 30) / 20
        {10, 10, 35},      // C 38 - 10 (38 - 32) / 20
        {10, 20, 32},      // 20 psi belongs to the lower band
        {30, 10, 42},      // B 39 + 10 (45 - 39) / 20
        {60, 10, 45},
        {95, 10, 45},
        // no blows
        {0, 10, 0},
        {0, 50, 0},
        {-5, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SptFrictionAngle(c.N, c.psi * 144), c.expected, 1e-4f) << "N " << c.N << " at " << c.psi << " psi";
}

TEST(LayerCorrelations, SandBetaAndInterfaceAngleEstimated)
{
    Layers l = makeProfile({{1, 25}});
    l.KSIDE(2) = 2;
    setPair(l.BLOWS, 2, 9, 20);
    setPair(l.PHI, 2, 32, 32);
    setPair(l.PHIUSE, 2, 32, 32);
    const LayerEstimates e = completeLayerParameters(l, {3, 100});
    // top: 1.5 x 9 / 15 = 0.9; bottom: 1.5 - 0.135 x 5 = 0.825
    EXPECT_NEAR(l.BETA.top(2), 0.9f, 1e-6f);
    EXPECT_NEAR(l.BETA.bot(2), 0.825f, 1e-6f);
    EXPECT_NEAR(l.COEF.top(2), 0.9f, 1e-6f);
    EXPECT_NEAR(l.COEF.bot(2), 0.825f, 1e-6f);
    EXPECT_EQ(e.ICOEF(2), 1);
    EXPECT_EQ(l.DELTA.top(2), 32);
    EXPECT_EQ(l.DELTA.bot(2), 32);
    EXPECT_TRUE(e.IEST);
    const auto& m = l.ESTMARK(2);
    for (int k : {3, 6, 11, 12})
        EXPECT_EQ(m[k - 1], kEstimated) << "mark " << k;
    for (int k : {1, 2, 4, 5, 7, 8, 9, 10})
        EXPECT_EQ(m[k - 1], kNoEstimate) << "mark " << k;
}

TEST(LayerCorrelations, SandFrictionAngleFromBlowsKeepsAGivenInterfaceAngle)
{
    Layers l = makeProfile({{1, 20}});
    l.KSIDE(2) = 1;
    setPair(l.BLOWS, 2, 10, 20);
    setPair(l.GAMMA, 2, 120, 120);
    setPair(l.DELTA, 2, 25, 27);
    setPair(l.COEF, 2, 0.8f, 0.8f);
    const LayerEstimates e = completeLayerParameters(l, {3, 100});
    // top: 0 psi, C(10) = 38; bottom: 2400 psf = 16.67 psi, 45 - 16.67 (45 - 36) / 20 = 37.5
    EXPECT_NEAR(l.PHIUSE.top(2), 38, 1e-4f);
    EXPECT_NEAR(l.PHIUSE.bot(2), 37.5f, 1e-3f);
    EXPECT_EQ(l.DELTA.top(2), 25);
    EXPECT_EQ(l.DELTA.bot(2), 27);
    EXPECT_EQ(e.ICOEF(2), 0);
    EXPECT_EQ(l.COEF.top(2), 0.8f);
    const auto& m = l.ESTMARK(2);
    EXPECT_EQ(m[1], kEstimated);
    EXPECT_EQ(m[4], kEstimated);
    EXPECT_EQ(m[2], kNoEstimate);
    EXPECT_EQ(m[5], kNoEstimate);
}

TEST(LayerCorrelations, SandWithoutAngleOrBlowsGetsNoEstimate)
{
    Layers l = makeProfile({{1, 20}});
    l.KSIDE(2) = 1;
    setPair(l.GAMMA, 2, 120, 120);
    completeLayerParameters(l, {3, 100});
    EXPECT_EQ(l.PHIUSE.top(2), 0);
    EXPECT_EQ(l.PHIUSE.bot(2), 0);
    EXPECT_EQ(l.ESTMARK(2)[1], kNoEstimate);
    EXPECT_EQ(l.ESTMARK(2)[4], kNoEstimate);
}

TEST(LayerCorrelations, ChenKulhawySandIsAlwaysAnEstimate)
{
    Layers l = makeProfile({{1, 20}});
    l.KSIDE(2) = 3;
    setPair(l.PHI, 2, 30, 30);
    setPair(l.PHIUSE, 2, 30, 30);
    setPair(l.DELTA, 2, 30, 30);
    setPair(l.COEF, 2, 0.5f, 0.5f);
    EXPECT_TRUE(completeLayerParameters(l, {3, 100}).IEST);
}

TEST(LayerCorrelations, ClayAlphaAndNcByDepth)
{
    Layers l = makeProfile({{1, 10}, {2, 20}, {3, 30}});
    l.KSIDE(2) = 1;
    setPair(l.PHIUSE, 2, 30, 30);
    setPair(l.DELTA, 2, 30, 30);
    setPair(l.COEF, 2, 1, 1);
    setPair(l.CU, 3, 3200, 5292); // r = 1.51 and 2.5
    setPair(l.CU, 4, 3000, 3000);
    setPair(l.BETA, 4, 0.45f, 0.45f); // alpha given
    const LayerEstimates e = completeLayerParameters(l, {3, 100});
    // 0.55 - 0.1 (1.5117 - 1.5) = 0.5488; 0.4 from r = 2.5
    EXPECT_NEAR(l.BETA.top(3), 0.54883f, 1e-5f);
    EXPECT_NEAR(l.BETA.bot(3), 0.4f, 1e-6f);
    EXPECT_NEAR(l.COEF.top(3), 0.54883f, 1e-5f);
    EXPECT_NEAR(l.COEF.bot(3), 0.4f, 1e-6f);
    // 6 (1 + 0.2 x 10 / 3) = 10, at most 9 for clay, 7 for shale
    EXPECT_NEAR(l.NCUSE.top(3), 9, 1e-6f);
    EXPECT_NEAR(l.NCUSE.top(4), 7, 1e-6f);
    EXPECT_NEAR(l.NC.bot(3), 9, 1e-6f);
    EXPECT_NEAR(l.NC.bot(4), 7, 1e-6f);
    EXPECT_EQ(e.ICNC(3), 1);
    EXPECT_EQ(e.ICNC(2), 1); // sand without Nc: flagged, left at zero
    EXPECT_EQ(l.NC.top(2), 0);
    EXPECT_TRUE(e.ICNCANY);
    EXPECT_EQ(l.BETA.top(4), 0.45f);
    EXPECT_EQ(l.ESTMARK(4)[6], kNoEstimate);
    EXPECT_EQ(l.ESTMARK(4)[8], kEstimated);
    for (int k = 7; k <= 10; ++k)
        EXPECT_EQ(l.ESTMARK(3)[static_cast<std::size_t>(k - 1)], kEstimated) << "mark " << k;
}

TEST(LayerCorrelations, WorkingCoefficientsOfGravelsAndRock)
{
    Layers l = makeProfile({{9, 40}, {8, 80}, {4, 90}});
    completeLayerParameters(l, {3, 100});
    // gravel: 3.4 at the surface limited to 3.0; 3.4 e^(-0.025908 x 40) = 1.2061
    EXPECT_NEAR(l.COEF.top(2), 3.0f, 1e-6f);
    EXPECT_NEAR(l.COEF.bot(2), 1.2061f, 1e-4f);
    // gravelly sand: 2.0 - 0.15 (12.192 m)^0.75 = 1.0213 at 40 ft; 2.0 - 0.15 (24.384)^0.75 = 0.3540
    EXPECT_NEAR(l.COEF.top(3), 1.0213f, 1e-4f);
    EXPECT_NEAR(l.COEF.bot(3), 0.3540f, 1e-4f);
    EXPECT_NEAR(l.COEF.top(4), 0.25f, 1e-6f);
}

TEST(LayerCorrelations, GroundSurfaceBottomsAreZero)
{
    Layers l = makeProfile({{2, 10}});
    l.XBOT(1) = 5;
    l.XBOTS(1) = 5;
    completeLayerParameters(l, {3, 100});
    EXPECT_EQ(l.XBOT(1), 0);
    EXPECT_EQ(l.XBOTS(1), 0);
}

TEST(LayerCorrelations, ModuliInTsf)
{
    EXPECT_NEAR(modulusToTsf(1000, false), 72, 1e-4f);       // psi x 144 / 2000
    EXPECT_NEAR(modulusToTsf(1000, true), 10.4425f, 1e-4f);  // kPa x 20.885 / 2000
    Layers l = makeProfile({{4, 10}});
    setPair(l.EL, 2, 1000, 2000);
    convertLayerModuliToTsf(l, false);
    EXPECT_NEAR(l.EL.top(2), 72, 1e-4f);
    EXPECT_NEAR(l.EL.bot(2), 144, 1e-4f);
}
