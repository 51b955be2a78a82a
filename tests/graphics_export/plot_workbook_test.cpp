#include "graphics/export/plot_workbook.h"

#include "support/temp_folder.h"
#include "graphics/model/graph_plot.h"
#include "xlsx_reading.h"

#include <xlsxwriter.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quarn {
namespace {

using test::TTempFolder;
using test::TWorkbookFile;
using test::CountOf;
using test::AllOf;

TEST(GetExcelColTest, LettersOfAColumn)
{
    const std::pair<int, const char*> cases[] = {{1, "A"},   {2, "B"},   {26, "Z"},  {27, "AA"}, {52, "AZ"},
                                                 {53, "BA"}, {510, "SP"}, {702, "ZZ"}, {703, "AAA"}, {0, ""}};
    for (const auto& [n, letters] : cases)
        EXPECT_EQ(GetExcelCol(n), letters) << n;
}

// A curve of points (x, y).
void SetCurve(TGraphPlot& plot, int i, const std::vector<std::pair<Extended, Extended>>& points)
{
    TLine& line = plot.Lines(i);
    line.SetCount(static_cast<int>(points.size()));
    for (std::size_t p = 0; p < points.size(); ++p) {
        line[static_cast<int>(p)].x = points[p].first;
        line[static_cast<int>(p)].y = points[p].second;
    }
}

class PlotWorkbookTest : public ::testing::Test {
protected:
    TTempFolder folder;
    std::string file = folder.File("plots.xlsx");
    // A depth plot in SI units: two curves of unequal length, one point not finite, texts
    // that look like formulas.
    TGraphPlot depth;
    // Two curves without a point.
    TGraphPlot empty;
    // x axis at the bottom, no unit strings, the middle one of three curves without a point.
    TGraphPlot settlement;

    void SetUp() override
    {
        depth.Caption = "=SUM(A1:A3)";
        depth.XCaption = "Ultimate Skin Friction ";
        depth.XUnits = "F2";
        depth.YCaption = "Depth";
        depth.YUnits = "L2";
        depth.SetUnits(2);
        depth.SetLineCount(2);
        SetCurve(depth, 0, {{0, 0}, {10.5L, 1}, {std::numeric_limits<Extended>::quiet_NaN(), 2}});
        SetCurve(depth, 1, {{0, 0}, {std::numeric_limits<Extended>::infinity(), 1.5L}});
        depth.Lines(0).SetLineName("=B4");
        depth.Lines(1).SetLineName("Dia=0.9 m");

        empty.Caption = "t-z curves (averaged)";
        empty.XCaption = "Axial Displacement, z";
        empty.XUnits = "L";
        empty.YCaption = "Unit Load Transfer, t";
        empty.YUnits = "F/L^2";
        empty.SetLineCount(2);

        settlement.Caption = "Axial Load vs Settlement (averaged)";
        settlement.XCaption = "Axial Load";
        settlement.YCaption = "Settlement";
        settlement.XOnTop = false;
        settlement.SetLineCount(3);
        SetCurve(settlement, 0, {{0, 0}, {100, 0.5L}, {200, 1.25L}, {300, 2}});
        settlement.Lines(1).SetCount(0);
        SetCurve(settlement, 2, {{0, 0}, {50, 1}});
    }

    TWorkbookResult write(bool markers)
    {
        return WritePlotWorkbook(file, {&depth, &empty, &settlement}, markers);
    }
};

TEST_F(PlotWorkbookTest, SheetsLegendDataAndCharts)
{
    const TWorkbookResult result = write(true);
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_FALSE(result.more255);
    const TWorkbookFile book(file);
    // The plot without points has no chart sheet.
    EXPECT_EQ(book.SheetNames(),
              (std::vector<std::string>{"Legend", "Page_1", "Plot_1", "Page_2", "Page_3", "Plot_3"}));

    const std::string legend = book.SheetXml("Legend");
    const char* columns[] = {"B", "C", "D", "E", "F"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(book.Text(legend, std::string(columns[c]) + "2"), kLegendHeadings[c]);
    EXPECT_EQ(book.Text(legend, "C2").size(), 67u);
    for (int i = 1; i <= 3; ++i) {
        const auto n = book.Cell(legend, "B" + std::to_string(i + 2));
        ASSERT_TRUE(n);
        EXPECT_EQ(n->type, "");
        EXPECT_EQ(n->value, std::to_string(i));
    }
    EXPECT_EQ(book.Text(legend, "C3"), "=SUM(A1:A3)");
    EXPECT_EQ(book.Text(legend, "D3"), "Page_1");
    EXPECT_EQ(book.Text(legend, "E3"), "Plot_1");
    EXPECT_EQ(book.Text(legend, "F3"), kStatusComplete);
    EXPECT_EQ(book.Text(legend, "D4"), "Page_2");
    EXPECT_FALSE(book.Cell(legend, "E4"));
    EXPECT_EQ(book.Text(legend, "F4"), kStatusNoPoints);
    EXPECT_EQ(book.Text(legend, "F5"), kStatusComplete);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(CountOf(legend, "<hyperlink ref=\"D" + std::to_string(k + 2) + "\" location=\"Page_" +
                                      std::to_string(k) + "!A1\""),
                  1u);
    // Bold and vertically centred headings, every column as wide as its heading needs.
    EXPECT_EQ(AllOf(legend, R"re(<c r="[B-F]2" s="(\d+)")re").size(), 5u);
    const std::string styles = test::ZipMember(file, "xl/styles.xml");
    EXPECT_EQ(CountOf(styles, "<b/>"), 1u);
    EXPECT_EQ(CountOf(styles, "vertical=\"center\""), 1u);
    EXPECT_EQ(AllOf(legend, R"re(<col min="([2-6])" max="[2-6]" width=)re").size(), 5u);

    const std::string page1 = book.SheetXml("Page_1");
    EXPECT_EQ(book.Text(page1, "A1"), "=SUM(A1:A3)");
    EXPECT_EQ(book.Text(page1, "A2"), "X");
    EXPECT_EQ(book.Text(page1, "B2"), "Ultimate Skin Friction  (kN)");
    EXPECT_EQ(book.Text(page1, "A3"), "Y");
    EXPECT_EQ(book.Text(page1, "B3"), "Depth (m)");
    EXPECT_EQ(book.Text(page1, "G1"), "Legend!A1");
    EXPECT_EQ(CountOf(page1, "<hyperlink ref=\"G1\" location=\"Legend!A1\""), 1u);
    EXPECT_EQ(book.Text(page1, "A4"), "=B4");
    EXPECT_EQ(book.Text(page1, "C4"), "Dia=0.9 m");
    EXPECT_EQ(book.Text(page1, "A5") + book.Text(page1, "B5") + book.Text(page1, "C5") + book.Text(page1, "D5"),
              "XYXY");
    EXPECT_EQ(CountOf(page1, "<f>"), 0u);
    EXPECT_EQ(book.Cell(page1, "A7")->value, "10.5");
    EXPECT_EQ(book.Cell(page1, "A7")->type, "");
    EXPECT_EQ(book.Cell(page1, "B8")->value, "2");
    // Not finite: no cell at all.
    EXPECT_FALSE(book.Cell(page1, "A8"));
    EXPECT_FALSE(book.Cell(page1, "C7"));
    EXPECT_EQ(book.Cell(page1, "D7")->value, "1.5");

    const std::string page2 = book.SheetXml("Page_2");
    EXPECT_EQ(book.Text(page2, "A4"), "Curve #1");
    EXPECT_EQ(book.Text(page2, "C4"), "Curve #2");
    EXPECT_EQ(book.Text(page2, "A6"), kNoPointsNote);
    EXPECT_EQ(book.Text(page2, "B2"), "Axial Displacement, z (in)");
    EXPECT_EQ(book.Text(page2, "B3"), "Unit Load Transfer, t (lbs/in^2)");

    EXPECT_EQ(book.Text(book.SheetXml("Page_3"), "B2"), "Axial Load");
}

TEST_F(PlotWorkbookTest, ChartsTakeTheirSeriesAndTitlesFromTheDataSheet)
{
    ASSERT_TRUE(write(true).written);
    const TWorkbookFile book(file);

    const std::string chart1 = book.ChartXml("Plot_1");
    ASSERT_FALSE(chart1.empty());
    EXPECT_EQ(CountOf(chart1, "<c:scatterStyle val=\"lineMarker\"/>"), 1u);
    EXPECT_EQ(CountOf(chart1, "<c:ser>"), 2u);
    // Every series over the rows of the longest curve.
    EXPECT_EQ(AllOf(chart1, R"re(<c:xVal><c:numRef><c:f>([^<]+)</c:f>)re"),
              (std::vector<std::string>{"Page_1!$A$6:$A$8", "Page_1!$C$6:$C$8"}));
    EXPECT_EQ(AllOf(chart1, R"re(<c:yVal><c:numRef><c:f>([^<]+)</c:f>)re"),
              (std::vector<std::string>{"Page_1!$B$6:$B$8", "Page_1!$D$6:$D$8"}));
    // Names and axis titles are references to their cells, shown with the cells' text.
    EXPECT_EQ(AllOf(chart1, R"re(<c:tx><c:strRef><c:f>([^<]+)</c:f>)re"),
              (std::vector<std::string>{"Page_1!$A$4", "Page_1!$C$4", "Page_1!$B$2", "Page_1!$B$3"}));
    EXPECT_EQ(AllOf(chart1, R"re(<c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>([^<]*)</c:v>)re"),
              (std::vector<std::string>{"=B4", "Dia=0.9 m", "Ultimate Skin Friction  (kN)", "Depth (m)"}));
    EXPECT_EQ(CountOf(chart1, "<c:autoTitleDeleted val=\"1\"/>"), 1u);
    EXPECT_EQ(CountOf(chart1, "<c:majorGridlines/>"), 2u);
    EXPECT_EQ(CountOf(chart1, "<c:symbol val=\"none\"/>"), 0u);
    // The value (y) axis is reversed, the x axis not.
    EXPECT_EQ(CountOf(chart1, "<c:orientation val=\"maxMin\"/>"), 1u);
    const auto axes = AllOf(chart1, R"re(<c:valAx>(.*?)</c:valAx>)re");
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(CountOf(axes[0], "maxMin"), 0u);
    EXPECT_EQ(CountOf(axes[1], "maxMin"), 1u);

    // The curve without points keeps its series over the plot's rows.
    const std::string chart3 = book.ChartXml("Plot_3");
    EXPECT_EQ(AllOf(chart3, R"re(<c:xVal><c:numRef><c:f>([^<]+)</c:f>)re"),
              (std::vector<std::string>{"Page_3!$A$6:$A$9", "Page_3!$C$6:$C$9", "Page_3!$E$6:$E$9"}));
    EXPECT_EQ(CountOf(chart3, "<c:orientation val=\"maxMin\"/>"), 0u);
    EXPECT_EQ(CountOf(chart3, "<c:crosses val=\"max\"/>"), 0u);
}

TEST_F(PlotWorkbookTest, ElevationsKeepTheirLargestValueAtTheTop)
{
    // As in the plot window: the x axis on top crosses the value axis at its maximum.
    depth.Yreversed = true;
    ASSERT_TRUE(write(true).written);
    const auto axes = AllOf(TWorkbookFile(file).ChartXml("Plot_1"), R"re(<c:valAx>(.*?)</c:valAx>)re");
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(CountOf(axes[0], "<c:crosses val=\"max\"/>"), 1u);
    EXPECT_EQ(CountOf(axes[1], "<c:orientation val=\"minMax\"/>"), 1u);
}

TEST_F(PlotWorkbookTest, MarkersOffGivesEverySeriesNone)
{
    ASSERT_TRUE(write(false).written);
    const TWorkbookFile book(file);
    EXPECT_EQ(CountOf(book.ChartXml("Plot_1"), "<c:symbol val=\"none\"/>"), 2u);
    EXPECT_EQ(CountOf(book.ChartXml("Plot_3"), "<c:symbol val=\"none\"/>"), 3u);
}

TEST_F(PlotWorkbookTest, OnlyTheFirst255CurvesAreCharted)
{
    TGraphPlot many;
    many.Caption = "Load Distribution";
    many.SetLineCount(kMaxChartSeries + 1);
    many.SetCount(1);
    many.Data(kMaxChartSeries, 0).x = 7;
    const TWorkbookResult result = WritePlotWorkbook(file, {&many}, true);
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_TRUE(result.more255);
    const TWorkbookFile book(file);
    EXPECT_EQ(CountOf(book.ChartXml("Plot_1"), "<c:ser>"), 255u);
    // The 256th curve is on the data sheet, in columns 511 and 512.
    const std::string page = book.SheetXml("Page_1");
    EXPECT_EQ(GetExcelCol(511), "SQ");
    EXPECT_EQ(book.Cell(page, "SQ6")->value, "7");
    EXPECT_EQ(book.Text(page, "SQ4"), "Curve #256");
}

TEST_F(PlotWorkbookTest, AFailureStopsTheExportAndKeepsWhatWasWritten)
{
    // A name longer than a cell takes.
    empty.SetCount(1);
    empty.Lines(1).SetLineName(std::string(40000, 'n'));
    const TWorkbookResult result = write(true);
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.error, lxw_strerror(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED));
    const TWorkbookFile book(file);
    EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"Legend", "Page_1", "Plot_1", "Page_2"}));
    const std::string legend = book.SheetXml("Legend");
    EXPECT_EQ(book.Text(legend, "F3"), kStatusComplete);
    EXPECT_EQ(book.Text(legend, "F4"), kStatusData);
    EXPECT_FALSE(book.Cell(legend, "C5"));
    EXPECT_EQ(book.Text(book.SheetXml("Page_2"), "A4"), "Curve #1");
}

TEST_F(PlotWorkbookTest, AnUnwritableFolderIsReported)
{
    const std::string notAFolder = folder.Make("file");
    const TWorkbookResult result = WritePlotWorkbook(notAFolder + "/plots.xlsx", {&depth}, true);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.error, lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE));
}

}  // namespace
}  // namespace quarn
