/*
 * Runs one export from start to end: ExportPlots makes a new folder, writes the workbook into it
 * through WritePlotWorkbook, then gives the file to the opener, and builds the closing text with
 * ExportMessage once the opener answers. On each path ExportPlots passes the outcome to finished
 * no more than once. It does so directly when no folder could be made or nothing was written, and
 * otherwise from inside the opener's callback, which may run at once or later. ExportMessage picks
 * its text from which fields of the outcome are set.
 */
#include "graphics/export/export_plots.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace quarn {

namespace {

// A new folder inside parent, kept after the export; empty and the reason when it fails.
std::string MakeFreshFolder(const std::string& parent, std::string& why)
{
    // An empty parent falls back to the system's temporary folder; the error_code overload reports
    // a failure through ec instead of throwing.
    std::filesystem::path base = parent;
    if (base.empty()) {
        std::error_code ec;
        base = std::filesystem::temp_directory_path(ec);
        if (ec) {
            why = ec.message();
            return {};
        }
    }
    // mkdtemp replaces the trailing six X's of the buffer in place with a unique suffix and
    // creates the folder, so pattern itself becomes the new folder's path.
    std::string pattern = (base / "quarn-export-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        why = std::strerror(errno);
        return {};
    }
    return pattern;
}

// Only the last component of name is kept, so "dir/Proj" gives "Proj.xlsx"; an empty name, or one
// ending in a separator, gives "Plots.xlsx".
std::string WorkbookFileName(const std::string& name)
{
    const std::string base = std::filesystem::path(name).filename().string();
    return (base.empty() ? std::string("Plots") : base) + ".xlsx";
}

}  // namespace

std::string ExportMessage(const TExportOutcome& outcome)
{
    // An empty file means the folder step failed and ExportPlots has already put the reason in
    // message.
    if (outcome.file.empty())
        return outcome.message;
    if (!outcome.result.written)
        return "The workbook could not be written:\r" + outcome.result.error + "\rFile: " + outcome.file;
    const std::string opening = outcome.opened ? kExportOpened : kExportNotOpened;
    if (!outcome.result.error.empty())
        return "Export to Excel stopped:\r" + outcome.result.error + "\rWhat was exported so far is in the file " +
               outcome.file + "\r" + opening;
    return std::string(kExportCompleted) + "\rThe workbook is in the file " + outcome.file + "\r" + opening +
           (outcome.result.more255 ? std::string("\r") + kExportMore255 : std::string());
}

void ExportPlots(const TExportRequest& request, IWorkbookOpener& opener,
                 std::function<void(const TExportOutcome&)> finished)
{
    TExportOutcome outcome;
    std::string why;
    const std::string folder = MakeFreshFolder(request.parentFolder, why);
    if (folder.empty()) {
        const std::string parent =
            request.parentFolder.empty() ? std::string("the temporary folder") : request.parentFolder;
        outcome.message = "No folder for the workbook could be made in " + parent + ":\r" + why;
        if (finished)
            finished(outcome);
        return;
    }
    outcome.file = (std::filesystem::path(folder) / WorkbookFileName(request.workbookName)).string();
    outcome.result = WritePlotWorkbook(outcome.file, request.plots, request.markers);
    if (!outcome.result.written) {
        outcome.message = ExportMessage(outcome);
        if (finished)
            finished(outcome);
        return;
    }
    // The outcome is captured by value and the lambda is mutable, so the callback fills opened and
    // message on its own copy, which is still valid after ExportPlots has returned.
    opener.OpenWorkbook(outcome.file, [outcome, finished = std::move(finished)](bool opened) mutable {
        outcome.opened = opened;
        outcome.message = ExportMessage(outcome);
        if (finished)
            finished(outcome);
    });
}

}  // namespace quarn
