#include "app/core/batch/batch_run.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/core/batch/batch_file_list.h"
#include "data/file_replace.h"
#include "app/core/run/run_core.h"
#include "app/core/run/run_driver.h"
#include "app/core/run/run_file_list.h"
#include "app/core/run/run_folder.h"
#include "app/core/run/run_isolation.h"
#include "app/core/run/run_outcome.h"

namespace quarn {

namespace {

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The extension from the last "." of the name after its folder, with the point.
std::string extensionOf(const std::string& path)
{
    const std::string withoutExtension = WithExtension(path, "");
    return path.substr(withoutExtension.size());
}

// A full path against the current directory, "." and ".." folded away as the name says.
std::string fullPath(const std::string& item)
{
    if (item.empty())
        return item;
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(item, ec);
    return ec ? item : absolute.lexically_normal().string();
}

// The message file beside a file list: its folder as the system finds it now (a "..", a
// linked folder), so the name stays true whatever the current directory becomes.
std::string messageFileOf(const std::string& listFile)
{
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(listFile, ec);
    if (ec)
        return WithExtension(listFile, kMessageFileExtension);
    const std::filesystem::path folder = std::filesystem::weakly_canonical(full.parent_path(), ec);
    const std::string name = WithExtension(full.filename().string(), kMessageFileExtension);
    return ec ? WithExtension(full.string(), kMessageFileExtension) : (folder / name).string();
}

std::string progressLine(int i, int n, const std::string& path)
{
    return "File " + std::to_string(i) + "/" + std::to_string(n) + " : " + ShownName(path);
}

// A file's message with every name made from its path (the project, its lock, its results)
// shown with its control characters made visible, before the message is cut into lines at
// its line breaks: a name cannot make a line of its own.
std::string namesShown(const std::string& text, const std::string& path)
{
    if (!HoldsControlCharacter(path))
        return text;
    std::string stem = WithExtension(path, "");
    if (stem.empty())
        stem = path;
    const std::string shown = ShownName(stem);
    std::string result;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(stem, start)) != std::string::npos; start = at + stem.size())
        result += text.substr(start, at - start) + shown;
    return result + text.substr(start);
}

}  // namespace

bool StopsBatch(TBatchOutcome outcome)
{
    return outcome == TBatchOutcome::StillBound || outcome == TBatchOutcome::BindFailed ||
           outcome == TBatchOutcome::VersionRefused;
}

bool Succeeded(TBatchOutcome outcome)
{
    return outcome == TBatchOutcome::Completed;
}

std::string BatchCompletedBox(const std::vector<TBatchFileResult>& results, std::size_t n)
{
    std::size_t completed = 0;
    for (const auto& r : results)
        completed += Succeeded(r.outcome) ? 1 : 0;
    if (completed == n)
        return kBatchCompletedBox;
    return "Computations ended: " + std::to_string(completed) + " of " + std::to_string(n) +
           kBatchNotAllCompletedBoxEnd;
}

namespace {

bool isFolder(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec);
}

// A message's lines, each indented as the log's notes are.
std::string indented(const std::string& text)
{
    std::string lines = "    ";
    for (char c : text) {
        lines += c;
        if (c == '\r')
            lines += "    ";
    }
    return lines;
}

// A message in one line.
std::string oneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

}  // namespace

std::string MessageFileNotWrittenLine(const TBatchMessageFile& file)
{
    return "  * The run messages were not written: " +
           ShownName(file.failure.empty() ? "cannot write " + file.path : file.failure) + ".";
}

std::string LocalDateTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char date[64] = "";
    char time[64] = "";
    std::strftime(date, sizeof date, "%x", &tm);
    std::strftime(time, sizeof time, "%X", &tm);
    return std::string(date) + ", " + time;
}

TBatchRun::TBatchRun(IBatchHost& host, IRunUi& ui, IBatchView& view, TEngineBinding& binding, INumericLocale& locale)
    : fHost(host), fUi(ui), fView(view), fBinding(binding), fLocale(locale)
{
}

void TBatchRun::log(const std::string& text, TReplacingFile* file)
{
    // A message's line break is a line of its own in the log and in the message file.
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\r', start);
        // No control character reaches the log or the terminal that shows it.
        const std::string line =
            ShownName(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        fLog.push_back(line);
        fView.lineLogged(line);
        if (file)
            file->WriteLine(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void TBatchRun::logDateTime(TReplacingFile* file)
{
    log(fNow(), file);
}

void TBatchRun::clearLog()
{
    fLog.clear();
    fView.logCleared();
}

void TBatchRun::progress(int position, int maximum)
{
    fProgressMaximum = maximum;
    fView.progressChanged(position, maximum);
}

void TBatchRun::ClearRunMessages()
{
    clearLog();
    progress(0, fProgressMaximum);
}

void TBatchRun::SaveRunMessages(const std::string& path) const
{
    std::vector<std::string> lines = fLog;
    lines.emplace_back();
    WriteLinesReplacing(path, lines);
}

void TBatchRun::CheckFiles(const std::vector<std::string>& items)
{
    TWaitCursorScope wait(fUi);
    const int n = static_cast<int>(items.size());
    progress(0, n);
    clearLog();
    log("* Start Multi-File Check *", nullptr);
    logDateTime(nullptr);
    log("", nullptr);
    for (int i = 1; i <= n; ++i) {
        const std::string& item = items[i - 1];
        progress(i, n);
        log(progressLine(i, n, item), nullptr);
        log("- Checking File", nullptr);
        log(FileExists(item) ? kBatchFileExists : isFolder(item) ? kBatchNotAFile : kBatchMissingFile, nullptr);
        log("", nullptr);
    }
    log("* Multi-File Check Completed *", nullptr);
    logDateTime(nullptr);
    log("", nullptr);
    progress(n, n);
}

std::vector<TBatchFileResult> TBatchRun::RunAllAnalyses(const std::vector<std::string>& items,
                                                        const std::string& listFile)
{
    std::vector<TBatchFileResult> results;
    if (!fHost.ConfirmAction())
        return results;

    // The message file's full name is fixed before any project moves the current directory.
    // One that cannot be created is not written, and the log says why; the log is complete
    // all the same. Never through a link: a link in its place is refused.
    fMessageFile = TBatchMessageFile{};
    std::unique_ptr<TReplacingFile> messages;
    if (!listFile.empty()) {
        fMessageFile.path = messageFileOf(listFile);
        messages = std::make_unique<TReplacingFile>(fMessageFile.path, TLinkTarget::Refuse);
        if (!messages->IsOpen()) {
            fMessageFile.failure = messages->Failure();
            messages.reset();
        }
    }
    TReplacingFile* file = messages.get();

    TWaitCursorScope wait(fUi);
    const int n = static_cast<int>(items.size());
    progress(0, n);
    clearLog();
    log("* Start Multi-File Analysis *", file);
    logDateTime(file);
    log("", file);

    // Opening a project changes the current directory: relative items all name files
    // against the folder current when the batch starts.
    std::vector<std::string> paths;
    for (const auto& item : items)
        paths.push_back(fullPath(item));

    for (int i = 1; i <= n; ++i) {
        const std::string& path = paths[i - 1];
        progress(i, n);
        log(progressLine(i, n, path), file);
        log("- Reading File", file);
        TBatchFileStep step;
        try {
            step = OpenFileBatch(path);
            if (step.opened) {
                log("- Analyzing File", file);
                step = RunFileBatch(step.file);
            }
        } catch (const std::exception& e) {
            // Whatever the file system or the file did, the batch goes on with the next file.
            step.message = std::string("  * ") + e.what() + ". Please check.";
            step.file.path = path;
            step.file.outcome = TBatchOutcome::Failed;
            step.file.reason = e.what();
        }
        TBatchFileResult& result = step.file;
        std::string& msg = step.message;
        // A project that was found but not run: its result files on disk are not this run's.
        const bool found = result.outcome != TBatchOutcome::Missing && result.outcome != TBatchOutcome::NotAFile &&
                           result.outcome != TBatchOutcome::WrongVersion;
        if (found && (!result.libraryCalled || result.outcome == TBatchOutcome::Failed) && !Succeeded(result.outcome))
            result.earlierOutputs = ExistingResultFiles(result.path);
        if (!result.earlierOutputs.empty())
            msg += std::string("\r") + kBatchEarlierOutputs;
        log(namesShown(msg, path), file);
        results.push_back(result);
        if (StopsBatch(result.outcome))
            break;
        log("", file);
    }

    log("* Multi-File Analysis Completed *", file);
    logDateTime(file);
    log("", file);
    // The message file is whole: it replaces the earlier one now. Left any other way (an
    // error raised), it is dropped and the earlier one stays.
    if (messages) {
        fMessageFile.written = messages->Commit();
        if (!fMessageFile.written)
            fMessageFile.failure = messages->Failure();
    }
    if (!fMessageFile.path.empty() && !fMessageFile.written)
        log(MessageFileNotWrittenLine(fMessageFile), nullptr);
    progress(n, n);
    fHost.OpenNewFile();
    wait.restore();
    std::string box = BatchCompletedBox(results, items.size());
    if (!fMessageFile.path.empty() && !fMessageFile.written)
        box += "\r" + MessageFileNotWrittenLine(fMessageFile).substr(4);
    fUi.showInformation(box);
    return results;
}

TBatchFileStep TBatchRun::OpenFileBatch(const std::string& path)
{
    TBatchFileStep step;
    step.file.path = path;
    std::string& msg = step.message;
    TBatchFileResult& result = step.file;
    if (!FileExists(path)) {
        const bool folder = isFolder(path);
        msg = folder ? kBatchNotAFile : kBatchMissingFile;
        result.outcome = folder ? TBatchOutcome::NotAFile : TBatchOutcome::Missing;
        result.reason = folder ? "not a file" : "not found";
        return step;
    }
    if (lowerAscii(extensionOf(path)) != ".qn8d") {
        msg = kBatchWrongExtension;
        result.outcome = TBatchOutcome::WrongVersion;
        return step;
    }
    MakeCurrentFolder(FolderOf(path));
    fHost.SetCurDir(CurrentFolder());
    bool read = false;
    std::vector<std::string> messages;
    try {
        read = fHost.OpenProjectForBatch(path, messages);
    } catch (const std::exception& e) {
        read = false;
        result.reason = e.what();
    }
    if (result.reason.empty() && !messages.empty())
        result.reason = oneLine(messages.front());
    if (!read) {
        msg = kBatchNotRead;
        for (const std::string& message : messages)
            msg += "\r" + indented(message);
        result.outcome = TBatchOutcome::NotRead;
        if (result.reason.empty())
            result.reason = "the project could not be read whole; the data checks were not run on the part read";
        return step;
    }
    step.opened = true;
    return step;
}

namespace {

// What follows a refusal's message in the batch's words.
enum class RefusalDetail {
    None,         // the message alone
    Refusal,      // the refusal's own words, indented below the message
    BinderTexts,  // the binder's messages, each indented below the message
};

// One way a run was refused before the library ran, in the batch's words.
struct RefusalRow {
    TRunCoreOutcome run;
    const char* message;
    RefusalDetail detail;
    TBatchOutcome outcome;
    const char* reason;  // nullptr: the refusal's own words on one line
};

constexpr RefusalRow kRefusalRows[] = {
    {TRunCoreOutcome::NameRefused, kBatchNameRefused, RefusalDetail::Refusal, TBatchOutcome::NameRefused, nullptr},
    {TRunCoreOutcome::NameTooLong, kBatchNameTooLong, RefusalDetail::Refusal, TBatchOutcome::NameTooLong, nullptr},
    {TRunCoreOutcome::Locked, kBatchLocked, RefusalDetail::None, TBatchOutcome::Locked, nullptr},
    {TRunCoreOutcome::NoLock, kBatchNoLock, RefusalDetail::Refusal, TBatchOutcome::NoLock, nullptr},
    {TRunCoreOutcome::PlacingRefused, kBatchPlacingRefused, RefusalDetail::Refusal, TBatchOutcome::PlacingRefused,
     nullptr},
    {TRunCoreOutcome::NoScratchFolder, kBatchNoScratchFolder, RefusalDetail::None, TBatchOutcome::ListNotWritten,
     "no scratch folder could be made in the temporary folder"},
    {TRunCoreOutcome::ListNotWritten, kBatchListNotWritten, RefusalDetail::None, TBatchOutcome::ListNotWritten,
     "names.dat could not be written"},
    {TRunCoreOutcome::StillBound, kBatchReinitialize, RefusalDetail::None, TBatchOutcome::StillBound,
     "the analysis library was still bound"},
    {TRunCoreOutcome::BindFailed, kBatchInitializeFailed, RefusalDetail::BinderTexts, TBatchOutcome::BindFailed,
     "the analysis library could not be bound"},
};

const RefusalRow* refusalRow(TRunCoreOutcome outcome)
{
    for (const RefusalRow& row : kRefusalRows)
        if (row.run == outcome)
            return &row;
    return nullptr;
}

// A run refused before the library ran, in the batch's words.
void putRefusal(const RefusalRow& row, const TRunCoreResult& run, const std::vector<std::string>& binderTexts,
                std::string& msg, TBatchFileResult& result)
{
    msg = row.message;
    switch (row.detail) {
    case RefusalDetail::None:
        break;
    case RefusalDetail::Refusal:
        msg += "\r" + indented(run.refusal.value_or(std::string()));
        break;
    case RefusalDetail::BinderTexts:
        for (const std::string& message : binderTexts)
            msg += "\r" + indented(message);
        break;
    }
    result.outcome = row.outcome;
    result.reason = row.reason ? std::string(row.reason) : oneLine(run.refusal.value_or(std::string()));
}

// One file's run in the batch's words: its message, outcome and reason.
void putRunOutcome(const TRunCoreResult& run, const std::vector<std::string>& binderTexts,
                   std::string& msg, TBatchFileResult& result)
{
    if (const RefusalRow* row = refusalRow(run.outcome)) {
        putRefusal(*row, run, binderTexts, msg, result);
        return;
    }

    result.libraryCalled = true;
    result.status = run.status;
    const RunEnd end = runEnd(result.status);
    if (!run.resultsPlaced && runWroteResults(result.status)) {
        // The run ended, but its results could not be put beside the project: its status and
        // run notes are gone with its scratch folder, and those beside it are an earlier run's.
        result.reason = run.failure.value_or(std::string());
        msg = std::string(kBatchNotPlaced) + "\r    Reason: " + result.reason;
        result.outcome = TBatchOutcome::Failed;
        return;
    }
    std::string statusLine = "\r    Status " + std::to_string(result.status) + ": " + StatusWords(result.status);
    if (end != RunEnd::Completed && end != RunEnd::Refused) {
        result.reason = run.failure ? *run.failure : RunNotesReason(run.runNotes);
        if (!result.reason.empty())
            statusLine += "\r    Reason: " + result.reason;
    }
    switch (end) {
    case RunEnd::Completed:
        msg = kBatchCompleted;
        result.outcome = TBatchOutcome::Completed;
        return;
    case RunEnd::Refused:
        msg = kBatchNotConsistent;
        result.outcome = TBatchOutcome::VersionRefused;
        result.reason = StatusWords(result.status);
        return;
    case RunEnd::Failed:
        msg = kBatchFailed + statusLine;
        result.outcome = TBatchOutcome::Failed;
        return;
    case RunEnd::StoppedEarly:
        break;
    }
    msg = kBatchStoppedEarly + statusLine;
    result.outcome = TBatchOutcome::StoppedEarly;
}

}  // namespace

TBatchFileStep TBatchRun::RunFileBatch(TBatchFileResult file)
{
    TBatchFileStep step;
    step.file = std::move(file);
    std::string& msg = step.message;
    TBatchFileResult& result = step.file;
    const TRunProject project = fHost.RunProject();
    if (project.FileName == kDefaultProjectFileName) {
        msg = kBatchCheckFailed;
        result.outcome = TBatchOutcome::CheckFailed;
        return step;
    }
    if (const auto failure = CheckDataFailure(project.check)) {
        // Logged, not shown: the batch waits for no answer.
        msg = std::string(kBatchCheckFailed) + "\r" + indented(*failure);
        result.outcome = TBatchOutcome::CheckFailed;
        result.reason = oneLine(*failure);
        return step;
    }

    // The binder's own messages go to the log: the batch waits for no answer. The file's
    // words are put while its run's lock and the C locale still hold. Outlives the binding,
    // which keeps it as its message box while the library is bound.
    struct TSteps : IMessageBox, IRunCoreSteps {
        std::string& msg;
        TBatchFileResult& result;
        std::vector<std::string> binderTexts;

        TSteps(std::string& text, TBatchFileResult& file) : msg(text), result(file) {}
        void showMessage(const std::string& text) override { binderTexts.push_back(text); }
        void Ended(const TRunCoreResult& run) override { putRunOutcome(run, binderTexts, msg, result); }
    } steps(msg, result);

    TRunCoreJob job{project.FileName};
    job.keepScratchFiles = fScratchFilesKept;
    RunCore(job, fBinding, fLocale, steps, steps);
    return step;
}

}  // namespace quarn
