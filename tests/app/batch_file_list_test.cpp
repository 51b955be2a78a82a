/*
 * Tests the batch file list: reading and saving its list file, adding without duplicates, deleting
 * by index, clearing, and find-and-replace over the items. The fixture gives each test an empty
 * folder of its own, named after the test, and removes it afterwards. `file` writes text in binary
 * mode so that CR LF pairs reach the disk byte for byte, and `read` returns the raw bytes.
 * Together they show that a saved list is each item followed by CR LF, then one more CR LF.
 */
#include "app/core/batch/batch_file_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/errors.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

class BatchFileListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a folder under its own name, so tests never see each other's files;
        // removing it first clears whatever an earlier run left there.
        dir = fs::path(QUARN_BINARY_DIR) / "batch-list-tests" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string file(const std::string& name, const std::string& text)
    {
        const auto path = dir / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the path is returned and read.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses around the first iterator stop the line from being parsed as a
        // function declaration.
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir;
};

TEST_F(BatchFileListTest, ReadingKeepsEveryItemAndDropsOnlyTheClosingEmptyLine)
{
    using Items = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string text;
        Items expected;
    };
    // Only the one closing empty line is dropped: "as saved" ends in CR LF CR LF and gives two
    // items, while "empty line inside" keeps its middle "" item. "\r\n" alone and an empty file
    // both give no items, and the spaces around an item are kept as they are.
    const std::vector<Case> cases = {
        {"as saved", "/p/a.qn8d\r\n/p/b.qn8d\r\n\r\n", Items{"/p/a.qn8d", "/p/b.qn8d"}},
        {"typed, last line ended", "/p/a.qn8d\r\n/p/b.qn8d\r\n", Items{"/p/a.qn8d", "/p/b.qn8d"}},
        {"typed, last line open", "/p/a.qn8d\r\n/p/b.qn8d", Items{"/p/a.qn8d", "/p/b.qn8d"}},
        {"LF line ends", "/p/a.qn8d\n/p/b.qn8d\n\n", Items{"/p/a.qn8d", "/p/b.qn8d"}},
        {"empty line inside", "/p/a.qn8d\r\n\r\n/p/b.qn8d\r\n\r\n", Items{"/p/a.qn8d", "", "/p/b.qn8d"}},
        {"same file twice", "a.qn8d\r\na.qn8d\r\n\r\n", Items{"a.qn8d", "a.qn8d"}},
        {"empty list saved", "\r\n", Items{}},
        {"empty file", "", Items{}},
        {"blanks kept", " /p/my shaft.qn8d \r\n\r\n", Items{" /p/my shaft.qn8d "}},
    };
    // Every case writes to the same list file; `file` overwrites it each time.
    for (const auto& c : cases)
        EXPECT_EQ(ReadFileListFile(file("list.kxb", c.text)), c.expected) << c.what;
    // A list file that does not exist throws EInOutError rather than reading as empty.
    EXPECT_THROW(ReadFileListFile((dir / "missing.kxb").string()), EInOutError);
}

TEST_F(BatchFileListTest, SavedListOpensAgainAsTheSameItems)
{
    TBatchFileList list;
    // A quote, UTF-8 bytes and a relative path must come back unchanged after a save and a reopen.
    list.AddFiles({"/p/one 'a'.qn8d", "/p/\xC3\xA9t\xC3\xA9.qn8d", "relative/two.qn8d"});
    const std::string path = (dir / "list.kxb").string();
    list.SaveList(path);
    EXPECT_EQ(read(path), "/p/one 'a'.qn8d\r\n/p/\xC3\xA9t\xC3\xA9.qn8d\r\nrelative/two.qn8d\r\n\r\n");
    EXPECT_EQ(list.fname(), path);

    TBatchFileList reopened;
    reopened.OpenList(path);
    EXPECT_EQ(reopened.Items(), list.Items());
    EXPECT_EQ(reopened.fname(), path);
    EXPECT_EQ(reopened.NumberText(), "Number of Files: 3");
    // Nothing is left beside the list.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(BatchFileListTest, FailedOpenOrSaveKeepsTheList)
{
    TBatchFileList list;
    list.AddFiles({"a.qn8d"});
    // This successful save sets the file name that the two failed calls below must leave in place.
    list.SaveList((dir / "kept.kxb").string());
    EXPECT_THROW(list.OpenList((dir / "missing.kxb").string()), EInOutError);
    EXPECT_THROW(list.SaveList((dir / "no folder" / "x.kxb").string()), EInOutError);
    // Neither the failed open nor the failed save changes the items or the name taken from the
    // last good save.
    EXPECT_EQ(list.Items(), std::vector<std::string>{"a.qn8d"});
    EXPECT_EQ(list.fname(), (dir / "kept.kxb").string());
}

TEST(BatchFileList, AddingSkipsFilesAlreadyListed)
{
    TBatchFileList list;
    // Duplicates within one call, and items already in the list, are skipped. The return value
    // holds only what was added, in the order given.
    EXPECT_EQ(list.AddFiles({"/p/a.qn8d", "/p/b.qn8d", "/p/a.qn8d"}),
              (std::vector<std::string>{"/p/a.qn8d", "/p/b.qn8d"}));
    // Names that differ in case are different files.
    EXPECT_EQ(list.AddFiles({"/p/b.qn8d", "/p/A.qn8d"}), std::vector<std::string>{"/p/A.qn8d"});
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"/p/a.qn8d", "/p/b.qn8d", "/p/A.qn8d"}));
    EXPECT_EQ(list.NumberText(), "Number of Files: 3");
}

TEST(BatchFileList, DeletingAndClearing)
{
    TBatchFileList list;
    list.AddFiles({"a", "b", "c", "d", "e"});
    // The indices are positions before any deletion: 3 ("d") and 0 ("a") go, while the repeated 3
    // and the out-of-range 9 and -1 are ignored, which leaves b, c, e.
    list.DeleteItems({3, 0, 3, 9, -1});
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"b", "c", "e"}));
    list.DeleteItems({});
    EXPECT_EQ(list.Count(), 3);
    list.ClearAll();
    EXPECT_EQ(list.Count(), 0);
    // ClearAll also forgets the list's file name.
    EXPECT_EQ(list.fname(), "");
}

TEST(BatchFileList, ReplaceFindsWithCaseAndReplacesWithoutIt)
{
    struct Case {
        std::string item, find, replacement, expected;
    };
    // The search is matched with its case first; an empty find changes nothing. Replacing goes
    // left to right without overlap, so "aaa" with "aa" becomes "ba", and an empty replacement
    // removes the text found.
    const std::vector<Case> cases = {
        {"/old/a.qn8d", "/old/", "/new/", "/new/a.qn8d"},
        // Found only in another case: left as it is.
        {"/OLD/a.qn8d", "/old/", "/new/", "/OLD/a.qn8d"},
        // Found once in the same case: every occurrence goes, whatever its case.
        {"/old/OLD/Old/a.qn8d", "old", "x", "/x/x/x/a.qn8d"},
        {"/p/a.qn8d", "", "x", "/p/a.qn8d"},
        {"aaa", "aa", "b", "ba"},
        {"/p/a.qn8d", "/p/", "", "a.qn8d"},
    };
    for (const auto& c : cases) {
        TBatchFileList list;
        list.AddFiles({c.item});
        list.Replace(c.find, c.replacement);
        EXPECT_EQ(list.Items()[0], c.expected) << c.item << " / " << c.find;
    }
    // The helper on its own: "C:\\Data" matches "c:\\data" and is replaced, and the rest of the
    // path is kept.
    EXPECT_EQ(ReplaceIgnoringCase("C:\\Data\\x", "c:\\data", "D:"), "D:\\x");
}

}  // namespace
}  // namespace quarn
