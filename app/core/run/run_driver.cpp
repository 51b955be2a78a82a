#include "app/core/run/run_driver.h"

#include "app/core/run/run_file_list.h"
#include "app/core/run/run_folder.h"
#include "app/core/run/run_core.h"
#include "app/core/run/run_outcome.h"
#include "data/errors.h"

namespace quarn {

std::string CompletionMessage(int status, const std::optional<std::string>& reason)
{
    if (runCompleted(status))
        return kCompletedMessage;
    std::string text = kCompletedWithErrorsMessage;
    if (reason)
        text += "\rReason: " + *reason;
    return text;
}

std::string CompletionMessage(const TRunCoreResult& result, const std::string& projectFile)
{
    if (result.resultsPlaced || result.status == kStatusVersionRefused)
        return CompletionMessage(result.status, RunEndReason(result.status, result.runNotes));
    std::string text;
    if (runWroteResults(result.status)) {
        text = kResultsNotPlacedStart + result.failure.value_or(std::string()) + ".";
    } else {
        // A run that wrote no results did not complete: RunEndReason says why.
        const std::optional<std::string> reason =
            result.failure ? result.failure : RunEndReason(result.status, result.runNotes);
        text = std::string(kCompletedWithErrorsMessage) + "\rReason: " + reason.value_or(std::string());
    }
    if (!ExistingResultFiles(projectFile).empty())
        text += std::string("\r") + kEarlierResultsMessage;
    return text;
}

std::string FileListNotWrittenMessage(const std::string& scratchFolder)
{
    return "The file list names.dat could not be written in the run's scratch folder " + ShownName(scratchFolder) +
           ".\rThe analysis was not run. Please check that the temporary folder (TMPDIR) can be written.";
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
    // The window's data are checked before they are saved: a refused project is not written
    // over the last saved file, and the window keeps the user's entries, still unsaved.
    if (const auto failure = CheckDataFailure(fHost.ProjectToSave().check)) {
        fUi.showWarning(*failure + "\r" + kNotSavedMessage);
        return;
    }
    bool saved = false;
    try {
        saved = fHost.FileSaveClick();
    } catch (const Exception& e) {
        // Running the file left on disk would analyse something other than what the user sees.
        fUi.showMessage(std::string(kSaveFailedMessage) + (e.Message().empty() ? "" : "\r" + e.Message()));
        return;
    }
    if (!saved)
        return;
    const TRunProject project = fHost.RunProject();
    if (project.FileName == kDefaultProjectFileName)
        return;
    // A file taken as it was on disk (changed outside) is checked as the window's data were.
    if (const auto failure = CheckDataFailure(fHost.ProjectToSave().check)) {
        fUi.showWarning(*failure);
        return;
    }

    TSteps steps(*this, project.FileName);
    RunCore(TRunCoreJob{project.FileName}, fBinding, fLocale, fUi, steps);
}

int TRunDriver::TSteps::Call(const TEngineBinding& binding)
{
    TWaitCursorScope wait(fDriver.fUi);
    return CallEngine(binding);
}

void TRunDriver::TSteps::Called(const TRunCoreResult& result)
{
    fDriver.fUi.showInformation(CompletionMessage(result, fFileName));
    fDriver.fHost.ApplyRunResults(fDriver.readResults(fFileName));
    // TZDIAM.DAT and the scratch files go with the run's scratch folder.
}

void TRunDriver::TSteps::Ended(const TRunCoreResult& result)
{
    IRunUi& ui = fDriver.fUi;
    switch (result.outcome) {
    case TRunCoreOutcome::NameRefused:
    case TRunCoreOutcome::NameTooLong:
    case TRunCoreOutcome::Locked:
    case TRunCoreOutcome::NoLock:
    case TRunCoreOutcome::PlacingRefused:
        ui.showInformation(result.refusal.value_or(std::string()));
        return;
    case TRunCoreOutcome::NoScratchFolder:
        ui.showInformation(kNoScratchFolderMessage);
        return;
    case TRunCoreOutcome::ListNotWritten:
        ui.showInformation(FileListNotWrittenMessage(result.folder));
        return;
    case TRunCoreOutcome::StillBound:
        ui.showInformation(kReinitializeMessage);
        return;
    case TRunCoreOutcome::BindFailed:
        ui.showInformation(kInitializeFailedMessage);
        return;
    case TRunCoreOutcome::Ran:
        fDriver.fHost.HideAll();
        return;
    }
}

void TRunDriver::TSteps::Left(const TRunCoreResult&)
{
    MakeCurrentFolder(FolderOf(fFileName));
    fDriver.fHost.SetCurDir(CurrentFolder());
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
