#include "app/ui/main_form.h"

#include "app/core/file_names.h"
#include "app/core/project_plot_data.h"
#include "app/core/recent_files.h"
#include "app/core/release_info.h"
#include "app/core/table_comments.h"
#include "widgets/mdi_child.h"
#include "app/ui/qt_settings_store.h"
#include "app/ui/qt_shell_dialogs.h"
#include "app/ui/quarn_application.h"
#include "graphics/ui/plot_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>

namespace quarn {

namespace {

// The program that opens text files when none is remembered: the desktop's opener.
QString defaultWordProcessor()
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return opener.isEmpty() ? QStringLiteral("xdg-open") : opener;
}

bool isTopLevelKind(TChildKind kind)
{
    return kind == TChildKind::ncvary || kind == TChildKind::ncchart;
}

std::size_t slot(TChildKind kind)
{
    return static_cast<std::size_t>(kind);
}

}  // namespace

TMainForm::TMainForm(IProjectFiles& files, TMainFormServices services)
{
    fMdiArea = new QMdiArea(this);
    setCentralWidget(fMdiArea);
    setAcceptDrops(true);
    // A plot's Show opens its window as a child window of the work area.
    for (int n = 1; n <= TPlotCatalogue::PlotCount; ++n)
        fPlots.Plot(n).SetWindowFactory(MdiPlotWindowFactory(*fMdiArea));

    ISettingsStore* store = services.Settings;
    if (!store) {
        fOwnSettings = std::make_unique<TQtSettingsStore>();
        store = fOwnSettings.get();
    }
    fDialogs = services.Dialogs;
    if (!fDialogs) {
        fOwnDialogs = std::make_unique<TQtShellDialogs>(this);
        fDialogs = fOwnDialogs.get();
    }
    fProgramFolder = services.ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : services.ProgramFolder;
    fCommands = std::make_unique<TProjectCommands>(*this, *this, *fDialogs, files, *store);
    fCommands->ReadCreateSettings(defaultWordProcessor().toStdString(), fProgramFolder.toStdString());

    createMenus();
    createToolBar();

    fTables.D->Comments = kLayerTableComments;
    fTables.tblDataSand->Comments = kSandTableComments;
    fTables.tblDataClay->Comments = kClayTableComments;

    resize(1024, 720);
}

TMainForm::~TMainForm()
{
    // Child windows go before the project and the tables they show.
    HideAll();
    for (auto& child : fChildren)
        delete child.data();
    fCommands.reset();
}

void TMainForm::Start(const QStringList& arguments)
{
    const std::string startFolder = QDir::currentPath().toStdString();
    std::string first;
    if (!arguments.isEmpty())
        first = arguments.constFirst().toStdString();
    RunGuarded([&] { fCommands->Start(arguments.isEmpty() ? nullptr : &first, startFolder); });
    // A project must exist whatever happened above.
    if (!fCommands->HasProject())
        RunGuarded([&] { fCommands->OpenNewFile(); });
}

QAction* TMainForm::Action(const QString& name) const
{
    return findChild<QAction*>(name);
}

QMenu* TMainForm::Menu(const QString& name) const
{
    return findChild<QMenu*>(name);
}

bool TMainForm::Exists(TChildKind kind) const
{
    return !fChildren[slot(kind)].isNull();
}

QWidget* TMainForm::OpenChild(TChildKind kind, const std::function<QWidget*(QWidget* parent)>& make)
{
    QPointer<QWidget>& child = fChildren[slot(kind)];
    if (!child) {
        if (isTopLevelKind(kind)) {
            child = make(this);
            child->setWindowFlag(Qt::Window);
            child->setAttribute(Qt::WA_DeleteOnClose);
        } else {
            child = make(nullptr);
            QMdiSubWindow* frame = fMdiArea->addSubWindow(child);
            frame->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget())) {
        frame->show();
        fMdiArea->setActiveSubWindow(frame);
    } else {
        child->show();
        child->raise();
        child->activateWindow();
    }
    return child;
}

bool TMainForm::CommitActiveChild()
{
    if (fMdiArea->subWindowList().isEmpty())
        return true;
    QMdiSubWindow* frame = fMdiArea->currentSubWindow();
    if (!frame)
        return true;
    if (auto* child = qobject_cast<TMdiChild*>(frame->widget()))
        return child->CommitEntries();
    return true;
}

void TMainForm::SetDataChanged(bool changed)
{
    FChanged = changed;
    if (!changed)
        for (TGridTable* table : fTables.All())
            table->SetChanged(false);
}

bool TMainForm::DataChanged() const
{
    if (FChanged)
        return true;
    for (TGridTable* table : fTables.All())
        if (table->Changed())
            return true;
    return false;
}

void TMainForm::ReloadUnitDialogs()
{
    for (TChildKind kind : {TChildKind::DSP, TChildKind::PI, TChildKind::cPP, TChildKind::ncPP, TChildKind::SP})
        if (auto* child = qobject_cast<TMdiChild*>(fChildren[slot(kind)].data()))
            child->LoadEntries();
}

void TMainForm::ShowMessage(const std::string& text)
{
    fDialogs->ShowMessage(text);
}

void TMainForm::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void TMainForm::ShowResultCommands(const TResultState& state)
{
    Action(QStringLiteral("SpeedButton5"))->setEnabled(state.ReportExists);
    for (const char* name : {"SpeedButton8", "SpeedButton9", "SpeedButton10"})
        Action(QString::fromLatin1(name))->setEnabled(state.ShowOutput);
    for (const char* name : {"SpeedButton22", "SpeedButton23"})
        Action(QString::fromLatin1(name))->setEnabled(state.ShowOutput && state.showtzcurves);
}

void TMainForm::SetLrfdColumnsVisible(bool visible)
{
    fTables.D->Columns(kRFSideCol).SetVisible(visible);
    fTables.D->Columns(kRFTipCol).SetVisible(visible);
    fTables.D->Updater();
}

void TMainForm::HideAll()
{
    for (QMdiSubWindow* frame : fMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        QPointer<QMdiSubWindow> guard(frame);
        frame->close();
        // Gone now, not later: the project it shows may be replaced next.
        delete guard.data();
    }
}

void TMainForm::Close3DView()
{
    fChildren[slot(TChildKind::Block)] = nullptr;
    Menu(QStringLiteral("Show3DView"))->menuAction()->setVisible(false);
    for (int n = 14; n <= 20; ++n)
        Action(QStringLiteral("SpeedButton%1").arg(n))->setVisible(false);
}

bool TMainForm::ReadPlotData(const std::string& plotFile, TResultState& state)
{
    return ReadPlotData(plotFile, false, state);
}

bool TMainForm::ReadPlotData(const std::string& plotFile, bool ReportErrors, TResultState& state)
{
    return ReadProjectPlotData(plotFile, ReportErrors, fPlots, Project(), state,
                               [this](const std::string& text) { fDialogs->ShowMessage(text); });
}

void TMainForm::OpenDroppedFile(const QString& path)
{
    RunGuarded([&] { fCommands->FileDropped(path.toStdString()); });
}

QString TMainForm::GetReleaseDate()
{
    const TCalendarDate date = ReleaseDate();
    return QLocale().toString(QDate(date.Year, date.Month, date.Day), QLocale::LongFormat);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool allow = false;
    RunGuarded([&] { allow = CommitActiveChild() && (!fCommands->HasProject() || fCommands->CloseQuery()); });
    if (!allow) {
        event->ignore();
        return;
    }
    RunGuarded([&] {
        fCommands->Closing();
        HideAll();
    });
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasUrls() && !data->urls().isEmpty() && data->urls().constFirst().isLocalFile())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasUrls() || data->urls().isEmpty() || !data->urls().constFirst().isLocalFile())
        return;
    const QString path = data->urls().constFirst().toLocalFile();
    event->acceptProposedAction();
    // Opened once the drop is over, so that no dialog runs inside the drag.
    QTimer::singleShot(0, this, [this, path] { OpenDroppedFile(path); });
}

void TMainForm::FileMenuClick()
{
    CommitActiveChild();
    const TRecentFiles& recent = Settings().Recent;
    for (int i = 0; i < TRecentFiles::Capacity; ++i) {
        QAction* item = fRecentItems[static_cast<std::size_t>(i)];
        if (i < recent.NumberPrevFile()) {
            item->setText(QString::fromStdString(RecentFileCaption(i, recent.PrevFile(i), Settings().CurDir)));
            item->setVisible(true);
        } else {
            item->setVisible(false);
        }
    }
    Action(QStringLiteral("N14"))->setVisible(recent.NumberPrevFile() > 0);
}

void TMainForm::ArrangeMenuClick()
{
    const auto frames = fMdiArea->subWindowList(QMdiArea::CreationOrder);
    for (std::size_t i = 0; i < fWindowItems.size(); ++i) {
        QAction* item = fWindowItems[i];
        if (static_cast<qsizetype>(i) < frames.size()) {
            item->setText(frames[static_cast<qsizetype>(i)]->windowTitle());
            item->setData(static_cast<int>(i));
            item->setVisible(true);
        } else {
            item->setVisible(false);
        }
    }
    Action(QStringLiteral("WindowSeparator"))->setVisible(!frames.isEmpty());
}

void TMainForm::ArrangeIcons()
{
    // Minimised child windows lined up along the bottom of the work area.
    int x = 0;
    const int bottom = fMdiArea->viewport()->height();
    for (QMdiSubWindow* frame : fMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!frame->isMinimized())
            continue;
        frame->move(x, bottom - frame->height());
        x += frame->width();
    }
}

}  // namespace quarn
