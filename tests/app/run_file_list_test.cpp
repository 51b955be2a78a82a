#include "app/core/run/run_file_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quarn {
namespace {

namespace fs = std::filesystem;

TEST(RunFileList, ExtensionIsReplacedAfterTheLastFolderOnly)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"/p/shaft.qn8d", "/p/shaft.qn8o"},
        {"/p/shaft", "/p/shaft.qn8o"},
        {"/p.v2/shaft", "/p.v2/shaft.qn8o"},
        {"/p/shaft.v2.qn8d", "/p/shaft.v2.qn8o"},
        {"/p/shaft.", "/p/shaft.qn8o"},
        {"shaft.QN8D", "shaft.qn8o"},
        {"", ".qn8o"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithExtension(c.name, ".qn8o"), c.expected) << c.name;
    EXPECT_EQ(FolderOf("/p/q r/shaft.qn8d"), "/p/q r/");
    EXPECT_EQ(FolderOf("shaft.qn8d"), "");
}

TEST(RunFileList, TenLinesVersionFirst)
{
    const std::string project = "/data/Bridge 12 'north' \xC3\xA9/pier.qn8d";
    const std::string base = "/data/Bridge 12 'north' \xC3\xA9/pier";
    const std::vector<std::string> expected = {
        "2017.8.12",      project,          base + ".qn8o", base + ".qn8p", base + ".qn8r",
        base + ".qn8z",   base + ".qn8w",   base + ".qn8t", base + ".qn8q", base + ".qn8l",
    };
    EXPECT_EQ(RunFileListLines(project), expected);
    EXPECT_EQ(GetVersion(), "2017.8.12");
}

TEST(RunFileList, WrittenWithCrLfAndNamesByteForByte)
{
    const fs::path dir = fs::path(QUARN_BINARY_DIR) / "run-file-list \"q\" \xC3\xA9";
    fs::create_directories(dir);
    const std::string folder = dir.string() + "/";
    const std::string project = folder + "shaft \"one\".qn8d";
    // A longer list of an earlier run is replaced, not overwritten in part.
    std::ofstream(dir / "names.dat", std::ios::binary) << std::string(5000, 'x');

    ASSERT_TRUE(WriteRunFileList(folder, project));
    std::ifstream in(dir / "names.dat", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected;
    for (const auto& line : RunFileListLines(project))
        expected += line + "\r\n";
    EXPECT_EQ(text, expected);
    fs::remove_all(dir);
}

TEST(RunFileList, UnwritableListIsReported)
{
    const fs::path dir = fs::path(QUARN_BINARY_DIR) / "run-file-list-blocked";
    fs::create_directories(dir / "names.dat");  // a folder where the file should go
    EXPECT_FALSE(WriteRunFileList(dir.string() + "/", dir.string() + "/a.qn8d"));
    EXPECT_FALSE(WriteRunFileList("/nonexistent folder/", "/nonexistent folder/a.qn8d"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace quarn
