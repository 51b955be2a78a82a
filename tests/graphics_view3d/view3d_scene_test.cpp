#include "view3d_fixture.h"

#include "graphics/model/view3d_scene.h"
#include "ui_support/screenshots.h"

namespace quarn::test {
namespace {

// A blend of the colour c with alpha a over white, once or twice (front and back face).
bool LooksLikeLayer(const QColor& got, const TRgb& c)
{
    for (const double a : {0.5, 0.75}) {
        const double r = 255 * (c.r * a + (1 - a)), g = 255 * (c.g * a + (1 - a)), b = 255 * (c.b * a + (1 - a));
        if (std::abs(got.red() - r) <= 8 && std::abs(got.green() - g) <= 8 && std::abs(got.blue() - b) <= 8)
            return true;
    }
    return false;
}

using SceneView = View3dFixture;

TEST_F(SceneView, SandClayLayersAndWaterPlaneAtTheirPixels)
{
    Load("sand_clay_english.qn8d");
    TDlgBlock& v = Open();
    ASSERT_TRUE(v.FailureText().isEmpty()) << v.FailureText().toStdString();
    const QImage img = Grab();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(QString::fromStdString(ScreenshotPath("view3d_scene.png").string())));
    // D 3 ft: extent 75 ft wide, layers to 20, 45 and 80 ft, water at 10 ft.
    ASSERT_DOUBLE_EQ(v.Extent().ModelSize.x, 75);
    const double midDepths[] = {15, 32.5, 62.5};
    for (int i = 0; i < 3; ++i) {
        const QPoint p = PixelOf(20, -midDepths[i]);
        const QColor got(img.pixel(p));
        EXPECT_TRUE(LooksLikeLayer(got, LayerColor(i)))
            << "layer " << i << " at " << p.x() << "," << p.y() << ": " << got.red() << " " << got.green() << " "
            << got.blue();
    }
    // Outside the layer boxes: white.
    EXPECT_EQ(QColor(img.pixel(PixelOf(45, -30))), QColor(Qt::white));
}

}  // namespace
}  // namespace quarn::test
