#pragma once
// The command-line program run as a user runs it: without a shell, so names need no quoting,
// in the current directory; what it printed on its standard output and its exit status.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "run_test_support.h"

extern char** environ;

namespace quarn::runtest {

struct Finished {
    int exitCode = -1;
    std::string out;
};

// program with arguments; its standard output and exit status.
inline Finished runProgram(const std::string& program, const std::vector<std::string>& arguments)
{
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

inline Finished quarn(const std::vector<std::string>& arguments)
{
    return runProgram(std::string(QUARN_BIN_DIR) + "/quarn", arguments);
}

// The program the user nobody (65534) runs, through setpriv: root's tests of what another user
// meets. Empty (exit code -1) when setpriv is missing.
inline const char* const kSetpriv = "/usr/bin/setpriv";
inline Finished quarnAsNobody(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all = {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                    std::string(QUARN_BIN_DIR) + "/quarn"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return runProgram(kSetpriv, all);
}

inline bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The text of a file with the lines that carry the date and time of the run left out.
inline std::string withoutClock(const fs::path& file)
{
    std::string text = readText(file);
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
        if (!holds(line, "Date:  "))
            kept += line;
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return kept;
}

}  // namespace quarn::runtest
