// The elevation view's painting on paper: each layer's label on a box of the window colour,
// which no hatching crosses, as on the screen.

#include "graphics/ui/elevation_painter.h"
#include "ui_support/screenshots.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(ElevationPainter, PrintedLabelsStandOnTheWindowColour)
{
    // Sand 0-20, clay 20-45 (hatched lines falling to the left, olive), a 40 ft shaft.
    const TElevationModel model = BuildOutline({3, 0, 0, 5, 3, 40}, {{1, 20}, {2, 45}}, 1);
    QImage page(1650, 1275, QImage::Format_RGB32);
    page.setDotsPerMeterX(5906);
    page.setDotsPerMeterY(5906);
    page.fill(Qt::white);
    TElevationPaintStyle style;
    style.font.setPixelSize(24);
    style.patternScale = 1.5;
    QPainter painter(&page);
    ASSERT_TRUE(DrawElevationPage(painter, model, page.width(), page.height(), style));
    painter.end();
    const TElevationMapping m = TElevationMapping::Page(page.width(), page.height(), model.GroundOffset, model.LastBottom());
    const TElevationScene scene = BuildScene(model, m, QFontMetrics(style.font, &page).height(), '.');
    ASSERT_EQ(scene.layers.size(), 2u);
    const QFontMetrics metrics(style.font, &page);
    for (const TElevationLayer& layer : scene.layers) {
        const QRect box(layer.labelTopLeft.x, layer.labelTopLeft.y,
                        metrics.horizontalAdvance(QString::fromStdString(layer.label)), metrics.height());
        int hatch = 0, white = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Olive or silver hatching: a colour that is neither the text's grey nor white.
                hatch += c.saturation() > 60;
                white += c == Qt::white;
            }
        EXPECT_EQ(hatch, 0) << layer.label;
        EXPECT_GT(white, box.width() * box.height() / 3) << layer.label;
    }
    EXPECT_TRUE(page.save(QString::fromStdString(test::ScreenshotPath("elevation_page_labels.png").string())));
}

}  // namespace
}  // namespace quarn
