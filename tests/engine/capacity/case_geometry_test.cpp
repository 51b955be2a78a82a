#include "capacity/case_geometry.h"

#include <gtest/gtest.h>

using namespace quarn::engine;
using quarn::Real;

TEST(CaseGeometry, BellOfThreeFootStemWithThreeTimesTheBase)
{
    // Bb = 9, A = 3.142/4 x 81 = 63.63, h0 = 0.25, H = 6 / (2 tan 30 deg) + 0.25 = 5.446,
    // V0 = (63.63 x 0.25 + 1.0473 x 5.196 x (2.25 + 20.25 + 6.75)) / 27 = 6.485.
    const CaseGeometry g = caseGeometry(3, 3, 30);
    EXPECT_FLOAT_EQ(g.Bb, 9);
    EXPECT_NEAR(g.A, 63.6255, 1e-3);
    EXPECT_FLOAT_EQ(g.h0, 0.25f);
    EXPECT_NEAR(g.H, 5.446, 1e-3);
    EXPECT_NEAR(g.V0, 6.485, 2e-3);
    EXPECT_EQ(g.N2B, 18);
    EXPECT_NEAR(g.BELANGL, 30, 1e-4);
    // 0.36 x 3.142 x 9 sq in of steel; pi D and pi/4 D^2 with pi = 3.142.
    EXPECT_NEAR(g.steelArea, 10.180, 1e-3);
    EXPECT_NEAR(g.perimeter, 9.426, 1e-4);
    EXPECT_NEAR(g.stemArea, 7.0695, 1e-4);
}

TEST(CaseGeometry, StraightShaftHasNoBell)
{
    for (Real ratio : {0.0f, 0.5f, 0.99f}) {
        const CaseGeometry g = caseGeometry(2.5f, ratio, 30);
        EXPECT_FLOAT_EQ(g.Bb, 2.5f);
        EXPECT_FLOAT_EQ(g.H, 0);
        EXPECT_FLOAT_EQ(g.V0, 0);
        EXPECT_FLOAT_EQ(g.h0, 0);
        EXPECT_EQ(g.N2B, 5); // int(2 x 2.5)
        EXPECT_NEAR(g.A, 3.142f / 4 * 6.25f, 1e-5);
    }
}

TEST(CaseGeometry, ToeGrowsAboveThreePointFiveTwoFeet)
{
    EXPECT_FLOAT_EQ(bellToe(3.52f), 0.25f);
    EXPECT_FLOAT_EQ(bellToe(3.53f), 0.5f);
    // A 3.53 ft stem with a bell at 45 degrees: H = (7.06 - 3.53) / 2 + 0.5.
    EXPECT_NEAR(caseGeometry(3.53f, 2, 45).H, 1.765 + 0.5, 1e-3);
}

TEST(CaseGeometry, BellNeedsAWideBaseAndAnAngleBetweenZeroAndNinety)
{
    const struct {
        Real ratio, angle;
        bool belled, buildable;
    } cases[] = {
        {0, 0, false, false},   {0.8f, 0, false, false}, {1.5f, 30, true, true},
        {3, 0, true, false},    {3, 90, true, false},    {3, -10, true, false},
        {3, 89.9f, true, true}, {-2, 30, true, false},
        // Ratios beyond the range of a 32-bit integer are bells (whole part not zero).
        {4.4e9f, 30, true, true}, {-4.4e9f, 30, true, false}, {-0.99f, 30, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isBelled(c.ratio), c.belled) << c.ratio;
        if (c.belled) {
            EXPECT_EQ(bellIsBuildable(c.ratio, c.angle), c.buildable) << c.ratio << " " << c.angle;
        }
    }
}

TEST(CaseGeometry, AveragingLengthIsTruncated)
{
    EXPECT_EQ(averagingLength(3.0f), 6);
    EXPECT_EQ(averagingLength(2.99f), 5);
    // 2 x 5.6 x 7.5 / 7 = 12 ft, one unit in the last place short in 32-bit reals.
    const Real ratio = 7.5f / 7.0f;
    EXPECT_EQ(averagingLength(5.6f * ratio), 12);
    EXPECT_EQ(averagingLength(5.99f), 11);
    EXPECT_EQ(averagingLength(0.4f), 0);
    EXPECT_EQ(averagingLength(-1), 0);
}
