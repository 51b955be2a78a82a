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

// The desktop's opener: answers at once (opened or not), or later when asked to wait.
struct TOpener : IWorkbookOpener {
    std::vector<std::string> opened;
    bool canOpen = true;  // false: no spreadsheet program on the desktop
    bool answerLater = false;
    std::function<void(bool)> pending;
    void OpenWorkbook(const std::string& file, std::function<void(bool)> done) override
    {
        opened.push_back(file);
        if (answerLater)
            pending = std::move(done);
        else
            done(canOpen);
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
    // The export's outcomes as finished tells them.
    std::vector<TExportOutcome> Export()
    {
        std::vector<TExportOutcome> told;
        ExportPlots(request, opener, [&](const TExportOutcome& o) { told.push_back(o); });
        return told;
    }
    TExportOutcome ExportOnce()
    {
        const std::vector<TExportOutcome> told = Export();
        EXPECT_EQ(told.size(), 1u);
        return told.empty() ? TExportOutcome{} : told.front();
    }
};

TEST_F(ExportPlotsTest, ANewFileInAFreshFolderThatIsKept)
{
    request.workbookName = "clay_rock_si";
    const TExportOutcome first = ExportOnce();
    const TExportOutcome second = ExportOnce();
    for (const auto* outcome : {&first, &second}) {
        ASSERT_TRUE(outcome->result.written) << outcome->message;
        EXPECT_TRUE(outcome->opened);
        EXPECT_TRUE(fs::is_regular_file(outcome->file));
        EXPECT_EQ(fs::path(outcome->file).filename(), "clay_rock_si.xlsx");
        EXPECT_EQ(fs::path(outcome->file).parent_path().parent_path(), parent.Path());
        EXPECT_EQ(outcome->message, "Export to Excel Completed\rThe workbook is in the file " + outcome->file +
                                        "\rThe spreadsheet program opened it: save it where you want to keep it.");
    }
    // Each export has its own folder, and the first workbook is still there.
    EXPECT_NE(fs::path(first.file).parent_path(), fs::path(second.file).parent_path());
    EXPECT_TRUE(fs::is_regular_file(first.file));
    EXPECT_EQ(opener.opened, (std::vector<std::string>{first.file, second.file}));
}

TEST_F(ExportPlotsTest, WithoutANameTheWorkbookIsPlots)
{
    EXPECT_EQ(fs::path(ExportOnce().file).filename(), "Plots.xlsx");
}

TEST_F(ExportPlotsTest, OneMessageSaysWhereTheWorkbookIsAndWhetherAProgramOpenedIt)
{
    struct Case {
        const char* what;
        bool canOpen;
        int curves;
        std::size_t nameLength;  // a name longer than a cell takes stops the export
        std::string expected;    // FILE stands for the workbook's name
    } cases[] = {
        {"opened", true, 1, 1,
         "Export to Excel Completed\rThe workbook is in the file FILE\r"
         "The spreadsheet program opened it: save it where you want to keep it."},
        {"not opened", false, 1, 1,
         "Export to Excel Completed\rThe workbook is in the file FILE\r"
         "No spreadsheet program opened it: open the file with one yourself."},
        {"more than a chart takes, opened", true, kMaxChartSeries + 1, 1,
         "Export to Excel Completed\rThe workbook is in the file FILE\r"
         "The spreadsheet program opened it: save it where you want to keep it.\r"
         "Some plots show only their first 255 curves: a chart takes no more."},
        {"more than a chart takes, not opened", false, kMaxChartSeries + 1, 1,
         "Export to Excel Completed\rThe workbook is in the file FILE\r"
         "No spreadsheet program opened it: open the file with one yourself.\r"
         "Some plots show only their first 255 curves: a chart takes no more."},
        {"stopped, opened", true, 1, 40000,
         std::string("Export to Excel stopped:\r") + lxw_strerror(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) +
             "\rWhat was exported so far is in the file FILE\r"
             "The spreadsheet program opened it: save it where you want to keep it."},
        {"stopped, not opened", false, 1, 40000,
         std::string("Export to Excel stopped:\r") + lxw_strerror(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) +
             "\rWhat was exported so far is in the file FILE\r"
             "No spreadsheet program opened it: open the file with one yourself."},
    };
    for (const Case& c : cases) {
        opener.canOpen = c.canOpen;
        plot.SetLineCount(c.curves);
        plot.Lines(0).SetLineName(std::string(c.nameLength, 'n'));
        const TExportOutcome outcome = ExportOnce();
        ASSERT_TRUE(outcome.result.written) << c.what;
        EXPECT_EQ(outcome.opened, c.canOpen) << c.what;
        std::string expected = c.expected;
        expected.replace(expected.find("FILE"), 4, outcome.file);
        EXPECT_EQ(outcome.message, expected) << c.what;
        // Words of this desktop, not of one maker's program.
        EXPECT_EQ(outcome.message.find("Excel instance"), std::string::npos) << c.what;
        EXPECT_EQ(outcome.message.find("excel file"), std::string::npos) << c.what;
    }
}

TEST_F(ExportPlotsTest, TheMessageWaitsForTheDesktopsAnswer)
{
    // The desktop's opener started and is still looking for a program: nothing is said yet,
    // then one message with its answer.
    opener.answerLater = true;
    std::vector<TExportOutcome> told;
    ExportPlots(request, opener, [&](const TExportOutcome& o) { told.push_back(o); });
    EXPECT_TRUE(told.empty());
    ASSERT_TRUE(opener.pending);
    ASSERT_TRUE(fs::is_regular_file(opener.opened.at(0)));
    opener.pending(false);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].opened);
    EXPECT_NE(told[0].message.find("No spreadsheet program opened it"), std::string::npos);
    EXPECT_NE(told[0].message.find(opener.opened[0]), std::string::npos);
}

TEST_F(ExportPlotsTest, AFileThatCannotBeMadeIsNamedInTheMessage)
{
    // A name longer than the system takes.
    request.workbookName = std::string(300, 'x');
    const TExportOutcome outcome = ExportOnce();
    EXPECT_FALSE(outcome.result.written);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(outcome.message, std::string("The workbook could not be written:\r") +
                                   lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE) + "\rFile: " + outcome.file);
}

}  // namespace
}  // namespace quarn
