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

}  // namespace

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
    fView.SetCaption(MainCaption(fProject->FileName));
    ApplyLrfdColumns();
}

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
        fView.SetCaption(MainCaption(fProject->FileName));
    }
    afterReplace();
}

void TProjectCommands::OpenNewFile()
{
    replaceByNewProject();
    fView.SetCaption(MainCaption(fProject->FileName));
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
    fProject.reset();
    changeFolder(ExtractFilePath(path));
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
    fView.SetCaption(MainCaption(fProject->FileName));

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

bool TProjectCommands::FileSave()
{
    if (NeedsSaveAs(*fProject))
        return FileSaveAs();
    fFiles.Write(*fProject);
    return true;
}

bool TProjectCommands::FileSaveAs()
{
    const std::string& current = fProject->FileName;
    const auto chosen = fDialogs.ChooseProjectToSave(SaveAsTitle(current), Settings.CurDir, SaveAsProposedName(current));
    if (chosen) {
        fProject->FileName = *chosen;
        fView.SetCaption(MainCaption(fProject->FileName));
        fFiles.Write(*fProject);
        UpdatePrevFile(fProject->FileName);
        UpdateRegister();
    } else {
        filesaved = false;
    }
    ResetResultCommands();
    fView.HideAll();
    return chosen.has_value();
}

void TProjectCommands::OpenRecentFile(int index)
{
    if (index < 0 || index >= TRecentFiles::Capacity)
        return;
    const std::string path = Settings.Recent.PrevFile(index);
    if (path.empty() || !ConfirmAction())
        return;
    if (const int filter = FilterForExtension(path))
        OpenFileName(path, filter);
}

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

void TProjectCommands::changeFolder(const std::string& folder)
{
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::current_path(folder, ec);
    // The folder as the system reports it, even when the change failed.
    Settings.CurDir = currentFolder();
}

}  // namespace quarn
