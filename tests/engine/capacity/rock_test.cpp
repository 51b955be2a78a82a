#include "capacity/rock.h"

#include <gtest/gtest.h>

using namespace quarn::engine;
using quarn::Real;

TEST(RockSide, SideBasisAroundTheStrengthBreaks)
{
    struct Case {
        Real q;
        bool endBearingOnly;
        Real coef, term;
    } cases[] = {
        {40320, false, 0.15f, 40320},      // f = 0.15 x 40320 / 2000 = 3.024 tsf
        {40321, false, 2.5f, 2409.62f},    // 144 sqrt(280.007) = 144 x 16.7334
        {100000, true, 2.5f, 3794.73f},    // 1000 psi and less keeps the side
        {150000, true, 2.5f, 0},           // end bearing only
        {150000, false, 2.5f, 4647.58f},   // 144 sqrt(1041.67)
    };
    for (const Case& c : cases) {
        const RockSideBasis b = rockSideBasis(c.q, c.endBearingOnly);
        EXPECT_EQ(b.coef, c.coef) << "q " << c.q;
        EXPECT_NEAR(b.term, c.term, 0.01f) << "q " << c.q;
    }
    EXPECT_NEAR(0.15f * rockSideBasis(40320, false).term / 2000, 3.024f, 1e-5f);
}

TEST(RockTip, SplittingFactorAndTip)
{
    // (3 + 1/2) / (10 sqrt(1 + 300 x 0.01 / 1)) = 3.5 / 20
    EXPECT_NEAR(rockSplittingFactor(1, 2, 0.01f), 0.175f, 1e-6f);
    // a negative thickness counts as none: 3.5 / 10
    EXPECT_NEAR(rockSplittingFactor(1, 2, -0.01f), 0.35f, 1e-6f);
    // 3 x 100 tsf x 0.175 x 0.7854 x 4
    const RockTip t = rockTipResistance(200000, 2, 1, 0.01f);
    EXPECT_NEAR(t.area, 3.1416f, 1e-5f);
    EXPECT_NEAR(t.QB, 164.934f, 1e-2f);
}
