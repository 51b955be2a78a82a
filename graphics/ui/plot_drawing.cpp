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

// The printed legend's rows measured by the target's font, and their texts.
struct TMeasuredLegendRows {
    TPrintedLegendRows Rows;
    std::vector<QString> Texts;
};

TMeasuredLegendRows MeasuredLegendRows(const TGraphPlot& plot, const QFontMetrics& metrics, const TDrawArea& a)
{
    std::vector<int> curves = PrintedLegendCurves(plot);
    std::vector<QString> texts;
    int widest = 0;
    for (int curve : curves) {
        texts.push_back(PlotString(ShownCurveName(plot.Lines(curve))));
        widest = std::max(widest, metrics.horizontalAdvance(texts.back()));
    }
    return {PrintedLegendRowsOf(std::move(curves), widest, metrics.height(), a), std::move(texts)};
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
                const int top = plot.XOnTop ? g.Top - text.Height() - ThirtySecondInch(a.RY)
                                            : g.Bottom + SixteenthInch(a.RY);
                text.Draw(t.Pixel - text.Width(label) / 2, top, label);
            }
            p.setPen(Solid(Qt::black, 1));
            if (plot.XOnTop)
                p.drawLine(t.Pixel, g.Top, t.Pixel, g.Top + SixteenthInch(a.RY));
            else
                p.drawLine(t.Pixel, g.Bottom, t.Pixel, g.Bottom - SixteenthInch(a.RY));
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
                text.DrawUpward(g.Left - text.Height() - ThirtySecondInch(a.RX), from, label);
            }
            p.setPen(Solid(Qt::black, 1));
            p.drawLine(g.Left, t.Pixel, g.Left + SixteenthInch(a.RX), t.Pixel);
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
        for (int i : DrawnCurves(plot))
            DrawCurve(i, plot.Lines(i), ColourOf(CurveColour(i)));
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
        const TMeasuredLegendRows measured = MeasuredLegendRows(plot, text.Metrics(), a);
        const TPrintedLegendRows& rows = measured.Rows;
        const TPixelRect& box = legend.Box;
        p.setPen(Solid(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRect(box.Left, box.Top, box.Width() - 1, box.Height() - 1));
        const int h = text.Height();
        for (int k = 0; k < rows.Count(); ++k) {
            const auto [x0, y0] = PrintedLegendRowAt(legend, rows, k, a);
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
            text.Draw(x0 + SixteenthInch(a.RX), y0, measured.Texts[static_cast<std::size_t>(k)]);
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
    return PrintedLegendPlace(area, plot, view, MeasuredLegendRows(plot, metrics, area).Rows);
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
