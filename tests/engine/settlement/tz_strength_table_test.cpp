#include "settlement/strength_table.h"

#include <gtest/gtest.h>

using namespace quarn::engine;

TEST(TzStrengthTable, InterpolatesWithinLayersAndAcrossBoundaries)
{
    // Sand 0-10 ft (1 to 3 psi), clay 10-30 ft (6 to 10 psi).
    const StrengthTable s{{0, 120, 120, 360}, {1, 3, 6, 10}};
    struct {
        float z, v;
    } cases[] = {
        {0, 1},
        {60, 2},
        {120, 6}, // a boundary reads the lower layer's top
        {240, 8},
        {360, 10},
        {360.05f, 10.0f + 0.05f * 4.0f / 240.0f}, // just below: along the last interval
        {-12, 0.8f},                              // above the first depth: along the first
    };
    for (const auto& c : cases) {
        const StrengthRead r = StrengthCurveValue(s, c.z);
        EXPECT_FALSE(r.beyond) << c.z;
        EXPECT_NEAR(r.value, c.v, 1e-5f) << c.z;
    }
}

TEST(TzStrengthTable, OneTenthInchBelowTheTableIsBeyond)
{
    const StrengthTable s{{0, 360}, {1, 4}};
    const StrengthRead r = StrengthCurveValue(s, 360.1f);
    EXPECT_TRUE(r.beyond);
    EXPECT_EQ(r.value, 0.0f);
    EXPECT_TRUE(StrengthCurveValue({}, 0.0f).beyond);
}

TEST(TzStrengthTable, DescendingOrRepeatedDepthsGiveTheMean)
{
    // First layer recorded upside down (200 then 150), read above its bottom.
    const StrengthTable down{{200, 150, 150, 360}, {2, 4, 6, 8}};
    EXPECT_FLOAT_EQ(StrengthCurveValue(down, 100.0f).value, 3.0f);
    // A first layer of no thickness searched above its depth would divide by zero.
    const StrengthTable flat{{50, 50, 50, 100}, {2, 4, 6, 8}};
    EXPECT_FLOAT_EQ(StrengthCurveValue(flat, 10.0f).value, 3.0f);
}

TEST(TzStrengthTable, TipCheckPassesAtTheLastDepth)
{
    const StrengthTable s{{0, 120, 120, 360}, {1, 3, 6, 10}};
    EXPECT_FALSE(tipBeyondStrengthTable(s, 200.0f));
    EXPECT_FALSE(tipBeyondStrengthTable(s, 360.0f));
    EXPECT_TRUE(tipBeyondStrengthTable(s, 360.001f));
}

TEST(TzSideProfile, ReadsBetweenAboveAndBelowTheSteps)
{
    // Steps at 12, 24, 36 in with 2, 4, 8 psi.
    const SideProfile p{{12, 24, 36}, {2, 4, 8}};
    struct {
        float z, v;
    } cases[] = {
        {6, 1},    // from (0, 0) up to the first step
        {12, 2},   // at a step
        {18, 3},   // between steps
        {30, 6},
        {36, 8},   // the last step
        {100, 8},  // below the last step the value holds
        {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SideProfileValue(p, c.z), c.v, 1e-5f) << c.z;
    EXPECT_EQ(SideProfileValue({}, 10.0f), 0.0f);
}

TEST(TzSideProfile, UnitSideResistanceInPsi)
{
    EXPECT_FLOAT_EQ(psiFromTsf(0.72f), 10.0f); // 0.72 x 2000 / 144
}
