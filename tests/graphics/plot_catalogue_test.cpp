/*
 * Checks TPlotCatalogue's fixed set of plots, numbered from 1 to PlotCount. It covers their stored
 * captions, axis captions and unit codes, and the display values every plot starts with. It also
 * checks how the named constants and Chart(i) map onto plot numbers, and what ClearResults drops
 * between projects while it keeps the formatting.
 */
#include "graphics/model/plot_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "data/errors.h"

namespace quarn {
namespace {

TEST(PlotCatalogue, HoldsTheStoredCaptionsAndUnitCodes)
{
    TPlotCatalogue plots;
    struct Row {
        int number;
        std::string caption, xCaption, xUnits, yCaption, yUnits;
    };
    // Captions are compared exactly, trailing and doubled spaces included, as in "Design Chart
    // 10".
    const Row rows[] = {
        {1, "Ultimate Skin Friction vs Depth", "Ultimate Skin Friction ", "F2", "Depth ", "L2"},
        {4, "ASD/LRFD Skin Friction vs Depth ", "Skin Friction w/F.S.", "F2", "Depth", "L2"},
        {8, "Combined Plots vs Depth (ASD/LRFD)", "Axial Capacity w/F. S.", "F2", "Depth", "L2"},
        {9, "Axial Load vs Settlement (averaged)", "Axial Load ", "F2", "Settlement ", "L"},
        {12, "Combined Plots of Load vs Settlement", "Axial Load", "F2", "Settlement", "L"},
        {13, "t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t", "F/L^2"},
        {14, "Q-w curves (averaged)", "Tip Displacement, w", "L", "Tip Load, Q", "F2"},
        {16, "Load Distribution", "Total Capacity ", "F2", "Depth ", "L2"},
        {17, "Design Chart 1", "Axial Capacity", "F2", "Depth", "L2"},
        {25, "Design Chart 9", "Axial Capacity", "F2", "Depth", "L2"},
        {26, "Design Chart  10", "Axial Capacity", "F2", "Depth", "L2"},
    };
    for (const auto& row : rows) {
        const TGraphPlot& p = plots.Plot(row.number);
        EXPECT_EQ(p.Caption, row.caption) << row.number;
        EXPECT_EQ(p.XCaption, row.xCaption) << row.number;
        EXPECT_EQ(p.XUnits, row.xUnits) << row.number;
        EXPECT_EQ(p.YCaption, row.yCaption) << row.number;
        EXPECT_EQ(p.YUnits, row.yUnits) << row.number;
    }
}

TEST(PlotCatalogue, EveryPlotCarriesTheStoredDisplayValues)
{
    TPlotCatalogue plots;
    for (int n = 1; n <= TPlotCatalogue::PlotCount; ++n) {
        const TGraphPlot& p = plots.Plot(n);
        // Only plots 13 to 15 put the x axis at the bottom.
        EXPECT_EQ(p.XOnTop, n < 13 || n > 15) << n;
        EXPECT_EQ(p.CurveName, "Curve #");
        EXPECT_TRUE(p.ShowLegend);
        EXPECT_FALSE(p.ShowLayers);
        EXPECT_EQ(p.Markers, 1);
        EXPECT_EQ(p.SizeFont, 10);
        EXPECT_EQ(p.Units(), 1);
        EXPECT_EQ(p.LineCount(), 0);
    }
    // Chart(i) counts from zero, so Chart(9) is plot 26, the tenth design chart.
    EXPECT_EQ(&plots.Chart(9), &plots.Plot(TPlotCatalogue::PltChart10));
    EXPECT_EQ(&plots.Plot(TPlotCatalogue::pltLoad), &plots.Plot(16));
    // Plot numbers run from 1 to 26, so 0 and 27 throw EListError.
    EXPECT_THROW(plots.Plot(0), EListError);
    EXPECT_THROW(plots.Plot(27), EListError);
}

TEST(PlotCatalogue, ClearResultsDropsCurvesBandsTitlesAndChartNamesButKeepsFormatting)
{
    TPlotCatalogue plots;
    TGraphPlot& combined = plots.Plot(TPlotCatalogue::pltCombine);
    combined.SetLineCount(3);
    combined.SetCount(5);
    combined.Lines(0).SetActive(false);  // the user switched "Skin Friction" off
    combined.SetLayerLineCount(2);
    // Formatting set before the clear must come through it unchanged.
    combined.WidthLine = 3;
    combined.ShowLegend = false;
    combined.SizeFont = 14;
    TGraphPlot& skin = plots.Plot(TPlotCatalogue::pltSkin);
    skin.UserCaption = "Pier 7, boring B-2";  // typed as the Graph Title of one project
    skin.UserCaptionOnTop = true;
    TGraphPlot& chart = plots.Chart(1);
    chart.SetLineCount(3);
    // A chart caption changed for one project must go back to the stored one on clear.
    chart.Caption = chart.UserCaption = "Design Chart (0.2-in movement)";
    plots.ClearResults();
    for (int n = 1; n <= TPlotCatalogue::PlotCount; ++n) {
        EXPECT_EQ(plots.Plot(n).LineCount(), 0) << n;
        EXPECT_EQ(plots.Plot(n).LayerLineCount(), 0) << n;
    }
    // Chart(1) gets back its stored caption, "Design Chart 2".
    EXPECT_EQ(chart.Caption, "Design Chart 2");
    EXPECT_EQ(chart.UserCaption, "");
    for (int n = 1; n <= TPlotCatalogue::PlotCount; ++n)
        EXPECT_EQ(plots.Plot(n).UserCaption, "") << n;
    EXPECT_TRUE(skin.UserCaptionOnTop);  // where a title goes is formatting
    EXPECT_EQ(combined.WidthLine, 3);
    EXPECT_EQ(combined.SizeFont, 14);
    EXPECT_FALSE(combined.ShowLegend);
    // The next project's curves start active and numbered from 1.
    combined.SetLineCount(3);
    EXPECT_TRUE(combined.Lines(0).Active());
    EXPECT_EQ(combined.Lines(0).Value(), 1);
}

}  // namespace
}  // namespace quarn
