#include "app/ui/main_form.h"

#include "app/core/document/file_names.h"
#include "app/core/shell/install_layout.h"
#include "app/core/shell/recent_files.h"
#include "app/core/shell/release_info.h"
#include "app/core/shell/window_placement.h"
#include "app/ui/batch_dialog.h"
#include "app/ui/dialogs/input_dialog_host.h"
#include "app/ui/program_launcher.h"
#include "app/ui/qt_run_ui.h"
#include "app/ui/qt_settings_store.h"
#include "app/ui/qt_shell_dialogs.h"
#include "app/ui/quarn_application.h"
#include "app/ui/text_file_window.h"
#include "graphics/model/result_length.h"
#include "app/ui/window_keys.h"
#include "graphics/ui/plot_form.h"
#include "graphics/ui/plot_menu.h"
#include "graphics/ui/side_view.h"
#include "widgets/mdi_child.h"
#include "widgets/refusal.h"

#include <QAction>
#include <QApplication>
#include <QWindow>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace quarn {

namespace {

// The service a caller gave, or else one of the window's own, made by make and kept in own.
template <typename Service, typename Make>
Service* givenOrOwn(Service* given, std::unique_ptr<Service>& own, Make make)
{
    if (given)
        return given;
    own = make();
    return own.get();
}

}  // namespace

TMainForm::TMainForm(IProjectFiles& files, TMainFormServices services)
{
    fMdiArea = new QMdiArea(this);
    setCentralWidget(fMdiArea);
    setAcceptDrops(true);

    ISettingsStore* store =
        givenOrOwn(services.Settings, fOwnSettings, [] { return std::make_unique<TQtSettingsStore>(); });
    fDialogs = givenOrOwn(services.Dialogs, fOwnDialogs, [this] { return std::make_unique<TQtShellDialogs>(this); });
    fRunUi = givenOrOwn(services.RunUi, fOwnRunUi, [this] { return std::make_unique<TQtRunUi>(this); });
    fBatchFiles =
        givenOrOwn(services.BatchFiles, fOwnBatchFiles, [] { return std::make_unique<TQtBatchFileDialogs>(); });
    fDialogPrompts =
        givenOrOwn(services.DialogPrompts, fOwnDialogPrompts, [] { return std::make_unique<TQtDialogPrompts>(); });
    fLauncher = services.LaunchWatchMilliseconds > 0 ? new TProgramLauncher(this, services.LaunchWatchMilliseconds)
                                                     : new TProgramLauncher(this);
    if (services.OpenDocument) {
        fOpenDocument = [open = services.OpenDocument](const QString& path, const std::function<void()>&,
                                                       const std::function<void()>& onSettled) {
            const bool opened = open(path);
            onSettled();
            return opened;
        };
    } else {
        // The desktop's opener, watched for a failure (no viewer for the type); Qt's own
        // where there is none.
        fOpenDocument = [this](const QString& path, std::function<void()> onFailure, std::function<void()> onSettled) {
            if (!FindProgram("xdg-open").empty())
                return fLauncher->Start({"xdg-open", QFile::encodeName(path).toStdString()}, std::move(onFailure),
                                        std::move(onSettled));
            const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
            onSettled();
            return opened;
        };
    }
    fDefaultTextEditor = services.DefaultTextEditor ? services.DefaultTextEditor : [] { return DesktopTextEditor(); };
    fProgramFolder = services.ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : services.ProgramFolder;
    fDocument = std::make_unique<TProjectDocument>(*this, *fDialogs, files, *store);
    // A plot's Show opens its window as a child window of the work area.
    for (int n = 1; n <= TPlotCatalogue::PlotCount; ++n)
        fDocument->Plots().Plot(n).SetWindowFactory(MdiPlotWindowFactory(*fMdiArea));
    // With no editor remembered, the desktop's is looked for when an editor is first needed
    // (DesktopEditor), not here: asking the desktop takes its helper programs' time.
    Commands().ReadCreateSettings({}, DefaultProjectFolder(fProgramFolder.toStdString(), QDir::homePath().toStdString()));

    createCommands();
    createToolBar();
    // The active plot window's "&Plot" menu joins the menu bar.
    connect(fMdiArea, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* frame) {
                MergePlotMenu(*menuBar(), frame);
                if (!frame)
                    return;
                // Every window of the work area (plots and text windows too) closes by key.
                InstallCloseKeys(*frame);
                // The work area maximises a window that becomes active after a maximised one;
                // a window without a maximise box (a data window of its own size) stays
                // restored and framed.
                const bool canMaximize = (frame->windowFlags() & Qt::WindowMaximizeButtonHint)
                                         || !(frame->windowFlags() & Qt::CustomizeWindowHint);
                if (frame->isMaximized() && (!canMaximize || frame->minimumSize() == frame->maximumSize()))
                    frame->showNormal();
            });
    attachShellHandlers();
    createExportDialog(services.Export);
    attachMenuCommands();
    attach3DViewCommands();

    resize(1024, 720);
}

TMainForm::~TMainForm()
{
    // The child windows go now, before the document whose project and tables they show,
    // while their going can still be told to this window.
    for (QPointer<QObject>& window : fWindows)
        delete window.data();
    for (QMdiSubWindow* frame : fMdiArea->subWindowList(QMdiArea::CreationOrder))
        delete frame;
    delete fDlgExport;
    delete fBatch.data();
    fDocument.reset();
}

void TMainForm::Start(const QStringList& arguments)
{
    const std::string startFolder = QDir::currentPath().toStdString();
    std::string first;
    if (!arguments.isEmpty())
        first = arguments.constFirst().toStdString();
    RunGuarded([&] { Commands().Start(arguments.isEmpty() ? nullptr : &first, startFolder); });
    // A project must exist whatever happened above.
    if (!fDocument->HasProject())
        RunGuarded([&] { Commands().OpenNewFile(); });
}

QWidget* TMainForm::OpenChild(TChildKind kind, const std::function<QWidget*(QWidget* parent)>& make,
                             const std::function<void(QWidget* window)>& prepare)
{
    QPointer<QWidget>& child = fChildren[ChildSlot(kind)];
    bool created = false;
    if (!fDocument->Exists(kind) || !child) {
        created = true;
        QWidget* window = nullptr;
        QObject* watched = nullptr;
        if (IsTopLevelKind(kind)) {
            window = make(this);
            // A window of the main window (transient for it): it stays above the main
            // window when the work area is clicked.
            window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
            window->setAttribute(Qt::WA_DeleteOnClose);
            watched = window;
        } else {
            window = make(nullptr);
            QMdiSubWindow* frame = fMdiArea->addSubWindow(window);
            frame->setAttribute(Qt::WA_DeleteOnClose);
            watched = frame;
        }
        child = window;
        fDocument->SetExists(kind, true);
        // Windows gone already leave their places to the new one.
        const auto gone = [](const QPointer<QObject>& w) { return w.isNull(); };
        fWindows.erase(std::remove_if(fWindows.begin(), fWindows.end(), gone), fWindows.end());
        fWindows.emplace_back(watched);
        connect(watched, &QObject::destroyed, this, [this, kind, window] { forgetChild(kind, window); });
        InstallCloseKeys(*static_cast<QWidget*>(watched));
        if (IsTopLevelKind(kind)) {
            ForwardMenuKeys(*window, *menuBar(), *this);
            ForwardCommandKeys(*window, *this);
        }
        if (prepare)
            prepare(window);
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget())) {
        frame->show();
        // The work area has placed it by now; it is kept inside.
        if (created)
            PlaceChild(child);
        keepClearOfTopLevelChildren(*frame);
        fMdiArea->setActiveSubWindow(frame);
    } else {
        if (created)
            PlaceChild(child);
        child->show();
        child->raise();
        child->activateWindow();
    }
    return child;
}

const std::string& TMainForm::DesktopEditor()
{
    // None found is not kept: an editor installed meanwhile is found the next time.
    if (!fDesktopEditor || fDesktopEditor->empty()) {
        fDesktopEditor = fDefaultTextEditor();
        // Found, it becomes the setting while none is set, and so is remembered.
        if (Settings().WordProcessor.empty())
            Settings().WordProcessor = *fDesktopEditor;
    }
    return *fDesktopEditor;
}

std::string TMainForm::TextEditor()
{
    const std::string& setting = Settings().WordProcessor;
    if (setting.find_first_not_of(" \t") != std::string::npos)
        return setting;
    return DesktopEditor();
}

void TMainForm::PlaceChild(QWidget* window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        const QSize area = fMdiArea->viewport()->size();
        if (!fMdiArea->isVisible() || area.isEmpty())
            return;
        const QSize minimum = frame->minimumSize().expandedTo(frame->minimumSizeHint());
        const TWindowRect fitted = FitInside({frame->x(), frame->y(), frame->width(), frame->height()},
                                             {0, 0, area.width(), area.height()}, minimum.width(), minimum.height());
        frame->setGeometry(fitted.X, fitted.Y, fitted.Width, fitted.Height);
        return;
    }
    QScreen* screen = isVisible() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The window manager's frame around it, as around the main window.
    const QMargins margins = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                    geometry().top() - frameGeometry().top(),
                                                    frameGeometry().right() - geometry().right(),
                                                    frameGeometry().bottom() - geometry().bottom())
                                         : QMargins();
    const int frameWidth = margins.left() + margins.right();
    const int frameHeight = margins.top() + margins.bottom();
    const QRect anchor = isVisible() ? frameGeometry() : available;
    const TWindowRect centred = CenteredOn(window->width() + frameWidth, window->height() + frameHeight,
                                           {anchor.x(), anchor.y(), anchor.width(), anchor.height()});
    const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint());
    const TWindowRect fitted = FitInside(centred, {available.x(), available.y(), available.width(), available.height()},
                                         minimum.width() + frameWidth, minimum.height() + frameHeight);
    window->resize(fitted.Width - frameWidth, fitted.Height - frameHeight);
    window->move(fitted.X, fitted.Y);
}

void TMainForm::keepClearOfTopLevelChildren(QMdiSubWindow& frame)
{
    const QSize area = fMdiArea->viewport()->size();
    if (!fMdiArea->isVisible() || area.isEmpty() || frame.isMaximized())
        return;
    // The multiple-lengths and design-charts windows stay above the work area: a window of
    // the work area coming forward moves out from under them where there is room.
    std::vector<TWindowRect> covering;
    std::vector<QWidget*> windows;
    for (TChildKind kind : {TChildKind::ncvary, TChildKind::ncchart}) {
        QWidget* window = fChildren[ChildSlot(kind)].data();
        if (!window || !window->isVisible() || window->isMinimized())
            continue;
        const QRect outer = window->frameGeometry();
        const QPoint topLeft = fMdiArea->viewport()->mapFromGlobal(outer.topLeft());
        covering.push_back({topLeft.x(), topLeft.y(), outer.width(), outer.height()});
        windows.push_back(window);
    }
    if (covering.empty())
        return;
    if (const auto clear = ClearOf({frame.x(), frame.y(), frame.width(), frame.height()}, covering,
                                   {0, 0, area.width(), area.height()})) {
        frame.move(clear->X, clear->Y);
        return;
    }
    // No room in the work area: the windows above it move aside on the screen instead, where
    // the screen has room beside the window coming forward.
    QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QPoint frameTopLeft = frame.mapToGlobal(QPoint(0, 0));
    const TWindowRect shown{frameTopLeft.x(), frameTopLeft.y(), frame.width(), frame.height()};
    for (QWidget* window : windows) {
        const QRect outer = window->frameGeometry();
        if (!outer.intersects(QRect(shown.X, shown.Y, shown.Width, shown.Height)))
            continue;
        if (const auto aside = ClearOf({outer.x(), outer.y(), outer.width(), outer.height()}, {shown},
                                       {available.x(), available.y(), available.width(), available.height()}))
            window->move(aside->X, aside->Y);
    }
}

TDlgSideView* TMainForm::OpenSideView()
{
    return qobject_cast<TDlgSideView*>(OpenChild(TChildKind::Side, [this](QWidget* parent) -> QWidget* {
        // After a run the view draws the shaft the results are for.
        const auto resultLength = [this]() -> std::optional<Extended> {
            const TProgramData& data = Project();
            return ResultShaftLength(fDocument->Plots().Plot(TPlotCatalogue::pltCombine), data.METHOD,
                                     data.UseElevation, data.ValElevation);
        };
        auto* view = new TDlgSideView(Project(), *fDocument->Tables().D, parent, nullptr, resultLength);
        // Closed, the view is gone for the document at once: the next command makes a new one.
        view->OnClosed = [this, view] { forgetChild(TChildKind::Side, view); };
        return view;
    }));
}

void TMainForm::forgetChild(TChildKind kind, const QWidget* window)
{
    if (!fDocument)
        return;
    QPointer<QWidget>& child = fChildren[ChildSlot(kind)];
    // A window of the same kind opened since keeps its flag.
    if (child && child.data() != window)
        return;
    child = nullptr;
    if (fDocument->Exists(kind))
        fDocument->ChildClosed(kind);
}

QWidget* TMainForm::activeDataWindow() const
{
    // One of the two windows kept above the main window, when the user is in it.
    for (TChildKind kind : {TChildKind::ncvary, TChildKind::ncchart})
        if (QWidget* window = fChildren[ChildSlot(kind)].data(); window && window->isVisible() && window->isActiveWindow())
            return window;
    if (fMdiArea->subWindowList().isEmpty())
        return nullptr;
    QMdiSubWindow* frame = fMdiArea->currentSubWindow();
    return frame ? frame->widget() : nullptr;
}

bool TMainForm::CommitActiveChild()
{
    if (auto* child = qobject_cast<TMdiChild*>(activeDataWindow()))
        return child->CommitEntries();
    return true;
}

bool TMainForm::CommitDataWindows()
{
    // A refusal already on its way (a window that refused as it lost the activation to this
    // command) is the one box: the command stops with it.
    if (RefusalPending())
        return false;
    // The window the user is in first, then the others of the work area, then the two above.
    QWidget* active = activeDataWindow();
    std::vector<QWidget*> windows;
    if (active)
        windows.push_back(active);
    for (QMdiSubWindow* frame : fMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (frame->widget() != active)
            windows.push_back(frame->widget());
    for (TChildKind kind : {TChildKind::ncvary, TChildKind::ncchart})
        if (QWidget* window = fChildren[ChildSlot(kind)].data(); window && window != active)
            windows.push_back(window);
    for (QWidget* window : windows) {
        auto* child = qobject_cast<TMdiChild*>(window);
        if (!child || child->CommitEntries())
            continue;
        // The window that holds the refused entry comes forward, its entry focused.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
            if (window != active)
                fMdiArea->setActiveSubWindow(frame);
        } else {
            window->showNormal();
            window->raise();
            window->activateWindow();
        }
        return false;
    }
    return true;
}

void TMainForm::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void TMainForm::ShowResultCommands(const TResultFlags&)
{
    // The result buttons' rules read the document's flags.
    UpdateCommandStates();
}

bool TMainForm::HideAll()
{
    bool allClosed = true;
    for (QMdiSubWindow* frame : fMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        QWidget* window = frame->widget();
        // A closed window is deleted by the event loop; it is gone for the document now.
        if (!frame->close()) {
            allClosed = false;
            continue;
        }
        for (int k = 0; k < kChildKindCount; ++k)
            if (fChildren[static_cast<std::size_t>(k)].data() == window)
                forgetChild(static_cast<TChildKind>(k), window);
    }
    return allClosed;
}

bool TMainForm::ReleaseChildWindows()
{
    return CommitDataWindows();
}

void TMainForm::Set3DViewCommandsVisible(bool visible)
{
    Menu(TMenuKey::View3D)->menuAction()->setVisible(visible);
    using K = TCommandKey;
    for (const K button : {K::PanningMode, K::ZoomingMode, K::RotatingMode, K::ZoomWindowMode, K::ZoomIn, K::ZoomOut,
                           K::RestartView})
        Action(button)->setVisible(visible);
}

void TMainForm::ShowProjectStateInWindows(const QWidget* writer)
{
    for (const auto& child : fChildren)
        if (auto* window = qobject_cast<TMdiChild*>(child.data()))
            window->ShowProjectState();
    ShowProjectInWindowsAbove(writer);
}

void TMainForm::ShowProjectInWindowsAbove(const QWidget* writer)
{
    // Their values are the project's whenever this is called: a window's edits are written
    // back before any command runs and as the user leaves it.
    for (TChildKind kind : {TChildKind::ncvary, TChildKind::ncchart})
        if (auto* window = qobject_cast<TMdiChild*>(fChildren[ChildSlot(kind)].data()); window && window != writer)
            window->LoadEntries();
}

void TMainForm::ProjectReplaced()
{
    // The windows that stay open over New, Open and the batch (the two above the main window)
    // show the project now open.
    reloadDataWindows();
}

void TMainForm::ReloadUnitDialogs()
{
    for (TChildKind kind : {TChildKind::DSP, TChildKind::PI, TChildKind::cPP, TChildKind::ncPP, TChildKind::SP})
        if (auto* child = qobject_cast<TMdiChild*>(fChildren[ChildSlot(kind)].data()))
            child->LoadEntries();
}

void TMainForm::OpenDroppedFile(const QString& path)
{
    RunGuarded([&] { Commands().FileDropped(path.toStdString()); });
}

QString TMainForm::GetReleaseDate()
{
    const TCalendarDate date = ReleaseDate();
    return QLocale().toString(QDate(date.Year, date.Month, date.Day), QLocale::LongFormat);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool allow = false;
    RunGuarded([&] { allow = CommitDataWindows() && (!fDocument->HasProject() || Commands().CloseQuery()); });
    if (!allow) {
        event->ignore();
        return;
    }
    RunGuarded([&] {
        Commands().Closing();
        HideAll();
    });
    event->accept();
}

bool TMainForm::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WinIdChange) {
        QPointer<TMainForm> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self || !self->windowHandle())
                return;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window == self.data() || !window->parentWidget() || window->parentWidget()->window() != self.data())
                    continue;
                QWindow* handle = window->windowHandle();
                if (!handle || handle->transientParent() == self->windowHandle())
                    continue;
                handle->setTransientParent(self->windowHandle());
                // The window manager reads the owner when the window is mapped.
                if (window->isVisible() && !window->isMinimized()) {
                    window->hide();
                    window->show();
                }
            }
        });
    }
    return handled;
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
    menuCommit();
    const TRecentFiles& recent = Settings().Recent;
    for (int i = 0; i < TRecentFiles::Capacity; ++i) {
        QAction* item = Action(RecentFileKey(i));
        if (i < recent.NumberPrevFile()) {
            item->setText(QString::fromStdString(RecentFileCaption(i, recent.PrevFile(i), Settings().CurDir)));
            item->setVisible(true);
        } else {
            item->setVisible(false);
        }
    }
}

QList<QWidget*> TMainForm::windowMenuWindows() const
{
    QList<QWidget*> windows;
    for (QMdiSubWindow* frame : fMdiArea->subWindowList(QMdiArea::CreationOrder))
        windows.append(frame);
    // Then the windows of their own above the main window.
    for (TChildKind kind : {TChildKind::ncvary, TChildKind::ncchart})
        if (QWidget* window = fChildren[ChildSlot(kind)].data(); window && window->isVisible())
            windows.append(window);
    return windows;
}

void TMainForm::ArrangeMenuClick()
{
    const QList<QWidget*> windows = windowMenuWindows();
    for (int i = 0; i < kWindowItemCount; ++i) {
        QAction* item = Action(WindowItemKey(i));
        if (i < windows.size()) {
            item->setText(windows[i]->windowTitle());
            item->setData(i);
            item->setVisible(true);
        } else {
            item->setVisible(false);
        }
    }
}

void TMainForm::ActivateMenuClick(int index)
{
    const QList<QWidget*> windows = windowMenuWindows();
    if (index < 0 || index >= windows.size())
        return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(windows[index])) {
        frame->showNormal();
        keepClearOfTopLevelChildren(*frame);
        fMdiArea->setActiveSubWindow(frame);
        return;
    }
    QWidget* window = windows[index];
    window->showNormal();
    window->raise();
    window->activateWindow();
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
