#include "settlement/rock_elastic.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quarn::engine;

namespace {

// Sand 0-10 ft over decomposed rock 10-30 ft (blow counts 40 at its top, 60 at its
// bottom, a 3 ft socket, no modulus given); tip at 25 ft with 120 tons of side.
Layers decomposedRock()
{
    Layers l;
    l.NLAYER = 2;
    l.KSOIL(2) = 1;
    l.XTOP(2) = 0;
    l.XBOT(2) = 10;
    l.KSOIL(3) = 5;
    l.XTOP(3) = 10;
    l.XBOT(3) = 30;
    l.BLOWS.top(3) = 40;
    l.BLOWS.bot(3) = 60;
    l.BDS.top(3) = l.BDS.bot(3) = 3;
    return l;
}

ElasticSocketInput decomposedRockInput(const char* units = "EN")
{
    ElasticSocketInput in;
    in.ITIP = 3;
    in.tipQS = 120.0f;
    in.DGH = 25.0f;
    in.DSTART = 3.0f;
    in.EPILE = 300000.0f;
    in.ZDEP = 15.0f;
    in.ZPOINT = 29.0f;
    in.SVPOINT = 3000.0f;
    in.layerMidStress = 2500.0f;
    in.UNITS = units;
    in.caseNumber = 2;
    return in;
}

void expectRel(float actual, float expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 3e-4f * std::fabs(expected) + 1e-7f) << what;
}

} // namespace

TEST(ElasticSocketLoadSettlement, ElasticLineThenTipBranchByHand)
{
    // N at 15 ft into the layer = 55, rho = 40 / 60; DGH + 2 Ds = 31 ft lies below the
    // last point (29 ft), so sv = SVPOINT = 3000 psf. L = 25 - XTOP(2) = 25 ft, LD = 8.3333.
    // E = 46545.4 x 55^0.82 = 1244440.6 psf; lambda = 5200 x 300000 / E = 1253.575;
    // zeta = ln(16.6667 x (0.25 + 2.5 x 0.75)) = 3.567183; muL = 16.6667 x
    // sqrt(2 / (zeta lambda)) = 0.352473; T = 0.338567; R = 5.6 (1 + 0.000541) /
    // (26.666666 + 18.31) = 0.124505.
    // Qs = 240000 lb; Pt = Qs / (1 - R / (2.1 cosh muL)) = 254179.9 lb = 127.090 t;
    // wt = R Pt / (E D) = 0.0084768 ft = 0.101722 in.
    // Qb = 0.7854 x 9 x 2.1459 x 3000 x (423.14 x 55 / 3000)^0.8 = 234339.0 lb = 117.1695 t;
    // dQ = 220159.1 lb, dw = 0.84 dQ / 3 / (0.4 E) = 0.123840 ft.
    const RockCurveResult r = ElasticSocketLoadSettlement(decomposedRock(), decomposedRockInput());
    EXPECT_TRUE(r.nonFinite.empty());
    const LoadSetCurve& c = r.points;
    expectRel(c[9].topLoad, 127.08995f, "Pt");
    expectRel(c[9].topMovement, 0.10172208f, "wt");
    for (int k = 1; k <= 10; ++k) { // straight line through the origin
        expectRel(c[k - 1].topLoad, 12.708995f * k, "elastic load");
        expectRel(c[k - 1].topMovement, 0.010172208f * k, "elastic movement");
    }
    // Point 12: Pt + 0.5 dQ = 127.090 + 55.0398 = 182.1297 t; wt + 0.5 dw = 0.844761 in.
    expectRel(c[11].topLoad, 182.12972f, "point 12 load");
    expectRel(c[11].topMovement, 0.84476131f, "point 12 movement");
    expectRel(c[13].topLoad, 237.16950f, "point 14 load"); // Qs + Qb
    expectRel(c[13].topMovement, 1.5878005f, "point 14 movement");
    EXPECT_EQ(c[14].topLoad, c[13].topLoad);
    expectRel(c[14].topMovement, 1.9053606f, "point 15 movement"); // 1.2 (wt + dw)
}

TEST(ElasticSocketLoadSettlement, TipColumnsCarryWhatTheSideDoesNot)
{
    // At Pt the side holds Qs, so the tip takes Pt - Qs = 14179.9 lb = 7.08995 t and moves
    // 0.84 x 14179.9 / 3 / (0.4 E) = 0.0079762 ft = 0.095715 in (wt / cosh muL).
    // At point 14 the tip holds all of Qb and has moved 0.84 x 234339.0 / 3 / (0.4 E)
    // = 0.131816 ft = 1.581793 in; point 15 moves it on with the head.
    const LoadSetCurve c = ElasticSocketLoadSettlement(decomposedRock(), decomposedRockInput()).points;
    expectRel(c[9].tipLoad, 7.0899493f, "tip load at Pt");
    expectRel(c[9].tipMovement, 0.09571461f, "tip movement at Pt");
    for (int k = 1; k <= 10; ++k)
        expectRel(c[k - 1].tipLoad, 0.70899493f * k, "tip load on the elastic line");
    expectRel(c[13].tipLoad, 117.16950f, "tip load at point 14");
    expectRel(c[13].tipMovement, 1.5817931f, "tip movement at point 14");
    EXPECT_EQ(c[14].tipLoad, c[13].tipLoad);
    expectRel(c[14].tipMovement, 1.5817931f + (1.9053606f - 1.5878005f), "tip movement at point 15");
    for (const LoadSetPoint& p : c) {
        EXPECT_LE(p.tipLoad, p.topLoad);
        EXPECT_LE(p.tipMovement, p.topMovement);
    }
}

TEST(ElasticSocketLoadSettlement, GivenModulusAndStressChoice)
{
    // EL 800 / 1000 tsf: E = 2000000 psf, rho = 0.9: Pt = 126.3509 t, wt = 0.0582783 in.
    Layers l = decomposedRock();
    l.EL.top(3) = 800;
    l.EL.bot(3) = 1000;
    const LoadSetCurve c = ElasticSocketLoadSettlement(l, decomposedRockInput()).points;
    expectRel(c[9].topLoad, 126.35092f, "Pt");
    expectRel(c[9].topMovement, 0.05827825f, "wt");

    // The last point deeper than two diameters below the tip: the layer's mid stress.
    // Qb scales with sv^0.2: 117.1695 x (2500 / 3000)^0.2 = 112.9739 t.
    ElasticSocketInput in = decomposedRockInput();
    in.ZPOINT = 40.0f;
    const LoadSetCurve d = ElasticSocketLoadSettlement(decomposedRock(), in).points;
    expectRel(d[13].tipLoad, 112.97395f, "Qb at the mid stress");
}

TEST(ElasticSocketLoadSettlement, ReadsTheLayerWithinItsEnds)
{
    // A depth left beyond the layer's bottom reads the bottom value (N 60), not an
    // extrapolation past it.
    ElasticSocketInput deep = decomposedRockInput(), bottom = decomposedRockInput();
    deep.ZDEP = 50.0f;
    bottom.ZDEP = 20.0f;
    const LoadSetCurve a = ElasticSocketLoadSettlement(decomposedRock(), deep).points;
    const LoadSetCurve b = ElasticSocketLoadSettlement(decomposedRock(), bottom).points;
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(a[i].topLoad, b[i].topLoad) << i + 1;
}

TEST(ElasticSocketLoadSettlement, SiConvertsEveryPoint)
{
    const LoadSetCurve en = ElasticSocketLoadSettlement(decomposedRock(), decomposedRockInput("EN")).points;
    const LoadSetCurve si = ElasticSocketLoadSettlement(decomposedRock(), decomposedRockInput("SI")).points;
    for (int i = 0; i < 15; ++i) {
        EXPECT_FLOAT_EQ(si[i].topLoad, en[i].topLoad * 8.896f) << i + 1;
        EXPECT_FLOAT_EQ(si[i].tipLoad, en[i].tipLoad * 8.896f) << i + 1;
        EXPECT_NEAR(si[i].topMovement, en[i].topMovement / 12.0f / 3.2808f, 1e-7f) << i + 1;
        EXPECT_NEAR(si[i].tipMovement, en[i].tipMovement / 12.0f / 3.2808f, 1e-7f) << i + 1;
    }
    // Pt: 127.090 t x 8.896 = 1130.59 kN; wt: 0.0084768 ft / 3.2808 = 0.0025838 m.
    EXPECT_NEAR(si[9].topLoad, 1130.592f, 0.3f);
    EXPECT_NEAR(si[9].topMovement, 0.0025838f, 1e-6f);
}

TEST(ElasticSocketLoadSettlement, NonFiniteValuesAreReportedNotWritten)
{
    Layers l = decomposedRock();
    l.BLOWS.bot(3) = 0; // rho = 40 / 0
    const RockCurveResult r = ElasticSocketLoadSettlement(l, decomposedRockInput());
    ASSERT_FALSE(r.nonFinite.empty());
    EXPECT_EQ(r.nonFinite[0].caseNumber, 2);
    EXPECT_FLOAT_EQ(r.nonFinite[0].depth, 25.0f);
    for (const LoadSetPoint& p : r.points) {
        EXPECT_TRUE(std::isfinite(p.topLoad) && std::isfinite(p.topMovement));
        EXPECT_TRUE(std::isfinite(p.tipLoad) && std::isfinite(p.tipMovement));
    }
}
