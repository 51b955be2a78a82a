#include "graphics/ui/elevation_painter.h"

#include "data/format_settings.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace quarn {

namespace {

QPoint point(const TPixel& p) { return {p.x, p.y}; }

QColor colour(const TRgb& c) { return QColor(c.r, c.g, c.b); }

Qt::BrushStyle brushStyle(THatch hatch)
{
    switch (hatch) {
    case THatch::Vertical:
        return Qt::VerPattern;
    case THatch::BDiagonal:
        return Qt::BDiagPattern;
    case THatch::DiagCross:
        return Qt::DiagCrossPattern;
    case THatch::Cross:
        return Qt::CrossPattern;
    case THatch::None:
        break;
    }
    return Qt::SolidPattern;
}

QBrush bandBrush(int soilType, const TElevationPaintStyle& style)
{
    if (style.omitHatches)
        return QBrush(Qt::white);
    const TSoilStyle& soil = SoilStyle(soilType);
    QBrush brush(colour(soil.colour), brushStyle(soil.hatch));
    if (soil.hatch != THatch::None && style.patternScale > 1)
        brush.setTransform(QTransform::fromScale(style.patternScale, style.patternScale));
    return brush;
}

QPolygon polygon(const std::array<TPixel, 4>& corners)
{
    QPolygon poly;
    for (const TPixel& p : corners)
        poly << point(p);
    return poly;
}

void line(QPainter& painter, const TSceneLine& l) { painter.drawLine(point(l.from), point(l.to)); }

}  // namespace

void PaintElevationScene(QPainter& painter, const TElevationScene& scene, const TElevationPaintStyle& style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(point(scene.backgroundTopLeft), point(scene.backgroundBottomRight)), style.windowColour);
    painter.setPen(QPen(Qt::black, scene.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setFont(style.font);
    // Hatch gaps and label boxes take the window colour.
    painter.setBackground(style.windowColour);
    const int ascent = QFontMetrics(style.font, painter.device()).ascent();

    for (std::size_t i = 0; i < scene.layers.size(); ++i) {
        const TSceneLayer& layer = scene.layers[i];
        line(painter, layer.line);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBrush(bandBrush(layer.soilType, style));
        painter.drawPolygon(polygon(layer.polygon));
        painter.setBrush(Qt::NoBrush);
        painter.setBackgroundMode(scene.opaqueLabels ? Qt::OpaqueMode : Qt::TransparentMode);
        painter.drawText(QPoint(layer.labelTopLeft.x, layer.labelTopLeft.y + ascent), QString::fromStdString(layer.label));
        painter.setBackgroundMode(Qt::TransparentMode);
        if (i == 0)
            for (const TSceneLine& g : scene.ground)
                line(painter, g);
    }

    for (const TSceneSection& section : scene.sections) {
        painter.setBrush(colour(section.colour));
        painter.drawPolygon(polygon(section.corners));
    }
    painter.restore();
}

void DrawElevationScreen(QPainter& painter, const TElevationModel& model, const TModelWindow& window,
                         int clientWidth, int clientHeight, const TElevationPaintStyle& style)
{
    const TElevationMapping mapping = TElevationMapping::Screen(window, clientWidth, clientHeight);
    const int textHeight = QFontMetrics(style.font, painter.device()).height();
    PaintElevationScene(painter, BuildScene(model, mapping, textHeight, FormatSettings().DecimalSeparator), style);
}

bool DrawElevationPage(QPainter& painter, const TElevationModel& model, int pageWidth, int pageHeight,
                       const TElevationPaintStyle& style)
{
    if (PageProblem(model) != TElevationProblem::None)
        return false;
    const TElevationMapping mapping =
        TElevationMapping::Page(pageWidth, pageHeight, model.GroundOffset, model.LastBottom());
    const int textHeight = QFontMetrics(style.font, painter.device()).height();
    PaintElevationScene(painter, BuildScene(model, mapping, textHeight, FormatSettings().DecimalSeparator), style);
    return true;
}

}  // namespace quarn
