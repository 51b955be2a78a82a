#include "graphics/layout/legend_place.h"

#include "graphics/layout/plot_axes.h"

#include <gtest/gtest.h>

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
    const std::vector<TPixelPoint> pixels = CurvePixels(area, bounds, plot);
    ASSERT_GT(pixels.size(), 50u);
    for (const TPixelPoint& p : pixels)
        EXPECT_EQ(p.X, p.Y) << "a pixel off the shown diagonal";
    // The diagonal runs through the top-left and bottom-right corners: the box goes top-right.
    EXPECT_EQ(CornerHidingFewest(60, 40, area.GraphArea, kMargin, pixels), (TLegendPlace{1, 0}));
    // A curve 0 of a single point draws nothing, so nothing is hidden.
    plot.Lines(0).SetCount(1);
    EXPECT_TRUE(CurvePixels(area, bounds, plot).empty());
}

}  // namespace
}  // namespace quarn
