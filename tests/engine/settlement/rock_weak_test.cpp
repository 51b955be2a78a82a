#include "settlement/rock_weak.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quarn::engine;

namespace {

// A 3 ft socket 10 ft long ending at 40 ft, Ec 288000 tsf (4000000 psi), 200 tons of
// side in the last capacity row, 20 tons above the first weak-rock step. The side and
// tip values rise from 1000 and 20000 psf at point 1 to 5000 and 100000 psf at point 15.
WeakRockInput weakRockInput(const char* units = "EN")
{
    WeakRockInput in;
    in.DGH = 40.0f;
    in.EPILE = 288000.0f;
    in.socketLength = 10.0f;
    in.Ds = 3.0f;
    in.lastQS = 200.0f;
    in.firstWeakRockSide = 20.0f;
    for (int i = 0; i < kLoadSetPoints; ++i) {
        in.fs[i] = 1000.0f + i * (4000.0f / 14.0f);
        in.unitTip[i] = 20000.0f + i * (80000.0f / 14.0f);
    }
    in.UNITS = units;
    in.caseNumber = 5;
    return in;
}

void expectRel(float actual, float expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 2e-4f * std::fabs(expected) + 1e-8f) << what;
}

} // namespace

TEST(WeakRockLoadSettlement, TipMovementsGrowGeometricallyThenThreeSteps)
{
    const auto wt = weakRockTipMovements(3.0f);
    EXPECT_FLOAT_EQ(wt[0], 0.00027f);
    EXPECT_NEAR(wt[11], 0.0233544f, 1e-6f); // 0.00009 x 1.5^11 x 3
    EXPECT_FLOAT_EQ(wt[12], 0.0375f);
    EXPECT_FLOAT_EQ(wt[13], 0.075f);
    EXPECT_FLOAT_EQ(wt[14], 0.15f);
}

TEST(WeakRockLoadSettlement, ShorteningAboveTheSocket)
{
    // 24000 x 30 x 100 / (4000000 x 113.097595 x 9) = 0.0176838 in.
    EXPECT_NEAR(weakRockShaftShortening(40.0f, 10.0f, 100.0f, 288000.0f, 3.0f), 0.0176838f, 1e-6f);
}

TEST(WeakRockLoadSettlement, PointsByHand)
{
    // Point 1: wt = 0.00027 ft; Qs = min(400000, 40000 + 3.1416 x 3 x 10 x 1000) = 134248 lb,
    // Qb = 0.7854 x 9 x 20000 = 141372 lb; top load 137.81 t; shortening
    // 24000 x 30 x 137.81 / (4000000 x 113.097595 x 9) = 0.0243701 in, so the head moves
    // 12 x 0.00027 + 0.0243701 = 0.0276101 in; the tip carries 70.686 t and moves 0.00324 in.
    // Point 15: the side is held at 2000 x 200 = 400000 lb; Qb = 706860 lb: 553.43 t at
    // 1.8 + 0.0978677 in; the tip 353.43 t at 1.8 in.
    const RockCurveResult r = WeakRockLoadSettlement(weakRockInput());
    EXPECT_TRUE(r.nonFinite.empty());
    const LoadSetCurve& c = r.points;
    expectRel(c[0].topLoad, 137.81f, "point 1 top load");
    expectRel(c[0].topMovement, 0.0276101f, "point 1 top movement");
    expectRel(c[0].tipLoad, 70.686f, "point 1 tip load");
    expectRel(c[0].tipMovement, 0.00324f, "point 1 tip movement");
    expectRel(c[14].topLoad, 553.43f, "point 15 top load");
    expectRel(c[14].topMovement, 1.8978677f, "point 15 top movement");
    expectRel(c[14].tipLoad, 353.43f, "point 15 tip load");
    expectRel(c[14].tipMovement, 1.8f, "point 15 tip movement");
    // The side never exceeds that of the last capacity row.
    for (const LoadSetPoint& p : c)
        EXPECT_LE(p.topLoad, 200.0f + p.tipLoad + 1e-3f);
}

TEST(WeakRockLoadSettlement, SiConvertsEveryPoint)
{
    // Point 1: 137.81 x 8.896 = 1225.958 kN; 0.00027 / 3.2808 + 0.0254 x 0.0243701
    // = 0.00070130 m; tip 628.823 kN at 0.0000822970 m.
    const RockCurveResult r = WeakRockLoadSettlement(weakRockInput("si"));
    const LoadSetCurve& c = r.points;
    expectRel(c[0].topLoad, 1225.9578f, "point 1 top load");
    expectRel(c[0].topMovement, 0.00070129761f, "point 1 top movement");
    expectRel(c[0].tipLoad, 628.82266f, "point 1 tip load");
    expectRel(c[0].tipMovement, 0.0000822970f, "point 1 tip movement");
    expectRel(c[14].topLoad, 4923.3133f, "point 15 top load");
    expectRel(c[14].topMovement, 0.048206395f, "point 15 top movement");
    const LoadSetCurve en = WeakRockLoadSettlement(weakRockInput("EN")).points;
    for (int i = 0; i < kLoadSetPoints; ++i) {
        EXPECT_FLOAT_EQ(c[i].topLoad, en[i].topLoad * 8.896f) << i + 1;
        EXPECT_FLOAT_EQ(c[i].tipLoad, en[i].tipLoad * 8.896f) << i + 1;
        EXPECT_NEAR(c[i].tipMovement, en[i].tipMovement / 12.0f / 3.2808f, 1e-8f) << i + 1;
    }
}

TEST(WeakRockLoadSettlement, NonFiniteValuesAreReportedNotWritten)
{
    WeakRockInput in = weakRockInput();
    in.Ds = 0.0f; // no socket diameter: the shortening divides by a zero area
    const RockCurveResult r = WeakRockLoadSettlement(in);
    ASSERT_FALSE(r.nonFinite.empty());
    EXPECT_EQ(r.nonFinite[0].caseNumber, 5);
    EXPECT_FLOAT_EQ(r.nonFinite[0].depth, 40.0f);
    EXPECT_EQ(r.nonFinite[0].column, LoadSetColumn::TopMovement);
    for (const LoadSetPoint& p : r.points) {
        EXPECT_TRUE(std::isfinite(p.topLoad) && std::isfinite(p.topMovement));
        EXPECT_TRUE(std::isfinite(p.tipLoad) && std::isfinite(p.tipMovement));
    }
}
