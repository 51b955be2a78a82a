#pragma once

#include <string>
#include <vector>

#include "graphics/model/graph_plot.h"

namespace quarn {

// One row of the soil-layer table as the depth plots see it.
struct TSoilLayerRow {
    int soilType = 1;
    Extended bottomDepth = 0;
};

// Where the band lines of the depth plots come from.
struct TLayerBandSource {
    int UseElevation = 0;
    Extended ValElevation = 0;
    std::vector<TSoilLayerRow> layers;
};

// The band's legend name for a soil type; "LAYER " and the row number for an unknown type.
std::string LayerBandName(int soilType, int row);
// The fill pattern of a soil type's band; 0 for an unknown type.
int LayerPatternCode(int soilType);

// Rebuilds the plot's soil-layer band lines, one per layer, when the plot has a curve with points.
void AddLayersGraphPlot(TGraphPlot& plt, const TLayerBandSource& source);

}  // namespace quarn
