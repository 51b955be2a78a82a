// Times analyses inside one process: the analysis library (and, to compare, a second build
// of it) is loaded by path and its export IQUARN called again and again in a folder on
// tmpfs, for every example project, a sand profile, the same profile stopped after its
// capacity table and a design chart of 2000 cases.
//
//     quarn_inprocess_bench [--lib LIBRARY.so] [--base LIBRARY.so] [--runs N] [--no-chart]
//                           [--only PROJECT] [Google Benchmark options]
//
// With --base, every project first runs once with each library and the files they wrote are
// compared byte for byte; the summary then gives base time / library time per project.
#include "bench_projects.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace quarn::bench;

using Entry = int32_t (*)(int32_t, int32_t);

struct Library {
    std::string tag; // "base" or "new"
    Entry entry = nullptr;
};

// Three sand layers down to 60 ft, a 3 ft shaft 33 ft long (given length), three t-z bounds.
std::string sandProfile()
{
    return lines({"Sand profile - three sand layers, 33 ft shaft, English units", "1 ", "2 1 1 1 1 2 0 0 0 0 0",
                  "3 3 0 0 5 3 4000000", "3 10 33 2.5 3", "1 12 ", "0.0 110 30 0 8 0 0 1 1 ",
                  "0.0 115 32 0 12 0 0 1 1 ", "1 ", "0.5 0.45 ", "1 25 ", "0.0 118 33 0 14 0 0 1 1 ",
                  "0.0 120 34 0 18 0 0 1 1 ", "1 ", "0.5 0.45 ", "1 60 ", "0.0 125 36 0 25 0 0 1 1 ",
                  "0.0 125 37 0 35 0 0 1 1 ", "3 ", "0.6 0.6 ", "0 ", "0 "});
}

// The same profile under a design load it never reaches: the run stops after the
// capacity table.
std::string sandProfileCapacityOnly()
{
    std::string s = sandProfile();
    s.replace(s.find("2 1 1 1 1 2 0 0 0 0 0"), 21, "1 1 1 1 1 2 0 0 0 0 0");
    s.replace(s.find("3 10 33 2.5 3"), 13, "3 10 99999 2.5 3");
    return s;
}

Entry load(const std::string& path)
{
    // Local binding: two builds of the library stay apart.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        throw std::runtime_error("cannot load " + path + ": " + dlerror());
    auto e = reinterpret_cast<Entry>(dlsym(h, "IQUARN"));
    if (!e)
        throw std::runtime_error(path + " has no IQUARN");
    return e;
}

int runIn(const fs::path& folder, Entry e)
{
    fs::current_path(folder);
    return e(8, 12);
}

// The files of a folder, names.dat aside.
std::map<std::string, std::string> folderFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& f : fs::directory_iterator(folder))
        if (f.path().filename() != "names.dat")
            files[f.path().filename().string()] = readFile(f.path());
    return files;
}

// Two texts alike line by line, but for the date and time of the analysis.
bool sameOutput(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::size_t ia = std::min(a.find('\n', i), a.size()), jb = std::min(b.find('\n', j), b.size());
        const std::string_view la(a.data() + i, ia - i), lb(b.data() + j, jb - j);
        const bool dateLine = la.find("Date:") != la.npos && la.find("Time:") != la.npos &&
                              lb.find("Date:") != lb.npos && lb.find("Time:") != lb.npos;
        if (la != lb && !dateLine)
            return false;
        i = ia + 1;
        j = jb + 1;
    }
    return i >= a.size() && j >= b.size();
}

// What differs between the files of two runs, or "".
std::string compareRuns(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b)
{
    std::string diff;
    for (const auto& [name, text] : a) {
        const auto it = b.find(name);
        if (it == b.end() || !sameOutput(text, it->second))
            diff += (diff.empty() ? "" : " ") + name;
    }
    for (const auto& [name, text] : b)
        if (!a.count(name))
            diff += (diff.empty() ? "" : " ") + name + " (only in one)";
    return diff;
}

std::map<std::string, std::vector<double>> perCall; // milliseconds, by benchmark name

void runProject(benchmark::State& state, const fs::path& folder, Entry e, const std::string& name)
{
    fs::current_path(folder);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int status = e(8, 12);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(status);
        perCall[name].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
}

double minOf(std::vector<double> v) { return *std::min_element(v.begin(), v.end()); }
double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    std::string libPath = QUARN_LIBRARY_PATH, basePath;
    int runs = 30;
    bool chart = true;
    std::string only; // one project by name
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lib" && i + 1 < argc)
            libPath = argv[++i];
        else if (a == "--base" && i + 1 < argc)
            basePath = argv[++i];
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--no-chart")
            chart = false;
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());

    std::vector<Library> libs;
    if (!basePath.empty())
        libs.push_back({"base", load(basePath)});
    libs.push_back({"new", load(libPath)});

    std::vector<Project> projects;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(QUARN_SOURCE_DIR) / "examples"))
        if (e.path().extension() == ".qn8d")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        projects.push_back({f.stem().string(), readFile(f), runs});
    projects.push_back({"sand_profile", sandProfile(), runs});
    projects.push_back({"sand_profile_capacity_only", sandProfileCapacityOnly(), runs});
    if (chart)
        projects.push_back({"chart_20_diameters_100_lengths", largestChartProject(), std::max(3, runs / 10)});
    // Compared, not timed: the test projects.
    for (const char* folder : {"tests/engine/projects", "tests/engine/golden", "tests/fixtures"})
        for (const auto& e : fs::directory_iterator(fs::path(QUARN_SOURCE_DIR) / folder))
            if (e.path().extension() == ".qn8d")
                projects.push_back({e.path().stem().string(), readFile(e.path()), 0});

    if (!only.empty())
        std::erase_if(projects, [&](const Project& p) { return p.name != only; });

    std::string shm = fs::exists("/dev/shm") ? "/dev/shm/quarn-inproc-XXXXXX"
                                             : (fs::temp_directory_path() / "quarn-inproc-XXXXXX").string();
    if (!mkdtemp(shm.data())) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path root = shm;
    const fs::path start = fs::current_path();

    // Both libraries run each project in the same folder (its path is in the report).
    bool identical = true;
    for (const Project& p : projects) {
        std::vector<int> status;
        std::vector<std::map<std::string, std::string>> files;
        for (const Library& l : libs) {
            const fs::path folder = root / p.name / "check";
            fs::remove_all(folder);
            writeRunFiles(folder, p);
            status.push_back(runIn(folder, l.entry));
            files.push_back(folderFiles(folder));
            if (p.runs > 0)
                writeRunFiles(root / p.name / l.tag, p);
        }
        std::string line = p.name + ": status";
        for (int s : status)
            line += " " + std::to_string(s);
        if (libs.size() == 2) {
            const std::string diff = compareRuns(files[0], files[1]);
            line += diff.empty() ? ", every file identical" : ", DIFFERENT: " + diff;
            identical = identical && diff.empty();
        }
        std::printf("%s\n", line.c_str());
    }
    std::fflush(stdout);

    // Interleaved: each project with each library in turn, so both see the same load.
    for (const Project& p : projects)
        for (const Library& l : libs) {
            if (p.runs == 0)
                continue;
            const std::string name = p.name + "/" + l.tag;
            const fs::path folder = root / p.name / l.tag;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [folder, e = l.entry, name](benchmark::State& s) {
                                             runProject(s, folder, e, name);
                                         })
                ->Iterations(1)
                ->Repetitions(p.runs)
                ->ReportAggregatesOnly(true)
                ->ComputeStatistics("min",
                                    [](const std::vector<double>& v) {
                                        return *std::min_element(v.begin(), v.end());
                                    })
                ->Unit(benchmark::kMillisecond);
        }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-34s %12s %12s", "per call", "min ms", "median ms");
    if (libs.size() == 2)
        std::printf(" %12s %12s %12s %12s", "base min", "base median", "min ratio", "median ratio");
    std::printf("\n");
    for (const Project& p : projects) {
        const auto& now = perCall[p.name + "/new"];
        if (now.empty())
            continue;
        std::printf("%-34s %12.3f %12.3f", p.name.c_str(), minOf(now), medianOf(now));
        const auto& base = perCall[p.name + "/base"];
        if (!base.empty())
            std::printf(" %12.3f %12.3f %12.2f %12.2f", minOf(base), medianOf(base), minOf(base) / minOf(now),
                        medianOf(base) / medianOf(now));
        std::printf("\n");
    }
    if (libs.size() == 2)
        std::printf("%s\n", identical ? "outputs: every file of every project identical"
                                      : "outputs: DIFFERENT (see above)");

    fs::current_path(start);
    std::error_code ec;
    fs::remove_all(root, ec);
    return identical ? 0 : 1;
}
