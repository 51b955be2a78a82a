#include "app/core/run/run_core.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/core/run/run_file_list.h"
#include "app/core/run/run_isolation.h"
#include "run_test_support.h"

namespace quarn {
namespace {

using namespace quarn::runtest;

// Whether another run of the project is refused at this moment.
bool lockHeld(const std::string& projectFile)
{
    const TProjectRunLock probe(projectFile);
    return !probe.Held();
}

// Records where the core stands at each of its points.
struct RecordingSteps : IRunCoreSteps {
    RecordingSteps(const std::string& file, FakeLocale& numeric, TEngineBinding& engine)
        : projectFile(file), locale(numeric), binding(engine)
    {
    }

    int Call(const TEngineBinding& bound) override
    {
        events.push_back("call");
        return IRunCoreSteps::Call(bound);
    }
    void Called(const TRunCoreResult& result) override
    {
        events.push_back("called");
        boundWhenCalled = binding.EngineLibrary != nullptr;
        listWhenCalled = fs::exists(result.folder + kNamesFile);
        if (raiseWhenCalled)
            throw std::runtime_error("results not read");
    }
    void Ended(const TRunCoreResult& result) override
    {
        events.push_back("ended");
        localeWhenEnded = locale.name;
        lockWhenEnded = lockHeld(projectFile);
        folderWhenEnded = fs::current_path().string() + "/";
        if (!result.folder.empty())
            runFolderExisted = fs::is_directory(result.folder);
    }
    void Left(const TRunCoreResult&) override
    {
        events.push_back("left");
        localeWhenLeft = locale.name;
        lockWhenLeft = lockHeld(projectFile);
    }

    std::string projectFile;
    FakeLocale& locale;
    TEngineBinding& binding;
    bool raiseWhenCalled = false;
    std::vector<std::string> events;
    bool boundWhenCalled = false;
    bool listWhenCalled = false;
    std::string localeWhenEnded;
    std::string localeWhenLeft;
    bool lockWhenEnded = false;
    bool lockWhenLeft = false;
    std::string folderWhenEnded;
    bool runFolderExisted = false;
};

// TMPDIR for the life of the scope.
class TTempFolderScope {
public:
    explicit TTempFolderScope(const std::string& folder)
    {
        if (const char* saved = std::getenv("TMPDIR"))
            fSaved = saved;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TTempFolderScope()
    {
        if (fSaved)
            setenv("TMPDIR", fSaved->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> fSaved;
};

using Events = std::vector<std::string>;
const Events refused = {"ended"};
const Events notCalled = {"ended", "left"};
const Events called = {"call", "called", "ended", "left"};

class RunCoreTest : public RunFolderTest {
protected:
    void SetUp() override
    {
        RunFolderTest::SetUp();
        fs::create_directories(root / "start");
        fs::current_path(root / "start");
    }

    // One run of the project through the scripted library; its steps' events and the
    // locales it applied are kept.
    TRunCoreResult runScripted(const std::string& project)
    {
        FakeLocale locale;
        TEngineBinding binding;
        binding.LibraryFile = scriptedLibrary;
        RecordingSteps steps(project, locale, binding);
        const TRunCoreResult result = RunCore(TRunCoreJob{project}, binding, locale, ui, steps);
        events = steps.events;
        localesApplied = locale.applied;
        return result;
    }

    RecordingUi ui;
    Events events;
    std::vector<std::string> localesApplied;
};

// One run through the core: the project, the locale and binding it was given, its steps
// and its result.
struct CoreRun {
    explicit CoreRun(const std::string& file) : project(file), steps(file, locale, binding)
    {
        binding.LibraryFile = scriptedLibrary;
    }

    std::string project;
    FakeLocale locale;
    TEngineBinding binding;
    RecordingSteps steps;
    TRunCoreResult result;
};

class RunCoreOutcomeTest : public RunCoreTest {
protected:
    // A fresh project (status.in as given, -1 for none) run through the core after prepare
    // has set the scene; what every run leaves, whatever its outcome, is checked.
    std::unique_ptr<CoreRun> runCase(const std::string& folder, int status,
                                     const std::function<void(CoreRun&)>& prepare = [](CoreRun&) {})
    {
        fs::current_path(root / "start");
        auto run = std::make_unique<CoreRun>(makeProject(folder, "pier.qn8d", status));
        ui.shown.clear();
        prepare(*run);
        TDynamicLibrary* alive = run->binding.EngineLibrary.get();
        run->result = RunCore(TRunCoreJob{run->project}, run->binding, run->locale, ui, run->steps);

        const fs::path projectFolder = fs::path(run->project).parent_path();
        EXPECT_EQ(fs::exists(projectFolder / "seen.calls"), run->result.outcome == TRunCoreOutcome::Ran);
        // The current directory of the start is back; nothing of the run's own is beside the
        // project.
        EXPECT_EQ(fs::current_path(), root / "start");
        for (const char* name : {kNamesFile, "TZDIAM.DAT", "pier.qn8w", "pier.qn8t", "pier.qn8q", "pier.qn8l"})
            EXPECT_FALSE(fs::exists(projectFolder / name)) << name;
        // A live binding is left as it was; any other is gone.
        EXPECT_EQ(run->binding.EngineLibrary.get(), alive);
        run->binding.EngineLibrary.reset();
        return run;
    }

    // The binder's one message begins with begins; none when it is empty.
    void expectBinderMessage(const char* begins)
    {
        if (*begins) {
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_EQ(ui.shown[0].text.rfind(begins, 0), 0u) << ui.shown[0].text;
        } else {
            EXPECT_TRUE(ui.shown.empty());
        }
    }

    // The lock held from the start of the run to its end; the C locale from before names.dat
    // until the run's words are put, then the user's.
    static void expectLockAndLocaleGivenBack(const CoreRun& run)
    {
        EXPECT_FALSE(run.result.refusal);
        EXPECT_TRUE(run.steps.lockWhenEnded);
        EXPECT_TRUE(run.steps.lockWhenLeft);
        EXPECT_FALSE(lockHeld(run.project));
        EXPECT_FALSE(fs::exists(RunLockFileName(run.project)));
        EXPECT_EQ(run.steps.localeWhenEnded, "C");
        EXPECT_EQ(run.steps.localeWhenLeft, "de_DE.UTF-8");
        EXPECT_EQ(run.locale.applied, (std::vector<std::string>{"C", "de_DE.UTF-8"}));
    }

    // The private scratch folder is current while the run's words are put, and gone
    // afterwards with everything the run left in it.
    static void expectScratchFolderGone(const CoreRun& run)
    {
        EXPECT_EQ(run.result.folder.rfind((fs::temp_directory_path() / kRunFolderPrefix).string(), 0), 0u)
            << run.result.folder;
        EXPECT_EQ(run.steps.folderWhenEnded, run.result.folder);
        EXPECT_TRUE(run.steps.runFolderExisted);
        EXPECT_FALSE(fs::exists(run.result.folder));
    }
};

// Another run's lock refuses the run before anything: the lock stays the other run's.
TEST_F(RunCoreOutcomeTest, AnotherRunsLockRefusesTheRun)
{
    std::optional<TProjectRunLock> other;
    const auto run = runCase("locked", -1, [&](CoreRun& r) { other.emplace(r.project); });
    EXPECT_EQ(run->result.outcome, TRunCoreOutcome::Locked);
    EXPECT_EQ(run->result.status, -1);
    EXPECT_EQ(run->steps.events, refused);
    expectBinderMessage("");
    EXPECT_EQ(run->result.refusal.value_or("").rfind("The project " + run->project + " is being analysed by another run", 0), 0u)
        << run->result.refusal.value_or("");
    EXPECT_TRUE(run->locale.applied.empty());
    EXPECT_TRUE(lockHeld(run->project));
}

// No scratch folder can be made: nothing is called, the lock and locale are given back.
TEST_F(RunCoreOutcomeTest, NoScratchFolderCallsNothing)
{
    std::optional<TTempFolderScope> noTemp;
    const auto run =
        runCase("no temp", -1, [&](CoreRun&) { noTemp.emplace((root / "no such temp").string()); });
    noTemp.reset();
    EXPECT_EQ(run->result.outcome, TRunCoreOutcome::NoScratchFolder);
    EXPECT_EQ(run->result.status, -1);
    EXPECT_EQ(run->steps.events, notCalled);
    expectBinderMessage("");
    expectLockAndLocaleGivenBack(*run);
    EXPECT_TRUE(run->result.folder.empty());
}

// A library that cannot be bound, or a binding still alive: nothing is called; the binder's
// own message is shown.
TEST_F(RunCoreOutcomeTest, BindingRefusalsCallNothing)
{
    const struct {
        const char* what;
        std::function<void(CoreRun&)> prepare;
        TRunCoreOutcome outcome;
        const char* binderMessage;
    } cases[] = {
        {"a binding still alive",
         [&](CoreRun& r) { r.binding.EngineLibrary = std::make_unique<TDynamicLibrary>(ui); },
         TRunCoreOutcome::StillBound, ""},
        {"no library", [&](CoreRun& r) { r.binding.LibraryFile = (root / "no such library.so").string(); },
         TRunCoreOutcome::BindFailed, "Error Loading Library, error code = "},
        {"a library without the entry", [](CoreRun& r) { r.binding.LibraryFile = withoutEntryLibrary; },
         TRunCoreOutcome::BindFailed, "Error Getting Function, error code = "},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = runCase("binding " + std::to_string(++n), -1, c.prepare);
        EXPECT_EQ(run->result.outcome, c.outcome);
        EXPECT_EQ(run->result.status, -1);
        EXPECT_EQ(run->steps.events, notCalled);
        expectBinderMessage(c.binderMessage);
        expectLockAndLocaleGivenBack(*run);
        expectScratchFolderGone(*run);
    }
}

// Each status of the library: called while bound and with names.dat there; a run that
// completed or stopped early leaves its results and the kept fixed-name files beside the
// project, one that failed or was refused leaves none.
TEST_F(RunCoreOutcomeTest, EachStatusPlacesOrLeavesTheResults)
{
    for (const int status : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(status);
        const auto run = runCase("status " + std::to_string(status), status);
        EXPECT_EQ(run->result.outcome, TRunCoreOutcome::Ran);
        EXPECT_EQ(run->result.status, status);
        EXPECT_EQ(run->steps.events, called);
        expectBinderMessage("");
        expectLockAndLocaleGivenBack(*run);
        expectScratchFolderGone(*run);
        EXPECT_TRUE(run->steps.boundWhenCalled);
        EXPECT_TRUE(run->steps.listWhenCalled);
        const bool placed = status != 1 && status != 3;
        EXPECT_EQ(run->result.resultsPlaced, placed);
        for (const std::string& file : RunResultFiles(run->project)) {
            if (file != WithExtension(run->project, ".qn8p")) {  // the scripted library writes no plot data
                EXPECT_EQ(fs::exists(file), placed) << file;
            }
        }
    }
}

// A failure raised after the call: the binding, the locale, the lock and the scratch folder
// are all given back; neither of the closing points is reached.
TEST_F(RunCoreTest, FailureAfterTheCallReleasesEverything)
{
    const std::string project = makeProject("p", "pier.qn8d");
    FakeLocale locale;
    TEngineBinding binding;
    binding.LibraryFile = scriptedLibrary;
    RecordingSteps steps(project, locale, binding);
    steps.raiseWhenCalled = true;
    EXPECT_THROW(RunCore(TRunCoreJob{project}, binding, locale, ui, steps), std::runtime_error);
    EXPECT_EQ(steps.events, (Events{"call", "called"}));
    EXPECT_TRUE(steps.boundWhenCalled);
    EXPECT_EQ(binding.EngineLibrary, nullptr);
    EXPECT_EQ(locale.applied, (std::vector<std::string>{"C", "de_DE.UTF-8"}));
    EXPECT_FALSE(lockHeld(project));
    EXPECT_FALSE(fs::exists(fs::path(project).parent_path() / kNamesFile));

    // The next run is not refused.
    steps.raiseWhenCalled = false;
    steps.events.clear();
    EXPECT_EQ(RunCore(TRunCoreJob{project}, binding, locale, ui, steps).outcome, TRunCoreOutcome::Ran);
    EXPECT_EQ(steps.events, called);
}

// Every file under a folder, with its text, to see that nothing was written.
std::map<std::string, std::string> filesUnder(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? readText(entry.path()) : "<folder>";
    return files;
}

// A project name holding a control character is refused before anything is written: with a
// line feed, names.dat would hand the library other files to write (the user's "x" for a
// project "x<LF>y.qn8d", another project for a folder "a<LF>").
TEST_F(RunCoreTest, ProjectNameWithAControlCharacterIsRefusedBeforeAnyFileIsWritten)
{
    const struct {
        const char* what;
        std::string folder, name, shown;
    } cases[] = {
        {"line feed in the name", "f1", "x\ny.qn8d", "f1/x$'\\n'y.qn8d"},
        {"line feed ending a folder", std::string("a\n"), "p.qn8d", "a$'\\n'/p.qn8d"},
        {"carriage return in the name", "f2", "x\ry.qn8d", "f2/x$'\\r'y.qn8d"},
        {"carriage return in a folder", "a\rb", "p.qn8d", "a$'\\r'b/p.qn8d"},
        {"tab in the name", "f3", "x\ty.qn8d", "f3/x$'\\t'y.qn8d"},
        {"tab in a folder", "\tf", "p.qn8d", "$'\\t'f/p.qn8d"},
        {"start of heading", "f4", "x\x01y.qn8d", "f4/x$'\\001'y.qn8d"},
        {"escape in a folder", "e\x1b", "p.qn8d", "e$'\\033'/p.qn8d"},
        {"delete", "f5", "x\x7fy.qn8d", "f5/x$'\\177'y.qn8d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path area = root / "hostile";
        fs::remove_all(area);
        // Files a shifted names.dat would have the library write over.
        fs::create_directories(area / "victim");
        writeText(area / "x", "the user's own file\r\n");
        writeText(area / "a", "the user's own file\r\n");
        fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "tests/fixtures/sampleA_english.qn8d", area / "victim" / "p.qn8d");
        fs::create_directories(area / c.folder);
        const fs::path project = area / c.folder / c.name;
        fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "tests/fixtures/sampleA_english.qn8d", project);
        const auto before = filesUnder(area);
        fs::current_path(area);

        FakeLocale locale;
        TEngineBinding binding;
        binding.LibraryFile = realLibrary;
        RecordingSteps steps(project.string(), locale, binding);
        TRunCoreJob job{project.string()};
        const TRunCoreResult result = RunCore(job, binding, locale, ui, steps);
        EXPECT_EQ(result.outcome, TRunCoreOutcome::NameRefused);
        EXPECT_EQ(result.status, -1);
        EXPECT_EQ(steps.events, refused);
        EXPECT_NE(result.refusal.value_or("").find((area.string() + "/" + c.shown + " holds a control character")),
                  std::string::npos)
            << result.refusal.value_or("");
        EXPECT_TRUE(locale.applied.empty());
        EXPECT_EQ(filesUnder(area), before);
    }
}

// No file of a run is written through a link that the run did not make: a link beside the
// project under the name of the lock, of names.dat, of a fixed-name file, of a scratch file,
// of a result or of the placing marker leaves the file it names byte for byte as it was, and
// a run that needed the name says why it refused.
TEST_F(RunCoreTest, LinksBesideTheProjectAreNeverWrittenThrough)
{
    using O = TRunCoreOutcome;
    const struct {
        const char* name;
        O outcome;
        bool placed;
        const char* says;  // what the refusal or the failure holds
    } cases[] = {
        {"pier.qn8d.lock", O::NoLock, false, " is a symbolic link; a run writes no file through a link."},
        {"names.dat", O::Ran, true, ""},
        {"TZDIAM.DAT", O::Ran, true, ""},
        {"pier.qn8w", O::Ran, true, ""},
        {"pier.qn8l", O::Ran, true, ""},
        {"CHART.DAT", O::Ran, false, "CHART.DAT: a symbolic link"},
        {"TZDATA.DAT", O::Ran, false, "TZDATA.DAT: a symbolic link"},
        {"ROCKMSG.DAT", O::Ran, false, "ROCKMSG.DAT: a symbolic link"},
        {"pier.qn8o", O::Ran, false, "pier.qn8o: a symbolic link"},
        // A marker the run may not read stops it before the analysis runs.
        {"pier.qn8d.placing", O::PlacingRefused, false,
         "pier.qn8d.placing is a symbolic link; a run reads no marker through a link. Please remove the link.\r"
         "The analysis was not run."},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string project = makeProject("links " + std::to_string(++n), "pier.qn8d", 0);
        const fs::path folder = fs::path(project).parent_path();
        fs::copy_file(fs::path(QUARN_SOURCE_DIR) / "tests/fixtures/sampleA_english.qn8d", folder / "other.qn8d");
        const std::string other = readText(folder / "other.qn8d");
        fs::create_symlink("other.qn8d", folder / c.name);
        const TRunCoreResult result = runScripted(project);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.resultsPlaced, c.placed);
        EXPECT_EQ(readText(folder / "other.qn8d"), other);
        EXPECT_TRUE(fs::is_symlink(folder / c.name));
        const std::string said = (c.outcome == O::Ran ? result.failure : result.refusal).value_or("");
        if (*c.says) {
            EXPECT_NE(said.find(c.says), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        if (c.outcome == O::Ran && !c.placed) {
            EXPECT_FALSE(fs::exists(WithExtension(project, ".qn8r")));
        }
    }
}

// A lock file that is no file (a FIFO, a folder) is refused at once with what it is.
TEST_F(RunCoreTest, LockThatIsNoFileIsRefused)
{
    const std::string project = makeProject("fifo", "pier.qn8d");
    ASSERT_EQ(mkfifo(RunLockFileName(project).c_str(), 0600), 0);
    const TRunCoreResult result = runScripted(project);
    EXPECT_EQ(result.outcome, TRunCoreOutcome::NoLock);
    EXPECT_EQ(result.refusal, "The lock file " + RunLockFileName(project) +
                                  " is not a file.\rThe analysis was not run. Please remove it.");
    EXPECT_FALSE(fs::exists(fs::path(project).parent_path() / "seen.calls"));
}

// A name the file system allows may be too long for the files a run makes beside it (its
// lock, the temporary files of its results): refused before anything is written, saying so.
TEST_F(RunCoreTest, NameTooLongForTheRunsFilesIsRefusedFirst)
{
    for (const std::size_t length : {248u, 250u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 5, 'p') + ".qn8d";
        const std::string project = makeProject("long " + std::to_string(length), name, 0);
        const auto before = filesUnder(fs::path(project).parent_path());
        const TRunCoreResult result = runScripted(project);
        EXPECT_EQ(result.outcome, TRunCoreOutcome::NameTooLong);
        EXPECT_EQ(events, refused);
        EXPECT_EQ(result.refusal.value_or("").rfind("The name of the project file " + project +
                                           " is too long for the files its run makes beside it: they need names of up to ",
                                       0),
                  0u)
            << result.refusal.value_or("");
        EXPECT_NE(result.refusal.value_or("").find(" characters, and the folder allows 255.\rThe analysis was not run. Please save "
                                      "the project under a name at least "),
                  std::string::npos)
            << result.refusal.value_or("");
        EXPECT_EQ(result.refusal.value_or("").find("folder can be written"), std::string::npos);
        EXPECT_EQ(filesUnder(fs::path(project).parent_path()), before);
        EXPECT_TRUE(localesApplied.empty());
    }
    // One that leaves room runs.
    const std::string project = makeProject("long ok", std::string(200, 'p') + ".qn8d", 0);
    EXPECT_TRUE(runScripted(project).resultsPlaced);
}

// The program's run with TMPDIR a relative name: its scratch folder is made under the folder of
// that name in the current directory, and the run in it completes.
TEST_F(RunCoreTest, RelativeTemporaryFolderIsMadeAbsoluteFirst)
{
    const std::string project = makeProject("relative tmp", "pier.qn8d", 0);
    fs::create_directories(root / "start" / "tmp");
    const TTempFolderScope temp("tmp");
    const TRunCoreResult result = runScripted(project);
    EXPECT_EQ(result.outcome, TRunCoreOutcome::Ran);
    EXPECT_TRUE(result.resultsPlaced);
    EXPECT_EQ(result.folder.rfind((root / "start" / "tmp" / kRunFolderPrefix).string(), 0), 0u) << result.folder;
    EXPECT_EQ(fs::current_path(), root / "start");
}

// A lock file that cannot be made is not another run: the refusal says what happened.
TEST_F(RunCoreTest, LockFileThatCannotBeMadeIsSaidSo)
{
    const std::string project = makeProject("p", "pier.qn8d");
    // A folder in the lock file's place refuses it even to the superuser.
    fs::create_directory(RunLockFileName(project));
    const TRunCoreResult result = runScripted(project);
    EXPECT_EQ(result.outcome, TRunCoreOutcome::NoLock);
    EXPECT_EQ(events, refused);
    EXPECT_EQ(result.refusal.value_or("").rfind("The lock file " + RunLockFileName(project) + " could not be created: Is a directory.", 0),
              0u)
        << result.refusal.value_or("");
    EXPECT_EQ(result.refusal.value_or("").find("another run"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path(project).parent_path() / "seen.calls"));
}

// A folder without write permission, where that refuses (not to the superuser).
TEST_F(RunCoreTest, LockFileInAFolderWithoutWritePermissionIsSaidSo)
{
    const std::string project = makeProject("p", "pier.qn8d");
    const fs::path folder = fs::path(project).parent_path();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The superuser writes any folder: the run is then made by a plain user in a child.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        FakeLocale locale;
        TEngineBinding binding;
        binding.LibraryFile = scriptedLibrary;
        RecordingUi quiet;
        RecordingSteps steps(project, locale, binding);
        const TRunCoreResult result = RunCore(TRunCoreJob{project}, binding, locale, quiet, steps);
        const std::string text = std::to_string(static_cast<int>(result.outcome)) + "\n" + result.refusal.value_or("");
        const bool sent = write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(sent ? 0 : 3);
    }
    close(ends[1]);
    std::string text;
    char buffer[1024];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    fs::permissions(folder, fs::perms::owner_all);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "the superuser here cannot become a plain user";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(text.substr(0, text.find('\n')), std::to_string(static_cast<int>(TRunCoreOutcome::NoLock))) << text;
    EXPECT_NE(text.find("could not be created: Permission denied"), std::string::npos) << text;
    EXPECT_EQ(text.find("another run"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(folder / "seen.calls"));
}

// A run that fails or is killed leaves the results of the last complete run beside the
// project as they were; one that completes replaces them.
TEST_F(RunCoreTest, EarlierResultsAreKeptUntilARunCompletes)
{
    const std::vector<const char*> results = {".qn8o", ".qn8p", ".qn8r", ".qn8z"};
    const auto earlier = [&](const std::string& project) {
        for (const char* e : results)
            writeText(WithExtension(project, e), std::string("earlier ") + e + "\r\n");
    };
    const auto kept = [&](const std::string& project) {
        for (const char* e : results)
            EXPECT_EQ(readText(WithExtension(project, e)), std::string("earlier ") + e + "\r\n") << e;
    };
    {
        const std::string folder = "private";
        FakeLocale locale;
        TEngineBinding binding;
        binding.LibraryFile = scriptedLibrary;
        TRunCoreJob job;

        // An input/output failure: the library's reason, the earlier results.
        job.projectFile = makeProject(folder + " failed", "pier.qn8d", 3);
        earlier(job.projectFile);
        const fs::path dir = fs::path(job.projectFile).parent_path();
        writeText(dir / "failure.in", "channel 6: cannot write pier.qn8o: No space left on device");
        RecordingSteps steps(job.projectFile, locale, binding);
        TRunCoreResult r = RunCore(job, binding, locale, ui, steps);
        EXPECT_EQ(r.outcome, TRunCoreOutcome::Ran);
        EXPECT_FALSE(r.resultsPlaced);
        EXPECT_EQ(r.failure, "channel 6: cannot write pier.qn8o: No space left on device");
        kept(job.projectFile);

        // A run that completes but whose results cannot be put beside the project (the
        // report's place is a folder): none is replaced.
        job.projectFile = makeProject(folder + " unplaced", "pier.qn8d", 0);
        earlier(job.projectFile);
        fs::remove(WithExtension(job.projectFile, ".qn8z"));
        fs::create_directory(WithExtension(job.projectFile, ".qn8z"));
        r = RunCore(job, binding, locale, ui, steps);
        EXPECT_FALSE(r.resultsPlaced);
        EXPECT_NE(r.failure.value_or("").find("the results could not be put beside the project: cannot replace " +
                                              WithExtension(job.projectFile, ".qn8z")),
                  std::string::npos)
            << r.failure.value_or("");
        for (const char* e : {".qn8o", ".qn8p", ".qn8r"})
            EXPECT_EQ(readText(WithExtension(job.projectFile, e)), std::string("earlier ") + e + "\r\n") << e;
        // No temporary file is left beside the project.
        for (const auto& entry : fs::directory_iterator(fs::path(job.projectFile).parent_path()))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();

        // A run killed in the middle: the earlier results, and its scratch folder is cleared
        // by a later run once it is a minute old.
        job.projectFile = makeProject(folder + " killed", "pier.qn8d", 0);
        earlier(job.projectFile);
        const fs::path temp = root / "temp";
        fs::create_directories(temp);
        writeText(fs::path(job.projectFile).parent_path() / "kill.in", "kill");
        fs::current_path(root / "start");
        const pid_t child = fork();
        if (child == 0) {
            setenv("TMPDIR", temp.c_str(), 1);
            RunCore(job, binding, locale, ui, steps);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        kept(job.projectFile);
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(temp))
            left.push_back(entry.path());
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].filename().string().rfind(std::string(kRunFolderPrefix) + std::to_string(child) + "-", 0), 0u);
        RemoveDeadRunFolders(temp.string());
        EXPECT_TRUE(fs::exists(left[0])) << "a young folder is kept";
        for (const auto& entry : fs::recursive_directory_iterator(left[0]))
            fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::minutes(2));
        fs::last_write_time(left[0], fs::file_time_type::clock::now() - std::chrono::minutes(2));
        fs::remove(fs::path(job.projectFile).parent_path() / "kill.in");
        // The new report keeps the access rights of the earlier one.
        fs::permissions(WithExtension(job.projectFile, ".qn8o"), fs::perms::owner_read | fs::perms::owner_write);
        {
            const TTempFolderScope scope(temp.string());
            r = RunCore(job, binding, locale, ui, steps);
        }
        EXPECT_TRUE(r.resultsPlaced);
        EXPECT_FALSE(fs::exists(left[0]));
        EXPECT_TRUE(fs::is_empty(temp));
        EXPECT_EQ(readText(WithExtension(job.projectFile, ".qn8o")), "written by the scripted engine\r\n");
        EXPECT_EQ(fs::status(WithExtension(job.projectFile, ".qn8o")).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        // The scripted library writes no plot data: the earlier one stays.
        EXPECT_EQ(readText(WithExtension(job.projectFile, ".qn8p")), "earlier .qn8p\r\n");
        fs::remove_all(temp);
    }
}

// Scratch folders of runs whose process has ended are removed; those of running processes,
// young ones and other folders are not.
TEST_F(RunCoreTest, ScratchFoldersOfDeadRunsAreRemoved)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const std::string alive = std::to_string(getpid());
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    const struct {
        std::string name;
        bool old, removed;
    } cases[] = {
        {"quarn-run-" + dead + "-abc123", true, true},   {"quarn-run-" + dead + "-young1", false, false},
        {"quarn-run-" + alive + "-abc123", true, false}, {"quarn-run-abc123", true, false},
        {"quarn-run-" + dead + "-toolong", true, false}, {"other-" + dead + "-abc123", true, false},
    };
    const fs::path base = root / "temp";
    for (const auto& c : cases) {
        fs::create_directories(base / c.name / "inner");
        writeText(base / c.name / "inner" / "pier.qn8o", "x");
        if (c.old)
            for (const fs::path& p : {base / c.name / "inner" / "pier.qn8o", base / c.name / "inner", base / c.name})
                fs::last_write_time(p, old);
    }
    // An old folder with a file written just now is a run going on elsewhere.
    const fs::path writing = base / ("quarn-run-" + dead + "-writes");
    fs::create_directories(writing);
    writeText(writing / "pier.qn8o", "x");
    fs::last_write_time(writing, old);
    // A file of such a name is no scratch folder of a run.
    writeText(base / ("quarn-run-" + dead + "-file00"), "x");
    fs::last_write_time(base / ("quarn-run-" + dead + "-file00"), old);
    RemoveDeadRunFolders(base.string());
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(base / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(base / ("quarn-run-" + dead + "-file00")));
    EXPECT_TRUE(fs::exists(writing));
}

}  // namespace
}  // namespace quarn
