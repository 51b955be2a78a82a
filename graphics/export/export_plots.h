#pragma once
// The export of chosen plots to a spreadsheet workbook, without widgets: which plots the
// export offers, the fresh folder that receives the workbook, the workbook's opening and
// the one message that ends the export, said once it is known whether a program opened it.

#include <functional>
#include <string>
#include <vector>

#include "graphics/export/plot_workbook.h"

namespace quarn {

class TGraphPlot;

// Opens a written workbook with the desktop's spreadsheet program; done runs once, at once or
// later (when the desktop's opener has found a program or failed), with whether a program
// opened the workbook.
class IWorkbookOpener {
public:
    virtual ~IWorkbookOpener() = default;
    virtual void OpenWorkbook(const std::string& file, std::function<void(bool opened)> done) = 0;
};

// The information box with OK.
class IExportMessages {
public:
    virtual ~IExportMessages() = default;
    virtual void ShowInformation(const std::string& text) = 0;
};

// The first line of the box after a written workbook, and what it says of its opening.
inline constexpr const char* kExportCompleted = "Export to Excel Completed";
inline constexpr const char* kExportOpened = "The spreadsheet program opened it: save it where you want to keep it.";
inline constexpr const char* kExportNotOpened = "No spreadsheet program opened it: open the file with one yourself.";
inline constexpr const char* kExportMore255 = "Some plots show only their first 255 curves: a chart takes no more.";

struct TExportRequest {
    // The plots in list order.
    std::vector<const TGraphPlot*> plots;
    bool markers = true;
    // Where the fresh folder is made: the system's temporary folder when empty.
    std::string parentFolder;
    // The workbook's name without extension (a project's base name); "Plots" when empty.
    std::string workbookName;
};

struct TExportOutcome {
    // The workbook's full name; empty when no folder could be made for it.
    std::string file;
    TWorkbookResult result;
    // The spreadsheet program opened the written workbook.
    bool opened = false;
    // What the one information box shows at the end.
    std::string message;
};

// Makes a fresh folder that is kept, writes the workbook there as a new file and, when it was
// written, has opener open it. finished runs once with the outcome and its closing message:
// at once when nothing was written, else when opener has answered.
void ExportPlots(const TExportRequest& request, IWorkbookOpener& opener,
                 std::function<void(const TExportOutcome&)> finished);

// The closing message of an export: where the workbook is and whether a program opened it,
// what stopped an export part way, or why nothing was written.
std::string ExportMessage(const TExportOutcome& outcome);

}  // namespace quarn
