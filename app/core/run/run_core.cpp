#include "app/core/run/run_core.h"

#include <memory>
#include <optional>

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

// A run that completed wrote every result; one that failed (status 3) or wrote nothing
// (status 1) leaves the earlier results.
bool completes(int status)
{
    return status != kStatusVersionRefused && status != kStatusIoFailure;
}

// After the call: the results put beside the project when the run completed, and why not.
void placeResults(const TRunCoreJob& job, const std::string& resultsFolder, const TEngineBinding& binding,
                  TRunCoreResult& result)
{
    const std::vector<std::string> lines = RunFileListLines(job.projectFile, std::string(), resultsFolder);
    const std::vector<std::string> places = RunFileListLines(job.projectFile);
    // Lines 3 to 6 name the results.
    const std::vector<std::string> staged(lines.begin() + 2, lines.begin() + 2 + kFirstScratchExtension);
    const std::vector<std::string> beside(places.begin() + 2, places.begin() + 2 + kFirstScratchExtension);
    result.runNotes = staged[2];
    if (!completes(result.status)) {
        result.failure = EngineFailure(binding);
        return;
    }
    const std::string why = PlaceRunResults(staged, beside);
    if (!why.empty()) {
        result.failure = "the results could not be put beside the project: " + why;
        return;
    }
    result.resultsPlaced = true;
    result.runNotes = beside[2];
}

// From names.dat to its removal, in result.folder made current.
void runInFolder(const TRunCoreJob& job, const std::string& scratchFolder, const std::string& resultsFolder,
                 TEngineBinding& binding, IMessageBox& binderMessages, IRunCoreSteps& steps, TRunCoreResult& result)
{
    if (!MakeCurrentFolder(result.folder) ||
        !WriteRunFileList(result.folder, job.projectFile, scratchFolder, resultsFolder)) {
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
    placeResults(job, resultsFolder, binding, result);
    steps.Called(result);
    guard.disarm();
    ReleaseEngine(binding);
    DeleteFileIfExists(result.folder + kNamesFile);
}

// The run's folders and the run in them, under the C numeric locale; Ended while they last.
void runUnderCLocale(const TRunCoreJob& job, TEngineBinding& binding, IMessageBox& binderMessages,
                     IRunCoreSteps& steps, TRunCoreResult& result)
{
    // The scratch folder outlives the current directory's scope below, which leaves it first.
    // It receives the results until the run completes, and the whole run of a private one.
    const TPrivateRunFolder scratch;
    if (!scratch.Made()) {
        result.outcome = TRunCoreOutcome::NoScratchFolder;
        steps.Ended(result);
        return;
    }
    result.folder = job.privateFolder ? scratch.Folder() : FolderOf(job.projectFile);
    std::optional<TCurrentFolderScope> currentFolder;
    if (job.restoreCurrentFolder)
        currentFolder.emplace();
    runInFolder(job, job.privateFolder ? scratch.Folder() : std::string(), scratch.Folder(), binding, binderMessages,
                steps, result);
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
    // A second run of the same project at this moment would write the same files.
    const TProjectRunLock lock(job.projectFile);
    if (!lock.Held()) {
        result.outcome = lock.NotMade() ? TRunCoreOutcome::NoLock : TRunCoreOutcome::Locked;
        result.refusal = lock.Refusal();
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
