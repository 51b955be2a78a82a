/*
 * Runs the whole engine through EngineMain on project files written into the test folder, each
 * with a names file, and checks every output file. The first project is an English sand-tip run
 * over two diameters and two lengths, so four cases, with design charts and additional t-z curves.
 * The second is a single SI clay-tip case with neither. Lines are counted by shape and by
 * contained text, and headings are checked for order. The four appended sections are re-read word
 * by word. appendedSections also checks that the plot-data file ends with exactly those lines,
 * each padded to 80 columns.
 */
#include "run/engine_main.h"
#include "run_files.h"
#include "temp_dir.h"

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

const std::string kE = R"(-?0\.\d{4}E[+-]\d{2})";
const std::regex kTableRow("^ *" + kE + "( +" + kE + "){3}$");
// Unlike the direct stage test, these patterns allow trailing blanks at the end of a line.
const std::regex kCurveRecord("^ {8}[ \\d]{4}\\d {9}10 +" + kE + " *$");
const std::regex kTipPoint("^ +" + kE + " +" + kE + " *$");

int count(const std::vector<std::string>& lines, const std::regex& re)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return std::regex_match(l, re); }));
}

int countContaining(const std::vector<std::string>& lines, const std::string& text)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

void expectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& texts)
{
    std::size_t at = 0;
    for (const std::string& t : texts) {
        while (at < lines.size() && lines[at].find(t) == std::string::npos)
            ++at;
        ASSERT_LT(at, lines.size()) << "missing, or out of order: \"" << t << "\"";
        ++at;
    }
}

std::vector<std::string> words(const std::vector<std::string>& lines)
{
    std::vector<std::string> w;
    for (const std::string& l : lines) {
        std::istringstream s(l);
        std::string x;
        while (s >> x)
            w.push_back(x);
    }
    return w;
}

// True only when from_chars consumes the whole word as an int.
bool isInteger(const std::string& w)
{
    int v = 0;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

bool isNumber(const std::string& w)
{
    char* end = nullptr;
    std::strtod(w.c_str(), &end);
    // strtod leaves end at the terminator of an empty string, so the empty check is needed for ""
    // to count as not a number.
    return !w.empty() && *end == '\0';
}

// What the program's reader takes from the appended sections: counts and curves.
struct Sections {
    std::vector<int> curveCounts; // [additional,] side, Q-w
    int distributionCurves = 0;
};

// The leading count groups are [additional,] side and Q-w, and the last group is Q-w. Each curve's
// first three words differ by kind: t-z curves are integer, integer, real, and Q-w curves are
// integer, real, integer. Hence the pair take(!qw) and take(qw). Twenty reals follow each curve
// head. Any remaining words must form 15 distribution curves of 3 × NPT reals each.
Sections readSections(const std::vector<std::string>& lines, bool additional, int NPT)
{
    Sections s;
    const std::vector<std::string> w = words(lines);
    std::size_t at = 0;
    auto take = [&](bool integer) {
        if (at >= w.size()) {
            ADD_FAILURE() << "the sections end too early";
            return std::string("0");
        }
        const std::string& x = w[at++];
        EXPECT_TRUE(integer ? isInteger(x) : isNumber(x)) << "not a number: " << x;
        return x;
    };
    if (w.empty())
        return s;
    const int tzCounts = additional ? 2 : 1;
    for (int c = 0; c < tzCounts + 1; ++c) {
        const int n = std::stoi(take(true));
        s.curveCounts.push_back(n);
        const bool qw = c == tzCounts;
        for (int k = 0; k < n; ++k) {
            // t-z: curve number, 10, depth; Q-w: diameter index, diameter, 10.
            take(true);
            take(!qw);
            take(qw);
            for (int i = 0; i < 20; ++i)
                take(false);
        }
    }
    if (at == w.size())
        return s;
    for (int c = 0; c < 15; ++c, ++s.distributionCurves)
        for (int i = 0; i < 3 * NPT; ++i)
            take(false);
    EXPECT_EQ(at, w.size()) << "words left after the load distribution";
    return s;
}

class TzStageRunTest : public quarn::test::TempDirTest {
protected:
    fs::path project() const { return dir() / "pile.qn8d"; }

    Int run(const char* text)
    {
        writeFile(project(), text);
        writeNamesFile(project());
        RunState rs;
        // Starting at -1 means a run that leaves the status unset fails the check for 0.
        Int ISTAT = -1;
        EngineMain(rs, ISTAT);
        return ISTAT;
    }
    std::vector<std::string> lines(const char* ext) const { return readCrlfLines(withExtension(project(), ext)); }
    std::vector<std::string> file(const char* name) const { return readCrlfLines(dir() / name); }

    // The first case header of the plot-data file gives NPT + 2.
    int firstCaseElements() const
    {
        const std::vector<std::string> w = words(lines(".qn8p"));
        return w.size() > 1 ? std::stoi(w[1]) - 2 : -1;
    }

    // The four sections the driver appends, each line padded to 80 characters, end the
    // plot-data file in this order.
    std::vector<std::string> appendedSections() const
    {
        std::vector<std::string> all;
        for (const fs::path& p : {withExtension(project(), ".qn8t"), dir() / "TZDIAM.DAT",
                                  withExtension(project(), ".qn8q"), withExtension(project(), ".qn8l")}) {
            // Each line is padded to 80 columns before the tail of the plot-data file is compared
            // with it.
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
    // On failure the run-notes file is printed to help diagnose the run.
    ASSERT_EQ(run(kSandTipProject), 0) << readFile(withExtension(project(), ".qn8r"));
    const int NPT = firstCaseElements();
    ASSERT_GT(NPT, 0);

    // Report: the additional curves once, then per case the heading and three bound tables,
    // the trend's followed by its defined settlements.
    const auto report = lines(".qn8o");
    EXPECT_EQ(countContaining(report, "ADDITIONAL TZ CURVES"), 1);
    // Two diameters by two lengths give four cases.
    EXPECT_EQ(countContaining(report, "AXIAL LOAD VS SETTLEMENT CURVES"), 4);
    EXPECT_EQ(countContaining(report, "RESULT FOR DEFINED SETTLEMENTS"), 4);
    // One heading for the additional curves, and one for each case.
    EXPECT_EQ(countContaining(report, "RESULT FROM TREND (AVERAGED) LINE"), 1 + 4);
    // For each case, three bounds of 15 rows plus two defined-settlement rows.
    EXPECT_EQ(count(report, kTableRow), 4 * (3 * 15 + 2));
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
    EXPECT_EQ(count(listing, kCurveRecord), 3 * 15);
    EXPECT_EQ(countContaining(listing, "TIP   LOAD"), 2 * 3);
    // 3 bounds × 15 curves × 10 side points, plus 2 diameters × 3 bounds × 10 tip points.
    EXPECT_EQ(count(listing, kTipPoint), 3 * 15 * 10 + 2 * 3 * 10); // side and tip points

    EXPECT_EQ(file("TZDIAM.DAT"), std::vector<std::string>{"           2"});
    const Sections s = readSections(appendedSections(), true, NPT);
    // Two additional curves, 15 side curves and two Q-w curves, one for each diameter.
    EXPECT_EQ(s.curveCounts, (std::vector<int>{2, 15, 2}));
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
    EXPECT_EQ(count(report, kTableRow), 3 * 15);

    const auto listing = lines(".qn8z");
    expectInOrder(listing, {"TZ CURVE DATA", "SHAFT DIAMETER           =    0.9000  M",
                            "RESULT FROM TREND", "T-Z CURVE", "KPA", "RESULT FROM UPPER-BOUND LINE",
                            "RESULT FROM LOWER-BOUND LINE", "QW CURVE DATA",
                            "VARIATION DIAMETER       =         1", "TIP   LOAD", "KN."});
    EXPECT_EQ(count(listing, kCurveRecord), 3 * 10);
    EXPECT_EQ(countContaining(listing, "TIP   LOAD"), 3);

    EXPECT_EQ(file("TZDIAM.DAT"), std::vector<std::string>{"           1"});
    EXPECT_EQ(lines(".qn8q").front(), "    1      0.90   10");
    const Sections s = readSections(appendedSections(), false, NPT);
    // No additional count comes first: 10 side curves, then one Q-w curve for the single diameter.
    EXPECT_EQ(s.curveCounts, (std::vector<int>{10, 1}));
    EXPECT_EQ(s.distributionCurves, 15);

    EXPECT_TRUE(file("CHART.DAT").empty()); // no design charts
    const auto tzdata = file("TZDATA.DAT");
    EXPECT_EQ(countContaining(tzdata, "ASSUMED TIP MOVEMENT"), 15);
    EXPECT_EQ(countContaining(tzdata, "TIP   LOAD"), 1 + 15); // a diameter head lists its tip curve
}
