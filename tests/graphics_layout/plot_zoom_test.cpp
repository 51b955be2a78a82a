#include "graphics/layout/plot_zoom.h"

#include "graphics/model/graph_plot.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

// A graph area 1000 pixels across and 500 down showing x 0..100 and y 0..50.
TDrawArea Area()
{
    TDrawArea a;
    a.GraphArea = {100, 50, 1100, 550};
    return a;
}
const TFloatRect kFull{0, 100, 0, 50};
const TZoomAxes kAxes{kFull, true, false};

void ExpectRange(const TFloatRect& r, double left, double right, double top, double bottom)
{
    EXPECT_NEAR(static_cast<double>(r.Left), left, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.Right), right, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.Top), top, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.Bottom), bottom, 1e-9);
}

TEST(PlotZoom, ABoxShowsAtLeastATwentiethCentredOnItAndInsideTheFullRange)
{
    struct Case {
        TPixelPoint From, To;
        double Left, Right, Top, Bottom;
    };
    const Case cases[] = {
        // A hundredth of the width about x 50.5: 5 wide around it; y the whole height.
        {{600, 50}, {610, 550}, 48, 53, 0, 50},
        // Dragged right to left and bottom to top: the same.
        {{610, 550}, {600, 50}, 48, 53, 0, 50},
        // At the very left edge: the first twentieth.
        {{100, 50}, {110, 550}, 0, 5, 0, 50},
        // At the right edge: the last twentieth.
        {{1090, 50}, {1100, 550}, 95, 100, 0, 50},
        // A wide box is taken as it is; the release point is clamped into the graph.
        {{350, 175}, {2000, 2000}, 25, 100, 12.5, 50},
    };
    for (const Case& c : cases) {
        const auto r = ZoomInBounds(Area(), kFull, kAxes, c.From, c.To);
        ASSERT_TRUE(r);
        ExpectRange(*r, c.Left, c.Right, c.Top, c.Bottom);
    }
}

TEST(PlotZoom, APurelyHorizontalOrVerticalBoxDoesNothing)
{
    EXPECT_FALSE(ZoomInBounds(Area(), kFull, kAxes, {300, 200}, {800, 200}));
    EXPECT_FALSE(ZoomInBounds(Area(), kFull, kAxes, {300, 200}, {300, 500}));
}

TEST(PlotZoom, ElevationsKeepTheLargerValueAtTheAxis)
{
    // y from 100 at the x axis down to 0.
    const TZoomAxes axes{{0, 100, 100, 0}, true, true};
    const auto r = ZoomInBounds(Area(), axes.Full, axes, {100, 50}, {600, 300});
    ASSERT_TRUE(r);
    ExpectRange(*r, 0, 50, 100, 50);
    // Zooming out again from there returns to the full range.
    ExpectRange(ZoomOutBounds(Area(), *r, axes, {350, 175}), 0, 100, 100, 0);
}

TEST(PlotZoom, RightClicksDoubleTheWidthUpToTheFullRange)
{
    // The full range stays.
    ExpectRange(ZoomOutBounds(Area(), kFull, kAxes, {300, 100}), 0, 100, 0, 50);
    // A fourth of the width, then two right clicks.
    const TFloatRect quarter{50, 75, 10, 22.5};
    const TFloatRect once = ZoomOutBounds(Area(), quarter, kAxes, {600, 300});
    ExpectRange(once, 37.5, 87.5, 3.75, 28.75);
    ExpectRange(ZoomOutBounds(Area(), once, kAxes, {1000, 500}), 0, 100, 0, 50);
    // Near the edge the doubled range is moved back inside.
    ExpectRange(ZoomOutBounds(Area(), quarter, kAxes, {1100, 550}), 50, 100, 10, 35);
}

TEST(PlotZoom, ReadOutClampsThePointerIntoTheGraph)
{
    EXPECT_EQ(ReadoutTitle("Load Distribution", Area(), kFull, true, 600, 300), "Load Distribution X: 50 Y: 25");
    EXPECT_EQ(ReadoutTitle("P", Area(), kFull, true, 0, 5000), "P X: 0 Y: 50");
    EXPECT_EQ(ReadoutTitle("P", Area(), {0, 1.0 / 3, 0, 1e-7}, true, 1100, 550), "P X: 0.33333 Y: 1E-07");
    // The x axis at the bottom: y grows upward.
    EXPECT_EQ(ReadoutTitle("P", Area(), kFull, false, 100, 450), "P X: 0 Y: 10");
}

TEST(PlotZoom, TheDraggedLegendStopsAtTheClientEdges)
{
    // A 100 x 40 box at (50, 60) grabbed at (10, 5) in a 400 x 300 client area.
    EXPECT_EQ(LegendDragPosition(50, 60, 100, 40, 30, 25, 10, 5, 400, 300), (TPixelPoint{70, 80}));
    EXPECT_EQ(LegendDragPosition(50, 60, 100, 40, 900, 900, 10, 5, 400, 300), (TPixelPoint{300, 260}));
    EXPECT_EQ(LegendDragPosition(50, 60, 100, 40, -900, -900, 10, 5, 400, 300), (TPixelPoint{0, 0}));
    // A box larger than the client area stays at its top-left whatever the pointer does.
    EXPECT_EQ(LegendDragPosition(0, 0, 500, 400, 300, 300, 10, 5, 400, 300), (TPixelPoint{0, 0}));
    EXPECT_EQ(LegendDragPosition(0, 0, 500, 400, -300, -300, 10, 5, 400, 300), (TPixelPoint{0, 0}));
}

TEST(PlotZoom, SavedPictureSizeIsBounded)
{
    const auto plain = SaveBitmapSize(4, 6, 72);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Width, 432);
    EXPECT_EQ(plain->Height, 288);
    // Pixels per inch are rounded first: 2.5 x 72.4 is 180, not 181.
    EXPECT_EQ(SaveBitmapSize(2.5, 2, 72.4)->Height, 180);
    // 30000 pixels a side is the most; 1 GiB at 4 bytes a pixel too.
    EXPECT_TRUE(SaveBitmapSize(2, 100, 300));
    EXPECT_FALSE(SaveBitmapSize(2, 101, 300));
    EXPECT_FALSE(SaveBitmapSize(60, 60, 300));
    EXPECT_FALSE(SaveBitmapSize(1e300, 1e300, 1e300));
}

}  // namespace
}  // namespace quarn
