// Runs the analysis library on project files from the command line, through the same batch
// run as the program: quarn FILE.qn8d... or quarn LIST.kxb. Each analysis runs in a scratch
// folder of its own, so that any number of quarn processes may run at once; the results land
// beside each project. Prints the log and each file's outcome in words, names with their
// control characters shown as the shell writes them ($'\n'); exits 0 when every file was
// analysed to its end (and a list's message file written), 1 otherwise, 2 on a usage error;
// --help and --version answer and exit 0.
#include <clocale>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/core/batch/batch_file_list.h"
#include "app/core/batch/batch_messages.h"
#include "app/core/batch/batch_run.h"
#include "app/core/run/run_file_list.h"
#include "app/core/run/run_isolation.h"
#include "app/core/run/run_outcome.h"
#include "app/core/run/run_project.h"
#include "app/core/shell/command_options.h"
#include "data/errors.h"
#include "data/main_tables.h"
#include "data/project_file_reader.h"

using namespace quarn;

namespace {

constexpr const char* kUsageLine = "usage: quarn PROJECT.qn8d [PROJECT.qn8d...]";
constexpr const char* kUsage =
    "usage: quarn PROJECT.qn8d [PROJECT.qn8d...]\n"
    "       quarn LIST.kxb      (the run's messages also go to LIST.kxm)\n"
    "Relative names, also inside a list, are taken from the current directory.\n";
constexpr const char* kHelp =
    "\n"
    "Analyses each project with the analysis library, in a scratch folder of its own, and puts\n"
    "its report (.qn8o), run notes (.qn8r), plot data (.qn8p) and t-z listing (.qn8z) beside it.\n"
    "Prints the run log, then each file's outcome with its status and where its report is.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "  --             end of the options: the arguments after it are file names\n"
    "\n"
    "Names holding control characters are printed with them shown as the shell writes them,\n"
    "$'\\n' for a line feed, $'\\033' for ESC.\n"
    "\n"
    "Exit status: 0 when every file was analysed to its end (and LIST.kxm written), 1 otherwise,\n"
    "2 on a usage error.\n";

// A message's line breaks as the terminal shows them; no other control character reaches it.
std::string terminalText(const std::string& text)
{
    std::string lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1)
        lines += ShownName(text.substr(start, end - start)) + "\n";
    return lines + ShownName(text.substr(start));
}

// One line of quarn's own output: the names in it with their control characters shown, so a
// name can neither make a line of its own nor send the terminal an escape.
void say(const std::string& line)
{
    std::cout << ShownName(line) << "\n";
}

class TConsoleUi : public IRunUi {
public:
    void showMessage(const std::string& text) override { std::cerr << terminalText(text) << "\n"; }
    void showInformation(const std::string& text) override { std::cerr << terminalText(text) << "\n"; }
    void showWarning(const std::string& text) override { std::cerr << "Warning: " << terminalText(text) << "\n"; }
    int setWaitCursor() override { return 0; }
    void restoreCursor(int) override {}
};

class TConsoleView : public IBatchView {
public:
    void logCleared() override {}
    // The batch has shown the control characters of the names in its lines already.
    void lineLogged(const std::string& line) override { std::cout << ShownName(line) << "\n" << std::flush; }
    void progressChanged(int, int) override {}
};

// The project of the moment and its tables, with the windows of the program left out.
class TConsoleHost : public IBatchHost, public TProjectHost {
public:
    explicit TConsoleHost(IRunUi& ui) : fUi(ui) {}

    TMainTables& Tables() override { return fTables; }
    void CloseChildWindows() override {}
    void SetDataChanged(bool) override {}
    void ReloadUnitDialogs() override {}

    TRunProject RunProject() override
    {
        if (!fData)
            return TRunProject{kDefaultProjectFileName, {}};
        return RunProjectOf(*fData, *fTables.D);
    }
    void SetCurDir(const std::string&) override {}
    bool ConfirmAction() override { return true; }
    void ShowMessage(const std::string& text) override
    {
        if (!fMessages.Take(text))
            fUi.showInformation(text);
    }
    bool OpenProjectForBatch(const std::string& path, std::vector<std::string>& messages) override
    {
        fData.reset();
        const TBatchMessages::TScope collect(fMessages, messages);
        fData = CreateFromFile(*this, path, kCurrentVersionFilter);
        // A project read only in part is not run: its checks would judge the part that was read.
        return fData != nullptr && !fData->ReadIncomplete;
    }
    void OpenNewFile() override { fData.reset(); }

private:
    IRunUi& fUi;
    TMainTables fTables;
    std::unique_ptr<TProgramData> fData;
    // The reader's messages of the project being opened: logged by the batch.
    TBatchMessages fMessages;
};

// The run ended, but its results could not be put beside the project.
bool ResultsNotKept(const TBatchFileResult& r)
{
    return r.outcome == TBatchOutcome::Failed && r.libraryCalled && runWroteResults(r.status);
}

std::string outcomeText(const TBatchFileResult& r)
{
    switch (r.outcome) {
    case TBatchOutcome::Missing: return "not found";
    case TBatchOutcome::NotAFile: return "not a file";
    case TBatchOutcome::WrongVersion: return "not a current-version project file";
    case TBatchOutcome::NotRead: return "could not be read";
    case TBatchOutcome::CheckFailed: return "refused by the data checks";
    case TBatchOutcome::NameRefused: return "refused: the file name holds a control character";
    case TBatchOutcome::NameTooLong: return "refused: the file name is too long for the files of its run";
    case TBatchOutcome::Locked: return "refused: another run of this project is going on";
    case TBatchOutcome::NoLock: return "not run: the project's lock file could not be taken";
    case TBatchOutcome::PlacingRefused: return "not run: the results of an earlier run could not be completed";
    case TBatchOutcome::ListNotWritten: return "not run: the run's files could not be prepared";
    case TBatchOutcome::StillBound: return "the analysis library was still bound";
    case TBatchOutcome::BindFailed: return "the analysis library could not be bound";
    case TBatchOutcome::Failed:
        if (ResultsNotKept(r))
            return "failed: the results could not be put beside the project";
        return r.libraryCalled ? StatusWords(r.status) : "failed";
    case TBatchOutcome::VersionRefused:
    case TBatchOutcome::StoppedEarly:
    case TBatchOutcome::Completed:
        return r.libraryCalled ? StatusWords(r.status) : "failed";
    }
    return "";
}

bool isFileList(const std::string& name)
{
    const std::string extension = name.substr(WithExtension(name, "").size());
    std::string lower;
    for (char c : extension)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower == kFileListExtension;
}

}  // namespace

int main(int argc, char** argv)
{
    // The user's settings, as the program has them; each run holds the C numeric locale.
    std::setlocale(LC_ALL, "");
    const TParsedCommand command = ParseCommandLine({argv + 1, argv + argc}, {});
    switch (command.Action) {
    case TCommandAction::Help: std::cout << kUsage << kHelp; return 0;
    case TCommandAction::Version: std::cout << VersionLine("quarn") << "\n"; return 0;
    case TCommandAction::Usage: std::cerr << UsageErrorText("quarn", command.Error, kUsageLine); return 2;
    case TCommandAction::Run: break;
    }
    // Before the batch makes each project's folder current.
    MakeTemporaryFolderAbsolute();
    const std::vector<std::string>& arguments = command.Operands;
    if (arguments.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    std::vector<std::string> items;
    std::string listFile;
    // A list that cannot be read is reported and counts as a file not analysed; the others run.
    std::vector<std::string> unreadLists;
    for (const auto& argument : arguments) {
        if (!isFileList(argument)) {
            items.push_back(argument);
            continue;
        }
        try {
            const auto listed = ReadFileListFile(argument);
            items.insert(items.end(), listed.begin(), listed.end());
            if (arguments.size() == 1)
                listFile = argument;
        } catch (const std::exception& e) {
            say(argument + ": file list not read: " + e.what());
            unreadLists.push_back(argument);
        }
    }
    if (items.empty() && !unreadLists.empty())
        return 1;

    TConsoleUi ui;
    TConsoleView view;
    TConsoleHost host(ui);
    TEngineBinding binding;
    TProcessNumericLocale locale;
    TBatchRun batch(host, ui, view, binding, locale);
    // Scratch files beside every project of a command-line run would only be in the way.
    batch.SetScratchFilesKept(false);
    std::vector<TBatchFileResult> results;
    try {
        results = batch.RunAllAnalyses(items, listFile);
    } catch (const std::exception& e) {
        std::cerr << "quarn: " << e.what() << "\n";
        return 1;
    }

    std::size_t succeeded = 0;
    for (const auto& r : results) {
        // The status of a run whose results were not kept is not one the user can look at.
        say(r.path + ": " + outcomeText(r) +
            (r.libraryCalled && !ResultsNotKept(r) ? " (status " + std::to_string(r.status) + ")" : std::string()));
        if (!Succeeded(r.outcome) && !r.reason.empty())
            say("  Reason: " + r.reason);
        if (r.libraryCalled && r.outcome != TBatchOutcome::Failed) {
            say("  Report: " + WithExtension(r.path, ".qn8o"));
            say("  Run notes: " + WithExtension(r.path, ".qn8r"));
        }
        for (const auto& earlier : r.earlierOutputs)
            say("  From an earlier run, not this one: " + earlier);
        if (Succeeded(r.outcome))
            ++succeeded;
    }
    if (results.size() < items.size())
        say(std::to_string(items.size() - results.size()) + " file(s) not reached: the batch stopped.");
    const std::size_t total = items.size() + unreadLists.size();
    say(std::to_string(succeeded) + " of " + std::to_string(total) + " analyses completed.");
    // Only a message file that was written is named as the run's messages.
    const TBatchMessageFile& messages = batch.MessageFile();
    bool messagesWritten = true;
    if (!messages.path.empty()) {
        messagesWritten = messages.written;
        say(messages.written ? "Messages: " + messages.path
                             : "Messages not written: " +
                                   (messages.failure.empty() ? "cannot write " + messages.path : messages.failure));
    }
    return succeeded == total && messagesWritten ? 0 : 1;
}
