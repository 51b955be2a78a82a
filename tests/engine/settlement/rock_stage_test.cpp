#include "settlement/rock_stage.h"

#include <gtest/gtest.h>

using namespace quarn::engine;

TEST(LoadSettlementStage, TipLayerCodeChoosesTheMethod)
{
    using M = LoadSettlementMethod;
    struct Case { int K; M method; } cases[] = {
        {1, M::TzAnalysis}, {2, M::TzAnalysis}, {3, M::TzAnalysis},
        {4, M::NormalizedRockSocket}, {5, M::ElasticSocket}, {6, M::WeakRock},
        {7, M::NormalizedRockSocket}, {8, M::TzAnalysis}, {9, M::TzAnalysis},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadSettlementMethod(c.K), c.method) << "code " << c.K;
}

TEST(LoadSettlementStage, TzHeadingsOnlyForASoilTipInTheFirstCase)
{
    const LoadSettlementPlan sandFirst = planLoadSettlementStage(1, 1, 1);
    EXPECT_TRUE(sandFirst.additionalTzCurves);
    EXPECT_TRUE(sandFirst.tzHeadingRecords);

    const LoadSettlementPlan sandFirstNoCurves = planLoadSettlementStage(1, 0, 1);
    EXPECT_FALSE(sandFirstNoCurves.additionalTzCurves);
    EXPECT_TRUE(sandFirstNoCurves.tzHeadingRecords);

    // A run whose first case ends in rock never writes them, not even for a later sand tip.
    const LoadSettlementPlan rockFirst = planLoadSettlementStage(4, 1, 1);
    EXPECT_FALSE(rockFirst.additionalTzCurves);
    EXPECT_FALSE(rockFirst.tzHeadingRecords);
    const LoadSettlementPlan sandSecond = planLoadSettlementStage(1, 1, 2);
    EXPECT_FALSE(sandSecond.additionalTzCurves);
    EXPECT_FALSE(sandSecond.tzHeadingRecords);
}

