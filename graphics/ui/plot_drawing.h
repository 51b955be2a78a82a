#pragma once
// The one drawing of a plot, on the window, a printer page or an image alike.

#include "graphics/model/graph_plot.h"
#include "graphics/layout/plot_geometry.h"
#include "graphics/layout/printed_legend.h"

class QPaintDevice;
class QPainter;

namespace quarn {

// The legend box that DrawPlot draws on paper or a picture on device, in the target's pixels.
TPixelRect PrintedLegendBox(QPaintDevice* device, const TDrawArea& area, const TGraphPlot& plot,
                            const TPlotView& view);
// That box and the layout DrawPlot draws the plot in: area itself, or, where no place in the
// graph leaves every drawn curve clear of the box, area with the graph made smaller so that
// the box stands beside it or below the plot.
struct TPrintedLegendLayout {
    TDrawArea Area;
    TPixelRect Box;
};
TPrintedLegendLayout PrintedLegendLayout(QPaintDevice* device, const TDrawArea& area, const TGraphPlot& plot,
                                         const TPlotView& view);

// Draws the plot into area on painter: white background; a target less than an inch either
// way stays white. Then captions, ticks and grid, the curves with their markers, the
// soil-layer column when shown, the frame, and on paper and images the legend box. Never
// throws: a failure leaves what was drawn so far.
void DrawPlot(QPainter& painter, const TDrawArea& area, const TGraphPlot& plot, const TPlotView& view) noexcept;

}  // namespace quarn
