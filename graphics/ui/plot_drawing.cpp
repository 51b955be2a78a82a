#include "graphics/ui/plot_drawing.h"

#include "graphics/model/units_title.h"
#include "graphics/layout/plot_axes.h"
#include "graphics/layout/plot_curves.h"
#include "graphics/ui/plot_fonts.h"
#include "graphics/ui/plot_patterns.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <optional>
#include <vector>

namespace quarn {

namespace {

QColor ColourOf(const TPlotRgb& c)
{
    return QColor(c.Red, c.Green, c.Blue);
}

QRect RectOf(const TPixelRect& r)
{
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

// A rectangle outline whose right and bottom sides lie on r.Right and r.Bottom.
QRect OutlineOf(const TPixelRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Text placed by the top-left corner of its cell, horizontally or reading upward.
class TPlotText {
public:
    TPlotText(QPainter& painter, const TDrawArea& area, int weight, int factor)
        : fPainter(painter), fFont(PlotFont(area.FontHeight, weight, factor)), fMetrics(fFont, painter.device())
    {
        fPainter.setFont(fFont);
    }
    int Height() const { return fMetrics.height(); }
    const QFontMetrics& Metrics() const { return fMetrics; }
    int Width(const QString& text) const { return fMetrics.horizontalAdvance(text); }
    void Draw(int x, int y, const QString& text)
    {
        fPainter.drawText(QPoint(x, y + fMetrics.ascent()), text);
    }
    // The cell's top-left corner at (x, y) with the text running up from there.
    void DrawUpward(int x, int y, const QString& text)
    {
        fPainter.save();
        fPainter.translate(x, y);
        fPainter.rotate(-90);
        fPainter.drawText(QPoint(0, fMetrics.ascent()), text);
        fPainter.restore();
    }

private:
    QPainter& fPainter;
    QFont fFont;
    QFontMetrics fMetrics;
};

// The rows of the printed legend: the visible curves of the on-screen legend and their
// texts, in one column or, where one column would cover the end of a curve, in a few.
struct TPrintedLegendRows {
    std::vector<int> Curves;
    std::vector<QString> Texts;
    int TextWidth = 0;  // the widest text
    int Pitch = 0;      // from one row to the next, and from one column to the next
    int ColumnPitch = 0;
    int Count() const { return static_cast<int>(Curves.size()); }
    int RowsPerColumn(int columns) const { return (Count() + columns - 1) / std::max(1, columns); }
};

TPrintedLegendRows PrintedLegendRows(const TGraphPlot& plot, const QFontMetrics& metrics, const TDrawArea& a)
{
    TPrintedLegendRows rows;
    for (int curve : LegendCurves(plot)) {
        const TLine& line = plot.Lines(curve);
        if (!line.Visible())
            continue;
        rows.Curves.push_back(curve);
        rows.Texts.push_back(PlotString(ShownCurveName(line)));
        rows.TextWidth = std::max(rows.TextWidth, metrics.horizontalAdvance(rows.Texts.back()));
    }
    rows.Pitch = a.RY / 32 + metrics.height();
    rows.ColumnPitch = rows.TextWidth + 2 * a.RX / 16;
    return rows;
}

// The printed box, the number of columns its rows take, and the target's layout it is drawn
// in (the graph narrowed where the box stands beside it).
struct TPrintedLegend {
    TPixelRect Box;
    int Columns = 1;
    TDrawArea Area;
};

// The most columns the rows are spread over.
constexpr int kMostLegendColumns = 3;

// The least part of its width the graph keeps when it gives room to the box beside it.
constexpr int kLeastGraphShare = 2;

// Where the printed box goes: the on-screen box's place in the graph (or, without one, its
// place relative to the window) when the user left it there and it covers no drawn curve;
// else a place in the graph that covers none, with the rows in one column or, where one
// column has no such place, in two or three; where the graph has none, beside the graph on
// its right, in room the graph gives up for it, or else below the plot; only where neither
// room would take less than half the graph and leave it the tick steps a target keeps, in
// the graph over as few curve ends and points as can be.
TPrintedLegend PrintedLegendPlace(const TDrawArea& a, const TGraphPlot& plot, const TPlotView& view,
                                  const TPrintedLegendRows& rows)
{
    const int margin = LegendMargin(a.RX);
    // Around the box: the gap of a tick mark, a marker's reach and the pen.
    const int clearance = margin + (plot.Markers > 0 ? a.RX / 32 : 0) + CurvePenWidth(a.RX, plot.WidthLine);
    const TCurveLines lines = CurveLines(a, view.LogicBounds, plot);
    const auto size = [&](int columns) {
        return std::pair{columns * rows.ColumnPitch + a.RX / 16, rows.RowsPerColumn(columns) * rows.Pitch + a.RY / 32};
    };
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
        const int step = 6 * ScaledFontHeight(a.FontHeight, a.SizeFont);
        if (room * kLeastGraphShare > a.GraphArea.Width() ||
            (step > 0 && (a.GraphArea.Width() - room) / step < kMinTargetSteps))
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
        const int step = 6 * ScaledFontHeight(a.FontHeight, a.SizeFont);
        if (room * kLeastGraphShare > a.GraphArea.Height() ||
            (step > 0 && (a.GraphArea.Height() - room) / step < kMinTargetSteps))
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

class TPlotPainter {
public:
    TPlotPainter(QPainter& painter, const TDrawArea& area, const TGraphPlot& plot, const TPlotView& view,
                 const TPrintedLegend* legend = nullptr)
        : p(painter), a(area), plot(plot), view(view), legend(legend), b(view.LogicBounds),
          S(ScaledFontHeight(area.FontHeight, area.SizeFont)), curvePen(CurvePenWidth(area.RX, plot.WidthLine))
    {
    }

    void Draw()
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(Qt::white);
        p.fillRect(RectOf(a.Bounds), Qt::white);
        if (a.Bounds.Width() < a.RX || a.Bounds.Height() < a.RY)
            return;
        p.setPen(Solid(Qt::black, 1));
        DrawCaptions();
        const bool graph = a.GraphArea.Width() > 0 && a.GraphArea.Height() > 0;
        if (!graph)
            return;
        if (const std::optional<TMarkSpacing> spacing = ComputeMarkSpacing(a, b, plot.Yreversed, S))
            DrawTicks(*spacing);
        DrawCurves();
        if (plot.ShowLayers)
            DrawSoilLayerColumn();
        p.setPen(Solid(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(OutlineOf(a.GraphArea));
        if (a.PrintLegend && legend)
            DrawPrintedLegend(*legend);
    }

private:
    static QPen Solid(const QColor& colour, int width)
    {
        QPen pen(colour, std::max(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        return pen;
    }
    // A one-pixel line of dots a ninety-sixth of an inch long, so that it reads as dotted on
    // paper as it does on the screen.
    QPen Dotted() const
    {
        QPen pen(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
        const qreal dot = std::max(1, a.RX / 96);
        pen.setDashPattern({dot, 2 * dot});
        return pen;
    }

    int MiddleX() const { return (a.Bounds.Left + a.Bounds.Right) / 2; }
    int MiddleY() const { return (a.Bounds.Top + a.Bounds.Bottom) / 2; }

    void DrawCaptions()
    {
        TPlotText text(p, a, 700, a.SizeFont);
        const bool user = !plot.UserCaption.empty();
        const QString x = PlotString(AxisCaption(plot.XCaption, plot.XUnits, plot.Units()));
        if (plot.XOnTop) {
            const int top = a.Bounds.Top + (user && plot.UserCaptionOnTop ? S / 8 + S : 0);
            text.Draw(MiddleX() - text.Width(x) / 2, top, x);
        } else {
            const int bottom = a.Bounds.Bottom - (user && !plot.UserCaptionOnTop ? S / 8 + S : 0);
            text.Draw(MiddleX() - text.Width(x) / 2, bottom - text.Height(), x);
        }
        if (user) {
            const QString u = PlotString(plot.UserCaption);
            const int top = plot.UserCaptionOnTop ? a.Bounds.Top : a.Bounds.Bottom - text.Height();
            text.Draw(MiddleX() - text.Width(u) / 2, top, u);
        }
        const QString y = PlotString(AxisCaption(plot.YCaption, plot.YUnits, plot.Units()));
        text.DrawUpward(a.Bounds.Left, MiddleY() + text.Width(y) / 2, y);
    }

    void DrawTicks(const TMarkSpacing& spacing)
    {
        const TPixelRect& g = a.GraphArea;
        TPlotText text(p, a, 400, a.SizeFont);
        const auto labelWidth = [&](const TTick& t) { return text.Width(PlotString(TickLabel(t.Value))); };
        const std::vector<TTick> xTicks = XTicks(a, b, spacing, plot.XOnTop);
        const int xStride = LabelStride(xTicks, labelWidth, S / 2);
        for (const TTick& t : xTicks) {
            if (t.Major) {
                p.setPen(Dotted());
                p.drawLine(t.Pixel, g.Top, t.Pixel, g.Bottom);
            }
            if (Labelled(t, xStride)) {
                p.setPen(Solid(Qt::black, 1));
                const QString label = PlotString(TickLabel(t.Value));
                const int top = plot.XOnTop ? g.Top - text.Height() - a.RY / 32 : g.Bottom + a.RY / 16;
                text.Draw(t.Pixel - text.Width(label) / 2, top, label);
            }
            p.setPen(Solid(Qt::black, 1));
            if (plot.XOnTop)
                p.drawLine(t.Pixel, g.Top, t.Pixel, g.Top + a.RY / 16);
            else
                p.drawLine(t.Pixel, g.Bottom, t.Pixel, g.Bottom - a.RY / 16);
        }
        const std::vector<TTick> yTicks = YTicks(a, b, spacing, plot.XOnTop);
        const int yStride = LabelStride(yTicks, labelWidth, S / 2);
        for (const TTick& t : yTicks) {
            if (t.Major) {
                p.setPen(Dotted());
                p.drawLine(g.Left, t.Pixel, g.Right, t.Pixel);
            }
            if (Labelled(t, yStride)) {
                p.setPen(Solid(Qt::black, 1));
                const QString label = PlotString(TickLabel(t.Value));
                // Centred on its tick, but never past the edge that carries the x axis, where
                // it would run into the first x label.
                const int w = text.Width(label);
                const int from = plot.XOnTop ? std::max(t.Pixel + w / 2, g.Top + w) : std::min(t.Pixel + w / 2, g.Bottom);
                text.DrawUpward(g.Left - text.Height() - a.RX / 32, from, label);
            }
            p.setPen(Solid(Qt::black, 1));
            p.drawLine(g.Left, t.Pixel, g.Left + a.RX / 16, t.Pixel);
        }
    }

    void DrawMarker(int curveIndex, const TPixelPoint& at)
    {
        QPolygon outline;
        for (const TPixelPoint& v : MarkerOutline(curveIndex, at.X, at.Y, a.RX, a.RY))
            outline << QPoint(v.X, v.Y);
        p.drawPolyline(outline);
    }

    void DrawCurves()
    {
        p.setClipRect(RectOf(a.GraphArea));
        if (plot.LineCount() > 0 && plot.Lines(0).Count() >= 2) {
            for (int i = 0; i < plot.LineCount(); ++i) {
                const TLine& line = plot.Lines(i);
                if (line.Active() && line.Visible())
                    DrawCurve(i, line, ColourOf(CurveColour(i)));
            }
        }
        p.setPen(Solid(Qt::black, 1));
        p.setBrush(Qt::white);
        p.setClipping(false);
    }

    void DrawCurve(int index, const TLine& line, const QColor& colour)
    {
        p.setPen(Solid(colour, curvePen));
        p.setBrush(colour);
        std::optional<TPixelPoint> previous;
        for (int j = 0; j < line.Count(); ++j) {
            const std::optional<TPixelPoint> at = LogicToScreen(a, b, plot.XOnTop, line[j].x, line[j].y);
            if (at) {
                if (previous)
                    p.drawLine(previous->X, previous->Y, at->X, at->Y);
                if (plot.Markers > 0 && j % plot.Markers == 0)
                    DrawMarker(index, *at);
            }
            previous = at;
        }
    }

    std::optional<int> LayerRow(Extended y) const
    {
        const std::optional<TPixelPoint> at = LogicToScreen(a, b, plot.XOnTop, b.Left, y);
        return at ? std::optional<int>(at->Y) : std::nullopt;
    }

    void DrawSoilLayerColumn()
    {
        const TPixelRect& c = a.LayersArea;
        if (c.Width() <= 0 || c.Height() <= 0)
            return;
        p.setClipRect(RectOf(c));
        std::optional<int> previous = LayerRow(plot.LayersTop);
        const bool paper = a.PrintLegend && !a.MessedUp;
        const int n = plot.LayerLineCount();
        for (int i = 0; previous && i < n; ++i) {
            const TLine& band = plot.LayerLines(i);
            if (band.Count() < 1)
                continue;
            const std::optional<int> r = LayerRow(band[0].y);
            if (!r)
                break;
            const int pattern = static_cast<int>(std::clamp<Extended>(band[0].x, -1, 1000));
            p.setPen(Solid(Qt::black, 1));
            p.setBrush(PatternBrush(pattern, paper));
            const int top = std::min(*previous, *r);
            const int bottom = std::max(*previous, *r) - (i == n - 1 ? 1 : 0);
            p.drawRect(QRect(c.Left, top, c.Width() - 1, bottom - top));
            p.setBrush(Qt::NoBrush);
            // The name in the middle of the part of the band that the column shows, so that a
            // band reaching below the graph keeps its name in view.
            const int shownTop = std::max(top, c.Top), shownBottom = std::min(bottom, c.Bottom);
            if (shownBottom > shownTop) {
                TPlotText text(p, a, 400, 10);
                const QString name = PlotString(band.LineName());
                const int w = text.Width(name), h = text.Height();
                const int x = (c.Left + c.Right) / 2 - w / 2;
                const int y = std::max(c.Top, std::min((shownTop + shownBottom) / 2 - h / 2, c.Bottom - h));
                p.fillRect(QRect(x, y, w, h), Qt::white);
                text.Draw(x, y, name);
            }
            previous = r;
        }
        p.setPen(Solid(Qt::black, 1));
        p.setBrush(Qt::white);
        p.setClipping(false);
    }

    void DrawPrintedLegend(const TPrintedLegend& legend)
    {
        TPlotText text(p, a, 400, a.SizeFont);
        const TPrintedLegendRows rows = PrintedLegendRows(plot, text.Metrics(), a);
        const TPixelRect& box = legend.Box;
        p.setPen(Solid(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRect(box.Left, box.Top, box.Width() - 1, box.Height() - 1));
        const int h = text.Height(), perColumn = rows.RowsPerColumn(legend.Columns);
        for (int k = 0; k < rows.Count(); ++k) {
            const int x0 = box.Left + a.RX / 16 + k / perColumn * rows.ColumnPitch;
            const int y0 = box.Top + a.RY / 32 + k % perColumn * rows.Pitch;
            // The row as its curve is drawn: the curve's marker in its colour and pen, none
            // when the curves have none; the text in the curve's colour.
            const int curve = rows.Curves[static_cast<std::size_t>(k)];
            const QColor colour = ColourOf(CurveColour(curve));
            if (const std::optional<int> shape = LegendMarkerShape(plot, curve)) {
                p.setPen(Solid(colour, curvePen));
                p.setBrush(Qt::NoBrush);
                DrawMarker(*shape, {x0, y0 + h / 2});
            }
            p.setPen(colour);
            text.Draw(x0 + a.RX / 16, y0, rows.Texts[static_cast<std::size_t>(k)]);
        }
        p.setPen(Solid(Qt::black, 1));
    }

    QPainter& p;
    const TDrawArea& a;
    const TGraphPlot& plot;
    const TPlotView& view;
    const TPrintedLegend* legend;
    const TFloatRect& b;
    const int S;
    const int curvePen;
};

}  // namespace

namespace {

TPrintedLegend PrintedLegendOn(QPaintDevice* device, const TDrawArea& area, const TGraphPlot& plot,
                               const TPlotView& view)
{
    const QFontMetrics metrics(PlotFont(area.FontHeight, 400, area.SizeFont), device);
    return PrintedLegendPlace(area, plot, view, PrintedLegendRows(plot, metrics, area));
}

}  // namespace

TPrintedLegendLayout PrintedLegendLayout(QPaintDevice* device, const TDrawArea& area, const TGraphPlot& plot,
                                         const TPlotView& view)
{
    const TPrintedLegend legend = PrintedLegendOn(device, area, plot, view);
    return {legend.Area, legend.Box};
}

TPixelRect PrintedLegendBox(QPaintDevice* device, const TDrawArea& area, const TGraphPlot& plot,
                            const TPlotView& view)
{
    return PrintedLegendOn(device, area, plot, view).Box;
}

void DrawPlot(QPainter& painter, const TDrawArea& area, const TGraphPlot& plot, const TPlotView& view) noexcept
{
    painter.save();
    try {
        if (area.PrintLegend) {
            // The legend's place first: standing beside the graph, it narrows the graph.
            const TPrintedLegend legend = PrintedLegendOn(painter.device(), area, plot, view);
            painter.fillRect(RectOf(area.Bounds), Qt::white);
            TPlotPainter(painter, legend.Area, plot, view, &legend).Draw();
        } else {
            TPlotPainter(painter, area, plot, view).Draw();
        }
    } catch (...) {
        // A paint handler that throws would throw again on every repaint; what was drawn stays.
    }
    painter.restore();
}

}  // namespace quarn
