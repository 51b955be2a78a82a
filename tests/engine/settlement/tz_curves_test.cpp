#include "settlement/curve_builder.h"
#include "settlement/normalized_curves.h"
#include "settlement/tip_curve.h"
#include "settlement/unit_labels.h"

#include <gtest/gtest.h>

#include <array>

using namespace quarn::engine;

namespace {

using Row = std::array<float, 10>;

struct RatioCase {
    const char* name;
    bool sand;
    quarn::Int bound;
    Row w; // movement ratio
    Row v; // transfer or load ratio
};

// The method's normalized curves, typed again from the method's tables so that a slip in
// either copy shows.
const RatioCase kSide[] = {
    {"clay trend", false, 1, {0, .001f, .002f, .003f, .005f, .006f, .008f, .012f, .016f, .02f},
     {0, .51f, .72f, .9f, .925f, .945f, .955f, .925f, .9f, .835f}},
    {"clay upper", false, 2, {0, .001f, .002f, .003f, .005f, .006f, .008f, .012f, .016f, .02f},
     {0, .74f, .92f, .97f, 1.01f, 1.02f, 1.02f, 1.0f, .96f, .92f}},
    {"clay lower", false, 3, {0, .001f, .002f, .003f, .005f, .006f, .008f, .012f, .016f, .02f},
     {0, .29f, .52f, .7f, .84f, .87f, .89f, .85f, .8f, .75f}},
    {"sand trend", true, 1, {0, .001f, .002f, .003f, .005f, .006f, .008f, .012f, .016f, .1f},
     {0, .335f, .58f, .72f, .86f, .91f, .95f, .965f, .96f, .95f}},
    {"sand upper", true, 2, {0, .001f, .002f, .003f, .005f, .006f, .008f, .012f, .016f, .1f},
     {0, .45f, .76f, .9f, .98f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
    {"sand lower", true, 3, {0, .001f, .002f, .003f, .005f, .006f, .008f, .012f, .016f, .1f},
     {0, .22f, .4f, .54f, .74f, .82f, .9f, .93f, .92f, .9f}},
};

constexpr Row kTipW = {0, .005f, .01f, .015f, .025f, .03f, .04f, .05f, .07f, .1f};
const RatioCase kTip[] = {
    {"clay trend", false, 1, kTipW, {0, .395f, .56f, .7f, .865f, .9f, .95f, .97f, .98f, .991f}},
    {"clay upper", false, 2, kTipW, {0, .59f, .75f, .86f, .96f, .98f, .995f, .995f, .994f, .992f}},
    {"clay lower", false, 3, kTipW, {0, .2f, .37f, .54f, .77f, .82f, .9f, .94f, .97f, .99f}},
    {"sand trend", true, 1, kTipW,
     {0, .175f, .345f, .485f, .64f, .73f, .88f, 1.015f, 1.195f, 1.46f}},
    {"sand upper", true, 2, kTipW, {0, .25f, .48f, .67f, .76f, .84f, .96f, 1.08f, 1.28f, 1.61f}},
    {"sand lower", true, 3, kTipW, {0, .1f, .21f, .3f, .52f, .62f, .8f, .95f, 1.11f, 1.32f}},
};

} // namespace

TEST(TzCurves, SideCurvesScaleEveryPointOfTheTable)
{
    // D 50 in, tmax 4 psi: w = ratio x 50, t = ratio x 4.
    for (const RatioCase& c : kSide) {
        SCOPED_TRACE(c.name);
        TzCurve curve;
        curve.code = c.sand ? 1 : 2;
        curve.tmax = 4.0f;
        buildSideCurve(curve, 50.0f, c.bound);
        for (int i = 0; i < 10; ++i) {
            EXPECT_FLOAT_EQ(curve.w[i], c.w[i] * 50.0f) << "point " << i + 1;
            EXPECT_FLOAT_EQ(curve.t[i], c.v[i] * 4.0f) << "point " << i + 1;
        }
    }
}

TEST(TzCurves, TipCurvesScaleEveryPointOfTheTable)
{
    // Dq 40 in, Qult 1000 lb.
    for (const RatioCase& c : kTip) {
        SCOPED_TRACE(c.name);
        QwCurve curve;
        if (c.sand)
            SandQwCurve(curve, 40.0f, 1000.0f, c.bound);
        else
            ClayQwCurve(curve, 40.0f, 1000.0f, c.bound);
        EXPECT_EQ(curve.NQW, 10);
        for (int i = 0; i < 10; ++i) {
            EXPECT_FLOAT_EQ(curve.wq[i], c.w[i] * 40.0f) << "point " << i + 1;
            EXPECT_FLOAT_EQ(curve.Q[i], c.v[i] * 1000.0f) << "point " << i + 1;
        }
    }
}

TEST(TzCurves, SandSideCurveOfA36InchShaft)
{
    TzCurve c;
    c.code = 1;
    c.tmax = 10.0f;
    SandTzCurve(c, 36.0f, kBoundTrend);
    const Row w = {0, 0.036f, 0.072f, 0.108f, 0.18f, 0.216f, 0.288f, 0.432f, 0.576f, 3.6f};
    const Row t = {0, 3.35f, 5.8f, 7.2f, 8.6f, 9.1f, 9.5f, 9.65f, 9.6f, 9.5f};
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(c.w[i], w[i]);
        EXPECT_FLOAT_EQ(c.t[i], t[i]);
    }
}

TEST(TzCurves, EveryCodeButSandTakesTheClaySideCurve)
{
    for (quarn::Int code : {2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        TzCurve c;
        c.code = code;
        c.tmax = 1.0f;
        buildSideCurve(c, 100.0f, kBoundTrend);
        EXPECT_FLOAT_EQ(c.w[9], 2.0f) << code; // clay ends at 2 % of D
        EXPECT_FLOAT_EQ(c.t[1], 0.51f) << code;
    }
}

TEST(TzCurves, UnknownBoundWritesMovementsButNoTransfers)
{
    TzCurve c;
    c.tmax = 5.0f;
    c.t.fill(-1.0f);
    ClayTzCurve(c, 10.0f, 4);
    EXPECT_FLOAT_EQ(c.w[9], 0.2f);
    EXPECT_FLOAT_EQ(c.t[0], 0.0f);
    EXPECT_FLOAT_EQ(c.t[5], -1.0f);
}

TEST(TzCurves, ReadingASideCurveAtBetweenAndBeyondPoints)
{
    TzCurve c; // sand trend, D 36, tmax 10 (points above)
    c.code = 1;
    c.tmax = 10.0f;
    SandTzCurve(c, 36.0f, kBoundTrend);
    struct {
        float w, t;
    } cases[] = {
        {0.0f, 0.0f},
        {0.108f, 7.2f},   // at point 4
        {0.09f, 6.5f},    // between 3 and 4: 5.8 + (0.018 / 0.036) x 1.4
        {0.018f, 1.675f}, // between 1 and 2: half of 3.35
        {2.088f, 9.55f},  // between 9 and 10: 9.6 - (1.512 / 3.024) x 0.1
        {3.6f, 9.5f},     // the last point
        {50.0f, 9.5f},    // beyond the end the curve is flat
    };
    for (const auto& k : cases)
        EXPECT_NEAR(sideCurveValue(c, k.w), k.t, 1e-5f) << "w = " << k.w;
}

TEST(TzCurves, ClaySideCurveSoftensAfterItsPeak)
{
    TzCurve c;
    c.code = 2;
    c.tmax = 10.0f;
    ClayTzCurve(c, 100.0f, kBoundTrend);
    // Peak 9.55 at 0.8 in, 9.25 at 1.2 in, 8.35 at 2 in and after.
    EXPECT_NEAR(sideCurveValue(c, 1.0f), 9.4f, 1e-5f);
    EXPECT_NEAR(sideCurveValue(c, 10.0f), 8.35f, 1e-5f);
}

TEST(TzCurves, ReadingTheTipCurveHoldsTheLastLoadBeyondItsEnd)
{
    QwCurve q; // sand trend, Dq 36, Qult 1000: points at 0.18, 0.36, ... 3.6 in
    SandQwCurve(q, 36.0f, 1000.0f, kBoundTrend);
    EXPECT_NEAR(tipCurveValue(q, 0.36f), 345.0f, 1e-3f);
    EXPECT_NEAR(tipCurveValue(q, 0.27f), 260.0f, 1e-3f); // (175 + 345) / 2
    EXPECT_NEAR(tipCurveValue(q, 0.00001f), 175.0f * 0.00001f / 0.18f, 1e-6f);
    EXPECT_NEAR(tipCurveValue(q, 3.6f), 1460.0f, 1e-3f);
    EXPECT_NEAR(tipCurveValue(q, 5.0f), 1460.0f, 1e-3f);
    EXPECT_NEAR(tipCurveValue(q, 1e6f), 1460.0f, 1e-3f);
}

TEST(TzCurves, TipCurveFollowsTheLayerThatHoldsTheTip)
{
    StrengthTable s{{0, 120, 120, 360}, {1, 2, 3, 4}};
    // Tip in sand over a deeper clay layer: the sand curve (1.46 Qult at the end).
    TipCurveSelection sand = selectTipCurve(1, s, 100.0f, 36.0f, 1000.0f, kBoundTrend);
    ASSERT_TRUE(sand.built);
    EXPECT_FLOAT_EQ(sand.curve.Q[9], 1460.0f);
    // Tip in clay: the clay curve.
    TipCurveSelection clay = selectTipCurve(2, s, 200.0f, 36.0f, 1000.0f, kBoundTrend);
    EXPECT_FLOAT_EQ(clay.curve.Q[9], 991.0f);
    // Gravel: checked like clay, then the sand curve.
    TipCurveSelection gravel = selectTipCurve(9, s, 360.0f, 36.0f, 1000.0f, kBoundTrend);
    EXPECT_EQ(gravel.status, 0);
    EXPECT_FLOAT_EQ(gravel.curve.Q[9], 1460.0f);
    // No curve for a code below 1.
    EXPECT_FALSE(selectTipCurve(0, s, 100.0f, 36.0f, 1000.0f, kBoundTrend).built);
}

TEST(TzCurves, TipBelowTheProfileStopsEveryTipButSand)
{
    StrengthTable s{{0, 360}, {1, 4}};
    for (quarn::Int code : {2, 3, 8, 9}) {
        TipCurveSelection t = selectTipCurve(code, s, 360.01f, 36.0f, 1000.0f, kBoundTrend);
        EXPECT_EQ(t.status, 4) << code;
        EXPECT_FALSE(t.built) << code;
    }
    EXPECT_EQ(selectTipCurve(2, s, 360.0f, 36.0f, 1000.0f, kBoundTrend).status, 0); // at the bottom
    EXPECT_EQ(selectTipCurve(1, s, 400.0f, 36.0f, 1000.0f, kBoundTrend).status, 0);
}

TEST(TzCurves, UnitLabelsByUnitSystem)
{
    const TzUnitLabels en = SetUnitLabels(1);
    EXPECT_EQ(en.LDISP, "IN.");
    EXPECT_EQ(en.LLEN, "IN.");
    EXPECT_EQ(en.LFORCE, "TON");
    EXPECT_EQ(en.LSTRESS, "PSI");
    EXPECT_EQ(en.LAREA, "SQ IN");
    const TzUnitLabels si = SetUnitLabels(2);
    EXPECT_EQ(si.LDISP, " M.");
    EXPECT_EQ(si.LLEN, " M.");
    EXPECT_EQ(si.LFORCE, "KN.");
    EXPECT_EQ(si.LSTRESS, "KPA");
    EXPECT_EQ(si.LAREA, " SQ M");
    EXPECT_EQ(SetUnitLabels(0).LSTRESS, "KPA");
}
