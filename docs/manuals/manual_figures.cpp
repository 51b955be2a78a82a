// The pictures of the manuals, drawn at build time by the program's own drawing routines:
//   manual_figures FIGURES_FOLDER EXAMPLES_FOLDER QUARN
// shaft_geometry.png: the shaft illustration of the Drilled-Shaft Properties window;
// tz_curves.png, qw_curves.png: the normalized side and tip curves of the load-transfer
// method, from the analysis library's own tables, drawn by the plot window's drawing;
// main_window.png, result_plot.png, elevation_view.png: the main window, a plot window and
// the elevation view on an example project that QUARN (the command-line run) has analysed.
#include "app/core/document/project_files.h"
#include "app/core/document/shell_view.h"
#include "app/ui/dialogs/shaft_picture.h"
#include "app/ui/main_form.h"
#include "graphics/model/graph_plot.h"
#include "graphics/ui/plot_form.h"
#include "settlement/normalized_curves.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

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
};

bool save(const QImage& image, const QString& folder, const char* name)
{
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

QImage shaftGeometry()
{
    QImage image(1080, 780, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawShaftIllustration(painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

// The clay and sand curves, each bound a curve, drawn as the plot window draws a plot.
QImage normalizedCurves(bool side)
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: manual_figures FIGURES_FOLDER EXAMPLES_FOLDER QUARN\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString figures = QString::fromLocal8Bit(argv[1]);
    const QString examples = QString::fromLocal8Bit(argv[2]);
    const QString quarnTool = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(figures);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, work.filePath(QStringLiteral("settings")));

    bool ok = save(shaftGeometry(), figures, "shaft_geometry.png");
    ok = save(normalizedCurves(true), figures, "tz_curves.png") && ok;
    ok = save(normalizedCurves(false), figures, "qw_curves.png") && ok;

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

    ok = trigger(form, TCommandKey::SoilLayerData) && ok;
    ok = save(withCaption(form), figures, "main_window.png") && ok;
    if (QMdiSubWindow* child = activeChild(form))
        child->close();

    ok = trigger(form, TCommandKey::LoadSettlementButton) && ok;
    if (QMdiSubWindow* child = activeChild(form)) {
        child->showMaximized();
        QApplication::processEvents();
        ok = save(withCaption(form), figures, "result_plot.png") && ok;
        child->close();
    } else {
        ok = false;
    }
    ok = trigger(form, TCommandKey::ViewShaftElevation) && ok;
    if (QMdiSubWindow* child = activeChild(form)) {
        child->showMaximized();
        QApplication::processEvents();
        ok = save(withCaption(form), figures, "elevation_view.png") && ok;
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
