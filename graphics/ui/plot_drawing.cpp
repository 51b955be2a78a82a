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

class TPlotPainter {
public:
    TPlotPainter(QPainter& painter, const TDrawArea& area, const TGraphPlot& plot, const TPlotView& view)
        : p(painter), a(area), plot(plot), view(view), b(view.LogicBounds),
          S(ScaledFontHeight(area.FontHeight, plot.SizeFont)), curvePen(CurvePenWidth(area.RX, plot.WidthLine))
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
        if (a.PrintLegend)
            DrawPrintedLegend();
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
        TPlotText text(p, a, 700, plot.SizeFont);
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
        TPlotText text(p, a, 400, plot.SizeFont);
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
                text.DrawUpward(g.Left - text.Height() - a.RX / 32, t.Pixel + text.Width(label) / 2, label);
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
            TPlotText text(p, a, 400, 10);
            const QString name = PlotString(band.LineName());
            const int w = text.Width(name), h = text.Height();
            const int x = (c.Left + c.Right) / 2 - w / 2, y = (*previous + *r) / 2 - h / 2;
            p.fillRect(QRect(x, y, w, h), Qt::white);
            text.Draw(x, y, name);
            previous = r;
        }
        p.setPen(Solid(Qt::black, 1));
        p.setBrush(Qt::white);
        p.setClipping(false);
    }

    void DrawPrintedLegend()
    {
        struct Row {
            int curve;
            QString text;
        };
        TPlotText text(p, a, 400, plot.SizeFont);
        std::vector<Row> rows;
        int w = 0;
        const std::vector<int> legend = LegendCurves(plot);
        for (std::size_t k = 0; k < legend.size(); ++k) {
            const TLine& line = plot.Lines(legend[k]);
            if (!line.Visible())
                continue;
            rows.push_back({legend[k], PlotString(line.LineName())});
            w = std::max(w, text.Width(rows.back().text));
        }
        const int h = text.Height(), n = static_cast<int>(rows.size());
        const int boxW = w + 3 * a.RX / 16, boxH = n * (a.RY / 32 + h) + a.RY / 32;
        TPixelRect box;
        if (view.LegendPlace) {
            const int margin = LegendMargin(a.RX);
            const TLegendPlace place = view.AutomaticLegend
                                           ? CornerHidingFewest(boxW, boxH, a.GraphArea, margin, CurvePixels(a, b, plot))
                                           : *view.LegendPlace;
            box = LegendBoxAt(place, boxW, boxH, a.GraphArea, margin, a.Bounds.Right, a.Bounds.Bottom);
        } else {
            const TPixelPoint origin = PrintedLegendOrigin(a.GraphArea, view.ScreenLegend, view.ClientWidth,
                                                           view.ClientHeight);
            box = {origin.X, origin.Y, origin.X + boxW, origin.Y + boxH};
        }
        // Never across the frame.
        box = KeptInside(box, a.GraphArea);
        int x0 = box.Left, y0 = box.Top;
        p.setPen(Solid(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRect(x0, y0, boxW - 1, boxH - 1));
        x0 += a.RX / 16;
        y0 += a.RY / 32;
        for (const Row& row : rows) {
            // The row as its curve is drawn: the curve's marker in its colour and pen, none
            // when the curves have none; the text in the curve's colour.
            const QColor colour = ColourOf(CurveColour(row.curve));
            if (const std::optional<int> shape = LegendMarkerShape(plot, row.curve)) {
                p.setPen(Solid(colour, curvePen));
                p.setBrush(Qt::NoBrush);
                DrawMarker(*shape, {x0, y0 + h / 2});
            }
            p.setPen(colour);
            text.Draw(x0 + a.RX / 16, y0, row.text);
            y0 += a.RY / 32 + h;
        }
        p.setPen(Solid(Qt::black, 1));
    }

    QPainter& p;
    const TDrawArea& a;
    const TGraphPlot& plot;
    const TPlotView& view;
    const TFloatRect& b;
    const int S;
    const int curvePen;
};

}  // namespace

void DrawPlot(QPainter& painter, const TDrawArea& area, const TGraphPlot& plot, const TPlotView& view) noexcept
{
    painter.save();
    try {
        TPlotPainter(painter, area, plot, view).Draw();
    } catch (...) {
        // A paint handler that throws would throw again on every repaint; what was drawn stays.
    }
    painter.restore();
}

}  // namespace quarn
