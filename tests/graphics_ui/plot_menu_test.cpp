#include "graphics/ui/plot_menu.h"

#include "graphics/model/graph_plot.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn {
namespace {

TEST(PlotMenuRules, ItemsFollowThePlot)
{
    TGraphPlot plot;
    plot.SetLineCount(3);
    plot.Lines(1).SetVisible(false);
    TPlotMenuState s = PlotMenuState(plot, {0, 1, 2});
    EXPECT_TRUE(s.LegendChecked);
    EXPECT_FALSE(s.SoilLayerVisible);
    EXPECT_FALSE(s.WallVisible);
    EXPECT_TRUE(s.FontWidthVisible);
    EXPECT_EQ(s.MarkersChecked, 1);
    EXPECT_EQ(s.CurvesChecked, (std::vector<bool>{true, false, true}));

    plot.SetLayerLineCount(2);
    plot.ShowLayers = true;
    plot.ShowFontWidth = false;
    plot.Markers = 4;  // no item has this tag
    s = PlotMenuState(plot, {2});
    EXPECT_TRUE(s.SoilLayerVisible);
    EXPECT_TRUE(s.SoilLayerChecked);
    EXPECT_FALSE(s.FontWidthVisible);
    EXPECT_EQ(s.MarkersChecked, -1);
    EXPECT_EQ(s.CurvesChecked, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace quarn
