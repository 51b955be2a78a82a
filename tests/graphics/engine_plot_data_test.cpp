/*
 * Runs the engine library on every sample project, then reads the plot file it wrote back through
 * ReadPlotData and checks the plots against the counts in that file's own header. projectsToRun
 * collects the .qn8d projects that become the test's parameters, and projectValues takes the
 * project values the reader needs from fixed rows and positions of the project file. SetUp gives
 * each run a fresh temporary working folder and loads the library. run writes names.dat into that
 * folder and calls the library's IQUARN entry. TearDown unloads the library, restores the working
 * folder and deletes the temporary one.
 */
#include "graphics/model/plot_data_reader.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quarn {
namespace {

namespace fs = std::filesystem;

const char* const kRunExtensions[] = {".qn8o", ".qn8p", ".qn8r", ".qn8z", ".qn8w", ".qn8t", ".qn8q", ".qn8l"};

// Both folders are taken relative to the source tree; sorting fixes the order of the runs and of
// their test names.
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

// Each line becomes the numbers it starts with, and reading stops at the first word that is not a
// number. A line with none gives an empty row, so row k is always line k+1 of the file; "2 0 1"
// gives {2, 0, 1}.
std::vector<std::vector<double>> numberLines(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::vector<std::vector<double>> lines;
    for (std::string line; std::getline(in, line);) {
        std::istringstream items(line);
        std::vector<double> v;
        double x;
        while (items >> x)
            v.push_back(x);
        lines.push_back(v);
    }
    return lines;
}

// What the program holds of the project when it reads the plot data, from the project file.
TPlotDataProject projectValues(const fs::path& project)
{
    // Rows and positions follow the project file's layout, counted from zero, and row 2 holds the
    // option values read below by position.
    const auto l = numberLines(project);
    TPlotDataProject pd;
    pd.fUnits = static_cast<int>(l[1][0]);
    const std::vector<double>& o = l[2];
    pd.KCYCL = static_cast<int>(o[1]);
    pd.NLRFD = static_cast<int>(o[5]);
    pd.IPENT = static_cast<int>(o[6]);
    pd.IChart = static_cast<int>(o[7]);
    pd.PrintTZCurves = static_cast<int>(o[10]);
    pd.DSTART = l[3][0];
    pd.FST = l[4][3];
    pd.FSB = l[4][4];
    // DIAMINCR is read only when a chart is asked for, and its row moves down by one when IPENT is
    // positive: IPENT 0 reads row 5, IPENT 1 reads row 6.
    if (pd.IChart > 0)
        pd.DIAMINCR = l[pd.IPENT > 0 ? 6 : 5][2];
    return pd;
}

// Runs the engine module on a copy of one project in a folder of its own.
class EnginePlotDataTest : public ::testing::TestWithParam<fs::path> {
protected:
    void SetUp() override
    {
        // The test changes the process-wide working folder, so the old one is kept for TearDown to
        // restore.
        saved = fs::current_path();
        // mkdtemp replaces the trailing XXXXXX in place, so tmpl then holds the name of the folder
        // it created; this needs a writable buffer, which data() of a non-const string gives.
        std::string tmpl = (fs::temp_directory_path() / "quarn-plot-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
        // The run works inside this folder, so anything written relative to the working folder
        // lands here and is removed in TearDown.
        fs::current_path(folder);
        // RTLD_NOW resolves every symbol at load, so a missing one fails here and not in the
        // middle of a run.
        library = dlopen(QUARN_BIN_DIR "/libQuarn2017_DLL.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
    }
    void TearDown() override
    {
        // SetUp can stop before the load or at a failed one, which leaves library null.
        if (library)
            dlclose(library);
        fs::current_path(saved);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(folder, ec);
    }

    int run(const fs::path& project)
    {
        // names.dat holds a fixed first line, the project path, then one path per output
        // extension, each line ending in CR LF.
        std::ofstream names(folder / "names.dat", std::ios::binary);
        names << "2017.8.12\r\n" << project.string() << "\r\n";
        for (const char* ext : kRunExtensions) {
            fs::path p = project;
            p.replace_extension(ext);
            names << p.string() << "\r\n";
        }
        // Closed before the call so all of the file is flushed to disk before the library runs.
        names.close();
        // IQUARN is looked up as a function of two 32-bit integers; if it is missing run returns
        // -1, which fails the caller's check against 0.
        auto entry = reinterpret_cast<int32_t (*)(int32_t, int32_t)>(dlsym(library, "IQUARN"));
        return entry ? entry(8, 12) : -1;
    }

    fs::path saved, folder;
    void* library = nullptr;
};

TEST_P(EnginePlotDataTest, PlotsHoldEveryCaseAndBound)
{
    // The copy sits in the temporary folder, so the output paths built from it in run point there
    // as well.
    const fs::path project = folder / GetParam().filename();
    fs::copy_file(GetParam(), project);
    ASSERT_EQ(run(project), 0);
    fs::path plotFile = project;
    plotFile.replace_extension(".qn8p");
    // The plot file's first line must hold exactly three numbers: the case count NL, the point
    // count NP and ID2.
    const std::vector<double> header = numberLines(plotFile).front();
    ASSERT_EQ(header.size(), 3u);
    const int NL = static_cast<int>(header[0]), NP = static_cast<int>(header[1]);
    const int ID2 = static_cast<int>(header[2]);

    TPlotCatalogue plots;
    TPlotDataProject pd = projectValues(project);
    TPlotResultFlags flags;
    std::vector<std::string> shown;
    // The callback gathers every message the reader would show; a correct file gives none.
    ASSERT_TRUE(ReadPlotData(plotFile.string(), true, plots, pd, flags,
                             [&](const std::string& s) { shown.push_back(s); }));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(pd.ID2, ID2);

    const TGraphPlot& skin = plots.Plot(TPlotCatalogue::pltSkin);
    // The skin plot holds one curve per load case, each of NP points.
    ASSERT_EQ(skin.LineCount(), NL);
    EXPECT_EQ(skin.Count(), NP);
    const TGraphPlot& axial = plots.Plot(TPlotCatalogue::pltAxial);
    ASSERT_EQ(axial.LineCount(), NL);
    // Each axial curve has 16 points, and index 15, the last, holds the head load and movement
    // checked below.
    EXPECT_EQ(axial.Count(), 16);
    for (int i = 0; i < NL; ++i) {
        EXPECT_GT(axial.Data(i, 15).x, 0) << "head load of case " << i + 1;
        EXPECT_GT(axial.Data(i, 15).y, 0) << "head movement of case " << i + 1;
        EXPECT_GT(skin.Data(i, NP - 1).y, 0) << "depth of case " << i + 1;
    }
    // The bound plots and the t-z sections come with a first case whose tip is in soil.
    const bool bounds = ID2 == 3;
    EXPECT_EQ(flags.showtzcurves, bounds);
    EXPECT_EQ(flags.showloadcurves, bounds);
    if (bounds) {
        EXPECT_GT(plots.Plot(TPlotCatalogue::pltUpper).Data(0, 15).x, 0);
        EXPECT_GT(plots.Plot(TPlotCatalogue::pltLower).Data(0, 15).x, 0);
        EXPECT_GT(plots.Plot(TPlotCatalogue::pltTz).LineCount(), 0);
        EXPECT_GT(plots.Plot(TPlotCatalogue::pltQw).LineCount(), 0);
        EXPECT_EQ(plots.Plot(TPlotCatalogue::pltLoad).LineCount(), 15);
        // The load plot holds 15 curves of NP - 2 points each.
        EXPECT_EQ(plots.Plot(TPlotCatalogue::pltLoad).Count(), NP - 2);
    }
    // With IChart 1 the first design chart must have curves and a caption that starts "Design
    // Chart (".
    if (pd.IChart == 1) {
        TGraphPlot& chart = plots.Chart(0);
        EXPECT_GT(chart.LineCount(), 0);
        EXPECT_GT(chart.Count(), 0);
        EXPECT_NE(chart.Caption.find("Design Chart ("), std::string::npos);
    }
}

// Each test is named after its project file's stem.
INSTANTIATE_TEST_SUITE_P(RunProjects, EnginePlotDataTest, ::testing::ValuesIn(projectsToRun()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); });

}  // namespace
}  // namespace quarn
