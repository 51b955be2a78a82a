#include "app/core/document/file_names.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(DisplayFileName, KeepsProjectExtensionCapitalisesAndCutsQn8)
{
    struct Case {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/u/bridge pier.qn8d", "Bridge pier.qn8d"},
        {"NewQuarn.qn8d", "NewQuarn.qn8d"},
        {"/p/old.qnd", "Old.qnd"},
        {"/p/pier.qn8", "Pier"},
        {"/p/pier.v2.QN8", "Pier"},  // cut from the first point of the name
        {"/p.d/a", "a"},             // one character stays as it is
        {"/p/ab", "Ab"},
        {"/p/1st.qn8d", "1st.qn8d"},
        {"/p/Éa.qn8d", "Éa.qn8d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayFileName(c.path), c.shown) << c.path;
}

TEST(DisplayFileName, CaptionNamesTheProject)
{
    EXPECT_EQ(MainCaption("NewQuarn.qn8d"), "QUARN 2017.8.12 - NewQuarn.qn8d");
    EXPECT_EQ(MainCaption("/data/bridge pier.qn8d"), "QUARN 2017.8.12 - Bridge pier.qn8d");
}

TEST(FilePath, PartsFollowTheLastDelimiterAndPoint)
{
    EXPECT_EQ(ExtractFilePath("/a.b/c.qn8d"), "/a.b/");
    EXPECT_EQ(ExtractFileName("/a.b/c.qn8d"), "c.qn8d");
    EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
    EXPECT_EQ(ExtractFileExt("/a/c.tar.QND"), ".QND");
    EXPECT_EQ(ChangeFileExt("/a.b/c.qnd", ".qn8p"), "/a.b/c.qn8p");
    EXPECT_EQ(ChangeFileExt("/a.b/c", ".qn8d"), "/a.b/c.qn8d");
}

TEST(OpenFilters, ExtensionsChooseTheReader)
{
    EXPECT_EQ(FilterForExtension("/p/a.qn8d"), 1);
    EXPECT_EQ(FilterForExtension("/p/a.QN8D"), 1);
    EXPECT_EQ(FilterForExtension("/p/a.qnd"), 2);
    EXPECT_EQ(FilterForExtension("/p/a.txt"), 0);
    EXPECT_EQ(FilterForExtension("/p.qnd/a"), 0);

    ASSERT_EQ(OpenDialogFilters().size(), 4u);
    EXPECT_EQ(OpenDialogFilters()[3].Caption, "All Files(*.*)");
    ASSERT_EQ(SaveDialogFilters().size(), 2u);
    EXPECT_EQ(SaveDialogFilters()[1].Caption, "All File(*.*)");
}

TEST(SaveAs, ProposesACurrentVersionNameAndTitlesTheDialog)
{
    EXPECT_EQ(SaveAsProposedName("/p/old.qnd"), "old.qn8d");
    EXPECT_EQ(SaveAsProposedName("/p/pier.QN8D"), "pier.QN8D");
    EXPECT_EQ(SaveAsProposedName("NewQuarn.qn8d"), "NewQuarn.qn8d");
    EXPECT_EQ(SaveAsTitle("/p/pier.qn8d"), "Save Pier.qn8d As");
}

}  // namespace
}  // namespace quarn
