#include "core/case_context.h"
#include "core/run_state.h"
#include "engine/test_layers.h"
#include "engine/tz_test_lines.h"
#include "run/soil_tip_stage.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace quarn::engine;
using namespace quarn::test;
using quarn::Int;
using quarn::Real;
namespace fs = std::filesystem;

namespace {

class TzStageFilesTest : public quarn::test::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Channels& ch = rs.ch;
        ch.openWrite(Channel::Chart, "CHART.DAT");
        ch.openWrite(Channel::Report, "pile.qn8o");
        ch.openWrite(Channel::RunNotes, "pile.qn8r");
        ch.openWrite(Channel::TzListing, "pile.qn8z");
        ch.openWrite(Channel::QwScratch, "pile.qn8w");
        ch.openWrite(Channel::TzPlotScratch, "pile.qn8t");
        ch.openWrite(Channel::QwPlotScratch, "pile.qn8q");
        ch.openWrite(Channel::LoadDistScratch, "pile.qn8l");
        rs.IUNIT = 1;
        rs.UNITS = "EN";
        rs.EPILE = 4.0e6f;
    }

    // Two layers of 20 ft with 0.72 tsf (10 psi) of unit side resistance throughout; a
    // straight 3-ft shaft with its tip at 30 ft, in the lower layer, one element per foot.
    void setUpProfile(Int upper, Int lower, Real bottom = 40)
    {
        rs.layers = test::makeProfile({{static_cast<Real>(upper), 20}, {static_cast<Real>(lower), bottom}});
        cs.tzRecords.resetForRun(rs.layers);
        for (int e : {2, 3}) {
            cs.tzRecords.layer(e).FSTOP = 0.72f;
            cs.tzRecords.layer(e).FSBOT = 0.72f;
        }
        setUpCase(1, 1, 3, 30);
    }

    void setUpCase(Int caseNumber, Int IDIA, Real diameter, Real tip)
    {
        cs.caseNumber = caseNumber;
        rs.IDIA = IDIA;
        rs.ILEN = 1;
        rs.DGH = tip;
        cs.DIAM = cs.BASE = diameter;
        cs.TZTIP = tip;
        cs.TZQULT = 100;
        cs.TZBELL = 0;
        cs.ITIP = 3;
        cs.NPT = static_cast<Int>(tip);
        for (Int r = 1; r <= cs.NPT; ++r) {
            cs.rows(r).L = r;
            cs.rows(r).x = static_cast<Real>(r);
            cs.rows(r).FS = 0.72f;
        }
    }

    Int run()
    {
        return SoilTipLoadSettlement(rs, cs);
    }

    void closeFiles() { EXPECT_EQ(rs.ch.closeAll(), ""); }

    std::vector<std::string> lines(const char* name) const
    {
        if (!fs::exists(dir() / name))
            return {};
        return readCrlfLines(dir() / name);
    }

    // The sections as the driver appends them to the plot-data file.
    std::vector<std::string> appended() const
    {
        std::vector<std::string> all;
        for (const char* name : {"pile.qn8t", "TZDIAM.DAT", "pile.qn8q", "pile.qn8l"}) {
            const std::vector<std::string> l = lines(name);
            all.insert(all.end(), l.begin(), l.end());
        }
        return all;
    }

    RunState rs;
    CaseContext cs;
};

} // namespace

TEST_F(TzStageFilesTest, SandTipFirstCaseWritesEveryFileInOrder)
{
    setUpProfile(2, 1); // clay over sand, tip in the sand
    rs.PrintTZCurves = 1;
    rs.NTZ = 2;
    rs.TZDEP(1) = 10;
    rs.TZDEP(2) = 30;
    rs.IChart = 1;
    rs.NPOINTPD = 2;
    rs.PDSETT(1) = 0.25f;
    rs.PDSETT(2) = 0.5f;
    ASSERT_EQ(run(), 0);
    closeFiles();

    const auto report = lines("pile.qn8o");
    expectInOrder(report, {"ADDITIONAL TZ CURVES", "NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY",
                           "RESULT FROM TREND", "T-Z CURVE", "RESULT FROM UPPER-BOUND LINE",
                           "RESULT FROM LOWER-BOUND LINE", "AXIAL LOAD VS SETTLEMENT CURVES",
                           "RESULT FROM TREND", "TOP  LOAD", "RESULT FOR DEFINED SETTLEMENTS",
                           "RESULT FROM UPPER-BOUND LINE", "RESULT FROM LOWER-BOUND LINE"});
    EXPECT_EQ(countLines(report, isTableRow), 3 * 15 + 2);
    EXPECT_EQ(countLines(report, isCurveRecord), 3 * 2); // the additional curves of three bounds
    EXPECT_EQ(countLines(report, isCurvePoint), 3 * 2 * 10);
    // Additional curve 1 at 10 ft lies in the clay: 10 psi x 0.51 at 0.001 x 36 in.
    EXPECT_EQ(firstLine(report, isCurveRecord), "            1         10      0.1000E+02");

    const auto listing = lines("pile.qn8z");
    expectInOrder(listing, {"TZ CURVE DATA", "SHAFT DIAMETER           =    3.0000  FT",
                            "SHAFT LENGTH             =   30.0000  FT", "RESULT FROM TREND (AVERAGED) LINE",
                            "T-Z CURVE   NO. OF", "RESULT FROM UPPER-BOUND LINE", "T-Z CURVE",
                            "RESULT FROM LOWER-BOUND LINE", "T-Z CURVE"});
    EXPECT_EQ(countLines(listing, isCurveRecord), 3 * 10);
    EXPECT_EQ(countLines(listing, isCurvePoint), 3 * 10 * 10);
    EXPECT_EQ(countContaining(listing, "PSI"), 3);

    const auto qw = lines("pile.qn8w");
    expectInOrder(qw, {"QW CURVE DATA", "VARIATION DIAMETER       =         1", "SHAFT DIAMETER",
                       "SHAFT LENGTH", "RESULT FROM TREND", "TIP   LOAD", "RESULT FROM UPPER-BOUND LINE",
                       "TIP   LOAD", "RESULT FROM LOWER-BOUND LINE", "TIP   LOAD"});
    EXPECT_EQ(countLines(qw, isCurvePoint), 3 * 10);

    EXPECT_EQ(lines("pile.qn8q").front(), "    1      3.00   10");
    EXPECT_EQ(lines("TZDIAM.DAT").size(), 1u);
    EXPECT_EQ(countLines(lines("pile.qn8l"), isThreeE10), 15 * 30);


    const AppendedSections s = readAppendedSections(appended(), true, 30);
    EXPECT_EQ(s.additional, 2);
    EXPECT_EQ(s.side, 10);
    EXPECT_EQ(s.qw, 1);
    EXPECT_EQ(s.distributionCurves, 15);

    // CHART.DAT: the case record, then per settlement its record and the head element's row.
    const auto chart = lines("CHART.DAT");
    ASSERT_EQ(chart.size(), 5u);
    EXPECT_EQ(static_cast<int>(wordsOf(chart[0]).size()), 6);
    EXPECT_EQ(static_cast<int>(wordsOf(chart[1]).size()), 4);
    EXPECT_TRUE(isThreeE10(chart[2]));
    EXPECT_EQ(static_cast<int>(wordsOf(chart[3]).size()), 4);
    EXPECT_TRUE(isThreeE10(chart[4]));

    // TZDATA.DAT holds the lower bound's call: its curves, the tip curve, 15 movement tables.
    const auto tzdata = lines("TZDATA.DAT");
    expectInOrder(tzdata, {"NOTE: TZ CURVE DATA ARE AVAILABLE", "T-Z CURVE", "TIP   LOAD",
                           "ASSUMED TIP MOVEMENT", "DEPTH   LOAD"});
    EXPECT_EQ(countLines(tzdata, isCurveRecord), 10);
    EXPECT_EQ(countContaining(tzdata, "ASSUMED TIP MOVEMENT"), 15);
    EXPECT_EQ(std::count(tzdata.begin(), tzdata.end(), "1"), 16);
    EXPECT_EQ(tzdata.back(), "1");

    // The chart loads of the trend are stored for the design charts: inches and pounds.
    EXPECT_FLOAT_EQ(rs.LOADSET.DDIA(1), 36.0f);
    EXPECT_FLOAT_EQ(rs.CHARTS.DLEN(1), 360.0f);
    EXPECT_GT(rs.CHARTS.QCHART(2)(1)(1), rs.CHARTS.QCHART(1)(1)(1));
}

TEST_F(TzStageFilesTest, ClayTipInSiOverTwoDiametersListsTheFirstAndAddsAQwCurvePerDiameter)
{
    setUpProfile(1, 2); // sand over clay, tip in the clay
    rs.IUNIT = 2;
    rs.UNITS = "SI";
    rs.EPILE = 27600000; // kN/m2 as read
    ASSERT_EQ(run(), 0);
    // The last tip movement is 0.05 x 36 in = 1.8 in, in metres.
    EXPECT_NEAR(rs.LOADSET.bound(1)[14].tipMovement, 1.8f / 39.37f, 1e-6f);
    // Clay trend tip at 5 % of 36 in: 0.97 x 200000 lb x 4.448 / 1000 = 862.9 kN.
    EXPECT_NEAR(rs.LOADSET.bound(1)[14].tipLoad, 862.912f, 0.01f);
    setUpCase(2, 2, 3.5f, 30);
    ASSERT_EQ(run(), 0);
    closeFiles();

    const auto listing = lines("pile.qn8z");
    EXPECT_EQ(countContaining(listing, "SHAFT DIAMETER           =    0.9144  M"), 1);
    EXPECT_EQ(countContaining(listing, "SHAFT LENGTH             =    9.1440  M"), 1);
    EXPECT_EQ(countContaining(listing, "RESULT FROM"), 3);
    EXPECT_EQ(countLines(listing, isCurveRecord), 3 * 10);
    EXPECT_EQ(countContaining(listing, "           NO.      POINTS         M.              KPA              M."), 3);
    // Curve 6, the first of the clay, 12.01 in below its top: 252.01 in = 6.401 m.
    EXPECT_EQ(countContaining(listing, "            6         10      0.6401E+01"), 3);

    const auto qw = lines("pile.qn8w");
    expectInOrder(qw, {"QW CURVE DATA", "VARIATION DIAMETER       =         1", "RESULT FROM TREND",
                       "RESULT FROM LOWER-BOUND LINE", "VARIATION DIAMETER       =         2",
                       "SHAFT DIAMETER           =    1.0668  M", "RESULT FROM TREND",
                       "RESULT FROM LOWER-BOUND LINE"});
    EXPECT_EQ(countLines(qw, isCurvePoint), 6 * 10);
    EXPECT_EQ(std::count(qw.begin(), qw.end(), std::string(12, ' ') + "KN." + std::string(16, ' ') + "M."), 6);

    const auto qwPlot = lines("pile.qn8q");
    ASSERT_EQ(qwPlot.size(), 22u);
    EXPECT_EQ(qwPlot[0], "    1      0.91   10");
    EXPECT_EQ(qwPlot[11], "    2      1.07   10");

    const AppendedSections s = readAppendedSections(appended(), false, 30);
    EXPECT_EQ(s.side, 10);
    EXPECT_EQ(s.qw, 2);
    EXPECT_EQ(s.distributionCurves, 15); // the first case's only
}

TEST_F(TzStageFilesTest, AFirstCaseInRockStillLeavesReadableSections)
{
    // The first case went to a rock method; the second diameter's tip is in soil.
    setUpProfile(2, 1);
    rs.PrintTZCurves = 1;
    rs.NTZ = 1;
    rs.TZDEP(1) = 10;
    setUpCase(2, 2, 3.5f, 30);
    ASSERT_EQ(run(), 0);
    closeFiles();

    EXPECT_EQ(lines("pile.qn8t"), (std::vector<std::string>{"           0", "           0"}));
    EXPECT_EQ(lines("TZDIAM.DAT"), std::vector<std::string>{"           1"});
    EXPECT_EQ(countContaining(lines("pile.qn8o"), "ADDITIONAL TZ CURVES"), 0);
    EXPECT_EQ(countContaining(lines("pile.qn8z"), "TZ CURVE DATA"), 0);
    EXPECT_EQ(countContaining(lines("pile.qn8w"), "VARIATION DIAMETER       =         2"), 1);
    const AppendedSections s = readAppendedSections(appended(), true, 30);
    EXPECT_EQ(s.additional, 0);
    EXPECT_EQ(s.side, 0);
    EXPECT_EQ(s.qw, 1);
    EXPECT_EQ(s.distributionCurves, 0);
}

TEST_F(TzStageFilesTest, ClayTipBelowTheProfileEndsWithStatus4AndReadableSections)
{
    setUpProfile(1, 2, 40);
    setUpCase(1, 1, 3, 45); // 5 ft below the last layer
    rs.LOADSET.bound(2)[0].topLoad = 7; // left from nothing: must stay untouched
    EXPECT_EQ(run(), 4);
    closeFiles();

    const auto report = lines("pile.qn8o");
    EXPECT_EQ(countContaining(report, "THE VALUE OF X = 0.54E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE"), 1);
    EXPECT_EQ(countContaining(report, "RESULT FROM"), 0);
    EXPECT_EQ(countContaining(lines("pile.qn8r"), "IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE"), 1);
    // The side curves were listed before the tip failed; no tip curve, no movements.
    EXPECT_EQ(countLines(lines("pile.qn8z"), isCurveRecord), 10);
    EXPECT_TRUE(lines("pile.qn8q").empty());
    EXPECT_TRUE(lines("pile.qn8l").empty());
    EXPECT_EQ(countContaining(lines("TZDATA.DAT"), "ASSUMED TIP MOVEMENT"), 0);
    const AppendedSections s = readAppendedSections(appended(), false, 45);
    EXPECT_EQ(s.side, 10);
    EXPECT_EQ(s.qw, 0);
    EXPECT_EQ(rs.LOADSET.bound(2)[0].topLoad, 7.0f);
}

TEST_F(TzStageFilesTest, ACaseWithoutElementsIsSkippedWithAMessage)
{
    setUpProfile(1, 1);
    cs.NPT = 0;
    rs.LOADSET.bound(1)[3].topLoad = 12; // a previous case's curve
    EXPECT_EQ(run(), 0);
    closeFiles();

    const auto report = lines("pile.qn8o");
    expectInOrder(report, {"AXIAL LOAD VS SETTLEMENT CURVES",
                           "NO SHAFT ELEMENTS IN THIS CASE: THE LOAD-SETTLEMENT ANALYSIS IS SKIPPED"});
    EXPECT_EQ(countContaining(report, "NO SHAFT ELEMENTS"), 1);
    EXPECT_EQ(countContaining(lines("pile.qn8r"), "NO SHAFT ELEMENTS"), 1);
    EXPECT_EQ(rs.LOADSET.bound(1)[3].topLoad, 0.0f);
    EXPECT_FALSE(fs::exists(dir() / "TZDATA.DAT"));
    const AppendedSections s = readAppendedSections(appended(), false, 0);
    EXPECT_EQ(s.side, 0);
    EXPECT_EQ(s.qw, 0);
}

TEST_F(TzStageFilesTest, AnAdditionalDepthBelowTheProfileIsSkippedWithOneWarning)
{
    setUpProfile(2, 1);
    rs.PrintTZCurves = 1;
    rs.NTZ = 3;
    rs.TZDEP(1) = 10;
    rs.TZDEP(2) = 41; // 12 in below the last layer
    rs.TZDEP(3) = 40; // the last layer's bottom
    ASSERT_EQ(run(), 0);
    closeFiles();

    const auto report = lines("pile.qn8o");
    expectInOrder(report, {"ADDITIONAL TZ CURVES", "THE VALUE OF X = 0.492E+03 IS BEYOND",
                           "RESULT FROM TREND", "AXIAL LOAD VS SETTLEMENT CURVES"});
    EXPECT_EQ(countContaining(report, "IS BEYOND THE EXTENT"), 1);
    EXPECT_EQ(countContaining(lines("pile.qn8r"), "IS BEYOND THE EXTENT"), 1);
    // Curves 1 and 2 at 10 and 40 ft in each bound's table.
    EXPECT_EQ(countContaining(report, "            2         10      0.4000E+02"), 3);
    const AppendedSections s = readAppendedSections(appended(), true, 30);
    EXPECT_EQ(s.additional, 2);
    EXPECT_EQ(s.side, 10);
}

TEST_F(TzStageFilesTest, AShaftWithoutStiffnessEndsWithStatus5AndWritesNothingNotFinite)
{
    setUpProfile(1, 1);
    rs.EPILE = 0; // no rigidity: the first element's compression is not finite
    EXPECT_EQ(run(), 5);
    closeFiles();

    const std::string warning = "THE LOAD TRANSFER ANALYSIS GAVE NO FINITE VALUE, BOUND 1,";
    EXPECT_EQ(countContaining(lines("pile.qn8o"), warning), 1);
    EXPECT_EQ(countContaining(lines("pile.qn8r"), warning), 1);
    // Tip movement 1 of 1e-5 in, the element at the tip with its middle 6 in above it (354 in).
    EXPECT_EQ(countContaining(lines("pile.qn8r"), "TIP MOVEMENT = 0.100E-04 IN., ELEMENT AT DEPTH = 0.354E+03 IN."), 1);
    EXPECT_EQ(countContaining(lines("pile.qn8o"), "RESULT FROM"), 0);
    EXPECT_TRUE(lines("pile.qn8l").empty());
    for (const char* name : {"pile.qn8o", "pile.qn8z", "pile.qn8w", "pile.qn8t", "pile.qn8q", "TZDATA.DAT"})
        for (const std::string& l : lines(name)) { // a field of stars is a value that did not fit
            if (l.find("WARNING") == std::string::npos) {
                EXPECT_EQ(l.find('*'), std::string::npos) << name << ": " << l;
            }
        }
    const AppendedSections s = readAppendedSections(appended(), false, 30);
    EXPECT_EQ(s.side, 10);
    EXPECT_EQ(s.qw, 1);
}

TEST_F(TzStageFilesTest, WithADesignLoadTheListingsGiveTheDesignLength)
{
    setUpProfile(1, 1);
    rs.METHOD = 1;
    rs.DGH = 0; // what the side pass leaves without an intermediate geomaterial
    ASSERT_EQ(run(), 0);
    closeFiles();
    EXPECT_EQ(countContaining(lines("pile.qn8w"), "SHAFT LENGTH             =   30.0000  FT"), 1);
    EXPECT_EQ(countContaining(lines("pile.qn8z"), "SHAFT LENGTH             =   30.0000  FT"), 1);
}
