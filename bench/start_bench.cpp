// The start of the desktop program timed beside an empty Qt window, run by hand (never a
// test): see README.md. Each start is a child process of its own, timed from just before it
// is started to its first turn of the event loop, with the window shown.
//
//   build/bin/quarn_start_bench [--runs N]
//
// Modes, each in a fresh settings folder (HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR in a
// temporary folder):
//   empty       a QApplication and an empty QMainWindow, shown;
//   program     the main window as winqu2017 starts it (a new project), shown;
//   program+ask the same, and the desktop asked for its text editor before the window is
//               shown (how the program started before the editor was looked for when first
//               needed);
// each where no editor exists (PATH a folder without programs) and with the PATH given.
// The display is the one given (DISPLAY, or QT_QPA_PLATFORM=offscreen).

#include "app/core/document/project_files.h"
#include "app/ui/main_form.h"
#include "app/ui/program_launcher.h"
#include "app/ui/quarn_application.h"

#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long NowMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// The child: starts the mode and prints the microseconds from the parent's start time (in
// QUARN_START_BENCH_T0) to the first turn of its event loop, then quits.
int Child(const std::string& mode, int argc, char** argv)
{
    const char* t0 = std::getenv("QUARN_START_BENCH_T0");
    if (!t0)
        return 2;
    const long long start = std::atoll(t0);
    const auto atFirstTurn = [start] {
        QTimer::singleShot(0, [start] {
            std::printf("%lld\n", NowMicroseconds() - start);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    };
    if (mode == "empty") {
        QApplication app(argc, argv);
        QMainWindow window;
        window.resize(800, 600);
        window.show();
        atFirstTurn();
        return QApplication::exec();
    }
    quarn::TQuarnApplication app(argc, argv);
    quarn::TProjectFiles files;
    quarn::TMainForm form(files);
    form.Start({});
    if (mode == "program+ask")
        (void)quarn::DesktopTextEditor();
    form.show();
    atFirstTurn();
    return QApplication::exec();
}

// One start of mode in a child process with extra environment entries; its time in
// microseconds, or -1 when it failed.
long long TimeStart(const std::string& self, const std::string& mode, const std::vector<std::string>& extra)
{
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& x) {
            return x.compare(0, key.size() + 1, key + "=") == 0;
        });
        if (!replaced && key != "QUARN_START_BENCH_T0")
            entries.push_back(entry);
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args{self, "--child", mode};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const long long start = NowMicroseconds();
    entries.push_back("QUARN_START_BENCH_T0=" + std::to_string(start));
    std::vector<char*> envp;
    for (std::string& e : entries)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        text.empty())
        return -1;
    return std::atoll(text.c_str());
}

struct TFigures {
    double Min = 0, Median = 0, Mean = 0;
};

TFigures FiguresOf(std::vector<long long> times)
{
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    return {times.front() / 1000.0, times[times.size() / 2] / 1000.0, mean / 1000.0};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        return Child(argv[2], childArgc, argv);
    }
    int runs = 20;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: quarn_start_bench [--runs N]\n");
            return 2;
        }
    }
    const std::string self = fs::canonical("/proc/self/exe").string();
    const fs::path home = fs::temp_directory_path() / ("quarn_start_bench_" + std::to_string(getpid()));
    const fs::path noPrograms = home / "no_programs";
    fs::create_directories(noPrograms);
    const char* path = std::getenv("PATH");
    struct TCase {
        const char* mode;
        const char* where;
        std::string path;
        std::vector<long long> times;
    };
    std::vector<TCase> cases = {
        {"empty", "no editor", noPrograms.string(), {}},
        {"program", "no editor", noPrograms.string(), {}},
        {"program+ask", "no editor", noPrograms.string(), {}},
        {"empty", "PATH given", path ? path : "", {}},
        {"program", "PATH given", path ? path : "", {}},
        {"program+ask", "PATH given", path ? path : "", {}},
    };
    // A first start of each, not counted, so that every case starts with the files cached.
    for (int run = -1; run < runs; ++run) {
        for (TCase& c : cases) {
            const fs::path settings = home / "settings";
            fs::remove_all(settings);
            fs::create_directories(settings / "run");
            fs::permissions(settings / "run", fs::perms::owner_all, fs::perm_options::replace);
            const long long t = TimeStart(self, c.mode,
                                          {"PATH=" + c.path, "HOME=" + settings.string(),
                                           "XDG_CONFIG_HOME=" + (settings / ".config").string(),
                                           "XDG_RUNTIME_DIR=" + (settings / "run").string()});
            if (t < 0) {
                std::fprintf(stderr, "quarn_start_bench: the %s start (%s) failed\n", c.mode, c.where);
                fs::remove_all(home);
                return 1;
            }
            if (run >= 0)
                c.times.push_back(t);
        }
    }
    fs::remove_all(home);
    std::printf("%d starts of each, to the first turn of the event loop (ms)\n", runs);
    std::printf("%-12s %-11s %8s %8s %8s %10s\n", "start", "where", "min", "median", "mean", "/ empty");
    for (const TCase& c : cases) {
        const TFigures f = FiguresOf(c.times);
        const auto empty = std::find_if(cases.begin(), cases.end(), [&](const TCase& e) {
            return std::strcmp(e.mode, "empty") == 0 && std::strcmp(e.where, c.where) == 0;
        });
        const TFigures e = FiguresOf(empty->times);
        std::printf("%-12s %-11s %8.1f %8.1f %8.1f %10.2f\n", c.mode, c.where, f.Min, f.Median, f.Mean,
                    f.Median / e.Median);
    }
    return 0;
}
