// The printed legend's place on a page or a picture, computed without painting: in the graph
// where it covers no curve, else beside the graph or below the plot, the graph keeping its
// tick steps; the drawn curves and the tick-steps rule it stands on.

#include "graphics/layout/printed_legend.h"

#include "graphics/layout/plot_axes.h"
#include "graphics/layout/plot_curves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

// A picture of 6 x 4 inches as the screen (96 pixels per inch) lays it out, at the font size.
TDrawArea Picture(int sizeFont, int width = 576, int height = 384)
{
    return ImageLayoutAt({}, width, height, 96, 96, 14, sizeFont);
}

// curves lines across the range 0-100 both ways: curve i from (0, y) to (100, y) with y at
// the given heights; vertical ones from (x, 0) to (x, 100) at the given columns.
void Lines(TGraphPlot& plot, const std::vector<double>& across, const std::vector<double>& down)
{
    plot.SetLineCount(static_cast<int>(across.size() + down.size()));
    plot.SetCount(2);
    int i = 0;
    for (double y : across) {
        plot.Data(i, 0) = {0, y};
        plot.Data(i, 1) = {100, y};
        ++i;
    }
    for (double x : down) {
        plot.Data(i, 0) = {x, 0};
        plot.Data(i, 1) = {x, 100};
        ++i;
    }
}

std::vector<int> Every(int n)
{
    std::vector<int> curves;
    for (int i = 0; i < n; ++i)
        curves.push_back(i);
    return curves;
}

bool Inside(const TPixelRect& box, const TPixelRect& frame)
{
    return box.Left >= frame.Left && box.Top >= frame.Top && box.Right <= frame.Right && box.Bottom <= frame.Bottom;
}

constexpr TFloatRect kRange{0, 100, 0, 100};

TEST(PrintedLegend, InTheGraphWhereClearElseBesideOrBelowKeepingTheTickSteps)
{
    std::vector<double> columns;
    for (double x = 2; x < 100; x += 4)
        columns.push_back(x);
    enum class Where { Graph, Beside, Below, OverFewest };
    struct Case {
        const char* label;
        std::vector<double> across, down;
        int rows;        // legend rows of the plot's curves (the first ones)
        int textWidth;   // the widest row's text
        int sizeFont;
        int width, height;  // the picture in screen pixels
        Where where;
    } cases[] = {
        {"one curve low down: a corner above it", {10}, {}, 1, 60, 10, 576, 384, Where::Graph},
        {"curves every few pixels across: beside the graph", {}, columns, 3, 60, 10, 576, 384, Where::Beside},
        {"too wide a box for the side: below the plot", {}, columns, 3, 250, 10, 576, 500, Where::Below},
        // Below, the graph would keep two tick steps of its height, too few.
        {"too wide a box for the side, the picture low: over the fewest ends", {}, columns, 3, 250, 10, 576, 384,
         Where::OverFewest},
        {"a tall box and a wide one: over the fewest ends", {}, columns, 12, 250, 10, 576, 500, Where::OverFewest},
        {"a big font in a big picture: beside", {}, columns, 3, 120, 20, 1152, 768, Where::Beside},
    };
    for (const Case& c : cases) {
        TGraphPlot plot;
        Lines(plot, c.across, c.down);
        const TDrawArea a = Picture(c.sizeFont, c.width, c.height);
        const int S = ScaledFontHeight(a.FontHeight, a.SizeFont);
        TPlotView view;
        view.LogicBounds = kRange;
        view.LegendPlace = TLegendPlace{1, 1};
        view.AutomaticLegend = true;
        const TPrintedLegendRows rows = PrintedLegendRowsOf(Every(c.rows), c.textWidth, S + S / 4, a);
        const TPrintedLegend legend = PrintedLegendPlace(a, plot, view, rows);
        const TPixelRect& box = legend.Box;
        const TDrawArea& drawn = legend.Area;
        const TCurveLines lines = CurveLines(drawn, kRange, plot);
        const int clearance = LegendMargin(a.RX) + CurvePenWidth(a.RX, plot.WidthLine);
        switch (c.where) {
        case Where::Graph:
            EXPECT_EQ(drawn.GraphArea, a.GraphArea) << c.label;
            EXPECT_TRUE(Inside(box, a.GraphArea)) << c.label;
            EXPECT_FALSE(LegendCoversCurve(box, clearance, lines)) << c.label;
            break;
        case Where::Beside:
            EXPECT_LT(drawn.GraphArea.Right, a.GraphArea.Right) << c.label;
            EXPECT_GT(box.Left, drawn.GraphArea.Right) << c.label;
            EXPECT_TRUE(Inside(box, a.Bounds)) << c.label;
            EXPECT_TRUE(KeepsTargetSteps(drawn.GraphArea.Width(), S)) << c.label;
            EXPECT_FALSE(LegendCoversCurve(box, clearance, lines)) << c.label;
            break;
        case Where::Below:
            EXPECT_LT(drawn.GraphArea.Bottom, a.GraphArea.Bottom) << c.label;
            EXPECT_GT(box.Top, drawn.Bounds.Bottom) << c.label;
            EXPECT_TRUE(Inside(box, a.Bounds)) << c.label;
            EXPECT_TRUE(KeepsTargetSteps(drawn.GraphArea.Height(), S)) << c.label;
            EXPECT_FALSE(LegendCoversCurve(box, clearance, lines)) << c.label;
            break;
        case Where::OverFewest:
            EXPECT_EQ(drawn.GraphArea, a.GraphArea) << c.label;
            EXPECT_TRUE(Inside(box, a.GraphArea)) << c.label;
            break;
        }
        // Every row lies inside the box, its text included.
        for (int k = 0; k < rows.Count(); ++k) {
            const TPixelPoint at = PrintedLegendRowAt(legend, rows, k, a);
            const TPixelRect row{at.X, at.Y, at.X + SixteenthInch(a.RX) + rows.TextWidth, at.Y + rows.Pitch};
            EXPECT_TRUE(Inside(row, box)) << c.label << " row " << k;
        }
    }
}

TEST(PrintedLegend, APlaceTheUserLeftIsKeptWhileItIsClear)
{
    const TDrawArea a = Picture(10);
    TGraphPlot plot;
    Lines(plot, {90}, {});
    const TPrintedLegendRows rows = PrintedLegendRowsOf({0}, 60, 17, a);
    TPlotView view;
    view.LogicBounds = kRange;
    view.LegendPlace = TLegendPlace{0, 0};
    const TPrintedLegend kept = PrintedLegendPlace(a, plot, view, rows);
    const int margin = LegendMargin(a.RX);
    EXPECT_EQ(kept.Box.Left, a.GraphArea.Left + margin);
    EXPECT_EQ(kept.Box.Top, a.GraphArea.Top + margin);
    // Chosen by the window, the place is chosen again: the bottom-right corner first, but the
    // curve runs through it (the x axis on top, 90 near the bottom): the top-right.
    view.AutomaticLegend = true;
    const TPrintedLegend chosen = PrintedLegendPlace(a, plot, view, rows);
    EXPECT_EQ(chosen.Box.Right, a.GraphArea.Right - margin);
    EXPECT_EQ(chosen.Box.Top, a.GraphArea.Top + margin);
}

TEST(PrintedLegend, OnlyTheVisibleActiveCurvesAreDrawnAndListed)
{
    TGraphPlot plot;
    Lines(plot, {10, 20, 30, 40}, {});
    plot.Lines(1).SetVisible(false);
    plot.Lines(2).SetActive(false);
    EXPECT_EQ(DrawnCurves(plot), (std::vector<int>{0, 3}));
    EXPECT_EQ(PrintedLegendCurves(plot), (std::vector<int>{0, 3}));
    // A curve 0 of one point draws nothing, yet the legend lists the curves.
    plot.Lines(0).SetCount(1);
    EXPECT_TRUE(DrawnCurves(plot).empty());
    EXPECT_TRUE(CurveLines(Picture(10), kRange, plot).Lines.empty());
    EXPECT_EQ(PrintedLegendCurves(plot), (std::vector<int>{0, 3}));
}

TEST(PrintedLegend, TheTickStepsAreSixFontUnits)
{
    struct Case {
        int length, S, steps;
        bool keeps;
    } cases[] = {
        {500, 14, 5, true},   // 500 / 84
        {251, 14, 2, false},  // 2.99 steps
        {252, 14, 3, true},
        {-252, 14, 3, true},  // a side measured either way
        {100, 0, 0, false},   // a font of no size
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TickSteps(c.length, c.S), c.steps) << c.length << " at " << c.S;
        EXPECT_EQ(KeepsTargetSteps(c.length, c.S), c.keeps) << c.length << " at " << c.S;
    }
}

}  // namespace
}  // namespace quarn
