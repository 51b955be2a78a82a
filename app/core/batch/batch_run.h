#pragma once
// The batch run: each project file of a list is opened and analysed in turn without
// questions, and what happened to it is logged (and written to a message file beside the
// file list when there is one).

#include <functional>
#include <string>
#include <vector>

#include "app/core/run/engine_binding.h"
#include "app/core/run/numeric_locale.h"
#include "app/core/run/run_host.h"
#include "app/core/run/run_ui.h"

namespace quarn {

class TReplacingFile;

inline constexpr const char* kBatchMissingFile = "  * Input file does not exist. Please check";
inline constexpr const char* kBatchWrongExtension =
    "  * File extension is not compatible with current version of the program. Please check";
inline constexpr const char* kBatchNotAFile = "  * Input file is not a file (a folder?). Please check";
inline constexpr const char* kBatchNotRead = "  * Input file could not be read. Please check";
inline constexpr const char* kBatchLocked = "  * The project is being analysed by another run. Please check.";
inline constexpr const char* kBatchNameRefused =
    "  * The name of the project file holds a control character. Please check.";
inline constexpr const char* kBatchNameTooLong =
    "  * The name of the project file is too long for the files of its run. Please check.";
inline constexpr const char* kBatchNoLock = "  * The lock file of the project could not be taken. Please check.";
inline constexpr const char* kBatchPlacingRefused =
    "  * The results of an earlier run could not be completed. Please check.";
inline constexpr const char* kBatchNoScratchFolder = "  * No scratch folder could be made for the run. Please check.";
inline constexpr const char* kBatchCheckFailed = "  * Input data check failed. Please check";
inline constexpr const char* kBatchListNotWritten = "  * File list names.dat could not be written. Please check.";
inline constexpr const char* kBatchReinitialize = "  * Attempt to reinitialize DLL. Please check.";
inline constexpr const char* kBatchInitializeFailed = "  * Attempt to initialize DLL failed. Please check.";
inline constexpr const char* kBatchNotConsistent = "  * Executable files are not consistent. Please check.";
inline constexpr const char* kBatchFailed = "  * Computation failed. Please check the run notes.";
// A run that ended but whose results could not be put beside the project; the reason follows.
inline constexpr const char* kBatchNotPlaced = "  * Computation ran, but its results were not kept. Please check.";
inline constexpr const char* kBatchCompleted = "  * Computation completed.\r    Please check your results";
// A run that stopped early: its files are written, its analysis is not whole, so the log does
// not call it completed; the status line follows.
inline constexpr const char* kBatchStoppedEarly = "  * Computation stopped early.\r    Please check your results";
inline constexpr const char* kBatchEarlierOutputs = "    The output files beside it are from an earlier run.";
inline constexpr const char* kBatchFileExists = "  Input file Exists ";
inline constexpr const char* kBatchCompletedBox =
    "Computations Completed\rPlease check the output file and/or processor notes files";
// The final box when not every file was analysed to its end: "Computations ended: ", the
// count, " of ", the number of files and the rest of this text.
inline constexpr const char* kBatchNotAllCompletedBoxEnd =
    " analyses completed\rPlease check the run messages, the output file and/or processor notes files";

// What became of one file of a batch.
enum class TBatchOutcome {
    Missing,         // no such file
    NotAFile,        // a folder or another thing that is no file
    WrongVersion,    // not a ".qn8d" file
    NotRead,         // the project could not be read whole from it
    CheckFailed,     // the data checks refused it
    NameRefused,     // the file name holds a control character: not run
    NameTooLong,     // the file name leaves no room for the run's files beside it: not run
    Locked,          // another run of the same project was going on
    NoLock,          // the project's lock file could not be made or locked: not run
    PlacingRefused,  // the earlier run's marked results could not be completed: not run
    ListNotWritten,  // names.dat (or the run's scratch folder) could not be made
    StillBound,      // a binding was alive: the batch stopped
    BindFailed,      // the library could not be bound: the batch stopped
    VersionRefused,  // status 1: the batch stopped
    Failed,          // a status whose run failed, results not put beside the project, or an error
                     // while the file was handled
    StoppedEarly,    // a status whose run stopped early: the files are written, the analysis is not whole
    Completed,       // the status of a run that completed
};

struct TBatchFileResult {
    std::string path;
    TBatchOutcome outcome = TBatchOutcome::Missing;
    bool libraryCalled = false;
    int status = 0;  // the engine status when the library was called
    // Why the file was not analysed to its end, in one line: the check's message, the reason
    // in the run notes, the error; empty otherwise.
    std::string reason;
    // The run's results are not beside the project (not called, or not completed) and result
    // files of an earlier run lie there.
    std::vector<std::string> earlierOutputs;
};

// One step of a file in the batch: what became of it so far and its lines for the log.
struct TBatchFileStep {
    TBatchFileResult file;
    std::string message;  // the log's lines, "\r" between them
    bool opened = false;  // opening: the project is open, to be run next
};

// Whether the batch goes on after a file: a stop ends it.
bool StopsBatch(TBatchOutcome outcome);
// Whether the file was analysed to its end.
bool Succeeded(TBatchOutcome outcome);
// The final box of a run of n files.
std::string BatchCompletedBox(const std::vector<TBatchFileResult>& results, std::size_t n);

// The message file of a batch: LIST.kxm beside the file list, its full name fixed when the
// batch starts.
struct TBatchMessageFile {
    std::string path;       // empty: the batch had no file list, so no message file
    bool written = false;   // it holds this run's log whole
    std::string failure;    // why it was not written (a link in its place, a full disk...)
};

// The log's line when the message file could not be written: "  * The run messages were not
// written: " and why.
std::string MessageFileNotWrittenLine(const TBatchMessageFile& file);

// What the batch shows while it runs: the dialog repaints after each call.
class IBatchView {
public:
    virtual ~IBatchView() = default;
    virtual void logCleared() = 0;
    virtual void lineLogged(const std::string& line) = 0;
    // Position from 0 to maximum.
    virtual void progressChanged(int position, int maximum) = 0;
};

// The user's short date, ", " and the long time of now.
std::string LocalDateTimeText();

class TBatchRun {
public:
    TBatchRun(IBatchHost& host, IRunUi& ui, IBatchView& view, TEngineBinding& binding, INumericLocale& locale);

    // Whether each run's scratch files and TZDIAM.DAT are put beside its project with its
    // results (the program's batch, the default) or go with its scratch folder (the command
    // line).
    void SetScratchFilesKept(bool kept) { fScratchFilesKept = kept; }

    // The clock of the start and end lines; LocalDateTimeText unless set.
    void SetDateTimeText(std::function<std::string()> now) { fNow = std::move(now); }

    // "Run All Analyses": the items in order, relative ones against the current directory
    // of the start; listFile, when not empty, gives the message file beside it (relative:
    // against the current directory of the start too), never written through a link. Nothing
    // is done when the save prompt is cancelled. Names are logged with their control
    // characters shown (ShownName).
    std::vector<TBatchFileResult> RunAllAnalyses(const std::vector<std::string>& items, const std::string& listFile);
    // The message file of the last RunAllAnalyses.
    const TBatchMessageFile& MessageFile() const { return fMessageFile; }
    // "Check Files": whether each item exists, as listed, into the log only.
    void CheckFiles(const std::vector<std::string>& items);

    // The log's lines, a message's line breaks split into lines.
    const std::vector<std::string>& Log() const { return fLog; }
    void ClearRunMessages();
    // The log and one empty line, written over path; raises EInOutError.
    void SaveRunMessages(const std::string& path) const;

    // One file: opening it as the project (not opened, with its outcome, when it cannot be),
    // then running the project opened for file; the outcome tells whether the batch goes on
    // (StopsBatch).
    TBatchFileStep OpenFileBatch(const std::string& path);
    TBatchFileStep RunFileBatch(TBatchFileResult file);

private:
    void log(const std::string& text, TReplacingFile* file);
    void logDateTime(TReplacingFile* file);
    void clearLog();
    void progress(int position, int maximum);

    IBatchHost& fHost;
    IRunUi& fUi;
    IBatchView& fView;
    TEngineBinding& fBinding;
    INumericLocale& fLocale;

    std::function<std::string()> fNow = LocalDateTimeText;
    bool fScratchFilesKept = true;
    std::vector<std::string> fLog;
    int fProgressMaximum = 0;
    TBatchMessageFile fMessageFile;
};

}  // namespace quarn
