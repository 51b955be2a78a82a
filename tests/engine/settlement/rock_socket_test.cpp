#include "settlement/rock_socket.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace quarn::engine;

namespace {

struct LayerRow {
    float code, top, bottom;
    float elTop = 0, elBot = 0, rqdTop = 0, rqdBot = 0, bds = 0;
};

// Entry 1 is the ground surface; the rows fill entries 2, 3, ...
Layers profile(const std::vector<LayerRow>& rows)
{
    Layers l;
    l.NLAYER = static_cast<int>(rows.size());
    int k = 2;
    for (const LayerRow& s : rows) {
        l.KSOIL(k) = s.code;
        l.XTOP(k) = s.top;
        l.XBOT(k) = s.bottom;
        l.EL.top(k) = s.elTop;
        l.EL.bot(k) = s.elBot;
        l.RQD.top(k) = s.rqdTop;
        l.RQD.bot(k) = s.rqdBot;
        l.BDS.top(k) = l.BDS.bot(k) = s.bds;
        ++k;
    }
    return l;
}

// Sand 0-20 ft carrying 50 tons over strong rock 20-30 ft; tip at 30 ft with 250 tons of
// running side and 300 tons of tip. EL 12000 tsf, RQD 100, a 3 ft socket and stem.
Layers sandOverRock(float sandCode = 1)
{
    return profile({{sandCode, 0, 20}, {4, 20, 30, 12000, 12000, 100, 100, 3}});
}

RockSocketInput sandOverRockInput(const char* units = "EN")
{
    RockSocketInput in;
    in.ITIP = 3;
    in.recordQS(2) = 50.0f;
    in.recordQS(3) = 250.0f;
    in.tipDepth = 30.0f;
    in.QB = 300.0f;
    in.DIAM = 3.0f;
    in.EPILE = 600000.0f;
    in.UNITS = units;
    in.caseNumber = 1;
    return in;
}

void expectRel(float actual, float expected, const char* what, int point)
{
    EXPECT_NEAR(actual, expected, 2e-4f * std::fabs(expected) + 1e-7f) << what << " of point " << point;
}

} // namespace

TEST(RockStretch, CountsOnlyTheRockContiguousAboveTheTip)
{
    // Rock, sand, rock, rock: the upper rock is not part of the tip's stretch.
    const Layers l = profile({{4, 0, 10}, {1, 10, 20}, {7, 20, 30}, {4, 30, 40}});
    EXPECT_EQ(rockStretchEntries(l, 5), 2);
    // Gravel (9) and gravelly sand (8) are soil above the rock, not rock.
    const Layers g = profile({{8, 0, 5}, {9, 5, 10}, {4, 10, 20}});
    EXPECT_EQ(rockStretchEntries(g, 4), 1);
    // Rock from the ground surface down to the tip.
    const Layers r = profile({{6, 0, 10}, {5, 10, 20}, {7, 20, 30}});
    EXPECT_EQ(rockStretchEntries(r, 4), 3);
}

TEST(RockStretch, AveragesModulusAndRqdByThickness)
{
    const Layers l = profile({{1, 0, 20}, {7, 20, 30, 10000, 14000, 60, 80}, {4, 30, 40, 20000, 20000, 90, 100}});
    // Tip at 36 ft: 10 ft of the upper rock, 6 ft of the tip layer.
    // SE = 12000 x 10 + 20000 x 6 = 240000, SR = 70 x 10 + 95 x 6 = 1270, Lrock = 16.
    const RockStretch s = rockStretch(l, 4, 36.0f);
    EXPECT_EQ(s.NR, 2);
    EXPECT_FLOAT_EQ(s.top, 20.0f);
    EXPECT_FLOAT_EQ(s.length, 16.0f);
    EXPECT_FLOAT_EQ(s.ELAVG, 15000.0f);
    EXPECT_FLOAT_EQ(s.RQDAVG, 79.375f);
}

TEST(RockStretch, ShaftEndingOnTheRockSurfaceTakesTheTopValues)
{
    const Layers l = profile({{1, 0, 20}, {4, 20, 40, 9000, 15000, 40, 80, 3}});
    const RockStretch s = rockStretch(l, 3, 20.0f);
    EXPECT_FLOAT_EQ(s.length, 0.0f);
    EXPECT_FLOAT_EQ(s.ELAVG, 9000.0f);
    EXPECT_FLOAT_EQ(s.RQDAVG, 40.0f);
    // Em = 9000 x 0.13 = 1170, LD 0 gives I = 1.1: a finite curve from a zero-length socket.
    EXPECT_FLOAT_EQ(rockMassModulus(s.ELAVG, s.RQDAVG), 1170.0f);
    RockSocketInput in = sandOverRockInput();
    in.tipDepth = 20.0f;
    in.recordQS(3) = 50.0f;
    const RockCurveResult r = NormalizedLoadSettlement(l, in);
    EXPECT_TRUE(r.nonFinite.empty());
    EXPECT_GT(r.points[14].topLoad, r.points[0].topLoad);
}

TEST(RockSocketMovement, CappedOnceTheRockCarriesItsCapacity)
{
    // Qrock I / (Em Ds^2) = 30 x 0.4 / (1000 x 4) = 0.003.
    const float Qrock = 30, I = 0.4f, Em = 1000, Ds = 2, depth = 25, EPILE = 500000;
    for (int i = 1; i <= 15; ++i) {
        const float r = 0.00018f * std::pow(1.5f, float(i - 1));
        const RockSocketMovement m = rockSocketMovement(i <= 12 ? r : (i == 13 ? 0.025f : i == 14 ? 0.05f : 0.1f),
                                                        Qrock, I, Em, Ds, depth, EPILE);
        if (i <= 7) { // r up to 0.00018 x 1.5^6 = 0.0020503
            EXPECT_FLOAT_EQ(m.wr, r) << i;
            EXPECT_NEAR(m.Qr, 10000.0f * r, 1e-4f) << i; // Em Ds^2 / I = 10000
        } else {      // point 8: r = 0.0030755, the first above the cap
            EXPECT_NEAR(m.wr, 0.003f, 1e-8f) << i;
            EXPECT_NEAR(m.Qr, Qrock, 1e-4f) << i;
            // m0 = 30 x 25 / (0.7854 x 500000 x 4) + 0.003 x 2 = 0.00047746 + 0.006
            EXPECT_NEAR(m.m0, 0.00647746f, 1e-7f) << i;
        }
    }
}

TEST(RockSocketMovement, SideAboveRisesLinearlyToSeventeenThousandthsOfAFoot)
{
    EXPECT_FLOAT_EQ(mobilizedSideAbove(40.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(mobilizedSideAbove(40.0f, 0.0085f), 20.0f);
    EXPECT_FLOAT_EQ(mobilizedSideAbove(40.0f, 0.017f), 40.0f);
    EXPECT_FLOAT_EQ(mobilizedSideAbove(40.0f, 0.5f), 40.0f);
}

TEST(RockSocketSoilWalk, AddsEachLayerAtTheMovementItReaches)
{
    // One sand layer of 50 tons over 20 ft, then the ground-surface entry (nothing).
    // m0 = 0.00099333 ft, Qr = 64.0879 t, DIAM 3 ft, EPILE 600000 tsf, pass 1:
    // x0 = 0.00033111, fb = 0.22 x 0.33111 = 0.072844, P1 = 67.730, tolerance 0.3642;
    // xt = x0 + 67.730 x 20 / (0.7854 x 600000 x 27) = 0.00043757, ft = 0.096266,
    // P2 = 64.0879 + 0.5 (0.072844 + 0.096266) 50 = 68.316: off by 0.586, once more:
    // xt = 0.00043850, ft = 0.096470, P2 = 68.3207 (off by 0.005, done).
    // Head movement = m0 + (xt - x0) x 3 = 0.0013155 ft.
    const SoilWalkLayer walk[] = {{50.0f, 20.0f, true}, {0.0f, 0.0f, false}};
    const SoilWalkHead h = rockSocketSoilWalk(walk, 1, 0.00099333f, 64.0879f, 3.0f, 600000.0f);
    EXPECT_NEAR(h.load, 68.3207f, 2e-3f);
    EXPECT_NEAR(h.movement, 0.0013155f, 2e-7f);
    EXPECT_FALSE(h.capReached);
}

TEST(RockSocketSoilWalk, RigidShaftCarriesTheRatioAtTheRockMovement)
{
    // No shortening: every layer mobilizes the ratio at x0 = 0.0045 / 3 = 0.0015.
    // Sand pass 2: 0.45 + 0.5 x 0.31 = 0.605; clay pass 2: 0.74 + 0.5 x 0.18 = 0.83.
    const SoilWalkLayer walk[] = {{100.0f, 10.0f, true}, {40.0f, 15.0f, false}};
    const SoilWalkHead h = rockSocketSoilWalk(walk, 2, 0.0045f, 200.0f, 3.0f, 1e15f);
    EXPECT_NEAR(h.load, 200.0f + 60.5f + 33.2f, 1e-3f);
    EXPECT_NEAR(h.movement, 0.0045f, 1e-7f);
}

TEST(RockSocketSoilWalk, StopsAtTheCapWhereTheTrialsDoNotSettle)
{
    // From zero movement the ratio there is 0, so is the tolerance: the trials close in
    // on a load they never hit exactly and only the cap ends them.
    const SoilWalkLayer walk[] = {{50.0f, 10.0f, false}};
    const SoilWalkHead h = rockSocketSoilWalk(walk, 1, 0.0f, 10.0f, 1.0f, 20000.0f);
    EXPECT_TRUE(h.capReached);
    EXPECT_TRUE(std::isfinite(h.load) && std::isfinite(h.movement));
    EXPECT_GT(h.load, 10.0f);
    EXPECT_LT(h.load, 10.0f + 50.0f);
}

TEST(NormalizedLoadSettlement, SoilOverRockByHand)
{
    // Qrock = 250 - 50 + 300 = 500 t, Qa0 = 50 t, Lrock 10 ft, Ds 3 ft, LD 3.3333,
    // Em = 12000 (RQD 100), Ep/Em = 50: I = 0.35 - 1.3333 x 0.07 / 2 = 0.303333;
    // cap = 500 x 0.303333 / (12000 x 9) = 0.0014043, passed from point 7 on.
    // Point 1: wr = 0.00018, Qr = 108000 x 0.00018 / 0.303333 = 64.0879 t,
    // m0 = 64.0879 x 30 / (0.7854 x 600000 x 9) + 0.00054 = 0.00099333 ft.
    // Pass 1 walk (sand pass 1): head movement 0.0013155 ft, so pass 2's
    // Qa = 50 x 0.0013155 / 0.017 = 3.8691: top = (67.957 t, 0.011920 in);
    // pass 2 walk (sand pass 2): tip columns (72.8253 t, 0.016040 in).
    // Point 7 on: Qr = 500, m0 = 0.0077497 ft, pass 1 head movement 0.010234 ft,
    // Qa = 30.1008: top (530.1008 t, 0.092997 in), tip (544.0855 t, 0.123672 in).
    const RockCurveResult r = NormalizedLoadSettlement(sandOverRock(), sandOverRockInput());
    EXPECT_TRUE(r.nonFinite.empty());
    EXPECT_EQ(r.walkCapReached, 0);
    const LoadSetCurve& c = r.points;
    expectRel(c[0].topLoad, 67.95698f, "top load", 1);
    expectRel(c[0].topMovement, 0.01191994f, "top movement", 1);
    expectRel(c[0].tipLoad, 72.82531f, "tip load", 1);
    expectRel(c[0].tipMovement, 0.01603973f, "tip movement", 1);
    for (int i = 7; i <= 15; ++i) {
        expectRel(c[i - 1].topLoad, 530.10077f, "top load", i);
        expectRel(c[i - 1].topMovement, 0.09299677f, "top movement", i);
        expectRel(c[i - 1].tipLoad, 544.08553f, "tip load", i);
        expectRel(c[i - 1].tipMovement, 0.12367231f, "tip movement", i);
    }
    for (int i = 2; i <= 15; ++i) {
        EXPECT_GE(c[i - 1].topLoad, c[i - 2].topLoad) << i;
        EXPECT_GE(c[i - 1].topMovement, c[i - 2].topMovement) << i;
    }
}

TEST(NormalizedLoadSettlement, RockFromTheGroundSurfaceHasNoSoilWalk)
{
    // Rock 0-30 ft, QS(2) = 200, QB 300: Qrock 500, Qa0 = QS(1) = 0. LD 10, Ep/Em 50:
    // I = 0.215, cap = 500 x 0.215 / 108000 = 0.00099537 (passed from point 6 on).
    // Point 1: Qr = 108000 x 0.00018 / 0.215 = 90.4186 t,
    // m0 = 90.4186 x 30 / 4241160 + 0.00054 = 0.00117958 ft = 0.014155 in.
    // Point 6 on: Qr = 500, m0 = 500 x 30 / 4241160 + 0.0029861 = 0.0065229 ft = 0.078275 in.
    const Layers l = profile({{4, 0, 30, 12000, 12000, 100, 100, 3}});
    RockSocketInput in = sandOverRockInput();
    in.ITIP = 2;
    in.recordQS = {};
    in.recordQS(2) = 200.0f;
    const RockCurveResult r = NormalizedLoadSettlement(l, in);
    const LoadSetCurve& c = r.points;
    expectRel(c[0].topLoad, 90.41860f, "top load", 1);
    expectRel(c[0].topMovement, 0.01415495f, "top movement", 1);
    for (int i = 6; i <= 15; ++i) {
        expectRel(c[i - 1].topLoad, 500.0f, "top load", i);
        expectRel(c[i - 1].topMovement, 0.07827455f, "top movement", i);
    }
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(c[i - 1].tipLoad, c[i - 1].topLoad) << i;
        EXPECT_EQ(c[i - 1].tipMovement, c[i - 1].topMovement) << i;
    }
}

TEST(NormalizedLoadSettlement, SoilRowOfCodesAboveClayDependsOnTheCodeOnly)
{
    const RockSocketInput in = sandOverRockInput();
    const RockCurveResult sand = NormalizedLoadSettlement(sandOverRock(1), in);
    // A clay run first, so nothing from an earlier walk can leak into the next.
    const RockCurveResult clay = NormalizedLoadSettlement(sandOverRock(2), in);
    for (float code : {5.0f, 8.0f, 9.0f}) {
        // Gravel above rock: a code-5 layer above sand keeps it out of the rock stretch.
        const Layers l = code == 5.0f
                             ? profile({{5, 0, 20}, {1, 20, 20}, {4, 20, 30, 12000, 12000, 100, 100, 3}})
                             : sandOverRock(code);
        RockSocketInput gin = in;
        if (code == 5.0f) {
            gin.ITIP = 4;
            gin.recordQS(3) = 50.0f;
            gin.recordQS(4) = 250.0f;
        }
        const RockCurveResult g = NormalizedLoadSettlement(l, gin);
        for (int i = 0; i < 15; ++i) {
            EXPECT_FLOAT_EQ(g.points[i].tipLoad, sand.points[i].tipLoad) << "code " << code << " point " << i + 1;
            EXPECT_FLOAT_EQ(g.points[i].topMovement, sand.points[i].topMovement) << "code " << code;
        }
    }
    // Weak rock kept out of the tip's stretch by a clay entry walks on the clay row.
    const Layers w = profile({{6, 0, 20}, {2, 20, 20}, {4, 20, 30, 12000, 12000, 100, 100, 3}});
    RockSocketInput win = in;
    win.ITIP = 4;
    win.recordQS(3) = 50.0f;
    win.recordQS(4) = 250.0f;
    const RockCurveResult wr = NormalizedLoadSettlement(w, win);
    for (int i = 0; i < 15; ++i)
        EXPECT_FLOAT_EQ(wr.points[i].tipLoad, clay.points[i].tipLoad) << "point " << i + 1;
    EXPECT_NE(sand.points[0].tipLoad, clay.points[0].tipLoad);
}

TEST(NormalizedLoadSettlement, SiConvertsEveryPoint)
{
    const RockCurveResult en = NormalizedLoadSettlement(sandOverRock(), sandOverRockInput("EN"));
    const RockCurveResult si = NormalizedLoadSettlement(sandOverRock(), sandOverRockInput("SI"));
    for (int i = 0; i < 15; ++i) {
        EXPECT_FLOAT_EQ(si.points[i].topLoad, en.points[i].topLoad * 8.896f) << i + 1;
        EXPECT_FLOAT_EQ(si.points[i].tipLoad, en.points[i].tipLoad * 8.896f) << i + 1;
        EXPECT_NEAR(si.points[i].topMovement, en.points[i].topMovement / 12.0f / 3.2808f, 1e-8f) << i + 1;
        EXPECT_NEAR(si.points[i].tipMovement, en.points[i].tipMovement / 12.0f / 3.2808f, 1e-8f) << i + 1;
    }
    // Point 1 by hand: 67.957 t x 8.896 = 604.55 kN; 0.00099333 ft / 3.2808 = 0.00030277 m.
    EXPECT_NEAR(si.points[0].topLoad, 604.547f, 0.02f);
    EXPECT_NEAR(si.points[0].topMovement, 0.00030277f, 1e-7f);
}

TEST(NormalizedLoadSettlement, MissingSocketDiameterUsesTheStem)
{
    const Layers given = sandOverRock();
    Layers missing = sandOverRock();
    missing.BDS.top(3) = 0.0f;
    const RockCurveResult a = NormalizedLoadSettlement(given, sandOverRockInput());
    const RockCurveResult b = NormalizedLoadSettlement(missing, sandOverRockInput());
    EXPECT_TRUE(b.nonFinite.empty());
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(a.points[i].topLoad, b.points[i].topLoad) << i + 1;
}

TEST(NormalizedLoadSettlement, NonFiniteValuesAreReportedNotWritten)
{
    RockSocketInput in = sandOverRockInput("SI");
    in.EPILE = 0.0f; // no shaft modulus: the shortening is infinite
    in.caseNumber = 3;
    const RockCurveResult r = NormalizedLoadSettlement(sandOverRock(), in);
    ASSERT_FALSE(r.nonFinite.empty());
    EXPECT_EQ(r.nonFinite[0].caseNumber, 3);
    EXPECT_NEAR(r.nonFinite[0].depth, 30.0f / 3.2808f, 1e-4f);
    for (const LoadSetPoint& p : r.points) {
        EXPECT_TRUE(std::isfinite(p.topLoad) && std::isfinite(p.topMovement));
        EXPECT_TRUE(std::isfinite(p.tipLoad) && std::isfinite(p.tipMovement));
    }
}

TEST(NormalizedLoadSettlement, HeadMovesAtLeastAsMuchAsTheRockBelowIt)
{
    // A 2 ft socket under a 3 ft stem: the walk's head movement is the rock's own m0
    // plus the shortening through the soil, never m0 scaled down by Ds / DIAM.
    Layers l = sandOverRock();
    l.BDS.top(3) = 2.0f;
    const RockCurveResult r = NormalizedLoadSettlement(l, sandOverRockInput());
    EXPECT_TRUE(r.nonFinite.empty());
    for (int i = 0; i < 15; ++i)
        EXPECT_GT(r.points[i].tipMovement, r.points[i].topMovement) << "point " << i + 1;
}
