#include "output/plot_data_writer.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace quarn::engine;
using quarn::Int;

namespace {

class DesignChartWriterTest : public quarn::test::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        rs = std::make_unique<RunState>();
        rs->ch.openWrite(Channel::PlotData, "run.qn8p");
        rs->ch.openWrite(Channel::Report, "run.qn8o");
        rs->ch.openWrite(Channel::RunNotes, "run.qn8r");
        rs->UNITS = "EN";
        rs->IChart = 1;
    }

    // Diameters 36, 42, ... in; lengths 600, 480, 360 in (longest first); the load of
    // settlement i, diameter j, length k is 1000 i + 100 j + k tons in pounds.
    void charts(Int settlements, Int diameters, Int lengths)
    {
        rs->NPOINTPD = settlements;
        rs->NDIA = diameters;
        rs->ILEN = lengths;
        for (Int i = 1; i <= settlements; ++i)
            rs->PDSETT(i) = 0.5f * i;
        for (Int j = 1; j <= diameters; ++j)
            rs->LOADSET.DDIA(j) = 36.0f + 6.0f * (j - 1);
        for (Int k = 1; k <= lengths; ++k)
            rs->CHARTS.DLEN(k) = 600.0f - 120.0f * (k - 1);
        for (Int i = 1; i <= settlements; ++i)
            for (Int j = 1; j <= diameters; ++j)
                for (Int k = 1; k <= lengths; ++k)
                    rs->CHARTS.QCHART(i)(j)(k) = 2000.0f * (1000 * i + 100 * j + k);
    }

    std::vector<std::string> lines(const char* name)
    {
        rs->ch.closeAll();
        return readCrlfLines(dir() / name);
    }

    std::unique_ptr<RunState> rs;
};

} // namespace

TEST_F(DesignChartWriterTest, BlockNestsSettlementsDiametersLengths)
{
    charts(2, 2, 3);
    WriteDesignCharts(*rs);
    const std::vector<std::string> p = lines("run.qn8p");
    // Header, then per settlement one line and per diameter one line and three lengths.
    ASSERT_EQ(p.size(), 1u + 2u * (1u + 2u * (1u + 3u)));
    EXPECT_EQ(numbers(p[0]), (std::vector<double>{2, 2, 3}));
    EXPECT_EQ(numbers(p[1]), (std::vector<double>{0.5}));
    EXPECT_EQ(p[2], "   36.0000");
    EXPECT_EQ(numbers(p[3]), (std::vector<double>{600, 2000.0 * 1101}));
    EXPECT_EQ(numbers(p[5]), (std::vector<double>{360, 2000.0 * 1103}));
    EXPECT_EQ(p[6], "   42.0000");
    EXPECT_EQ(numbers(p[10]), (std::vector<double>{1.0}));
    EXPECT_EQ(numbers(p.back()), (std::vector<double>{360, 2000.0 * 2203}));
}

TEST_F(DesignChartWriterTest, SiDiametersInMetresLengthsAndLoadsStayInchesAndPounds)
{
    rs->UNITS = "SI";
    charts(1, 1, 1);
    rs->PDSETT(1) = 0.025f;
    WriteDesignCharts(*rs);
    const std::vector<std::string> p = lines("run.qn8p");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(numbers(p[1]), (std::vector<double>{0.025}));
    EXPECT_EQ(p[2], "    0.9144"); // 36 in x 0.0254
    EXPECT_EQ(numbers(p[3]), (std::vector<double>{600, 2000.0 * 1101}));

    const std::vector<std::string> r = lines("run.qn8o");
    EXPECT_EQ(r[7], "     - SETTLEMENT,    0.0250 M");
    EXPECT_EQ(r[9], "   LENGTH          DIAMETER, M");
    EXPECT_EQ(r[10], "     (M)      0.91"); // 36 / 39.37
    EXPECT_EQ(r[11], "                   TOP LOAD, KN");
    // 600 / 39.37 = 15.24 m; 2202000 lb / 224.8201 = 9794.50 kN.
    EXPECT_EQ(r[12], "    15.24  9794.50");
}

TEST_F(DesignChartWriterTest, ReportListsShortestLengthFirstInBlocksOfSevenDiameters)
{
    charts(1, 8, 3);
    WriteDesignCharts(*rs);
    const std::vector<std::string> r = lines("run.qn8o");
    std::vector<std::string> expected = {
        "",
        "",
        "",
        "     DESIGN CHART CURVES",
        "     -------------------",
        "",
        "",
        "     - SETTLEMENT,     0.500 IN",
        "",
        "   LENGTH          DIAMETER, FT",
        "    (FT)      3.00     3.50     4.00     4.50     5.00     5.50     6.00",
        "                   TOP LOAD, TONS",
        "    30.00  1103.00  1203.00  1303.00  1403.00  1503.00  1603.00  1703.00",
        "    40.00  1102.00  1202.00  1302.00  1402.00  1502.00  1602.00  1702.00",
        "    50.00  1101.00  1201.00  1301.00  1401.00  1501.00  1601.00  1701.00",
        "",
        "   LENGTH          DIAMETER, FT",
        "    (FT)      6.50",
        "                   TOP LOAD, TONS",
        "    30.00  1803.00",
        "    40.00  1802.00",
        "    50.00  1801.00",
    };
    EXPECT_EQ(r, expected);
}

TEST_F(DesignChartWriterTest, NothingWithoutChartsAndCountsStayInsideTheStorage)
{
    rs->IChart = 0;
    charts(1, 1, 1);
    WriteDesignCharts(*rs);
    EXPECT_TRUE(lines("run.qn8p").empty());

    // A length counter left one past the last length (the loop's limit) writes 100 lengths.
    rs = std::make_unique<RunState>();
    rs->ch.openWrite(Channel::PlotData, "run.qn8p");
    rs->ch.openWrite(Channel::Report, "run.qn8o");
    rs->UNITS = "EN";
    rs->IChart = 1;
    charts(1, 1, 100);
    rs->ILEN = 101;
    WriteDesignCharts(*rs);
    const std::vector<std::string> p = lines("run.qn8p");
    EXPECT_EQ(numbers(p[0]), (std::vector<double>{1, 1, 100}));
    EXPECT_EQ(p.size(), 3u + 100u);
}

TEST_F(DesignChartWriterTest, NonFiniteChartLoadIsWrittenAsZeroAndNoted)
{
    charts(1, 1, 2);
    rs->CHARTS.QCHART(1)(1)(2) = std::numeric_limits<float>::infinity();
    WriteDesignCharts(*rs);
    EXPECT_EQ(rs->endStatus, 3);
    const std::vector<std::string> p = lines("run.qn8p");
    EXPECT_EQ(numbers(p[4]), (std::vector<double>{480, 0}));
    const std::vector<std::string> notes = lines("run.qn8r");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1], " WARNING: DESIGN-CHART VALUE NOT FINITE AT SETTLEMENT  1, DIAMETER  1, LENGTH   2; 0.0 WRITTEN");
}
