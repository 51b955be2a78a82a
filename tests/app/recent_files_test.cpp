/*
 * Tests the list of recently opened paths and the menu caption each gets. The list holds at most
 * Capacity paths, newest at index 0. Adding a path already listed moves it to the head, adding the
 * head again reports no change, and paths that differ only by case are distinct. Captions number
 * each entry and shorten paths lying inside a given folder.
 */
#include "app/core/shell/recent_files.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn {
namespace {

// Reads every slot up to Capacity, not only the first NumberPrevFile, so a comparison also catches
// changes in unused slots.
std::vector<std::string> entries(const TRecentFiles& recent)
{
    std::vector<std::string> result;
    for (int i = 0; i < TRecentFiles::Capacity; ++i)
        result.push_back(recent.PrevFile(i));
    return result;
}

TRecentFiles filled(int count)
{
    TRecentFiles recent;
    // Adds from the highest number down, so filled(3) lists f1, f2, f3 from the head.
    for (int i = count; i >= 1; --i)
        recent.UpdatePrevFile("/p/f" + std::to_string(i));
    return recent;  // f1 at the head
}

TEST(RecentFiles, NewPathGoesToTheHeadAndCounts)
{
    TRecentFiles recent;
    EXPECT_EQ(recent.NumberPrevFile(), 0);
    EXPECT_TRUE(recent.UpdatePrevFile("/p/a.qn8d"));
    EXPECT_TRUE(recent.UpdatePrevFile("/p/b.qn8d"));
    EXPECT_EQ(recent.NumberPrevFile(), 2);
    EXPECT_EQ(recent.PrevFile(0), "/p/b.qn8d");
    EXPECT_EQ(recent.PrevFile(1), "/p/a.qn8d");
}

TEST(RecentFiles, SameHeadTwiceChangesNothing)
{
    TRecentFiles recent = filled(3);
    const auto before = entries(recent);
    EXPECT_FALSE(recent.UpdatePrevFile("/p/f1"));
    EXPECT_EQ(entries(recent), before);
}

TEST(RecentFiles, EleventhDropsTheOldestAndFifthMovesUp)
{
    TRecentFiles recent = filled(10);
    EXPECT_TRUE(recent.UpdatePrevFile("/p/new"));
    EXPECT_EQ(recent.NumberPrevFile(), 10);
    EXPECT_EQ(recent.PrevFile(0), "/p/new");
    // filled(10) holds f1 to f10; the new head pushes each down one slot, so f10 falls past slot
    // 9.
    EXPECT_EQ(recent.PrevFile(9), "/p/f9");  // f10 dropped

    TRecentFiles again = filled(10);
    EXPECT_TRUE(again.UpdatePrevFile("/p/f5"));
    // f5 leaves index 4 for the head; f1 to f4 shift down one while f6 to f10 keep their slots.
    EXPECT_EQ(entries(again), (std::vector<std::string>{"/p/f5", "/p/f1", "/p/f2", "/p/f3", "/p/f4", "/p/f6",
                                                        "/p/f7", "/p/f8", "/p/f9", "/p/f10"}));
}

TEST(RecentFiles, ComparesPathsCaseSensitively)
{
    TRecentFiles recent = filled(2);
    recent.UpdatePrevFile("/p/F2");
    EXPECT_EQ(recent.NumberPrevFile(), 3);
    // "/p/F2" counts as new, so f2 moves from index 1 to 2.
    EXPECT_EQ(recent.PrevFile(2), "/p/f2");
}

TEST(RecentFileCaption, ShortensInsideTheFolderOnlyAndEscapesAmpersands)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* caption;
    } cases[] = {
        {"/work/a.qn8d", "/work/", "&1 a.qn8d"},
        {"/work/sub/a.qn8d", "/work", "&1 sub/a.qn8d"},
        {"/other/work/a.qn8d", "/work/", "&1 /other/work/a.qn8d"},  // folder inside, not a prefix
        {"/workshop/a.qn8d", "/work", "&1 /workshop/a.qn8d"},
        {"/r&d/a&b.qn8d", "/x/", "&1 /r&&d/a&&b.qn8d"},
        {"/a.qn8d", "/", "&1 /a.qn8d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecentFileCaption(0, c.path, c.folder), c.caption) << c.path;
    // The number's last digit is the accelerator: 1 to 9, then 0.
    EXPECT_EQ(RecentFileCaption(8, "/x/a", "/y/"), "&9 /x/a");
    // Index 9 is the tenth entry, numbered 10, so the accelerator falls on its last digit, 0.
    EXPECT_EQ(RecentFileCaption(9, "/x/a", "/y/"), "1&0 /x/a");
}

}  // namespace
}  // namespace quarn
