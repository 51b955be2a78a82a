#include "graphics/layout/legend_place.h"

#include "graphics/layout/plot_axes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quarn {
namespace {

const TPixelRect kGraph{100, 100, 700, 500};
constexpr int kMargin = 6;

TEST(LegendPlace, TheBoxSitsAtItsPlaceInsideTheFrameAndComesBackAfterAResize)
{
    // Bottom-right: a margin inside the frame's corner.
    EXPECT_EQ(LegendBoxAt({1, 1}, 100, 50, kGraph, kMargin, 800, 600), (TPixelRect{594, 444, 694, 494}));
    EXPECT_EQ(LegendBoxAt({0, 0}, 100, 50, kGraph, kMargin, 800, 600), (TPixelRect{106, 106, 206, 156}));
    EXPECT_EQ(LegendBoxAt({0.5, 0.5}, 100, 50, kGraph, kMargin, 800, 600), (TPixelRect{350, 275, 450, 325}));
    // A graph too small for the box: at its top-left, then pushed into the client area.
    EXPECT_EQ(LegendBoxAt({1, 1}, 100, 50, {30, 30, 60, 60}, kMargin, 80, 70), (TPixelRect{0, 20, 100, 70}));
    // The place of a box left by the user, and the same box from that place.
    const TPixelRect dragged{300, 200, 400, 250};
    const TLegendPlace place = LegendPlaceOf(dragged, kGraph, kMargin);
    EXPECT_EQ(LegendBoxAt(place, 100, 50, kGraph, kMargin, 800, 600), dragged);
    // A box left beyond the graph (over the captions) counts as at its edge.
    EXPECT_EQ(LegendPlaceOf({0, 0, 100, 50}, kGraph, kMargin), (TLegendPlace{0, 0}));
    EXPECT_EQ(LegendPlaceOf({750, 560, 850, 610}, kGraph, kMargin), (TLegendPlace{1, 1}));

    // A window made tiny and then large again: the box is pushed into the small client area
    // meanwhile, and back at its corner of the graph afterwards.
    const TPixelRect tinyGraph{40, 40, 60, 50};
    const TPixelRect squeezed = LegendBoxAt({1, 1}, 100, 50, tinyGraph, kMargin, 120, 20);
    EXPECT_EQ(squeezed.Top, 0);
    EXPECT_EQ(squeezed.Right, 120);
    EXPECT_EQ(LegendBoxAt({1, 1}, 100, 50, kGraph, kMargin, 800, 600), (TPixelRect{594, 444, 694, 494}));
}

TEST(LegendPlace, TheBoxStartsInTheCornerThatHidesTheFewestPoints)
{
    // Points of the four corner regions: bottom-right, top-right, bottom-left, top-left.
    const TPixelPoint br{650, 480}, tr{650, 120}, bl{150, 480}, tl{150, 120};
    struct Case {
        const char* label;
        std::vector<TPixelPoint> points;
        TLegendPlace corner;
    } cases[] = {
        {"no points: bottom-right", {}, {1, 1}},
        {"one in each: bottom-right first", {br, tr, bl, tl}, {1, 1}},
        {"the curve ends bottom-right", {br, br, tl}, {1, 0}},
        {"both right corners taken", {br, tr, tl, tl}, {0, 1}},
        {"all but the top-left", {br, tr, bl}, {0, 0}},
        {"fewest, not none", {br, br, br, tr, tr, bl, bl, tl, tl, tl}, {1, 0}},
        {"points in the middle hide nothing", {{400, 300}, {400, 310}}, {1, 1}},
        // Within the margin around the box counts as hidden: a curve along its edge.
        {"a point just left of the bottom-right box", {{590, 480}}, {1, 0}},
        {"a point a margin and more away", {{587, 480}}, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CornerHidingFewest(100, 50, kGraph, kMargin, c.points), c.corner) << c.label;
}

TEST(LegendPlace, CurvePixelsFollowTheLinesOfTheShownCurves)
{
    TDrawArea area;
    area.GraphArea = {0, 0, 300, 300};
    const TFloatRect bounds{0, 300, 0, 300};
    TGraphPlot plot;
    plot.SetLineCount(3);
    plot.SetCount(2);
    // A diagonal from the top-left to the bottom-right (x axis on top, y down).
    plot.Data(0, 0) = {0, 0};
    plot.Data(0, 1) = {300, 300};
    plot.Data(1, 0) = {0, 300};
    plot.Data(1, 1) = {300, 0};
    plot.Data(2, 0) = {0, 150};
    plot.Data(2, 1) = {300, 150};
    plot.Lines(1).SetVisible(false);
    plot.Lines(2).SetActive(false);
    const TCurvePixels pixels = CurvePixels(area, bounds, plot);
    ASSERT_GT(pixels.All.size(), 50u);
    for (const TPixelPoint& p : pixels.All)
        EXPECT_EQ(p.X, p.Y) << "a pixel off the shown diagonal";
    // The end of the diagonal: its last tenth, near the bottom-right.
    ASSERT_FALSE(pixels.Ends.empty());
    for (const TPixelPoint& p : pixels.Ends)
        EXPECT_GE(p.X, 269);
    EXPECT_EQ(pixels.Ends.back(), (TPixelPoint{300, 300}));
    // The diagonal runs through the top-left and bottom-right corners: the box goes top-right.
    EXPECT_EQ(CornerHidingFewest(60, 40, area.GraphArea, kMargin, pixels.All), (TLegendPlace{1, 0}));
    // A curve 0 of a single point draws nothing, so nothing is hidden.
    plot.Lines(0).SetCount(1);
    EXPECT_TRUE(CurvePixels(area, bounds, plot).All.empty());
}

TEST(LegendPlace, TheEndsAreTheLastTenthOfEachCurve)
{
    TDrawArea area;
    area.GraphArea = {0, 0, 1000, 100};
    const TFloatRect bounds{0, 1000, 0, 100};
    TGraphPlot plot;
    plot.SetLineCount(1);
    plot.SetCount(4);
    // Two short steps, then a long flat run: the last tenth of the 1000 pixels drawn lies on
    // the run, from x 850 on (its length is measured along the curve, not by points).
    plot.Data(0, 0) = {0, 0};
    plot.Data(0, 1) = {0, 50};
    plot.Data(0, 2) = {50, 50};
    plot.Data(0, 3) = {950, 50};
    const TCurvePixels pixels = CurvePixels(area, bounds, plot);
    ASSERT_FALSE(pixels.Ends.empty());
    for (const TPixelPoint& p : pixels.Ends) {
        EXPECT_GE(p.X, 850);
        EXPECT_EQ(p.Y, 50);
    }
    EXPECT_LE(pixels.Ends.front().X, 853);
    EXPECT_EQ(pixels.Ends.back(), (TPixelPoint{950, 50}));
}

TEST(LegendPlace, TheChosenPlaceKeepsClearOfTheCurvesEnds)
{
    // Ends in a corner region: bottom-right, top-right, bottom-left, top-left.
    const TPixelPoint br{650, 480}, tr{650, 120}, bl{150, 480}, tl{150, 120}, middle{400, 300};
    struct Case {
        const char* label;
        std::vector<TPixelPoint> all, ends;
        std::optional<TLegendPlace> kept;
        TLegendPlace expected;
    } cases[] = {
        {"no curves: bottom-right", {}, {}, std::nullopt, {1, 1}},
        // Fewer points bottom-right, but a curve ends there.
        {"the corner with an end is passed by", {br, tr, tr}, {br}, std::nullopt, {0, 1}},
        {"the fewest points of the corners without ends", {tr, bl, bl, tl, tl}, {br}, std::nullopt, {1, 0}},
        {"a kept place without an end stays", {tl, tl, tl}, {br}, TLegendPlace{0, 0}, {0, 0}},
        {"a kept place over an end moves", {}, {tl}, TLegendPlace{0, 0}, {1, 1}},
        // Every corner holds an end: a place between them, the first from the bottom-right
        // (in eighths of the room, 338 pixels down) that covers nothing.
        {"all corners taken", {br, tr, bl, tl}, {br, tr, bl, tl}, std::nullopt, {1, 0.875}},
        {"all corners and the next place up taken", {br, tr, bl, tl, {650, 420}}, {br, tr, bl, tl, {650, 420}},
         std::nullopt, {1, 0.75}},
    };
    for (const Case& c : cases) {
        TCurvePixels curves{c.all, c.ends};
        for (const TPixelPoint& e : c.ends)
            curves.All.push_back(e);
        EXPECT_EQ(ChooseLegendPlace(100, 50, kGraph, kMargin, curves, c.kept), c.expected) << c.label;
    }
    // A box as big as the graph covers an end wherever it goes: the place with the fewest.
    const TCurvePixels everywhere{{br, tr, bl, tl, middle}, {br, tr, bl, tl, middle}};
    const TLegendPlace big = ChooseLegendPlace(580, 380, kGraph, kMargin, everywhere);
    EXPECT_GE(big.X, 0);
    EXPECT_LE(big.X, 1);
    EXPECT_FALSE(LegendFitsGraph(600, 50, kGraph, kMargin));
    EXPECT_TRUE(LegendFitsGraph(588, 388, kGraph, kMargin));
    EXPECT_FALSE(LegendFitsGraph(589, 388, kGraph, kMargin));
}

TEST(LegendPlace, ALineThroughTheBoxOrNearItCoversIt)
{
    const TPixelRect box{100, 100, 200, 150};
    struct Case {
        const char* label;
        std::vector<TPixelPoint> line;
        int clearance;
        bool covers;
    } cases[] = {
        {"a line across the box, neither point inside", {{50, 120}, {250, 130}}, 0, true},
        {"a line down through it", {{150, 0}, {150, 300}}, 0, true},
        {"a diagonal that cuts a corner", {{90, 120}, {120, 90}}, 0, true},
        {"a diagonal that passes the corner", {{80, 110}, {110, 80}}, 0, false},
        {"the same within the clearance", {{80, 110}, {110, 80}}, 10, true},
        {"a point inside", {{150, 125}}, 0, true},
        {"a line above the box", {{0, 90}, {300, 90}}, 5, false},
        {"a line above it, within the clearance", {{0, 90}, {300, 90}}, 10, true},
        {"a line wholly left of it", {{10, 0}, {10, 300}}, 0, false},
        {"a line that stops short of it", {{0, 120}, {95, 120}}, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LegendCoversCurve(box, c.clearance, TCurveLines{{c.line}}), c.covers) << c.label;
    EXPECT_FALSE(LegendCoversCurve(box, 10, TCurveLines{}));
}

TEST(LegendPlace, AClearPlaceCoversNoLine)
{
    // A line across the graph's bottom-right and top-right corners (at y 480 and 120), and
    // one down the right side: the box finds the room left of them.
    const TCurveLines across{{{{100, 480}, {700, 480}}, {{100, 120}, {700, 120}}}};
    const std::optional<TLegendPlace> place = ClearLegendPlace(100, 50, kGraph, kMargin, kMargin, across);
    ASSERT_TRUE(place);
    const TPixelRect box = LegendBoxAt(*place, 100, 50, kGraph, kMargin, 800, 600);
    EXPECT_FALSE(LegendCoversCurve(box, kMargin, across));
    // The corners are free of a curve in the middle: the bottom-right first.
    const TCurveLines middle{{{{400, 200}, {400, 400}}}};
    EXPECT_EQ(ClearLegendPlace(100, 50, kGraph, kMargin, kMargin, middle), (TLegendPlace{1, 1}));
    // A kept place clear of the curves stays; one over them moves.
    EXPECT_EQ(ClearLegendPlace(100, 50, kGraph, kMargin, kMargin, middle, TLegendPlace{0, 0}), (TLegendPlace{0, 0}));
    EXPECT_NE(ClearLegendPlace(100, 50, kGraph, kMargin, kMargin, middle, TLegendPlace{0.5, 0.5}),
              (TLegendPlace{0.5, 0.5}));
    // Lines every twenty pixels down the graph leave no place: none.
    TCurveLines dense;
    for (int x = kGraph.Left; x <= kGraph.Right; x += 20)
        dense.Lines.push_back({{x, kGraph.Top}, {x, kGraph.Bottom}});
    EXPECT_FALSE(ClearLegendPlace(100, 50, kGraph, kMargin, kMargin, dense));
    // A box too big for the graph has no place in it.
    EXPECT_FALSE(ClearLegendPlace(700, 50, kGraph, kMargin, kMargin, middle));
}

}  // namespace
}  // namespace quarn
