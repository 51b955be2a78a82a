#pragma once
// The main window: the frame of the child windows, its menus and tool bar, the project
// commands and the settings. Its plain decisions live in TProjectCommands.

#include "app/core/project_commands.h"
#include "app/core/shell_view.h"
#include "data/main_tables.h"
#include "data/program_data.h"
#include "graphics/model/plot_catalogue.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace quarn {

// The windows that the main window keeps one instance of, each with its exists flag.
enum class TChildKind {
    Title,       // TitleExists: project title
    DSP,         // DSPExists: drilled-shaft properties
    Options,     // OptionsExists: control options
    ncPP,        // ncPPExists: design load
    cPP,         // cPPExists: shaft length
    PI,          // PIExists: water table
    SP,          // SPExists: factors of safety
    Side,        // SideExists: elevation view
    SoilLayers,  // SoilLayersExists: soil-layer table editor
    Soil,        // SoilExists: layer parameters
    Block,       // BlockExists: 3-D view
    ncvary,      // ncvaryExists: multiple shaft lengths (a top-level window)
    ncchart,     // ncchartExists: design charts (a top-level window)
};
inline constexpr int kChildKindCount = 13;

// What the main window uses that tests replace; empty entries take the program's own.
struct TMainFormServices {
    ISettingsStore* Settings = nullptr;
    IShellDialogs* Dialogs = nullptr;
    // The program's folder (the default project folder); the executable's folder when empty.
    QString ProgramFolder;
};

class TMainForm : public QMainWindow, public TProjectHost, public IShellView {
    Q_OBJECT
public:
    explicit TMainForm(IProjectFiles& files, TMainFormServices services = {});
    ~TMainForm() override;

    // The showing of the window: recent files, the project named by the first argument
    // (relative to the folder current at start) or a new one, the caption.
    void Start(const QStringList& arguments);

    TProjectCommands& Commands() { return *fCommands; }
    TProgramData& Project() { return fCommands->Project(); }
    TShellSettings& Settings() { return fCommands->Settings; }
    // The 26 plots, numbered as TPlotCatalogue says.
    TPlotCatalogue& Plots() { return fPlots; }

    // The window's commands and tool buttons by their component names ("FileNew",
    // "SpeedButton5", ...), and its menus ("FileMenu", "Show3DView", ...).
    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    QToolBar* ToolBar() const { return fToolBar; }
    QMdiArea* MdiArea() const { return fMdiArea; }

    // Child windows.
    bool Exists(TChildKind kind) const;
    // The window of kind, made by make (with its parent) when it does not exist, shown and
    // brought forward; closing it frees it and clears its flag.
    QWidget* OpenChild(TChildKind kind, const std::function<QWidget*(QWidget* parent)>& make);
    // Runs the deactivation handler of the active child window; false when it refused.
    bool CommitActiveChild();

    // TProjectHost
    TMainTables& Tables() override { return fTables; }
    void CloseChildWindows() override { HideAll(); }
    void SetDataChanged(bool changed) override;
    void ReloadUnitDialogs() override;
    void ShowMessage(const std::string& text) override;

    // IShellView
    void SetCaption(const std::string& caption) override;
    void ShowResultCommands(const TResultState& state) override;
    void SetLrfdColumnsVisible(bool visible) override;
    void HideAll() override;
    bool BlockExists() const override { return Exists(TChildKind::Block); }
    void Close3DView() override;
    bool DataChanged() const override;
    bool ReadPlotData(const std::string& plotFile, TResultState& state) override;
    // Reads the plot-data file into the plots, ID2 into the project and the curve flags
    // into state; with ReportErrors a failure is shown in an information box.
    bool ReadPlotData(const std::string& plotFile, bool ReportErrors, TResultState& state);

    // Opens a file dropped on the window (as the drop handler does).
    void OpenDroppedFile(const QString& path);
    // The release date in the user's long date format.
    static QString GetReleaseDate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createMenus();
    void createToolBar();
    QAction* addCommand(QMenu* menu, const char* name, const char* caption, std::function<void()> command = {});
    QAction* addSeparator(QMenu* menu, const char* name);
    QAction* addButton(const char* name, const char* hint, const QIcon& icon, std::function<void()> command = {});
    // A command that first lets the active child commit and stops when it refused.
    std::function<void()> committed(std::function<void()> command);

    void FileMenuClick();
    void ArrangeMenuClick();
    void ArrangeIcons();

    TMainTables fTables;
    TPlotCatalogue fPlots;
    bool FChanged = false;

    std::unique_ptr<ISettingsStore> fOwnSettings;
    std::unique_ptr<IShellDialogs> fOwnDialogs;
    IShellDialogs* fDialogs = nullptr;
    std::unique_ptr<TProjectCommands> fCommands;
    QString fProgramFolder;

    QMdiArea* fMdiArea = nullptr;
    QToolBar* fToolBar = nullptr;
    std::array<QAction*, TRecentFiles::Capacity> fRecentItems{};
    std::array<QAction*, 50> fWindowItems{};
    std::array<QPointer<QWidget>, kChildKindCount> fChildren;
};

}  // namespace quarn
