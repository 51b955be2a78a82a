#pragma once
// The steps every analysis of one project goes through, the program's run and the batch's
// (and so the command line's) alike: the name checks, the project's lock, the C numeric
// locale, a private scratch folder made current, names.dat, the binding, the call, the
// results put beside the project, the release, and the current directory of the start put
// back. The callers add their own work at fixed points and put the outcome into their own
// words.

#include <optional>
#include <string>

#include "app/core/run/engine_binding.h"
#include "app/core/run/message_box.h"
#include "app/core/run/numeric_locale.h"
#include "app/core/run/run_isolation.h"

namespace quarn {

enum class TRunCoreOutcome {
    NameRefused,      // the project's file name holds a control character: nothing was touched
    NameTooLong,      // the project's file name leaves no room for the run's files beside it: nothing
                      // was touched
    Locked,           // another run holds the project's lock: nothing was touched
    NoLock,           // the project's lock file could not be made or locked: nothing was run
    PlacingRefused,   // a stopped placing of earlier results could not be completed (a marker the run
                      // may not touch, a place it cannot replace): nothing was run
    NoScratchFolder,  // the run's private scratch folder could not be made
    ListNotWritten,   // the scratch folder could not be made current or names.dat written
    StillBound,       // a binding was alive: nothing was called
    BindFailed,       // the library could not be bound (binder freed)
    Ran,              // the library was called and released
};

struct TRunCoreResult {
    TRunCoreOutcome outcome = TRunCoreOutcome::Locked;
    // The library's status when it was called (Ran), -1 otherwise.
    int status = -1;
    // Why the run was refused (NameRefused, NameTooLong, Locked, NoLock, PlacingRefused), for the user;
    // nothing otherwise.
    std::optional<std::string> refusal;
    // The run's results (report, plot data, run notes, t-z data, CHART.DAT, TZDATA.DAT and
    // ROCKMSG.DAT, and the scratch files that are kept) are beside the project: the library was called and its run completed (a
    // status other than 1 and 3). Otherwise the files beside the project are those of an
    // earlier run, as they were.
    bool resultsPlaced = false;
    // Why a run that was called did not complete, in one line: the library's reason of its
    // input/output failure, or why its results could not be put beside the project; nothing
    // when it completed or the library gives no reason.
    std::optional<std::string> failure;
    // The run notes the run wrote: beside the project when its results are placed, else in
    // the scratch folder (gone once Ended has returned); empty when not called.
    std::string runNotes;
    // The run's private scratch folder, its current directory, with its trailing "/"; empty
    // for a refused run and NoScratchFolder. It is gone once Ended has returned.
    std::string folder;
};

struct TRunCoreJob {
    // The project file's full path.
    std::string projectFile;
    // The scratch files and TZDIAM.DAT are put beside the project with the results (the
    // program's batch), rather than going with the scratch folder.
    bool keepScratchFiles = false;
    // Called at each step of the placing of the results (tests stop there).
    TPlacingStep placingStep = {};
};

// What a caller does at the core's fixed points; each does nothing more unless overridden.
class IRunCoreSteps {
public:
    virtual ~IRunCoreSteps() = default;
    // Calls the bound library (the program's run does so under the wait cursor).
    virtual int Call(const TEngineBinding& binding);
    // Right after the call, the library still bound (a failure raised here releases it);
    // result.status and result.folder are set.
    virtual void Called(const TRunCoreResult& result);
    // Every outcome. Past the name checks and the lock, with the project's lock, the C numeric
    // locale and the scratch folder as the current directory still in force.
    virtual void Ended(const TRunCoreResult& result);
    // Every outcome but the refused ones, once the numeric locale is back; the lock still held.
    virtual void Left(const TRunCoreResult& result);
};

// One analysis of job.projectFile through binding; the binder's own messages go to
// binderMessages. The lock is released and the numeric locale restored on every path out,
// a failure raised by a step included.
TRunCoreResult RunCore(const TRunCoreJob& job, TEngineBinding& binding, INumericLocale& locale,
                       IMessageBox& binderMessages, IRunCoreSteps& steps);

}  // namespace quarn
