#pragma once
// The one drawing of a plot, on the window, a printer page or an image alike.

#include "graphics/model/graph_plot.h"
#include "graphics/ui/plot_geometry.h"

class QPainter;

namespace quarn {

// What the plot window adds to a drawing: the visible ranges, and the on-screen legend box
// with the client size it lies in (the printed box keeps its relative place).
struct TPlotView {
    TFloatRect LogicBounds;
    TPixelRect ScreenLegend;
    int ClientWidth = 0;
    int ClientHeight = 0;
};

// Draws the plot into area on painter: white background; a target less than an inch either
// way stays white. Then captions, ticks and grid, the curves with their markers, the
// soil-layer column when shown, the frame, and on paper and images the legend box. Never
// throws: a failure leaves what was drawn so far.
void DrawPlot(QPainter& painter, const TDrawArea& area, const TGraphPlot& plot, const TPlotView& view) noexcept;

}  // namespace quarn
