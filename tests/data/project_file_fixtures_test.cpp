#include "data/project_file_reader.h"
#include "data/project_file_writer.h"

#include "project_file_host.h"

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::test;

namespace {

struct TFixtureCase {
    const char* input;
    int filter;
    const char* expected;  // what saving the project read from input writes
    // Whether the written file reads back as the current version unchanged (a shale
    // layer's blow count does not survive that read).
    bool stableAsCurrent = true;
};

void PrintTo(const TFixtureCase& c, std::ostream* os) { *os << c.input; }

class FixtureFiles : public ::testing::TestWithParam<TFixtureCase> {};

TEST_P(FixtureFiles, ReadThenSavedWritesTheExpectedFileAndAgainOnASecondRound)
{
    const TFixtureCase& c = GetParam();
    const std::string expected = fileBytes(fixturePath(c.expected));
    ASSERT_FALSE(expected.empty());

    TFileTestHost host;
    auto data = CreateFromFile(host, fixturePath(c.input), c.filter);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_FALSE(data->ReadIncomplete);
    EXPECT_FALSE(host.dataChanged);

    const auto saved = (scratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name())
                        / "saved.qn8d").string();
    data->FileName = saved;
    host.dataChanged = true;
    Save(*data);
    EXPECT_EQ(fileBytes(saved), expected);
    EXPECT_FALSE(host.dataChanged);

    if (!c.stableAsCurrent)
        return;
    // The written file, read as the current version, writes itself again byte for byte.
    TFileTestHost again;
    auto second = CreateFromFile(again, saved, kCurrentVersionFilter);
    EXPECT_TRUE(again.messages.empty());
    EXPECT_EQ(ProjectFileText(*second), expected);
}

INSTANTIATE_TEST_SUITE_P(
    ProjectFiles, FixtureFiles,
    ::testing::Values(
        TFixtureCase{"sampleA_english.qn8d", kCurrentVersionFilter, "sampleA_english.qn8d"},
        TFixtureCase{"sampleB_si_rock_charts.qn8d", kCurrentVersionFilter, "sampleB_si_rock_charts.qn8d"},
        TFixtureCase{"save_method_from_length.qn8d", kCurrentVersionFilter,
                     "expected_save_method_from_length.qn8d"},
        TFixtureCase{"save_dialim_with_lengths.qn8d", kCurrentVersionFilter,
                     "expected_save_dialim_with_lengths.qn8d"},
        TFixtureCase{"sampleC_previous_version.qnd", kPreviousVersionFilter, "expected_C_as_current.qn8d"},
        TFixtureCase{"sampleD_oldest_version.qnd", kOldestVersionFilter, "expected_D_as_current.qn8d", false},
        TFixtureCase{"oldest_imod0.qnd", kOldestVersionFilter, "expected_oldest_imod0_as_current.qn8d"}));

TEST(NewProjectFile, WritesTheDefaultProject)
{
    TFileTestHost host;
    TProgramData data(host);
    EXPECT_EQ(ProjectFileText(data), fileBytes(fixturePath("expected_new_project.qn8d")));
}

TEST(SaveSettlesTheProject, ProjectWithNeitherLengthNorLoadKeepsItsShaftLengthControlAndTicks)
{
    TFileTestHost host;
    auto data = CreateFromFile(host, fixturePath("save_method_from_length.qn8d"), kCurrentVersionFilter);
    ASSERT_EQ(data->METHOD, 2);
    ASSERT_EQ(data->IPENT, 1);
    ASSERT_EQ(data->IChart, 1);
    ProjectFileText(*data);
    EXPECT_EQ(data->METHOD, 2);
    EXPECT_EQ(data->IPENT, 1);
    EXPECT_EQ(data->IChart, 1);
    EXPECT_EQ(data->PD, 0);
    EXPECT_EQ(data->ID2, 0);  // a strong-rock layer was written
    EXPECT_EQ(data->Yesnewversion, 1);
}

TEST(SaveSettlesTheProject, MultipleLengthsWriteOneDiameter)
{
    TFileTestHost host;
    auto data = CreateFromFile(host, fixturePath("save_dialim_with_lengths.qn8d"), kCurrentVersionFilter);
    ASSERT_EQ(data->DIALIM, 5);
    ProjectFileText(*data);
    EXPECT_EQ(data->DIALIM, 3);
    EXPECT_EQ(data->DSTART, 3);
}

TEST(OlderVersions, OldestVersionHasNoLrfdCodeAndTheDefaultSettlements)
{
    TFileTestHost host;
    auto data = CreateFromFile(host, fixturePath("sampleD_oldest_version.qnd"), kOldestVersionFilter);
    EXPECT_EQ(data->NLRFD, 0);
    EXPECT_EQ(data->Yesnewversion, 0);
    EXPECT_EQ(data->IMOD, 1);  // the fifth item of the options line
    EXPECT_EQ(data->PDSETT[0], 0.1L);
    EXPECT_EQ(data->PDSETT[3], 0.75L);
    EXPECT_EQ(data->PDSETT[9], 1.0L);
    // The shale layer keeps its blow count in the older versions.
    const TGridTable* shale = host.tables.D->Data(kLayerDataCol, 1).Data();
    ASSERT_NE(shale, nullptr);
    EXPECT_EQ(shale->Data(2, kLayerTopRow).Int(), 10);
    EXPECT_EQ(shale->Data(2, kLayerBottomRow).Int(), 10);
}

TEST(OlderVersions, PreviousVersionKeepsLrfdCodeAndResistanceFactors)
{
    TFileTestHost host;
    auto data = CreateFromFile(host, fixturePath("sampleC_previous_version.qnd"), kPreviousVersionFilter);
    EXPECT_EQ(data->NLRFD, 2);
    EXPECT_EQ(data->Yesnewversion, 1);
    const TGridTable& D = *host.tables.D;
    ASSERT_EQ(D.RowCount(), 2);
    EXPECT_EQ(D.Data(kSoilTypeCol, 1).Int(), kStrongRockEitherOr);
    const TGridTable* rock = D.Data(kLayerDataCol, 1).Data();
    EXPECT_EQ(rock->Data(5, kLayerTopRow).Float(), 2000000);  // elastic modulus
    EXPECT_EQ(rock->Data(7, kLayerTopRow).Float(), 0);        // no unit weight in this version
    EXPECT_EQ(D.Data(kRFSideCol, 1).Float(), 1);
}

TEST(BadFiles, IncompleteFileKeepsWhatWasReadAndCountsAsUnchanged)
{
    TFileTestHost host;
    auto data = CreateFromFile(host, fixturePath("bad_truncated_after_layer2.qn8d"), kCurrentVersionFilter);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "This file either invalid or incomplete.");
    EXPECT_FALSE(host.dataChanged);
    EXPECT_TRUE(data->ReadIncomplete);
    EXPECT_TRUE(NeedsSaveAs(*data));

    const TGridTable& D = *host.tables.D;
    ASSERT_EQ(D.RowCount(), 3);
    EXPECT_EQ(D.Data(kSoilTypeCol, 1).Int(), kClay);
    EXPECT_EQ(D.Data(kBottomDepthCol, 1).Float(), 45);
    const TGridTable* clay = D.Data(kLayerDataCol, 1).Data();
    EXPECT_EQ(clay->Data(1, kLayerBottomRow).Float(), 2200);  // cohesion
    EXPECT_EQ(clay->Data(3, kLayerBottomRow).Float(), 0.5L);  // alpha, the last item read
    // The third layer was sized but never reached: a fresh sand layer.
    EXPECT_EQ(D.Data(kSoilTypeCol, 2).Int(), kSand);
    EXPECT_EQ(D.Data(kBottomDepthCol, 2).Float(), 0);
    // Tables below their minimum were filled up.
    EXPECT_EQ(host.tables.TblTZDepth->RowCount(), 1);
    EXPECT_EQ(host.tables.tblDataSand->RowCount(), 2);
}

TEST(BadFiles, FractionWhereAnIntegerStandsNamesLineAndItem)
{
    TFileTestHost host;
    auto data = CreateFromFile(host, fixturePath("bad_integer_line13_item5.qn8d"), kCurrentVersionFilter);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Error on Line 13 Item 5\rAn integer was expected but not found.");
    EXPECT_TRUE(data->ReadIncomplete);
    EXPECT_FALSE(host.dataChanged);
}

} // namespace
