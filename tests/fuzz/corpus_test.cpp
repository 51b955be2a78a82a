// Every kept input of the fuzz targets (their seeds and every reproducer of a finding) fed to
// the target's entry point: none may crash, leak or let an exception out.
#include "fuzz/fuzz_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Entry = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    const char* name;
    Entry entry;
};

const Target targets[] = {
    {"engine_input", quarn::fuzz::EngineInput},   {"project_current", quarn::fuzz::ProjectCurrent},
    {"project_older", quarn::fuzz::ProjectOlder}, {"plot_data", quarn::fuzz::PlotData},
    {"evaluator", quarn::fuzz::Evaluator},        {"word_reader", quarn::fuzz::WordReader},
};

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryKeptInputIsHandled)
{
    const fs::path folder = fs::path(QUARN_SOURCE_DIR) / "fuzz" / "corpus" / GetParam().name;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << folder;
    const fs::path start = fs::current_path();
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(file.string());
        EXPECT_EQ(GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
        EXPECT_EQ(fs::current_path(), start);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(targets),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
