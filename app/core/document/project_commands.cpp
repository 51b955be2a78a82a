#include "app/core/document/project_commands.h"

#include "app/core/document/command_line.h"
#include "app/core/document/file_names.h"
#include "app/core/document/project_document.h"
#include "app/core/run/run_isolation.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"
#include "data/project_file_writer.h"
#include "data/word_reader.h"

#include <filesystem>
#include <system_error>

namespace quarn {

namespace {

bool fileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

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
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec))
        return true;
    const auto normal = [](const std::string& path) {
        std::error_code ignored;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored).lexically_normal();
    };
    return normal(a) == normal(b);
}

}  // namespace

TProjectCommands::TProjectCommands(TProjectDocument& document, IProjectFiles& files, ISettingsStore& store)
    : fDocument(document), fFiles(files), fStore(store)
{
}

TProgramData& TProjectCommands::Project() const
{
    return fDocument.Project();
}

bool TProjectCommands::HasProject() const
{
    return fDocument.HasProject();
}

void TProjectCommands::ReadCreateSettings(const std::string& defaultWordProcessor, const std::string& programFolder)
{
    quarn::ReadCreateSettings(fStore, Settings, defaultWordProcessor, programFolder);
}

void TProjectCommands::Start(const std::string* firstArgument, const std::string& startFolder)
{
    ReadShowSettings(fStore, Settings);
    if (firstArgument) {
        // Whatever is there is opened: one that is no file (a FIFO, a device) is refused by
        // the reader with its message, not passed over in silence.
        const auto there = [](const std::string& path) {
            std::error_code ec;
            return std::filesystem::exists(path, ec);
        };
        if (auto request = CommandLineProject(*firstArgument, startFolder, there)) {
            OpenFileName(request->FileName, request->Filter);
            return;
        }
    }
    replaceByNewProject();
    fDocument.View().SetCaption(caption());
    ApplyLrfdColumns();
}

bool TProjectCommands::ConfirmAction()
{
    if (!fDocument.DataChanged())
        return true;
    switch (fDocument.Dialogs().AskSaveChanges()) {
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

bool TProjectCommands::ReleaseProject()
{
    // The windows first: what they show goes into the project that the guard may save.
    return fDocument.View().ReleaseChildWindows() && ConfirmAction();
}

void TProjectCommands::FileNew()
{
    if (!fDocument.View().ReleaseChildWindows())
        return;
    // Cancelled (or refused by a window), the project stays as it was, results and all.
    if (!ConfirmAction() || !replaceByNewProject())
        return;
    fDocument.View().SetCaption(caption());
    afterReplace();
}

void TProjectCommands::OpenNewFile()
{
    if (replaceByNewProject())
        fDocument.View().SetCaption(caption());
    afterReplace();
}

void TProjectCommands::FileOpen()
{
    if (!ReleaseProject())
        return;
    if (auto choice = fDocument.Dialogs().ChooseProjectToOpen(DialogFolder()))
        OpenFileName(choice->FileName, choice->FilterIndex);
}

bool TProjectCommands::OpenFileName(const std::string& fileName, int filter)
{
    // Resolved before the current folder moves, so that a relative name keeps its file.
    const std::string path = AbsolutePath(fileName, currentFolder());
    if (replaceByFile(path, filter) != TReplaced::Read)
        return false;
    fDocument.View().SetCaption(caption());
    if (Project().ReadIncomplete) {
        fReadInPartFrom = path;
        // The reader's own message names no file: at start-up nothing else would.
        fDocument.Dialogs().ShowMessage(PartialProjectMessage(path));
    }

    // Results whose placing a killed run left marked are completed before they are read.
    CompleteStoppedPlacing(Project().FileName);
    TResultFlags results;
    const std::string plotFile = ChangeFileExt(Project().FileName, ".qn8p");
    if (fileExists(plotFile))
        results.ShowOutput = fDocument.ReadPlotData(plotFile, false, results);
    results.ReportExists = fileExists(ChangeFileExt(Project().FileName, ".qn8o"));
    fDocument.ShowResults(results);

    UpdatePrevFile(Project().FileName);
    ApplyLrfdColumns();
    if (fDocument.BlockExists())
        fDocument.Close3DView();
    return true;
}

bool TProjectCommands::OpenFileBatch(const std::string& fileName)
{
    const std::string path = AbsolutePath(fileName, currentFolder());
    if (replaceByFile(path, kFilterCurrent) != TReplaced::Read)
        return false;
    fDocument.View().SetCaption(caption());
    // A project read only in part is not run: its checks would judge the part that was read.
    return !Project().ReadIncomplete;
}

TProjectCommands::TReplaced TProjectCommands::replaceByFile(const std::string& path, int filter)
{
    // A window left open would show, and later write, the old project's values over the new.
    if (!fDocument.View().HideAll())
        return TReplaced::Kept;
    fDocument.SetProject(nullptr);
    fReadInPartFrom.clear();
    changeFolder(ExtractFilePath(path));
    try {
        readProject(path, filter);
        rememberFile();
        fDocument.View().ProjectReplaced();
        return TReplaced::Read;
    } catch (const std::exception& e) {
        fDocument.SetProject(nullptr);
        fDocument.ShowMessage(e.what());
    } catch (...) {
        fDocument.SetProject(nullptr);
        fDocument.ShowMessage(kUnreadableFile);
    }
    OpenNewFile();
    return TReplaced::Failed;
}

bool TProjectCommands::FileSave()
{
    if (NeedsSaveAs(Project()))
        return FileSaveAs();
    // An edit made outside (the text editor the program opens the file in) is not lost
    // without a word.
    if (fileChangedOnDisk()) {
        switch (fDocument.Dialogs().AskChangedFile(Project().FileName)) {
        case TChangedFileAnswer::Cancel:
            return false;
        case TChangedFileAnswer::TakeFile:
            return takeChangedFile();
        case TChangedFileAnswer::WriteOver:
            break;
        }
    }
    fFiles.Write(Project());
    rememberFile();
    return true;
}

void TProjectCommands::rememberFile()
{
    fFileText.reset();
    fFileTextOf.clear();
    if (!HasProject())
        return;
    std::string text;
    if (ReadRegularFile(Project().FileName, text) != TFileRead::Read)
        return;
    fFileText = std::move(text);
    fFileTextOf = Project().FileName;
}

bool TProjectCommands::fileChangedOnDisk() const
{
    if (!fFileText || fFileTextOf != Project().FileName)
        return false;
    std::string text;
    switch (ReadRegularFile(Project().FileName, text)) {
    case TFileRead::Read:
        return text != *fFileText;
    case TFileRead::CannotOpen:
    case TFileRead::NotAFile:
    case TFileRead::CannotRead:
        // Removed: written again. Not to be read: the write says why it cannot replace it.
        return false;
    }
    return false;
}

bool TProjectCommands::takeChangedFile()
{
    // Read as a project of the current version, as Open reads it: the windows show it, and
    // its results are those beside it.
    const std::string path = Project().FileName;
    return OpenFileName(path, kFilterCurrent) && !Project().ReadIncomplete;
}

bool TProjectCommands::FileSaveAs()
{
    TProgramData& project = Project();
    const std::string& current = project.FileName;
    const auto chosen = fDocument.Dialogs().ChooseProjectToSave(SaveAsTitle(current), DialogFolder(), SaveAsProposedName(current));
    if (chosen && project.ReadIncomplete && !fReadInPartFrom.empty() && sameFile(*chosen, fReadInPartFrom)) {
        // Writing the part that was read over the file it came from would lose the rest.
        fDocument.Dialogs().ShowMessage(PartialSaveRefusedMessage(fReadInPartFrom));
        filesaved = false;
        ResetResultCommands();
        fDocument.View().HideAll();
        return false;
    }
    if (chosen) {
        project.FileName = AbsolutePath(*chosen, currentFolder());
        // The project's new folder is the one the next dialog starts in.
        changeFolder(ExtractFilePath(project.FileName));
        fDocument.View().SetCaption(caption());
        fFiles.Write(project);
        rememberFile();
        // Written whole now: no longer a project read in part.
        fDocument.View().SetCaption(caption());
        fReadInPartFrom.clear();
        UpdatePrevFile(project.FileName);
        UpdateRegister();
    } else {
        filesaved = false;
    }
    ResetResultCommands();
    fDocument.View().HideAll();
    return chosen.has_value();
}

std::string TProjectCommands::DialogFolder() const
{
    if (HasProject()) {
        std::string folder = ExtractFilePath(Project().FileName);
        std::error_code ec;
        if (!folder.empty() && std::filesystem::is_directory(folder, ec)) {
            if (folder.size() > 1 && folder.back() == '/')
                folder.pop_back();
            return folder;
        }
    }
    return Settings.CurDir;
}

std::string TProjectCommands::caption() const
{
    const std::string text = MainCaption(Project().FileName);
    return Project().ReadIncomplete ? text + kPartialProjectCaptionMark : text;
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

void TProjectCommands::OpenRecentFile(int index)
{
    if (index < 0 || index >= TRecentFiles::Capacity)
        return;
    const std::string path = Settings.Recent.PrevFile(index);
    if (path.empty() || !ReleaseProject())
        return;
    if (const int filter = FilterForExtension(path))
        OpenFileName(path, filter);
}

void TProjectCommands::FileDropped(const std::string& path)
{
    if (!ReleaseProject())
        return;
    const std::string absolute = AbsolutePath(path, currentFolder());
    changeFolder(ExtractFilePath(absolute));
    if (const int filter = FilterForExtension(absolute))
        OpenFileName(absolute, filter);
}

void TProjectCommands::UpdatePrevFile(const std::string& newfile)
{
    if (Settings.Recent.UpdatePrevFile(newfile))
        UpdateRegister();
}

void TProjectCommands::UpdateRegister()
{
    quarn::UpdateRegister(fStore, Settings);
}

void TProjectCommands::ResetResultCommands()
{
    fDocument.ShowResults(TResultFlags{});
}

void TProjectCommands::ApplyLrfdColumns()
{
    if (Project().NLRFD == kLrfd)
        fDocument.SetLrfdColumnsVisible(true);
    else if (Project().NLRFD == kAsd)
        fDocument.SetLrfdColumnsVisible(false);
}

bool TProjectCommands::replaceByNewProject()
{
    // The child windows go before the project they show, so none writes into a freed one.
    if (!fDocument.View().HideAll() && fDocument.HasProject())
        return false;
    fDocument.SetProject(nullptr);
    fFileText.reset();
    fFileTextOf.clear();
    fDocument.SetProject(std::make_unique<TProgramData>(fDocument));
    fDocument.View().ProjectReplaced();
    return true;
}

void TProjectCommands::readProject(const std::string& fileName, int filter)
{
    fDocument.SetProject(std::make_unique<TProgramData>(fDocument, TProgramData::TBlank{}));
    TProgramData& project = Project();
    // "All Files" and names without a dialog go by the extension.
    const TFileVersion version = VersionForFilter(filter, fileName);
    if (version == TFileVersion::Current) {
        fFiles.ReadCurrent(project, fileName);
    } else {
        fFiles.ReadOlder(project, fileName, version == TFileVersion::Previous);
        project.InitPDSET();
    }
}

void TProjectCommands::afterReplace()
{
    ResetResultCommands();
    ApplyLrfdColumns();
    if (fDocument.BlockExists())
        fDocument.Close3DView();
}

void TProjectCommands::changeFolder(const std::string& folder)
{
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::current_path(folder, ec);
    // The folder as the system reports it, even when the change failed.
    Settings.CurDir = currentFolder();
}

}  // namespace quarn
