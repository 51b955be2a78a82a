// The elevation view as a window: pixel facts of its drawing, the read-out, activation in the
// work area, the moving buttons, closing, printing to a PDF file and the pictures for review.

#include "elevation_fixture.h"

#include "app/core/document/project_plot_data.h"
#include "graphics/model/plot_catalogue.h"
#include "graphics/model/plot_data_reader.h"
#include "graphics/model/result_length.h"
#include "graphics/ui/elevation_painter.h"
#include "graphics/ui/side_view.h"
#include "ui_support/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace quarn::test {
namespace {

QRgb rgb(const TBandRgb& c) { return qRgb(c.r, c.g, c.b); }

// The colours found in a rectangle of an image, with their pixel counts.
std::map<QRgb, int> coloursIn(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++found[image.pixel(x, y) | 0xff000000u];
    return found;
}

QPoint centre(const TShaftQuad& q, const TElevationMapping& m)
{
    const TPixel a = m.Map(q.TopLeft);
    const TPixel b = m.Map(q.BottomRight);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

class SideViewTest : public ::testing::Test {
protected:
    // Nine layers of 4 ft, one of each soil type; a belled shaft of 1 ft.
    void SetUp() override
    {
        data = std::make_unique<TProgramData>(host);
        data->DSTART = 1;
        data->RATIO = 2;
        data->BELANGL = 30;
        data->TOPLENG = 2;
        data->BS = 2;
        data->PD = 25;
        std::vector<std::pair<int, double>> layers;
        for (int code = 1; code <= 9; ++code)
            layers.push_back({code, 4.0 * code});
        setLayers(*host.tables.D, layers);
    }

    std::unique_ptr<TDlgSideView> makeView()
    {
        auto view = std::make_unique<TDlgSideView>(*data, *host.tables.D, nullptr, &prompts);
        view->resize(754, 422);
        view->show();
        QApplication::processEvents();
        return view;
    }

    QCheckBox* omitHatches(TDlgSideView& view) { return view.findChild<QCheckBox*>("OmitHatchCheckBox"); }

    TElevationHost host;
    std::unique_ptr<TProgramData> data;
    TRecordingPrompts prompts;
};

TEST_F(SideViewTest, EachBandHasItsSoilColourOrWhiteWithOmitHatches)
{
    auto view = makeView();
    ASSERT_FALSE(view->NoDraw());
    EXPECT_EQ(view->windowTitle(), "Elevation View");
    const TElevationMapping m = TElevationMapping::Screen(view->View().window, view->DrawingWidth(), view->height());
    const QRgb white = qRgb(255, 255, 255);

    for (bool omit : {false, true}) {
        omitHatches(*view)->setChecked(omit);
        const QImage image = view->grab().toImage();
        for (int code = 1; code <= 9; ++code) {
            // Right of the shaft and of the labels, left of the buttons, inside the band
            // (below the ground ticks in the first).
            const int yt = m.Vertical(4.0L * (code - 1) + 2) + (code == 1 ? 8 : 3);
            const int yb = m.Vertical(4.0L * code + 2) - 3;
            ASSERT_GT(yb, yt);
            const auto found = coloursIn(image, QRect(QPoint(430, yt), QPoint(590, yb)));
            const QRgb band = rgb(SoilStyle(code).colour);
            if (omit) {
                EXPECT_EQ(found.size(), 1u) << code;
                EXPECT_TRUE(found.count(white)) << code;
            } else {
                // Hatch lines in the soil colour on the window colour, nothing else.
                ASSERT_TRUE(found.count(band)) << code;
                EXPECT_GT(found.at(band), 100) << code;
                for (const auto& [colour, count] : found)
                    EXPECT_TRUE(colour == band || colour == white) << code << " " << std::hex << colour;
            }
        }
    }
}

TEST_F(SideViewTest, EachShaftSectionHasItsColour)
{
    auto view = makeView();
    const QImage image = view->grab().toImage();
    const TElevationMapping m = TElevationMapping::Screen(view->View().window, view->DrawingWidth(), view->height());
    ASSERT_EQ(view->Model().sections.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const QPoint at = centre(view->Model().sections[i], m);
        EXPECT_EQ(image.pixel(at) | 0xff000000u, rgb(kSectionColours[i])) << i;
    }
}

TEST_F(SideViewTest, PointerMoveShowsTheDepthInTheCaption)
{
    auto view = makeView();
    // Extent 0 to 36 + 3 ft; y = 211 / 422 x 39 = 19.5, less the 2 ft above the ground.
    QMouseEvent move(QEvent::MouseMove, QPointF(377, 211), view->mapToGlobal(QPointF(377, 211)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &move);
    EXPECT_EQ(view->windowTitle(), "  Depth: 17.5");
    QMouseEvent above(QEvent::MouseMove, QPointF(50, 5), view->mapToGlobal(QPointF(50, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &above);
    EXPECT_EQ(view->windowTitle(), "  Depth: -1.5");
}

TEST_F(SideViewTest, ActivationRebuildsTheOutlineAndDrawsAShaftLengthOfZeroToTheLastLayer)
{
    data->PD = 0;
    QMdiArea area;
    area.resize(1000, 700);
    auto* view = new TDlgSideView(*data, *host.tables.D, nullptr, &prompts);
    QMdiSubWindow* frame = area.addSubWindow(view);
    auto* other = area.addSubWindow(new QWidget);
    area.show();
    frame->show();
    other->show();
    area.setActiveSubWindow(frame);
    QApplication::processEvents();
    // Drawn to the last layer's bottom depth; the project keeps the length it holds.
    EXPECT_EQ(data->PD, 0);
    EXPECT_EQ(view->Model().sections[3].BottomLeft.y, 2 + 36);

    area.setActiveSubWindow(other);
    data->DSTART = 3;
    data->PD = 20;
    area.setActiveSubWindow(frame);
    EXPECT_EQ(view->Model().DSTART, 3);
    EXPECT_EQ(view->Model().GroundOffset, 6);
    EXPECT_EQ(view->Model().sections[3].BottomLeft.y, 6 + 20);
}

TEST_F(SideViewTest, TheResultsShaftIsDrawnAndTheProjectLengthLeftAlone)
{
    // A design-load run chose 20 ft; the project holds no length.
    data->PD = 0;
    std::optional<Extended> result = 20;
    auto view = std::make_unique<TDlgSideView>(*data, *host.tables.D, nullptr, &prompts, [&] { return result; });
    view->resize(754, 422);
    view->show();
    QApplication::processEvents();
    EXPECT_EQ(data->PD, 0);
    const Extended hb = BellHeight(ShaftDimensionsOf(*data));
    EXPECT_EQ(view->Model().sections[3].BottomLeft.y, 2 + 20);  // the bell's foot at the tip
    EXPECT_NEAR(static_cast<double>(view->Model().sections[2].BottomLeft.y), static_cast<double>(2 + 20 - hb), 1e-12);
    EXPECT_EQ(view->Model().extent.DBottom, 36 + 3);  // the profile still sets the extent

    // Without results the view falls back on the project's length, drawn to the last layer.
    result.reset();
    view->RebuildOutline();
    EXPECT_EQ(data->PD, 0);
    EXPECT_EQ(view->Model().sections[3].BottomLeft.y, 2 + 36);
}

TEST_F(SideViewTest, ButtonsKeepToTheRightEdge)
{
    auto view = makeView();
    auto* print = view->findChild<QPushButton*>("Button1");
    auto* close = view->findChild<QPushButton*>("OK_Button");
    ASSERT_TRUE(print && close);
    EXPECT_EQ(print->text(), "Print");
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(close->toolTip(), "Press to Close");
    EXPECT_EQ(omitHatches(*view)->toolTip(), "Click to omit hatches from printing");
    const int fromRight = view->width() - print->x();
    EXPECT_GT(fromRight, print->width());
    view->resize(1000, 500);
    QApplication::processEvents();
    EXPECT_EQ(view->width() - print->x(), fromRight);
    EXPECT_EQ(close->x(), print->x());
    EXPECT_EQ(omitHatches(*view)->x(), print->x());
    EXPECT_GT(close->y(), print->y());
    EXPECT_GT(omitHatches(*view)->y(), close->y());
}

TEST_F(SideViewTest, ButtonsAndCheckBoxStandBesideTheDrawing)
{
    auto view = makeView();
    for (const QSize size : {QSize(754, 422), QSize(1000, 500), QSize(400, 600)}) {
        view->resize(size);
        QApplication::processEvents();
        ASSERT_FALSE(view->NoDraw()) << size.width();
        const int drawingWidth = view->DrawingWidth();
        EXPECT_GT(drawingWidth, size.width() / 2) << size.width();
        for (QWidget* control : std::initializer_list<QWidget*>{view->findChild<QPushButton*>("Button1"),
                                                               view->findChild<QPushButton*>("OK_Button"),
                                                               omitHatches(*view)}) {
            EXPECT_GE(control->x(), drawingWidth) << control->objectName().toStdString() << " at " << size.width();
            EXPECT_LE(control->geometry().right(), size.width() - 1) << control->objectName().toStdString();
        }
        // The layers and the ground ticks are drawn across the drawing's width and no
        // further: the panel keeps the window colour under and between the controls.
        const QImage image = view->grab().toImage();
        const TElevationMapping mapping = TElevationMapping::Screen(view->View().window, drawingWidth, size.height());
        const int groundY = mapping.Map({0, view->Model().GroundOffset}).y;
        const int topLayerY = mapping.Map({0, view->Model().GroundOffset + view->Model().layers[0].bottomDepth / 2}).y;
        const QColor panel = view->palette().color(QPalette::Window);
        EXPECT_EQ(image.pixelColor(size.width() - 3, topLayerY), panel) << size.width();
        EXPECT_EQ(image.pixelColor(size.width() - 3, groundY), panel) << size.width();
        EXPECT_NE(image.pixelColor(drawingWidth - 3, topLayerY), panel) << size.width();
    }
}

TEST_F(SideViewTest, CloseTellsTheOwnerOnceAndFreesTheWindow)
{
    QMdiArea area;
    auto* view = new TDlgSideView(*data, *host.tables.D, nullptr, &prompts);
    int told = 0;
    view->OnClosed = [&told] { ++told; };
    QMdiSubWindow* frame = area.addSubWindow(view);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    frame->show();
    QApplication::processEvents();
    QPointer<TDlgSideView> alive(view);
    view->findChild<QPushButton*>("OK_Button")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(SideViewTest, EmptyProfileShowsANoteAndPrintsNothing)
{
    host.tables.D->SetRowCount(0);
    auto view = makeView();
    EXPECT_TRUE(view->NoDraw());
    EXPECT_EQ(view->View().problem, TElevationProblem::NoLayers);
    const QImage image = view->grab().toImage();
    // Window colour left of the buttons, but for the note across the middle.
    EXPECT_EQ(coloursIn(image, QRect(0, 0, 580, 150)).size(), 1u);
    EXPECT_EQ(coloursIn(image, QRect(0, 272, 580, 150)).size(), 1u);
    EXPECT_GT(coloursIn(image, QRect(0, 150, 754, 122)).size(), 1u);

    EXPECT_FALSE(view->Print());
    EXPECT_EQ(prompts.printerDialogs, 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith("Nothing was printed."));

    // Not for good: layers entered later are drawn at the next activation.
    setLayers(*host.tables.D, {{kClay, 30}});
    view->RebuildOutline();
    EXPECT_FALSE(view->NoDraw());
    // Nor is a window squeezed to nothing for good.
    view->resize(0, 0);
    EXPECT_EQ(view->View().problem, TElevationProblem::NoClientArea);
    view->resize(400, 300);
    EXPECT_FALSE(view->NoDraw());
}

TEST_F(SideViewTest, LayersFarOutOfOrderStillPaintAndPrint)
{
    // A layer bottom far above the ground and another far below: pixels are held in range
    // and only the visible part of a band is hatched.
    setLayers(*host.tables.D, {{kSand, -1e9}, {kClay, 1e12}, {12, 5}});
    auto view = makeView();
    ASSERT_FALSE(view->NoDraw());
    EXPECT_FALSE(view->grab().toImage().isNull());
    QImage page(1100, 850, QImage::Format_RGB32);
    QPainter painter(&page);
    EXPECT_TRUE(view->Draw2(painter, page.width(), page.height()));
}

TEST_F(SideViewTest, PrintingWithAZeroDepthTotalSaysSo)
{
    data->DSTART = 0;
    setLayers(*host.tables.D, {{kSand, 0}});
    auto view = makeView();
    EXPECT_TRUE(view->NoDraw());
    EXPECT_FALSE(view->Print());
    EXPECT_EQ(prompts.printerDialogs, 0);
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(SideViewTest, PrintsOneLandscapePageTitledSoilPileProfile)
{
    auto view = makeView();
    const std::filesystem::path pdf = ArtifactPath("side_view_print_test.pdf");
    std::filesystem::remove(pdf);

    EXPECT_FALSE(view->Print());  // cancelled
    EXPECT_EQ(prompts.printerDialogs, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));

    prompts.choose = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    // A printer of the test's own, to read its settings after the page.
    QPrinter printer(QPrinter::HighResolution);
    ASSERT_TRUE(prompts.choose(printer));
    ASSERT_TRUE(view->PrintOn(printer));
    EXPECT_EQ(printer.docName(), "Soil-Pile Profile");
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_GT(printer.width(), printer.height());
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    file.close();

    std::filesystem::remove(pdf);
    EXPECT_TRUE(view->Print());
    EXPECT_EQ(prompts.printerDialogs, 2);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(prompts.messages.size(), 0);
}

TEST_F(SideViewTest, PageDrawingKeepsTheColours)
{
    auto view = makeView();
    for (bool omit : {false, true}) {
        omitHatches(*view)->setChecked(omit);
        QImage page(1100, 850, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        ASSERT_TRUE(view->Draw2(painter, page.width(), page.height()));
        painter.end();
        const TElevationModel& model = view->Model();
        const TElevationMapping m = TElevationMapping::Page(1100, 850, model.GroundOffset, model.LastBottom());
        for (int code = 1; code <= 9; ++code) {
            const int yt = m.Vertical(4.0L * (code - 1) + 2) + 8;
            const int yb = m.Vertical(4.0L * code + 2) - 8;
            const auto found = coloursIn(page, QRect(QPoint(700, yt), QPoint(950, yb)));
            EXPECT_EQ(found.count(rgb(SoilStyle(code).colour)) > 0, !omit) << code;
        }
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(page.pixel(centre(model.sections[i], m)) | 0xff000000u, rgb(kSectionColours[i])) << i;
    }
}

TEST(SideViewExamples, SiProjectDrawsInMetres)
{
    TElevationHost host;
    std::unique_ptr<TProgramData> data = loadExample(host, "clay_rock_si.qn8d");
    ASSERT_TRUE(host.messages.empty());
    ASSERT_EQ(data->Units(), 2);
    TRecordingPrompts prompts;
    TDlgSideView view(*data, *host.tables.D, nullptr, &prompts);
    view.resize(754, 422);
    ASSERT_FALSE(view.NoDraw()) << ElevationNote(view.View().problem);
    const TElevationModel& model = view.Model();
    EXPECT_EQ(model.GroundOffset, 2 * data->DSTART);
    const TElevationScene page = BuildScene(
        model, TElevationMapping::Page(3300, 2550, model.GroundOffset, model.LastBottom()), 40, '.');
    ASSERT_FALSE(page.layers.empty());
    EXPECT_NE(page.layers[0].label.find(" m; "), std::string::npos) << page.layers[0].label;
}

// Pictures for review: examples in the work area (one with the results of its run, read from
// the run's plot data), and the printed page.
void pictureOf(const std::string& example, const std::string& picture, const std::string& pdfName = {},
               const std::string& plotData = {}, std::optional<Extended> expectedLength = {})
{
    TElevationHost host;
    std::unique_ptr<TProgramData> data = loadExample(host, example);
    ASSERT_TRUE(host.messages.empty()) << host.messages.front();
    TPlotCatalogue plots;
    TDlgSideView::TResultLength resultLength;
    if (!plotData.empty()) {
        TPlotDataProject pd = PlotDataProjectOf(*data, *host.tables.D);
        TPlotResultFlags flags;
        ASSERT_TRUE(ReadPlotData(std::string(QUARN_SOURCE_DIR) + "/tests/graphics/fixtures/" + plotData, false, plots,
                                 pd, flags, [](const std::string&) {}));
        resultLength = [&] {
            return ResultShaftLength(plots.Plot(TPlotCatalogue::pltCombine), data->METHOD, data->UseElevation,
                                     data->ValElevation);
        };
    }
    QMdiArea area;
    area.resize(860, 520);
    TRecordingPrompts prompts;
    auto* view = new TDlgSideView(*data, *host.tables.D, nullptr, &prompts, resultLength);
    QMdiSubWindow* frame = area.addSubWindow(view);
    area.show();
    frame->resize(800, 470);
    frame->show();
    area.setActiveSubWindow(frame);
    QApplication::processEvents();
    ASSERT_FALSE(view->NoDraw()) << ElevationNote(view->View().problem);
    if (expectedLength) {
        EXPECT_EQ(view->Model().sections[3].BottomLeft.y, view->Model().GroundOffset + *expectedLength);
    }
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), view->mapToGlobal(QPointF(300, 200)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(area, picture));
    if (!pdfName.empty()) {
        prompts.choose = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(ScreenshotPath(pdfName).string()));
            return true;
        };
        EXPECT_TRUE(view->Print());
    }
}

TEST(SideViewPictures, SandClayEnglish)
{
    pictureOf("sand_clay_english.qn8d", "elevation_sand_clay.png", "elevation_page.pdf");
}

TEST(SideViewPictures, BelledClayDesignLoad) { pictureOf("belled_clay_design_load.qn8d", "elevation_belled.png"); }

// After its run the design-load shaft is the one the run chose, 35 ft with its bell at the tip
// (the profile goes on to 70 ft).
TEST(SideViewPictures, BelledClayDesignLoadAfterARun)
{
    pictureOf("belled_clay_design_load.qn8d", "elevation_belled_after_run.png", {}, "belled_clay_design_load.qn8p", 35);
}

}  // namespace
}  // namespace quarn::test
