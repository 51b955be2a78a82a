#include "output/plot_data_writer.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace quarn::engine;
using quarn::Int;
using quarn::Real;

namespace {

// The run files a writer test reads back: the plot data, the report and the run notes.
class PlotDataWriterTest : public quarn::test::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        rs = std::make_unique<RunState>();
        rs->ch.openWrite(Channel::PlotData, "run.qn8p");
        rs->ch.openWrite(Channel::Report, "run.qn8o");
        rs->ch.openWrite(Channel::RunNotes, "run.qn8r");
        rs->UNITS = "EN";
        rs->NLRFD = 2;
        rs->FST = 2.0f;
        rs->FSB = 3.0f;
        rs->METHOD = 2;
        rs->layers.NLAYER = 2;
        rs->layers.KSOIL(2) = 1;
        rs->layers.KSOIL(3) = 4;
    }

    // Sand tip (entry 2) or strong rock tip (entry 3); two rows at 10 and 11 ft.
    CaseContext twoRowCase(Int tipEntry)
    {
        CaseContext cs;
        cs.caseNumber = 1;
        cs.ITIP = tipEntry;
        cs.caseLength = 11.0f;
        cs.NCASE = 1;
        cs.NPT = 2;
        // QS 100, QB 90: QU 190, QBD 130, QDN 80 (FST 2, FSB 3).
        cs.points(1) = {10.0f, 80.0f, 60.0f, 100.0f, 140.0f, 60.0f, 5.0f, 28.0f, 40.0f, 30.0f};
        cs.points(2) = {11.0f, 100.0f, 90.0f, 130.0f, 190.0f, 80.0f, 6.0f, 31.7f, 60.0f, 45.0f};
        return cs;
    }

    void fillLoadSet()
    {
        for (Int b = 1; b <= kBounds; ++b)
            for (int k = 0; k < kLoadSetPoints; ++k)
                rs->LOADSET.bound(b)[k] = {10.0f * b + k, 0.1f * (k + 1), 5.0f * b, 0.01f * (k + 1)};
    }

    std::vector<std::string> lines(const char* name)
    {
        rs->ch.closeAll();
        return readCrlfLines(dir() / name);
    }

    std::unique_ptr<RunState> rs;
};

} // namespace

TEST_F(PlotDataWriterTest, SoilTipBlockHasItsRowsAndThreeBounds)
{
    CaseContext cs = twoRowCase(2);
    fillLoadSet();
    WriteCasePlotData(*rs, cs);
    const std::vector<std::string> p = lines("run.qn8p");
    ASSERT_EQ(p.size(), 1u + 2u + 2u * 2u + 45u);
    EXPECT_EQ(numbers(p[0]), (std::vector<double>{1, 4, 3}));
    EXPECT_EQ(p[1], "   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ");
    EXPECT_EQ(p[2], "  0.100E+02   0.0   0.0  0.0 0.0  0.0  0.0 ");
    // Row 2: 11, 100, 90, 190, 100/2, 90/3, QDN 80.
    EXPECT_EQ(p[5], "  0.110E+02  0.100E+03  0.900E+02  0.190E+03  0.500E+02");
    EXPECT_EQ(p[6], "  0.300E+02  0.800E+02");
    // Sets 1, 2, 3 in turn, 15 points each.
    EXPECT_EQ(numbers(p[7]), (std::vector<double>{10, 0.1, 5, 0.01}));
    EXPECT_EQ(numbers(p[7 + 15]), (std::vector<double>{20, 0.1, 10, 0.01}));
    EXPECT_EQ(numbers(p[7 + 44]), (std::vector<double>{44, 1.5, 15, 0.15}));
    // The t-z stage prints its own tables: no single-curve table here.
    for (const std::string& l : lines("run.qn8o"))
        EXPECT_EQ(l.find("TOP  LOAD"), std::string::npos);
}

TEST_F(PlotDataWriterTest, RockTipBlockCarriesItsOwnCurveAfterASoilTip)
{
    // LOADSET sets 2 and 3 still hold what a soil-tip case left: the rock case writes 0
    // and its own fifteen rows, and prints them in the report.
    CaseContext cs = twoRowCase(3);
    fillLoadSet();
    WriteCasePlotData(*rs, cs);
    const std::vector<std::string> p = lines("run.qn8p");
    ASSERT_EQ(p.size(), 1u + 2u + 4u + 15u);
    EXPECT_EQ(numbers(p[0]), (std::vector<double>{1, 4, 0}));
    EXPECT_EQ(numbers(p.back()), (std::vector<double>{24, 1.5, 5, 0.15}));

    std::vector<std::string> r = lines("run.qn8o");
    ASSERT_EQ(r.size(), 3u + 15u);
    EXPECT_EQ(r[1], "                      TOP  LOAD     TOP MOVEMENT     ");
    EXPECT_EQ(r[2], "                         TONS             IN.       ");
    // 13X, then E17.4 twice.
    EXPECT_EQ(r[3], std::string(20, ' ') + "0.1000E+02       0.1000E+00");
}

TEST_F(PlotDataWriterTest, SiRockTipTableHeadingInKilonewtonsAndMetres)
{
    rs->UNITS = "SI";
    CaseContext cs = twoRowCase(3);
    WriteCasePlotData(*rs, cs);
    const std::vector<std::string> r = lines("run.qn8o");
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[1], "                      TOP  LOAD     TOP MOVEMENT        ");
    EXPECT_EQ(r[2], "                         kN              M             ");
}

TEST_F(PlotDataWriterTest, LrfdColumnsAreTheFactoredValuesOfTheRowItself)
{
    // Each row carries its own factored side and tip (a bell would shift the per-length
    // arrays): row 2 writes 60, 45 and their sum 105.
    rs->NLRFD = 1;
    CaseContext cs = twoRowCase(2);
    WriteCasePlotData(*rs, cs);
    const std::vector<std::string> p = lines("run.qn8p");
    EXPECT_EQ(numbers(p[5]), (std::vector<double>{11, 100, 90, 190, 60}));
    EXPECT_EQ(numbers(p[6]), (std::vector<double>{45, 105}));
}

TEST_F(PlotDataWriterTest, EmptyTableWritesTheHeaderAndTheZeroRows)
{
    CaseContext cs = twoRowCase(2);
    cs.NPT = 0;
    cs.points(1) = {};
    WriteCasePlotData(*rs, cs);
    const std::vector<std::string> p = lines("run.qn8p");
    ASSERT_EQ(p.size(), 3u + 45u);
    EXPECT_EQ(numbers(p[0]), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(p[2], "  0.000E+00   0.0   0.0  0.0 0.0  0.0  0.0 ");
}

TEST_F(PlotDataWriterTest, CaseWithoutBlockStillPrintsARockCurve)
{
    // A shorter length of a design-chart run feeds the charts only.
    CaseContext cs = twoRowCase(3);
    cs.writePlotBlock = false;
    WriteCasePlotData(*rs, cs);
    EXPECT_TRUE(lines("run.qn8p").empty());
    EXPECT_EQ(lines("run.qn8o").size(), 18u);
}

TEST_F(PlotDataWriterTest, NonFiniteValuesAreWrittenAsZeroAndNoted)
{
    CaseContext cs = twoRowCase(3);
    cs.points(2).QB = std::numeric_limits<float>::quiet_NaN();
    rs->LOADSET.bound(1)[4].topLoad = std::numeric_limits<float>::infinity();
    WriteCasePlotData(*rs, cs);
    EXPECT_EQ(rs->endStatus, 3);
    const std::vector<std::string> p = lines("run.qn8p");
    // QB and QB / FSB of row 2.
    EXPECT_EQ(numbers(p[5]), (std::vector<double>{11, 100, 0, 190, 50}));
    EXPECT_EQ(numbers(p[6]), (std::vector<double>{0, 80}));
    EXPECT_EQ(numbers(p[7 + 4])[0], 0.0);
    for (const std::string& l : p)
        EXPECT_EQ(l.find('*'), std::string::npos) << l;
    const std::vector<std::string> notes = lines("run.qn8r");
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[1], " WARNING: CAPACITY VALUE NOT FINITE IN CASE    1 AT DEPTH     11.00; 0.0 WRITTEN");
    EXPECT_EQ(notes[5], " WARNING: LOAD-SETTLEMENT VALUE NOT FINITE IN CASE    1 AT DEPTH     11.00; 0.0 WRITTEN");
}

TEST_F(PlotDataWriterTest, DepthCurvesEndAtTheGivenLength)
{
    // 12 m is 39.37 ft: the table's last row is the next whole foot, 40 ft (12.192 m).
    rs->UNITS = "SI";
    CaseContext cs = twoRowCase(2);
    cs.caseLength = 12.0f * 3.2808f;
    cs.points(1) = {11.8872f, 1120.0f, 450.0f, 0.0f, 1570.0f, 0.0f, 7.5f, 0.0f, 500.0f, 180.0f};
    cs.points(2) = {12.192f, 1160.0f, 452.0f, 0.0f, 1612.0f, 0.0f, 7.7f, 0.0f, 522.0f, 181.0f};
    const Real t = (12.0f - 11.8872f) / (12.192f - 11.8872f);
    struct Case {
        int NLRFD;
        std::array<Real, 7> last;
    };
    for (const Case& c : {Case{1, {12.0f, 1120 + 40 * t, 450 + 2 * t, 1570 + 42 * t, 500 + 22 * t, 180 + t, 680 + 23 * t}},
                          Case{2, {12.0f, 1120 + 40 * t, 450 + 2 * t, 1570 + 42 * t, (1120 + 40 * t) / 2,
                                   (450 + 2 * t) / 3, 0.0f}}}) {
        rs->NLRFD = c.NLRFD;
        const std::array<Real, 7> row = plotDepthRow(*rs, cs, 2);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(row[i], c.last[i], 1e-3 * std::abs(c.last[i])) << c.NLRFD << " " << i;
        if (c.NLRFD == 1) {
            EXPECT_NEAR(row[6], c.last[6], 1e-3 * c.last[6]);
        }
        // The rows above the length stay as computed.
        EXPECT_EQ(plotDepthRow(*rs, cs, 1)[0], 11.8872f);
    }

    // A length on a row, a design load (the design length is the last row) and a single row
    // reached from the origin.
    rs->NLRFD = 1;
    cs.caseLength = 12.192f * 3.2808f;
    EXPECT_EQ(plotDepthRow(*rs, cs, 2)[3], 1612.0f);
    cs.caseLength = 12.0f * 3.2808f;
    rs->METHOD = 1;
    EXPECT_EQ(plotDepthRow(*rs, cs, 2)[0], 12.192f);
    rs->METHOD = 2;
    cs.NPT = 1;
    cs.points(1) = cs.points(2);
    const std::array<Real, 7> single = plotDepthRow(*rs, cs, 1);
    EXPECT_NEAR(single[0], 12.0f, 1e-4);
    EXPECT_NEAR(single[3], 1612.0f * 12.0f / 12.192f, 0.01);
}
