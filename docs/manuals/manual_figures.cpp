// The pictures of the manuals, drawn by the program's own windows and drawing routines:
//   manual_figures [--check] FIGURES_FOLDER EXAMPLES_FOLDER QUARN
// shaft_geometry.png: the shaft illustration of the Drilled-Shaft Properties window;
// tz_curves.png, qw_curves.png: the normalized side and tip curves of the load-transfer
// method, from the analysis library's own tables, drawn by the plot window's drawing;
// main_window.png, result_plot.png, elevation_view.png: the main window, a plot window and
// the elevation view on an example project that QUARN (the command-line run) has analysed,
// the windows bearing the program's own icon (app/icons.qrc) as the program sets it.
//
// Beside the pictures, figures.txt records what each one shows: every text its window or
// drawing draws (titles, captions, labels, notes, table cells, axis labels, legend names),
// its window's size and the icon of each window it shows (the program's icon set it draws,
// by name: figure_icons.h). With
// --check nothing is written: the windows are made again as for the pictures and what they
// show now is compared with that record; every difference is printed and the exit status is
// 1, so that a window changed since its figure was drawn is seen (then draw the figures
// again: cmake --build build --target manual_figures_refresh).
#include "figure_icons.h"

#include "app/core/document/project_files.h"
#include "app/core/document/shell_view.h"
#include "app/ui/dialogs/shaft_picture.h"
#include "app/ui/main_form.h"
#include "graphics/model/graph_plot.h"
#include "graphics/ui/plot_drawing.h"
#include "graphics/ui/plot_form.h"
#include "settlement/normalized_curves.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace quarn;

// The desktop's dialogs never show: a figure run answers nothing and reports what it was told.
class TSilentDialogs : public IShellDialogs {
public:
    TSaveAnswer AskSaveChanges() override { return TSaveAnswer::No; }
    std::optional<TOpenChoice> ChooseProjectToOpen(const std::string&) override { return std::nullopt; }
    std::optional<std::string> ChooseProjectToSave(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "manual_figures: %s\n", text.c_str()); }
    bool AskShowReadOnly(const std::string&) override { return false; }
    TChangedFileAnswer AskChangedFile(const std::string&) override { return TChangedFileAnswer::Cancel; }
};

// A paint engine that draws nothing and keeps the texts drawn with it.
class TTextRecorder : public QPaintEngine {
public:
    TTextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override
    {
        const QString text = item.text().simplified();
        if (!text.isEmpty())
            Texts.insert(text.toStdString());
    }
    Type type() const override { return QPaintEngine::User; }

    std::set<std::string> Texts;
};

// A page of a given size and resolution for the recorder.
class TTextPage : public QPaintDevice {
public:
    TTextPage(QSize size, int dpiX, int dpiY) : fSize(size), fDpiX(dpiX), fDpiY(dpiY) {}
    QPaintEngine* paintEngine() const override { return &fRecorder; }
    const std::set<std::string>& Texts() const { return fRecorder.Texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return fSize.width();
        case PdmHeight: return fSize.height();
        case PdmWidthMM: return fSize.width() * 254 / (10 * fDpiX);
        case PdmHeightMM: return fSize.height() * 254 / (10 * fDpiY);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmPhysicalDpiX: return fDpiX;
        case PdmDpiY: case PdmPhysicalDpiY: return fDpiY;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize fSize;
    int fDpiX, fDpiY;
    mutable TTextRecorder fRecorder;
};

// What the figures show, one line each: "NAME: KIND: VALUE".
using TRecord = std::vector<std::string>;

void recordTexts(TRecord& record, const char* name, const std::set<std::string>& texts)
{
    for (const std::string& text : texts)
        record.push_back(std::string(name) + ": text: " + text);
}

// The texts a window draws (itself and every window shown inside it), and its title.
void recordWindow(TRecord& record, const char* name, QWidget& window)
{
    TTextPage page(window.size(), window.logicalDpiX(), window.logicalDpiY());
    {
        QPainter painter(&page);
        window.render(&painter);
    }
    std::set<std::string> texts = page.Texts();
    texts.insert(window.windowTitle().simplified().toStdString());
    recordTexts(record, name, texts);
    record.push_back(std::string(name) + ": size: " + std::to_string(window.width()) + " x " +
                     std::to_string(window.height()));
}

bool save(const QImage& image, const QString& folder, const char* name, bool check)
{
    if (check)
        return !image.isNull();
    if (image.isNull() || !image.save(folder + QLatin1Char('/') + QLatin1String(name))) {
        std::fprintf(stderr, "manual_figures: cannot write %s\n", name);
        return false;
    }
    return true;
}

// A window's picture with its caption drawn above it (the offscreen platform draws no frame).
QImage withCaption(QWidget& window)
{
    const QPixmap body = window.grab();
    const int bar = 24;
    QImage image(body.width(), body.height() + bar, QImage::Format_RGB32);
    image.fill(QColor(40, 60, 110));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(8, 0, body.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    painter.drawPixmap(0, bar, body);
    return image;
}

QImage shaftGeometry(TRecord& record)
{
    QImage image(1080, 780, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, image.width(), image.height());
    DrawShaftIllustration(painter, whole);
    TTextPage page(image.size(), image.logicalDpiX(), image.logicalDpiY());
    {
        QPainter texts(&page);
        DrawShaftIllustration(texts, whole);
    }
    recordTexts(record, "shaft_geometry.png", page.Texts());
    return image;
}

// The clay and sand curves, each bound a curve, drawn as the plot window draws a plot.
QImage normalizedCurves(bool side, TRecord& record)
{
    TGraphPlot plot;
    plot.SetLineCount(6);
    plot.SetCount(engine::kCurvePoints);
    const char* bounds[] = {"trend", "upper bound", "lower bound"};
    for (int soil = 0; soil < 2; ++soil) {
        const bool sand = soil == 1;
        const engine::CurveRatios& movement = side ? engine::sideMovementRatios(sand) : engine::tipMovementRatios();
        for (int bound = 0; bound < 3; ++bound) {
            const auto load = side ? engine::sideTransferRatios(sand, engine::kBoundTrend + bound)
                                   : engine::tipLoadRatios(sand, engine::kBoundTrend + bound);
            TLine& line = plot.Lines(soil * 3 + bound);
            line.SetLineName(std::string(sand ? "sand, " : "clay, ") + bounds[bound]);
            for (int j = 0; j < engine::kCurvePoints; ++j)
                line[j] = {100 * static_cast<Extended>(movement[static_cast<std::size_t>(j)]),
                           load ? static_cast<Extended>((*load)[static_cast<std::size_t>(j)]) : 0};
        }
    }
    plot.Caption = side ? "Normalized side load-transfer (t-z) curves" : "Normalized tip load-movement (Q-w) curves";
    plot.XCaption = side ? "Side movement w / D" : "Tip movement wq / Dq";
    plot.XUnits = "%";
    plot.YCaption = side ? "Load transfer t / tmax" : "Tip load Q / Qult";
    plot.YUnits = "-";
    plot.XOnTop = false;  // loads upwards, as the curves are published
    plot.Markers = 1;
    std::unique_ptr<TPlotForm> form(TPlotForm::Create(plot));
    if (!form)
        return {};
    form->resize(800, 560);
    QImage image(1200, 840, QImage::Format_RGB32);
    image.setDotsPerMeterX(5669);  // 144 dpi: the screen's drawing at one and a half times its size
    image.setDotsPerMeterY(5669);
    image.fill(Qt::white);
    form->RenderImage(image);
    // The texts of the same drawing (its layout is that of the picture).
    TTextPage page(image.size(), image.logicalDpiX(), image.logicalDpiY());
    {
        QPainter texts(&page);
        DrawPlot(texts, form->ImageLayout(image), plot, form->View());
    }
    recordTexts(record, side ? "tz_curves.png" : "qw_curves.png", page.Texts());
    return image;
}

QMdiSubWindow* activeChild(TMainForm& form)
{
    const auto areas = form.findChildren<QMdiArea*>();
    return areas.isEmpty() ? nullptr : areas.front()->activeSubWindow();
}

bool trigger(TMainForm& form, TCommandKey key)
{
    QAction* command = form.Action(key);
    if (!command || !command->isEnabled()) {
        std::fprintf(stderr, "manual_figures: the command %s is not available\n", form.CommandTable().Name(key).c_str());
        return false;
    }
    command->trigger();
    QApplication::processEvents();
    return true;
}

// The program's own icon in every size it is drawn at, as the program sets it (app/main.cpp).
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/quarn-%1.png").arg(size), QSize(size, size));
    return icon;
}

std::vector<std::string> readLines(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

constexpr const char* kRecordHead =
    "# What each figure of the manuals shows, as manual_figures drew it: every text its window\n"
    "# or drawing draws, the window's size and the icon of each window shown (the name of the\n"
    "# program's icon set it draws). The manuals' test runs manual_figures --check, which makes the\n"
    "# windows again and compares what they show now with these lines. Written by\n"
    "#   cmake --build build --target manual_figures_refresh\n"
    "# with the figures themselves; do not edit.\n";

// The record written beside the figures, or compared with the one there.
bool keepRecord(const TRecord& record, const QString& figures, bool check)
{
    const QString path = figures + QStringLiteral("/figures.txt");
    if (!check) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << kRecordHead;
        for (const std::string& line : record)
            out << line << "\n";
        out.close();
        if (!out) {
            std::fprintf(stderr, "manual_figures: cannot write figures.txt\n");
            return false;
        }
        return true;
    }
    const std::vector<std::string> kept = readLines(path);
    const std::vector<std::string> differences = FigureRecordDifferences(kept, record);
    for (const std::string& line : differences)
        std::printf("%s\n", line.c_str());
    if (kept.empty())
        std::printf("no record in %s\n", path.toStdString().c_str());
    return differences.empty() && !kept.empty();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool check = argc > 1 && std::string(argv[1]) == "--check";
    if (argc != (check ? 5 : 4)) {
        std::fprintf(stderr, "usage: manual_figures [--check] FIGURES_FOLDER EXAMPLES_FOLDER QUARN\n");
        return 2;
    }
    char** folders = argv + (check ? 2 : 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setWindowIcon(programIcon());
    // Absolute: opening the project makes its folder the current one.
    const QString figures = QFileInfo(QString::fromLocal8Bit(folders[0])).absoluteFilePath();
    const QString examples = QFileInfo(QString::fromLocal8Bit(folders[1])).absoluteFilePath();
    const QString quarnTool = QFileInfo(QString::fromLocal8Bit(folders[2])).absoluteFilePath();
    if (!check)
        QDir().mkpath(figures);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, work.filePath(QStringLiteral("settings")));

    TRecord record;
    bool ok = save(shaftGeometry(record), figures, "shaft_geometry.png", check);
    ok = save(normalizedCurves(true, record), figures, "tz_curves.png", check) && ok;
    ok = save(normalizedCurves(false, record), figures, "qw_curves.png", check) && ok;

    // The example of the User's Manual's tutorial, analysed as quarn analyses it.
    const QString project = work.filePath(QStringLiteral("sand_clay_english.qn8d"));
    if (!QFile::copy(examples + QStringLiteral("/sand_clay_english.qn8d"), project))
        return 1;
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(quarnTool, {project});
    if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        std::fprintf(stderr, "manual_figures: quarn could not analyse the example:\n%s\n",
                     run.readAll().constData());
        return 1;
    }
    TProjectFiles files;
    TSilentDialogs dialogs;
    TMainFormServices services;
    services.Dialogs = &dialogs;
    services.OpenDocument = [](const QString&) { return false; };
    services.DefaultTextEditor = [] { return std::string(); };
    TMainForm form(files, services);
    form.Start({});
    form.Commands().OpenFileName(project.toStdString(), 1);
    form.resize(960, 620);
    form.show();
    QApplication::processEvents();

    // One figure of the main window as it is now.
    const auto figure = [&](const char* name) {
        recordWindow(record, name, form);
        RecordFigureIcons(record, name, form);
        return save(withCaption(form), figures, name, check);
    };
    ok = trigger(form, TCommandKey::SoilLayerData) && ok;
    ok = figure("main_window.png") && ok;
    if (QMdiSubWindow* child = activeChild(form))
        child->close();

    ok = trigger(form, TCommandKey::LoadSettlementButton) && ok;
    if (QMdiSubWindow* child = activeChild(form)) {
        child->showMaximized();
        QApplication::processEvents();
        ok = figure("result_plot.png") && ok;
        child->close();
    } else {
        ok = false;
    }
    ok = trigger(form, TCommandKey::ViewShaftElevation) && ok;
    if (QMdiSubWindow* child = activeChild(form)) {
        child->showMaximized();
        QApplication::processEvents();
        ok = figure("elevation_view.png") && ok;
    } else {
        ok = false;
    }
    ok = keepRecord(record, figures, check) && ok;
    return ok ? 0 : 1;
}
