/*
 * Runs the main window's project commands (new, open, save, save as, recent and dropped files)
 * around the one TProgramData owned in fProject. Opening resolves the name to an absolute path,
 * hides the child windows, frees the old project, makes the file's folder current, and reads the
 * current or an older format into a blank project. It then sets the caption, reports a partial
 * read, and rebuilds Results from the plot and report files found beside the project.
 * fReadInPartFrom remembers the file a partial read came from, so that Save As can refuse to write
 * over it. Commands that replace the project first pass ConfirmAction.
 */
#include "app/core/project_commands.h"

#include "app/core/command_line.h"
#include "app/core/file_names.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"
#include "data/project_file_writer.h"

#include <filesystem>
#include <system_error>

namespace quarn {

namespace {

// With an error_code this never throws: a missing, unreadable or non-regular path simply gives
// false.
bool fileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// An empty string when the system cannot report the current folder.
std::string currentFolder()
{
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    return ec ? std::string() : folder.string();
}

// What a reader failure that is no input/output error says.
constexpr const char* kUnreadableFile = "This file either invalid or incomplete.";

// Whether two names are one file (the second need not exist).
bool sameFile(const std::string& a, const std::string& b)
{
    // equivalent needs both files to exist and gives false otherwise, so a name still to be
    // created falls through to the comparison of normalised paths.
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec))
        return true;
    const auto normal = [](const std::string& path) {
        std::error_code ignored;
        // weakly_canonical resolves the part of the path that exists and normalises the rest
        // lexically, so "sub/../pile.qn8" and "pile.qn8" in one folder compare equal.
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored).lexically_normal();
    };
    return normal(a) == normal(b);
}

}  // namespace

// Keeps references only: host, view, dialogs, files and store must outlive the commands.
TProjectCommands::TProjectCommands(TProjectHost& host, IShellView& view, IShellDialogs& dialogs, IProjectFiles& files,
                                   ISettingsStore& store)
    : fHost(host), fView(view), fDialogs(dialogs), fFiles(files), fStore(store)
{
}

TProjectCommands::~TProjectCommands() = default;

void TProjectCommands::ReadCreateSettings(const std::string& defaultWordProcessor, const std::string& programFolder)
{
    quarn::ReadCreateSettings(fStore, Settings, defaultWordProcessor, programFolder);
}

// With an argument that CommandLineProject turns into a request, OpenFileName does the whole
// start, caption and LRFD columns included; otherwise an empty new project is shown.
void TProjectCommands::Start(const std::string* firstArgument, const std::string& startFolder)
{
    ReadShowSettings(fStore, Settings);
    if (firstArgument) {
        if (auto request = CommandLineProject(*firstArgument, startFolder, fileExists)) {
            OpenFileName(request->FileName, request->Filter);
            return;
        }
    }
    replaceByNewProject();
    fView.SetCaption(caption());
    ApplyLrfdColumns();
}

// True when nothing changed or the user declines to save, false on Cancel; with Yes, the command
// goes on only if FileSave actually wrote.
bool TProjectCommands::ConfirmAction()
{
    if (!fView.DataChanged())
        return true;
    switch (fDialogs.AskSaveChanges()) {
    case TSaveAnswer::Cancel:
        return false;
    case TSaveAnswer::No:
        return true;
    case TSaveAnswer::Yes:
        break;
    }
    // Only a save that happened lets the command go on; a cancelled Save As keeps the changes.
    return FileSave();
}

void TProjectCommands::FileNew()
{
    if (ConfirmAction()) {
        replaceByNewProject();
        fView.SetCaption(caption());
    }
    afterReplace();
}

// Replaces the project without asking, as after an open that failed.
void TProjectCommands::OpenNewFile()
{
    replaceByNewProject();
    fView.SetCaption(caption());
    afterReplace();
}

void TProjectCommands::FileOpen()
{
    if (!ConfirmAction())
        return;
    if (auto choice = fDialogs.ChooseProjectToOpen(Settings.CurDir))
        OpenFileName(choice->FileName, choice->FilterIndex);
}

void TProjectCommands::OpenFileName(const std::string& fileName, int filter)
{
    // Resolved before the current folder moves, so that a relative name keeps its file.
    const std::string path = AbsolutePath(fileName, currentFolder());
    fView.HideAll();
    // The old project and its partial-read mark go before reading, so a failed read leaves neither
    // behind.
    fProject.reset();
    fReadInPartFrom.clear();
    changeFolder(ExtractFilePath(path));
    // A std::exception shows its own text and any other throw shows the generic one; in both cases
    // an empty new project takes the place of the failed one.
    try {
        readProject(path, filter);
    } catch (const std::exception& e) {
        fProject.reset();
        fDialogs.ShowMessage(e.what());
        OpenNewFile();
        return;
    } catch (...) {
        fProject.reset();
        fDialogs.ShowMessage(kUnreadableFile);
        OpenNewFile();
        return;
    }
    fView.SetCaption(caption());
    if (fProject->ReadIncomplete) {
        fReadInPartFrom = path;
        // The reader's own message names no file: at start-up nothing else would.
        fDialogs.ShowMessage(PartialProjectMessage(path));
    }

    // Results starts empty; ShowOutput is set only when a plot file exists beside the project and
    // ReadPlotData accepts it, and ReportExists only when the report file exists.
    Results = TResultState{};
    const std::string plotFile = ChangeFileExt(fProject->FileName, ".qn8p");
    if (fileExists(plotFile))
        Results.ShowOutput = fView.ReadPlotData(plotFile, Results);
    Results.ReportExists = fileExists(ChangeFileExt(fProject->FileName, ".qn8o"));
    fView.ShowResultCommands(Results);

    UpdatePrevFile(fProject->FileName);
    ApplyLrfdColumns();
    if (fView.BlockExists())
        fView.Close3DView();
}

// NeedsSaveAs routes the save to the dialog; otherwise the project is written under its own name
// and true is returned.
bool TProjectCommands::FileSave()
{
    if (NeedsSaveAs(*fProject))
        return FileSaveAs();
    fFiles.Write(*fProject);
    return true;
}

// False when the dialog is cancelled or the partial-read guard refuses the name, which in turn
// makes ConfirmAction stop the pending command.
bool TProjectCommands::FileSaveAs()
{
    const std::string& current = fProject->FileName;
    const auto chosen = fDialogs.ChooseProjectToSave(SaveAsTitle(current), Settings.CurDir, SaveAsProposedName(current));
    // fReadInPartFrom is non-empty only after a partial read, and sameFile also catches a
    // different spelling of the same file.
    if (chosen && fProject->ReadIncomplete && !fReadInPartFrom.empty() && sameFile(*chosen, fReadInPartFrom)) {
        // Writing the part that was read over the file it came from would lose the rest.
        fDialogs.ShowMessage(PartialSaveRefusedMessage(fReadInPartFrom));
        filesaved = false;
        ResetResultCommands();
        fView.HideAll();
        return false;
    }
    if (chosen) {
        fProject->FileName = *chosen;
        fView.SetCaption(caption());
        fFiles.Write(*fProject);
        // Written whole now: no longer a project read in part.
        fView.SetCaption(caption());
        fReadInPartFrom.clear();
        UpdatePrevFile(fProject->FileName);
        UpdateRegister();
    } else {
        filesaved = false;
    }
    ResetResultCommands();
    fView.HideAll();
    return chosen.has_value();
}

std::string TProjectCommands::caption() const
{
    const std::string text = MainCaption(fProject->FileName);
    return fProject->ReadIncomplete ? text + kPartialProjectCaptionMark : text;
}

std::string PartialProjectMessage(const std::string& fileName)
{
    return "The project file " + fileName + " could be read only in part.\r"
           "What was read is open; the rest of the project has its default values.\r"
           "Save As will not write it over this file.";
}

std::string PartialSaveRefusedMessage(const std::string& fileName)
{
    return "This project was read only in part from " + fileName + ".\r"
           "Saving it there would replace the whole file by the part that was read.\r"
           "Please choose another file name.";
}

// Indexes run from 0 to Capacity - 1; an empty slot is ignored before any save question is asked.
void TProjectCommands::OpenRecentFile(int index)
{
    if (index < 0 || index >= TRecentFiles::Capacity)
        return;
    const std::string path = Settings.Recent.PrevFile(index);
    if (path.empty() || !ConfirmAction())
        return;
    // FilterForExtension gives 0 for an extension it does not know, and then nothing is opened.
    if (const int filter = FilterForExtension(path))
        OpenFileName(path, filter);
}

// The drop is resolved against the current folder before that folder moves to the file's own.
void TProjectCommands::FileDropped(const std::string& path)
{
    if (!ConfirmAction())
        return;
    const std::string absolute = AbsolutePath(path, currentFolder());
    changeFolder(ExtractFilePath(absolute));
    if (const int filter = FilterForExtension(absolute))
        OpenFileName(absolute, filter);
}

void TProjectCommands::UpdatePrevFile(const std::string& newfile)
{
    // The settings store is written only when the recent list actually changed.
    if (Settings.Recent.UpdatePrevFile(newfile))
        UpdateRegister();
}

void TProjectCommands::UpdateRegister()
{
    quarn::UpdateRegister(fStore, Settings);
}

void TProjectCommands::ResetResultCommands()
{
    Results = TResultState{};
    fView.ShowResultCommands(Results);
}

// NLRFD 1 shows the LRFD columns and 2 hides them; any other value leaves them as they are.
void TProjectCommands::ApplyLrfdColumns()
{
    if (fProject->NLRFD == 1)
        fView.SetLrfdColumnsVisible(true);
    else if (fProject->NLRFD == 2)
        fView.SetLrfdColumnsVisible(false);
}

void TProjectCommands::replaceByNewProject()
{
    // The child windows go before the project they show, so none writes into a freed one.
    fView.HideAll();
    fProject.reset();
    fProject = std::make_unique<TProgramData>(fHost);
}

// Current-format files go to ReadCurrent; older ones go to ReadOlder, told whether the format is
// the previous one, and then get InitPDSET.
void TProjectCommands::readProject(const std::string& fileName, int filter)
{
    fProject = std::make_unique<TProgramData>(fHost, TProgramData::TBlank{});
    // "All Files" and names without a dialog go by the extension.
    const TFileVersion version = VersionForFilter(filter, fileName);
    if (version == TFileVersion::Current) {
        fFiles.ReadCurrent(*fProject, fileName);
    } else {
        fFiles.ReadOlder(*fProject, fileName, version == TFileVersion::Previous);
        fProject->InitPDSET();
    }
}

void TProjectCommands::afterReplace()
{
    ResetResultCommands();
    ApplyLrfdColumns();
    if (fView.BlockExists())
        fView.Close3DView();
}

// An empty folder leaves the current folder unchanged, and a failed change is ignored.
void TProjectCommands::changeFolder(const std::string& folder)
{
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::current_path(folder, ec);
    // The folder as the system reports it, even when the change failed.
    Settings.CurDir = currentFolder();
}

}  // namespace quarn
