/*
 * Tests TObjectList, which takes ownership of the items it is given as unique_ptr and frees them
 * on Delete, SetItem, Clear and its own destruction, and also tests FreeListAndItems. Each Tracked
 * item appends its name to a shared log when it is destroyed, so the tests read from the log which
 * items were freed and in what order. Clear and destruction free from the last item to the first.
 * Positions outside the list throw EListError and leave the list unchanged.
 */
#include "data/owning_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quarn;

namespace {

// Records its name in a shared log when freed, to see which items are freed and in what order.
struct Tracked {
    Tracked(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    ~Tracked() { log.push_back(name); }
    // A reference, so the log must outlive every Tracked that records into it.
    std::vector<std::string>& log;
    std::string name;
};

// Builds a fresh owned item that can be passed straight into the list.
std::unique_ptr<Tracked> item(std::vector<std::string>& log, const char* name)
{
    return std::make_unique<Tracked>(log, name);
}

} // namespace

TEST(TObjectList, AddInsertIndexOfAndPositions)
{
    std::vector<std::string> log;
    TObjectList<Tracked> list;
    EXPECT_EQ(list.Add(item(log, "a")), 0);
    EXPECT_EQ(list.Add(item(log, "c")), 1);
    // Inserting at 1 shifts c to position 2.
    list.Insert(1, item(log, "b"));
    list.Insert(3, item(log, "d")); // at Count: appends
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetItem(1)->name, "b");
    EXPECT_EQ(list.IndexOf(list.GetItem(2)), 2);
    Tracked stranger(log, "x");
    // An item that is not in the list gives -1.
    EXPECT_EQ(list.IndexOf(&stranger), -1);
    // Nothing has been freed yet; stranger is destroyed only when the test ends.
    EXPECT_TRUE(log.empty());
}

TEST(TObjectList, FreesOnDeleteSetClearAndDestroyLastFirst)
{
    std::vector<std::string> log;
    {
        TObjectList<Tracked> list;
        list.Add(item(log, "a"));
        list.Add(item(log, "b"));
        list.Add(item(log, "c"));
        list.Add(item(log, "d"));
        // Delete frees b at once.
        list.Delete(1);
        EXPECT_EQ(log, std::vector<std::string>{"b"});
        // Replacing position 0 frees the old item a.
        list.SetItem(0, item(log, "e"));
        EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
        log.clear();
        list.Clear();
        // After the delete and the replacement the list is e, c, d, and Clear frees it from the
        // end: d, c, e.
        EXPECT_EQ(log, (std::vector<std::string>{"d", "c", "e"}));
        EXPECT_EQ(list.Count(), 0);
        log.clear();
        list.Add(item(log, "f"));
        list.Add(item(log, "g"));
    }
    // Leaving the scope destroys the list, which frees g before f.
    EXPECT_EQ(log, (std::vector<std::string>{"g", "f"}));
}

TEST(TObjectList, SetItemWithTheSameItemFreesNothing)
{
    std::vector<std::string> log;
    TObjectList<Tracked> list;
    list.Add(item(log, "a"));
    Tracked* same = list.GetItem(0);
    // Handing the list its own pointer again must not free it; otherwise the list would keep a
    // dangling pointer.
    list.SetItem(0, std::unique_ptr<Tracked>(same));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(list.GetItem(0), same);
}

TEST(TObjectList, PositionOutsideRaisesAndChangesNothing)
{
    std::vector<std::string> log;
    TObjectList<Tracked> list;
    list.Add(item(log, "a"));
    EXPECT_THROW(list.GetItem(1), EListError);
    EXPECT_THROW(list.GetItem(-1), EListError);
    EXPECT_THROW(list.Delete(1), EListError);
    // With an invalid position the list does not take x, so the temporary unique_ptr frees it as
    // the exception propagates, and x is logged.
    EXPECT_THROW(list.Insert(2, item(log, "x")), EListError); // x is freed by the caller's pointer
    EXPECT_THROW(list.SetItem(1, item(log, "y")), EListError);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0)->name, "a");
    // Only the two rejected items were freed; a is still held.
    EXPECT_EQ(log, (std::vector<std::string>{"x", "y"}));
}

TEST(TObjectList, FreeListAndItems)
{
    std::vector<std::string> log;
    std::unique_ptr<TObjectList<Tracked>> none;
    // A null list pointer is accepted and does nothing.
    FreeListAndItems(none);
    auto list = std::make_unique<TObjectList<Tracked>>();
    list->Add(item(log, "a"));
    list->Add(item(log, "b"));
    // Frees the items last to first and resets the pointer to null.
    FreeListAndItems(list);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}
