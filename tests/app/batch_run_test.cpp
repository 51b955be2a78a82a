/*
 * Tests TBatchRun end to end against a scripted engine library, using the fake host, UI and locale
 * from the run test support. RecordingView captures the log lines, progress pairs and clears the
 * batch reports. The `run` helper builds a batch with a fixed date stamp, runs the items, and
 * checks that the view received exactly the lines the batch holds in its log. startBlock,
 * endBlock, fileBlock and join assemble the expected log, so each test states what it expects
 * block by block. The tests cover each outcome, the outcomes that stop a batch, the message file
 * written beside a list, scratch folders, binding failures, and the reasons recorded for refusals.
 */
#include "app/core/batch/batch_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/core/run/run_file_list.h"
#include "app/core/run/run_isolation.h"
#include "app/core/run/run_outcome.h"
#include "run_test_support.h"

namespace quarn {
namespace {

using namespace quarn::runtest;

// Records every call the batch makes on its view. logCleared also empties `lines`, so `lines`
// tracks the log through a clear.
struct RecordingView : IBatchView {
    std::vector<std::string> lines;
    std::vector<std::pair<int, int>> progress;
    int clears = 0;
    void logCleared() override
    {
        ++clears;
        lines.clear();
    }
    void lineLogged(const std::string& line) override { lines.push_back(line); }
    void progressChanged(int position, int maximum) override { progress.emplace_back(position, maximum); }
};

using Lines = std::vector<std::string>;
// Injected through SetDateTimeText so that the start and end blocks are predictable.
const std::string stamp = "02/01/2024, 10:11:12";

Lines startBlock()
{
    return {"* Start Multi-File Analysis *", stamp, ""};
}
Lines endBlock()
{
    return {"* Multi-File Analysis Completed *", stamp, ""};
}
// Builds one file's block: a header "File i/n : path", "- Reading File", "- Analyzing File" only
// when `analysed` is set, then the messages, and a closing empty line only when `closed` is set.
// For example, fileBlock(2, 4, p, {kBatchMissingFile}, false) gives the header, the reading line,
// the message and "". An unclosed block marks the file at which the batch stopped.
Lines fileBlock(int i, int n, const std::string& path, Lines messages, bool analysed = true, bool closed = true)
{
    Lines lines{"File " + std::to_string(i) + "/" + std::to_string(n) + " : " + path, "- Reading File"};
    if (analysed)
        lines.push_back("- Analyzing File");
    lines.insert(lines.end(), messages.begin(), messages.end());
    if (closed)
        lines.push_back("");
    return lines;
}
Lines join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}
const Lines completed = {"  * Computation completed.", "    Please check your results"};
// The three lines logged for a run that stopped early, with the status number and the words
// StatusWords gives for it.
Lines stoppedEarly(int status)
{
    return {"  * Computation stopped early.", "    Please check your results", "    Status " + std::to_string(status) + ": " + StatusWords(status)};
}

class BatchRunTest : public RunFolderTest {
protected:
    void SetUp() override
    {
        // Every test uses the scripted library unless it sets another, and starts in `root`, so
        // relative items resolve against it.
        RunFolderTest::SetUp();
        binding.LibraryFile = scriptedLibrary;
        fs::current_path(root);
    }

    // Comparing the view's lines with Log() shows that every logged line reached the view and
    // nothing else did.
    std::vector<TBatchFileResult> run(const std::vector<std::string>& items, const std::string& listFile = "")
    {
        TBatchRun batch(host, ui, view, binding, locale);
        batch.SetDateTimeText([] { return stamp; });
        auto results = batch.RunAllAnalyses(items, listFile);
        log = batch.Log();
        EXPECT_EQ(view.lines, log);
        return results;
    }
    // The scripted library leaves seen.calls in the project's folder (one line per call, as
    // AFileListedTwiceRunsTwice shows), so its presence means the library was called for that
    // project.
    static bool called(const std::string& project) { return fs::exists(fs::path(project).parent_path() / "seen.calls"); }

    FakeHost host;
    RecordingUi ui;
    RecordingView view;
    FakeLocale locale;
    TEngineBinding binding;
    Lines log;
};

TEST_F(BatchRunTest, EachFileIsLoggedRunOrSkipped)
{
    const std::string first = makeProject("a", "pier 1.qn8d");
    makeProject("b", "Pier 2.QN8D", 2);
    const std::string missing = (root / "c" / "gone.qn8d").string();
    const std::string older = makeProject("d", "old.qnd");
    // Relative items name files against the folder current at the start, though opening the
    // first project changes the current directory.
    const std::string second = (root / "b" / "Pier 2.QN8D").string();
    // The items are a good project, a missing file, a file with the older .qnd extension, and a
    // relative path with a "." segment for the second project.
    const auto results = run({first, missing, older, "b/./Pier 2.QN8D"}, (root / "runs.kxb").string());

    // Only the first and fourth files reach analysis. The fourth is logged under the full path in
    // `second`, not under the relative text that was listed.
    const Lines expected = join({startBlock(), fileBlock(1, 4, first, completed),
                                 fileBlock(2, 4, missing, {kBatchMissingFile}, false),
                                 fileBlock(3, 4, older, {kBatchWrongExtension}, false),
                                 fileBlock(4, 4, second, stoppedEarly(2)), endBlock()});
    EXPECT_EQ(log, expected);
    // The message file beside the list holds the same lines.
    std::string text;
    for (const auto& line : expected)
        text += line + "\r\n";
    // The message file takes the list's path with the .kxm extension and holds each log line
    // followed by CR LF.
    EXPECT_EQ(readText(root / "runs.kxm"), text);

    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].outcome, TBatchOutcome::Completed);
    EXPECT_EQ(results[0].status, 0);
    EXPECT_EQ(results[1].outcome, TBatchOutcome::Missing);
    EXPECT_EQ(results[2].outcome, TBatchOutcome::WrongVersion);
    EXPECT_EQ(results[3].outcome, TBatchOutcome::StoppedEarly);
    EXPECT_EQ(results[3].status, 2);
    // The host opened only the files that passed the checks, and in list order.
    EXPECT_EQ(host.opened, (Lines{first, second}));

    // Only names.dat goes; the scratch files stay beside the results.
    for (const std::string& project : {first, second}) {
        const fs::path dir = fs::path(project).parent_path();
        EXPECT_FALSE(fs::exists(dir / "names.dat"));
        EXPECT_TRUE(fs::exists(dir / "TZDIAM.DAT"));
        // The test expects every one of these scratch results to stay beside its project after the
        // run.
        for (const char* extension : {".qn8o", ".qn8r", ".qn8z", ".qn8w", ".qn8t", ".qn8q", ".qn8l"})
            EXPECT_TRUE(fs::exists(WithExtension(project, extension))) << extension;
        // The engine saw the "C" locale during the run, while the locale afterwards is back to
        // de_DE (checked below).
        EXPECT_EQ(readText(dir / "seen.locale"), "C");
    }
    // 11 is the length of the first line, "2017.8.12", plus its CR LF. The project path follows it
    // directly.
    EXPECT_EQ(readText(root / "b" / "seen.names").substr(0, 11 + second.size()), "2017.8.12\r\n" + second);

    // The end: a new project, the cursor back, then the final box; the locale as it was.
    EXPECT_EQ(host.newProjects, 1);
    // One of four: status 2 is StoppedEarly and is not counted as ended, and the missing and
    // wrong-extension files are not either.
    EXPECT_EQ(ui.texts(), Lines{std::string("Computations ended: 1 of 4") + kBatchNotAllCompletedBoxEnd});
    EXPECT_FALSE(ui.shown.back().underWait);
    EXPECT_EQ(ui.cursor, RecordingUi::arrow);
    EXPECT_EQ(locale.name, "de_DE.UTF-8");
    EXPECT_EQ(binding.EngineLibrary, nullptr);
    // The host's folder changed only for the two opened projects, each to that project's folder.
    EXPECT_EQ(host.curDirs, (Lines{(root / "a").string(), (root / "b").string()}));
    // Progress starts at (0, 4), rises after each of the four files, and is reported once more as
    // (4, 4) at the end.
    const std::vector<std::pair<int, int>> progress = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {4, 4}};
    EXPECT_EQ(view.progress, progress);
}

TEST_F(BatchRunTest, StatusOneStopsTheBatch)
{
    const std::string first = makeProject("a", "one.qn8d", 1);
    const std::string second = makeProject("b", "two.qn8d");
    const auto results = run({first, second});
    // Status 1 gives VersionRefused. Its block stays unclosed, the end block follows at once, and
    // the second file is never called. No .kxm is written because no list file was given.
    EXPECT_EQ(log, join({startBlock(), fileBlock(1, 2, first, {kBatchNotConsistent}, true, false), endBlock()}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, TBatchOutcome::VersionRefused);
    EXPECT_TRUE(StopsBatch(results[0].outcome));
    EXPECT_FALSE(called(second));
    EXPECT_FALSE(fs::exists(root / "a" / "names.dat"));
    EXPECT_EQ(host.newProjects, 1);
    EXPECT_EQ(ui.texts(), Lines{std::string("Computations ended: 0 of 2") + kBatchNotAllCompletedBoxEnd});
    EXPECT_FALSE(fs::exists(root / "runs.kxm"));
}

TEST_F(BatchRunTest, FailedChecksAndFailedRunsAreLoggedAndTheBatchGoesOn)
{
    const std::string thin = makeProject("a", "thin.qn8d");
    const std::string failing = makeProject("b", "failing.qn8d", 3);
    const std::string unreadable = makeProject("c", "unreadable.qn8d");
    const std::string last = makeProject("d", "last.qn8d", 7);
    // Bottom depths 1 and 40 make layer 1 one foot thick, under the 2 ft minimum, so the check
    // refuses the file before any library call.
    host.profiles[thin].bottomDepths = {1, 40};
    host.unreadable = {unreadable};
    const auto results = run({thin, failing, unreadable, last});

    // The check's message is logged under its line, not shown: the batch waits for nothing.
    const Lines thinLines = {kBatchCheckFailed, "    Thickness of layer should be at least 2 ft",
                             "    to avoid numerical errors. ", "    Please check layer 1 . Thickness = 1 ft"};
    EXPECT_EQ(log, join({startBlock(), fileBlock(1, 4, thin, thinLines),
                         fileBlock(2, 4, failing, {kBatchFailed, "    Status 3: " + StatusWords(3)}),
                         fileBlock(3, 4, unreadable, {kBatchNotRead}, false), fileBlock(4, 4, last, stoppedEarly(7)),
                         endBlock()}));
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].outcome, TBatchOutcome::CheckFailed);
    EXPECT_EQ(results[1].outcome, TBatchOutcome::Failed);
    EXPECT_EQ(results[1].status, 3);
    EXPECT_EQ(results[2].outcome, TBatchOutcome::NotRead);
    EXPECT_EQ(results[3].outcome, TBatchOutcome::StoppedEarly);
    EXPECT_EQ(results[3].status, 7);
    EXPECT_FALSE(Succeeded(results[1].outcome));
    EXPECT_FALSE(Succeeded(results[3].outcome));
    // The reason starts with the check message's lines joined by single spaces.
    EXPECT_EQ(results[0].reason.rfind("Thickness of layer should be at least 2 ft ", 0), 0u) << results[0].reason;
    EXPECT_FALSE(called(thin));
    // Only the final box is shown.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, std::string("Computations ended: 0 of 4") + kBatchNotAllCompletedBoxEnd);
}

// A batch asks nothing and shows nothing until its end: a shaft the library would refuse, a
// file the reader stops on and a run the library stops are each logged with the reason, and
// the batch goes on to the next file.
TEST_F(BatchRunTest, RefusalsAreLoggedWithTheirReasonsWithoutABox)
{
    const std::string zero = makeProject("a", "zero.qn8d");
    const std::string broken = makeProject("b", "broken.qn8d");
    const std::string refused = makeProject("c", "refused.qn8d", 3);
    // The run notes the library reads. The reason below keeps the banner's word without its
    // asterisks and joins the lines with single spaces.
    writeText(root / "c" / "notes.in",
              "\r\n*********************ERROR**********************\r\n"
              "THE ANALYSIS HOLDS SHAFT LENGTHS OF 1 TO 504 FT (153.6 M) ONLY.\r\nTHE ANALYSIS STOPS.\r\n");
    const std::string last = makeProject("d", "last.qn8d");
    host.profiles[zero] = soundProfile();
    // A starting diameter of zero trips the minimum shaft diameter check.
    host.profiles[zero].DSTART = 0;
    // The reader's "\r" splits its message into two indented log lines, while the reason joins
    // them with one space.
    host.readerMessages[broken] = {"Error reading line 4 of broken.qn8d\rItem 2: a number is needed"};
    const auto results = run({zero, broken, refused, last});

    const std::string reason = "ERROR THE ANALYSIS HOLDS SHAFT LENGTHS OF 1 TO 504 FT (153.6 M) ONLY. THE ANALYSIS STOPS.";
    EXPECT_EQ(log, join({startBlock(),
                         fileBlock(1, 4, zero,
                                   {kBatchCheckFailed, "    Minimum Shaft Diameter, B, to be Considered should be greater than 0.",
                                    "    Defined: 0 ft", "    Please check !"}),
                         fileBlock(2, 4, broken,
                                   {kBatchNotRead, "    Error reading line 4 of broken.qn8d", "    Item 2: a number is needed"},
                                   false),
                         fileBlock(3, 4, refused,
                                   {kBatchFailed, "    Status 3: " + StatusWords(3), "    Reason: " + reason}),
                         fileBlock(4, 4, last, completed), endBlock()}));
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].outcome, TBatchOutcome::CheckFailed);
    EXPECT_EQ(results[1].outcome, TBatchOutcome::NotRead);
    EXPECT_EQ(results[1].reason, "Error reading line 4 of broken.qn8d Item 2: a number is needed");
    EXPECT_EQ(results[2].reason, reason);
    EXPECT_EQ(results[3].outcome, TBatchOutcome::Completed);
    EXPECT_FALSE(called(zero));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, std::string("Computations ended: 1 of 4") + kBatchNotAllCompletedBoxEnd);
}

TEST_F(BatchRunTest, BindingFailuresStopTheBatch)
{
    struct Case {
        const char* what;
        std::string library;
        bool alive;
        const char* message;
        TBatchOutcome outcome;
        std::size_t binderLines;  // the binder's own messages, logged under the batch's
    };
    // A missing library and a library without the entry each log one binder line and give
    // BindFailed. A binding already alive gives StillBound and no binder lines. Every case stops
    // after the first file.
    const std::vector<Case> cases = {
        {"missing library", (root / "none.so").string(), false, kBatchInitializeFailed, TBatchOutcome::BindFailed, 1},
        {"no entry", withoutEntryLibrary, false, kBatchInitializeFailed, TBatchOutcome::BindFailed, 1},
        {"binding alive", scriptedLibrary, true, kBatchReinitialize, TBatchOutcome::StillBound, 0},
    };
    for (const auto& c : cases) {
        const std::string first = makeProject(c.what, "one.qn8d");
        const std::string second = makeProject(std::string(c.what) + " 2", "two.qn8d");
        binding.LibraryFile = c.library;
        // A binding left alive from before the run. The test expects it to survive the run
        // (checked below) and then resets it for the next case.
        if (c.alive)
            binding.EngineLibrary = std::make_unique<TDynamicLibrary>(ui);
        ui.shown.clear();
        const auto results = run({first, second});
        // The file's lines: its message, then the binder's, indented.
        const Lines head = join({startBlock(), fileBlock(1, 2, first, {c.message}, true, false)});
        // The length is asserted first so that the slices below stay inside the log.
        ASSERT_EQ(log.size(), head.size() + c.binderLines + endBlock().size()) << c.what;
        EXPECT_EQ(Lines(log.begin(), log.begin() + static_cast<long>(head.size())), head) << c.what;
        for (std::size_t k = 0; k < c.binderLines; ++k)
            EXPECT_EQ(log[head.size() + k].rfind("    Error ", 0), 0u) << c.what << ": " << log[head.size() + k];
        EXPECT_EQ(Lines(log.end() - static_cast<long>(endBlock().size()), log.end()), endBlock()) << c.what;
        ASSERT_EQ(results.size(), 1u) << c.what;
        EXPECT_EQ(results[0].outcome, c.outcome) << c.what;
        // Only the final box is shown.
        EXPECT_EQ(ui.shown.size(), 1u) << c.what;
        EXPECT_FALSE(called(first)) << c.what;
        EXPECT_FALSE(called(second)) << c.what;
        // The list went with the run's scratch folder.
        EXPECT_FALSE(fs::exists(fs::path(first).parent_path() / "names.dat")) << c.what;
        EXPECT_EQ(locale.name, "de_DE.UTF-8") << c.what;
        EXPECT_EQ(binding.EngineLibrary != nullptr, c.alive) << c.what;
        binding.EngineLibrary.reset();
    }
}

// names.dat, the fixed-name files and the scratch files are the run's own, in its scratch
// folder: what lies under those names beside the project (a folder, a link to another
// project) neither stops the run nor is written; a kept scratch file's place that is a link
// keeps the results from being placed, saying why.
TEST_F(BatchRunTest, FilesOfTheRunsOwnBesideTheProjectAreNotWrittenThrough)
{
    const std::string first = makeProject("a", "one.qn8d");
    const std::string second = makeProject("b", "two.qn8d");
    // A folder named names.dat beside the project neither stops the first run nor is replaced.
    fs::create_directories(root / "a" / "names.dat");
    fs::copy_file(second, root / "b" / "other.qn8d");
    const std::string other = readText(root / "b" / "other.qn8d");
    // two.qn8w beside the second project is a link to another project. Placing the results must
    // refuse to replace it, so the second run fails with that reason and other.qn8d is left
    // unchanged.
    fs::create_symlink("other.qn8d", root / "b" / "two.qn8w");
    const auto results = run({first, second});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, TBatchOutcome::Completed);
    EXPECT_TRUE(fs::is_directory(root / "a" / "names.dat"));
    EXPECT_TRUE(called(second));
    EXPECT_EQ(results[1].outcome, TBatchOutcome::Failed);
    EXPECT_EQ(results[1].reason, "the results could not be put beside the project: cannot replace " +
                                     (root / "b" / "two.qn8w").string() + ": a symbolic link");
    EXPECT_EQ(readText(root / "b" / "other.qn8d"), other);
    // One true message: no status, no run notes to look at.
    const std::string logged = [&] {
        std::string all;
        for (const auto& line : log)
            all += line + "\n";
        return all;
    }();
    // The not-placed message is followed directly by the reason, and no "Status 0" line appears
    // anywhere.
    EXPECT_NE(logged.find(std::string(kBatchNotPlaced) + "\n    Reason: " + results[1].reason + "\n"),
              std::string::npos)
        << logged;
    EXPECT_EQ(logged.find("Status 0"), std::string::npos) << logged;
    EXPECT_FALSE(fs::exists(WithExtension(second, ".qn8o")));
}

TEST_F(BatchRunTest, AFileListedTwiceRunsTwice)
{
    const std::string project = makeProject("a", "one.qn8d");
    // Listing a file twice runs it twice: the batch does not remove duplicates.
    const auto results = run({project, project});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(readText(root / "a" / "seen.calls"), "call\ncall\n");
}

TEST_F(BatchRunTest, EmptyListLogsTheTwoBlocks)
{
    // An empty list still logs both blocks, opens a new project, shows the completed box, and
    // writes the message file.
    run({}, (root / "empty.kxb").string());
    EXPECT_EQ(log, join({startBlock(), endBlock()}));
    EXPECT_EQ(host.newProjects, 1);
    EXPECT_EQ(ui.texts(), Lines{kBatchCompletedBox});
    EXPECT_EQ(readText(root / "empty.kxm"), "* Start Multi-File Analysis *\r\n" + stamp +
                                                "\r\n\r\n* Multi-File Analysis Completed *\r\n" + stamp + "\r\n\r\n");
}

TEST_F(BatchRunTest, CancelledSavePromptDoesNothing)
{
    const std::string project = makeProject("a", "one.qn8d");
    // Declining the save prompt leaves everything untouched: no log, no clear, no box, no new
    // project, no call and no message file.
    host.answerSavePrompt = false;
    EXPECT_TRUE(run({project}, (root / "runs.kxb").string()).empty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(view.clears, 0);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(host.newProjects, 0);
    EXPECT_FALSE(called(project));
    EXPECT_FALSE(fs::exists(root / "runs.kxm"));
}

TEST_F(BatchRunTest, MessageFileThatCannotBeCreatedLeavesTheLogWhole)
{
    const std::string project = makeProject("a", "one.qn8d");
    // The list's folder does not exist, so the .kxm cannot be created. One more line is logged
    // after the end block, and the box shows it after "\r" without its first four characters, "  *
    // ".
    run({project}, (root / "no folder" / "runs.kxb").string());
    const std::string notWritten = "  * The run messages were not written: cannot write beside " +
                                   (root / "no folder" / "runs.kxm").string() + ": No such file or directory.";
    EXPECT_EQ(log, join({startBlock(), fileBlock(1, 1, project, completed), endBlock(), Lines{notWritten}}));
    EXPECT_EQ(ui.texts(), Lines{std::string(kBatchCompletedBox) + "\r" + notWritten.substr(4)});
}

TEST_F(BatchRunTest, CheckFilesLogsWhetherEachItemExists)
{
    const std::string project = makeProject("a", "one.qn8d");
    TBatchRun batch(host, ui, view, binding, locale);
    batch.SetDateTimeText([] { return stamp; });
    // CheckFiles only tests whether each item exists: "a/one.qn8d" resolves against `root`, the
    // library is never called, and a single wait is shown.
    batch.CheckFiles({project, "a/one.qn8d", "nowhere.qn8d"});
    const Lines expected = {"* Start Multi-File Check *", stamp, "",
                            "File 1/3 : " + project, "- Checking File", kBatchFileExists, "",
                            "File 2/3 : a/one.qn8d", "- Checking File", kBatchFileExists, "",
                            "File 3/3 : nowhere.qn8d", "- Checking File", kBatchMissingFile, "",
                            "* Multi-File Check Completed *", stamp, ""};
    EXPECT_EQ(batch.Log(), expected);
    EXPECT_EQ(ui.cursor, RecordingUi::arrow);
    EXPECT_EQ(ui.waits, 1);
    EXPECT_FALSE(called(project));

    // SaveRunMessages writes each line followed by CR LF, then one more CR LF, unlike the message
    // file RunAllAnalyses wrote above.
    batch.SaveRunMessages((root / "saved.kxm").string());
    std::string text;
    for (const auto& line : expected)
        text += line + "\r\n";
    EXPECT_EQ(readText(root / "saved.kxm"), text + "\r\n");

    batch.ClearRunMessages();
    EXPECT_TRUE(batch.Log().empty());
    // After clearing, progress is reported as position 0 of the three items last checked.
    EXPECT_EQ(view.progress.back(), std::make_pair(0, 3));
}

TEST_F(BatchRunTest, TheAnalysisLibraryRunsEveryExample)
{
    // The real analysis library runs on copies of two fixture projects. Both must complete with
    // status 0 and leave no names.dat behind.
    binding.LibraryFile = realLibrary;
    fs::create_directories(root / "examples");
    Lines items;
    for (const char* name : {"sampleA_english.qn8d", "sampleB_si_rock_charts.qn8d"}) {
        const fs::path copy = root / "examples" / name;
        fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "tests/fixtures" / name, copy);
        items.push_back(copy.string());
    }
    const auto results = run(items);
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) {
        EXPECT_EQ(r.outcome, TBatchOutcome::Completed) << r.path;
        EXPECT_EQ(r.status, 0) << r.path;
    }
    EXPECT_FALSE(fs::exists(root / "examples" / "names.dat"));
}

// The command line's runs: the library works in a scratch folder of its own; the results
// land beside the project, nothing else does, and the current directory comes back. Each
// status has its outcome, and the reason of a stop is the run notes' last notice.
TEST_F(BatchRunTest, PrivateRunFoldersByStatus)
{
    struct Case {
        int status;
        const char* notes;
        TBatchOutcome outcome;
        const char* reason;
    };
    // Status 0 completes, 3 fails, and 5 and 7 stop early. Each reason is the notes' last notice
    // with its banner asterisks stripped and its lines joined. Status 7's reason adds an
    // explanation of the notice.
    const std::vector<Case> cases = {
        {0, "", TBatchOutcome::Completed, ""},
        {3, "\r\n     *** THE ANALYSIS STOPPED: INPUT/OUTPUT FAILURE ***\r\n     cannot write channel 6\r\n",
         TBatchOutcome::Failed, "THE ANALYSIS STOPPED: INPUT/OUTPUT FAILURE cannot write channel 6"},
        {5, "\r\n                             **** WARNING ****\r\n     THE LOAD TRANSFER ANALYSIS GAVE NO FINITE "
            "VALUE, BOUND 1,\r\n     TIP MOVEMENT = 0.100E+01 IN.\r\n\r\n     - CASE ANALYZED : 1\r\n",
         TBatchOutcome::StoppedEarly,
         "WARNING THE LOAD TRANSFER ANALYSIS GAVE NO FINITE VALUE, BOUND 1, TIP MOVEMENT = 0.100E+01 IN."},
        {7, "\r\n   *********** NEED ANOTHER SOIL LAYER ************\r\n", TBatchOutcome::StoppedEarly,
         "NEED ANOTHER SOIL LAYER: no shaft length within the soil profile reaches the design load"},
    };
    // status.in and notes.in are read beside the project, so each gets a folder.
    std::vector<std::string> items;
    for (const auto& c : cases) {
        const std::string folder = "s" + std::to_string(c.status);
        const std::string project = makeProject(folder, "pier.qn8d", c.status);
        writeText(root / folder / "notes.in", c.notes);
        items.push_back(project);
    }
    fs::current_path(root);
    // A temporary folder of this test's own: other runs on the machine (other tests of the
    // suite among them) have scratch folders of their own under the shared one.
    const fs::path scratchBase = root / "tmp";
    fs::create_directories(scratchBase);
    // TMPDIR is pointed at `root/tmp` so that this run's scratch folders can be inspected, and is
    // restored afterwards, or unset if it was not set before.
    const char* const oldTmp = std::getenv("TMPDIR");
    const std::string keptTmp = oldTmp ? oldTmp : "";
    ::setenv("TMPDIR", scratchBase.c_str(), 1);
    TBatchRun batch(host, ui, view, binding, locale);
    // Scratch files are not kept, so only the results and the fixed-name files may land beside
    // each project.
    batch.SetScratchFilesKept(false);
    const auto results = batch.RunAllAnalyses(items, "");
    if (oldTmp)
        ::setenv("TMPDIR", keptTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    // Back in the last project's folder, as opening it left it, not in the scratch folder.
    EXPECT_EQ(fs::current_path(), fs::path(items.back()).parent_path());
    ASSERT_EQ(results.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto& c = cases[k];
        EXPECT_EQ(results[k].status, c.status);
        EXPECT_EQ(results[k].outcome, c.outcome) << c.status;
        EXPECT_EQ(results[k].reason, c.reason) << c.status;
        const fs::path dir = fs::path(items[k]).parent_path();
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        // A run that failed leaves no results beside the project (there were none before); one
        // that completed its results and the kept fixed-name files.
        const Lines placed = {"CHART.DAT", "ROCKMSG.DAT", "TZDATA.DAT", "notes.in", "pier.qn8d", "pier.qn8o", "pier.qn8r", "pier.qn8z", "seen.calls",
                              "seen.locale", "seen.names", "status.in"};
        const Lines failed = {"notes.in", "pier.qn8d", "seen.calls", "seen.locale", "seen.names", "status.in"};
        EXPECT_EQ(names, c.status == 3 ? failed : placed) << c.status;
        // The scratch files and the results were named in the scratch folder; the results
        // are put beside the project when the run has completed.
        const std::string names_dat = readText(dir / "seen.names");
        EXPECT_TRUE(names_dat.find(items[k] + "\r\n") != std::string::npos) << names_dat;
        // The library was given paths inside a "quarn-run-" scratch folder, never the project's
        // own .qn8z or .qn8w names.
        EXPECT_TRUE(names_dat.find("/quarn-run-") != std::string::npos) << names_dat;
        EXPECT_FALSE(names_dat.find(WithExtension(items[k], ".qn8z")) != std::string::npos) << names_dat;
        EXPECT_FALSE(names_dat.find(WithExtension(items[k], ".qn8w")) != std::string::npos) << names_dat;
    }
    // Every scratch folder is removed after its run.
    for (const auto& entry : fs::directory_iterator(scratchBase))
        EXPECT_NE(entry.path().filename().string().rfind("quarn-run-", 0), 0u) << entry.path();
    // One of four: only status 0 counts as ended.
    EXPECT_EQ(ui.texts().back(), std::string("Computations ended: 1 of 4") + kBatchNotAllCompletedBoxEnd);
}

// Refused and failed files say why, and the batch goes on: a control character in the name,
// a lock file that cannot be made, an input/output failure with the library's reason.
TEST_F(BatchRunTest, RefusedAndFailedFilesGiveTheirTrueReasons)
{
    fs::create_directories(root / "n");
    // A newline in the file name gives NameRefused. The reason shows the name in $'\n' form, and
    // the file "x", which the name's first part matches, is not touched.
    const std::string hostile = (root / "n" / "x\ny.qn8d").string();
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "tests/fixtures/sampleA_english.qn8d", hostile);
    writeText(root / "n" / "x", "the user's own file\r\n");
    const std::string unlockable = makeProject("l", "pier.qn8d");
    // A directory where the lock file should go gives NoLock, with the system's "Is a directory"
    // in the reason, not Locked.
    fs::create_directory(RunLockFileName(unlockable));
    const std::string full = makeProject("f", "pier.qn8d", 3);
    writeText(root / "f" / "failure.in", "channel 6: cannot write pier.qn8o: No space left on device");
    // An earlier report stays unchanged when the run fails; it is listed in earlierOutputs and
    // logged under kBatchEarlierOutputs.
    writeText(WithExtension(full, ".qn8o"), "earlier report\r\n");
    const std::string sound = makeProject("s", "pier.qn8d");
    const auto results = run({hostile, unlockable, full, sound});

    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].outcome, TBatchOutcome::NameRefused);
    EXPECT_NE(results[0].reason.find((root / "n").string() + "/x$'\\n'y.qn8d holds a control character"),
              std::string::npos)
        << results[0].reason;
    EXPECT_EQ(readText(root / "n" / "x"), "the user's own file\r\n");
    EXPECT_FALSE(fs::exists(root / "n" / "seen.calls"));
    EXPECT_EQ(results[1].outcome, TBatchOutcome::NoLock);
    EXPECT_NE(results[1].reason.find("could not be created: Is a directory"), std::string::npos) << results[1].reason;
    EXPECT_EQ(results[2].outcome, TBatchOutcome::Failed);
    EXPECT_EQ(results[2].reason, "channel 6: cannot write pier.qn8o: No space left on device");
    EXPECT_EQ(readText(WithExtension(full, ".qn8o")), "earlier report\r\n");
    EXPECT_EQ(results[2].earlierOutputs, Lines{WithExtension(full, ".qn8o")});
    EXPECT_EQ(results[3].outcome, TBatchOutcome::Completed);

    const auto logged = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
    EXPECT_TRUE(logged(kBatchNameRefused));
    EXPECT_TRUE(logged(kBatchNoLock));
    EXPECT_FALSE(logged(kBatchLocked));
    EXPECT_TRUE(logged("    Reason: channel 6: cannot write pier.qn8o: No space left on device"));
    EXPECT_TRUE(logged(kBatchEarlierOutputs));
}

TEST(BatchOutcomes, StopAndSuccessRules)
{
    using O = TBatchOutcome;
    // Every outcome listed here is checked: only StillBound, BindFailed and VersionRefused stop
    // the batch, and only Completed counts as success.
    for (O o : {O::Missing, O::NotAFile, O::WrongVersion, O::NotRead, O::CheckFailed, O::NameRefused, O::NameTooLong, O::Locked,
                O::NoLock, O::ListNotWritten,
                O::StillBound, O::BindFailed, O::VersionRefused, O::Failed, O::StoppedEarly, O::Completed}) {
        const bool stops = o == O::StillBound || o == O::BindFailed || o == O::VersionRefused;
        EXPECT_EQ(StopsBatch(o), stops);
        EXPECT_EQ(Succeeded(o), o == O::Completed);
    }
}

}  // namespace
}  // namespace quarn
