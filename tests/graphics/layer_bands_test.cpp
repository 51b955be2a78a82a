/*
 * Checks the soil layer bands: the name and fill pattern for each soil type code, and how
 * AddLayersGraphPlot turns a TLayerBandSource of type and bottom-depth pairs into band lines on a
 * plot. Bands are placed by depth, or measured down from a top elevation. Each band line is one
 * point whose x is the pattern code and whose y is its depth or elevation.
 */
#include "graphics/model/layer_bands.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(LayerBands, NamesAndPatternsBySoilType)
{
    const struct {
        int type;
        const char* name;
        int pattern;
    } rows[] = {{1, " SAND ", 7},      {2, " CLAY ", 1}, {3, " SHALE ", 8}, {4, " ROCK ", 9},
                {5, " WEAK ROCK ", 10}, {6, " GW ", 12},  {7, " ROCK ", 9},  {8, " GW ", 11},
                {9, " GRAVEL ", 12},    {0, "LAYER 3", 0}, {10, "LAYER 3", 0}};
    for (const auto& row : rows) {
        // Codes outside 1 to 9 fall back to "LAYER 3" when 2 is passed as the second argument, and
        // to pattern 0.
        EXPECT_EQ(LayerBandName(row.type, 2), row.name) << row.type;
        EXPECT_EQ(LayerPatternCode(row.type), row.pattern) << row.type;
    }
}


TEST(LayerBands, OneBandPerLayerAtItsBottomDepth)
{
    TGraphPlot plot;
    plot.SetLineCount(1);
    plot.SetCount(5);
    // Depth mode 0 with two layers: type 1 to a depth of 12 and type 2 to a depth of 20.
    TLayerBandSource source{0, 100, {{1, 12}, {2, 20}}};
    AddLayersGraphPlot(plot, source);
    ASSERT_EQ(plot.LayerLineCount(), 2);
    // Each band line has a single point, with the pattern code as x (7 for type 1) and the bottom
    // depth as y.
    EXPECT_EQ(plot.LayerCount(), 1);
    EXPECT_EQ(plot.LayersTop, 0);
    EXPECT_EQ(plot.LayerLines(0).LineName(), " SAND ");
    EXPECT_EQ(plot.LayerData(0, 0).x, 7);
    EXPECT_EQ(plot.LayerData(0, 0).y, 12);
    EXPECT_EQ(plot.LayerData(1, 0).x, 1);
    EXPECT_EQ(plot.LayerData(1, 0).y, 20);

    // Rebuilt from a shorter table, the extra bands go.
    source.layers.pop_back();
    AddLayersGraphPlot(plot, source);
    EXPECT_EQ(plot.LayerLineCount(), 1);
}

TEST(LayerBands, ElevationModeMeasuresFromTheTopElevation)
{
    TGraphPlot plot;
    plot.SetLineCount(1);
    plot.SetCount(5);
    // Elevation 100, bottom depth 20: the band sits at 100 - 20 = 80.
    AddLayersGraphPlot(plot, TLayerBandSource{1, 100, {{9, 20}}});
    // In mode 1 LayersTop takes the top elevation given in the source.
    EXPECT_EQ(plot.LayersTop, 100);
    EXPECT_EQ(plot.LayerData(0, 0).y, 80);
    EXPECT_EQ(plot.LayerLines(0).LineName(), " GRAVEL ");
}

TEST(LayerBands, APlotWithoutCurvesOrPointsGetsNoBands)
{
    // Bands need curves that have points: with no curves, or curves of no points, nothing is added
    // and LayersTop stays 0.
    const TLayerBandSource source{1, 100, {{1, 12}}};
    TGraphPlot empty;
    AddLayersGraphPlot(empty, source);
    EXPECT_EQ(empty.LayerLineCount(), 0);
    EXPECT_EQ(empty.LayersTop, 0);

    TGraphPlot noPoints;
    noPoints.SetLineCount(2);
    AddLayersGraphPlot(noPoints, source);
    EXPECT_EQ(noPoints.LayerLineCount(), 0);
}

}  // namespace
}  // namespace quarn
