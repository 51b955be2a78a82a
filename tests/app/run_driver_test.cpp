#include "app/core/run/run_driver.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <optional>

#include "app/core/run/run_file_list.h"
#include "app/core/run/run_isolation.h"
#include "app/core/run/run_outcome.h"
#include "run_test_support.h"

namespace quarn {
namespace {

using namespace quarn::runtest;

class RunDriverTest : public RunFolderTest {
protected:
    void SetUp() override
    {
        RunFolderTest::SetUp();
        binding.LibraryFile = scriptedLibrary;
        file = makeProject("project", "pier 'A'.qn8d");
        folder = fs::path(file).parent_path();
        host.saveAs = file;
        // The run must not depend on the current directory it starts in.
        fs::current_path(root);
    }

    void run() { TRunDriver(host, ui, binding, locale).CompRunClick(); }
    bool engineCalled() const { return fs::exists(folder / "seen.calls"); }
    fs::path withExtension(const char* extension) const { return WithExtension(file, extension); }

    FakeHost host;
    RecordingUi ui;
    FakeLocale locale;
    TEngineBinding binding;
    std::string file;
    fs::path folder;
};

TEST_F(RunDriverTest, CompletedRunHandsOverTheFilesAndCleansUp)
{
    fs::create_directories(root / "elsewhere");
    fs::current_path(root / "elsewhere");
    run();

    EXPECT_EQ(host.saves, 1);
    ASSERT_EQ(ui.texts(), std::vector<std::string>{kCompletedMessage});
    EXPECT_EQ(ui.shown[0].box, Box::Information);
    EXPECT_FALSE(ui.shown[0].underWait);
    EXPECT_EQ(ui.waits, 1);
    EXPECT_EQ(ui.cursor, RecordingUi::arrow);

    // The library ran in a private scratch folder on exactly this list: the results and the
    // scratch files named there, the results put beside the project when the run completed.
    const std::string names = readText(folder / "seen.names");
    const auto scratch = names.find("/quarn-run-");
    ASSERT_NE(scratch, std::string::npos) << names;
    const std::size_t lineStart = names.rfind('\n', scratch) + 1;
    const std::size_t folderEnd = names.find('/', scratch + 1) + 1;
    const std::string scratchFolder = names.substr(lineStart, folderEnd - lineStart);
    std::string expected;
    for (const auto& line : RunFileListLines(file, scratchFolder, scratchFolder))
        expected += line + "\r\n";
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(fs::exists(scratchFolder));
    EXPECT_EQ(readText(folder / "seen.locale"), "C");
    EXPECT_EQ(locale.name, "de_DE.UTF-8");

    for (const char* gone : {"names.dat", "TZDIAM.DAT"})
        EXPECT_FALSE(fs::exists(folder / gone)) << gone;
    for (const char* extension : {".qn8w", ".qn8t", ".qn8q", ".qn8l"})
        EXPECT_FALSE(fs::exists(withExtension(extension))) << extension;
    for (const char* extension : {".qn8d", ".qn8o", ".qn8r", ".qn8z"})
        EXPECT_TRUE(fs::exists(withExtension(extension))) << extension;
    for (const char* kept : {"CHART.DAT", "TZDATA.DAT", "ROCKMSG.DAT"})
        EXPECT_TRUE(fs::exists(folder / kept)) << kept;

    EXPECT_EQ(binding.EngineLibrary, nullptr);
    EXPECT_EQ(host.hideAlls, 1);
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(host.curDirs, std::vector<std::string>{folder.string()});

    // No plot data: the plots stay off, the report can be viewed.
    ASSERT_TRUE(host.resultsApplied);
    EXPECT_FALSE(host.results.ShowOutput);
    EXPECT_TRUE(host.results.ViewOutputEnabled());
    EXPECT_FALSE(host.results.ResultPlotsEnabled());
    EXPECT_FALSE(host.results.TzPlotsEnabled());
}

TEST_F(RunDriverTest, CompletionMessageByStatus)
{
    struct Case {
        int status;
        const char* message;
    };
    for (const Case c : {Case{0, kCompletedMessage}, Case{1, kCompletedWithErrorsMessage},
                         Case{2, kCompletedWithErrorsMessage}, Case{3, kCompletedWithErrorsMessage},
                         Case{4, kCompletedWithErrorsMessage}, Case{7, kCompletedWithErrorsMessage}}) {
        writeText(folder / "status.in", std::to_string(c.status));
        ui.shown.clear();
        run();
        // The scripted run notes hold no notice: the status in words is the reason. A run
        // that failed says that the results beside the project are the earlier run's.
        std::string expected =
            c.status == 0 ? std::string(c.message) : std::string(c.message) + "\rReason: " + StatusWords(c.status);
        if (c.status == 3)
            expected += std::string("\r") + kEarlierResultsMessage;
        EXPECT_EQ(ui.texts(), std::vector<std::string>{expected}) << c.status;
        EXPECT_FALSE(fs::exists(folder / "names.dat")) << c.status;
    }
    EXPECT_EQ(CompletionMessage(0), std::string(kCompletedMessage));
    EXPECT_EQ(CompletionMessage(5), std::string(kCompletedWithErrorsMessage));
    // The run notes' notice is the reason when they have one.
    writeText(folder / "status.in", "3");
    writeText(folder / "notes.in", "\r\n*********************ERROR**********************\r\nTHE ANALYSIS STOPS.\r\n");
    ui.shown.clear();
    run();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(kCompletedWithErrorsMessage) +
                                                   "\rReason: ERROR THE ANALYSIS STOPS.\r" + kEarlierResultsMessage});
    // The library's own reason of its failure comes first; without earlier results there is
    // nothing to say of them.
    writeText(folder / "failure.in", "channel 6: cannot write pier 'A'.qn8o: No space left on device");
    for (const char* extension : {".qn8o", ".qn8p", ".qn8r", ".qn8z"})
        fs::remove(withExtension(extension));
    ui.shown.clear();
    run();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(kCompletedWithErrorsMessage) +
                                                   "\rReason: channel 6: cannot write pier 'A'.qn8o: No space left on "
                                                   "device"});
    EXPECT_FALSE(fs::exists(withExtension(".qn8o")));
    fs::remove(folder / "failure.in");
    EXPECT_EQ(CompletionMessage(3, "THE ANALYSIS STOPS."),
              std::string(kCompletedWithErrorsMessage) + "\rReason: THE ANALYSIS STOPS.");
    EXPECT_EQ(CompletionMessage(0, "ignored"), std::string(kCompletedMessage));
}

// Whenever the library ends with a status other than 0 the message says why: the run notes'
// last notice, or the status in words when they give none. The run of the real library on
// a shaft of diameter 0 is refused by the checks before; the refusals the library writes
// itself are read back from its run notes.
// names.dat is written in the run's scratch folder, not the project's: the message says where,
// with a control character of the name shown.
TEST(FileListNotWrittenMessage, NamesTheScratchFolder)
{
    EXPECT_EQ(FileListNotWrittenMessage("/tmp/quarn-run-42-AbCdEf/"),
              "The file list names.dat could not be written in the run's scratch folder /tmp/quarn-run-42-AbCdEf/.\r"
              "The analysis was not run. Please check that the temporary folder (TMPDIR) can be written.");
    EXPECT_NE(FileListNotWrittenMessage("/tmp/a\nb/").find("/tmp/a$'\\n'b/"), std::string::npos);
}

TEST(RunEndReason, FromTheRunNotesOrTheStatus)
{
    const fs::path dir = fs::path(QUARN_BINARY_DIR) / "run-tests" / "RunEndReason";
    fs::create_directories(dir);
    const fs::path notes = dir / "pier.qn8r";
    writeText(notes, "\r\n\r\n*********************ERROR**********************\r\n"
                     "THE DIAMETER OF THE STEM MUST BE GREATER THAN 0.\r\nTHE ANALYSIS STOPS.\r\n\r\n");
    EXPECT_EQ(RunEndReason(3, notes.string()), "ERROR THE DIAMETER OF THE STEM MUST BE GREATER THAN 0. THE ANALYSIS STOPS.");
    EXPECT_EQ(RunEndReason(0, notes.string()), std::nullopt);
    // Status 1 wrote nothing: the notes there are an earlier run's.
    EXPECT_EQ(RunEndReason(1, notes.string()), StatusWords(1));
    EXPECT_EQ(RunEndReason(4, (dir / "none.qn8r").string()), StatusWords(4));
    EXPECT_EQ(CompletionMessage(3, RunEndReason(3, notes.string())),
              std::string(kCompletedWithErrorsMessage) +
                  "\rReason: ERROR THE DIAMETER OF THE STEM MUST BE GREATER THAN 0. THE ANALYSIS STOPS.");
}

TEST_F(RunDriverTest, PlotDataIsReadIntoThePlots)
{
    fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "tests/graphics/fixtures/english_asd_two_diameters.qn8p",
                  withExtension(".qn8p"));
    host.plotProject.fUnits = 1;
    host.plotProject.NLRFD = 2;
    host.plotProject.FST = 2;
    host.plotProject.FSB = 3;
    host.plotProject.DSTART = 3;
    host.plotProject.PrintTZCurves = 1;
    host.plotProject.bands = TLayerBandSource{0, 0, {{1, 12}, {2, 30}}};
    // Status 1 too reads the plot data of an earlier run again.
    writeText(folder / "status.in", "1");
    run();

    EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(kCompletedWithErrorsMessage) + "\rReason: " +
                                                   StatusWords(1)});
    EXPECT_TRUE(host.results.ShowOutput);
    EXPECT_TRUE(host.results.showtzcurves);
    EXPECT_TRUE(host.results.showloadcurves);
    EXPECT_TRUE(host.results.ResultPlotsEnabled());
    EXPECT_TRUE(host.results.TzPlotsEnabled());
    EXPECT_EQ(host.ID2, 3);
    EXPECT_EQ(host.plots.Plot(TPlotCatalogue::pltSkin).LineCount(), 2);
    EXPECT_TRUE(fs::exists(withExtension(".qn8p")));
}

TEST_F(RunDriverTest, UnreadablePlotDataShowsTheReaderMessageAfterTheCompletion)
{
    writeText(withExtension(".qn8p"), "not plot data\r\n");
    run();
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{kCompletedMessage, PlotDataErrorMessage}));
    EXPECT_FALSE(host.results.ShowOutput);
    EXPECT_FALSE(host.results.TzPlotsEnabled());
    EXPECT_TRUE(host.results.ViewOutputEnabled());
}

// A command-line run of the project going on: the program's run is refused with a message.
TEST_F(RunDriverTest, ProjectUnderAnotherRunIsRefused)
{
    {
        const TProjectRunLock other(file);
        ASSERT_TRUE(other.Held());
        run();
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].box, Box::Information);
        EXPECT_EQ(ui.shown[0].text.rfind("The project " + file + " is being analysed by another run (process ", 0), 0u)
            << ui.shown[0].text;
        EXPECT_FALSE(engineCalled());
        EXPECT_TRUE(locale.applied.empty());
        EXPECT_FALSE(fs::exists(folder / "names.dat"));
    }
    ui.shown.clear();
    run();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{kCompletedMessage});
    EXPECT_FALSE(fs::exists(RunLockFileName(file)));
}

// A placing marker the run may not touch (another user's) refuses the run before the library
// is called, in one box that names the marker, its owner and what to do.
TEST_F(RunDriverTest, AnotherUsersPlacingMarkerRefusesTheRunBeforeItRuns)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a file of another user can be made only by root";
    writeText(ResultsPlacingFileName(file), "pier 'A'.qn8o.999999.1.tmp\tpier 'A'.qn8o\r\n");
    ASSERT_EQ(chown(ResultsPlacingFileName(file).c_str(), 65534, 65534), 0);
    run();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].box, Box::Information);
    EXPECT_EQ(ui.shown[0].text, "The results of an earlier run of " + file + " could not be completed: the placing marker " +
                                    ResultsPlacingFileName(file) +
                                    " belongs to another user (nobody); a run reads and removes no marker it did not "
                                    "make. Please have it removed (by its owner or an administrator), or copy the "
                                    "project to a folder of your own and run it there.\rThe analysis was not run.");
    EXPECT_FALSE(engineCalled());
    EXPECT_TRUE(fs::exists(ResultsPlacingFileName(file)));
    EXPECT_FALSE(fs::exists(withExtension(".qn8o")));
}

TEST_F(RunDriverTest, NothingRunsWithoutASavedNamedProject)
{
    struct Case {
        const char* what;
        bool cancelled;
        std::string saveAs;
    };
    for (const Case& c : {Case{"save dialog cancelled", true, ""}, Case{"still the default name", false, ""}}) {
        FakeHost fresh;
        fresh.saveCancelled = c.cancelled;
        fresh.saveAs = c.saveAs;
        TRunDriver(fresh, ui, binding, locale).CompRunClick();
        EXPECT_EQ(fresh.saves, 1) << c.what;
        EXPECT_TRUE(ui.shown.empty()) << c.what;
        EXPECT_TRUE(locale.applied.empty()) << c.what;
        EXPECT_FALSE(fresh.resultsApplied) << c.what;
        EXPECT_TRUE(fresh.curDirs.empty()) << c.what;
    }
    EXPECT_FALSE(fs::exists(root / "names.dat"));
}

// The program refuses to run a project whose name holds a control character, and says so.
TEST_F(RunDriverTest, ProjectNameWithAControlCharacterIsRefused)
{
    for (const std::string name : {"pier\nA.qn8d", "pier\tA.qn8d"}) {
        const fs::path project = folder / name;
        fs::copy_file(file, project, fs::copy_options::overwrite_existing);
        host.saveAs = project.string();
        ui.shown.clear();
        run();
        ASSERT_EQ(ui.shown.size(), 1u) << name;
        EXPECT_EQ(ui.shown[0].text.rfind("The name of the project file " + folder.string() + "/pier$'\\", 0), 0u)
            << ui.shown[0].text;
        EXPECT_FALSE(engineCalled());
        EXPECT_FALSE(fs::exists(folder / "names.dat"));
        EXPECT_FALSE(fs::exists(RunLockFileName(project.string())));
        EXPECT_TRUE(locale.applied.empty());
    }
}

TEST_F(RunDriverTest, FailedSaveStopsTheRun)
{
    host.project.FileName = file;
    host.saveRaises = true;
    run();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].box, Box::Plain);
    // The save's own reason follows.
    EXPECT_EQ(ui.shown[0].text, std::string(kSaveFailedMessage) + "\rdisk full");
    EXPECT_FALSE(engineCalled());
    EXPECT_FALSE(fs::exists(folder / "names.dat"));
    EXPECT_TRUE(locale.applied.empty());
}

TEST_F(RunDriverTest, FailedCheckWarnsAndTouchesNothing)
{
    host.project.check.bottomDepths = {1.9L, 40};
    run();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].box, Box::Warning);
    EXPECT_EQ(ui.shown[0].text.rfind("Thickness of layer should be at least 2 ft\r", 0), 0u);
    // Checked before the save: nothing is written, and the message says so.
    EXPECT_EQ(host.saves, 0);
    const std::string notSaved = std::string("\r") + kNotSavedMessage;
    EXPECT_EQ(ui.shown[0].text.substr(ui.shown[0].text.size() - notSaved.size()), notSaved);
    EXPECT_FALSE(engineCalled());
    EXPECT_FALSE(fs::exists(folder / "names.dat"));
    EXPECT_TRUE(locale.applied.empty());
    EXPECT_EQ(fs::current_path(), root);
    EXPECT_TRUE(host.curDirs.empty());

    // The command's check alone, on the project as it is.
    ui.shown.clear();
    TRunDriver driver(host, ui, binding, locale);
    EXPECT_FALSE(driver.CheckData());
    host.project.check = soundProfile();
    EXPECT_TRUE(driver.CheckData());
    EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(RunDriverTest, LiveBindingRefusesTheRun)
{
    binding.EngineLibrary = std::make_unique<TDynamicLibrary>(ui);
    TDynamicLibrary* alive = binding.EngineLibrary.get();
    run();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{kReinitializeMessage});
    EXPECT_FALSE(engineCalled());
    EXPECT_EQ(binding.EngineLibrary.get(), alive);
    EXPECT_FALSE(fs::exists(folder / "names.dat"));
    EXPECT_EQ(locale.name, "de_DE.UTF-8");
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(host.curDirs, std::vector<std::string>{folder.string()});
    EXPECT_FALSE(host.resultsApplied);
}

TEST_F(RunDriverTest, LibraryThatCannotBeBoundEndsAfterItsMessage)
{
    struct Case {
        std::string library;
        const char* binderMessage;
    };
    for (const Case& c : {Case{(root / "no such library.so").string(), "Error Loading Library, error code = "},
                          Case{withoutEntryLibrary, "Error Getting Function, error code = "}}) {
        binding.LibraryFile = c.library;
        ui.shown.clear();
        writeText(withExtension(".qn8w"), "scratch of an earlier run\r\n");
        run();
        ASSERT_EQ(ui.shown.size(), 2u) << c.library;
        EXPECT_EQ(ui.shown[0].box, Box::Plain);
        EXPECT_EQ(ui.shown[0].text.rfind(c.binderMessage, 0), 0u) << ui.shown[0].text;
        EXPECT_EQ(ui.shown[1].text, kInitializeFailedMessage);
        EXPECT_EQ(binding.EngineLibrary, nullptr);
        EXPECT_EQ(binding.EngineEntry, nullptr);
        // Nothing beside the project is touched.
        EXPECT_FALSE(fs::exists(folder / "names.dat"));
        EXPECT_EQ(readText(withExtension(".qn8w")), "scratch of an earlier run\r\n");
        EXPECT_EQ(locale.name, "de_DE.UTF-8");
        EXPECT_EQ(fs::current_path(), folder);
    }
    EXPECT_FALSE(host.resultsApplied);
}

// A run that ended but whose results could not be put beside the project says that alone:
// no status, no "check output file", which would be the earlier run's.
TEST_F(RunDriverTest, ResultsThatCouldNotBePlacedAreSaidSo)
{
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "earlier results" : "no earlier results");
        for (const char* extension : {".qn8o", ".qn8p", ".qn8r"})
            fs::remove(withExtension(extension));
        if (earlier)
            writeText(withExtension(".qn8o"), "earlier report\r\n");
        fs::remove_all(withExtension(".qn8z"));
        fs::create_directory(withExtension(".qn8z"));
        ui.shown.clear();
        run();
        std::string expected = std::string(kResultsNotPlacedStart) +
                               "the results could not be put beside the project: cannot replace " +
                               withExtension(".qn8z").string() + ": not a file.";
        if (earlier)
            expected += std::string("\r") + kEarlierResultsMessage;
        EXPECT_EQ(ui.texts().at(0), expected);
        EXPECT_EQ(ui.shown[0].box, Box::Information);
        if (earlier) {
            EXPECT_EQ(readText(withExtension(".qn8o")), "earlier report\r\n");
        } else {
            EXPECT_FALSE(fs::exists(withExtension(".qn8o")));
        }
    }
}

TEST_F(RunDriverTest, ProcessLocaleIsCDuringTheCallAndRestoredAfter)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
    TProcessNumericLocale process;
    TRunDriver(host, ui, binding, process).CompRunClick();
    EXPECT_EQ(readText(folder / "seen.locale"), "C");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C.UTF-8");
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(RunDriverTest, TheAnalysisLibraryRunsTheProject)
{
    binding.LibraryFile = realLibrary;
    run();
    // What follows the completion message depends on how much plot data the library writes.
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].text, kCompletedMessage);
    EXPECT_TRUE(fs::exists(withExtension(".qn8o")));
    EXPECT_TRUE(host.results.ViewOutputEnabled());
    for (const char* extension : {".qn8w", ".qn8t", ".qn8q", ".qn8l"})
        EXPECT_FALSE(fs::exists(withExtension(extension))) << extension;
    EXPECT_FALSE(fs::exists(folder / "names.dat"));
    EXPECT_EQ(binding.EngineLibrary, nullptr);
    EXPECT_EQ(fs::current_path(), folder);
}

TEST(NumericLocaleScope, RestoresOnEveryPath)
{
    FakeLocale locale;
    try {
        TNumericLocaleScope scope(locale);
        EXPECT_EQ(locale.name, "C");
        throw std::runtime_error("out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(locale.applied, (std::vector<std::string>{"C", "de_DE.UTF-8"}));
}

}  // namespace
}  // namespace quarn
