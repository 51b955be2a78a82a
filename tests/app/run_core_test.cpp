#include "app/core/run_core.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>

#include "app/core/run_file_list.h"
#include "app/core/run_isolation.h"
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

    RecordingUi ui;
};

TEST_F(RunCoreTest, OutcomesAndWhatEachLeaves)
{
    using O = TRunCoreOutcome;
    struct Case {
        const char* what;
        int status;  // status.in for the scripted library; -1 for none
        std::function<void(const std::string& project, TEngineBinding& binding)> prepare;
        bool privateFolder;
        bool restoreCurrentFolder;
        O outcome;
        int returned;  // the status the core reports
        Events events;
        const char* binderMessage;  // how the binder's one message begins; none when empty
        bool listLeft;              // names.dat stays in the project's folder
    };
    std::optional<TProjectRunLock> other;
    std::optional<TTempFolderScope> noTemp;
    const auto noPreparation = [](const std::string&, TEngineBinding&) {};
    const Case cases[] = {
        {"another run holds the lock", -1,
         [&](const std::string& project, TEngineBinding&) { other.emplace(project); }, false, false, O::Locked, -1,
         refused, "", false},
        {"no scratch folder", -1,
         [&](const std::string&, TEngineBinding&) { noTemp.emplace((root / "no such temp").string()); }, true, true,
         O::NoScratchFolder, -1, notCalled, "", false},
        {"names.dat is a folder", -1,
         [](const std::string& project, TEngineBinding&) {
             fs::create_directories(fs::path(project).parent_path() / kNamesFile);
         },
         false, true, O::ListNotWritten, -1, notCalled, "", true},
        {"a binding still alive", -1,
         [&](const std::string&, TEngineBinding& binding) {
             binding.EngineLibrary = std::make_unique<TDynamicLibrary>(ui);
         },
         false, false, O::StillBound, -1, notCalled, "", true},
        {"no library", -1,
         [&](const std::string&, TEngineBinding& binding) {
             binding.LibraryFile = (root / "no such library.so").string();
         },
         false, false, O::BindFailed, -1, notCalled, "Error Loading Library, error code = ", true},
        {"a library without the entry", -1,
         [](const std::string&, TEngineBinding& binding) { binding.LibraryFile = withoutEntryLibrary; }, false,
         false, O::BindFailed, -1, notCalled, "Error Getting Function, error code = ", true},
        {"status 0", 0, noPreparation, false, false, O::Ran, 0, called, "", false},
        {"status 1", 1, noPreparation, false, true, O::Ran, 1, called, "", false},
        {"status 3", 3, noPreparation, false, false, O::Ran, 3, called, "", false},
        {"status 7", 7, noPreparation, false, false, O::Ran, 7, called, "", false},
        {"status 2 in a scratch folder", 2, noPreparation, true, true, O::Ran, 2, called, "", false},
    };

    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        other.reset();
        noTemp.reset();
        fs::current_path(root / "start");
        const std::string project = makeProject("case " + std::to_string(++n), "pier.qn8d", c.status);
        const fs::path projectFolder = fs::path(project).parent_path();
        ui.shown.clear();
        FakeLocale locale;
        TEngineBinding binding;
        binding.LibraryFile = scriptedLibrary;
        c.prepare(project, binding);
        TDynamicLibrary* alive = binding.EngineLibrary.get();

        RecordingSteps steps(project, locale, binding);
        TRunCoreJob job{project};
        job.privateFolder = c.privateFolder;
        job.restoreCurrentFolder = c.restoreCurrentFolder;
        const TRunCoreResult result = RunCore(job, binding, locale, ui, steps);
        noTemp.reset();

        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.status, c.returned);
        EXPECT_EQ(steps.events, c.events);
        EXPECT_EQ(fs::exists(projectFolder / "seen.calls"), c.outcome == O::Ran);
        EXPECT_EQ(fs::exists(projectFolder / kNamesFile), c.listLeft);
        // A live binding is left as it was; any other is gone.
        EXPECT_EQ(binding.EngineLibrary.get(), alive);
        binding.EngineLibrary.reset();
        if (*c.binderMessage) {
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_EQ(ui.shown[0].text.rfind(c.binderMessage, 0), 0u) << ui.shown[0].text;
        } else {
            EXPECT_TRUE(ui.shown.empty());
        }

        // The lock is the other run's, or held from the start of the run to its end.
        if (c.outcome == O::Locked) {
            EXPECT_EQ(result.refusal.rfind("The project " + project + " is being analysed by another run", 0), 0u)
                << result.refusal;
            EXPECT_TRUE(locale.applied.empty());
            EXPECT_EQ(fs::current_path(), root / "start");
            EXPECT_TRUE(lockHeld(project));
            continue;
        }
        EXPECT_TRUE(result.refusal.empty());
        EXPECT_TRUE(steps.lockWhenEnded);
        EXPECT_TRUE(steps.lockWhenLeft);
        EXPECT_FALSE(lockHeld(project));
        EXPECT_FALSE(fs::exists(RunLockFileName(project)));

        // The C locale from before names.dat until the run's words are put, then the user's.
        EXPECT_EQ(steps.localeWhenEnded, "C");
        EXPECT_EQ(steps.localeWhenLeft, "de_DE.UTF-8");
        EXPECT_EQ(locale.applied, (std::vector<std::string>{"C", "de_DE.UTF-8"}));

        if (c.outcome == O::NoScratchFolder) {
            EXPECT_TRUE(result.folder.empty());
            EXPECT_EQ(fs::current_path(), root / "start");
            continue;
        }
        // The run's folder is current while its words are put.
        const std::string runFolder = c.privateFolder ? result.folder : FolderOf(project);
        EXPECT_EQ(result.folder, runFolder);
        EXPECT_EQ(steps.folderWhenEnded, runFolder);
        EXPECT_TRUE(steps.runFolderExisted);
        EXPECT_EQ(fs::current_path(), c.restoreCurrentFolder ? root / "start" : projectFolder);
        if (c.outcome != O::Ran)
            continue;
        // Called while the library is still bound and names.dat still there.
        EXPECT_TRUE(steps.boundWhenCalled);
        EXPECT_TRUE(steps.listWhenCalled);
        if (c.privateFolder) {
            // The scratch folder and everything the run left in it are gone; the results
            // are beside the project.
            EXPECT_NE(result.folder, FolderOf(project));
            EXPECT_FALSE(fs::exists(result.folder));
            EXPECT_TRUE(fs::exists(WithExtension(project, ".qn8o")));
            EXPECT_FALSE(fs::exists(WithExtension(project, ".qn8w")));
        } else {
            EXPECT_TRUE(fs::exists(projectFolder / "TZDIAM.DAT"));
        }
    }
}

// A failure raised after the call: the binding, the locale and the lock are all given back;
// names.dat stays and neither of the closing points is reached.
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
    EXPECT_TRUE(fs::exists(fs::path(project).parent_path() / kNamesFile));

    // The next run is not refused.
    steps.raiseWhenCalled = false;
    steps.events.clear();
    EXPECT_EQ(RunCore(TRunCoreJob{project}, binding, locale, ui, steps).outcome, TRunCoreOutcome::Ran);
    EXPECT_EQ(steps.events, called);
}

}  // namespace
}  // namespace quarn
