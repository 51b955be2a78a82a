#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/core/run/run_isolation.h"
#include "app/core/run/run_outcome.h"

#include "app/core/batch/batch_run.h"
#include "app/core/run/run_file_list.h"
#include "quarn_process.h"
#include "run_test_support.h"

namespace quarn {
namespace {

using namespace quarn::runtest;

class QuarnCommandTest : public RunFolderTest {
protected:
    std::string example(const std::string& name)
    {
        const fs::path copy = root / "examples" / name;
        fs::create_directories(copy.parent_path());
        fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "examples" / name, copy, fs::copy_options::overwrite_existing);
        return copy.string();
    }
};

TEST_F(QuarnCommandTest, RunsProjectsAndSaysWhereTheReportsAre)
{
    const std::string english = example("sand_clay_english.qn8d");
    const std::string si = example("clay_rock_si.qn8d");
    const Finished run = quarn({english, si});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    for (const std::string& project : {english, si}) {
        const std::string report = project.substr(0, project.size() - 5) + ".qn8o";
        EXPECT_TRUE(holds(run.out, project + ": completed (status 0)")) << run.out;
        EXPECT_TRUE(holds(run.out, "  Report: " + report + "\n")) << run.out;
        EXPECT_TRUE(fs::exists(report));
    }
    EXPECT_TRUE(holds(run.out, "* Start Multi-File Analysis *\n"));
    EXPECT_TRUE(holds(run.out, "2 of 2 analyses completed.\n"));
    EXPECT_FALSE(fs::exists(root / "examples" / "names.dat"));
}

// TMPDIR a relative name (a folder of the current one): the scratch folder is named from the
// start folder, so the run, which works in it, finds its file list.
TEST_F(QuarnCommandTest, RelativeTemporaryFolderRuns)
{
    const std::string english = example("sand_clay_english.qn8d");
    fs::create_directories(root / "here" / "tmp");
    fs::current_path(root / "here");
    const char* saved = std::getenv("TMPDIR");
    const std::string savedText = saved ? saved : "";
    setenv("TMPDIR", "tmp", 1);
    const Finished run = quarn({english});
    saved ? setenv("TMPDIR", savedText.c_str(), 1) : unsetenv("TMPDIR");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(holds(run.out, english + ": completed (status 0)\n")) << run.out;
    EXPECT_TRUE(fs::is_empty(root / "here" / "tmp"));
}

// A design-chart settlement of 0 or less is refused by the data checks, naming the point:
// nothing runs on it, and quarn says the project was not analysed.
TEST_F(QuarnCommandTest, DesignChartSettlementOfZeroOrLessIsRefused)
{
    for (const char* settlement : {"-3", "0"}) {
        SCOPED_TRACE(settlement);
        const std::string si = example("clay_rock_si.qn8d");
        std::string text = readText(si);
        const std::string line = "0.00254 0.00635 0.0127 0.01905 0.0254 ";
        ASSERT_NE(text.find(line), std::string::npos);
        text.replace(text.find(line), line.size(), std::string("0.00254 0.00635 ") + settlement + " 0.01905 0.0254 ");
        writeText(si, text);
        fs::remove(WithExtension(si, ".qn8o"));
        const Finished run = quarn({si});
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_TRUE(holds(run.out, si + ": refused by the data checks")) << run.out;
        EXPECT_TRUE(holds(run.out, std::string("Design chart settlement of point 3 should be greater than 0.")))
            << run.out;
        EXPECT_FALSE(fs::exists(WithExtension(si, ".qn8o")));
    }
}

TEST_F(QuarnCommandTest, RunsAFileListAndWritesItsMessageFile)
{
    const std::string english = example("sand_clay_english.qn8d");
    const std::string si = example("clay_rock_si.qn8d");
    // Typed by hand: no empty line at the end, and the last item is run all the same.
    const fs::path list = root / "all examples.kxb";
    writeText(list, english + "\r\n" + si);
    const Finished run = quarn({list.string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(holds(run.out, "File 2/2 : " + si + "\n"));
    EXPECT_TRUE(holds(run.out, "2 of 2 analyses completed.\n"));
    const std::string messages = readText(root / "all examples.kxm");
    EXPECT_EQ(messages.rfind("* Start Multi-File Analysis *\r\n", 0), 0u) << messages;
    EXPECT_TRUE(holds(messages, "File 2/2 : " + si + "\r\n- Reading File\r\n- Analyzing File\r\n"
                                "  * Computation completed.\r\n    Please check your results\r\n"));
}

TEST_F(QuarnCommandTest, ExitsWithOneWhenAnyFileWasNotAnalysed)
{
    const std::string english = example("sand_clay_english.qn8d");
    const std::string older = (root / "examples" / "old.qnd").string();
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "tests/fixtures/sampleC_previous_version.qnd", older);
    const Finished run = quarn({(root / "missing.qn8d").string(), older, english});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(holds(run.out, "missing.qn8d: not found\n")) << run.out;
    EXPECT_TRUE(holds(run.out, older + ": not a current-version project file\n")) << run.out;
    EXPECT_TRUE(holds(run.out, english + ": completed (status 0)\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "1 of 3 analyses completed.\n")) << run.out;
}

TEST_F(QuarnCommandTest, UsageErrors)
{
    EXPECT_EQ(quarn({}).exitCode, 2);
    // A list that cannot be read is a file not analysed, not a usage error.
    const Finished noList = quarn({(root / "no list.kxb").string()});
    EXPECT_EQ(noList.exitCode, 1);
    EXPECT_TRUE(holds(noList.out, "no list.kxb: file list not read: Cannot open the file list ")) << noList.out;
    const Finished help = quarn({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(holds(help.out, "usage: quarn PROJECT.qn8d"));
}

// A project given as a folder, and a file list that is a folder: each is reported as what it
// is, and the projects listed with them are analysed all the same.
TEST_F(QuarnCommandTest, FoldersAreNotFilesAndTheBatchGoesOn)
{
    const std::string english = example("sand_clay_english.qn8d");
    fs::create_directories(root / "dir.kxb");
    fs::create_directories(root / "folder.qn8d");
    const Finished run = quarn({(root / "dir.kxb").string(), (root / "folder.qn8d").string(), english});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(holds(run.out, "dir.kxb: file list not read: The file list " + (root / "dir.kxb").string() +
                                   " is not a file\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "folder.qn8d: not a file\n")) << run.out;
    EXPECT_TRUE(holds(run.out, kBatchNotAFile)) << run.out;
    EXPECT_TRUE(holds(run.out, english + ": completed (status 0)\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "1 of 3 analyses completed.\n")) << run.out;
}

// Status 7: the run wrote its files but stopped; it is said so, with the reason of the run
// notes, and the exit status tells it was not a complete analysis.
TEST_F(QuarnCommandTest, AnalysisStoppedEarlyIsNotCompleted)
{
    const std::string belled = example("belled_clay_design_load.qn8d");
    std::string text = readText(belled);
    // A design load of 250000 tons: no length of the profile carries it.
    const std::string line = "3 12 250 2 3\r\n";
    ASSERT_NE(text.find(line), std::string::npos);
    text.replace(text.find(line), line.size(), "3 12 250000 2 3\r\n");
    writeText(belled, text);
    const Finished run = quarn({belled});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(holds(run.out, belled + ": " + StatusWords(7) + " (status 7)\n  Reason: NEED ANOTHER SOIL "
                                                   "LAYER: no shaft length within the soil profile reaches the "
                                                   "design load\n"))
        << run.out;
    EXPECT_TRUE(holds(run.out, "0 of 1 analyses completed.\n")) << run.out;
}

// A refused run says that the files beside the project are not its own; the design-chart
// switch of 2 is one such refusal.
TEST_F(QuarnCommandTest, RefusedRunSaysTheFilesOnDiskAreFromAnEarlierRun)
{
    const std::string si = example("clay_rock_si.qn8d");
    ASSERT_EQ(quarn({si}).exitCode, 0);
    std::string text = readText(si);
    const std::string options = "2 1 1 0.5 1 1 0 1 1 100 0\r\n";
    ASSERT_NE(text.find(options), std::string::npos);
    text.replace(text.find(options), options.size(), "2 1 1 0.5 1 1 0 2 1 100 0\r\n");
    writeText(si, text);
    const std::string report = readText(WithExtension(si, ".qn8o"));
    const Finished run = quarn({si});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(holds(run.out, si + ": refused by the data checks\n  Reason: Design chart option should be 0")) << run.out;
    for (const char* extension : {".qn8o", ".qn8p", ".qn8r", ".qn8z"})
        EXPECT_TRUE(holds(run.out, "  From an earlier run, not this one: " + WithExtension(si, extension) + "\n"))
            << run.out;
    EXPECT_TRUE(holds(run.out, kBatchEarlierOutputs)) << run.out;
    EXPECT_EQ(readText(WithExtension(si, ".qn8o")), report);
}

// A letter in a number: the project is not run, and no check judges the half that was read.
TEST_F(QuarnCommandTest, ProjectReadOnlyInPartIsNotRun)
{
    const fs::path bad = root / "examples" / "bad.qn8d";
    fs::create_directories(bad.parent_path());
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "tests/fixtures/bad_integer_line13_item5.qn8d", bad);
    const Finished run = quarn({bad.string()});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(holds(run.out, bad.string() + ": could not be read\n")) << run.out;
    EXPECT_FALSE(holds(run.out, "Thickness")) << run.out;
    EXPECT_FALSE(fs::exists(WithExtension(bad.string(), ".qn8o")));
}

// The program's run holds the project's lock: a command-line run of it meanwhile is refused.
TEST_F(QuarnCommandTest, RunOfAProjectUnderAnotherRunIsRefused)
{
    const std::string english = example("sand_clay_english.qn8d");
    {
        const TProjectRunLock held(english);
        ASSERT_TRUE(held.Held()) << held.Refusal().value_or("");
        const TProjectRunLock second(english);
        EXPECT_FALSE(second.Held());
        const Finished run = quarn({english});
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_TRUE(holds(run.out, english + ": refused: another run of this project is going on\n  Reason: The project " +
                                       english + " is being analysed by another run (process " +
                                       std::to_string(getpid()) + " on "))
            << run.out;
        EXPECT_FALSE(fs::exists(WithExtension(english, ".qn8o")));
    }
    EXPECT_FALSE(fs::exists(RunLockFileName(english)));
    // A lock file left by a run that was killed holds nothing.
    writeText(RunLockFileName(english), "999999 elsewhere\n");
    EXPECT_EQ(quarn({english}).exitCode, 0);
    EXPECT_FALSE(fs::exists(RunLockFileName(english)));
}

// Two command-line runs of different projects of one folder at once: each in its own scratch
// folder, so their results are those of runs made one after the other, and nothing of the
// runs is left in the folder but the results.
TEST_F(QuarnCommandTest, RunsOfProjectsOfOneFolderAtOnceDoNotMeet)
{
    const std::string english = example("sand_clay_english.qn8d");
    const std::string gravels = example("gravels_multiple_lengths.qn8d");
    const std::vector<std::string> projects = {english, gravels};
    const std::vector<const char*> results = {".qn8o", ".qn8p", ".qn8r", ".qn8z"};
    std::map<std::string, std::string> alone;
    for (const auto& project : projects) {
        ASSERT_EQ(quarn({project}).exitCode, 0);
        for (const char* extension : results)
            alone[WithExtension(project, extension)] = withoutClock(WithExtension(project, extension));
    }
    for (int round = 0; round < 10; ++round) {
        for (const auto& project : projects)
            for (const char* extension : results)
                fs::remove(WithExtension(project, extension));
        Finished first, second;
        std::thread a([&] { first = quarn({english}); });
        std::thread b([&] { second = quarn({gravels}); });
        a.join();
        b.join();
        ASSERT_EQ(first.exitCode, 0) << first.out;
        ASSERT_EQ(second.exitCode, 0) << second.out;
        for (const auto& [file, text] : alone)
            ASSERT_EQ(withoutClock(file), text) << file << ", round " << round;
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(root / "examples"))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"CHART.DAT", "ROCKMSG.DAT", "TZDATA.DAT", "gravels_multiple_lengths.qn8d", "gravels_multiple_lengths.qn8o",
                                              "gravels_multiple_lengths.qn8p", "gravels_multiple_lengths.qn8r",
                                              "gravels_multiple_lengths.qn8z", "sand_clay_english.qn8d",
                                              "sand_clay_english.qn8o", "sand_clay_english.qn8p",
                                              "sand_clay_english.qn8r", "sand_clay_english.qn8z"}));
}

// A project whose name holds a line feed: refused before anything is written, so the user's
// file that the first line of the name names is untouched.
TEST_F(QuarnCommandTest, ProjectNameWithALineFeedIsRefused)
{
    const fs::path folder = root / "examples";
    fs::create_directories(folder / "victim");
    const std::string project = (folder / "x\ny.qn8d").string();
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "examples/sand_clay_english.qn8d", project);
    const std::string nested = (folder / "a\n" / "p.qn8d").string();
    fs::create_directories(folder / "a\n");
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "examples/sand_clay_english.qn8d", nested);
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "examples/sand_clay_english.qn8d", folder / "victim" / "p.qn8d");
    writeText(folder / "x", "the user's own file\r\n");
    writeText(folder / "a", "the user's own file\r\n");
    const Finished run = quarn({project, nested});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // Printed with its line feed shown, as every name is: no line of its own.
    EXPECT_TRUE(holds(run.out, ShownName(project) + ": refused: the file name holds a control character\n  Reason: The name of the "
                                         "project file " +
                                   folder.string() + "/x$'\\n'y.qn8d holds a control character."))
        << run.out;
    EXPECT_TRUE(holds(run.out, folder.string() + "/a$'\\n'/p.qn8d holds a control character.")) << run.out;
    EXPECT_EQ(readText(folder / "x"), "the user's own file\r\n");
    EXPECT_EQ(readText(folder / "a"), "the user's own file\r\n");
    EXPECT_EQ(readText(folder / "victim" / "p.qn8d"), readText(fs::path(QUARN_SOURCE_DIR) / "examples/sand_clay_english.qn8d"));
    EXPECT_FALSE(fs::exists(WithExtension(project, ".qn8o")));
}

// A name of 250 bytes, which the file system allows, leaves no room for the run's lock and
// temporary files: refused before the analysis, saying so, with nothing written.
TEST_F(QuarnCommandTest, ProjectNameTooLongForTheRunsFilesIsRefusedFirst)
{
    const fs::path folder = root / "long";
    fs::create_directories(folder);
    const std::string project = (folder / (std::string(245, 'p') + ".qn8d")).string();
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "examples/sand_clay_english.qn8d", project);
    const Finished run = quarn({project});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(holds(run.out, project + ": refused: the file name is too long for the files of its run\n  Reason: The "
                                         "name of the project file " + project + " is too long for the files its run "
                                         "makes beside it"))
        << run.out;
    EXPECT_FALSE(holds(run.out, "File name too long")) << run.out;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().string());
    EXPECT_EQ(left, std::vector<std::string>{project});
}

// A full disk, on a small file system of its own where this test may mount one: the run's
// own scratch folder full (the library's writes fail), then the project's folder full (the
// results cannot be put beside it). Either way the system's reason is printed and the results
// of the earlier run stay as they were.
TEST_F(QuarnCommandTest, FullDiskGivesItsReasonAndKeepsTheEarlierResults)
{
    const std::string english = example("sand_clay_english.qn8d");
    ASSERT_EQ(quarn({english}).exitCode, 0);
    std::map<std::string, std::string> earlier;
    for (const char* extension : {".qn8o", ".qn8p", ".qn8r", ".qn8z"})
        earlier[WithExtension(english, extension)] = readText(WithExtension(english, extension));

    const fs::path disk = root / "small disk";
    fs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "no file system can be mounted here: " << std::strerror(errno);
    struct TUnmount {
        fs::path at;
        ~TUnmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};

    const char* saved = std::getenv("TMPDIR");
    const std::string savedText = saved ? saved : "";
    setenv("TMPDIR", disk.c_str(), 1);
    const Finished scratchFull = quarn({english});
    saved ? setenv("TMPDIR", savedText.c_str(), 1) : unsetenv("TMPDIR");
    EXPECT_EQ(scratchFull.exitCode, 1) << scratchFull.out;
    EXPECT_TRUE(holds(scratchFull.out, english + ": failed")) << scratchFull.out;
    EXPECT_TRUE(holds(scratchFull.out, "No space left on device")) << scratchFull.out;
    EXPECT_TRUE(holds(scratchFull.out, "  From an earlier run, not this one: " + WithExtension(english, ".qn8o")))
        << scratchFull.out;
    for (const auto& [file, text] : earlier)
        EXPECT_EQ(readText(file), text) << file;
    EXPECT_TRUE(fs::is_empty(disk));

    // The project on a small disk with its earlier results, the disk then filled.
    const fs::path projectDisk = root / "project disk";
    fs::create_directories(projectDisk);
    ASSERT_EQ(mount("tmpfs", projectDisk.c_str(), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
    const TUnmount unmountProject{projectDisk};
    const fs::path onDisk = projectDisk / "sand_clay_english.qn8d";
    fs::copy_file(english, onDisk);
    for (const char* extension : {".qn8o", ".qn8p", ".qn8r", ".qn8z"})
        writeText(WithExtension(onDisk.string(), extension), std::string("earlier ") + extension + "\r\n");
    {
        std::ofstream filler(projectDisk / "filler", std::ios::binary);
        const std::string block(1024, 'f');
        for (int k = 0; k < 64 && filler; ++k)
            filler << block << std::flush;
    }
    const Finished projectFull = quarn({onDisk.string()});
    EXPECT_EQ(projectFull.exitCode, 1) << projectFull.out;
    EXPECT_TRUE(holds(projectFull.out, onDisk.string() + ": failed: the results could not be put beside the project\n"))
        << projectFull.out;
    EXPECT_FALSE(holds(projectFull.out, "Status 0")) << projectFull.out;
    EXPECT_TRUE(holds(projectFull.out, "No space left on device")) << projectFull.out;
    // The result it was for is named, not the hidden temporary file beside it.
    EXPECT_TRUE(holds(projectFull.out, "cannot write " + WithExtension(onDisk.string(), ".qn8o") +
                                           ": No space left on device"))
        << projectFull.out;
    EXPECT_FALSE(holds(projectFull.out, ".qtmp.")) << projectFull.out;
    for (const char* extension : {".qn8o", ".qn8p", ".qn8r", ".qn8z"})
        EXPECT_EQ(readText(WithExtension(onDisk.string(), extension)), std::string("earlier ") + extension + "\r\n");
    for (const auto& entry : fs::directory_iterator(projectDisk))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
}  // namespace quarn
