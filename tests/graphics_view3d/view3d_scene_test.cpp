#include "view3d_fixture.h"

#include "graphics/model/view3d_scene.h"
#include "ui_support/screenshots.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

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

namespace quarn::test {
namespace {

bool Dark(const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }
bool Blue(const QColor& c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; }

// The area right of and above a label's raster position: the font draws there.
QRect LabelArea(const QPoint& at) { return {at.x() - 2, at.y() - 16, 70, 22}; }

using SceneView = View3dFixture;

TEST_F(SceneView, WaterPlaneIsBlueAtItsDepthAndGoesWithItsOption)
{
    Load("sand_clay_english.qn8d");
    TDlgBlock& v = Open();
    const QPoint at = PixelOf(20, -10);  // water table at 10 ft, seen edge-on
    const QRect band(at.x() - 2, at.y() - 2, 5, 5);
    EXPECT_GT(CountPixels(Grab(), band, Blue), 0);
    v.ShowWaterLevelOption();
    EXPECT_FALSE(v.ShowWaterLevel);
    EXPECT_EQ(CountPixels(Grab(), band, Blue), 0);
}

TEST_F(SceneView, DepthLabelsAreWrittenWithTheFontAlsoInAReopenedView)
{
    Load("sand_clay_english.qn8d");
    for (int round = 0; round < 2; ++round) {
        TDlgBlock& v = Open();
        const QImage without = Grab();
        v.ShowSoilLayerDepthLabelsOption();
        const QImage with = Grab();
        for (const double depth : {0.0, 20.0, 45.0, 80.0}) {
            const QRect r = LabelArea(PixelOf(-37.5, -depth));
            EXPECT_GT(CountPixels(with, r, Dark), 10) << "depth " << depth << ", view " << round;
            EXPECT_EQ(CountPixels(without, r, Dark), 0) << "depth " << depth << ", view " << round;
        }
        if (round == 1) {
            EXPECT_TRUE(with.save(QString::fromStdString(ScreenshotPath("view3d_scene_labels.png").string())));
        }
        EXPECT_TRUE(v.close());
        view.reset();
    }
}

TEST_F(SceneView, TextSurvivesANewContextAfterReparenting)
{
    Load("sand_clay_english.qn8d");
    TDlgBlock& v = Open();
    v.ShowSoilLayerLabelsOption();
    const QImage before = Grab();
    const QRect r = LabelArea(PixelOf(37.5, -10));  // "Sand" beside the first layer
    ASSERT_GT(CountPixels(before, r, Dark), 10);
    int lost = 0;
    v.GL()->OnContextLost = [&] { ++lost; };
    QWidget other;
    other.resize(891, 542);
    v.setParent(&other);
    v.resize(891, 542);
    other.show();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const QImage after = Grab();
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(v.GL()->FontReady());
    EXPECT_GT(CountPixels(after, r, Dark), 10);
    v.setParent(nullptr);
}

TEST_F(SceneView, TinyWindowStillDraws)
{
    Load("sand_clay_english.qn8d");
    TDlgBlock& v = Open();
    v.resize(40, 30);
    QTest::qWait(20);
    const QImage img = Grab();
    EXPECT_FALSE(img.isNull());
    EXPECT_GT(v.View().FitFactor, 0);
    EXPECT_TRUE(std::isfinite(static_cast<double>(v.View().ViewMatrix[0])));
}

TEST_F(SceneView, ClosingTellsTheOwnerOnce)
{
    Load("sand_clay_english.qn8d");
    TDlgBlock& v = Open();
    int told = 0;
    v.OnClose3DView = [&] { ++told; };
    EXPECT_TRUE(v.close());
    EXPECT_EQ(told, 1);
}

TEST_F(SceneView, InTheWorkAreaClosingTheFrameTellsTheOwner)
{
    Load("sand_clay_english.qn8d");
    QMdiArea area;
    area.resize(1000, 700);
    auto* v = new TDlgBlock(*data, *host.tables.D, plots);
    int told = 0;
    v->OnClose3DView = [&] { ++told; };
    QMdiSubWindow* frame = area.addSubWindow(v);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QPointer<TDlgBlock> guard(v);
    // It opens at the size it is made for, not as a bare title bar, and cascades to it.
    EXPECT_EQ(v->size(), QSize(891, 542));
    area.cascadeSubWindows();
    EXPECT_EQ(v->size(), QSize(891, 542));
    EXPECT_FALSE(v->GL()->grabFramebuffer().isNull());
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(told, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(told, 1);
}

TEST_F(SceneView, AContextWithoutTheFixedFunctionsGivesAMessage)
{
    Load("sand_clay_english.qn8d");
    view = std::make_unique<TDlgBlock>(*data, *host.tables.D, plots);
    QSurfaceFormat core = TglWindow::RequestedFormat();
    core.setVersion(3, 2);
    core.setProfile(QSurfaceFormat::CoreProfile);
    view->GL()->setFormat(core);
    view->resize(400, 300);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QTest::qWait(50);
    EXPECT_FALSE(view->GL()->Ready());
    EXPECT_FALSE(view->FailureText().isEmpty());
}

// A bare control: a white frame, lists 1, 2 and 5 compiled (2 a red square), then text.
class TextWindow : public TglWindow {
public:
    std::string text = "AB";
    explicit TextWindow()
    {
        OnPaint = [this] {
            ClearColor(1, 1, 1, 1);
            Clear(glColorBufferBit());
            MatrixMode(glProjection());
            LoadIdentity();
            Ortho(-100, 100, -50, 50, -1, 1);
            MatrixMode(glModelView());
            LoadIdentity();
            for (const unsigned list : {1u, 2u, 5u}) {
                NewList(list, glCompile());
                if (list == 2) {
                    Color(1, 0, 0, 1);
                    glBegins(glTriangleFan());
                    Vertex3(60, 20, 0);
                    Vertex3(90, 20, 0);
                    Vertex3(90, 45, 0);
                    Vertex3(60, 45, 0);
                    glEnds();
                }
                EndList();
            }
            Color(0, 0, 0, 1);
            WriteText(-30, -5, 0, text);
        };
    }
};

bool Red(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

TEST(GlWindowText, FontListsAreApartFromTheFixedNamesAndForeignCodesDrawNothing)
{
    TextWindow w;
    w.resize(200, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage plain = w.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(w.Ready()) << w.Failure();
    EXPECT_TRUE(w.FontReady());
    EXPECT_GT(w.FontBase(), 5u);
    const int dark = CountPixels(plain, plain.rect(), Dark);
    EXPECT_GT(dark, 20);
    EXPECT_EQ(CountPixels(plain, plain.rect(), Red), 0);  // the square of list 2 is never called

    w.text = std::string("A") + static_cast<char>(200) + "B" + static_cast<char>(1) + static_cast<char>(2) +
             static_cast<char>(5);
    const QImage foreign = w.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Differing(plain, foreign), 0);

    w.text.clear();
    const QImage empty = w.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(CountPixels(empty, empty.rect(), Dark), 0);
}

TEST(GlWindowText, PropertiesReadBackOutsideAPaint)
{
    TglWindow w;
    w.resize(100, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.grabFramebuffer();
    ASSERT_TRUE(w.Ready());
    EXPECT_FALSE(w.Blending());
    w.SetBlending(true);
    EXPECT_TRUE(w.Blending());
    w.SetDepthTesting(true);
    EXPECT_TRUE(w.DepthTesting());
    EXPECT_EQ(w.ShadeModel(), TGLShadeModel::glSmooth);
    w.SetShadeModel(TGLShadeModel::glFlat);
    EXPECT_EQ(w.ShadeModel(), TGLShadeModel::glFlat);
}

}  // namespace
}  // namespace quarn::test
