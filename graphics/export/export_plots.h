#pragma once
// The export of chosen plots to a spreadsheet workbook, without widgets: which plots the
// export offers, the fresh folder that receives the workbook, the workbook's opening and
// the message that ends the export.

#include <functional>
#include <string>
#include <vector>

#include "graphics/export/plot_workbook.h"

namespace quarn {

class TGraphPlot;

// The main window's menu item whose enabled state makes plot number (1 to 26) available
// to the export; empty outside 1 to 26.
std::string ExportMenuItem(int plotNumber);

// Opens a written workbook with the desktop's spreadsheet program: false when nothing could
// be started; onFailure runs later when what was started failed (the desktop's opener found
// no program for the file).
class IWorkbookOpener {
public:
    virtual ~IWorkbookOpener() = default;
    virtual bool OpenWorkbook(const std::string& file, std::function<void()> onFailure) = 0;
};

// The information box with OK.
class IExportMessages {
public:
    virtual ~IExportMessages() = default;
    virtual void ShowInformation(const std::string& text) = 0;
};

// The workbook is written and the desktop's opener started on it; whether a spreadsheet
// program opens it is known only later (a failure is told then), so nothing more is said.
inline constexpr const char* kExportCompleted =
    "Export to Excel Completed\rThe desktop's spreadsheet program is asked to open the workbook.\r";
inline constexpr const char* kExportCompletedMore255 =
    "Export to Excel Completed\rThe desktop's spreadsheet program is asked to open the workbook.\r"
    "Some plots show only 255 series because Excel limitation \rPlease check \r";

// The workbook was written, but no spreadsheet program opened it: the user has to.
inline constexpr const char* kExportNotOpened = "No spreadsheet program could open the file.";
inline constexpr const char* kExportWrittenNotOpened =
    "The plots were exported to the Excel file, but no spreadsheet program could open it.\r"
    "Please open the file yourself:";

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
    // What the information box shows at the end.
    std::string message;
};

// Makes a fresh folder that is kept, writes the workbook there as a new file, has opener
// open it when it was written and returns the closing message: the completion message
// naming the file; a written workbook that nothing could open, naming the file; or the
// failure with the library's or the system's message and the file or folder it concerns.
// When the opener fails only after its start, tellLater gets the message of a written
// workbook that nothing opened.
TExportOutcome ExportPlots(const TExportRequest& request, IWorkbookOpener& opener,
                           std::function<void(const std::string&)> tellLater = {});

// The message of a written workbook that nothing opened.
std::string WrittenNotOpenedMessage(const std::string& file);

}  // namespace quarn
