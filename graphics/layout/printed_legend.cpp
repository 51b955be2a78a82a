#include "graphics/layout/printed_legend.h"

#include "graphics/layout/plot_curves.h"

#include <algorithm>
#include <utility>

namespace quarn {

namespace {

// The least part of its width the graph keeps when it gives room to the box beside it.
constexpr int kLeastGraphShare = 2;

}  // namespace

std::vector<int> PrintedLegendCurves(const TGraphPlot& plot)
{
    std::vector<int> curves;
    for (int curve : LegendCurves(plot))
        if (plot.Lines(curve).Visible())
            curves.push_back(curve);
    return curves;
}

int TPrintedLegendRows::RowsPerColumn(int columns) const
{
    return (Count() + columns - 1) / std::max(1, columns);
}

TPrintedLegendRows PrintedLegendRowsOf(std::vector<int> curves, int textWidth, int textHeight, const TDrawArea& a)
{
    TPrintedLegendRows rows;
    rows.Curves = std::move(curves);
    rows.TextWidth = textWidth;
    rows.Pitch = ThirtySecondInch(a.RY) + textHeight;
    rows.ColumnPitch = textWidth + 2 * SixteenthInch(a.RX);
    return rows;
}

TPixelPoint PrintedLegendRowAt(const TPrintedLegend& legend, const TPrintedLegendRows& rows, int k,
                               const TDrawArea& a)
{
    const int perColumn = std::max(1, rows.RowsPerColumn(legend.Columns));
    return {legend.Box.Left + SixteenthInch(a.RX) + k / perColumn * rows.ColumnPitch,
            legend.Box.Top + ThirtySecondInch(a.RY) + k % perColumn * rows.Pitch};
}

TPrintedLegend PrintedLegendPlace(const TDrawArea& a, const TGraphPlot& plot, const TPlotView& view,
                                  const TPrintedLegendRows& rows)
{
    const int margin = LegendMargin(a.RX);
    // Around the box: the gap of a tick mark, a marker's reach and the pen.
    const int clearance =
        margin + (plot.Markers > 0 ? ThirtySecondInch(a.RX) : 0) + CurvePenWidth(a.RX, plot.WidthLine);
    const TCurveLines lines = CurveLines(a, view.LogicBounds, plot);
    const auto size = [&](int columns) {
        return std::pair{columns * rows.ColumnPitch + SixteenthInch(a.RX),
                         rows.RowsPerColumn(columns) * rows.Pitch + ThirtySecondInch(a.RY)};
    };
    const int S = ScaledFontHeight(a.FontHeight, a.SizeFont);
    const int mostColumns = std::min(kMostLegendColumns, std::max(1, rows.Count()));
    if (!view.LegendPlace) {
        const TPixelPoint origin =
            PrintedLegendOrigin(a.GraphArea, view.ScreenLegend, view.ClientWidth, view.ClientHeight);
        const auto [w, h] = size(1);
        const TPixelRect box = KeptInside({origin.X, origin.Y, origin.X + w, origin.Y + h}, a.GraphArea);
        if (!LegendCoversCurve(box, clearance, lines))
            return {box, 1, a};
    }
    const std::optional<TLegendPlace> kept =
        view.LegendPlace && !view.AutomaticLegend ? view.LegendPlace : std::nullopt;
    for (int columns = 1; columns <= mostColumns; ++columns) {
        const auto [w, h] = size(columns);
        if (const std::optional<TLegendPlace> place = ClearLegendPlace(w, h, a.GraphArea, margin, clearance, lines, kept)) {
            const TPixelRect box = KeptInside(
                LegendBoxAt(*place, w, h, a.GraphArea, margin, a.Bounds.Right, a.Bounds.Bottom), a.GraphArea);
            if (!LegendCoversCurve(box, clearance, lines))
                return {box, columns, a};
        }
    }
    // Beside the graph: the graph and its soil column move left by the box and two gaps, and
    // the box stands at the graph's top, right of them.
    for (int columns = 1; columns <= mostColumns; ++columns) {
        const auto [w, h] = size(columns);
        if (h > a.GraphArea.Height())
            continue;
        const int room = w + 2 * margin;
        if (room * kLeastGraphShare > a.GraphArea.Width() || !KeepsTargetSteps(a.GraphArea.Width() - room, S))
            break;
        TDrawArea beside = a;
        beside.GraphArea.Right -= room;
        if (beside.LayersArea.Width() > 0) {
            beside.LayersArea.Left -= room;
            beside.LayersArea.Right -= room;
        }
        const int left = std::max(beside.GraphArea.Right, beside.LayersArea.Right) + margin;
        return {{left, beside.GraphArea.Top, left + w, beside.GraphArea.Top + h}, columns, beside};
    }
    // Below it all: the graph, its soil column and what lies under them move up by the box
    // and two gaps, and the box stands at the bottom, under the graph's left edge; the rows
    // in as many columns as the graph's width takes, for the least height.
    for (int columns = mostColumns; columns >= 1; --columns) {
        const auto [w, h] = size(columns);
        if (w > a.GraphArea.Width())
            continue;
        const int room = h + 2 * margin;
        if (room * kLeastGraphShare > a.GraphArea.Height() || !KeepsTargetSteps(a.GraphArea.Height() - room, S))
            continue;
        TDrawArea below = a;
        below.Bounds.Bottom -= room;
        below.GraphArea.Bottom -= room;
        if (below.LayersArea.Height() > 0)
            below.LayersArea.Bottom -= room;
        const int top = below.Bounds.Bottom + margin;
        return {{a.GraphArea.Left, top, a.GraphArea.Left + w, top + h}, columns, below};
    }
    // No room beside it either: over as few curve ends, then points, as can be.
    const TCurvePixels curves = CurvePixels(a, view.LogicBounds, plot);
    std::optional<TPrintedLegend> first;
    for (int columns = 1; columns <= mostColumns; ++columns) {
        const auto [w, h] = size(columns);
        if (columns > 1 && !LegendFitsGraph(w, h, a.GraphArea, margin))
            break;
        const TLegendPlace place = ChooseLegendPlace(w, h, a.GraphArea, margin, curves, kept);
        const TPixelRect box = KeptInside(LegendBoxAt(place, w, h, a.GraphArea, margin, a.Bounds.Right, a.Bounds.Bottom),
                                          a.GraphArea);
        if (!LegendCoversEnds(box, margin, curves))
            return {box, columns, a};
        if (!first)
            first = TPrintedLegend{box, columns, a};
    }
    return *first;
}

}  // namespace quarn
