// The placing of a run's results beside its project: a stop at any point leaves the earlier
// set, the new set, or a set marked as being placed that the next run completes; never an
// unmarked mix of two runs.
#include "app/core/run/run_isolation.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "app/core/run/run_file_list.h"
#include "data/file_replace.h"
#include "run_test_support.h"

namespace quarn {
namespace {

using namespace quarn::runtest;

class ResultsPlacingTest : public RunFolderTest {
protected:
    void SetUp() override
    {
        RunFolderTest::SetUp();
        project = makeProject("project", "pier.qn8d");
        staging = (root / "staging").string() + "/";
        fs::create_directories(staging);
        places = RunResultFiles(project);
        staged = RunResultFiles(project, staging);
    }

    // Each file of the set holds its generation; big enough that a placing takes a while.
    static void writeGeneration(const std::vector<std::string>& files, int generation, std::size_t size = 64)
    {
        for (const std::string& file : files)
            writeText(file, "generation " + std::to_string(generation) + "\r\n" + std::string(size, 'x'));
    }
    // The generation of every place: one value when the set is one run's.
    std::set<int> generations() const
    {
        std::set<int> seen;
        for (const std::string& place : places) {
            const std::string text = readText(place);
            seen.insert(text.rfind("generation ", 0) == 0 ? std::stoi(text.substr(11)) : -1);
        }
        return seen;
    }
    bool marked() const { return fs::exists(ResultsPlacingFileName(project)); }
    std::vector<std::string> temporariesLeft() const
    {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(fs::path(project).parent_path()))
            if (entry.path().extension() == ".tmp")
                left.push_back(entry.path().string());
        return left;
    }

    std::string project;
    std::string staging;
    std::vector<std::string> places;
    std::vector<std::string> staged;
};

// A process stopped at each step the disk keeps (each new file whole, the marker, each
// rename, the marker removed): unmarked, the set is the earlier or the new one; marked, the
// next run's completion makes it the new one.
TEST_F(ResultsPlacingTest, AStopAtEachStepLeavesOneRunsSetOrAMarkedOne)
{
    int markedMixed = 0;
    bool reachedTheEnd = false;
    for (int stopAt = 1; !reachedTheEnd; ++stopAt) {
        SCOPED_TRACE("stopped after step " + std::to_string(stopAt));
        ASSERT_LT(stopAt, 40);
        writeGeneration(places, 1);
        writeGeneration(staged, 2);
        const pid_t child = fork();
        if (child == 0) {
            int step = 0;
            const std::optional<std::string> why = PlaceRunResults(project, staged, places, [&] {
                if (++step == stopAt)
                    _exit(1);  // no destructor runs, as for a killed process
            });
            _exit(why ? 2 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2);
        reachedTheEnd = WEXITSTATUS(status) == 0;
        if (!marked()) {
            const std::set<int> seen = generations();
            EXPECT_TRUE(seen == std::set<int>{1} || seen == std::set<int>{2});
            // New files written before the marker are left-overs of a dead process, cleared
            // by a later save beside them once they are a minute old.
            for (const std::string& temporary : temporariesLeft())
                fs::remove(temporary);
            continue;
        }
        markedMixed += generations().size() > 1 ? 1 : 0;
        EXPECT_EQ(CompleteResultsPlacing(project, places), std::nullopt);
        EXPECT_EQ(generations(), std::set<int>{2});
        EXPECT_FALSE(marked());
        EXPECT_TRUE(temporariesLeft().empty());
    }
    // The marker is what told the mixed sets: there were some.
    EXPECT_GT(markedMixed, 0);
    EXPECT_EQ(generations(), std::set<int>{2});
}

// 50 kills at random moments of a process placing one generation after another: after each,
// the set beside the project is one generation, or marked and completed to one. Each step of
// the placing is drawn out a little so that the kills fall in every part of it.
TEST_F(ResultsPlacingTest, FiftyRandomKillsNeverLeaveAnUnmarkedMixedSet)
{
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> delay(0, 60000);  // microseconds
    int unmarked = 0;
    int markedMixed = 0;
    int markedWhole = 0;
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        writeGeneration(places, 1, 16384);
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(started[0]);
            for (int generation = 2;; ++generation) {
                writeGeneration(staged, generation, 16384);
                const auto drawnOut = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
                if (PlaceRunResults(project, staged, places, drawnOut))
                    _exit(2);
                // Placing goes on: the kill may come now, whatever the load of the machine.
                if (generation == 2 && write(started[1], "s", 1) != 1)
                    _exit(3);
            }
        }
        close(started[1]);
        char byte = 0;
        ASSERT_EQ(read(started[0], &byte, 1), 1);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the placing failed";
        const std::set<int> seen = generations();
        if (!marked()) {
            ++unmarked;
            EXPECT_EQ(seen.size(), 1u);
        } else {
            ++(seen.size() > 1 ? markedMixed : markedWhole);
            EXPECT_EQ(CompleteResultsPlacing(project, places), std::nullopt);
            EXPECT_EQ(generations().size(), 1u);
            EXPECT_GE(*generations().begin(), *seen.rbegin());
            EXPECT_FALSE(marked());
        }
        for (const std::string& temporary : temporariesLeft())
            fs::remove(temporary);
    }
    std::printf("50 kills: %d left one run's set unmarked, %d a marked mixed set, %d a marked whole set\n", unmarked,
                markedMixed, markedWhole);
}

// The marker is the run's own: what it names outside the run's places, or a marker that is a
// link, never has a file renamed over another.
TEST_F(ResultsPlacingTest, AMarkerNamesOnlyTheRunsOwnPlaces)
{
    const fs::path folder = fs::path(project).parent_path();
    writeText(folder / "victim.qn8d", "another project\r\n");
    writeText(folder / "victim.qn8d.123.4.tmp", "hostile\r\n");
    writeText(folder / "pier.qn8o.123.4.tmp", "new report\r\n");
    writeText(ResultsPlacingFileName(project), "victim.qn8d.123.4.tmp\r\n../pier.qn8o.123.4.tmp\r\npier.qn8o.123.4.tmp\n");
    EXPECT_EQ(CompleteResultsPlacing(project, places), std::nullopt);
    EXPECT_EQ(readText(folder / "victim.qn8d"), "another project\r\n");
    EXPECT_EQ(readText(WithExtension(project, ".qn8o")), "new report\r\n");
    EXPECT_FALSE(marked());

    fs::create_symlink("victim.qn8d", ResultsPlacingFileName(project));
    EXPECT_EQ(CompleteResultsPlacing(project, places),
              "the placing marker " + ResultsPlacingFileName(project) +
                  " is a symbolic link; a run reads no marker through a link. Please remove the link.");
    EXPECT_EQ(readText(folder / "victim.qn8d"), "another project\r\n");
    // The run then keeps the earlier results and says why.
    writeGeneration(places, 1);
    writeGeneration(staged, 2);
    EXPECT_EQ(PlaceRunResults(project, staged, places),
              "the placing marker " + ResultsPlacingFileName(project) +
                  " is a symbolic link; a run reads no marker through a link. Please remove the link.");
    EXPECT_EQ(generations(), std::set<int>{1});
    EXPECT_TRUE(temporariesLeft().size() == 1u);  // the hostile one, not the run's
}

// Opening the project completes a stopped placing, unless a run of it is going on.
TEST_F(ResultsPlacingTest, OpeningCompletesAStoppedPlacingWhenNoRunGoesOn)
{
    writeGeneration(places, 1);
    const fs::path folder = fs::path(project).parent_path();
    writeText(folder / "pier.qn8o.123.4.tmp", "generation 2\r\n");
    writeText(ResultsPlacingFileName(project), "pier.qn8o.123.4.tmp\r\n");
    {
        const TProjectRunLock run(project);
        ASSERT_TRUE(run.Held());
        CompleteStoppedPlacing(project);
        EXPECT_TRUE(marked());
    }
    CompleteStoppedPlacing(project);
    EXPECT_FALSE(marked());
    EXPECT_FALSE(fs::exists(RunLockFileName(project)));
    EXPECT_EQ(readText(WithExtension(project, ".qn8o")), "generation 2\r\n");
}

}  // namespace
}  // namespace quarn
