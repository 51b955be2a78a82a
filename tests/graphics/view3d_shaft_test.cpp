#include "graphics/model/view3d_shaft.h"

#include "graphics/model/graph_plot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarn {
namespace {

struct Expected {
    TShaftPiece::Kind kind;
    double depth, diam1, diam2, height;
};

void expectPieces(const std::vector<TShaftPiece>& got, const std::vector<Expected>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << "piece " << i;
        EXPECT_NEAR(static_cast<double>(got[i].depth), want[i].depth, 1e-12) << "piece " << i;
        EXPECT_NEAR(static_cast<double>(got[i].diam1), want[i].diam1, 1e-12) << "piece " << i;
        EXPECT_NEAR(static_cast<double>(got[i].diam2), want[i].diam2, 1e-12) << "piece " << i;
        EXPECT_NEAR(static_cast<double>(got[i].height), want[i].height, 1e-12) << "piece " << i;
    }
}

TSceneProject shaft(double D, double L, double top, double bs, double ratio, double angle)
{
    TSceneProject p;
    p.DSTART = D;
    p.PD = L;
    p.METHOD = 2;
    p.TOPLENG = top;
    p.BS = bs;
    p.RATIO = ratio;
    p.BELANGL = angle;
    return p;
}

constexpr auto R = TShaftPiece::Ring;
constexpr auto C = TShaftPiece::Disc;
constexpr auto S = TShaftPiece::Segment;

TEST(View3dShaft, StraightShaftWithBothExclusionZones)
{
    const auto pieces = ShaftPieces(shaft(3, 60, 5, 3, 0, 0));
    // Effective length 60 - 5 - 3 = 52 centred at 5 + 26.
    expectPieces(pieces, {{R, 0, 3, 3, 0}, {C, 0, 3, 3, 0}, {R, 5, 3, 3, 0}, {S, 2.5, 3, 3, 5},
                          {S, 31, 3, 3, 52}, {R, 57, 3, 3, 0}, {S, 58.5, 3, 3, 3}, {C, 60, 3, 3, 0},
                          {R, 60, 3, 3, 0}});
    EXPECT_EQ(pieces[3].color, kStraightZoneColor);
    EXPECT_EQ(pieces[4].color, kShaftColor);
    EXPECT_EQ(pieces[0].color, kRingColor);
}

TEST(View3dShaft, BelledShaftWithTopZoneOnly)
{
    const TSceneProject p = shaft(3, 40, 5, 0, 2.5, 45);
    const double Hb = std::fabs(3 * 2.5 - 3) / 2 / std::tan(45 * 3.14 / 180);
    EXPECT_NEAR(static_cast<double>(GetBellLength(p)), Hb, 1e-12);
    const double Le = 40 - 5 - Hb;
    const auto pieces = ShaftPieces(p);
    expectPieces(pieces, {{R, 0, 3, 3, 0}, {C, 0, 3, 3, 0}, {R, 5, 3, 3, 0}, {S, 2.5, 3, 3, 5},
                          {S, 5 + Le / 2, 3, 3, Le}, {S, 40 - Hb / 2, 3, 7.5, Hb}, {C, 40, 7.5, 7.5, 0},
                          {R, 40, 7.5, 7.5, 0}, {R, 40 - Hb, 3, 3, 0}});
    EXPECT_EQ(pieces[3].color, kBelledZoneColor);
}

TEST(View3dShaft, RatioOneCollapsesTheBellAndNoAngleIsStraight)
{
    const auto collapsed = ShaftPieces(shaft(2, 30, 0, 2, 1, 30));
    // Belled path, Hb 0: bottom ring at 28, the bell of no height and two rings at the toe.
    expectPieces(collapsed, {{R, 0, 2, 2, 0}, {C, 0, 2, 2, 0}, {S, 14, 2, 2, 28}, {R, 28, 2, 2, 0},
                             {S, 29, 2, 2, 2}, {S, 30, 2, 2, 0}, {C, 30, 2, 2, 0}, {R, 30, 2, 2, 0},
                             {R, 30, 2, 2, 0}});
    const auto straight = ShaftPieces(shaft(2, 30, 0, 0, 3, 0));
    expectPieces(straight, {{R, 0, 2, 2, 0}, {C, 0, 2, 2, 0}, {S, 15, 2, 2, 30}, {C, 30, 2, 2, 0},
                            {R, 30, 2, 2, 0}});
}

TEST(View3dShaft, RimPointsAndFacetWinding)
{
    const auto rim = EllipsePoints(1, 1, 4);
    ASSERT_EQ(rim.size(), 5u);
    EXPECT_NEAR(static_cast<double>(rim[1].z), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(rim[4].y), 1, 1e-15);
    const auto back = EllipsePoints(1, 1, 4, true);
    EXPECT_NEAR(static_cast<double>(back[1].z), -1, 1e-15);
    // An ellipse of semi-axes 2 and 1: radius 2 at angle 0, 1 at a quarter turn.
    const auto e = EllipsePoints(2, 1, 4);
    EXPECT_NEAR(static_cast<double>(e[0].y), 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(e[1].z), 1, 1e-15);

    const auto f = FrustumFacet(2, 4, 2, 4, 0, 1);
    EXPECT_NEAR(static_cast<double>(f[0].x), -1, 1e-15);
    EXPECT_NEAR(static_cast<double>(f[0].y), 1, 1e-15);  // top radius
    EXPECT_NEAR(static_cast<double>(f[1].x), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(f[1].y), 2, 1e-15);  // bottom radius
    EXPECT_NEAR(static_cast<double>(f[2].z), 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(f[3].z), 1, 1e-15);
    const auto g = FrustumFacet(2, 4, 2, 4, 0, 0);
    EXPECT_NEAR(static_cast<double>(g[0].x), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(g[1].x), -1, 1e-15);
}

// A combined plot of side, tip and total capacity at depths 0, 10, 20.
void fill(TGraphPlot& plot, const std::vector<std::vector<double>>& xs, const std::vector<double>& ys)
{
    plot.SetLineCount(static_cast<int>(xs.size()));
    for (size_t c = 0; c < xs.size(); ++c) {
        plot.Lines(static_cast<int>(c)).SetCount(static_cast<int>(xs[c].size()));
        for (size_t j = 0; j < xs[c].size(); ++j)
            plot.Data(static_cast<int>(c), static_cast<int>(j)) = {xs[c][j], ys[j]};
    }
}

void expectPoint(const TVec3& p, double x, double z)
{
    EXPECT_NEAR(static_cast<double>(p.x), x, 1e-12);
    EXPECT_EQ(p.y, 0);
    EXPECT_NEAR(static_cast<double>(p.z), z, 1e-12);
}

TEST(View3dDiagrams, OneCommonScaleATickAtEveryPointAndTheMaximaLabelled)
{
    TGraphPlot plot;
    fill(plot, {{0, 10, 20}, {5, 5, -40}, {5, 15, 30}}, {0, 10, 20});
    TSceneProject p = shaft(2, 20, 0, 0, 0, 0);
    TDiagramOptions o;
    o.ShowValues = true;
    const TDiagrams d = CapacityDiagrams(plot, p, o);
    // M = 40, W = 2 x 2 x 1 = 4.
    ASSERT_EQ(d.strips.size(), 6u);
    const auto& first = d.strips[0].points;
    ASSERT_EQ(first.size(), 4u);
    expectPoint(first[0], 2, -10);
    expectPoint(first[1], 2, 0);
    expectPoint(first[2], 2, 0);
    expectPoint(first[3], 3, -10);
    ASSERT_EQ(d.strips[1].points.size(), 5u);  // the last pair closes on the base line
    expectPoint(d.strips[1].points[4], 2, -20);
    expectPoint(d.strips[3].points[3], 2 - 4, -20);  // the tip curve's -40 crosses the axis
    EXPECT_EQ(d.strips[2].color, kDiagramColors[1]);
    ASSERT_EQ(d.labels.size(), 3u);
    expectPoint(d.labels[1].at, 1.5 * 2 - 4, -20);
    EXPECT_EQ(d.labels[1].text, "-40.000");
    expectPoint(d.labels[0].at, 1.5 * 2 + 2, -20);

    o.ShowTipResistance = false;
    o.ShowValues = false;
    o.Factor = 2;
    const TDiagrams two = CapacityDiagrams(plot, p, o);
    EXPECT_EQ(two.strips.size(), 4u);
    EXPECT_TRUE(two.labels.empty());
    expectPoint(two.strips[0].points[3], 2 + 10.0 / 40 * 8, -10);
}

TEST(View3dDiagrams, ElevationsAndBottomZoneShiftTheDepths)
{
    TGraphPlot plot;
    fill(plot, {{0, 10, 20}, {0, 0, 0}, {0, 10, 20}}, {100, 90, 80});
    TSceneProject p = shaft(2, 20, 0, 5, 0, 0);
    p.UseElevation = 1;
    p.ValElevation = 100;
    TDiagramOptions o;
    o.ShowValues = true;
    const TDiagrams d = CapacityDiagrams(plot, p, o);
    // Depths 0, 10, 20 less the bottom zone of 5: 0 (not -5), 5, 15.
    expectPoint(d.strips[0].points[1], 2, 0);
    expectPoint(d.strips[0].points[0], 2, -5);
    expectPoint(d.strips[1].points[0], 2, -15);
    expectPoint(d.labels[0].at, 3 + 4, -15);

    p.UseElevation = 0;
    p.BS = 0;
    fill(plot, {{0, 10, 20}, {0, 0, 0}, {0, 10, 20}}, {0, 10, 20});
    const TDiagrams plain = CapacityDiagrams(plot, p, o);
    expectPoint(plain.strips[1].points[0], 2, -20);
}

TEST(View3dDiagrams, MissingCurvesShortCurvesAndZeroValuesDrawOnlyWhatExists)
{
    TGraphPlot empty;  // before any run: no curve
    EXPECT_TRUE(CapacityDiagrams(empty, shaft(2, 20, 0, 0, 0, 0), {}).strips.empty());

    TGraphPlot zeros;
    fill(zeros, {{0, 0}, {0, 0}, {0, 0}}, {0, 10});
    const TDiagrams z = CapacityDiagrams(zeros, shaft(2, 20, 0, 0, 0, 0), {});
    EXPECT_TRUE(z.strips.empty());
    EXPECT_TRUE(z.labels.empty());

    TGraphPlot one;
    fill(one, {{1, 2, 4}}, {0, 10, 20});
    EXPECT_EQ(CapacityDiagrams(one, shaft(2, 20, 0, 0, 0, 0), {}).strips.size(), 2u);

    TGraphPlot ragged;
    fill(ragged, {{1, 2, 4}, {8}, {}}, {0, 10, 20});
    TDiagramOptions o;
    o.ShowValues = true;
    const TDiagrams r = CapacityDiagrams(ragged, shaft(2, 20, 0, 0, 0, 0), o);
    EXPECT_EQ(r.strips.size(), 2u);  // a single point makes no pair
    ASSERT_EQ(r.labels.size(), 2u);  // the empty curve has no maximum
    EXPECT_EQ(r.labels[1].text, "8.000");
}

}  // namespace
}  // namespace quarn
