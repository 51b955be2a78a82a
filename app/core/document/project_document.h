#pragma once
// The project document: everything the main window shows, without the window. It owns the
// project, the grid tables, the 26 plots, the result flags and the exists flags of the
// child windows, and carries the project commands; it serves the project, the runs and
// the batch as their host. The window that shows it (IShellView) only draws and asks.

#include "app/core/batch/batch_messages.h"
#include "app/core/document/child_kind.h"
#include "app/core/document/project_commands.h"
#include "app/core/run/result_flags.h"
#include "app/core/run/run_host.h"
#include "app/core/document/shell_view.h"
#include "data/main_tables.h"
#include "data/program_data.h"
#include "graphics/model/plot_catalogue.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarn {

class TProjectDocument : public TProjectHost, public IRunHost, public IBatchHost {
public:
    TProjectDocument(IShellView& view, IShellDialogs& dialogs, IProjectFiles& files, ISettingsStore& store);
    ~TProjectDocument() override;
    TProjectDocument(const TProjectDocument&) = delete;
    TProjectDocument& operator=(const TProjectDocument&) = delete;

    // The one project; valid from the commands' Start on.
    TProgramData& Project() const { return *fProject; }
    bool HasProject() const { return fProject != nullptr; }
    // Replaces the project (none frees it); the child windows must be closed first. A new
    // project starts without the results of the one before (the plots are cleared).
    void SetProject(std::unique_ptr<TProgramData> project);

    TProjectCommands& Commands() { return *fCommands; }
    TShellSettings& Settings() { return fCommands->Settings; }

    // The result flags; ShowResults also tells the window.
    const TResultFlags& Results() const { return fResults; }
    void ShowResults(const TResultFlags& flags);
    // Reads the plot-data file into the plots, ID2 into the project and the curve flags
    // into flags; with reportErrors a failure is shown in an information box. The plots'
    // windows are told that their data changed.
    bool ReadPlotData(const std::string& plotFile, bool reportErrors, TResultFlags& flags);

    // Exists flags of the child windows: set by the window that opens one, cleared when it
    // goes (ChildClosed).
    bool Exists(TChildKind kind) const { return fExists[ChildSlot(kind)]; }
    void SetExists(TChildKind kind, bool exists) { fExists[ChildSlot(kind)] = exists; }
    void ChildClosed(TChildKind kind);
    bool BlockExists() const { return Exists(TChildKind::Block); }
    // The 3-D view is gone: its flag cleared, its menu and tool buttons hidden.
    void Close3DView();

    // Unsaved changes in the project or in any of its tables.
    bool DataChanged() const;
    // Shows or hides the two LRFD resistance-factor columns of the layer table.
    void SetLrfdColumnsVisible(bool visible);

    IShellView& View() { return fView; }
    IShellDialogs& Dialogs() { return fDialogs; }

    // TProjectHost
    TMainTables& Tables() override { return fTables; }
    const TMainTables& Tables() const { return fTables; }
    void CloseChildWindows() override { fView.HideAll(); }
    void SetDataChanged(bool changed) override;
    void ReloadUnitDialogs() override { fView.ReloadUnitDialogs(); }
    // In an information box; while a batch opens a project, to the batch's messages instead.
    void ShowMessage(const std::string& text) override;

    // IProjectRunHost
    TRunProject RunProject() override;
    TRunProject ProjectToSave() override;
    void SetCurDir(const std::string& folder) override;
    // IRunHost
    bool FileSaveClick() override;
    TPlotCatalogue& Plots() override { return fPlots; }
    TPlotDataProject PlotDataProject() override;
    void SetID2(int ID2) override;
    void ApplyRunResults(const TResultFlags& results) override;
    void HideAll() override { fView.HideAll(); }
    // IBatchHost
    // The data windows write their entries back and close before the first file replaces
    // the project; a window that refuses cancels the batch.
    bool ConfirmAction() override { return fCommands->ReleaseProject() && fView.HideAll(); }
    bool OpenProjectForBatch(const std::string& path, std::vector<std::string>& messages) override;
    void OpenNewFile() override { fCommands->OpenNewFile(); }

private:
    IShellView& fView;
    IShellDialogs& fDialogs;
    // The tables and plots go after the project that refers to them.
    TMainTables fTables;
    TPlotCatalogue fPlots;
    std::unique_ptr<TProgramData> fProject;
    bool FChanged = false;
    TResultFlags fResults;
    std::array<bool, kChildKindCount> fExists{};
    std::unique_ptr<TProjectCommands> fCommands;
    // The messages of a project opened by a batch, which shows none.
    TBatchMessages fBatchMessages;
};

}  // namespace quarn
