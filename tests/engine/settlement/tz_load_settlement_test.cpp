#include "settlement/load_settlement.h"
#include "settlement/tz_output_units.h"

#include <gtest/gtest.h>

#include <array>

using namespace quarn::engine;

namespace {

// A 3-ft straight shaft, 30 ft long in 30 elements, in one layer 0-30 ft whose unit side
// resistance is 10 psi (0.72 tsf) everywhere, from the head down; ultimate tip 100 tons.
TzInput oneLayer(quarn::Int code, quarn::Int bound = kBoundTrend)
{
    TzInput in;
    in.IBOUND = bound;
    in.NPT = 30;
    in.TZDIA = 3;
    in.TZBASE = 3;
    in.TZTIP = 30;
    in.TZEC = 4e6f;
    in.TZQULT = 100;
    in.KTIP = code;
    in.DGH = 30;
    in.layers = {{0, 30, code, 0.72f, 0.72f}};
    for (int i = 0; i <= 30; ++i) {
        in.profile.XP.push_back(12.0f * i);
        in.profile.YP.push_back(10.0f);
    }
    return in;
}

TzInput stiff(TzInput in)
{
    in.TZEC = 1e12f;
    return in;
}

} // namespace

TEST(TzLoadSettlement, StiffShaftInSandMatchesTheClosedForm)
{
    const TzBoundResult r = TzLoadSettlement(stiff(oneLayer(1)));
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.sideCurves.size(), 5u);
    EXPECT_NEAR(r.sideCurves[4].tmax, 10.0f, 1e-4f); // the last curve from the strength table
    // Tip movement 12 is 0.5 in. Tip: 0.5 / 36 = 0.0138889 between sand tip points 0.01 (0.345)
    // and 0.015 (0.485): 0.453889 x 200000 lb = 90777.8 lb. Side: 391939.7 lb (see the solver
    // test). Head: 482717.5 lb = 241.3588 tons.
    const LoadSettlementPoint& p = r.LOADSET[11];
    EXPECT_NEAR(p.tipMovement, 0.5f, 1e-7f);
    EXPECT_NEAR(p.tipLoad, 45.38889f, 1e-3f);
    EXPECT_NEAR(p.topLoad, 241.3588f, 2e-3f);
    EXPECT_NEAR(p.topMovement, 0.5f, 1e-5f);
    // Tip movement 15 is 1.8 in, 5 % of the diameter: 1.015 Qult.
    EXPECT_NEAR(r.LOADSET[14].tipLoad, 101.5f, 1e-3f);
}

TEST(TzLoadSettlement, ClayTipTakesTheClayTipCurve)
{
    const TzBoundResult r = TzLoadSettlement(oneLayer(2));
    ASSERT_TRUE(r.complete);
    // 1.8 in over 36 in is 0.05: clay trend 0.97 of 100 tons.
    EXPECT_NEAR(r.LOADSET[14].tipLoad, 97.0f, 1e-3f);
    EXPECT_FLOAT_EQ(r.sideCurves[0].w[9], 0.72f); // clay side curve ends at 2 % of 36 in
}

TEST(TzLoadSettlement, HeadLoadIsTipLoadPlusElementLoadsAndMovementRises)
{
    const TzBoundResult r = TzLoadSettlement(oneLayer(1));
    ASSERT_TRUE(r.complete);
    ASSERT_EQ(r.movements.size(), 15u);
    float lastHead = 0;
    for (int m = 0; m < 15; ++m) {
        const TipMovementResult& mv = r.movements[static_cast<std::size_t>(m)];
        double sum = mv.QT;
        for (const ElementRow& e : mv.pass.rows)
            sum += e.dQ;
        EXPECT_NEAR(mv.pass.headLoad, sum, 1e-5 * sum + 1e-3) << "movement " << m + 1;
        EXPECT_NEAR(r.LOADSET[m].topLoad, mv.pass.headLoad / 2000.0f, 1e-4f);
        EXPECT_GT(r.LOADSET[m].topMovement, lastHead) << "movement " << m + 1;
        EXPECT_GT(r.LOADSET[m].topMovement, r.LOADSET[m].tipMovement); // the shaft shortens
        lastHead = r.LOADSET[m].topMovement;
    }
}

TEST(TzLoadSettlement, UpperTrendLowerOrderForAStiffShaft)
{
    for (quarn::Int code : {1, 2}) {
        const TzBoundResult t = TzLoadSettlement(stiff(oneLayer(code, kBoundTrend)));
        const TzBoundResult u = TzLoadSettlement(stiff(oneLayer(code, kBoundUpper)));
        const TzBoundResult l = TzLoadSettlement(stiff(oneLayer(code, kBoundLower)));
        ASSERT_TRUE(t.complete && u.complete && l.complete);
        for (int m = 0; m < 15; ++m) {
            EXPECT_GE(u.LOADSET[m].topLoad, t.LOADSET[m].topLoad) << code << " " << m + 1;
            EXPECT_GE(t.LOADSET[m].topLoad, l.LOADSET[m].topLoad) << code << " " << m + 1;
        }
    }
}

TEST(TzLoadSettlement, TipCurveIsScaledByTheWiderBase)
{
    TzInput in = oneLayer(2);
    in.TZBASE = 6;
    in.TZBELL = 4;
    const TzBoundResult r = TzLoadSettlement(in);
    ASSERT_TRUE(r.complete);
    EXPECT_FLOAT_EQ(r.Dq, 72.0f);
    EXPECT_FLOAT_EQ(r.tipCurve.wq[9], 7.2f);
    EXPECT_FLOAT_EQ(r.sideCurves[0].w[9], 0.72f); // side curves keep the stem
}

TEST(TzLoadSettlement, TipLoadHoldsBeyondTheEndOfASmallShaftsTipCurve)
{
    // A 6-in shaft: the tip curve ends at 0.6 in, tip movements 13 to 15 are 0.625, 0.78125
    // and 0.9765625 in; all take the last load, 1.46 x 100 tons.
    TzInput in = oneLayer(1);
    in.TZDIA = in.TZBASE = 0.5f;
    const TzBoundResult r = TzLoadSettlement(in);
    ASSERT_TRUE(r.complete);
    for (int m = 12; m < 15; ++m)
        EXPECT_NEAR(r.LOADSET[m].tipLoad, 146.0f, 1e-3f) << m + 1;
}

TEST(TzLoadSettlement, TipInSandAboveDeeperClayUsesTheSandTipCurve)
{
    TzInput in = oneLayer(1);
    in.TZTIP = 10;
    in.NPT = 10;
    in.layers = {{0, 12, 1, 0.72f, 0.72f}, {12, 30, 2, 0.72f, 0.72f}};
    const TzBoundResult r = TzLoadSettlement(in);
    ASSERT_TRUE(r.complete);
    EXPECT_FLOAT_EQ(r.tipCurve.Q[9], 1.46f * 200000.0f);
    ASSERT_EQ(r.sideCurves.size(), 10u); // every layer of the profile, also below the tip
}

TEST(TzLoadSettlement, TopLengthCarriesNoTransferExceptForDefinedSettlements)
{
    TzInput in = oneLayer(1);
    in.TZTOP = 60;
    in.IChart = 1;
    in.PDSETT = {0.3f};
    const TzBoundResult r = TzLoadSettlement(in);
    ASSERT_TRUE(r.complete);
    ASSERT_TRUE(r.chartsComputed);
    for (const ElementRow& e : r.movements[9].pass.rows) {
        if (e.zm < 60.0f) {
            EXPECT_EQ(e.t, 0.0f) << e.zm;
        }
    }
    for (const ElementRow& e : r.charts.settlements[0].pass.rows)
        EXPECT_GT(e.t, 0.0f) << e.zm;
}

TEST(TzLoadSettlement, DefinedSettlementsGiveTheChartLoads)
{
    TzInput in = oneLayer(1);
    in.IChart = 1;
    TzBoundResult base = TzLoadSettlement(in);
    ASSERT_TRUE(base.complete);
    // Below the first head movement, at the tenth, and beyond the last.
    in.PDSETT = {base.LOADSET[0].topMovement / 2, base.LOADSET[9].topMovement, 10.0f};
    const TzBoundResult r = TzLoadSettlement(in);
    ASSERT_TRUE(r.chartsComputed);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.charts.settlements.size(), 3u);
    EXPECT_FLOAT_EQ(r.charts.DDIA, 36.0f);
    EXPECT_FLOAT_EQ(r.charts.DLEN, 360.0f);
    EXPECT_NEAR(r.charts.tipArea, 1017.8784f, 1e-2f);

    const DefinedSettlement& below = r.charts.settlements[0];
    EXPECT_EQ(below.tm, 0.0f);
    EXPECT_EQ(below.QT2, 0.0f);
    EXPECT_EQ(below.pass.rows.front().Pb, 0.0f); // the pass starts from no tip load

    // A head movement of the main pass gives back its tip movement and head load.
    const DefinedSettlement& at = r.charts.settlements[1];
    EXPECT_FLOAT_EQ(at.tm, 0.1f);
    EXPECT_FLOAT_EQ(at.out.topLoad, r.LOADSET[9].topLoad);
    EXPECT_FLOAT_EQ(at.out.topMovement, r.LOADSET[9].topMovement);
    EXPECT_FLOAT_EQ(r.charts.QCHART[1], at.pass.rows.back().Pm);
    EXPECT_LT(r.charts.QCHART[1], at.pass.headLoad); // the middle of the head element

    const DefinedSettlement& beyond = r.charts.settlements[2];
    EXPECT_GT(beyond.tm, r.TM[14]); // extended along the last interval
    EXPECT_FLOAT_EQ(beyond.QT2, 1.46f * 200000.0f);
    EXPECT_GT(beyond.out.topMovement, 9.0f);
}

TEST(TzLoadSettlement, OnlyTheTrendWithChartsOnComputesDefinedSettlements)
{
    TzInput in = oneLayer(1, kBoundUpper);
    in.IChart = 1;
    in.PDSETT = {0.5f};
    EXPECT_FALSE(TzLoadSettlement(in).chartsComputed);
    in.IBOUND = kBoundTrend;
    in.IChart = 0;
    EXPECT_FALSE(TzLoadSettlement(in).chartsComputed);
}

TEST(TzLoadSettlement, SiProjectsConvertModulusLoadsAndMovements)
{
    TzInput en = oneLayer(1);
    TzInput si = en;
    si.IUNIT = 2;
    si.TZEC = 4e6f * 6.894f; // kN/m2 back to 4e6 psi
    si.IChart = 1;
    si.PDSETT = {0.01f}; // metres
    const TzBoundResult e = TzLoadSettlement(en);
    const TzBoundResult s = TzLoadSettlement(si);
    ASSERT_TRUE(e.complete && s.complete);
    EXPECT_EQ(s.labels.LFORCE, "KN.");
    for (int m = 0; m < 15; ++m) {
        // tons x 2000 lb x 4.448 / 1000 kN; inches / 39.37 metres.
        EXPECT_NEAR(s.LOADSET[m].topLoad, e.LOADSET[m].topLoad * 2000.0f * 4.448f / 1000.0f,
                    1e-4f * s.LOADSET[m].topLoad);
        EXPECT_NEAR(s.LOADSET[m].topMovement, e.LOADSET[m].topMovement / 39.37f,
                    1e-5f * s.LOADSET[m].topMovement);
        EXPECT_NEAR(s.LOADSET[m].tipMovement, e.LOADSET[m].tipMovement / 39.37f, 1e-9f);
    }
    // 0.01 m is found among the head movements in metres, then used in inches.
    std::array<float, 15> HW{}, TM{};
    for (int m = 0; m < 15; ++m) {
        HW[m] = s.LOADSET[m].topMovement;
        TM[m] = s.LOADSET[m].tipMovement;
    }
    ASSERT_EQ(s.charts.settlements.size(), 1u);
    const DefinedSettlement& d = s.charts.settlements[0];
    EXPECT_FLOAT_EQ(d.tm, definedSettlementTipMovement(0.01f, HW, TM) * 39.37f);
    EXPECT_NEAR(d.out.topMovement, 0.01f, 2e-4f);
}

TEST(TzLoadSettlement, ACurveBelowTheStrengthTableEndsWithStatus2)
{
    // The last layer recorded with its bottom above its top: its curves lie below the table.
    TzInput in = oneLayer(1);
    in.layers.push_back({30, 20, 2, 0.72f, 0.72f});
    const TzBoundResult r = TzLoadSettlement(in);
    EXPECT_EQ(r.status, kStatusBeyondStrengthCurve);
    EXPECT_FALSE(r.complete);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, TzMessageKind::BeyondStrengthCurve);
    EXPECT_NEAR(r.messages[0].depth, 360.09f, 1e-3f);
    EXPECT_FALSE(r.messages[0].toRunNotes);
    EXPECT_EQ(r.sideCurves.size(), 5u); // the curves before it
}

TEST(TzLoadSettlement, AThinLastLayerNoLongerEndsTheRun)
{
    TzInput in = oneLayer(1);
    in.layers.push_back({30, 30.5f, 2, 0.72f, 0.72f});
    const TzBoundResult r = TzLoadSettlement(in);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.complete);
}

TEST(TzLoadSettlement, ClayTipBelowTheProfileEndsWithStatus4)
{
    TzInput in = oneLayer(2);
    in.TZTIP = 31;
    in.NPT = 31;
    const TzBoundResult r = TzLoadSettlement(in);
    EXPECT_EQ(r.status, kStatusTipBelowProfile);
    EXPECT_FALSE(r.complete);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, TzMessageKind::TipBeyondStrengthCurve);
    EXPECT_FLOAT_EQ(r.messages[0].depth, 372.0f);
    EXPECT_TRUE(r.messages[0].toRunNotes);
    EXPECT_TRUE(r.movements.empty());
    EXPECT_EQ(r.sideCurves.size(), 5u); // built and listed before the tip check
}

TEST(TzLoadSettlement, NoElementsSkipsWithAMessage)
{
    TzInput in = oneLayer(1);
    in.NPT = 0;
    const TzBoundResult r = TzLoadSettlement(in);
    EXPECT_TRUE(r.skipped);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, TzMessageKind::NoElements);
    EXPECT_EQ(r.messages[0].layout(), kNoElementsLayout);
}

TEST(TzLoadSettlement, NoFiniteSolutionEndsTheBoundWithStatus5)
{
    TzInput in = oneLayer(1, kBoundLower);
    in.TZEC = 0; // no rigidity
    const TzBoundResult r = TzLoadSettlement(in);
    EXPECT_EQ(r.status, kStatusNoSolution);
    EXPECT_FALSE(r.complete);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, TzMessageKind::NotFinite);
    EXPECT_EQ(r.messages[0].bound, kBoundLower);
    EXPECT_FLOAT_EQ(r.messages[0].tipMovement, 0.00001f);
    EXPECT_FLOAT_EQ(r.messages[0].depth, 354.0f);
    EXPECT_TRUE(r.messages[0].toRunNotes);
}

TEST(TzDefinedSettlement, TipMovementFromTheHeadMovements)
{
    // Head movements 1..15 with a flat step at 4 and 5; tip movements 0.1 x m.
    std::array<float, 15> HW{}, TM{};
    for (int m = 0; m < 15; ++m) {
        HW[m] = static_cast<float>(m + 1);
        TM[m] = 0.1f * static_cast<float>(m + 1);
    }
    HW[4] = 4.0f;
    struct {
        float s, tm;
    } cases[] = {
        {0.5f, 0.0f},     // below the first head movement
        {1.0f, 0.1f},     // the first
        {3.0f, 0.3f},     // at a point
        {2.5f, 0.25f},    // between points
        {4.0f, 0.45f},    // two equal head movements: the mean of their tip movements
        {5.5f, 0.6f},     // after the flat step: 0.5 + 0.1 x (5.5 - 4) / (6 - 4)... at 6 = 0.6
        {15.0f, 1.5f},    // the last
        {17.0f, 1.7f},    // beyond: 1.5 + 0.1 / 1 x 2
    };
    cases[5].tm = 0.5f + 0.1f * (5.5f - 4.0f) / (6.0f - 4.0f);
    for (const auto& c : cases)
        EXPECT_NEAR(definedSettlementTipMovement(c.s, HW, TM), c.tm, 1e-6f) << c.s;
    // A flat last interval cannot be extended: its tip movement holds.
    HW[14] = HW[13];
    EXPECT_FLOAT_EQ(definedSettlementTipMovement(20.0f, HW, TM), 1.5f);
}

TEST(TzOutputUnits, ListingAndTableConversions)
{
    EXPECT_FLOAT_EQ(settlementLoadOut(2000.0f, 1), 1.0f);
    EXPECT_FLOAT_EQ(settlementLoadOut(1000.0f, 2), 4.448f);
    EXPECT_FLOAT_EQ(settlementMovementOut(39.37f, 2), 1.0f);
    EXPECT_FLOAT_EQ(listingDepthOut(120.0f, 1), 10.0f);
    EXPECT_FLOAT_EQ(listingDepthOut(100.0f, 2), 2.54f);
    EXPECT_FLOAT_EQ(listingStressOut(1.0f, 2), 6.895f);
    EXPECT_FLOAT_EQ(listingMovementOut(1.0f, 2), 0.0254f);
    EXPECT_FLOAT_EQ(listingLengthOut(10.0f, 2), 3.048f);
    EXPECT_FLOAT_EQ(distributionLoadOut(224.8f, 2), 1.0f);
    EXPECT_FLOAT_EQ(distributionLoadOut(4000.0f, 1), 2.0f);
}
