#include "graphics/layout/plot_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn {
namespace {

TLayoutFlags Flags(bool xOnTop, bool userCaption = false, bool onTop = false, bool layers = false)
{
    return {xOnTop, userCaption, onTop, layers};
}

// A 96 pixels-per-inch screen with the plot font 14 pixels high: S = 14, so the graph area
// starts 2S + RX/8 + S/8 = 28 + 12 + 1 = 41 from the left and ends RX/4 + S/2 = 24 + 7 = 31
// before the right edge.
TEST(PlotLayout, ScreenForTwoSizes)
{
    struct Case {
        int w, h;
        TLayoutFlags flags;
        int sizeFont;
        TPixelRect graph;
        TPixelRect layers;
    };
    const std::vector<Case> cases = {
        {800, 600, Flags(true), 10, {41, 41, 769, 569}, {}},
        {400, 300, Flags(true), 10, {41, 41, 369, 269}, {}},
        // x axis at the bottom: top S/2 + RY/4 = 31, bottom 2S + RY/8 + S/8 = 41 from the edge.
        {800, 600, Flags(false), 10, {41, 31, 769, 559}, {}},
        {400, 300, Flags(false), 10, {41, 31, 369, 259}, {}},
        // A user caption on top lowers the graph by S/8 + S; at the bottom it raises it by S.
        {800, 600, Flags(true, true, true), 10, {41, 56, 769, 569}, {}},
        {800, 600, Flags(true, true, false), 10, {41, 41, 769, 555}, {}},
        // The soil-layer column: an inch off the graph, four fifths of it wide.
        {800, 600, Flags(true, false, false, true), 10, {41, 41, 673, 569}, {692, 41, 769, 569}},
        {400, 300, Flags(false, false, false, true), 10, {41, 31, 273, 259}, {292, 31, 369, 259}},
        // Twice the font: S = 28, left 56 + 12 + 3 = 71, right 24 + 14 = 38 from the edge.
        {800, 600, Flags(true), 20, {71, 71, 762, 562}, {}},
    };
    for (const Case& c : cases) {
        const TDrawArea a = ScreenLayout(c.flags, c.w, c.h, 96, 96, 14, c.sizeFont);
        EXPECT_EQ(a.Bounds, (TPixelRect{0, 0, c.w, c.h}));
        EXPECT_EQ(a.GraphArea, c.graph) << c.w << "x" << c.h << " font " << c.sizeFont;
        EXPECT_EQ(a.LayersArea, c.layers) << c.w << "x" << c.h;
        EXPECT_FALSE(a.MessedUp);
        EXPECT_FALSE(a.PrintLegend);
    }
}

// A letter page at 600 pixels per inch with a font unit of 87 pixels: margins of an inch are
// 600 pixels, the graph starts 2S + RX/8 + S/8 = 174 + 75 + 10 = 259 inside the left margin
// and reaches the right and bottom margins.
TEST(PlotLayout, PaperForTwoPagesAndOffsets)
{
    struct Case {
        TPrinterPage page;
        TPageMargins margins;
        TLayoutFlags flags;
        TPixelRect bounds;
        TPixelRect graph;
    };
    const std::vector<Case> cases = {
        {{5100, 6600, 0, 0}, {}, Flags(true), {600, 600, 4500, 6000}, {859, 859, 4500, 6000}},
        // A printable area 100 pixels in from each edge: the same place on paper.
        {{4900, 6400, 100, 100}, {}, Flags(true), {500, 500, 4400, 5900}, {759, 759, 4400, 5900}},
        // Margins inside the unprintable border are taken at the border.
        {{4900, 6400, 150, 150}, {100, 100, 100, 100}, Flags(true), {0, 0, 4900, 6400}, {259, 259, 4900, 6400}},
        // Landscape, x axis at the bottom.
        {{6600, 5100, 0, 0}, {}, Flags(false), {600, 600, 6000, 4500}, {859, 600, 6000, 4241}},
        // A user caption: a quarter inch on top, half an inch at the bottom.
        {{5100, 6600, 0, 0}, {}, Flags(true, true, true), {600, 600, 4500, 6000}, {859, 1009, 4500, 6000}},
        {{5100, 6600, 0, 0}, {}, Flags(true, true, false), {600, 600, 4500, 6000}, {859, 859, 4500, 5700}},
    };
    for (const Case& c : cases) {
        const TDrawArea a = PaperLayout(c.flags, c.page, c.margins, 600, 600, 87, 10);
        EXPECT_EQ(a.Bounds, c.bounds) << c.page.Width << "x" << c.page.Height;
        EXPECT_EQ(a.GraphArea, c.graph) << c.page.Width << "x" << c.page.Height;
        EXPECT_FALSE(a.MessedUp);
        EXPECT_TRUE(a.PrintLegend);
    }
    const TDrawArea layers = PaperLayout(Flags(true, false, false, true), {5100, 6600, 0, 0}, {}, 600, 600, 87, 10);
    EXPECT_EQ(layers.GraphArea, (TPixelRect{859, 859, 3900, 6000}));
    EXPECT_EQ(layers.LayersArea, (TPixelRect{4020, 859, 4500, 6000}));
}

TEST(PlotLayout, ImageMakesRoomForAUserCaptionAsTheScreenDoes)
{
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1000, 700}, {640, 480}}) {
        // On top the graph is lowered by S/8 + S, so that the x-axis caption moved below the
        // user caption stays clear of the tick labels; at the bottom it is raised by S.
        const TDrawArea a = ImageLayout(Flags(true, true, true), w, h, 96, 96, 14, 10);
        EXPECT_EQ(a.Bounds, (TPixelRect{0, 0, w, h}));
        EXPECT_EQ(a.GraphArea, (TPixelRect{41, 56, w - 31, h - 31}));
        EXPECT_EQ(a.GraphArea, ScreenLayout(Flags(true, true, true), w, h, 96, 96, 14, 10).GraphArea);
        EXPECT_EQ(ImageLayout(Flags(true, true, false), w, h, 96, 96, 14, 10).GraphArea,
                  (TPixelRect{41, 41, w - 31, h - 45}));
        EXPECT_EQ(ImageLayout(Flags(true), w, h, 96, 96, 14, 10).GraphArea, (TPixelRect{41, 41, w - 31, h - 31}));
        EXPECT_TRUE(a.MessedUp);
        EXPECT_TRUE(a.PrintLegend);
    }
    const TDrawArea layers = ImageLayout(Flags(false, false, false, true), 1000, 700, 96, 96, 14, 10);
    EXPECT_EQ(layers.GraphArea, (TPixelRect{41, 31, 873, 659}));
    EXPECT_EQ(layers.LayersArea, (TPixelRect{892, 31, 969, 659}));
}

TEST(PlotLayout, APictureIsLaidOutAsTheScreenWouldShowItsInches)
{
    // 6 x 4 inches at 150 pixels per inch on a 96 pixels-per-inch screen: laid out on 576 x
    // 384 screen pixels and drawn 1.5625 times as large.
    const TImageScale s = ImageScaleOf(900, 600, 150, 150, 96, 96);
    EXPECT_EQ(s.Width, 576);
    EXPECT_EQ(s.Height, 384);
    EXPECT_DOUBLE_EQ(s.FactorX, 150.0 / 96);
    EXPECT_DOUBLE_EQ(s.FactorY, 150.0 / 96);
    // At the screen's own resolution nothing changes; 72 draws smaller.
    const TImageScale same = ImageScaleOf(640, 480, 96, 96, 96, 96);
    EXPECT_EQ(same.Width, 640);
    EXPECT_DOUBLE_EQ(same.FactorX, 1);
    EXPECT_EQ(ImageScaleOf(432, 288, 72, 72, 96, 96).Width, 576);
    // No resolution known: drawn pixel for pixel.
    const TImageScale unknown = ImageScaleOf(432, 288, 0, 72, 96, 96);
    EXPECT_EQ(unknown.Width, 432);
    EXPECT_DOUBLE_EQ(unknown.FactorY, 1);
}

TEST(PlotLayout, KeptInsideMovesARectangleIntoAnArea)
{
    const TPixelRect area{100, 100, 500, 400};
    EXPECT_EQ(KeptInside({200, 200, 300, 250}, area), (TPixelRect{200, 200, 300, 250}));
    EXPECT_EQ(KeptInside({450, 380, 550, 430}, area), (TPixelRect{400, 350, 500, 400}));
    EXPECT_EQ(KeptInside({0, 0, 100, 50}, area), (TPixelRect{100, 100, 200, 150}));
    // Larger than the area: its left and top edges at the area's.
    EXPECT_EQ(KeptInside({450, 380, 1050, 730}, area), (TPixelRect{100, 100, 700, 450}));
}

TEST(PlotLayout, ScaledFontHeightIsIntegerArithmetic)
{
    EXPECT_EQ(ScaledFontHeight(14, 10), 14);
    EXPECT_EQ(ScaledFontHeight(14, 15), 21);
    EXPECT_EQ(ScaledFontHeight(-14, 25), 35);
    EXPECT_EQ(ScaledFontHeight(87, 15), 130);
}

TEST(PlotLegendPlace, CornerRuleThenInsideTheClientArea)
{
    const TPixelRect graph{41, 41, 769, 569};
    // Moved to the graph's bottom-right corner.
    EXPECT_EQ(PlaceLegend({10, 10, 110, 60}, graph, true, 800, 600), (TPixelRect{669, 519, 769, 569}));
    // Kept where it is when it fits.
    EXPECT_EQ(PlaceLegend({10, 10, 110, 60}, graph, false, 800, 600), (TPixelRect{10, 10, 110, 60}));
    // Pushed back from the right and bottom edges.
    EXPECT_EQ(PlaceLegend({750, 580, 850, 630}, graph, false, 800, 600), (TPixelRect{700, 550, 800, 600}));
    // Wider and higher than the window: its left and top edges stay at 0.
    EXPECT_EQ(PlaceLegend({100, 100, 1000, 800}, graph, false, 800, 600), (TPixelRect{0, 0, 900, 700}));
    // A graph area pushed out by a tiny window: the corner lies outside, the box comes back.
    EXPECT_EQ(PlaceLegend({0, 0, 50, 20}, {41, 41, 9, 9}, true, 40, 40), (TPixelRect{0, 0, 50, 20}));
}

TEST(PlotLegendPlace, PrintedBoxKeepsItsRelativePlaceAlsoForAMinimisedWindow)
{
    const TPixelRect paper{859, 859, 4500, 6000};
    // 859 + 3641 x 669 / 800 and 859 + 5141 x 519 / 600, truncated.
    EXPECT_EQ(PrintedLegendOrigin(paper, {669, 519, 769, 569}, 800, 600), (TPixelPoint{3903, 5305}));
    EXPECT_EQ(PrintedLegendOrigin(paper, {0, 0, 100, 50}, 800, 600), (TPixelPoint{859, 859}));
    // A minimised window has a client area of no size: it counts as one pixel.
    EXPECT_EQ(PrintedLegendOrigin(paper, {0, 0, 100, 50}, 0, 0), (TPixelPoint{859, 859}));
    EXPECT_EQ(PrintedLegendOrigin(paper, {2, 1, 100, 50}, 0, -5), (TPixelPoint{859 + 2 * 3641, 859 + 5141}));
}

TEST(PlotCurvePen, WidthFromResolutionAndWidthLine)
{
    EXPECT_EQ(CurvePenWidth(96, 1), 1);
    EXPECT_EQ(CurvePenWidth(600, 1), 3);
    EXPECT_EQ(CurvePenWidth(600, 2), 6);
    EXPECT_EQ(CurvePenWidth(96, 10), 10);
    EXPECT_EQ(CurvePenWidth(300, 1), 2);
    EXPECT_EQ(CurvePenWidth(150, 1), 1);  // Round(0.5) is 0, halves to even
    EXPECT_EQ(CurvePenWidth(450, 1), 3);  // Round(1.5) is 2
}

TEST(PlotMarker, ShapesByCurveIndexRepeatEveryTen)
{
    // A thirty-second of an inch at 96 pixels per inch: 3 pixels.
    const std::vector<TPixelPoint> triangle = {{100, 103}, {97, 98}, {103, 98}, {100, 103}};
    EXPECT_EQ(MarkerOutline(0, 100, 100, 96, 96), triangle);
    EXPECT_EQ(MarkerOutline(10, 100, 100, 96, 96), triangle);
    const std::vector<TPixelPoint> square = {{102, 98}, {102, 102}, {98, 102}, {98, 98}, {102, 98}};
    EXPECT_EQ(MarkerOutline(1, 100, 100, 96, 96), square);
    // Three sides, a corner straight up.
    const std::vector<TPixelPoint> three = {{100, 97}, {103, 102}, {97, 102}, {100, 97}};
    EXPECT_EQ(MarkerOutline(2, 100, 100, 96, 96), three);
    EXPECT_EQ(MarkerOutline(9, 0, 0, 96, 96).size(), 11u);
    // At 600 pixels per inch the radius is 18 pixels.
    EXPECT_EQ(MarkerOutline(5, 0, 0, 600, 600).front(), (TPixelPoint{0, -18}));
}

}  // namespace
}  // namespace quarn
