#include "run/iquarn.h"

#include "engine/plot_file_walk.h"
#include "engine/run_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using quarn::test::PlotFileWalk;
using quarn::test::withExtension;

namespace {

// Every example project, and the test projects of the rock tips, mixed tips and charts.
std::vector<fs::path> projectsToRun()
{
    std::vector<fs::path> files;
    for (const char* folder : {"examples", "tests/engine/projects"})
        for (const auto& e : fs::directory_iterator(fs::path(QUARN_SOURCE_DIR) / folder))
            if (e.path().extension() == ".qn8d")
                files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

struct ProjectOptions {
    int KCYCL = 1, IChart = 0, PrintTZCurves = 0;
};

// The options line is the third line of a project file.
ProjectOptions readOptions(const fs::path& project)
{
    std::istringstream in(quarn::test::TempDirTest::readFile(project));
    std::string line;
    for (int k = 0; k < 3; ++k)
        std::getline(in, line);
    std::istringstream items(line);
    std::vector<double> v;
    double x;
    while (items >> x)
        v.push_back(x);
    ProjectOptions o;
    if (v.size() >= 11) {
        o.KCYCL = static_cast<int>(v[1]);
        o.IChart = static_cast<int>(v[7]);
        o.PrintTZCurves = static_cast<int>(v[10]);
    }
    return o;
}

// Values written with three significant digits: each is off by at most half a unit of
// its third digit, 0.005 of its size.
bool sumHolds(double total, double a, double b)
{
    return std::fabs(total - (a + b)) <= 0.005 * (std::fabs(total) + std::fabs(a) + std::fabs(b)) + 1e-6;
}
bool notBelow(double later, double earlier)
{
    return later >= earlier - 0.005 * (std::fabs(later) + std::fabs(earlier)) - 1e-6;
}

// The appended sections after a first case in soil: the additional t-z curves when asked,
// the side curves, the Q-w curves, then 15 load distributions over the first case's rows.
void expectAppendedSections(const PlotFileWalk& f, const ProjectOptions& o)
{
    std::vector<std::string> w = f.appended;
    std::size_t at = 0;
    const auto count = [&]() { return at < w.size() ? std::stoi(w[at++]) : -1; };
    const auto curves = [&](int n) { at += static_cast<std::size_t>(n) * 23; };
    if (o.PrintTZCurves == 1)
        curves(count());
    const int side = count();
    EXPECT_GT(side, 0);
    curves(side);
    const int qw = count();
    EXPECT_GT(qw, 0);
    curves(qw);
    at += 15u * static_cast<std::size_t>(f.cases.front().points - 2) * 3u;
    EXPECT_EQ(at, w.size()) << "appended words";
}

class ExampleRunTest : public quarn::test::TempDirTest, public ::testing::WithParamInterface<fs::path> {};

} // namespace

TEST_P(ExampleRunTest, RunsToEveryFileWithAReadablePlotFile)
{
    const fs::path project = dir() / GetParam().filename();
    fs::copy_file(GetParam(), project);
    quarn::test::writeNamesFile(project);
    ASSERT_EQ(IQUARN(8, 12), 0);
    for (const char* ext : {".qn8o", ".qn8r", ".qn8z", ".qn8p"})
        EXPECT_GT(fs::file_size(withExtension(project, ext)), 0u) << ext;
    EXPECT_EQ(readFile(withExtension(project, ".qn8r")).find("NOT FINITE"), std::string::npos);

    const ProjectOptions o = readOptions(project);
    PlotFileWalk f;
    try {
        f = quarn::test::walkPlotFile(withExtension(project, ".qn8p"), o.IChart >= 1);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    ASSERT_FALSE(f.cases.empty());
    EXPECT_EQ(f.cases.front().NCASE, static_cast<int>(f.cases.size()));
    for (std::size_t c = 0; c < f.cases.size(); ++c) {
        const auto& block = f.cases[c];
        ASSERT_FALSE(block.depthRows.empty()) << "case " << c + 1;
        EXPECT_EQ(block.firstDepth, block.depthRows.front()[0]);
        for (std::size_t r = 0; r < block.depthRows.size(); ++r) {
            const auto& v = block.depthRows[r];
            if (o.KCYCL == 1) {
                EXPECT_TRUE(sumHolds(v[3], v[1], v[2])) << "QU = QS + QB, case " << c + 1 << " row " << r + 1;
            }
            EXPECT_TRUE(sumHolds(v[6], v[4], v[5])) << "design total, case " << c + 1 << " row " << r + 1;
            if (r > 0) {
                EXPECT_GT(v[0], block.depthRows[r - 1][0]);
                EXPECT_TRUE(notBelow(v[1], block.depthRows[r - 1][1])) << "QS, case " << c + 1 << " row " << r + 1;
            }
        }
        // Movements grow point by point. Loads do too on a rock curve; a t-z bound may
        // lose head load past the peak of a softening clay curve.
        for (std::size_t k = 1; k < block.loadSettlement.size(); ++k) {
            if (k % 15 == 0)
                continue;
            const auto& now = block.loadSettlement[k];
            const auto& before = block.loadSettlement[k - 1];
            EXPECT_TRUE(notBelow(now[1], before[1])) << "top movement, case " << c + 1 << " row " << k + 1;
            EXPECT_TRUE(notBelow(now[3], before[3])) << "tip movement, case " << c + 1 << " row " << k + 1;
            if (block.bounds == 0) {
                EXPECT_TRUE(notBelow(now[0], before[0])) << "top load, case " << c + 1 << " row " << k + 1;
                EXPECT_TRUE(notBelow(now[2], before[2])) << "tip load, case " << c + 1 << " row " << k + 1;
            }
        }
        EXPECT_GT(block.loadSettlement[14][0], 0.0) << "case " << c + 1;
    }
    if (f.hasChart) {
        EXPECT_GE(f.chart.settlements, 1);
        EXPECT_LE(f.chart.diameters, 20);
        EXPECT_LE(f.chart.lengths, 100);
        EXPECT_GE(f.chart.diameters * f.chart.lengths, static_cast<int>(f.cases.size()));
    }
    if (f.cases.front().bounds == 3) {
        expectAppendedSections(f, o);
    } else {
        for (const std::string& word : f.appended)
            EXPECT_TRUE(std::isfinite(std::stod(word))) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(RunProjects, ExampleRunTest, ::testing::ValuesIn(projectsToRun()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); });

namespace {

class NotFiniteRunTest : public quarn::test::TempDirTest {};

} // namespace

TEST_F(NotFiniteRunTest, DecomposedRockWithoutBlowCountsOrModulusEndsWithStatus3)
{
    // No blow count and no modulus: the elastic socket solution has no stiffness at all.
    const std::string text =
        "Decomposed rock tip without blow counts or modulus\r\n1 \r\n2 1 1 1 1 2 0 0 0 0 0\r\n"
        "3 0 0 0 5 0 4000000\r\n2 10 30 2 3\r\n1 20 \r\n0.0 115 32 0 15 0 0 1 1 \r\n"
        "0.0 120 34 0 20 0 0 1 1 \r\n1 \r\n0.5 0.45 \r\n5 60 \r\n130 0 0.3 0 3 0 0 0.6 0.5 \r\n"
        "130 0 0.3 0 3 0 0 0.6 0.5 \r\n";
    const fs::path project = dir() / "pile.qn8d";
    writeFile(project, text);
    quarn::test::writeNamesFile(project);
    EXPECT_EQ(IQUARN(8, 12), 3);
    const std::string notes = readFile(withExtension(project, ".qn8r"));
    EXPECT_NE(notes.find("LOAD-SETTLEMENT VALUE NOT FINITE IN CASE    1 AT DEPTH     30.00"), std::string::npos);
    // Every word of the plot data is still a finite number, in a file the reader can walk.
    PlotFileWalk f;
    EXPECT_NO_THROW(f = quarn::test::walkPlotFile(withExtension(project, ".qn8p"), false));
    ASSERT_EQ(f.cases.size(), 1u);
    EXPECT_EQ(f.cases.front().bounds, 0);
    for (const char* ext : {".qn8o", ".qn8p"})
        EXPECT_EQ(readFile(withExtension(project, ext)).find("NaN"), std::string::npos) << ext;
}
