#pragma once
// The main window: it shows the project document (the project, its tables, plots, result
// flags and exists flags, and the project commands) in its menus, tool bar and work area
// of child windows. Its commands come from one command table, one action per command.

#include "app/core/commands/command_table.h"
#include "app/core/run/engine_binding.h"
#include "app/core/commands/menu_rules.h"
#include "app/core/run/numeric_locale.h"
#include "app/core/document/project_document.h"
#include "app/core/run/run_ui.h"
#include "app/core/document/shell_view.h"
#include "app/core/shell/text_editor.h"
#include "graphics/export/dlg_export.h"

#include <QMainWindow>
#include <QList>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace quarn {

class IBatchFileDialogs;
class IDialogPrompts;
class TDlgBlock;
class TDlgSideView;
class TProgramLauncher;

// What the main window uses that tests replace; empty entries take the program's own.
struct TMainFormServices {
    ISettingsStore* Settings = nullptr;
    IShellDialogs* Dialogs = nullptr;
    // The program's folder (the default project folder); the executable's folder when empty.
    QString ProgramFolder;
    // The run's and the batch's messages and wait cursor.
    IRunUi* RunUi = nullptr;
    // The batch dialog's file dialogs.
    IBatchFileDialogs* BatchFiles = nullptr;
    // The prompts of the input dialogs and the About box, and the information boxes of the
    // entries and grid editors of the windows the main window opens.
    IDialogPrompts* DialogPrompts = nullptr;
    // Opens a document (a manual) in the desktop's viewer; false when it could not.
    std::function<bool(const QString& path)> OpenDocument;
    // The text editor used while the editor setting is empty; the desktop's when not given.
    std::function<std::string()> DefaultTextEditor;
    // How long a started editor or viewer is watched for a failure (0: the usual time).
    int LaunchWatchMilliseconds = 0;
    // The spreadsheet export's opener, message box and folder.
    TExportServices Export;
};

class IBatchFileDialogs;
class TDlgBatch;

class TMainForm : public QMainWindow, public IShellView {
    Q_OBJECT
public:
    explicit TMainForm(IProjectFiles& files, TMainFormServices services = {});
    ~TMainForm() override;

    // The showing of the window: recent files, the project named by the first argument
    // (relative to the folder current at start) or a new one, the caption.
    void Start(const QStringList& arguments);

    TProjectDocument& Document() { return *fDocument; }
    TProjectCommands& Commands() { return fDocument->Commands(); }
    TProgramData& Project() { return fDocument->Project(); }
    TShellSettings& Settings() { return fDocument->Settings(); }

    // The commands, by their keys: the action of a command (shared by its menu item and its
    // tool button) and a menu.
    TCommandTable& CommandTable() { return fCommandTable; }
    const TCommandTable& CommandTable() const { return fCommandTable; }
    QAction* Action(TCommandKey command) const { return fActions[static_cast<std::size_t>(command)]; }
    QMenu* Menu(TMenuKey menu) const { return fMenus[static_cast<std::size_t>(menu)]; }
    // Attaches the handler (or the enabled rule) of a command; the command is enabled once
    // it has a handler and its rule allows.
    void SetHandler(TCommandKey command, std::function<void()> handler);
    void SetEnabledRule(TCommandKey command, std::function<bool()> rule);
    // Evaluates every command's enabled rule again (also after every menu's open event).
    void UpdateCommandStates();
    // Replaces the open event of a menu, run before the menu drops down; the File, Data,
    // Computation and Help menus' events first let the active child commit.
    void SetOpenEvent(TMenuKey menu, std::function<void()> event);
    QToolBar* ToolBar() const { return fToolBar; }
    QMdiArea* MdiArea() const { return fMdiArea; }

    // Child windows: the window of kind, made by make (with its parent) when its exists
    // flag is clear, shown and brought forward. A window in the work area belongs to it;
    // the two top-level windows belong to the main window. Closing a window deletes it
    // (later, by the event loop); its flag is cleared as it closes.
    bool Exists(TChildKind kind) const { return fDocument->Exists(kind); }
    // A new window is given to prepare (its frame set up, not yet shown), then opens wholly
    // inside its area: a work-area window inside the work area, shrunk to it where it must
    // be (it scrolls then), a top-level window centred on the main window and inside the
    // screen.
    QWidget* OpenChild(TChildKind kind, const std::function<QWidget*(QWidget* parent)>& make,
                       const std::function<void(QWidget* window)>& prepare = {});
    // Moves (and where it must, shrinks) a child window into its area as OpenChild does.
    void PlaceChild(QWidget* window);
    // Runs the deactivation handler of the active child window (a window of the work area,
    // or one of the two above the main window when the user is in it); false when it refused.
    bool CommitActiveChild();
    // Before a command that commits (Run Analysis, the batch, Save, Save As, New, Open, a
    // recent file, Exit, the unit switch): every open data window writes its entries back,
    // the one the user is in first, then the others of the work area and the two above the
    // main window. False while one refuses: that window comes forward with its one message.
    // False too, with no second message, while a refusal is on its way to the user.
    bool CommitDataWindows();
    // A data window (writer) wrote values back: every open one shows what depends on them
    // (the ticks of multiple lengths and design charts, which exclude each other), and the
    // two above the main window, writer aside, show the project's values.
    void ShowProjectStateInWindows(const QWidget* writer = nullptr);
    // The two data windows above the main window show the project's values and choices;
    // writer, the one that has just written them, is left as it is.
    void ShowProjectInWindowsAbove(const QWidget* writer = nullptr);
    // Sets the computation method (1 design load, 2 shaft length): the other method's dialog
    // closes, the project is marked changed when the method changed and the open data
    // windows reload.
    void ChangeComputationMethod(int METHOD);
    QWidget* Child(TChildKind kind) const { return fChildren[ChildSlot(kind)]; }

    // The desktop's text editor (its handler of plain text when that is a graphical program,
    // else a common editor on the PATH; empty when none): looked for once, when first needed,
    // and kept while the program runs. Found while the editor setting is empty, it becomes
    // the setting.
    const std::string& DesktopEditor();
    // The editor the program starts: the setting, or the desktop's while the setting is blank.
    std::string TextEditor();
    // The program's folder, with no trailing separator.
    const QString& ProgramFolder() const { return fProgramFolder; }
    // Starts the text editor (WordProcessor, or the desktop's while that is empty) on a
    // file; a message names a missing file. An editor that is not found, does not start or
    // stops at once with an error gives a message that names the file and where the editor
    // is set, and offers to show the file in a read-only window of the work area.
    void OpenInEditor(const QString& path);
    // Opens a manual of the program's folder in the desktop's viewer; a message names a
    // missing one, or the file when no viewer opened it.
    void OpenManual(const QString& fileName);
    // After a manual's viewer failed or its file is missing: the failure and the offer to
    // show the manual in the program's own window, and that window when the answer is yes.
    void offerManualWindow(const QString& fileName, const std::string& failure);
    // The menus' states from the project and the result files.
    TMenuProject MenuProject() const;
    TMenuResults MenuResults() const;
    TMenuFiles MenuFiles() const;
    // The batch dialog, made on first use; it lives as long as the main window.
    TDlgBatch& BatchDialog();
    // The prompts the main window gives the windows it opens (see TMainFormServices).
    IDialogPrompts& InputPrompts() const { return *fDialogPrompts; }
    TEngineBinding& EngineBinding() { return fBinding; }
    // The elevation view of the project and its layer table (View Shaft Elevation).
    TDlgSideView* OpenSideView();
    // The 3-D view (3D View): made when none exists, the 3-D commands shown; the view open.
    void Open3DView();
    TDlgBlock* Block3DView() const;

    // IShellView
    void SetCaption(const std::string& caption) override;
    void ShowResultCommands(const TResultFlags& flags) override;
    bool HideAll() override;
    bool ReleaseChildWindows() override;
    void Set3DViewCommandsVisible(bool visible) override;
    void ReloadUnitDialogs() override;
    void ProjectReplaced() override;

    // The export dialog, made with the window and shown modally by "Export Plots to Excel".
    TDlgExport* DlgExport() const { return fDlgExport; }

    // Opens a file dropped on the window (as the drop handler does).
    void OpenDroppedFile(const QString& path);
    // The release date in the user's long date format.
    static QString GetReleaseDate();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The main window's own window made again (the first OpenGL view does it): the windows
    // kept above it are told the new one.
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // main_form_commands.cpp: the actions, menus and tool bar made from the command table.
    void createCommands();
    void createToolBar();
    void attachShellHandlers();
    // main_form_export.cpp: the export dialog and its command.
    void createExportDialog(const TExportServices& services);
    void ExportExcelClick();
    // main_form_view3d.cpp: the 3-D view's commands and the "Show 3D View" menu.
    void attach3DViewCommands();
    // The 3-D view's "Combined Plots" item and window are offered: results, and the shaft shown.
    bool CombinedPlotsAvailable();
    void Show3DViewClick();
    void runCommand(TCommandKey key);
    // main_form_menus.cpp: the Data, Computation, Graphics and Help commands and the rules
    // of their menus.
    void attachMenuCommands();
    void applyStates(const TMenuStates& states);
    void setUnits(int units);
    void setDesignMethod(int NLRFD);
    void runAnalysis();
    void editorFailed(const QString& path, const std::string& editor, TEditorFailure failure);
    // Every open data window loads its entries from the project again.
    void reloadDataWindows();
    // The data window the user is in: one of the two above the main window when it is the
    // active window, else the work area's current window; none when there is none.
    QWidget* activeDataWindow() const;
    void projectChanged();
    std::string projectFile(const char* extension) const;
    void commandChanged(const TCommand& command);
    // The separators shown with an item (TCommand::ShownWith) take its visibility.
    void showSeparators();

    // Shows a plot's window, titled as its Graphics item.
    void showPlot(int plot);
    void FileMenuClick();
    void ArrangeMenuClick();
    void ArrangeIcons();
    void ActivateMenuClick(int index);
    // The windows the Window menu lists: the work area's, then the top-level child windows.
    QList<QWidget*> windowMenuWindows() const;
    // A work-area window moved out from under the top-level child windows where there is room.
    void keepClearOfTopLevelChildren(QMdiSubWindow& frame);
    // A child window has gone (closed or destroyed): its slot and exists flag are cleared.
    void forgetChild(TChildKind kind, const QWidget* window);

    std::unique_ptr<ISettingsStore> fOwnSettings;
    std::unique_ptr<IShellDialogs> fOwnDialogs;
    IShellDialogs* fDialogs = nullptr;
    std::unique_ptr<TProjectDocument> fDocument;
    QString fProgramFolder;

    TCommandTable fCommandTable;
    std::array<QAction*, kCommandKeyCount> fActions{};
    std::array<QMenu*, kMenuKeyCount> fMenus{};
    std::array<std::function<void()>, kMenuKeyCount> fOpenEvents;
    std::vector<std::pair<QAction*, TCommandKey>> fSeparators;
    QMdiArea* fMdiArea = nullptr;
    QToolBar* fToolBar = nullptr;
    TDlgExport* fDlgExport = nullptr;
    std::array<QPointer<QWidget>, kChildKindCount> fChildren;
    // A menu is open or has just closed: its open event has let the active child commit.
    bool fMenuOpen = false;
    // That commit was refused (its message shown): the menu's committing commands do not run.
    bool fMenuCommitRefused = false;
    // The open events' commit.
    void menuCommit();

    std::unique_ptr<IRunUi> fOwnRunUi;
    IRunUi* fRunUi = nullptr;
    std::unique_ptr<IBatchFileDialogs> fOwnBatchFiles;
    IBatchFileDialogs* fBatchFiles = nullptr;
    std::unique_ptr<IDialogPrompts> fOwnDialogPrompts;
    IDialogPrompts* fDialogPrompts = nullptr;
    // Opens a document; the callback runs when the viewer stopped at once with an error.
    // Opens a document in the desktop's viewer: onFailure when the viewer fails, onSettled
    // once it has started or failed (the wait cursor ends then).
    std::function<bool(const QString&, std::function<void()> onFailure, std::function<void()> onSettled)>
        fOpenDocument;
    std::function<std::string()> fDefaultTextEditor;
    std::optional<std::string> fDesktopEditor;  // the answer of fDefaultTextEditor, once asked
    TProgramLauncher* fLauncher = nullptr;
    TEngineBinding fBinding;
    TProcessNumericLocale fLocale;
    QPointer<TDlgBatch> fBatch;
    // Every child window made (its frame in the work area), closed ones that wait for their
    // deletion included; the main window's end deletes what is left before the document goes.
    std::vector<QPointer<QObject>> fWindows;
};

}  // namespace quarn
