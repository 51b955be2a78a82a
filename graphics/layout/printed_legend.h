#pragma once
// Where the legend box goes on a printed page or a saved picture: a place in the graph where
// it covers no drawn curve, in one to three columns; else beside the graph or below the
// plot, in room the graph gives up; plain pixel arithmetic, measured by the caller's font.

#include <optional>
#include <vector>

#include "graphics/model/graph_plot.h"
#include "graphics/layout/legend_place.h"
#include "graphics/layout/plot_geometry.h"

namespace quarn {

// What the plot window adds to a drawing: the visible ranges, and the on-screen legend box
// with the client size it lies in. The printed box takes the on-screen box's place in the
// graph (LegendPlace) when the window gives one: a corner chosen by the window is chosen
// again for the target's own graph (AutomaticLegend), a place the user left is kept.
// Without a place it keeps the on-screen box's place relative to the window. Either way it
// moves where it would cover a drawn curve; where no place in the graph is clear of them it
// stands outside the graph, beside it or below the plot, in room the graph gives up.
struct TPlotView {
    TFloatRect LogicBounds;
    TPixelRect ScreenLegend;
    int ClientWidth = 0;
    int ClientHeight = 0;
    std::optional<TLegendPlace> LegendPlace;
    bool AutomaticLegend = false;
};

// The curves the printed legend lists, in the on-screen legend's order: its visible ones.
std::vector<int> PrintedLegendCurves(const TGraphPlot& plot);

// The rows of the printed legend in the target's pixels: their curves, the widest text, the
// pitch from one row to the next and from one column to the next.
struct TPrintedLegendRows {
    std::vector<int> Curves;
    int TextWidth = 0;
    int Pitch = 0;
    int ColumnPitch = 0;
    int Count() const { return static_cast<int>(Curves.size()); }
    int RowsPerColumn(int columns) const;
};
// The rows of curves whose widest text is textWidth and whose font is textHeight high.
TPrintedLegendRows PrintedLegendRowsOf(std::vector<int> curves, int textWidth, int textHeight, const TDrawArea& a);

// The printed box, the number of columns its rows take, and the target's layout it is drawn
// in (the graph made smaller where the box stands beside it or below the plot).
struct TPrintedLegend {
    TPixelRect Box;
    int Columns = 1;
    TDrawArea Area;
};

// The most columns the rows are spread over.
inline constexpr int kMostLegendColumns = 3;

// Where the printed box goes: the on-screen box's place in the graph (or, without one, its
// place relative to the window) when the user left it there and it covers no drawn curve;
// else a place in the graph that covers none, with the rows in one column or, where one
// column has no such place, in two or three; where the graph has none, beside the graph on
// its right, in room the graph gives up for it, or else below the plot; only where neither
// room would take less than half the graph and leave it the tick steps a target keeps, in
// the graph over as few curve ends and points as can be.
TPrintedLegend PrintedLegendPlace(const TDrawArea& a, const TGraphPlot& plot, const TPlotView& view,
                                  const TPrintedLegendRows& rows);

// Where row k of the legend starts in its box: the marker at (X, Y + text height / 2), the
// text a sixteenth of an inch right of it, its top at Y.
TPixelPoint PrintedLegendRowAt(const TPrintedLegend& legend, const TPrintedLegendRows& rows, int k,
                               const TDrawArea& a);

}  // namespace quarn
