#include "graphics/model/plot_data_reader.h"

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quarn {
namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(QUARN_SOURCE_DIR) / "tests/graphics/fixtures";

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);  // keeps the CR: the reader must take CR LF lines
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines, std::size_t count)
{
    std::string text;
    for (std::size_t k = 0; k < count && k < lines.size(); ++k)
        text += lines[k] + "\n";
    return text;
}

// A plot-data file of its own for each test, since tests run side by side.
class PlotDataReaderTest : public ::testing::Test {
protected:
    fs::path writeFile(const std::string& text)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const fs::path dir = fs::path(QUARN_BINARY_DIR) / "test_plot_data";
        fs::create_directories(dir);
        const fs::path path = dir / (std::string(info->test_suite_name()) + "." + info->name() + "."
                                     + std::to_string(fileNumber++) + ".qn8p");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    bool read(const fs::path& path, bool reportErrors = true)
    {
        return ReadPlotData(path.string(), reportErrors, plots, project, flags,
                            [this](const std::string& text) { shown.push_back(text); });
    }

    TGraphPlot& P(int number) { return plots.Plot(number); }

    TPlotCatalogue plots;
    TPlotDataProject project;
    TPlotResultFlags flags;
    std::vector<std::string> shown;
    int fileNumber = 0;
};

// English, ASD, two diameters from 3 ft, soil tips, additional t-z depths, two layers.
TPlotDataProject englishAsdProject()
{
    TPlotDataProject p;
    p.fUnits = 1;
    p.NLRFD = 2;
    p.KCYCL = 1;
    p.FST = 2;
    p.FSB = 3;
    p.DSTART = 3;
    p.PrintTZCurves = 1;
    p.bands = TLayerBandSource{0, 0, {{1, 12}, {2, 30}}};
    return p;
}

// SI, LRFD, uplift, design charts from 0.9 m by 0.3 m, elevations below 100 m.
TPlotDataProject siChartsProject()
{
    TPlotDataProject p;
    p.fUnits = 2;
    p.NLRFD = 1;
    p.KCYCL = 2;
    p.IChart = 1;
    p.DSTART = 0.9L;
    p.DIAMINCR = 0.3L;
    p.bands = TLayerBandSource{1, 100, {{2, 3}, {6, 6}}};
    return p;
}

void expectPoint(const TGraphPlot& plot, int i, int j, long double x, long double y)
{
    EXPECT_NEAR(static_cast<double>(plot.Data(i, j).x), static_cast<double>(x), 1e-9) << plot.Caption << " " << i << "," << j;
    EXPECT_NEAR(static_cast<double>(plot.Data(i, j).y), static_cast<double>(y), 1e-9) << plot.Caption << " " << i << "," << j;
}

TEST_F(PlotDataReaderTest, ReadsCasesTzQwAndLoadDistributionOfASoilTipRun)
{
    project = englishAsdProject();
    ASSERT_TRUE(read(fixtures / "english_asd_two_diameters.qn8p"));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(project.ID2, 3);
    EXPECT_TRUE(flags.showtzcurves);
    EXPECT_TRUE(flags.showloadcurves);

    // Two cases of NPT 2 + 2 points; the case plots, the combined ones and the load distribution.
    for (int p : {1, 2, 3, 4, 5, 6, 9, 10, 11})
        EXPECT_EQ(P(p).LineCount(), 2) << p;
    for (int p : {7, 8, 12})
        EXPECT_EQ(P(p).LineCount(), 3) << p;
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(P(p).Count(), 4) << p;
        EXPECT_EQ(P(p).YCaption, "Depth");
        EXPECT_FALSE(P(p).Yreversed);
    }
    for (int p = 9; p <= 12; ++p)
        EXPECT_EQ(P(p).Count(), 16) << p;

    // Zero rows, then the depth rows (depth, side, tip, total, side/FS, tip/FS, total/FS).
    expectPoint(P(1), 0, 0, 0, 0);
    expectPoint(P(1), 0, 1, 0, 1);
    expectPoint(P(1), 0, 2, 2, 1);
    expectPoint(P(1), 0, 3, 5, 2);
    expectPoint(P(2), 0, 3, 36, 2);
    expectPoint(P(3), 0, 3, 41, 2);
    expectPoint(P(4), 0, 3, 2.5, 2);
    expectPoint(P(5), 0, 3, 12, 2);
    expectPoint(P(6), 0, 3, 14.5, 2);
    // The second case announces 3 rows: its last point repeats the third, and its tiny tip
    // 0.00005 at the last point shows as 0.00001.
    expectPoint(P(1), 1, 2, 2.5, 1);
    expectPoint(P(1), 1, 3, 2.5, 1);
    expectPoint(P(2), 1, 2, 0.00005, 1);
    expectPoint(P(2), 1, 3, 0.00001, 1);

    // Settlement curves start at (0, 0); trend 2k, upper 3k, lower k against 0.1k in the first case.
    expectPoint(P(9), 0, 0, 0, 0);
    expectPoint(P(9), 0, 1, 2, 0.1);
    expectPoint(P(9), 0, 15, 30, 1.5);
    expectPoint(P(10), 0, 15, 45, 1.5);
    expectPoint(P(11), 0, 15, 15, 1.5);
    expectPoint(P(10), 1, 15, 90, 1.5);
    expectPoint(P(10), 1, 0, 0, 0);

    for (int p : {1, 2, 3, 4, 5, 6, 9, 10, 11}) {
        EXPECT_EQ(P(p).Lines(0).LineName(), "Dia=3 ft");
        EXPECT_EQ(P(p).Lines(1).LineName(), "Dia=3.5 ft");
    }

    // Combined plots copy the first case.
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 4; ++j) {
            expectPoint(P(7), k, j, P(1 + k).Data(0, j).x, P(1 + k).Data(0, j).y);
            expectPoint(P(8), k, j, P(4 + k).Data(0, j).x, P(4 + k).Data(0, j).y);
        }
        expectPoint(P(12), k, 15, P(9 + k).Data(0, 15).x, P(9 + k).Data(0, 15).y);
    }
    EXPECT_EQ(P(7).Lines(1).LineName(), "  Tip Resistance");
    EXPECT_EQ(P(8).Lines(2).LineName(), "  Total Capacity");
    EXPECT_EQ(P(12).Lines(0).LineName(), "  Trend (Averaged)");
    EXPECT_EQ(P(12).Lines(2).LineName(), "  Lower Bound");

    EXPECT_EQ(P(4).XCaption, "Side Resistance/F.S. ");
    EXPECT_EQ(P(5).XCaption, "Tip Resistance/F.S. ");
    EXPECT_EQ(P(6).XCaption, "Total Resistance/F.S. ");
    EXPECT_EQ(P(8).XCaption, "Resistance/F.S. ");
    EXPECT_EQ(P(1).XCaption, "Ultimate Skin Friction ");

    for (int p = 1; p <= 8; ++p) {
        ASSERT_EQ(P(p).LayerLineCount(), 2) << p;
        EXPECT_EQ(P(p).LayerLines(0).LineName(), " SAND ");
        EXPECT_EQ(P(p).LayerData(1, 0).y, 30);
    }
    EXPECT_EQ(P(9).LayerLineCount(), 0);

    // Additional t-z curves: t (y) = 1.5 h i, z (x) = 0.01 i.
    ASSERT_EQ(P(15).LineCount(), 2);
    EXPECT_EQ(P(15).Count(), 10);
    EXPECT_EQ(P(15).Lines(0).LineName(), "H=5 ft");
    EXPECT_EQ(P(15).Lines(1).LineName(), "H=10 ft");
    expectPoint(P(15), 1, 9, 0.1, 30);
    // Side curves of the first case: five per layer, depths 0.60 to 6.00.
    ASSERT_EQ(P(13).LineCount(), 10);
    EXPECT_EQ(P(13).Lines(0).LineName(), "H=0.6 ft");
    EXPECT_EQ(P(13).Lines(9).LineName(), "H=6 ft");
    expectPoint(P(13), 9, 9, 0.2, 25);
    // Q-w curves: Q (y) = 100 idia i, w (x) = 0.03 i.
    ASSERT_EQ(P(14).LineCount(), 2);
    EXPECT_EQ(P(14).Lines(1).LineName(), "Dia=3.5 ft");
    expectPoint(P(14), 1, 9, 0.3, 2000);
    // Load distribution: 15 curves of NP - 2 = 2 points, from the tip element up.
    ASSERT_EQ(P(16).LineCount(), 15);
    EXPECT_EQ(P(16).Count(), 2);
    expectPoint(P(16), 0, 0, 12, 1);
    expectPoint(P(16), 14, 1, 151, 0.5);

    for (int p = 1; p <= TPlotCatalogue::PlotCount; ++p)
        EXPECT_EQ(P(p).Units(), 1);
    // Design charts are off: the chart plots keep their stored captions.
    EXPECT_EQ(P(17).Caption, "Design Chart 1");
}

TEST_F(PlotDataReaderTest, ReadsChartsAndMixedTipsOfAnSiElevationRun)
{
    project = siChartsProject();
    ASSERT_TRUE(read(fixtures / "si_lrfd_charts_rock_then_soil.qn8p"));
    EXPECT_EQ(project.ID2, 0);
    // The first tip is in rock: no t-z curves and no load distribution, but the Q-w curve of the
    // second diameter, whose tip is in soil, is read.
    EXPECT_TRUE(flags.showtzcurves);
    EXPECT_FALSE(flags.showloadcurves);
    EXPECT_EQ(P(13).LineCount(), 0);
    ASSERT_EQ(P(14).LineCount(), 1);
    EXPECT_EQ(P(14).Lines(0).LineName(), "Dia=1.22 m");
    expectPoint(P(14), 0, 9, 0.01, 500);

    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(P(p).YCaption, "Elevation");
        EXPECT_TRUE(P(p).Yreversed);
    }
    EXPECT_FALSE(P(9).Yreversed);
    // Depth 0.305 m below elevation 100 m: 99.695; uplift puts the self-weight (ultimate tip) in plot 5.
    expectPoint(P(1), 0, 0, 0, 100);
    expectPoint(P(1), 0, 2, 20, 99.695);
    expectPoint(P(5), 0, 2, 5, 99.695);
    expectPoint(P(6), 0, 2, 11.5, 99.695);
    EXPECT_EQ(P(4).XCaption, "LRFD Side Resistance ");
    EXPECT_EQ(P(5).XCaption, "Self-Weight");
    EXPECT_EQ(P(6).XCaption, "LRFD Total Resistance ");
    EXPECT_EQ(P(8).XCaption, "LRFD Resistance ");
    EXPECT_EQ(P(7).Lines(1).LineName(), "  Self-Weight");

    // First case 15 rows only, second case 45 rows read by its own header.
    expectPoint(P(9), 0, 15, 1500, 1.5);
    expectPoint(P(9), 1, 15, 3000, 1.5);
    expectPoint(P(10), 1, 15, 4500, 1.5);
    expectPoint(P(11), 1, 15, 2250, 1.5);
    expectPoint(P(10), 0, 15, 0, 0);

    EXPECT_EQ(P(1).Lines(0).LineName(), "Dia=0.9 m");
    EXPECT_EQ(P(11).Lines(1).LineName(), "Dia=1.2 m");

    // Bands at elevations 100 - 3 and 100 - 6.
    ASSERT_EQ(P(4).LayerLineCount(), 2);
    EXPECT_EQ(P(4).LayersTop, 100);
    EXPECT_EQ(P(4).LayerData(0, 0).y, 97);
    EXPECT_EQ(P(4).LayerData(1, 0).y, 94);
    EXPECT_EQ(P(4).LayerLines(1).LineName(), " GW ");
    EXPECT_EQ(P(4).LayerData(1, 0).x, 12);

    // Two charts of two diameters and three lengths, from inches and pounds.
    for (int n : {0, 1}) {
        const TGraphPlot& chart = plots.Chart(n);
        ASSERT_EQ(chart.LineCount(), 2);
        EXPECT_EQ(chart.Count(), 3);
    }
    EXPECT_EQ(plots.Chart(0).Caption, "Design Chart (0.025-m movement)");
    EXPECT_EQ(plots.Chart(0).UserCaption, "Design Chart (0.025-m movement)");
    EXPECT_EQ(plots.Chart(1).Caption, "Design Chart (0.05-m movement)");
    EXPECT_EQ(plots.Chart(0).Lines(0).LineName(), "Dia=0.9144 m");
    EXPECT_EQ(plots.Chart(1).Lines(1).LineName(), "Dia=1.2192 m");
    // 480 in / 39.37 = 12.1920 m, to the report's 12.19; 616726.6 lb / 224.82014 = 2743.20 kN.
    EXPECT_EQ(plots.Chart(0).Data(0, 0).y, std::round(12.19L * 100) / 100);
    EXPECT_NEAR(static_cast<double>(plots.Chart(0).Data(0, 0).x), 2743.20, 1e-2);
    EXPECT_EQ(plots.Chart(2).Caption, "Design Chart 3");
    EXPECT_EQ(plots.Chart(2).LineCount(), 0);
    // The charts give shaft lengths, not the elevations of the depth plots.
    EXPECT_EQ(plots.Chart(0).YCaption, "Length");
    for (int p = 1; p <= TPlotCatalogue::PlotCount; ++p)
        EXPECT_EQ(P(p).Units(), 2);
}

// 15 settlement rows: load k, settlement 0.1 k, tip values.
std::string settlementRows(int scale)
{
    std::string rows;
    for (int k = 1; k <= 15; ++k)
        rows += std::to_string(scale * k) + " " + std::to_string(k) + "E-1 0 0\r\n";
    return rows;
}

TEST_F(PlotDataReaderTest, MultipleLengthsOfAnOlderProjectNameCasesByLength)
{
    project = englishAsdProject();
    project.IPENT = 1;
    project.Yesnewversion = 0;
    project.PrintTZCurves = 0;
    // Five numbers a row: depth, side, tip, total, one skipped; FST 2, FSB 3.
    const std::string text = "2 4 1\r\n0 0 0 0 0\r\n1 0 0 0 0\r\n1 4 6 10 99\r\n2 8 9 17 99\r\n" + settlementRows(2)
                             + "1 3 1\r\n0 0 0 0 0\r\n1 0 0 0 0\r\n1 2 -0.00005 2 99\r\n" + settlementRows(3);
    ASSERT_TRUE(read(writeFile(text)));
    EXPECT_EQ(project.ID2, 1);
    // 8 / 2 = 4, 9 / 3 = 3, 4 + 3 = 7.
    expectPoint(P(4), 0, 3, 4, 2);
    expectPoint(P(5), 0, 3, 3, 2);
    expectPoint(P(6), 0, 3, 7, 2);
    EXPECT_EQ(P(1).Lines(0).LineName(), "L =2 ft");
    // The shorter case is padded with its last row and named by it; a negative last tip shows
    // at the smallest value too.
    EXPECT_EQ(P(9).Lines(1).LineName(), "L =1 ft");
    expectPoint(P(2), 1, 3, 0.00001, 1);
    // ID2 1: the bound plots are not read.
    expectPoint(P(10), 0, 15, 0, 0);
    // The file ends after the cases: success without t-z or load curves.
    EXPECT_FALSE(flags.showtzcurves);
    EXPECT_FALSE(flags.showloadcurves);
}

TEST_F(PlotDataReaderTest, LengthsInElevationModeAreNamedAsLengthsNotTipElevations)
{
    // The same two lengths (2 ft and 1 ft) below a ground at elevation 100 ft.
    project = englishAsdProject();
    project.IPENT = 1;
    project.IChart = 0;
    project.Yesnewversion = 0;
    project.PrintTZCurves = 0;
    project.bands.UseElevation = 1;
    project.bands.ValElevation = 100;
    const std::string text = "2 4 1\r\n0 0 0 0 0\r\n1 0 0 0 0\r\n1 4 6 10 99\r\n2 8 9 17 99\r\n" + settlementRows(2)
                             + "1 3 1\r\n0 0 0 0 0\r\n1 0 0 0 0\r\n1 2 -0.00005 2 99\r\n" + settlementRows(3);
    ASSERT_TRUE(read(writeFile(text)));
    expectPoint(P(1), 0, 3, 8, 98);  // drawn at the tip's elevation
    for (int p : {1, 4, 9}) {
        EXPECT_EQ(P(p).Lines(0).LineName(), "L =2 ft") << p;
        EXPECT_EQ(P(p).Lines(1).LineName(), "L =1 ft") << p;
    }
}

TEST_F(PlotDataReaderTest, UpliftOfAnOlderProjectKeepsTheTipUndivided)
{
    project = englishAsdProject();
    project.KCYCL = 2;
    project.Yesnewversion = 0;
    ASSERT_TRUE(read(writeFile("1 3 0\n0 0 0 0 0\n1 0 0 0 0\n1 4 6 10 99\n" + settlementRows(1))));
    expectPoint(P(5), 0, 2, 6, 1);
    expectPoint(P(6), 0, 2, 8, 1);
    EXPECT_EQ(P(5).XCaption, "Self-Weight");
}

TEST_F(PlotDataReaderTest, ATipEndingBelowTheSmallestValueShowsAtIt)
{
    struct Case {
        const char* lastTip;
        long double shown;
    } cases[] = {{"0", 0.00001L},      {"-3", 0.00001L},      {"-0.00005", 0.00001L},
                 {"0.00005", 0.00001L}, {"0.0001", 0.0001L},   {"0.5", 0.5L}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastTip);
        project = englishAsdProject();
        const std::string row = std::string("1 4 ") + c.lastTip + " 4 2 0 2\n";
        ASSERT_TRUE(read(writeFile("1 3 0\n0 0 0 0 0 0 0\n1 0 0 0 0 0 0\n" + row + settlementRows(1))));
        expectPoint(P(2), 0, 2, c.shown, 1);
        // Only the last point of the tip plot: the factored tip stays 0.
        expectPoint(P(5), 0, 2, 0, 1);
    }
}

// Two cases of three depth rows; each case header's third integer says whether the upper and
// lower bounds follow its trend (3, tip in soil) or not. Settlement loads: trend 1 k, upper
// 2 k, lower 3 k for the first case and ten times that for the second.
std::string twoCaseFile(int firstHeader, int secondHeader)
{
    const auto bounds = [](int header, int scale) {
        std::string text = settlementRows(scale);
        if (header > 2)
            text += settlementRows(2 * scale) + settlementRows(3 * scale);
        return text;
    };
    const std::string rows = "0 0 0 0 0 0 0\n1 0 0 0 0 0 0\n1 4 1 5 2 1 3\n";
    return "2 3 " + std::to_string(firstHeader) + "\n" + rows + bounds(firstHeader, 1) + "2 3 "
           + std::to_string(secondHeader) + "\n" + rows + bounds(secondHeader, 10);
}

TEST_F(PlotDataReaderTest, EachCaseHeaderSaysWhetherItsBoundsFollow)
{
    struct Case {
        int first, second;
        bool firstBounds, secondBounds;
    } cases[] = {
        {0, 0, false, false}, {0, 3, false, true}, {3, 3, true, true}, {3, 0, true, false},
        {1, 3, false, true},  {2, 2, false, false}, {2, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        plots = TPlotCatalogue();
        flags = TPlotResultFlags();
        project = englishAsdProject();
        project.PrintTZCurves = 0;
        ASSERT_TRUE(read(writeFile(twoCaseFile(c.first, c.second))));
        EXPECT_EQ(project.ID2, c.first);
        expectPoint(P(9), 0, 15, 15, 1.5);
        expectPoint(P(9), 1, 15, 150, 1.5);
        expectPoint(P(10), 0, 15, c.firstBounds ? 30 : 0, c.firstBounds ? 1.5 : 0);
        expectPoint(P(11), 0, 15, c.firstBounds ? 45 : 0, c.firstBounds ? 1.5 : 0);
        expectPoint(P(10), 1, 15, c.secondBounds ? 300 : 0, c.secondBounds ? 1.5 : 0);
        expectPoint(P(11), 1, 15, c.secondBounds ? 450 : 0, c.secondBounds ? 1.5 : 0);
        EXPECT_FALSE(flags.showtzcurves);
    }
}

TEST_F(PlotDataReaderTest, QwCurvesOfLaterSoilTipsAreReadAfterAFirstRockTip)
{
    project = englishAsdProject();
    project.PrintTZCurves = 1;
    std::string qw = "2 4.00 10\n";
    for (int k = 1; k <= 10; ++k)
        qw += std::to_string(100 * k) + " " + std::to_string(k) + "E-2\n";
    // Additional and side t-z counts 0, one Q-w curve, no load distribution.
    ASSERT_TRUE(read(writeFile(twoCaseFile(0, 3) + "0\n0\n1\n" + qw)));
    EXPECT_EQ(project.ID2, 0);
    EXPECT_TRUE(flags.showtzcurves);
    EXPECT_FALSE(flags.showloadcurves);
    EXPECT_EQ(P(15).LineCount(), 0);
    EXPECT_EQ(P(13).LineCount(), 0);
    ASSERT_EQ(P(14).LineCount(), 1);
    EXPECT_EQ(P(14).Lines(0).LineName(), "Dia=4 ft");
    expectPoint(P(14), 0, 0, 0.01, 100);
    expectPoint(P(14), 0, 9, 0.1, 1000);
}

TEST_F(PlotDataReaderTest, NoCasesGiveEmptyCombinedCurvesAndTheRestIsStillRead)
{
    project = englishAsdProject();
    project.IChart = 1;
    // One chart of one diameter (36 in) and two lengths (120 in, 240 in at 4000 lb, 8000 lb).
    ASSERT_TRUE(read(writeFile("0 2 0\n1 1 2\n0.5\n36.0000\n120 4000\n240 8000\n")));
    for (int p : {1, 2, 3, 4, 5, 6, 9, 10, 11})
        EXPECT_EQ(P(p).LineCount(), 0) << p;
    for (int p : {7, 8, 12}) {
        ASSERT_EQ(P(p).LineCount(), 3) << p;
        EXPECT_EQ(P(p).Count(), 0) << p;
        EXPECT_EQ(P(p).LayerLineCount(), 0) << p;
    }
    EXPECT_EQ(plots.Chart(0).Caption, "Design Chart (0.5-in movement)");
    EXPECT_EQ(plots.Chart(0).Lines(0).LineName(), "Dia=3 ft");
    // 240 in / 12 = 20 ft, 8000 lb / 2000 = 4 tons.
    expectPoint(plots.Chart(0), 0, 1, 4, 20);
}

TEST_F(PlotDataReaderTest, ChartLengthsAreTheReportsAndARunLeavesNoChartOfTheRunBefore)
{
    project = englishAsdProject();
    project.fUnits = 2;
    project.IChart = 1;
    // Two charts of one diameter; 472.4352 in and 393.6960 in are 12 m and 10 m as the
    // report prints them (11.99988 m and 9.999898 m divided out).
    ASSERT_TRUE(read(writeFile("0 2 0\n2 1 2\n0.005\n0.9\n472.4352 296479.8\n393.6960 245033.0\n"
                               "0.01\n0.9\n472.4352 319031.8\n393.6960 264820.5\n")));
    ASSERT_EQ(plots.Chart(1).LineCount(), 1);
    for (int n : {0, 1}) {
        EXPECT_EQ(plots.Chart(n).Data(0, 0).y, 12) << n;
        EXPECT_EQ(plots.Chart(n).Data(0, 1).y, 10) << n;
    }
    EXPECT_NEAR(static_cast<double>(plots.Chart(0).Data(0, 0).x), 1318.74, 5e-3);  // loads as they are

    // The next run asks for one chart, then for none.
    ASSERT_TRUE(read(writeFile("0 2 0\n1 1 2\n0.005\n0.9\n472.4352 296479.8\n393.6960 245033.0\n")));
    EXPECT_EQ(plots.Chart(0).LineCount(), 1);
    EXPECT_EQ(plots.Chart(1).LineCount(), 0);
    project.IChart = 0;
    ASSERT_TRUE(read(writeFile("0 2 0\n")));
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(plots.Chart(n).LineCount(), 0) << n;
    // Without elevations the lengths are the tips' depths.
    project.IChart = 1;
    ASSERT_TRUE(read(writeFile("0 2 0\n1 1 2\n0.005\n0.9\n472.4352 296479.8\n393.6960 245033.0\n")));
    EXPECT_EQ(plots.Chart(0).YCaption, "Depth");
}

// The library writes the chart block for any switch above 0 (a damaged project's 2 too):
// the reader takes it so and does not fail on the block it would otherwise skip.
TEST_F(PlotDataReaderTest, ChartBlockIsReadForAnySwitchAboveZero)
{
    project = englishAsdProject();
    project.IChart = 2;
    ASSERT_TRUE(read(writeFile("0 2 0\n1 1 2\n0.5\n36.0000\n120 4000\n240 8000\n")));
    expectPoint(plots.Chart(0), 0, 1, 4, 20);
}

TEST_F(PlotDataReaderTest, LoadDistributionStaysInDepthsInElevationMode)
{
    project = englishAsdProject();
    project.PrintTZCurves = 0;
    project.bands = TLayerBandSource{1, 100, {{1, 20}}};
    std::string text = "1 3 3\n0 0 0 0 0 0 0\n12 0 0 0 0 0 0\n12 1 2 3 1 1 2\n" + settlementRows(1)
                       + settlementRows(1) + settlementRows(1) + "0\n0\n";
    for (int m = 1; m <= 15; ++m)
        text += "12 " + std::to_string(m) + " 0.001\n";
    ASSERT_TRUE(read(writeFile(text)));
    expectPoint(P(1), 0, 2, 1, 88);
    EXPECT_EQ(P(1).LayerData(0, 0).y, 80);
    expectPoint(P(16), 14, 0, 15, 12);
    // Counts of 0 give no t-z or Q-w plots to offer.
    EXPECT_FALSE(flags.showtzcurves);
    EXPECT_TRUE(flags.showloadcurves);
    EXPECT_EQ(P(13).LineCount(), 0);
}

TEST_F(PlotDataReaderTest, AMissingFileFailsWithTheMessageOnlyWhenReporting)
{
    const fs::path missing = fs::path(QUARN_BINARY_DIR) / "no such folder" / "x.qn8p";
    EXPECT_FALSE(read(missing, false));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(read(missing, true));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "An error occured in running the main program.");
}

TEST_F(PlotDataReaderTest, AFileCutAtAnyLineReadsOnlyWhereASectionEnds)
{
    const auto lines = splitLines(readText(fixtures / "english_asd_two_diameters.qn8p"));
    ASSERT_EQ(lines.size(), 289u);
    // 102 lines of case blocks, t-z and Q-w sections up to line 259, then the load distribution.
    for (std::size_t cut = 0; cut <= lines.size(); ++cut) {
        TPlotCatalogue fresh;
        TPlotDataProject p = englishAsdProject();
        TPlotResultFlags f;
        const bool expected = cut == 102 || cut == 259 || cut == 289;
        EXPECT_EQ(ReadPlotData(writeFile(joinLines(lines, cut)).string(), false, fresh, p, f, nullptr), expected)
            << "cut after " << cut << " lines";
        if (cut == 259) {
            EXPECT_TRUE(f.showtzcurves);
            EXPECT_FALSE(f.showloadcurves);
        }
    }
}

TEST_F(PlotDataReaderTest, DamagedFilesFailAndOnlyShowTheMessage)
{
    struct Damage {
        const char* file;
        std::size_t line;  // from 0
        std::string replacement;
    };
    const char* english = "english_asd_two_diameters.qn8p";
    const char* si = "si_lrfd_charts_rock_then_soil.qn8p";
    const std::vector<Damage> damages = {
        {english, 0, "abc 4 3"},               // a case count that is no number
        {english, 0, "2.5 4 3"},               // an integer with a fraction
        {english, 0, "2147483648 4 3"},        // beyond 32 bits
        {english, 0, "1000000 4 3"},           // more cases than any run computes
        {english, 0, "-1 4 3"},                // a negative case count
        {english, 0, "2 0 3"},                 // no points to index
        {english, 0, "2 -4 3"},
        {english, 0, "2 100000 3"},            // more depth rows than the engine holds
        {english, 3, "  0.100E+01  0.200E+01  0,300E+02  0.320E+02  0.100E+01"},
        {english, 52, "2 0 3"},                // a later case announcing zero rows
        {english, 52, "2 -2 3"},
        {english, 52, "2 5 3"},                // more rows than the first case
        {english, 102, "-1"},                  // additional t-z count
        {english, 102, "51"},
        {english, 125, "100000"},              // side t-z count
        {english, 236, "-3"},                  // Q-w count
        {english, 236, "1000"},
        {english, 259, "    0.100E+01    x            0.100E-02"},
        {si, 70, "11 2 3"},                    // charts beyond ten settlements
        {si, 70, "2 21 3"},                    // chart diameters beyond twenty
        {si, 70, "2 2 -1"},                    // a negative length count
        {si, 70, "2 2 1000000"},
    };
    for (const auto& d : damages) {
        auto lines = splitLines(readText(fixtures / d.file));
        ASSERT_LT(d.line, lines.size());
        lines[d.line] = d.replacement + "\r";
        TPlotCatalogue fresh;
        TPlotDataProject p = d.file == english ? englishAsdProject() : siChartsProject();
        TPlotResultFlags f;
        std::vector<std::string> messages;
        const bool ok = ReadPlotData(writeFile(joinLines(lines, lines.size())).string(), true, fresh, p, f,
                                     [&](const std::string& text) { messages.push_back(text); });
        EXPECT_FALSE(ok) << d.file << " line " << d.line << ": " << d.replacement;
        ASSERT_EQ(messages.size(), 1u) << d.replacement;
        EXPECT_EQ(messages[0], "An error occured in running the main program.");
    }
}

}  // namespace
}  // namespace quarn
