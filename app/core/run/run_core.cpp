#include "app/core/run/run_core.h"

#include "app/core/run/run_file_list.h"
#include "app/core/run/run_folder.h"
#include "app/core/run/run_isolation.h"

namespace quarn {

int IRunCoreSteps::Call(const TEngineBinding& binding)
{
    return CallEngine(binding);
}

void IRunCoreSteps::Called(const TRunCoreResult&) {}
void IRunCoreSteps::Ended(const TRunCoreResult&) {}
void IRunCoreSteps::Left(const TRunCoreResult&) {}

namespace {

// After the call: the results put beside the project when the run completed, and why not.
void placeResults(const TRunCoreJob& job, const std::string& scratchFolder, const TEngineBinding& binding,
                  TRunCoreResult& result)
{
    const std::vector<std::string> staged = RunResultFiles(job.projectFile, scratchFolder, job.keepScratchFiles);
    const std::vector<std::string> beside = RunResultFiles(job.projectFile, std::string(), job.keepScratchFiles);
    // The third is the run notes.
    result.runNotes = staged[2];
    // A run that failed or wrote nothing leaves the earlier results.
    if (!runWroteResults(result.status)) {
        result.failure = EngineFailure(binding);
        return;
    }
    if (const std::optional<std::string> why = PlaceRunResults(job.projectFile, staged, beside, job.placingStep)) {
        result.failure = "the results could not be put beside the project: " + *why;
        return;
    }
    result.resultsPlaced = true;
    result.runNotes = beside[2];
}

// From names.dat to its removal, in the scratch folder made current.
void runInFolder(const TRunCoreJob& job, TEngineBinding& binding, IMessageBox& binderMessages, IRunCoreSteps& steps,
                 TRunCoreResult& result)
{
    if (!MakeCurrentFolder(result.folder) ||
        !WriteRunFileList(result.folder, job.projectFile, result.folder, result.folder)) {
        result.outcome = TRunCoreOutcome::ListNotWritten;
        return;
    }
    switch (BindEngine(binding, binderMessages)) {
    case TBindResult::StillBound:
        result.outcome = TRunCoreOutcome::StillBound;
        return;
    case TBindResult::Failed:
        result.outcome = TRunCoreOutcome::BindFailed;
        return;
    case TBindResult::Bound:
        break;
    }
    TEngineBindingGuard guard(binding);
    guard.arm();
    result.status = steps.Call(binding);
    result.outcome = TRunCoreOutcome::Ran;
    placeResults(job, result.folder, binding, result);
    steps.Called(result);
    guard.disarm();
    ReleaseEngine(binding);
    DeleteFileIfExists(result.folder + kNamesFile);
}

// The run's scratch folder and the run in it, under the C numeric locale; Ended while it lasts.
void runUnderCLocale(const TRunCoreJob& job, TEngineBinding& binding, IMessageBox& binderMessages,
                     IRunCoreSteps& steps, TRunCoreResult& result)
{
    // The library writes names.dat's files and its fixed-name files there, where no other
    // user can put a link; the results reach the project's folder only once the run has
    // completed. The folder outlives the current directory's scope below, which leaves it first.
    const TPrivateRunFolder scratch;
    if (!scratch.Made()) {
        result.outcome = TRunCoreOutcome::NoScratchFolder;
        steps.Ended(result);
        return;
    }
    result.folder = scratch.Folder();
    const TCurrentFolderScope currentFolder;
    runInFolder(job, binding, binderMessages, steps, result);
    steps.Ended(result);
}

}  // namespace

TRunCoreResult RunCore(const TRunCoreJob& job, TEngineBinding& binding, INumericLocale& locale,
                       IMessageBox& binderMessages, IRunCoreSteps& steps)
{
    TRunCoreResult result;
    // names.dat holds one name a line: a line break in the name would hand the library other
    // files to write, and no control character belongs in a file name the user means.
    if (const std::string shown = ControlCharactersShown(job.projectFile); !shown.empty()) {
        result.outcome = TRunCoreOutcome::NameRefused;
        result.refusal = "The name of the project file " + shown +
                         " holds a control character.\rThe analysis was not run. Please save the project under a name "
                         "without one.";
        steps.Ended(result);
        return result;
    }
    // A name the folder allows may still be too long for the files made beside it: refused
    // now rather than once the analysis has run.
    if (std::optional<std::string> tooLong = RunFileNameTooLong(job.projectFile, RunResultFiles(job.projectFile))) {
        result.outcome = TRunCoreOutcome::NameTooLong;
        result.refusal = std::move(tooLong);
        steps.Ended(result);
        return result;
    }
    // A second run of the same project at this moment would write the same files.
    const TProjectRunLock lock(job.projectFile);
    if (!lock.Held()) {
        result.outcome = lock.NotMade() ? TRunCoreOutcome::NoLock : TRunCoreOutcome::Locked;
        result.refusal = lock.Refusal();
        steps.Ended(result);
        return result;
    }
    // A placing of earlier results that was stopped is finished: the files beside the project
    // are then one run's. What cannot be finished stays marked, and would refuse this run's
    // placing too: refused now rather than once the analysis has run.
    if (const std::optional<std::string> why =
            CompleteResultsPlacing(job.projectFile, RunResultFiles(job.projectFile, std::string(), true))) {
        result.outcome = TRunCoreOutcome::PlacingRefused;
        result.refusal = "The results of an earlier run of " + job.projectFile + " could not be completed: " + *why +
                         (why->back() == '.' ? "" : ".") + "\rThe analysis was not run.";
        steps.Ended(result);
        return result;
    }
    {
        const TNumericLocaleScope numeric(locale);
        runUnderCLocale(job, binding, binderMessages, steps, result);
    }
    steps.Left(result);
    return result;
}

}  // namespace quarn
