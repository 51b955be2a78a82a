// Times complete analyses through the library's export: every example project and a
// generated design-chart project of 20 diameters and 100 lengths. Each project runs in a
// child process of its own, so the peak memory printed is that project's alone.
//
//     quarn_bench [--runs N] [--no-chart] [PROJECT.qn8d ...]
//
// Without projects it takes every examples/*.qn8d of the source tree.
#include "bench_projects.h"
#include "run/iquarn.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace quarn::bench;

struct CpuTime {
    double user = 0, system = 0; // ms
};

// Computation is the user time; the system time is the file system's work.
CpuTime cpuMilliseconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {ms(u.ru_utime), ms(u.ru_stime)};
}

long peakKilobytes(int who)
{
    rusage u{};
    getrusage(who, &u);
    return u.ru_maxrss;
}

// In the child: runs the project p.runs times in a fresh folder and prints one line.
[[noreturn]] void runChild(const Project& p)
{
    std::string tmpl = (fs::temp_directory_path() / "quarn-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        std::_Exit(2);
    const fs::path folder = tmpl;
    writeRunFiles(folder, p);
    fs::current_path(folder);
    const long before = peakKilobytes(RUSAGE_SELF);

    std::vector<double> ms;
    int status = 0;
    const CpuTime cpu0 = cpuMilliseconds();
    for (int k = 0; k < p.runs; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        status = IQUARN(8, 12);
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    const CpuTime cpu1 = cpuMilliseconds();
    const double user = (cpu1.user - cpu0.user) / p.runs, system = (cpu1.system - cpu0.system) / p.runs;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    const long after = peakKilobytes(RUSAGE_SELF);
    std::printf("%-32s %6d %5d %10.3f %10.3f %10.3f %10.3f %10.3f %9ld %9ld\n", p.name.c_str(), status, p.runs,
                ms.front(), ms[ms.size() / 2], sum / ms.size(), user, system, after, after - before);
    std::fflush(stdout);
    fs::current_path(folder.parent_path());
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 50;
    bool chart = true;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--no-chart")
            chart = false;
        else
            files.emplace_back(a);
    }
    if (files.empty()) {
        for (const auto& e : fs::directory_iterator(fs::path(QUARN_SOURCE_DIR) / "examples"))
            if (e.path().extension() == ".qn8d")
                files.push_back(e.path());
        std::sort(files.begin(), files.end());
    }

    std::vector<Project> projects;
    for (const fs::path& f : files)
        projects.push_back({f.stem().string(), readFile(f), runs});
    if (chart)
        projects.push_back({"chart_20_diameters_100_lengths", largestChartProject(), std::max(1, runs / 25)});

    std::printf("%-32s %6s %5s %10s %10s %10s %10s %10s %9s %9s\n", "project", "status", "runs", "min ms",
                "median ms", "mean ms", "user ms", "system ms", "peak KB", "run KB");
    for (const Project& p : projects) {
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0)
            runChild(p);
        int st = 0;
        waitpid(pid, &st, 0);
        if (!WIFEXITED(st) || WEXITSTATUS(st) != 0)
            std::printf("%-32s failed to run\n", p.name.c_str());
    }
    return 0;
}
