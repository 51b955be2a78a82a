#pragma once
// The export dialog "Export to Excel": the list of available plots, the markers box and the
// buttons. The export itself is ExportPlots; the dialog only gathers the choice.

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/export/export_plots.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quarn {

class TPlotCatalogue;
class TWaitCursor;

// What the dialog uses that tests replace; empty entries take the program's own.
struct TExportServices {
    IWorkbookOpener* Opener = nullptr;    // the desktop's spreadsheet program
    IExportMessages* Messages = nullptr;  // an information box
    std::string Folder;                   // parent of the fresh folders: the temporary folder
    // Without an opener: starts the desktop's opener on a file, watched: false when it could
    // not be started; else onFailure runs when it fails within its watch time, and onSettled
    // once when it has ended or its watch time is over (just before onFailure when both come
    // together). Qt's own opener without it.
    std::function<bool(const std::string& file, std::function<void()> onFailure, std::function<void()> onSettled)>
        Launch;
};

// Opens a workbook through the desktop (the program registered for spreadsheets): opened when
// the watched opener settles without a failure.
class TDesktopWorkbookOpener : public IWorkbookOpener {
public:
    explicit TDesktopWorkbookOpener(decltype(TExportServices::Launch) launch = {}) : fLaunch(std::move(launch)) {}
    void OpenWorkbook(const std::string& file, std::function<void(bool opened)> done) override;

private:
    decltype(TExportServices::Launch) fLaunch;
};

// The information box with OK, over parent.
class TQtExportMessages : public IExportMessages {
public:
    explicit TQtExportMessages(QWidget* parent) : fParent(parent) {}
    void ShowInformation(const std::string& text) override;

private:
    QWidget* fParent;
};

class TDlgExport : public QDialog {
    Q_OBJECT
public:
    // plots: the main window's 26 plots; available: whether the menu item of a plot number
    // (ExportMenuItem) is enabled at the moment the dialog shows.
    TDlgExport(const TPlotCatalogue& plots, std::function<bool(int)> available, TExportServices services = {},
               QWidget* parent = nullptr);
    ~TDlgExport() override;

    // The workbook's name without extension (the project's base name).
    void SetWorkbookName(const std::string& name) { fWorkbookName = name; }

    // Rebuilds the list from the available plots, every row checked; runs whenever the
    // dialog shows.
    void FormActivate();
    // "Generate Excel File" is enabled exactly when a row is checked.
    void CheckGenerateBtn();
    int GetNPlots() const;
    // "Select All" / "Unselect All".
    void SelectAll(bool checked);
    // "Generate Excel File": the export of the checked rows in list order; one box tells where
    // the workbook is and whether a program opened it, once the desktop has said so.
    void GenerateExcelFileClick();
    // An export is waiting for the desktop's opener.
    bool Exporting() const { return fWaiting != nullptr; }

    // The plot number of each list row.
    const std::vector<int>& indices() const { return fIndices; }
    // What the last export did (its message once its box was shown).
    const TExportOutcome& LastOutcome() const { return fLastOutcome; }

    QGroupBox* AvailablePlotsBox = nullptr;
    QListWidget* CheckListBoxPlots = nullptr;
    QCheckBox* MarkersCheckBox = nullptr;
    QPushButton* SelectAllButton = nullptr;
    QPushButton* UnselectAllButton = nullptr;
    QPushButton* GenerateButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* WorkbookOpensNote = nullptr;
    QLabel* PleaseWaitNote = nullptr;
    QLabel* SaveAfterwardsNote = nullptr;
    QLabel* LoadCaseNote = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TPlotCatalogue& fPlots;
    std::function<bool(int)> fAvailable;
    TExportServices fServices;
    std::unique_ptr<IWorkbookOpener> fOwnOpener;
    std::unique_ptr<IExportMessages> fOwnMessages;
    std::string fWorkbookName;
    std::vector<int> fIndices;
    TExportOutcome fLastOutcome;
    // The wait cursor from the start of an export until its box is shown.
    std::unique_ptr<TWaitCursor> fWaiting;
};

}  // namespace quarn
