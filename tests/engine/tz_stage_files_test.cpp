/*
 * Runs the soil-tip load-settlement stage directly on a hand-built two-layer profile in English
 * units, then inspects every file it writes. SetUp opens all the stage's channels to files in the
 * test folder. setUpProfile, or setUpCase, fills the layers, the t-z records and the element rows
 * before run calls the stage. closeFiles must come before the files are read back; closeAll is
 * expected to report no error text. Report and listing files are checked for heading order and for
 * counts of lines shaped like E-edited numbers. The sections appended to the plot-data file are
 * re-read word by word, in the order and shapes the plot reader expects.
 */
#include "capacity/case_context.h"
#include "run/run_state.h"
#include "settlement/soil_tip_stage.h"
#include "temp_dir.h"
#include "test_layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace quarn::engine;
using quarn::Int;
using quarn::Real;
namespace fs = std::filesystem;

namespace {

// A number as the E edit descriptor writes it.
const std::string kE = R"(-?0\.\d{4}E[+-]\d{2})";
// kE matches one number as an E edit descriptor with four mantissa digits writes it, for example
// "0.1000E+02" or "-0.1234E-03". A table row holds four of them.
const std::regex kTableRow("^ *" + kE + "( +" + kE + "){3}$");  // (E17.4,3E16.4)
// Eight blanks, the curve number in I5, the point count 10 in I11 (nine blanks and "10"), then the
// depth.
const std::regex kCurveRecord("^ {8}[ \\d]{4}\\d {9}10 +" + kE + "$"); // (8X,I5,I11,E16.4)
const std::regex kCurvePoint("^ {40} +" + kE + " +" + kE + "$");   // (40X,E17.4,E16.4)
const std::regex kTipPoint("^ +" + kE + " +" + kE + "$");          // (E18.4,E19.4)
const std::string kE3 = R"(-?0\.\d{3}E[+-]\d{2})";
// E10.3 leaves a blank before a positive mantissa but not before a negative one. After the 3X this
// makes three or four blanks before each of the three numbers.
const std::regex kThreeE10("^( {3} ?" + kE3 + "){3}$"); // (3(3X,E10.3)), (3X,E10.3,3X,E10.3,...)

int count(const std::vector<std::string>& lines, const std::regex& re)
{
    int n = 0;
    for (const std::string& l : lines)
        n += std::regex_match(l, re) ? 1 : 0;
    return n;
}

int countContaining(const std::vector<std::string>& lines, const std::string& text)
{
    int n = 0;
    for (const std::string& l : lines)
        n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}

std::string firstMatch(const std::vector<std::string>& lines, const std::regex& re)
{
    for (const std::string& l : lines)
        if (std::regex_match(l, re))
            return l;
    return {};
}

// Counts the words separated by whitespace.
int wordCount(const std::string& line)
{
    std::istringstream s(line);
    std::string w;
    int n = 0;
    while (s >> w)
        ++n;
    return n;
}

// Each text occurs in a later line than the one before it.
void expectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& texts)
{
    // Each search starts just after the previous match, so a text listed twice needs two lines. An
    // ASSERT failure inside this helper returns only from the helper, not from the calling test.
    std::size_t at = 0;
    for (const std::string& t : texts) {
        while (at < lines.size() && lines[at].find(t) == std::string::npos)
            ++at;
        ASSERT_LT(at, lines.size()) << "missing, or out of order: \"" << t << "\"";
        ++at;
    }
}

// The appended t-z, Q-w and load-distribution sections read word by word in the order the
// program's plot-data reader takes them; every word must be read and be a number.
struct PlotSections {
    // -1 means the count was not read: the sections were empty, or the additional curves were not
    // requested.
    int additional = -1; // count of the additional curves, when asked for
    int side = -1;       // count of the first case's side curves
    int qw = -1;         // count of the Q-w curves
    int distributionCurves = 0;
    std::vector<Real> qwDiameters;
};

// Flattens all lines into one word sequence, so line breaks do not matter to the reader. Each read
// takes the next word and records a failure if the word is not wholly an integer, or wholly a real
// number.
class WordReader {
public:
    explicit WordReader(const std::vector<std::string>& lines)
    {
        for (const std::string& l : lines) {
            std::istringstream s(l);
            std::string w;
            while (s >> w)
                words_.push_back(w);
        }
    }
    bool atEnd() const { return at_ == words_.size(); }
    int integer()
    {
        const std::string w = next();
        int v = 0;
        const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        EXPECT_TRUE(r.ec == std::errc() && r.ptr == w.data() + w.size()) << "not an integer: " << w;
        return v;
    }
    Real real()
    {
        const std::string w = next();
        char* end = nullptr;
        const double v = std::strtod(w.c_str(), &end);
        EXPECT_EQ(*end, '\0') << "not a number: " << w;
        return static_cast<Real>(v);
    }

private:
    std::string next()
    {
        // Past the last word it records a failure and returns "0", so the reading that follows
        // still works.
        if (at_ == words_.size()) {
            ADD_FAILURE() << "the sections end too early";
            return "0";
        }
        return words_[at_++];
    }
    std::vector<std::string> words_;
    std::size_t at_ = 0;
};

// Each t-z curve is its number, the point count (which must be 10) and a depth, followed by 10
// pairs of reals.
void readCurves(WordReader& rd, int n)
{
    for (int c = 0; c < n; ++c) {
        rd.integer();
        EXPECT_EQ(rd.integer(), 10);
        rd.real();
        for (int i = 0; i < 20; ++i)
            rd.real();
    }
}

// Reads, in order: the additional count and curves if requested, the side count and curves, then
// the Q-w count and its curves. Each Q-w curve is an index, the diameter, the point count 10 and
// 20 reals. If words remain after that, exactly 15 load-distribution curves of 3 × NPT reals each
// must follow, with nothing after them.
PlotSections readPlotSections(const std::vector<std::string>& appended, bool additional, int NPT)
{
    PlotSections s;
    WordReader rd(appended);
    if (rd.atEnd())
        return s;
    if (additional) {
        s.additional = rd.integer();
        readCurves(rd, s.additional);
    }
    s.side = rd.integer();
    readCurves(rd, s.side);
    s.qw = rd.integer();
    for (int c = 0; c < s.qw; ++c) {
        rd.integer();
        s.qwDiameters.push_back(rd.real());
        EXPECT_EQ(rd.integer(), 10);
        for (int i = 0; i < 20; ++i)
            rd.real();
    }
    if (rd.atEnd())
        return s;
    for (int c = 0; c < 15; ++c, ++s.distributionCurves)
        for (int i = 0; i < 3 * NPT; ++i)
            rd.real();
    EXPECT_TRUE(rd.atEnd()) << "words left after the load distribution";
    return s;
}

class TzStageFilesTest : public quarn::test::TempDirTest {
protected:
    // Opens every channel the stage writes to a file in the test folder, sets English units, and
    // sets EPILE to 4.0e6.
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
        // The t-z records of layers 2 and 3 get an FSTOP and FSBOT of 0.72.
        for (int e : {2, 3}) {
            cs.tzRecords.layer(e).FSTOP = 0.72f;
            cs.tzRecords.layer(e).FSBOT = 0.72f;
        }
        setUpCase(1, 1, 3, 30);
    }

    // NPT is the tip depth taken as the element count, and row r lies at depth r. A 30-ft tip thus
    // gives 30 rows with FS of 0.72 each.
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
        Int ISTAT = 0;
        SoilTipLoadSettlement(rs, cs, ISTAT);
        return ISTAT;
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
    // The remaining settings request printed t-z curves at two extra depths, 10 and 30 ft, and
    // design-chart output at two settlements.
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
    // Three bounds of 15 table rows each, plus two rows for the defined settlements.
    EXPECT_EQ(count(report, kTableRow), 3 * 15 + 2);
    EXPECT_EQ(count(report, kCurveRecord), 3 * 2); // the additional curves of three bounds
    // Ten points for each additional curve.
    EXPECT_EQ(count(report, kCurvePoint), 3 * 2 * 10);
    // Additional curve 1 at 10 ft lies in the clay: 10 psi x 0.51 at 0.001 x 36 in.
    EXPECT_EQ(firstMatch(report, kCurveRecord), "            1         10      0.1000E+02");

    const auto listing = lines("pile.qn8z");
    expectInOrder(listing, {"TZ CURVE DATA", "SHAFT DIAMETER           =    3.0000  FT",
                            "SHAFT LENGTH             =   30.0000  FT", "RESULT FROM TREND (AVERAGED) LINE",
                            "T-Z CURVE   NO. OF", "RESULT FROM UPPER-BOUND LINE", "T-Z CURVE",
                            "RESULT FROM LOWER-BOUND LINE", "T-Z CURVE"});
    // Ten side curves for each of the three bounds.
    EXPECT_EQ(count(listing, kCurveRecord), 3 * 10);
    EXPECT_EQ(count(listing, kCurvePoint), 3 * 10 * 10);
    EXPECT_EQ(countContaining(listing, "PSI"), 3);

    const auto qw = lines("pile.qn8w");
    expectInOrder(qw, {"QW CURVE DATA", "VARIATION DIAMETER       =         1", "SHAFT DIAMETER",
                       "SHAFT LENGTH", "RESULT FROM TREND", "TIP   LOAD", "RESULT FROM UPPER-BOUND LINE",
                       "TIP   LOAD", "RESULT FROM LOWER-BOUND LINE", "TIP   LOAD"});
    EXPECT_EQ(count(qw, kTipPoint), 3 * 10);

    // The Q-w header gives diameter index 1, the 3.00 diameter and 10 points.
    EXPECT_EQ(lines("pile.qn8q").front(), "    1      3.00   10");
    EXPECT_EQ(lines("TZDIAM.DAT").size(), 1u);
    // Fifteen distribution curves, each one row per element of the 30.
    EXPECT_EQ(count(lines("pile.qn8l"), kThreeE10), 15 * 30);


    // The true argument expects the additional-curve count first; 30 is NPT.
    const PlotSections s = readPlotSections(appended(), true, 30);
    EXPECT_EQ(s.additional, 2);
    EXPECT_EQ(s.side, 10);
    EXPECT_EQ(s.qw, 1);
    EXPECT_EQ(s.distributionCurves, 15);

    // CHART.DAT: the case record, then per settlement its record and the head element's row.
    const auto chart = lines("CHART.DAT");
    // The case record, then two lines for each of the two settlements.
    ASSERT_EQ(chart.size(), 5u);
    EXPECT_EQ(wordCount(chart[0]), 6);
    EXPECT_EQ(wordCount(chart[1]), 4);
    EXPECT_TRUE(std::regex_match(chart[2], kThreeE10));
    EXPECT_EQ(wordCount(chart[3]), 4);
    EXPECT_TRUE(std::regex_match(chart[4], kThreeE10));

    // TZDATA.DAT holds the lower bound's call: its curves, the tip curve, 15 movement tables.
    const auto tzdata = lines("TZDATA.DAT");
    expectInOrder(tzdata, {"NOTE: TZ CURVE DATA ARE AVAILABLE", "T-Z CURVE", "TIP   LOAD",
                           "ASSUMED TIP MOVEMENT", "DEPTH   LOAD"});
    EXPECT_EQ(count(tzdata, kCurveRecord), 10);
    EXPECT_EQ(countContaining(tzdata, "ASSUMED TIP MOVEMENT"), 15);
    // Sixteen lines consisting of just "1", the last of them ending the file.
    EXPECT_EQ(std::count(tzdata.begin(), tzdata.end(), "1"), 16);
    EXPECT_EQ(tzdata.back(), "1");

    // The chart loads of the trend are stored for the design charts: inches and pounds.
    EXPECT_FLOAT_EQ(rs.LOADSET.DDIA(1), 36.0f);
    EXPECT_FLOAT_EQ(rs.CHARTS.DLEN(1), 360.0f);
    EXPECT_GT(rs.CHARTS.QCHART(2)(1)(1), rs.CHARTS.QCHART(1)(1)(1));
}
