#include "app/core/run_core.h"

#include <memory>
#include <optional>

#include "app/core/run_file_list.h"
#include "app/core/run_folder.h"
#include "app/core/run_isolation.h"

namespace quarn {

int IRunCoreSteps::Call(const TEngineBinding& binding)
{
    return CallEngine(binding);
}

void IRunCoreSteps::Called(const TRunCoreResult&) {}
void IRunCoreSteps::Ended(const TRunCoreResult&) {}
void IRunCoreSteps::Left(const TRunCoreResult&) {}

namespace {

// From names.dat to its removal, in result.folder made current.
void runInFolder(const TRunCoreJob& job, const std::string& scratchFolder, TEngineBinding& binding,
                 IMessageBox& binderMessages, IRunCoreSteps& steps, TRunCoreResult& result)
{
    if (!MakeCurrentFolder(result.folder) || !WriteRunFileList(result.folder, job.projectFile, scratchFolder)) {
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
    std::unique_ptr<TPrivateRunFolder> scratch;
    if (job.privateFolder) {
        scratch = std::make_unique<TPrivateRunFolder>();
        if (!scratch->Made()) {
            result.outcome = TRunCoreOutcome::NoScratchFolder;
            steps.Ended(result);
            return;
        }
    }
    result.folder = scratch ? scratch->Folder() : FolderOf(job.projectFile);
    std::optional<TCurrentFolderScope> currentFolder;
    if (job.restoreCurrentFolder)
        currentFolder.emplace();
    runInFolder(job, scratch ? result.folder : std::string(), binding, binderMessages, steps, result);
    steps.Ended(result);
}

}  // namespace

TRunCoreResult RunCore(const TRunCoreJob& job, TEngineBinding& binding, INumericLocale& locale,
                       IMessageBox& binderMessages, IRunCoreSteps& steps)
{
    TRunCoreResult result;
    // A second run of the same project at this moment would write the same files.
    const TProjectRunLock lock(job.projectFile);
    if (!lock.Held()) {
        result.outcome = TRunCoreOutcome::Locked;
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
