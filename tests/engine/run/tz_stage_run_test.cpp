#include "engine/run_files.h"
#include "engine/tz_test_lines.h"
#include "run/engine_main.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace quarn::engine;
using namespace quarn::test;
using quarn::Int;
using quarn::test::withExtension;
using quarn::test::writeNamesFile;
namespace fs = std::filesystem;

namespace {

// Sand 0-20 ft, clay 20-45 ft, sand 45-80 ft; diameters 3 and 3.5 ft, lengths 60 and 50 ft
// (both tips in the lower sand), design charts at 0.5 and 1 in, additional curves at 15 and
// 50 ft.
const char* const kSandTipProject =
    "Sand tip, two diameters, two lengths, design charts\r\n"
    "1 \r\n"
    "2 1 1 5 1 2 0 1 0 0 1\r\n"
    "3 3.5 0 0 5 3 4000000\r\n"
    "3 10 60 2.5 3\r\n"
    "50 10 0.5 2\r\n"
    "0.5 1 \r\n"
    "1 20 \r\n"
    "0.0 115 32 0 12 0 0 1 1 \r\n"
    "0.0 120 34 0 18 0 0 1 1 \r\n"
    "1 \r\n"
    "0.5 0.45 \r\n"
    "2 45 \r\n"
    "0 110 0.0 1500 6 3000 0 1 1 \r\n"
    "0 112 0.0 2200 9 3000 0 1 1 \r\n"
    "0.55 0.5\r\n"
    "1 80 \r\n"
    "0.0 125 36 30 30 0 60000 1 1 \r\n"
    "0.0 125 37 30 35 0 60000 1 1 \r\n"
    "3 \r\n"
    "0.6 0.6 \r\n"
    "2\r\n"
    "15\r\n"
    "50\r\n";

// SI: sand 0-6 m over clay 6-20 m, one 0.9 m shaft 12 m long with its tip in the clay.
const char* const kClayTipProject =
    "Clay tip, SI\r\n"
    "2 \r\n"
    "2 1 1 1 1 2 0 0 0 0 0\r\n"
    "0.9 0.9 0 0 1.5 0.5 27600000\r\n"
    "2 3 12 2.5 3\r\n"
    "1 6 \r\n"
    "0.0 18 32 0 12 0 0 1 1 \r\n"
    "0.0 19 34 0 18 0 0 1 1 \r\n"
    "1 \r\n"
    "0.5 0.45 \r\n"
    "2 20 \r\n"
    "0 18 0.0 75 6 0 0 1 1 \r\n"
    "0 19 0.0 110 9 0 0 1 1 \r\n"
    "0.55 0.5\r\n";

class TzStageRunTest : public quarn::test::TempDirTest {
protected:
    fs::path project() const { return dir() / "pile.qn8d"; }

    Int run(const char* text)
    {
        writeFile(project(), text);
        writeNamesFile(project());
        RunState rs;
        Int ISTAT = EngineMain(rs);
        return ISTAT;
    }
    std::vector<std::string> lines(const char* ext) const { return readCrlfLines(withExtension(project(), ext)); }
    std::vector<std::string> file(const char* name) const { return readCrlfLines(dir() / name); }

    // The first case header of the plot-data file gives NPT + 2.
    int firstCaseElements() const
    {
        const std::vector<std::string> w = wordsOf(lines(".qn8p"));
        return w.size() > 1 ? std::stoi(w[1]) - 2 : -1;
    }

    // The four sections the driver appends, each line padded to 80 characters, end the
    // plot-data file in this order.
    std::vector<std::string> appendedSections() const
    {
        std::vector<std::string> all;
        for (const fs::path& p : {withExtension(project(), ".qn8t"), dir() / "TZDIAM.DAT",
                                  withExtension(project(), ".qn8q"), withExtension(project(), ".qn8l")}) {
            for (std::string l : readCrlfLines(p)) {
                l.resize(80, ' ');
                all.push_back(l);
            }
        }
        const std::vector<std::string> plot = lines(".qn8p");
        EXPECT_GE(plot.size(), all.size());
        if (plot.size() >= all.size()) {
            EXPECT_TRUE(std::equal(all.begin(), all.end(), plot.end() - static_cast<std::ptrdiff_t>(all.size())));
        }
        return all;
    }
};

} // namespace

TEST_F(TzStageRunTest, SandTipRunOverTwoDiametersAndTwoLengthsWritesEveryFile)
{
    ASSERT_EQ(run(kSandTipProject), 0) << readFile(withExtension(project(), ".qn8r"));
    const int NPT = firstCaseElements();
    ASSERT_GT(NPT, 0);

    // Report: the additional curves once, then per case the heading and three bound tables,
    // the trend's followed by its defined settlements.
    const auto report = lines(".qn8o");
    EXPECT_EQ(countContaining(report, "ADDITIONAL TZ CURVES"), 1);
    EXPECT_EQ(countContaining(report, "AXIAL LOAD VS SETTLEMENT CURVES"), 4);
    EXPECT_EQ(countContaining(report, "RESULT FOR DEFINED SETTLEMENTS"), 4);
    EXPECT_EQ(countContaining(report, "RESULT FROM TREND (AVERAGED) LINE"), 1 + 4);
    EXPECT_EQ(countLines(report, isTableRow), 4 * (3 * 15 + 2));
    expectInOrder(report, {"ADDITIONAL TZ CURVES", "RESULT FROM TREND", "RESULT FROM UPPER-BOUND LINE",
                           "RESULT FROM LOWER-BOUND LINE", "AXIAL LOAD VS SETTLEMENT CURVES",
                           "RESULT FROM TREND", "RESULT FOR DEFINED SETTLEMENTS",
                           "RESULT FROM UPPER-BOUND LINE", "RESULT FROM LOWER-BOUND LINE",
                           "CASE ANALYZED      :     2", "AXIAL LOAD VS SETTLEMENT CURVES",
                           "DESIGN CHART CURVES"});

    // t-z listing: the first case's 15 side curves for each bound, then, appended, the Q-w
    // data of both diameters.
    const auto listing = lines(".qn8z");
    expectInOrder(listing, {"TZ CURVE DATA", "SHAFT DIAMETER           =    3.0000  FT",
                            "SHAFT LENGTH             =   60.0000  FT", "RESULT FROM TREND",
                            "T-Z CURVE", "RESULT FROM UPPER-BOUND LINE", "RESULT FROM LOWER-BOUND LINE",
                            "QW CURVE DATA", "VARIATION DIAMETER       =         1",
                            "VARIATION DIAMETER       =         2"});
    EXPECT_EQ(countLines(listing, isCurveRecord), 3 * 15);
    EXPECT_EQ(countContaining(listing, "TIP   LOAD"), 2 * 3);
    EXPECT_EQ(countLines(listing, isCurvePoint), 3 * 15 * 10 + 2 * 3 * 10); // side and tip points

    EXPECT_EQ(file("TZDIAM.DAT"), std::vector<std::string>{"           2"});
    const AppendedSections s = readAppendedSections(appendedSections(), true, NPT);
    EXPECT_EQ(s.additional, 2);
    EXPECT_EQ(s.side, 15);
    EXPECT_EQ(s.qw, 2);
    EXPECT_EQ(s.distributionCurves, 15);
    EXPECT_EQ(static_cast<int>(lines(".qn8l").size()), 15 * NPT);

    // CHART.DAT: per case its record, then per settlement two records.
    EXPECT_EQ(file("CHART.DAT").size(), 4u * (1 + 2 * 2));
    // TZDATA.DAT holds the last call: the lower bound of the last case (no diameter head).
    const auto tzdata = file("TZDATA.DAT");
    EXPECT_EQ(countContaining(tzdata, "ASSUMED TIP MOVEMENT"), 15);
    EXPECT_EQ(countContaining(tzdata, "TIP   LOAD"), 15); // the movement headings only
    EXPECT_EQ(tzdata.back(), "1");
}

TEST_F(TzStageRunTest, ClayTipRunInSiWritesEveryFile)
{
    ASSERT_EQ(run(kClayTipProject), 0) << readFile(withExtension(project(), ".qn8r"));
    const int NPT = firstCaseElements();
    ASSERT_GT(NPT, 0);

    const auto report = lines(".qn8o");
    EXPECT_EQ(countContaining(report, "ADDITIONAL TZ CURVES"), 0);
    expectInOrder(report, {"AXIAL LOAD VS SETTLEMENT CURVES", "RESULT FROM TREND (AVERAGED) LINE",
                           "KN.", "RESULT FROM UPPER-BOUND LINE", "RESULT FROM LOWER-BOUND LINE"});
    EXPECT_EQ(countLines(report, isTableRow), 3 * 15);

    const auto listing = lines(".qn8z");
    expectInOrder(listing, {"TZ CURVE DATA", "SHAFT DIAMETER           =    0.9000  M",
                            "RESULT FROM TREND", "T-Z CURVE", "KPA", "RESULT FROM UPPER-BOUND LINE",
                            "RESULT FROM LOWER-BOUND LINE", "QW CURVE DATA",
                            "VARIATION DIAMETER       =         1", "TIP   LOAD", "KN."});
    EXPECT_EQ(countLines(listing, isCurveRecord), 3 * 10);
    EXPECT_EQ(countContaining(listing, "TIP   LOAD"), 3);

    EXPECT_EQ(file("TZDIAM.DAT"), std::vector<std::string>{"           1"});
    EXPECT_EQ(lines(".qn8q").front(), "    1      0.90   10");
    const AppendedSections s = readAppendedSections(appendedSections(), false, NPT);
    EXPECT_EQ(s.side, 10);
    EXPECT_EQ(s.qw, 1);
    EXPECT_EQ(s.distributionCurves, 15);

    EXPECT_TRUE(file("CHART.DAT").empty()); // no design charts
    const auto tzdata = file("TZDATA.DAT");
    EXPECT_EQ(countContaining(tzdata, "ASSUMED TIP MOVEMENT"), 15);
    EXPECT_EQ(countContaining(tzdata, "TIP   LOAD"), 1 + 15); // a diameter head lists its tip curve
}
