#include "graphics/model/view3d_shaft.h"

#include "graphics/model/graph_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    plot.XUnits = "F2";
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
    EXPECT_EQ(d.labels[1].text, "-40.000 tons");
    expectPoint(d.labels[0].at, 1.5 * 2 + 2, -20);
    // The three maxima share the toe: one text line each, side, tip, total.
    EXPECT_EQ(d.labels[0].line, 0);
    EXPECT_EQ(d.labels[1].line, 1);
    EXPECT_EQ(d.labels[2].line, 2);
    plot.SetUnits(2);
    EXPECT_EQ(CapacityDiagrams(plot, p, o).labels[2].text, "30.000 kN");

    o.ShowTipResistance = false;
    o.ShowValues = false;
    o.Factor = 2;
    const TDiagrams two = CapacityDiagrams(plot, p, o);
    EXPECT_EQ(two.strips.size(), 4u);
    EXPECT_TRUE(two.labels.empty());
    expectPoint(two.strips[0].points[3], 2 + 10.0 / 40 * 8, -10);
}

TEST(View3dDiagrams, ElevationsGiveTheDepthsAndTheBottomZoneLeavesThem)
{
    TGraphPlot plot;
    fill(plot, {{0, 10, 20}, {0, 0, 0}, {0, 10, 20}}, {100, 90, 80});
    TSceneProject p = shaft(2, 20, 0, 5, 0, 0);
    p.UseElevation = 1;
    p.ValElevation = 100;
    TDiagramOptions o;
    o.ShowValues = true;
    const TDiagrams d = CapacityDiagrams(plot, p, o);
    // Elevations 100, 90, 80 below 100 are the depths 0, 10, 20; the bottom zone of 5
    // changes nothing: the toe row is at the tip.
    expectPoint(d.strips[0].points[1], 2, 0);
    expectPoint(d.strips[0].points[0], 2, -10);
    expectPoint(d.strips[1].points[0], 2, -20);
    expectPoint(d.labels[0].at, 3 + 4, -20);

    p.UseElevation = 0;
    p.BS = 0;
    fill(plot, {{0, 10, 20}, {0, 0, 0}, {0, 10, 20}}, {0, 10, 20});
    const TDiagrams plain = CapacityDiagrams(plot, p, o);
    expectPoint(plain.strips[1].points[0], 2, -20);
}

TEST(View3dDiagrams, DiagramsSpanTheRowsOfTheRunFromTheTopZoneToTheToe)
{
    // A run of a 60 ft shaft with a top exclusion of 9 ft and a bottom one of 3 ft: rows at
    // 0 and 9 (the two leading rows), then 10 .. 60.
    std::vector<double> depths = {0, 9};
    for (int d = 10; d <= 60; ++d)
        depths.push_back(d);
    std::vector<std::vector<double>> xs(3);
    for (size_t j = 0; j < depths.size(); ++j) {
        const double v = j < 2 ? 0 : depths[j];
        xs[0].push_back(v);
        const double tip = j < 2 ? 0 : 20 + depths[j] / 10;
        xs[1].push_back(tip);
        xs[2].push_back(v + tip);
    }
    TGraphPlot plot;
    fill(plot, xs, depths);
    TDiagramOptions o;
    o.ShowValues = true;
    const TDiagrams d = CapacityDiagrams(plot, shaft(3, 60, 9, 3, 0, 0), o);
    // The span of the strips that draw a value (a point off the base line one diameter out).
    Extended top = -1000, bottom = 0;
    for (const TDiagramStrip& strip : d.strips) {
        const bool drawn = std::any_of(strip.points.begin(), strip.points.end(),
                                       [](const TVec3& point) { return point.x != 3; });
        for (const TVec3& point : strip.points)
            if (drawn)
                top = std::max(top, point.z), bottom = std::min(bottom, point.z);
    }
    EXPECT_NEAR(static_cast<double>(top), -9, 1e-12);
    EXPECT_NEAR(static_cast<double>(bottom), -60, 1e-12);
    ASSERT_EQ(d.labels.size(), 3u);
    for (const TDiagramLabel& label : d.labels)
        EXPECT_NEAR(static_cast<double>(label.at.z), -60, 1e-12) << label.text;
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
