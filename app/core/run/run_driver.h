#pragma once
// The Run Analysis command: save, check, hand the project to the analysis library, tell
// the user how it ended, read the results and clean up.

#include <optional>
#include <string>

#include "app/core/run/engine_binding.h"
#include "app/core/run/numeric_locale.h"
#include "app/core/run/run_core.h"
#include "app/core/run/run_host.h"
#include "app/core/run/run_ui.h"

namespace quarn {

inline constexpr const char* kSaveFailedMessage = "An error occured during saving";
inline constexpr const char* kReinitializeMessage = "Attempt to reinitialize DLL";
inline constexpr const char* kInitializeFailedMessage = "Attempt to initialize DLL failed";
inline constexpr const char* kCompletedMessage =
    "Computations are completed.\rPlease, check output file for results or error messages.";
inline constexpr const char* kCompletedWithErrorsMessage =
    "Computations are completed, but there may be errors.\rPlease, check output file for results or error messages.";
// names.dat is written in the run's scratch folder (under the temporary folder), not beside
// the project: the message names the folder.
std::string FileListNotWrittenMessage(const std::string& scratchFolder);
inline constexpr const char* kNoScratchFolderMessage =
    "No scratch folder for the run could be made in the temporary folder.\rThe analysis was not run.";
// A run that ended but whose results could not be put beside the project: "The analysis ran,
// but " and why, then what lies beside the project.
inline constexpr const char* kResultsNotPlacedStart = "The analysis ran, but ";
// After the reason of a run whose results were not kept, when files of an earlier run lie
// beside the project.
inline constexpr const char* kEarlierResultsMessage = "The result files beside the project are from an earlier run.";
// After the checks' refusal of Run Analysis, which runs them before it saves.
inline constexpr const char* kNotSavedMessage = "The project was not saved and the analysis was not run.";

// The completion message of an interactive run by the engine status; any status but 0 has
// the reason (RunEndReason) after it.
std::string CompletionMessage(int status, const std::optional<std::string>& reason = std::nullopt);
// The same for a run of the core: a run whose results were not put beside the project says
// why, and whether the files there are an earlier run's; one that ran but whose results could
// not be placed says that alone, without a status or the run notes, which are gone.
std::string CompletionMessage(const TRunCoreResult& result, const std::string& projectFile);

// Runs the data checks on the project; shows the first failure in a warning box.
bool CheckData(const TRunProject& project, IRunUi& ui);

class TRunDriver {
public:
    TRunDriver(IRunHost& host, IRunUi& ui, TEngineBinding& binding, INumericLocale& locale);

    // The command: the window's data are checked first, then saved; the project is run only
    // when it passed the checks, was saved and has a name of its own. A refused project is
    // not saved.
    void CompRunClick();
    bool CheckData();

private:
    // The run's own work and words at the run core's points.
    class TSteps : public IRunCoreSteps {
    public:
        TSteps(TRunDriver& driver, const std::string& fileName) : fDriver(driver), fFileName(fileName) {}
        int Call(const TEngineBinding& binding) override;
        void Called(const TRunCoreResult& result) override;
        void Ended(const TRunCoreResult& result) override;
        void Left(const TRunCoreResult& result) override;

    private:
        TRunDriver& fDriver;
        std::string fFileName;
    };

    TResultFlags readResults(const std::string& fileName);

    IRunHost& fHost;
    IRunUi& fUi;
    TEngineBinding& fBinding;
    INumericLocale& fLocale;
};

}  // namespace quarn
