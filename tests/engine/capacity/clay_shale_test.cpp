#include "capacity/clay_shale.h"

#include <gtest/gtest.h>

using namespace quarn::engine;
using quarn::Real;

TEST(ClayShale, AlphaFromTheStrengthRatio)
{
    struct Case {
        Real cu, expected;
    } cases[] = {
        {1000, 0.55f},
        {3175.2f, 0.55f},  // r = 1.5
        {3200, 0.54883f},  // 0.55 - 0.1 x 0.01172
        {4233.6f, 0.5f},   // r = 2
        {5292, 0.4f},      // r = 2.5
        {8000, 0.4f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(clayAlpha(c.cu), c.expected, 1e-5f) << "cu " << c.cu;
}

TEST(ClayShale, NcFromDepth)
{
    EXPECT_NEAR(depthNc(0, 3, false), 6, 1e-6f);
    EXPECT_NEAR(depthNc(3, 3, false), 7.2f, 1e-5f); // 6 x 1.2
    EXPECT_NEAR(depthNc(3, 3, true), 7, 1e-6f);
    EXPECT_NEAR(depthNc(10, 3, false), 9, 1e-6f);   // 10 limited
    EXPECT_NEAR(depthNc(10, 3, true), 7, 1e-6f);
}

TEST(ClayShale, SideBasisFromBlows)
{
    EXPECT_NEAR(claySideBasisFromBlows(10), 2000, 1e-3f);
    EXPECT_NEAR(shaleSideBasisFromBlows(10), 377.358f, 1e-3f); // 20000 / 53
}
