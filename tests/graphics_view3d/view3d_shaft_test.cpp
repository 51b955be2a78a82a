#include "view3d_fixture.h"

#include "graphics/model/view3d_shaft.h"
#include "graphics/view3d/factor_entry.h"
#include "graphics/view3d/pile_diagrams.h"
#include "ui_support/screenshots.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace quarn::test {
namespace {

bool Red(const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }
bool Green(const QColor& c) { return c.green() > 200 && c.red() < 90 && c.blue() < 90; }
bool Blue(const QColor& c) { return c.blue() > 200 && c.red() < 90 && c.green() < 90; }
bool Grey(const QColor& c)
{
    return std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 40 && c.red() < 140;
}

void Save(const QImage& img, const char* name)
{
    EXPECT_TRUE(img.save(QString::fromStdString(ScreenshotPath(name).string())));
}

using ShaftView = View3dFixture;

// The diagrams lie right of the shaft, from one diameter out, over the shaft's depth.
QRect DiagramArea(const View3dFixture& f, double D, double L)
{
    const QPoint a = f.PixelOf(D * 0.9, 1), b = f.PixelOf(D * 3.6, -L - 1);
    return QRect(a, b).normalized();
}

// Only the shaft and the diagrams: the translucent layers would tint the lines, the water
// table and the axes share their colours.
void ShaftAndDiagramsOnly(TDlgBlock& v)
{
    v.ShowSoilLayers = false;
    v.ShowWaterLevel = false;
    v.ShowLocalAxes = false;
    v.ShowUltimateEffects = true;
    v.RedrawComplete();
}

TEST_F(ShaftView, BeforeAnyRunTheShaftIsDrawnWithoutDiagrams)
{
    Load("belled_clay_design_load.qn8d");
    TDlgBlock& v = Open();
    ShaftAndDiagramsOnly(v);
    v.ShowUltimateEffectsValues = true;
    v.RedrawComplete();
    const QImage img = Grab();
    ASSERT_TRUE(v.GL()->Ready());
    const QRect area = DiagramArea(*this, 3, 70);
    EXPECT_EQ(CountPixels(img, area, Red), 0);
    EXPECT_EQ(CountPixels(img, area, Green), 0);
    EXPECT_EQ(CountPixels(img, area, Blue), 0);
    // The shaft, 3 ft across, down the middle.
    EXPECT_GT(CountPixels(img, QRect(PixelOf(-1, -20), PixelOf(1, -40)).normalized(), Grey), 10);
    // Painting again (the lists replayed) changes nothing.
    EXPECT_EQ(Differing(img, Grab()), 0);
}

TEST_F(ShaftView, AfterARunTheDiagramsStandBesideTheBelledShaft)
{
    Load("belled_clay_design_load.qn8d");
    Run();
    const TGraphPlot& combined = plots.Plot(TPlotCatalogue::pltCombine);
    ASSERT_GE(combined.LineCount(), 3);
    ASSERT_GT(combined.Count(), 1);
    const double deepest = static_cast<double>(combined.Data(0, combined.Count() - 1).y);
    TDlgBlock& v = Open();
    ShaftAndDiagramsOnly(v);
    const QImage img = Grab();
    // The diagrams run from one to three diameters (3 ft) out, down to the run's length.
    const QRect area = DiagramArea(*this, 3, deepest);
    EXPECT_GT(CountPixels(img, area, Red), 20);
    EXPECT_GT(CountPixels(img, area, Green), 20);
    EXPECT_GT(CountPixels(img, area, Blue), 20);
    // Nothing of them inside the base line (all values positive) or below the run's length.
    const QRect inner = QRect(PixelOf(1.7, 1), PixelOf(2.7, -69)).normalized();
    EXPECT_EQ(CountPixels(img, inner, Red) + CountPixels(img, inner, Green) + CountPixels(img, inner, Blue), 0);
    const QRect below = QRect(PixelOf(2, -deepest - 2), PixelOf(10, -69)).normalized();
    EXPECT_EQ(CountPixels(img, below, Red) + CountPixels(img, below, Green) + CountPixels(img, below, Blue), 0);
    // Design load: the shaft of the scene is the one the run chose, its bell 7.5 ft across
    // just above the run's toe where the shaft itself is 3 ft, and nothing of it deeper
    // (the profile goes on to 70 ft).
    ASSERT_LT(deepest, 60);
    const double Hb = 2.25 / std::tan(45 * 3.14 / 180);
    EXPECT_GT(
        CountPixels(img, QRect(PixelOf(2.4, -deepest + Hb * 0.25), PixelOf(3.4, -deepest + Hb * 0.05)).normalized(), Grey),
        0);
    EXPECT_EQ(CountPixels(img, QRect(PixelOf(2.4, -deepest + Hb + 2), PixelOf(3.4, -deepest + Hb + 1)).normalized(), Grey),
              0);
    EXPECT_EQ(CountPixels(img, QRect(PixelOf(-1, -deepest - 2), PixelOf(1, -69)).normalized(), Grey), 0);

    // ASD/LRFD values instead: a different picture.
    v.ShowUltimateResults = 1;
    v.RedrawComplete();
    EXPECT_GT(Differing(img, Grab(), area), 0);

    // The whole scene, closer on the upper half.
    v.ShowUltimateResults = 0;
    v.ShowSoilLayers = v.ShowWaterLevel = v.ShowLocalAxes = true;
    v.ShowSoilLayerDepthLabels = true;
    v.View().PanZ = -15;
    v.Zooming(2);
    v.RedrawComplete();
    Save(Grab(), "view3d_shaft.png");
}

TEST_F(ShaftView, DiagramsSpanTheShaftFromTheTopZoneToTheToeWithTheirValues)
{
    // A 60 ft shaft with a top exclusion of 9 ft and a bottom one of 3 ft.
    Load("sand_clay_english.qn8d");
    ASSERT_EQ(data->PD, 60);
    ASSERT_EQ(data->BS, 3);
    Run();
    TDlgBlock& v = Open();
    ShaftAndDiagramsOnly(v);
    const QImage img = Grab();
    const auto coloured = [&](double top, double bottom) {
        const QRect band = QRect(PixelOf(3.3, -top), PixelOf(9, -bottom)).normalized();
        return CountPixels(img, band, Red) + CountPixels(img, band, Green) + CountPixels(img, band, Blue);
    };
    EXPECT_GT(coloured(10, 20), 20);
    EXPECT_GT(coloured(55, 59.5), 20);   // down to the toe, not 3 ft short of it
    EXPECT_EQ(coloured(-5, 8.5), 0);     // nothing above the top zone's end
    EXPECT_EQ(coloured(61, 75), 0);      // nor below the toe

    v.ShowUltimateEffectsValues = true;
    v.ShowSoilLayerDepthLabels = true;
    v.RedrawComplete();
    Save(Grab(), "view3d_sand_clay_diagrams.png");
}

TEST_F(ShaftView, EveryDisplayOptionChangesThePicture)
{
    Load("belled_clay_design_load.qn8d");
    Run();
    TDlgBlock& v = Open();
    v.ShowUltimateEffects = true;
    v.RedrawComplete();
    const QImage base = Grab();
    struct Option {
        const char* name;
        std::function<void()> toggle;
    };
    const std::vector<Option> options = {
        {"Shaft", [&] { v.ShowShaftOption(); }},
        {"Water Level", [&] { v.ShowWaterLevelOption(); }},
        {"Soil Layers", [&] { v.ShowSoilLayersOption(); }},
        {"Layer Labels", [&] { v.ShowSoilLayerLabelsOption(); }},
        {"Layer Depths", [&] { v.ShowSoilLayerDepthLabelsOption(); }},
        {"Global Axes", [&] { v.ShowLocalAxesOption(); }},
        {"Skin Friction", [&] { v.ShowSkinFriction = !v.ShowSkinFriction, v.RedrawComplete(); }},
        {"Tip Resistance", [&] { v.ShowTipResistance = !v.ShowTipResistance, v.RedrawComplete(); }},
        {"Total Capacity", [&] { v.ShowTotalCapacity = !v.ShowTotalCapacity, v.RedrawComplete(); }},
        {"Show Maximum Values", [&] { v.ShowUltimateEffectsValues = !v.ShowUltimateEffectsValues, v.RedrawComplete(); }},
        {"Size Factor", [&] { v.UltimateEffectsFactor = v.UltimateEffectsFactor == 1 ? 2 : 1, v.RedrawComplete(); }},
        {"Show Plots", [&] { v.ShowUltimateEffects = !v.ShowUltimateEffects, v.RedrawComplete(); }},
    };
    for (const Option& o : options) {
        o.toggle();
        EXPECT_GT(Differing(base, Grab()), 0) << o.name;
        o.toggle();
        EXPECT_EQ(Differing(base, Grab()), 0) << o.name << " back";
    }
}

TEST_F(ShaftView, DraggingRotatesAndTheZoomBoxIsGreenWhileDragged)
{
    Load("belled_clay_design_load.qn8d");
    Run();
    TDlgBlock& v = Open();
    v.ShowUltimateEffects = true;
    v.RedrawComplete();
    const QImage start = Grab();
    TglWindow* gl = v.GL();

    v.SetMouseOption(TMouseOption::Rotate);
    Drag(gl, {400, 300}, {520, 220});
    EXPECT_NE(v.View().AngleX, 0);
    const QImage rotated = Grab();
    Save(rotated, "view3d_rotated.png");
    EXPECT_GT(Differing(start, rotated), 1000);

    v.RestartViewButtonClick();
    EXPECT_EQ(Differing(start, Grab()), 0);

    // The zoom box: green while the button is down.
    v.SetMouseOption(TMouseOption::ZoomWindow);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 150), gl->mapToGlobal(QPointF(300, 150)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(gl, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(600, 400), gl->mapToGlobal(QPointF(600, 400)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(gl, &move);
    const QImage boxed = Grab();
    EXPECT_GT(CountPixels(boxed, QRect(300, 149, 300, 3), Green), 200);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(600, 400), gl->mapToGlobal(QPointF(600, 400)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(gl, &release);
    EXPECT_GT(v.View().ZoomFactor, 1);
    EXPECT_EQ(CountPixels(Grab(), QRect(300, 149, 300, 3), Green), 0);

    // The buttons' zoom in and out come back to the start.
    v.RestartViewButtonClick();
    v.Zooming(1.4142L);
    EXPECT_GT(Differing(start, Grab()), 0);
    v.Zooming(0.7071135624381275633L);
    v.Zooming(0);
    EXPECT_NEAR(static_cast<double>(v.View().ZoomFactor), 1, 1e-12);
}

TEST_F(ShaftView, CombinedPlotsWindowSetsTheDiagrams)
{
    Load("belled_clay_design_load.qn8d");
    Run();
    QMainWindow main;
    main.resize(1200, 900);
    main.move(0, 0);
    TDlgBlock& v = Open();
    TDlgPileDiagrams* w = v.UltimateEffectsWindow(&main);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(v.UltimateEffectsExists());
    EXPECT_EQ(v.UltimateEffectsWindow(&main), w);  // one per view
    EXPECT_EQ(w->windowTitle(), "Combined Plots");
    // A tool window of the main window, above it only; beside the view, clear of its diagrams.
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w->windowType(), Qt::Tool);
    EXPECT_FALSE(w->frameGeometry().intersects(QRect(v.mapToGlobal(QPoint(0, 0)), v.size())));
    std::vector<std::string> shown;
    w->ShowMessage = [&](const std::string& s) { shown.push_back(s); };

    // "Show Plots" is off at creation; the other controls follow it.
    EXPECT_FALSE(w->CheckBoxPileDiagrams->isChecked());
    for (QWidget* c : std::initializer_list<QWidget*>{w->RadioGroupPlots, w->CheckBoxSkinFriction, w->CheckBoxDistValues,
                                                      w->EditDistFactor, w->UpButton})
        EXPECT_FALSE(c->isEnabled());
    const QImage off = Grab();
    w->CheckBoxPileDiagrams->click();
    EXPECT_TRUE(v.ShowUltimateEffects);
    EXPECT_TRUE(w->EditDistFactor->isEnabled());
    const QImage on = Grab();
    EXPECT_GT(Differing(off, on), 0);

    w->CheckBoxTipResistance->click();
    EXPECT_FALSE(v.ShowTipResistance);
    w->CheckBoxDistValues->click();
    EXPECT_TRUE(v.ShowUltimateEffectsValues);
    w->RadioDesign->click();
    EXPECT_EQ(v.ShowUltimateResults, 1);
    w->RadioUltimate->click();
    EXPECT_EQ(v.ShowUltimateResults, 0);

    EXPECT_EQ(w->EditDistFactor->text(), "1");
    w->UpButton->click();
    EXPECT_EQ(w->EditDistFactor->text(), "2");
    EXPECT_EQ(v.UltimateEffectsFactor, 2);
    w->DownButton->click();
    w->DownButton->click();
    EXPECT_EQ(w->EditDistFactor->text(), "0.9");
    EXPECT_DOUBLE_EQ(static_cast<double>(v.UltimateEffectsFactor), 0.9);
    w->EditDistFactor->setText("1.5");
    EXPECT_EQ(v.UltimateEffectsFactor, 1.5L);
    // Not a number: a message, and the factor stays.
    w->EditDistFactor->setText("abc");
    EXPECT_EQ(v.UltimateEffectsFactor, 1.5L);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "'abc' is not a valid floating point value");
    w->UpButton->click();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(w->EditDistFactor->text(), "abc");
    w->EditDistFactor->setText("1");

    // Placed about three quarters across and halfway down the main window, within it.
    const QRect g = w->frameGeometry();
    EXPECT_LE(g.right(), main.frameGeometry().right() + 1);
    EXPECT_LE(g.bottom(), main.frameGeometry().bottom() + 1);
    EXPECT_GT(g.center().x(), main.frameGeometry().center().x());
    Save(w->grab().toImage(), "combined_plots_options.png");

    w->CloseButton->click();
    EXPECT_FALSE(v.UltimateEffectsExists());
}

}  // namespace
}  // namespace quarn::test
