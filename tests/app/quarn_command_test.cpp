#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "run_test_support.h"

extern char** environ;

namespace quarn {
namespace {

using namespace quarn::runtest;

struct Finished {
    int exitCode = -1;
    std::string out;
};

// Runs the command-line program without a shell, so names need no quoting; its output.
Finished quarn(const std::vector<std::string>& arguments)
{
    const std::string program = std::string(QUARN_BIN_DIR) + "/quarn";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    Finished finished;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        finished.out.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    if (spawned != 0)
        return finished;
    int status = 0;
    waitpid(pid, &status, 0);
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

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
    EXPECT_EQ(quarn({(root / "no list.kxb").string()}).exitCode, 2);
    const Finished help = quarn({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(holds(help.out, "usage: quarn PROJECT.qn8d"));
}

}  // namespace
}  // namespace quarn
