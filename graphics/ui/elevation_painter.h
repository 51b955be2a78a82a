#pragma once
// The one painting routine of the elevation view: a scene in pixels of its target (screen,
// printed page or image) drawn with a painter on that target.

#include "graphics/layout/elevation_geometry.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace quarn {

struct TElevationPaintStyle {
    QColor windowColour = Qt::white;  // background of the drawing and of the labels
    bool omitHatches = false;         // bands plain white
    QFont font;                       // label font, sized for the target
    qreal patternScale = 1;           // hatch spacing in target pixels over screen pixels
};

void PaintElevationScene(QPainter& painter, const TElevationScene& scene, const TElevationPaintStyle& style);

// Builds and paints the scene of the model on a client area of clientWidth x clientHeight
// through the view window.
void DrawElevationScreen(QPainter& painter, const TElevationModel& model, const TModelWindow& window,
                         int clientWidth, int clientHeight, const TElevationPaintStyle& style);

// The printed page of pageWidth x pageHeight pixels (its layout follows the page alone);
// false, with nothing drawn, when the model has a PageProblem.
bool DrawElevationPage(QPainter& painter, const TElevationModel& model, int pageWidth, int pageHeight,
                       const TElevationPaintStyle& style);

}  // namespace quarn
