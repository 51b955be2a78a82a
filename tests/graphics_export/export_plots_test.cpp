#include "graphics/export/export_plots.h"

#include "support/temp_folder.h"
#include "graphics/model/graph_plot.h"

#include <xlsxwriter.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quarn {
namespace {

namespace fs = std::filesystem;

TEST(ExportMenuItemTest, EveryPlotHasItsMenuItem)
{
    const std::pair<int, const char*> cases[] = {{1, "mSkin"},          {8, "dCombine"},
                                                 {10, "AxialLoadvsSettlementupperbound1"},
                                                 {16, "mload"},         {17, "DesignChart1"},
                                                 {18, "Designchart2"},  {26, "DesignChart10"},
                                                 {0, ""},               {27, ""}};
    for (const auto& [n, item] : cases)
        EXPECT_EQ(ExportMenuItem(n), item) << n;
}

struct TOpener : IWorkbookOpener {
    std::vector<std::string> opened;
    bool canOpen = true;  // false: no spreadsheet program on the desktop
    std::function<void()> failLater;  // what the watched opener runs when it fails after its start
    bool OpenWorkbook(const std::string& file, std::function<void()> onFailure) override
    {
        opened.push_back(file);
        failLater = std::move(onFailure);
        return canOpen;
    }
};

class ExportPlotsTest : public ::testing::Test {
protected:
    test::TTempFolder parent;
    TOpener opener;
    TGraphPlot plot;
    TExportRequest request;

    void SetUp() override
    {
        plot.Caption = "Load Distribution";
        plot.SetLineCount(1);
        plot.SetCount(2);
        plot.Data(0, 1).x = 5;
        request.plots = {&plot};
        request.parentFolder = parent.Path().string();
    }
};

TEST_F(ExportPlotsTest, ANewFileInAFreshFolderThatIsKept)
{
    request.workbookName = "clay_rock_si";
    const TExportOutcome first = ExportPlots(request, opener);
    const TExportOutcome second = ExportPlots(request, opener);
    for (const auto* outcome : {&first, &second}) {
        ASSERT_TRUE(outcome->result.written) << outcome->message;
        EXPECT_TRUE(fs::is_regular_file(outcome->file));
        EXPECT_EQ(fs::path(outcome->file).filename(), "clay_rock_si.xlsx");
        EXPECT_EQ(fs::path(outcome->file).parent_path().parent_path(), parent.Path());
        EXPECT_EQ(outcome->message, std::string(kExportCompleted) + "File: " + outcome->file);
        // Written already: nothing is left to save, and whether a program opened it is not known yet.
        EXPECT_EQ(outcome->message.find("need to save"), std::string::npos);
    }
    // Each export has its own folder, and the first workbook is still there.
    EXPECT_NE(fs::path(first.file).parent_path(), fs::path(second.file).parent_path());
    EXPECT_TRUE(fs::is_regular_file(first.file));
    EXPECT_EQ(opener.opened, (std::vector<std::string>{first.file, second.file}));
}

TEST_F(ExportPlotsTest, WithoutANameTheWorkbookIsPlots)
{
    const TExportOutcome outcome = ExportPlots(request, opener);
    EXPECT_EQ(fs::path(outcome.file).filename(), "Plots.xlsx");
}

TEST_F(ExportPlotsTest, MoreThan255CurvesAreSaidInTheMessage)
{
    plot.SetLineCount(kMaxChartSeries + 1);
    const TExportOutcome outcome = ExportPlots(request, opener);
    EXPECT_EQ(outcome.message, std::string(kExportCompletedMore255) + "File: " + outcome.file);
}

TEST_F(ExportPlotsTest, AStoppedExportIsOpenedWithWhatItHolds)
{
    plot.Lines(0).SetLineName(std::string(40000, 'n'));
    const TExportOutcome outcome = ExportPlots(request, opener);
    EXPECT_TRUE(outcome.result.written);
    EXPECT_EQ(opener.opened, std::vector<std::string>{outcome.file});
    EXPECT_EQ(outcome.message, std::string("Export to Excel stopped:\r") +
                                   lxw_strerror(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) +
                                   "\rWhat was exported so far is in the file " + outcome.file);
}

TEST_F(ExportPlotsTest, AWorkbookThatNothingOpensIsNotCalledCompleted)
{
    opener.canOpen = false;
    request.workbookName = "clay_rock_si";
    TExportOutcome outcome = ExportPlots(request, opener);
    ASSERT_TRUE(outcome.result.written);
    EXPECT_TRUE(fs::is_regular_file(outcome.file));
    EXPECT_FALSE(outcome.opened);
    EXPECT_EQ(outcome.message, std::string(kExportWrittenNotOpened) + "\rFile: " + outcome.file);
    EXPECT_EQ(outcome.message.find("Completed"), std::string::npos);

    plot.SetLineCount(kMaxChartSeries + 1);
    outcome = ExportPlots(request, opener);
    EXPECT_EQ(outcome.message, std::string(kExportWrittenNotOpened) + "\rFile: " + outcome.file +
                                   "\rSome plots show only 255 series because Excel limitation");

    plot.SetLineCount(1);
    plot.Lines(0).SetLineName(std::string(40000, 'n'));
    outcome = ExportPlots(request, opener);
    EXPECT_EQ(outcome.message, std::string("Export to Excel stopped:\r") +
                                   lxw_strerror(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) +
                                   "\rWhat was exported so far is in the file " + outcome.file + "\r" +
                                   kExportNotOpened);
}

TEST_F(ExportPlotsTest, AnOpenerThatFailsAfterItsStartIsToldWithTheFile)
{
    // The desktop's opener started, then found no spreadsheet program.
    std::vector<std::string> told;
    request.workbookName = "clay_rock_si";
    const TExportOutcome outcome = ExportPlots(request, opener, [&](const std::string& text) { told.push_back(text); });
    ASSERT_TRUE(outcome.result.written);
    EXPECT_TRUE(told.empty());
    ASSERT_TRUE(opener.failLater);
    opener.failLater();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::string(kExportWrittenNotOpened) + "\rFile: " + outcome.file);
    EXPECT_NE(told[0].find("no spreadsheet program could open it"), std::string::npos);
    EXPECT_EQ(told[0].find("need to save"), std::string::npos);
    // Without a listener the late failure goes unsaid but harms nothing.
    ExportPlots(request, opener);
    opener.failLater();
}

TEST_F(ExportPlotsTest, AFileThatCannotBeMadeIsNamedInTheMessage)
{
    // A name longer than the system takes.
    request.workbookName = std::string(300, 'x');
    const TExportOutcome outcome = ExportPlots(request, opener);
    EXPECT_FALSE(outcome.result.written);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(outcome.message, std::string("The Excel file could not be written:\r") +
                                   lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE) + "\rFile: " + outcome.file);
}

}  // namespace
}  // namespace quarn
