// Printed pages and saved pictures of every plot of the four examples: the legend box lies
// inside the frame, or beside the graph inside the target, and covers no drawn curve, and
// every tick label lies inside the page or picture, at the Font Size menu's Default, 2 and 4
// times it, on Letter and A4 in both orientations and in pictures at 72 and 150 pixels per
// inch.

#include "example_plots.h"
#include "graphics/layout/legend_place.h"
#include "graphics/layout/plot_axes.h"
#include "graphics/ui/plot_drawing.h"
#include "graphics/ui/plot_fonts.h"
#include "graphics/ui/plot_form.h"
#include "graphics/ui/plot_menu.h"
#include "graphics/ui/plot_legend.h"
#include "ui_support/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarn {
namespace {

namespace fs = std::filesystem;
using test::TExampleRun;

const char* const kExamples[] = {"sand_clay_english", "clay_rock_si", "belled_clay_design_load",
                                 "gravels_multiple_lengths"};

// A picture of 6 x 4 inches at ppi, as "Save Attributes" makes it.
QImage Picture(int ppi)
{
    QImage image(6 * ppi, 4 * ppi, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(ppi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

std::unique_ptr<QPrinter> Page(QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(size));
    printer->setPageOrientation(orientation);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    return printer;
}

// The first pixel of a drawn curve, every pixel along its lines counted, that box (grown by
// half the pen) covers; nothing when none is.
std::optional<std::string> CoveredCurve(const TPixelRect& box, const TDrawArea& area, const TFloatRect& bounds,
                                        const TGraphPlot& plot)
{
    if (plot.LineCount() == 0 || plot.Lines(0).Count() < 2)
        return std::nullopt;
    const double pen = CurvePenWidth(area.RX, plot.WidthLine) / 2.0;
    for (int i = 0; i < plot.LineCount(); ++i) {
        const TLine& line = plot.Lines(i);
        if (!line.Active() || !line.Visible())
            continue;
        std::vector<std::pair<double, double>> points;
        for (int j = 0; j < line.Count(); ++j)
            if (const auto at = LogicToScreen(area, bounds, plot.XOnTop, line[j].x, line[j].y))
                points.push_back({at->X, at->Y});
        for (std::size_t j = 1; j < points.size(); ++j) {
            const auto [x0, y0] = points[j - 1];
            const auto [x1, y1] = points[j];
            const double segment = std::hypot(x1 - x0, y1 - y0);
            const int steps = std::max(1, static_cast<int>(std::ceil(segment)));
            for (int k = 0; k <= steps; ++k) {
                const double t = static_cast<double>(k) / steps;
                const double x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
                if (x >= box.Left - pen && x <= box.Right + pen &&
                    y >= box.Top - pen && y <= box.Bottom + pen)
                    return "curve " + std::to_string(i) + " near point " + std::to_string(j);
            }
        }
    }
    return std::nullopt;
}

// The boxes of the tick labels the drawing writes on target (device) for the plot, as it
// places them: the x labels centred on their ticks beside the x axis, the y labels reading
// upward left of the graph.
std::vector<TPixelRect> TickLabelBoxes(QPaintDevice* device, const TDrawArea& a, const TFloatRect& bounds,
                                       const TGraphPlot& plot)
{
    const int S = ScaledFontHeight(a.FontHeight, a.SizeFont);
    const std::optional<TMarkSpacing> spacing = ComputeMarkSpacing(a, bounds, plot.Yreversed, S);
    if (!spacing)
        return {};
    const QFontMetrics metrics(PlotFont(a.FontHeight, 400, a.SizeFont), device);
    const auto width = [&](const TTick& t) { return metrics.horizontalAdvance(PlotString(TickLabel(t.Value))); };
    const int h = metrics.height();
    const TPixelRect& g = a.GraphArea;
    std::vector<TPixelRect> boxes;
    const std::vector<TTick> xTicks = XTicks(a, bounds, *spacing, plot.XOnTop);
    const int xStride = LabelStride(xTicks, width, S / 2);
    for (const TTick& t : xTicks)
        if (Labelled(t, xStride)) {
            const int w = width(t);
            const int top = plot.XOnTop ? g.Top - h - a.RY / 32 : g.Bottom + a.RY / 16;
            boxes.push_back({t.Pixel - w / 2, top, t.Pixel - w / 2 + w, top + h});
        }
    const std::vector<TTick> yTicks = YTicks(a, bounds, *spacing, plot.XOnTop);
    const int yStride = LabelStride(yTicks, width, S / 2);
    for (const TTick& t : yTicks)
        if (Labelled(t, yStride)) {
            const int w = width(t);
            const int from = plot.XOnTop ? std::max(t.Pixel + w / 2, g.Top + w) : std::min(t.Pixel + w / 2, g.Bottom);
            const int left = g.Left - h - a.RX / 32;
            boxes.push_back({left, from - w, left + h, from});
        }
    return boxes;
}

// The Font Size menu's item of tag triggered, as the user picks it.
void ChooseFontSize(TPlotForm& form, int tag)
{
    for (QAction* action : form.Menu()->FontSize->actions())
        if (!action->isSeparator() && action->data().toInt() == tag) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no Font Size item " << tag;
}

bool Inside(const TPixelRect& box, const TPixelRect& frame)
{
    return box.Left >= frame.Left && box.Top >= frame.Top && box.Right <= frame.Right && box.Bottom <= frame.Bottom;
}

// The box inside the graph's frame, or inside the target right of the graph (and its soil
// column), or inside the target below all that the plot draws, clear of them.
bool InsideOrBeside(const TPixelRect& box, const TDrawArea& a, const TPixelRect& target)
{
    if (Inside(box, a.GraphArea))
        return true;
    const int right = std::max(a.GraphArea.Right, a.LayersArea.Width() > 0 ? a.LayersArea.Right : 0);
    return Inside(box, target) && (box.Left > right || box.Top > a.Bounds.Bottom);
}

class PlotTargets : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.resize(1100, 780);
        area = new QMdiArea(&frame);
        frame.setCentralWidget(area);
        frame.show();
    }
    void TearDown() override { CloseAll(); }
    TPlotForm* Open(TGraphPlot& plot)
    {
        plot.SetWindowFactory(MdiPlotWindowFactory(*area));
        plot.Show();
        QApplication::processEvents();
        QMdiSubWindow* sub = area->activeSubWindow();
        return sub ? qobject_cast<TPlotForm*>(sub->widget()) : nullptr;
    }
    void CloseAll()
    {
        area->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The legend dragged by the mouse by (dx, dy).
    static void DragLegend(TPlotForm& form, int dx, int dy)
    {
        QWidget* legend = form.Legend();
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, legend->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(legend, &event);
        };
        send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
        send(QEvent::MouseMove, {5 + dx, 5 + dy}, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {5 + dx, 5 + dy}, Qt::NoButton);
    }
    // Prints the page into build/screenshots/NAME.pdf and makes NAME.png of it.
    static void PrintShot(TPlotForm& form, QPrinter& printer, const std::string& name)
    {
        const std::string pdf = test::ScreenshotPath(name + ".pdf").string();
        printer.setOutputFileName(QString::fromStdString(pdf));
        ASSERT_TRUE(form.PrintPage(printer)) << name;
        const std::string png = test::ScreenshotPath(name).string();
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                       QStringLiteral("-singlefile"), QString::fromStdString(pdf),
                                                       QString::fromStdString(png)});
        EXPECT_TRUE(fs::is_regular_file(png + ".png")) << name;
    }
    static void PictureShot(TPlotForm& form, int ppi, const std::string& name)
    {
        QImage image = Picture(ppi);
        form.RenderImage(image);
        EXPECT_TRUE(image.save(QString::fromStdString(test::ScreenshotPath(name + ".png").string()), "PNG")) << name;
    }

    QMainWindow frame;
    QMdiArea* area = nullptr;
};

TEST_F(PlotTargets, TheLegendCoversNoCurveOnAnyPageOrPicture)
{
    struct Target {
        const char* name;
        std::unique_ptr<QPrinter> printer;  // a page, or a picture at ppi
        int ppi = 0;
    };
    std::vector<Target> targets;
    targets.push_back({"Letter portrait", Page(QPageSize::Letter, QPageLayout::Portrait)});
    targets.push_back({"Letter landscape", Page(QPageSize::Letter, QPageLayout::Landscape)});
    targets.push_back({"A4 portrait", Page(QPageSize::A4, QPageLayout::Portrait)});
    targets.push_back({"A4 landscape", Page(QPageSize::A4, QPageLayout::Landscape)});
    targets.push_back({"picture at 72 ppi", nullptr, 72});
    targets.push_back({"picture at 150 ppi", nullptr, 150});
    int checked = 0, beside = 0;
    for (const char* example : kExamples) {
        TExampleRun run(std::string("examples/") + example);
        ASSERT_TRUE(run.Read()) << example;
        for (int n = 1; n <= TPlotCatalogue::PlotCount; ++n) {
            TGraphPlot& plot = run.Plot(n);
            if (plot.LineCount() == 0 || plot.Lines(0).Count() < 2)
                continue;
            for (int sizeFont : {10, 20, 40}) {
                TPlotForm* form = Open(plot);
                ASSERT_NE(form, nullptr) << example << " plot " << n;
                ChooseFontSize(*form, sizeFont);
                ASSERT_EQ(plot.SizeFont, sizeFont);
                const TPlotView view = form->View();
                for (const Target& t : targets) {
                    const std::string what = std::string(example) + " plot " + std::to_string(n) + " font " +
                                             std::to_string(sizeFont) + " " + t.name;
                    QImage picture = t.printer ? QImage() : Picture(t.ppi);
                    const TDrawArea target = t.printer ? form->PaperLayout(*t.printer) : form->ImageLayout(picture);
                    QPaintDevice* device = t.printer ? static_cast<QPaintDevice*>(t.printer.get()) : &picture;
                    const TPrintedLegendLayout legend = PrintedLegendLayout(device, target, plot, view);
                    const TDrawArea& a = legend.Area;
                    const TPixelRect& box = legend.Box;
                    EXPECT_EQ(box, PrintedLegendBox(device, target, plot, view)) << what;
                    EXPECT_TRUE(InsideOrBeside(box, a, target.Bounds)) << what;
                    const std::optional<std::string> covered = CoveredCurve(box, a, form->LogicBounds(), plot);
                    EXPECT_FALSE(covered) << what << ": " << covered.value_or("");
                    // The page or the picture, in the layout's pixels.
                    const QRect page = t.printer ? t.printer->pageLayout().paintRectPixels(t.printer->resolution())
                                                 : QRect();
                    const TImageScale scale = ImageScaleOf(picture.width(), picture.height(), picture.logicalDpiX(),
                                                           picture.logicalDpiY(), target.RX, target.RY);
                    const TPixelRect whole = t.printer ? TPixelRect{0, 0, page.width(), page.height()}
                                                       : TPixelRect{0, 0, scale.Width, scale.Height};
                    const std::vector<TPixelRect> labels = TickLabelBoxes(device, a, form->LogicBounds(), plot);
                    EXPECT_FALSE(labels.empty()) << what;
                    for (const TPixelRect& label : labels)
                        EXPECT_TRUE(Inside(label, whole)) << what << ": a tick label at " << label.Left << ", "
                                                          << label.Top << " beyond the target";
                    if (!Inside(box, a.GraphArea) && ++beside <= 6 && !t.printer) {
                        // A few of these pictures to look at.
                        form->RenderImage(picture);
                        const std::string name = std::string("legend_outside_") + example + "_plot" +
                                                 std::to_string(n) + "_font" + std::to_string(sizeFont) + "_" +
                                                 std::to_string(t.ppi);
                        EXPECT_TRUE(picture.save(QString::fromStdString(test::ScreenshotPath(name + ".png").string())))
                            << what;
                    }
                    // A big font keeps three tick steps each way on the target.
                    const int step = 6 * ScaledFontHeight(a.FontHeight, a.SizeFont);
                    if (a.SizeFont > 10) {
                        EXPECT_GE(a.GraphArea.Width() / step, kMinTargetSteps) << what;
                        EXPECT_GE(a.GraphArea.Height() / step, kMinTargetSteps) << what;
                    }
                    ++checked;
                }
                CloseAll();
            }
            plot.SizeFont = 10;
        }
    }
    EXPECT_GT(checked, 4 * 12 * 3 * 6);
    std::printf("%d targets, the legend outside the graph on %d\n", checked, beside);
}

TEST_F(PlotTargets, ThePagesAndPicturesOfTheTrial)
{
    // The t-z curves of the SI example, whose last curve ends in the corner the page would
    // choose for its larger box.
    TExampleRun english("examples/sand_clay_english");
    ASSERT_TRUE(english.Read());
    {
        TExampleRun si("examples/clay_rock_si");
        ASSERT_TRUE(si.Read());
        TPlotForm* form = Open(si.Plot(TPlotCatalogue::pltTz));
        ASSERT_NE(form, nullptr);
        auto page = Page(QPageSize::Letter, QPageLayout::Landscape);
        PrintShot(*form, *page, "printed_clay_rock_si_tz");
        PictureShot(*form, 150, "picture_clay_rock_si_tz_150");
        form->SizeClick(40);
        PrintShot(*form, *page, "printed_clay_rock_si_tz_4x");
        CloseAll();
        PictureShot(*Open(english.Plot(TPlotCatalogue::pltTz)), 72, "picture_sand_clay_english_tz_72");
        CloseAll();
        PictureShot(*Open(english.Plot(TPlotCatalogue::pltLoad)), 72, "picture_sand_clay_english_load_72");
        CloseAll();
        // At four times the font on a portrait page no place in the graph is clear of the
        // load curves, nor is there room beside it: the box goes below the plot.
        {
            TPlotForm* load = Open(english.Plot(TPlotCatalogue::pltLoad));
            ASSERT_NE(load, nullptr);
            load->SizeClick(40);
            auto portrait = Page(QPageSize::Letter, QPageLayout::Portrait);
            PrintShot(*load, *portrait, "printed_sand_clay_english_load_4x_letter_portrait");
            const TDrawArea target = load->PaperLayout(*portrait);
            const TPrintedLegendLayout legend =
                PrintedLegendLayout(portrait.get(), target, english.Plot(TPlotCatalogue::pltLoad), load->View());
            EXPECT_GT(legend.Box.Top, legend.Area.Bounds.Bottom);
            EXPECT_FALSE(CoveredCurve(legend.Box, legend.Area, load->LogicBounds(), english.Plot(TPlotCatalogue::pltLoad)));
            english.Plot(TPlotCatalogue::pltLoad).SizeFont = 10;
            CloseAll();
        }
        TPlotForm* upper = Open(si.Plot(TPlotCatalogue::pltUpper));
        ASSERT_NE(upper, nullptr);
        PrintShot(*upper, *page, "printed_clay_rock_si_upper");
        CloseAll();
    }
    // The combined plot of the English example: the legend dragged, then the font made four
    // times larger: the legend stays where the user left it on the screen, and the page
    // keeps the toe of every curve in view.
    TGraphPlot& combined = english.Plot(TPlotCatalogue::pltCombine);
    combined.ShowLayers = true;
    TPlotForm* form = Open(combined);
    ASSERT_NE(form, nullptr);
    // To the middle of the graph.
    const QPoint before = form->Legend()->pos();
    const TPixelRect& g = form->DrawWindow().GraphArea;
    const QPoint to((g.Left + g.Right) / 2 - form->Legend()->width() / 2, (g.Top + g.Bottom) / 2);
    DragLegend(*form, to.x() - before.x(), to.y() - before.y());
    EXPECT_EQ(form->Legend()->pos(), to);
    const TLegendPlace place = form->LegendPlace();
    form->SizeClick(20);
    EXPECT_EQ(form->LegendPlace(), place);
    form->SizeClick(40);
    EXPECT_EQ(form->LegendPlace(), place);
    for (auto [size, orientation, name] :
         {std::tuple{QPageSize::Letter, QPageLayout::Portrait, "printed_sand_clay_english_combined_4x_letter_portrait"},
          std::tuple{QPageSize::A4, QPageLayout::Landscape, "printed_sand_clay_english_combined_4x_a4_landscape"}}) {
        auto page = Page(size, orientation);
        PrintShot(*form, *page, name);
        const TDrawArea target = form->PaperLayout(*page);
        EXPECT_LT(target.SizeFont, 40) << name;
        const TPrintedLegendLayout legend = PrintedLegendLayout(page.get(), target, combined, form->View());
        EXPECT_FALSE(CoveredCurve(legend.Box, legend.Area, form->LogicBounds(), combined)) << name;
    }
    PictureShot(*form, 72, "picture_sand_clay_english_combined_4x_72");
    PictureShot(*form, 150, "picture_sand_clay_english_combined_4x_150");
    CloseAll();
    // The belled example's combined plot with its soil column: the last layer's name in view.
    TExampleRun belled("examples/belled_clay_design_load");
    ASSERT_TRUE(belled.Read());
    belled.Plot(TPlotCatalogue::pltCombine).ShowLayers = true;
    TPlotForm* bell = Open(belled.Plot(TPlotCatalogue::pltCombine));
    ASSERT_NE(bell, nullptr);
    auto page = Page(QPageSize::A4, QPageLayout::Portrait);
    PrintShot(*bell, *page, "printed_belled_clay_design_load_combined");
    PictureShot(*bell, 72, "picture_belled_clay_design_load_combined_72");
}

}  // namespace
}  // namespace quarn
