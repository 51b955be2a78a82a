#include "run/iquarn.h"

#include "engine/run_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The files of a run folder, names.dat aside, with the analysis date and time blanked:
// the only content that may differ between two runs of one project.
std::map<std::string, std::string> runFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename() == "names.dat")
            continue;
        std::string text = quarn::test::TempDirTest::readFile(e.path());
        for (std::size_t at = text.find("Time:"); at != std::string::npos; at = text.find("Time:", at + 1)) {
            const std::size_t begin = text.rfind('\n', at) + 1, end = std::min(text.find('\r', at), text.size());
            if (text.substr(begin, at - begin).find("Date:") != std::string::npos)
                std::fill(text.begin() + static_cast<std::ptrdiff_t>(begin), text.begin() + static_cast<std::ptrdiff_t>(end), '#');
        }
        files[e.path().filename().string()] = text;
    }
    return files;
}

class RepeatedRunsTest : public quarn::test::TempDirTest {};

} // namespace

// One process, the projects in turn many times over: every run of a project writes the same
// files as its first (nothing of a run reaches the next), and the heap in use after a call
// does not grow from call to call.
TEST_F(RepeatedRunsTest, EveryRunOfAProjectWritesTheSameFilesAndTheHeapStaysFlat)
{
    std::vector<fs::path> projects;
    for (const auto& e : fs::directory_iterator(fs::path(QUARN_SOURCE_DIR) / "examples"))
        if (e.path().extension() == ".qn8d")
            projects.push_back(e.path());
    projects.push_back(quarn::test::fixture("sampleA_english.qn8d"));
    projects.push_back(fs::path(QUARN_SOURCE_DIR) / "tests/engine/projects/chart_sand_clay_english.qn8d");
    std::sort(projects.begin(), projects.end());

    std::vector<fs::path> folders;
    std::vector<std::map<std::string, std::string>> first;
    for (const fs::path& p : projects) {
        const fs::path folder = dir() / p.stem();
        fs::create_directories(folder);
        const fs::path project = folder / p.filename();
        fs::copy_file(p, project);
        quarn::test::writeNamesFile(project);
        fs::current_path(folder);
        ASSERT_EQ(IQUARN(8, 12), 0) << p;
        folders.push_back(folder);
        first.push_back(runFiles(folder));
    }

    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round)
        for (std::size_t k = 0; k < folders.size(); ++k) {
            fs::current_path(folders[k]);
            ASSERT_EQ(IQUARN(8, 12), 0) << projects[k] << " round " << round;
            const auto files = runFiles(folders[k]);
            ASSERT_EQ(files.size(), first[k].size()) << projects[k];
            for (const auto& [name, text] : first[k])
                ASSERT_TRUE(files.at(name) == text) << name << " of " << projects[k] << " round " << round;
        }

    // The heap in use once a call has returned, over many calls of one project.
    const auto inUse = [] { return mallinfo2().uordblks; };
    fs::current_path(folders.front());
    for (int k = 0; k < 5; ++k)
        IQUARN(8, 12);
    // The C library's own bookkeeping moves by a kilobyte or so from call to call; what a call
    // kept would add up over many calls, so 300 calls may add at most 4 kB.
    const std::size_t before = inUse();
    for (int k = 0; k < 300; ++k)
        ASSERT_EQ(IQUARN(8, 12), 0);
    EXPECT_LE(inUse(), before + 4096);
    fs::current_path(dir());
}
