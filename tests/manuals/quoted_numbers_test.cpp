// Every number either manual quotes from a run, checked against a run of the project it comes
// from: one table names, for each quote, the manual, its section, the text as the manual has
// it, the project (an example, a test project, or one of them with lines changed as the text
// says, or a project the text builds) and the lines of the run's report, run notes or plot data
// that hold the numbers. The test runs every project of the table through the analysis library
// and finds each quote in its section and each line in its file, so that an engine change that
// moves a quoted number fails here, not in a reader's hands; when it does, run the project,
// mend the text and the table together. A second table holds the figures the manuals work
// out by hand from numbers they give ("9 × 105 × 3.142 / 4 × 1.5² = 1670.17"): each
// expression is evaluated as the manual writes it and must give its figure at the figure's
// own rounding, so that a slip in a worked figure fails here too.

#include "data/evaluator.h"
#include "engine/run_files.h"
#include "run/engine_main.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quarn::test {
namespace {

namespace fs = std::filesystem;

// A project of the table: a file of the sources with some of its lines changed, or a whole
// text.
struct TProject {
    const char* name;
    const char* source;  // relative to the sources, or nullptr for text
    std::vector<std::pair<const char*, const char*>> edits;
    const char* text = nullptr;
};

// The whole projects Technical Manual 11.5 and 11.6 describe (English, ASD 2 and 3, a 3 ft
// shaft 25 ft long without ignored portions, clay to 10 ft over the geomaterial to 40 ft).
constexpr const char* kDecomposedRock =
    "Decomposed rock (Technical Manual 11.5)\r\n1 \r\n2 1 1 1 1 2 0 0 0 0 0\r\n3 0 0 0 0 0 4000000\r\n"
    "2 50 25 2 3\r\n2 10 \r\n0 120 0.0 1000 0 0 0 1 1 \r\n0 120 0.0 1000 0 0 0 1 1 \r\n0.55 0.55\r\n"
    "5 40 \r\n125 60 0.3 0 3 0 0 1 1 \r\n125 60 0.3 0 3 0 0 1 1 \r\n";
constexpr const char* kWeakRock =
    "Weak rock (Technical Manual 11.6)\r\n1 \r\n2 1 1 1 1 2 0 0 0 0 0\r\n3 0 0 0 0 0 4000000\r\n"
    "2 50 25 2 3\r\n2 10 \r\n0 120 0.0 1000 0 0 0 1 1 \r\n0 120 0.0 1000 0 0 0 1 1 \r\n0.55 0.55\r\n"
    "6 40 \r\n14400 2 7 30 3 0 200000 70 140 0 1 1 \r\n14400 2 7 30 3 0 200000 70 140 0 1 1 \r\n";

// Lines of the examples changed as the manuals say.
constexpr const char* kSandChoice = "2 1 1 1 1 2 1 0 0 0 1\r\n";
constexpr const char* kSandLengths = "3 10 60 2.5 3\r\n40 5\r\n";
constexpr const char* kSandLayer3 = "0.0 125 36 30 30 0 60000 1 1 \r\n0.0 125 37 30 35 0 60000 1 1 ";
constexpr const char* kRockChoice = "2 1 1 0.5 1 1 0 1 1 100 0\r\n";
constexpr const char* kRockCharts = "2 2 12 2.5 3\r\n7 1 0.3 5\r\n0.00254 0.00635 0.0127 0.01905 0.0254 \r\n";
constexpr const char* kRockShaft = "0.9 1.5 0 0 1.5 0 27600000";

const std::vector<TProject>& projects()
{
    static const std::vector<TProject> list = {
        {"sand_clay_english", "examples/sand_clay_english.qn8d", {}},
        {"belled_clay_design_load", "examples/belled_clay_design_load.qn8d", {}},
        {"clay_rock_si", "examples/clay_rock_si.qn8d", {}},
        {"gravels_multiple_lengths", "examples/gravels_multiple_lengths.qn8d", {}},
        {"published_two_clays_si", "tests/engine/projects/published_two_clays_si.qn8d", {}},
        // User's Manual 2.3: the interface angle of layer 3 left 0.
        {"sand_clay_interface_0",
         "examples/sand_clay_english.qn8d",
         {{kSandLayer3, "0.0 125 36 0 30 0 60000 1 1 \r\n0.0 125 37 0 35 0 60000 1 1 "}}},
        // User's Manual 3.4: -60000 instead of 60000 psf in the last layer.
        {"sand_clay_negative_end_bearing",
         "examples/sand_clay_english.qn8d",
         {{kSandLayer3, "0.0 125 36 30 30 0 -60000 1 1 \r\n0.0 125 37 30 35 0 -60000 1 1 "}}},
        // User's Manual 2.7: the design load of 100 tons.
        {"sand_clay_design_load_100",
         "examples/sand_clay_english.qn8d",
         {{kSandChoice, "1 1 1 1 1 2 0 0 0 0 1\r\n"}, {kSandLengths, "3 10 100 2.5 3\r\n"}}},
        // User's Manual 7.3: one length of 39.3 ft, and its SI twin made by the unit switch.
        {"sand_clay_39_3_ft",
         "examples/sand_clay_english.qn8d",
         {{kSandChoice, "2 1 1 1 1 2 0 0 0 0 1\r\n"}, {kSandLengths, "3 10 39.3 2.5 3\r\n"}}},
        {"sand_clay_si_twin_11_979_m",
         "tests/engine/projects/sand_clay_si_twin.qn8d",
         {{"2 1 1 0.3048 1 2 1 0 0 0 1\r\n", "2 1 1 0.3048 1 2 0 0 0 0 1\r\n"},
          {"3 3.048 18.288 2.5 3\r\n12.192 1.524\r\n", "3 3.048 11.97864 2.5 3\r\n"}}},
        // User's Manual 3.3: the diameters of 0.9 to 1.5 m (and 1.51 m) without design charts.
        {"clay_rock_si_diameters",
         "examples/clay_rock_si.qn8d",
         {{kRockChoice, "2 1 1 0.5 1 1 0 0 1 100 0\r\n"}, {kRockCharts, "2 2 12 2.5 3\r\n"}}},
        {"clay_rock_si_diameters_to_1_51",
         "examples/clay_rock_si.qn8d",
         {{kRockChoice, "2 1 1 0.5 1 1 0 0 1 100 0\r\n"},
          {kRockShaft, "0.9 1.51 0 0 1.5 0 27600000"},
          {kRockCharts, "2 2 12 2.5 3\r\n"}}},
        // User's Manual 1.5 and 7.2: a given length of 45.5 m (the rock deepened to 60 m).
        {"clay_rock_si_45_5_m",
         "examples/clay_rock_si.qn8d",
         {{kRockChoice, "2 1 1 0.5 1 1 0 0 1 100 0\r\n"},
          {kRockShaft, "0.9 0 0 0 1.5 0 27600000"},
          {kRockCharts, "2 2 45.5 2.5 3\r\n"},
          {"7 26 \r\n", "7 60 \r\n"}}},
        // Technical Manual 6.9 and 11.3: an 18 m shaft of 0.9 m.
        {"clay_rock_si_18_m",
         "examples/clay_rock_si.qn8d",
         {{kRockChoice, "2 1 1 0.5 1 1 0 0 1 100 0\r\n"},
          {kRockShaft, "0.9 0 0 0 1.5 0 27600000"},
          {kRockCharts, "2 2 18 2.5 3\r\n"}}},
        // Technical Manual 6.8 and 7: the belled example in uplift, R = 0.7, 30 ft.
        {"belled_clay_uplift_30_ft",
         "examples/belled_clay_design_load.qn8d",
         {{"1 1 0.7 2 1 1 0 0 0 0 0\r\n", "2 2 0.7 2 1 1 0 0 0 0 0\r\n"}, {"3 12 250 2 3\r\n", "3 12 30 2 3\r\n"}}},
        {"decomposed_rock", nullptr, {}, kDecomposedRock},
        {"weak_rock", nullptr, {}, kWeakRock},
    };
    return list;
}

// One number (or a few) as a manual quotes it, and where a run prints it: each line of lines
// (separated by "\n") is a run of blank-separated words that one line of the run's file holds
// in that order, "*" standing for any one word.
struct TQuote {
    const char* manual;
    const char* section;
    const char* quoted;
    const char* project;
    const char* file;  // ".qn8o" report, ".qn8r" run notes, ".qn8p" plot data
    const char* lines;
};

constexpr const char* kUM = "users_manual.md";
constexpr const char* kTM = "technical_manual.md";

const std::vector<TQuote>& quotes()
{
    static const std::vector<TQuote> list = {
        // User's Manual, the worked example and the other examples.
        {kUM, "2.3", "give QS 236.2 instead of 216.5 tons at 60 ft", "sand_clay_interface_0", ".qn8o",
         "60.0 15.7 236.2 138.9"},
        {kUM, "2.3", "give QS 236.2 instead of 216.5 tons at 60 ft", "sand_clay_english", ".qn8o", "60.0 15.7 216.5"},
        {kUM, "2.7", "| 40.0 | 10.5 | 102.6 | 81.5 | 184.0 | 129.7 | 68.2 | 17.57 |", "sand_clay_english", ".qn8o",
         "40.0 10.5 102.6 81.5 184.0 129.7 68.2 17.57"},
        {kUM, "2.7", "| 45.0 | 11.8 | 127.3 | 129.9 | 257.2 | 170.6 | 94.2 | 21.83 |", "sand_clay_english", ".qn8o",
         "45.0 11.8 127.3 129.9 257.2 170.6 94.2 21.83"},
        {kUM, "2.7", "| 50.0 | 13.1 | 154.5 | 132.9 | 287.4 | 198.8 | 106.1 | 21.95 |", "sand_clay_english", ".qn8o",
         "50.0 13.1 154.5 132.9 287.4 198.8 106.1 21.95"},
        {kUM, "2.7", "| 55.0 | 14.4 | 184.8 | 135.9 | 320.7 | 230.1 | 119.2 | 22.27 |", "sand_clay_english", ".qn8o",
         "55.0 14.4 184.8 135.9 320.7 230.1 119.2 22.27"},
        {kUM, "2.7", "| 60.0 | 15.7 | 216.5 | 138.9 | 355.4 | 262.8 | 132.9 | 22.62 |", "sand_clay_english", ".qn8o",
         "60.0 15.7 216.5 138.9 355.4 262.8 132.9 22.62"},
        {kUM, "2.7", "The first row of the table is the 9 ft length", "sand_clay_english", ".qn8o", "9.0 2.4 1.0 30.1"},
        {kUM, "2.7", "the tip resistance rises from 68.5 tons at 39 ft to 129.3 tons at 44 ft", "sand_clay_english",
         ".qn8o", "39.0 * * 68.5\n44.0 * * 129.3"},
        {kUM, "2.7", "a head load of 264.1 tons at a head movement of 0.57 in and 281.7 tons at 0.98 in",
         "sand_clay_english", ".qn8o", "0.2641E+03 0.5692E+00\n0.2817E+03 0.9766E+00"},
        {kUM, "2.7", "the upper bound gives 299.3 and 311.9 tons, the lower bound 226.4 and 251.6 tons",
         "sand_clay_english", ".qn8o", "0.2993E+03 0.5802E+00\n0.3119E+03 0.9855E+00\n0.2264E+03 0.5577E+00\n"
                                       "0.2516E+03 0.9677E+00"},
        {kUM, "2.7", "(0.1123 in at 159.8 tons, 0.0784 in at 123.8 tons)", "sand_clay_english", ".qn8o",
         "0.1598E+03 0.1123E+00\n0.1238E+03 0.7840E-01"},
        {kUM, "2.7", "at 15 ft (in the upper sand: peak load transfer 2.63 psi", "sand_clay_english", ".qn8o",
         "1 10 0.1500E+02\n0.2628E+01 0.4320E+00"},
        {kUM, "2.7", "50 ft (in the lower sand: 8.39 psi", "sand_clay_english", ".qn8o",
         "2 10 0.5000E+02\n0.8394E+01 0.4320E+00"},
        {kUM, "2.7", "55 ft 320.7 tons (QDN 119.2), 50 ft 287.4 tons (QDN 106.1), 45 ft 257.2 tons (QDN 94.2), "
                     "40 ft 184.0 tons (QDN 68.2)",
         "sand_clay_english", ".qn8o",
         "55.0 * * * 320.7 * 119.2\n50.0 * * * 287.4 * 106.1\n45.0 * * * 257.2 * 94.2\n40.0 * * * 184.0 * 68.2"},
        {kUM, "2.7", "QDN 98.7 tons at 47 ft and 101.0 tons at 48 ft", "sand_clay_english", ".qn8o",
         "47.0 * * * * * 98.7\n48.0 * * * * * 101.0"},
        {kUM, "2.7", "the report shows \"TOTAL LOAD = 100.0 TONS\"", "sand_clay_design_load_100", ".qn8o",
         "TOTAL LOAD = 100.0 TONS"},
        {kUM, "2.7", "the row 48.0 ft with QDN 101.0 tons", "sand_clay_design_load_100", ".qn8o",
         "47.0 * * * * * 98.7\n48.0 12.6 142.7 131.7 274.4 186.6 101.0 21.83"},
        {kUM, "2.9", "the table stops at 35 ft, the design length, with LRFD QU 251.32 tons", "belled_clay_design_load",
         ".qn8o", "35.0 10.8 143.5 466.4 609.9 64.7 186.6 251.32"},
        {kUM, "2.9", "case 1 (0.9 m, 12 m): LRFD QU 692.27 kN", "clay_rock_si", ".qn8o",
         "12.0 7.64 1137.76 450.69 1588.45 511.99 180.28 692.27"},
        {kUM, "2.9", "the 50 ft shaft: QU 645.4 tons, QDN 258.2 tons", "gravels_multiple_lengths", ".qn8o",
         "50.0 9.1 593.7 51.8 645.4 614.4 258.2"},
        // User's Manual, the windows, units and the report.
        {kUM, "3.3", "(the report prints 0.900, 1.052, 1.205 and 1.357 M", "clay_rock_si_diameters", ".qn8o",
         "DIAMETER OF STEM = 0.900 M\nDIAMETER OF STEM = 1.052 M\nDIAMETER OF STEM = 1.205 M\n"
         "DIAMETER OF STEM = 1.357 M"},
        {kUM, "3.3", "a maximum of 1.51 m adds a fifth diameter, printed 1.510 M", "clay_rock_si_diameters_to_1_51",
         ".qn8o", "DIAMETER OF STEM = 1.357 M\nDIAMETER OF STEM = 1.510 M"},
        {kUM, "3.4", "takes the tip resistance of the 60 ft shaft from 138.9 to 212.1 tons (+53 %)",
         "sand_clay_negative_end_bearing", ".qn8o", "60.0 15.7 216.5 212.1"},
        {kUM, "3.4", "The run notes get one line for each layer where a negative value fixed the tip",
         "sand_clay_negative_end_bearing", ".qn8r", "LAYER NO 3: THE MAXIMUM END BEARING IS NEGATIVE."},
        {kUM, "1.5", "a given length of 45.5 m is echoed \"SHAFT LENGTH = 45.501 M\"", "clay_rock_si_45_5_m", ".qn8o",
         "SHAFT LENGTH = 45.501 M\nPROPOSED DEPTH = 45.5 M"},
        {kUM, "7.1", "to one decimal: 11.979 m shows as \"12.0 M\"", "sand_clay_si_twin_11_979_m", ".qn8o",
         "PROPOSED DEPTH = 12.0 M\nSHAFT LENGTH = 11.979 M"},
        {kUM, "7.2", "45.5 m is echoed \"SHAFT LENGTH = 45.501 M\"", "clay_rock_si_45_5_m", ".qn8o",
         "SHAFT LENGTH = 45.501 M"},
        {kUM, "7.2", "(2.5 ft for the 3 ft shaft with a 7.5 ft bell at 45 degrees)", "belled_clay_design_load", ".qn8o",
         "END OF STEM TO BASE = 2.500 FT."},
        {kUM, "7.3", "for 39.3 ft, the row 40.0 ft", "sand_clay_39_3_ft", ".qn8o", "40.0 10.5 102.6 81.5 184.0"},
        {kUM, "7.3", "ends its English table at 40.0 ft with QU 184.0 tons", "sand_clay_39_3_ft", ".qn8o",
         "40.0 10.5 102.6 81.5 184.0"},
        {kUM, "7.3", "ends at the row printed 11.9 (11.887 m, the 39 ft row) with QU 1478.84 kN, 166.2 tons",
         "sand_clay_si_twin_11_979_m", ".qn8o", "11.9 7.81 869.63 609.20 1478.84"},
        {kUM, "7.3", "ends at the row printed 11.9 (11.887 m, the 39 ft row) with QU 1478.84 kN, 166.2 tons",
         "sand_clay_39_3_ft", ".qn8o", "39.0 10.2 97.8 68.5 166.2"},
        {kUM, "7.3", "the table ends at 35.0 ft with QS 143.5, QB 466.4, QU 609.9, LRFD QS 64.7, LRFD QB 186.6 and "
                     "LRFD QU 251.32 tons",
         "belled_clay_design_load", ".qn8o", "35.0 10.8 143.5 466.4 609.9 64.7 186.6 251.32"},
        {kUM, "7.5", "(for a 3 ft shaft: 0.00001, 0.00005, 0.0001, 0.005, 0.0075, 0.01, 0.025, 0.05, 0.075, 0.1, 0.25, "
                     "0.5, 0.625, 0.9 and 1.8 in)",
         "sand_clay_english", ".qn8o",
         "* * * 0.1000E-04\n* * * 0.5000E-04\n* * * 0.1000E-03\n* * * 0.5000E-02\n* * * 0.7500E-02\n"
         "* * * 0.1000E-01\n* * * 0.2500E-01\n* * * 0.5000E-01\n* * * 0.7500E-01\n* * * 0.1000E+00\n"
         "* * * 0.2500E+00\n* * * 0.5000E+00\n* * * 0.6250E+00\n* * * 0.9000E+00\n* * * 0.1800E+01"},
        {kUM, "7.6", "(\"- SETTLEMENT,    0.0191 M\")", "clay_rock_si", ".qn8o", "- SETTLEMENT, 0.0191 M"},
        {kUM, "8.2", "has 216, 139 and 355 tons there where the report prints QS 216.5, QB 138.9 and QU 355.4 tons",
         "sand_clay_english", ".qn8p", "0.600E+02 0.216E+03 0.139E+03 0.355E+03"},
        {kUM, "8.2", "has 216, 139 and 355 tons there where the report prints QS 216.5, QB 138.9 and QU 355.4 tons",
         "sand_clay_english", ".qn8o", "60.0 15.7 216.5 138.9 355.4"},
        {kUM, "10", "(216 tons where the report prints 216.5", "sand_clay_english", ".qn8p", "0.600E+02 0.216E+03"},
        {kUM, "10", "(216 tons where the report prints 216.5", "sand_clay_english", ".qn8o", "60.0 15.7 216.5"},
        {kUM, "7.6", "a 12 m shaft carries 1394.15 kN (0.9 m), 1968.84 kN (1.2 m) and 2684.15 kN (1.5 m)",
         "clay_rock_si", ".qn8o", "12.00 1394.15 1968.84 2684.15"},
        // Technical Manual.
        {kTM, "1.3", "(0.216E+03 for a side resistance the report prints 216.5)", "sand_clay_english", ".qn8p",
         "0.600E+02 0.216E+03"},
        {kTM, "1.3", "(0.216E+03 for a side resistance the report prints 216.5)", "sand_clay_english", ".qn8o",
         "60.0 15.7 216.5"},
        {kTM, "6.8", "WT = 15.3 tons, LRFD QS = 88.0, LRFD QB = 15.3, LRFD QU = 103.3 tons", "belled_clay_uplift_30_ft",
         ".qn8o", "30.0 9.5 194.8 15.3 210.1 88.0 15.3 103.30"},
        {kTM, "6.9", "printed 11399.69 kN (1281.3 tons)", "clay_rock_si_18_m", ".qn8o", "18.0 * * 11399.69"},
        {kTM, "7", "0.4133 × 15.32 = 6.33 tons", "belled_clay_uplift_30_ft", ".qn8o", "* * 0.6331E+01 0.5000E+00"},
        {kTM, "11.1", "(the report: \"END OF STEM TO BASE = 2.500 FT.\")", "belled_clay_design_load", ".qn8o",
         "END OF STEM TO BASE = 2.500 FT."},
        {kTM, "11.1", "(the report's QS rises by 5.5 tons between 21 and 22 ft)", "belled_clay_design_load", ".qn8o",
         "21.0 7.2 58.3\n22.0 7.4 63.8"},
        {kTM, "11.1", "The weighted average gives QB = 466.4 tons (report: 466.4)", "belled_clay_design_load", ".qn8o",
         "35.0 * * 466.4"},
        {kTM, "11.1", "LRFD QB = 0.4 × 466.4 = 186.6 tons (report: 186.6), LRFD QU = 251.3 tons > 250",
         "belled_clay_design_load", ".qn8o", "35.0 * * 466.4 * * 186.6 251.32"},
        {kTM, "11.1", "tip load 0.4133 × 466.4 = 192.8 tons (report: 0.1928E+03)", "belled_clay_design_load", ".qn8o",
         "0.1928E+03 0.5000E+00"},
        {kTM, "11.1", "(report: 0.6250, 0.9000, 1.800)", "belled_clay_design_load", ".qn8o",
         "* * * 0.6250E+00\n* * * 0.9000E+00\n* * * 0.1800E+01"},
        {kTM, "11.1", "(report: 0.3183E+03 tons at 0.5612 in)", "belled_clay_design_load", ".qn8o",
         "0.3183E+03 0.5612E+00 0.1928E+03 0.5000E+00"},
        {kTM, "11.1", "(report: 0.1403E-04)", "belled_clay_design_load", ".qn8o", "* 0.1403E-04 * 0.1000E-04"},
        {kTM, "11.2", "the report's QS rises from 154.1 to 192.6 tons between 20 and 22 ft", "gravels_multiple_lengths",
         ".qn8o", "20.0 3.6 154.1\n22.0 4.0 192.6"},
        {kTM, "11.3", "(the report's QS rises by 1553.1 kN per 0.5 m from 15 m down)", "clay_rock_si_18_m", ".qn8o",
         "15.0 9.54 4464.46\n15.5 9.86 6017.58\n16.0 10.18 7570.69"},
        {kTM, "11.3", "1281.3 tons = 11399.7 kN (report: 11399.69)", "clay_rock_si_18_m", ".qn8o",
         "18.0 11.45 13783.17 11399.69"},
        {kTM, "11.3", "(report: 0.2468E-02)", "clay_rock_si_18_m", ".qn8o", "* 0.2468E-02"},
        {kTM, "11.4", "the report's QS rises from 166.4 to 172.5 tons between 52 and 53 ft", "sand_clay_english",
         ".qn8o", "52.0 13.6 166.4\n53.0 13.9 172.5"},
        {kTM, "11.4", "the rise from 160.4 to 166.4 tons between 51 and 52 ft", "sand_clay_english", ".qn8o",
         "51.0 13.4 160.4\n52.0 13.6 166.4"},
        {kTM, "11.5", "(report: QS from 37.0 to 48.3 tons between 11 and 12 ft)", "decomposed_rock", ".qn8o",
         "11.0 2.9 37.0\n12.0 3.1 48.3"},
        {kTM, "11.5", "is 112.5 tons (report: 112.5)", "decomposed_rock", ".qn8o", "10.0 2.6 25.9 112.5"},
        {kTM, "11.5", "so QB of the 25 ft shaft (129.2 tons) is a little below that of 24 ft (129.4 tons)",
         "decomposed_rock", ".qn8o", "24.0 * * 129.4\n25.0 * * 129.2"},
        {kTM, "11.5", "(report, point 10: 0.2186E+03 tons at 0.1436 in)", "decomposed_rock", ".qn8o",
         "0.2186E+03 0.1436E+00"},
        {kTM, "11.5", "(report: 0.3341E+03 at 0.1595E+01 and 0.1914E+01)", "decomposed_rock", ".qn8o",
         "0.3341E+03 0.1595E+01\n0.3341E+03 0.1914E+01"},
        {kTM, "11.6", "(report: QS rises by 11.5 tons a foot in the weak rock)", "weak_rock", ".qn8o",
         "11.0 2.9 37.4\n12.0 3.1 48.9\n24.0 6.3 186.8\n25.0 6.5 198.3"},
        {kTM, "11.6", "= 127.2 tons at every length (report: 127.2)", "weak_rock", ".qn8o",
         "10.0 * * 127.2\n25.0 * * 127.2"},
        {kTM, "11.6", "(report: 0.6297E+02 tons at 0.6952E-02 in)", "weak_rock", ".qn8o", "0.6297E+02 0.6952E-02"},
        {kTM, "12.1", "| net tip resistance QB | 1669.95 kN | 1670.20 kN | +0.015 % |", "published_two_clays_si",
         ".qn8o", "11.0 19.40 1350.33 1670.20"},
        {kTM, "12.1", "| side resistance QS | 1347.74 kN | 1350.33 kN | +0.19 % |", "published_two_clays_si", ".qn8o",
         "11.0 19.40 1350.33 1670.20"},
    };
    return list;
}

// A figure a manual works out by hand: "EXPRESSION = FIGURE" as the section writes it, the
// expression of numbers only, with the manual's signs for times (× · x), minus (−), pi (π)
// and the square (²).
struct THandFigure {
    const char* manual;
    const char* section;
    const char* worked;
};

const std::vector<THandFigure>& handFigures()
{
    static const std::vector<THandFigure> list = {
        {kUM, "2.3", "60 + 2 x 3 + 1 = 67"},
        {kUM, "2.7", "216.5 + 138.9 = 355.4"},
        {kUM, "2.7", "216.5 + 46.3 = 262.8"},
        {kUM, "2.7", "86.6 + 46.3 = 132.9"},
        {kUM, "5.6", "6 × (1 + 0.2 × 15 / 7.5) = 8.4"},
        {kTM, "7", "0.4133 × 15.32 = 6.33"},
        {kTM, "10", "66.5 / 3.2808 = 20.2694"},
        {kTM, "11.1", "0.4 × 466.4 = 186.6"},
        {kTM, "11.1", "0.4133 × 466.4 = 192.8"},
        {kTM, "11.6", "(99800 + 26125) / 2000 = 62.96"},
        {kTM, "12.1", "9 × 105 × π/4 × 1.5² = 1669.95"},
        {kTM, "12.1", "0.4 × π × 1.5 × (50 × 8 + 105 × 3) = 1347.74"},
        {kTM, "12.1", "9 × 105 × 3.142 / 4 × 1.5² = 1670.17"},
        {kTM, "12.1", "20.885 / (2000 × 0.1124 × 0.3048²) = 1.000019"},
        {kTM, "12.1", "1670.17 × 20.885 / (2000 × 0.1124 × 0.3048²) = 1670.20"},
        {kTM, "12.1", "0.4 × 3.142 × 1.5 × (50 × 7.9248 + 105 × 3.048) = 1350.33"},
    };
    return list;
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// The manual's expression in the signs of the program's own expression evaluator.
std::string evaluatorText(std::string expression)
{
    for (const auto& [sign, written] : std::vector<std::pair<std::string, std::string>>{
             {"\u00d7", "*"}, {"\u00b7", "*"}, {" x ", " * "}, {"\u2212", "-"}, {"\u03c0", "pi"}, {"\u00b2", "^2"}})
        expression = replacedAll(expression, sign, written);
    return expression;
}

// The value written with as many decimals as the figure has.
std::string atRoundingOf(long double value, const std::string& figure)
{
    const std::size_t point = figure.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(figure.size() - point - 1);
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    return text;
}

std::string readFile(const fs::path& path)
{
    return ReadWholeFile(path.string());
}

std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> found;
    for (std::string word; in >> word;)
        found.push_back(word);
    return found;
}

std::string collapsed(const std::string& text)
{
    std::string out;
    for (const std::string& word : words(text))
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// Whether one line of text holds the words of wanted in that order, one after the other.
bool holdsLine(const std::string& text, const std::string& wanted)
{
    const std::vector<std::string> want = words(wanted);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> have = words(line);
        for (std::size_t start = 0; start + want.size() <= have.size(); ++start) {
            std::size_t k = 0;
            while (k < want.size() && (want[k] == "*" || want[k] == have[start + k]))
                ++k;
            if (k == want.size())
                return true;
        }
    }
    return false;
}

// The text of a manual's section: from its heading ("## 2.7 ...") to the next heading of its
// level or above; empty when there is no such heading.
std::string section(const std::string& markdown, const std::string& number)
{
    std::istringstream in(markdown);
    std::string text;
    int level = 0;
    for (std::string line; std::getline(in, line);) {
        std::smatch heading;
        const bool isHeading = std::regex_match(line, heading, std::regex("(#+) +(\\S+) .*\r?"));
        if (level > 0 && isHeading && static_cast<int>(heading[1].length()) <= level)
            break;
        if (level == 0 && isHeading && heading[2] == number)
            level = static_cast<int>(heading[1].length());
        if (level > 0)
            text += line + "\n";
    }
    return text;
}

std::string manualText(const char* manual)
{
    return readFile(fs::path(QUARN_SOURCE_DIR) / "docs/manuals" / manual);
}

// The project's text: its file with the edits made (each must find its line), or its own text.
std::string projectText(const TProject& project)
{
    if (!project.source)
        return project.text;
    std::string text = readFile(fs::path(QUARN_SOURCE_DIR) / project.source);
    EXPECT_FALSE(text.empty()) << project.source;
    for (const auto& [from, to] : project.edits) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << project.name << ": no line \"" << from << "\" in " << project.source;
        if (at != std::string::npos)
            text.replace(at, std::string(from).size(), to);
    }
    return text;
}

// Every project of the table run once through the analysis library; its status and files.
struct TRun {
    int status = -1;
    std::map<std::string, std::string> files;
};

class QuotedNumbers : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        runs_ = new std::map<std::string, TRun>;
        for (const TProject& project : projects()) {
            TTempFolder folder;
            const fs::path file = folder.Path() / (std::string(project.name) + ".qn8d");
            std::ofstream(file, std::ios::binary) << projectText(project);
            writeNamesFile(file);
            fs::current_path(folder.Path());
            engine::RunState rs;
            rs.clock = [] { return engine::LocalDateTime{2017, 8, 12, 9, 30, 5}; };
            TRun& run = (*runs_)[project.name];
            run.status = static_cast<int>(engine::EngineMain(rs));
            for (const char* extension : {".qn8o", ".qn8r", ".qn8p"})
                run.files[extension] = readFile(withExtension(file, extension));
        }
    }
    static void TearDownTestSuite()
    {
        delete runs_;
        runs_ = nullptr;
    }
    static std::map<std::string, TRun>* runs_;
};

std::map<std::string, TRun>* QuotedNumbers::runs_ = nullptr;

TEST_F(QuotedNumbers, EveryProjectRunsToItsEnd)
{
    for (const TProject& project : projects()) {
        const TRun& run = runs_->at(project.name);
        EXPECT_EQ(run.status, 0) << project.name << "\n" << run.files.at(".qn8r");
        EXPECT_FALSE(run.files.at(".qn8o").empty()) << project.name;
    }
}

TEST_F(QuotedNumbers, EveryQuoteIsInItsSectionAndItsNumbersInTheRun)
{
    std::set<std::string> used;
    for (const TQuote& quote : quotes()) {
        SCOPED_TRACE(std::string(quote.manual) + " " + quote.section + ": " + quote.quoted);
        const std::string text = section(manualText(quote.manual), quote.section);
        ASSERT_FALSE(text.empty()) << "no section " << quote.section;
        EXPECT_NE(collapsed(text).find(collapsed(quote.quoted)), std::string::npos)
            << "the section does not say this (any more): mend the table with the text";
        ASSERT_TRUE(runs_->count(quote.project)) << "no project " << quote.project;
        used.insert(quote.project);
        const std::string& output = runs_->at(quote.project).files.at(quote.file);
        std::istringstream lines(quote.lines);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(holdsLine(output, line))
                << quote.project << quote.file << " has no line with \"" << line
                << "\": run the project and mend the text and the table";
    }
    for (const TProject& project : projects())
        EXPECT_TRUE(used.count(project.name)) << project.name << " is quoted nowhere";
}

TEST(HandFigures, EveryWorkedFigureIsInItsSectionAndFollowsFromItsExpression)
{
    for (const THandFigure& figure : handFigures()) {
        SCOPED_TRACE(std::string(figure.manual) + " " + figure.section + ": " + figure.worked);
        const std::string text = section(manualText(figure.manual), figure.section);
        ASSERT_FALSE(text.empty()) << "no section " << figure.section;
        EXPECT_NE(collapsed(text).find(collapsed(figure.worked)), std::string::npos)
            << "the section does not say this (any more): mend the table with the text";
        const std::string worked = figure.worked;
        const std::size_t equals = worked.rfind(" = ");
        ASSERT_NE(equals, std::string::npos);
        const std::string stated = worked.substr(equals + 3);
        const long double value = EvaluateExpression(evaluatorText(worked.substr(0, equals)), '.');
        EXPECT_EQ(atRoundingOf(value, stated), stated) << "the expression gives " << static_cast<double>(value);
    }
}

// A slip of the kind a reader finds: the hand figure does not follow from its expression.
TEST(HandFigures, TheCheckCatchesASlip)
{
    EXPECT_EQ(evaluatorText("9 \u00d7 105 \u00d7 \u03c0/4 \u00d7 1.5\u00b2 \u2212 2 x 3"), "9 * 105 * pi/4 * 1.5^2 - 2 * 3");
    EXPECT_EQ(atRoundingOf(EvaluateExpression(evaluatorText("0.4 \u00d7 3.142 \u00d7 1.5 \u00d7 (50 \u00d7 7.925 + 105 \u00d7 3.048)"), '.'), "1350.31"),
              "1350.35");
    EXPECT_EQ(atRoundingOf(EvaluateExpression(evaluatorText("9 \u00d7 105 \u00d7 3.142 / 4 \u00d7 1.5\u00b2"), '.'), "1670.16"),
              "1670.17");
}

// The Technical Manual's marks of a number read off a run, "(report: N", "(report, point K: N"
// and "the report's QS rises from N" or "by N", name numbers the table holds.
TEST_F(QuotedNumbers, EveryReportNumberOfTheTechnicalManualIsInTheTable)
{
    const std::string markdown = manualText(kTM);
    int marks = 0;
    for (const char* pattern : {"\\(report(?:, point \\d+)?: ([0-9][0-9.E+\\-]*[0-9])",
                                "report's QS rises (?:from|by) ([0-9][0-9.]*[0-9])"}) {
        const std::regex mark(pattern);
        for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), mark); it != std::sregex_iterator();
             ++it) {
            ++marks;
            const std::string number = (*it)[1].str();
            bool found = false;
            for (const TQuote& quote : quotes())
                found = found || (std::string(quote.manual) == kTM && std::string(quote.quoted).find(number) != std::string::npos);
            EXPECT_TRUE(found) << "the Technical Manual quotes \"" << (*it)[0].str()
                               << "\" from a run; the table does not";
        }
    }
    EXPECT_GT(marks, 15);
}

// The line finder and the section reader of the table's check.
TEST(QuotedNumbersTools, FindLinesAndSections)
{
    const std::string report = "  60.0   15.7  216.5\r\n     TOTAL LOAD =     100.0 TONS\r\n";
    EXPECT_TRUE(holdsLine(report, "60.0 15.7 216.5"));
    EXPECT_TRUE(holdsLine(report, "60.0 * 216.5"));
    EXPECT_TRUE(holdsLine(report, "TOTAL LOAD = 100.0 TONS"));
    EXPECT_FALSE(holdsLine(report, "60.0 216.5"));
    EXPECT_FALSE(holdsLine(report, "15.7 216.5 100.0"));
    const std::string markdown = "# 2 A\n\ntwo\n\n## 2.7 B\n\nseven\n\n### Sub\n\nsub\n\n## 2.8 C\n\neight\n# 3 D\n";
    EXPECT_EQ(section(markdown, "2.7"), "## 2.7 B\n\nseven\n\n### Sub\n\nsub\n\n");
    EXPECT_NE(section(markdown, "2").find("eight"), std::string::npos);
    EXPECT_EQ(section(markdown, "2").find("# 3 D"), std::string::npos);
    EXPECT_TRUE(section(markdown, "9.9").empty());
}

}  // namespace
}  // namespace quarn::test
