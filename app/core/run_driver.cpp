#include "app/core/run_driver.h"

#include "app/core/run_file_list.h"
#include "app/core/run_folder.h"
#include "app/core/run_isolation.h"
#include "app/core/run_outcome.h"
#include "data/errors.h"

namespace quarn {

std::string CompletionMessage(int status, const std::string& reason)
{
    if (status == kStatusFinished)
        return kCompletedMessage;
    std::string text = kCompletedWithErrorsMessage;
    if (!reason.empty())
        text += "\rReason: " + reason;
    return text;
}

bool CheckData(const TRunProject& project, IRunUi& ui)
{
    if (const auto failure = CheckDataFailure(project.check)) {
        ui.showWarning(*failure);
        return false;
    }
    return true;
}

TRunDriver::TRunDriver(IRunHost& host, IRunUi& ui, TEngineBinding& binding, INumericLocale& locale)
    : fHost(host), fUi(ui), fBinding(binding), fLocale(locale)
{
}

bool TRunDriver::CheckData()
{
    return quarn::CheckData(fHost.RunProject(), fUi);
}

void TRunDriver::CompRunClick()
{
    bool saved = false;
    try {
        saved = fHost.FileSaveClick();
    } catch (const Exception&) {
        // Running the file left on disk would analyse something other than what the user sees.
        fUi.showMessage(kSaveFailedMessage);
        return;
    }
    if (!saved)
        return;
    const TRunProject project = fHost.RunProject();
    if (project.FileName == kDefaultProjectFileName || !quarn::CheckData(project, fUi))
        return;

    // A command-line run of the same project at this moment would write the same files.
    const TProjectRunLock lock(project.FileName);
    if (!lock.Held()) {
        fUi.showInformation(lock.Refusal());
        return;
    }
    const std::string folder = FolderOf(project.FileName);
    {
        TNumericLocaleScope numeric(fLocale);
        runInFolder(project.FileName, folder);
    }
    MakeCurrentFolder(folder);
    fHost.SetCurDir(CurrentFolder());
}

void TRunDriver::runInFolder(const std::string& fileName, const std::string& folder)
{
    if (!MakeCurrentFolder(folder) || !WriteRunFileList(folder, fileName)) {
        fUi.showInformation(kFileListNotWrittenMessage);
        return;
    }
    switch (BindEngine(fBinding, fUi)) {
    case TBindResult::StillBound:
        fUi.showInformation(kReinitializeMessage);
        return;
    case TBindResult::Failed:
        fUi.showInformation(kInitializeFailedMessage);
        return;
    case TBindResult::Bound:
        break;
    }
    TEngineBindingGuard binding(fBinding);
    binding.arm();

    int status = 0;
    {
        TWaitCursorScope wait(fUi);
        status = CallEngine(fBinding);
    }
    fUi.showInformation(CompletionMessage(status, RunEndReason(status, WithExtension(fileName, ".qn8r"))));
    fHost.ApplyRunResults(readResults(fileName));

    DeleteFileIfExists(folder + kTzDiamFile);
    for (const char* extension : {".qn8w", ".qn8t", ".qn8q", ".qn8l"})
        DeleteFileIfExists(WithExtension(fileName, extension));
    binding.disarm();
    ReleaseEngine(fBinding);
    DeleteFileIfExists(folder + kNamesFile);
    fHost.HideAll();
}

TResultFlags TRunDriver::readResults(const std::string& fileName)
{
    TResultFlags results;
    const std::string plotFile = WithExtension(fileName, ".qn8p");
    if (FileExists(plotFile)) {
        TPlotDataProject project = fHost.PlotDataProject();
        TPlotResultFlags flags;
        results.ShowOutput = ReadPlotData(plotFile, true, fHost.Plots(), project, flags,
                                          [this](const std::string& text) { fUi.showInformation(text); });
        fHost.SetID2(project.ID2);
        results.showtzcurves = flags.showtzcurves;
        results.showloadcurves = flags.showloadcurves;
    }
    results.ReportExists = FileExists(WithExtension(fileName, ".qn8o"));
    return results;
}

}  // namespace quarn
