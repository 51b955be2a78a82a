// A run, a batch or a save writes only its own files and says truly what it wrote. Each case
// is done as it was found, with real symbolic links, hard links, FIFOs, relative names and
// names that hold control characters, through quarn and through the batch and run code the
// program uses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/core/batch/batch_file_list.h"
#include "app/core/batch/batch_run.h"
#include "app/core/run/run_file_list.h"
#include "app/core/run/run_isolation.h"
#include "app/core/run/run_outcome.h"
#include "data/errors.h"
#include "graphics/model/plot_data_reader.h"
#include "quarn_process.h"
#include "run_test_support.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

using namespace quarn::runtest;
using Lines = std::vector<std::string>;

Lines linesOf(const std::string& text)
{
    Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Temporary files of a save or a placing in a folder, of the short naming and the older one.
Lines temporariesIn(const fs::path& folder)
{
    Lines left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".qtmp.", 0) == 0 || entry.path().extension() == ".tmp")
            left.push_back(name);
    }
    return left;
}

mode_t modeOf(const fs::path& file)
{
    struct stat info {};
    return lstat(file.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

class OwnFilesTest : public RunFolderTest {
protected:
    std::string example(const std::string& name, const std::string& as = "")
    {
        const fs::path copy = root / "examples" / (as.empty() ? name : as);
        fs::create_directories(copy.parent_path());
        fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "examples" / name, copy, fs::copy_options::overwrite_existing);
        return copy.string();
    }
    // Another project of the user's, which no run may touch.
    std::string victim(const std::string& folder = "examples")
    {
        const fs::path file = root / folder / "victim.qn8d";
        fs::create_directories(file.parent_path());
        writeText(file, victimText);
        return file.string();
    }
    const std::string victimText = readText(fs::path(QUARN_SOURCE_DIR) / "examples/clay_rock_si.qn8d");
};

// 1. The batch's message file LIST.kxm is a symbolic link to another project: the project
// stays as it was, the link stays, and quarn says that the messages were not written.
TEST_F(OwnFilesTest, MessageFileThatIsALinkIsNeverWrittenThrough)
{
    const std::string english = example("sand_clay_english.qn8d");
    const std::string other = victim();
    const fs::path list = root / "list.kxb";
    writeText(list, english + "\r\n\r\n");
    fs::create_symlink(other, root / "list.kxm");
    const Finished run = quarn({list.string()});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_EQ(readText(other), victimText);
    EXPECT_TRUE(fs::is_symlink(root / "list.kxm"));
    EXPECT_TRUE(holds(run.out, english + ": completed (status 0)\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "Messages not written: cannot replace " + (root / "list.kxm").string() +
                                   ": a symbolic link\n"))
        << run.out;
    EXPECT_FALSE(holds(run.out, "Messages: ")) << run.out;
    EXPECT_TRUE(holds(run.out, "  * The run messages were not written: cannot replace " +
                                   (root / "list.kxm").string() + ": a symbolic link.\n"))
        << run.out;
    EXPECT_TRUE(temporariesIn(root).empty());
    EXPECT_TRUE(temporariesIn(root / "examples").empty());
}

// The same through the batch code the program's batch dialog uses.
TEST_F(OwnFilesTest, ProgramsBatchNeverWritesItsMessageFileThroughALink)
{
    FakeHost host;
    RecordingUi ui;
    struct : IBatchView {
        void logCleared() override {}
        void lineLogged(const std::string&) override {}
        void progressChanged(int, int) override {}
    } view;
    FakeLocale locale;
    TEngineBinding binding;
    binding.LibraryFile = scriptedLibrary;
    const std::string project = makeProject("a", "one.qn8d");
    const std::string other = victim("a");
    fs::create_symlink(other, root / "runs.kxm");
    TBatchRun batch(host, ui, view, binding, locale);
    const auto results = batch.RunAllAnalyses({project}, (root / "runs.kxb").string());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, TBatchOutcome::Completed);
    EXPECT_EQ(readText(other), victimText);
    EXPECT_TRUE(fs::is_symlink(root / "runs.kxm"));
    EXPECT_EQ(batch.MessageFile().path, (root / "runs.kxm").string());
    EXPECT_FALSE(batch.MessageFile().written);
    const std::string line = "  * The run messages were not written: cannot replace " + (root / "runs.kxm").string() +
                             ": a symbolic link.";
    EXPECT_EQ(batch.Log().back(), line);
    ASSERT_EQ(ui.texts().size(), 1u);
    EXPECT_EQ(ui.texts()[0], std::string(kBatchCompletedBox) + "\r" + line.substr(4));
    EXPECT_TRUE(temporariesIn(root).empty());
}

// 2. A list named relatively, as the User's Manual writes it: LIST.kxm is written beside the
// list with this run's messages, over the older one, and no temporary file is left.
TEST_F(OwnFilesTest, RelativeListNameWritesTheMessageFileBesideTheList)
{
    const std::string english = example("sand_clay_english.qn8d");
    fs::create_directories(root / "lists");
    writeText(root / "list.kxb", "examples/sand_clay_english.qn8d\r\n\r\n");
    // Relative items too are taken from the current directory.
    writeText(root / "lists" / "more.kxb", "examples/sand_clay_english.qn8d\r\n\r\n");
    writeText(root / "list.kxm", "an earlier run's messages\r\n");
    writeText(root / "lists" / "more.kxm", "an earlier run's messages\r\n");
    // Through a linked folder, ".." is the folder above the one it names.
    fs::create_directories(root / "deep" / "inside");
    fs::create_symlink(root / "deep" / "inside", root / "linked");
    writeText(root / "deep" / "list.kxb", "examples/sand_clay_english.qn8d\r\n\r\n");
    fs::current_path(root);
    for (const auto& [argument, messages] : std::map<std::string, fs::path>{
             {"list.kxb", root / "list.kxm"}, {"lists/more.kxb", root / "lists" / "more.kxm"},
             {"./lists/../list.kxb", root / "list.kxm"}, {"linked/../list.kxb", root / "deep" / "list.kxm"}}) {
        SCOPED_TRACE(argument);
        const Finished run = quarn({argument});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_TRUE(holds(run.out, "\nMessages: " + messages.string() + "\n")) << run.out;
        const std::string text = readText(messages);
        EXPECT_EQ(text.rfind("* Start Multi-File Analysis *\r\n", 0), 0u) << text;
        EXPECT_TRUE(holds(text, "File 1/1 : " + english + "\r\n- Reading File\r\n- Analyzing File\r\n"
                                "  * Computation completed.\r\n    Please check your results\r\n"))
            << text;
        EXPECT_FALSE(holds(text, "an earlier run's messages"));
        EXPECT_TRUE(temporariesIn(root).empty());
        EXPECT_TRUE(temporariesIn(root / "lists").empty());
        EXPECT_TRUE(temporariesIn(root / "examples").empty());
    }
}

// A message file that cannot be written is said as such, with exit status 1, and leaves no
// temporary file behind: a folder in its place.
TEST_F(OwnFilesTest, MessageFileThatCannotBeWrittenIsNotNamedAsWritten)
{
    example("sand_clay_english.qn8d");
    writeText(root / "list.kxb", "examples/sand_clay_english.qn8d\r\n\r\n");
    fs::create_directories(root / "list.kxm");
    fs::current_path(root);
    const Finished run = quarn({"list.kxb"});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(holds(run.out, "1 of 1 analyses completed.\nMessages not written: cannot replace " +
                                   (root / "list.kxm").string() + ": not a file\n"))
        << run.out;
    EXPECT_TRUE(temporariesIn(root).empty());
}

// 3. A lock file that is a hard link to another project: that project is not truncated or
// written, by quarn or by the opening of a project with a placing marker beside it. A lock
// file of another user is refused as well.
TEST_F(OwnFilesTest, LockFileThatIsAHardLinkIsNeverWritten)
{
    const std::string english = example("sand_clay_english.qn8d");
    const std::string other = victim();
    ASSERT_EQ(link(other.c_str(), RunLockFileName(english).c_str()), 0);
    const Finished run = quarn({english});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(holds(run.out, english + ": not run: the project's lock file could not be taken\n  Reason: The lock "
                                         "file " + RunLockFileName(english) +
                                   " has other names (a hard link to another file); a run writes no file it did not "
                                   "make. The analysis was not run. Please remove it."))
        << run.out;
    EXPECT_EQ(readText(other), victimText);
    EXPECT_FALSE(fs::exists(WithExtension(english, ".qn8o")));

    // Opening the project in the program completes a stopped placing under the lock.
    writeText(ResultsPlacingFileName(english), "sand_clay_english.qn8o.999999.1.tmp\r\n");
    CompleteStoppedPlacing(english);
    EXPECT_EQ(readText(other), victimText);
    EXPECT_TRUE(fs::exists(ResultsPlacingFileName(english)));
    fs::remove(ResultsPlacingFileName(english));
    fs::remove(RunLockFileName(english));

    // A marker that is a hard link to another file is not read, and so not removed.
    writeText(root / "examples" / "notes.txt", "the user's notes\r\n");
    ASSERT_EQ(link((root / "examples" / "notes.txt").c_str(), ResultsPlacingFileName(english).c_str()), 0);
    EXPECT_EQ(CompleteResultsPlacing(english, RunResultFiles(english)),
              "the placing marker " + ResultsPlacingFileName(english) +
                  " has other names (a hard link to another file); a run reads and removes no marker it did not make. "
                  "Please remove it.");
    EXPECT_EQ(readText(root / "examples" / "notes.txt"), "the user's notes\r\n");
    fs::remove(ResultsPlacingFileName(english));

    if (geteuid() != 0)
        GTEST_SKIP() << "a file of another user can be made only by root";
    writeText(RunLockFileName(english), "4242 elsewhere\n");
    ASSERT_EQ(chown(RunLockFileName(english).c_str(), 65534, 65534), 0);
    const Finished foreign = quarn({english});
    EXPECT_EQ(foreign.exitCode, 1) << foreign.out;
    EXPECT_TRUE(holds(foreign.out, " belongs to another user (nobody); a run writes no file it did not make.")) << foreign.out;
    EXPECT_EQ(readText(RunLockFileName(english)), "4242 elsewhere\n");
}

// 3b. A lock or a placing marker of another user beside the project: the run is refused before
// the analysis runs (no report is written, the file is left), and the message says what the
// file is, whose it is and what to do. It blames the folder only when the folder cannot be
// written. As root, against nobody's files; as nobody (through setpriv), against root's.
TEST_F(OwnFilesTest, AnotherUsersLockOrMarkerIsRefusedBeforeTheRun)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "files of two users can be made only by root";
    if (access(kSetpriv, X_OK) != 0)
        GTEST_SKIP() << "setpriv is needed to run as another user";
    if (quarnAsNobody({"--version"}).exitCode != 0)
        GTEST_SKIP() << "the user nobody cannot start " << QUARN_BIN_DIR << "/quarn (a folder above it is closed to other users)";
    // The projects in a folder every user can reach, wherever the build is: the build's own
    // folder may lie in a home that other users cannot enter.
    const test::TTempFolder shared;
    fs::permissions(shared.Path(), fs::perms(0755));
    const struct {
        const char* name;
        bool marker;        // else the lock
        bool runAsNobody;   // else the file is nobody's and root runs
        bool folderLocked;  // the folder not writable by the one who runs, and no file in it
        const char* says;
    } cases[] = {
        {"marker of nobody", true, false, false,
         "not run: the results of an earlier run could not be completed\n  Reason: The results of an earlier run of "},
        {"marker of root", true, true, false, ".qn8d.placing belongs to another user (root); a run reads and removes no "
                                               "marker it did not make. Please have it removed (by its owner or an "
                                               "administrator), or copy the project to a folder of your own and run it "
                                               "there. The analysis was not run."},
        {"lock of root", false, true, false, ".qn8d.lock belongs to another user (root); a run writes no file it did "
                                             "not make. The analysis was not run. Please have it removed"},
        {"folder of root", false, true, true, ".qn8d.lock could not be created: Permission denied. The analysis was "
                                              "not run. Please check that the project's folder can be written."},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = shared.Path() / ("u" + std::to_string(++n));
        fs::create_directories(folder);
        const std::string project = (folder / "p.qn8d").string();
        fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "examples/sand_clay_english.qn8d", project);
        const std::string file = c.marker ? ResultsPlacingFileName(project) : RunLockFileName(project);
        if (!c.folderLocked) {
            writeText(file, c.marker ? "p.qn8o.999999.1.tmp\tp.qn8o\r\n" : "4242 elsewhere\n");
            if (!c.runAsNobody) {
                ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
            }
        }
        fs::permissions(folder, c.folderLocked ? fs::perms(0755) : fs::perms(0777));
        const Finished run = c.runAsNobody ? quarnAsNobody({project}) : quarn({project});
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_TRUE(holds(run.out, c.says)) << run.out;
        if (!c.folderLocked) {
            EXPECT_FALSE(holds(run.out, "folder can be written")) << run.out;
        }
        EXPECT_FALSE(fs::exists(WithExtension(project, ".qn8o")));
        EXPECT_FALSE(fs::exists(WithExtension(project, ".qn8r")));
        EXPECT_EQ(fs::exists(file), !c.folderLocked);
    }
}

// 4. Completing an interrupted placing: a marked temporary file that is a hard link to
// another file, or a link swapped in for it while the placing completes, never has its
// target's access rights changed (a 0600 file stays 0600) nor its text put in a result's place.
TEST_F(OwnFilesTest, CompletingAPlacingChangesNoFileButItsOwn)
{
    const std::string project = makeProject("p", "pier.qn8d");
    const fs::path folder = fs::path(project).parent_path();
    const std::vector<std::string> places = RunResultFiles(project);
    const fs::path report = WithExtension(project, ".qn8o");
    const fs::path secret = folder / "secret.txt";
    writeText(secret, "private\r\n");
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    writeText(report, "earlier report\r\n");
    fs::permissions(report, fs::perms(0644));
    const fs::path temporary = folder / "pier.qn8o.999999.1.tmp";

    ASSERT_EQ(link(secret.c_str(), temporary.c_str()), 0);
    writeText(ResultsPlacingFileName(project), temporary.filename().string() + "\r\n");
    EXPECT_EQ(CompleteResultsPlacing(project, places), std::nullopt);
    EXPECT_EQ(modeOf(secret), 0600u);
    EXPECT_EQ(readText(secret), "private\r\n");
    EXPECT_EQ(readText(report), "earlier report\r\n");
    fs::remove(temporary);

    // A link put in the temporary file's place again and again while placings complete.
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const fs::path linkName = folder / "swap.link";
        const fs::path fileName = folder / "swap.file";
        while (!stop) {
            symlink(secret.c_str(), linkName.c_str());
            rename(linkName.c_str(), temporary.c_str());
            writeText(fileName, "new report\r\n");
            rename(fileName.c_str(), temporary.c_str());
        }
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int rounds = 0;
    while (std::chrono::steady_clock::now() < until && rounds < 5000) {
        writeText(ResultsPlacingFileName(project), temporary.filename().string() + "\r\n");
        CompleteResultsPlacing(project, places);
        ++rounds;
        if (modeOf(secret) != 0600u)
            break;
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(modeOf(secret), 0600u) << "after " << rounds << " rounds";
    EXPECT_EQ(readText(secret), "private\r\n");
    std::printf("%d placings completed with a link swapped in\n", rounds);
}

// 5. Names that hold a line feed, a carriage return or ESC: printed with their control
// characters shown, in quarn's outcome lines and in the batch log and message file, so no
// name forges a "...: completed (status 0)" line or sends the terminal an escape.
TEST_F(OwnFilesTest, NamesAreShownWithTheirControlCharacters)
{
    EXPECT_EQ(ShownName("plain name \xC3\xA9.qn8d"), "plain name \xC3\xA9.qn8d");
    EXPECT_EQ(ShownName("a\nb"), "a$'\\n'b");
    EXPECT_EQ(ShownName("a\r\n\tb"), "a$'\\r\\n\\t'b");
    EXPECT_EQ(ShownName("\x1b[2Jx"), "$'\\033'[2Jx");
    EXPECT_EQ(ShownName("x\x7f"), "x$'\\177'");
    EXPECT_EQ(ShownName("c1 \xC2\x9B" "2J"), "c1 $'\\302\\233'2J");
    // A raw C1 byte (the 8-bit CSI) outside any UTF-8 character reaches a terminal as one too;
    // the same byte inside a character is none of its own.
    const std::vector<std::pair<std::string, std::string>> bytes = {
        {"raw \x9B" "2J", "raw $'\\233'2J"},
        {"\x85\x9f", "$'\\205\\237'"},
        {"latin1 \xE9\x9B", "latin1 \xE9$'\\233'"},
        {"cut \xE2\x80", "cut \xE2$'\\200'"},
        {"\xE2\x80\x9B line", "\xE2\x80\x9B line"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xA0 nbsp byte", "\xA0 nbsp byte"},
    };
    for (const auto& [name, shown] : bytes) {
        EXPECT_EQ(ShownName(name), shown) << name;
        EXPECT_EQ(HoldsControlCharacter(name), name != shown) << name;
    }

    fs::create_directories(root / "examples");
    const std::string forged = (root / "examples" / "p.qn8d: completed (status 0)\n\x1b[2Jq.qn8d").string();
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "examples/sand_clay_english.qn8d", forged);
    const std::string carriage = (root / "examples" / "r.qn8d: completed (status 0)\r\x1b]0;title\x07.qn8d").string();
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "examples/sand_clay_english.qn8d", carriage);
    writeText(root / "list.kxb", carriage + "\r\n\r\n");

    const auto noControl = [](const std::string& text) {
        for (const std::string& line : linesOf(text))
            for (const char c : line)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                    return false;
        return true;
    };
    // No project completes here: a line that ends so is a forged one.
    const auto noForgedLine = [](const std::string& text) {
        for (const std::string& line : linesOf(text))
            if (line.ends_with(": completed (status 0)"))
                return false;
        return true;
    };
    const Finished run = quarn({forged});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(noControl(run.out)) << run.out;
    EXPECT_TRUE(noForgedLine(run.out)) << run.out;
    const std::string shown = ShownName(forged);
    EXPECT_EQ(shown, (root / "examples").string() + "/p.qn8d: completed (status 0)$'\\n\\033'[2Jq.qn8d");
    EXPECT_TRUE(holds(run.out, "File 1/1 : " + shown + "\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "\n" + shown + ": refused: the file name holds a control character\n")) << run.out;

    const Finished listed = quarn({(root / "list.kxb").string()});
    EXPECT_EQ(listed.exitCode, 1) << listed.out;
    EXPECT_TRUE(noControl(listed.out)) << listed.out;
    const std::string messages = readText(root / "list.kxm");
    EXPECT_TRUE(noControl(messages)) << messages;
    EXPECT_TRUE(noForgedLine(messages)) << messages;
    EXPECT_TRUE(noForgedLine(listed.out)) << listed.out;
    EXPECT_TRUE(holds(messages, "File 1/1 : " + ShownName(carriage) + "\r\n")) << messages;
    EXPECT_TRUE(holds(messages, "r.qn8d: completed (status 0)$'\\r\\033']0;title$'\\007'.qn8d")) << messages;
    // The files are still found by their real names: the refusal is of the name, not "not found".
    EXPECT_FALSE(holds(listed.out, "not found")) << listed.out;
}

// 8. p.qn8d and p.QN8D in one folder share their results, and so their lock: while one runs,
// the other is refused, and two runs at once leave one run's whole set.
TEST_F(OwnFilesTest, TwinsThatShareTheirResultsShareTheLock)
{
    const std::string lower = example("sand_clay_english.qn8d", "p.qn8d");
    const std::string upper = example("gravels_multiple_lengths.qn8d", "p.QN8D");
    EXPECT_EQ(RunLockFileName(upper), RunLockFileName(lower));
    EXPECT_EQ(RunLockFileName(lower), lower + ".lock");
    EXPECT_EQ(ResultsPlacingFileName(upper), lower + ".placing");
    {
        const TProjectRunLock held(lower);
        ASSERT_TRUE(held.Held()) << held.Refusal().value_or("");
        const TProjectRunLock twin(upper);
        EXPECT_FALSE(twin.Held());
        EXPECT_FALSE(twin.NotMade());
        const Finished run = quarn({upper});
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_TRUE(holds(run.out, upper + ": refused: another run of this project is going on\n")) << run.out;
    }

    const std::vector<const char*> results = {".qn8o", ".qn8p", ".qn8r", ".qn8z"};
    std::map<std::string, std::map<std::string, std::string>> alone;
    for (const std::string& project : {lower, upper}) {
        ASSERT_EQ(quarn({project}).exitCode, 0);
        for (const char* extension : results)
            alone[project][extension] = withoutClock(WithExtension(project, extension));
    }
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Finished first, second;
        std::thread a([&] { first = quarn({lower}); });
        std::thread b([&] { second = quarn({upper}); });
        a.join();
        b.join();
        EXPECT_TRUE(first.exitCode == 0 || holds(first.out, "refused: another run of this project")) << first.out;
        EXPECT_TRUE(second.exitCode == 0 || holds(second.out, "refused: another run of this project")) << second.out;
        int whole = 0;
        for (const std::string& project : {lower, upper}) {
            bool all = true;
            for (const char* extension : results)
                all = all && withoutClock(WithExtension(lower, extension)) == alone[project][extension];
            whole += all ? 1 : 0;
        }
        EXPECT_EQ(whole, 1) << "the results beside p.qn8d are a mixed set";
    }
}

// Runs fn, which reads the FIFO; fails (and lets the reader go by writing to the FIFO) when it
// has not ended within five seconds.
template <typename Fn>
void endsAtOnce(const fs::path& fifo, Fn fn)
{
    auto done = std::async(std::launch::async, fn);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        done.get();
        return;
    }
    ADD_FAILURE() << "the reader waits on the FIFO " << fifo;
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        close(fd);
    done.get();
}

// 9. The plot-data reader and the batch-list reader given a FIFO (and a link to a device):
// refused at once, without waiting for a writer.
TEST_F(OwnFilesTest, ReadersRefuseAFifoAtOnce)
{
    const fs::path plots = root / "pier.qn8p";
    const fs::path list = root / "list.kxb";
    ASSERT_EQ(mkfifo(plots.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(list.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", root / "zero.kxb");

    endsAtOnce(plots, [&] {
        TPlotCatalogue catalogue;
        TPlotDataProject project;
        TPlotResultFlags flags;
        std::vector<std::string> shown;
        EXPECT_FALSE(ReadPlotData(plots.string(), true, catalogue, project, flags,
                                  [&](const std::string& text) { shown.push_back(text); }));
        EXPECT_EQ(shown.size(), 1u);
    });
    endsAtOnce(list, [&] {
        try {
            ReadFileListFile(list.string());
            ADD_FAILURE() << "a FIFO read as a file list";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), "The file list " + list.string() + " is not a file");
        }
    });
    endsAtOnce(root / "zero.kxb", [&] { EXPECT_THROW(ReadFileListFile((root / "zero.kxb").string()), EInOutError); });
    endsAtOnce(plots, [&] { EXPECT_EQ(RunNotesReason(plots.string()), ""); });
    endsAtOnce(list, [&] {
        const Finished run = quarn({list.string()});
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_TRUE(holds(run.out, list.string() + ": file list not read: The file list " + list.string() +
                                       " is not a file\n"))
            << run.out;
    });
}

}  // namespace
}  // namespace quarn
