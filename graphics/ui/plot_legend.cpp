#include "graphics/ui/plot_legend.h"

#include "graphics/model/graph_plot.h"
#include "graphics/layout/plot_curves.h"
#include "graphics/ui/plot_fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace quarn {

namespace {

// The width of the design's list box before its rows widen it.
constexpr int kStartWidth = 21;

}  // namespace

TPlotLegend::TPlotLegend(TGraphPlot& plot, QWidget* parent) : QFrame(parent), fPlot(&plot)
{
    setObjectName(QStringLiteral("Legend"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(false);
    applyFont(11);
    hide();
}

void TPlotLegend::applyFont(int points)
{
    fPoints = std::max(1, points);
    setFont(LegendListFont(fPoints));
    // One and a half times the size in points, at least the line height of the font as
    // matched here.
    fRowHeight = std::max(fPoints * 3 / 2, QFontMetrics(font()).height());
}

void TPlotLegend::fitBox(int startWidth)
{
    const QFontMetrics metrics(font());
    int width = startWidth;
    for (int curve : fRows) {
        if (!fPlot || curve >= fPlot->LineCount())
            continue;
        const QString text = PlotString(fPlot->Lines(curve).LineName() + " *");
        width = std::max(width, metrics.horizontalAdvance(text) + logicalDpiX() / 4);
    }
    resize(width, static_cast<int>(fRows.size()) * fRowHeight + 3);
}

void TPlotLegend::SetUpRows()
{
    if (!fPlot)
        return;
    fRows = LegendCurves(*fPlot);
    fPlot->LegendFont = fPoints;
    fitBox(std::max(width(), kStartWidth));
    ShowAsPlotAsks();
    update();
}

void TPlotLegend::ShowAsPlotAsks()
{
    if (fPlot)
        setVisible(fPlot->LineCount() > 0 && fPlot->ShowLegend);
}

void TPlotLegend::RefreshRows()
{
    if (!fPlot)
        return;
    fRows = LegendCurves(*fPlot);
    fitBox(width());
    update();
}

void TPlotLegend::SetupLegend(int fontSize)
{
    if (!fPlot)
        return;
    applyFont(fontSize * fPlot->LegendFont / 10);
    fitBox(kStartWidth);
    update();
}

int TPlotLegend::RowAt(int y) const
{
    if (y < 0 || fRowHeight <= 0)
        return -1;
    const int row = (y - frameWidth()) / fRowHeight;
    return row < static_cast<int>(fRows.size()) ? row : -1;
}

void TPlotLegend::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QFontMetrics metrics(font());
    const int top = frameWidth();
    for (std::size_t k = 0; fPlot && k < fRows.size(); ++k) {
        const int curve = fRows[k];
        if (curve >= fPlot->LineCount())
            continue;
        const TPlotRgb c = CurveColour(curve);
        p.setPen(QColor(c.Red, c.Green, c.Blue));
        const int y = top + static_cast<int>(k) * fRowHeight;
        p.drawText(QPoint(frameWidth() + 4, y + metrics.ascent()), PlotString(LegendRowText(fPlot->Lines(curve))));
    }
    p.end();
    QFrame::paintEvent(event);
}

}  // namespace quarn
