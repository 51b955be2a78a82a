/*
 * Tests InputFile's load and loadIfPresent in a fresh current folder. Files of several sizes must
 * come back line by line as splitLines splits them; missing files fail to load but give an empty
 * optional when they may be absent, and a folder fails either way.
 */
#include "base/engine_error.h"
#include "support/temp_folder.h"
#include "text/input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace quarn::engine;
namespace fs = std::filesystem;

namespace {

class InputFileTest : public quarn::test::TempDirTest {};

// Drains the file through nextLine so the result can be compared with splitLines.
std::vector<std::string> allLines(InputFile& in)
{
    std::vector<std::string> lines;
    std::string line;
    while (in.nextLine(line))
        lines.push_back(line);
    return lines;
}

// Files read in blocks: sizes on and around a block's end arrive whole.
TEST_F(InputFileTest, FilesOfEverySizeAreReadWhole)
{
    const std::size_t block = 1 << 16;
    // With a 65536-byte block the sizes are 0, 1, 65535, 65536, 65537 and 196615.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, block - 1, block, block + 1, 3 * block + 7}) {
        std::string text;
        for (std::size_t k = 0; text.size() < size; ++k)
            text += std::to_string(k % 10);
        text.resize(size);
        // A newline at every 80th character gives 79-character lines that fall across block ends.
        for (std::size_t k = 79; k < size; k += 80)
            text[k] = '\n';
        writeFile("f.txt", text);
        InputFile in = InputFile::load("f.txt");
        EXPECT_EQ(allLines(in), splitLines(text)) << size;
        std::optional<InputFile> present = InputFile::loadIfPresent("f.txt");
        ASSERT_TRUE(present) << size;
        EXPECT_EQ(allLines(*present), splitLines(text)) << size;
    }
}

std::string failure(const std::string& path, bool ifPresent)
{
    try {
        // Both branches are cast to void so the conditional has one type and the results are
        // dropped.
        ifPresent ? static_cast<void>(InputFile::loadIfPresent(path)) : static_cast<void>(InputFile::load(path));
    } catch (const EngineIoError& e) {
        return e.what();
    }
    return "no failure";
}

TEST_F(InputFileTest, MissingAndUnreadableFiles)
{
    writeFile("plain.txt", "x\r\n");
    // The folder exists but cannot be read as a file, so loadIfPresent must fail on it as load
    // does.
    fs::create_directory("folder");
    // Missing: a failure to load, nothing when the file may be absent.
    for (const char* missing : {"none.txt", "plain.txt/below.txt", "no/such/folder/f.txt", ""}) {
        // A path through a regular file, a missing folder and an empty path all count as missing.
        EXPECT_NE(failure(missing, false).find("cannot open " + std::string(missing) + " for reading: "),
                  std::string::npos)
            << missing;
        EXPECT_FALSE(InputFile::loadIfPresent(missing)) << missing;
    }
    // Present but not readable: a failure either way.
    for (bool ifPresent : {false, true})
        EXPECT_EQ(failure("folder", ifPresent), "cannot read folder: Is a directory");
}

} // namespace
