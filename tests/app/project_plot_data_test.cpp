/*
 * Checks that the project's fields and the soil-layer grid D feed the plot-data reader, and that
 * reading a run's plot file writes results back into the project and the result flags. The fixture
 * binds a project to a host whose tables are real. It also holds a plot catalogue and the flags.
 * `layers()` fills D and `read()` calls the reader, collecting into `shown` every message it would
 * display. The tests cover a field-by-field copy, a whole successful read, and failed reads of
 * missing or truncated files.
 */
#include "app/core/document/project_plot_data.h"

#include "data/main_tables.h"
#include "data/program_data.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

using test::TTempFolder;

// A host with real tables and no-op window, change and message hooks, so a project can be built
// without any user interface.
class TTablesHost : public TProjectHost {
public:
    TMainTables tables;
    TMainTables& Tables() override { return tables; }
    void CloseChildWindows() override {}
    void SetDataChanged(bool) override {}
    void ReloadUnitDialogs() override {}
    void ShowMessage(const std::string&) override {}
};

const std::string kEnglishRun = QUARN_SOURCE_DIR "/tests/graphics/fixtures/english_asd_two_diameters.qn8p";

class ProjectPlotDataTest : public ::testing::Test {
protected:
    TTablesHost host;
    TProgramData project{host};
    TPlotCatalogue plots;
    TResultFlags state;
    std::vector<std::string> shown;

    // D is resized to the new row count first, so rows from an earlier call never remain; each row
    // fills only the soil type and bottom depth columns.
    void layers(const std::vector<TSoilLayerRow>& rows)
    {
        TGridTable& D = *host.tables.D;
        D.SetRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < D.RowCount(); ++r) {
            D.Data(kSoilTypeCol, r).SetInt(rows[static_cast<std::size_t>(r)].soilType);
            D.Data(kBottomDepthCol, r).SetFloat(rows[static_cast<std::size_t>(r)].bottomDepth);
        }
    }
    // The lambda records each message instead of showing it, so the tests can check that errors
    // are reported only when `reportErrors` is set.
    bool read(const std::string& file, bool reportErrors)
    {
        return ReadProjectPlotData(file, reportErrors, plots, project, state,
                                   [this](const std::string& text) { shown.push_back(text); });
    }
};

TEST_F(ProjectPlotDataTest, TheReaderSeesTheProjectAndTheLayerTable)
{
    project.SetUnits(2);
    project.Yesnewversion = 0;
    project.NLRFD = 1;
    project.KCYCL = 2;
    project.FST = 2.25L;
    project.FSB = 3.5L;
    project.IPENT = 1;
    project.IChart = 1;
    project.DSTART = 0.9L;
    project.DIAMINCR = 0.3L;
    project.PrintTZCurves = 1;
    project.UseElevation = 1;
    project.ValElevation = 100;
    project.ID2 = 7;
    layers({{6, 12.5L}, {2, 30}});

    // Layers keep the order of D's rows, so layer 0 is the type 6 layer with its bottom at 12.5.
    const TPlotDataProject p = PlotDataProjectOf(project, *host.tables.D);
    EXPECT_EQ(p.fUnits, 2);
    EXPECT_EQ(p.Yesnewversion, 0);
    EXPECT_EQ(p.NLRFD, 1);
    EXPECT_EQ(p.KCYCL, 2);
    EXPECT_EQ(p.FST, 2.25L);
    EXPECT_EQ(p.FSB, 3.5L);
    EXPECT_EQ(p.IPENT, 1);
    EXPECT_EQ(p.IChart, 1);
    EXPECT_EQ(p.DSTART, 0.9L);
    EXPECT_EQ(p.DIAMINCR, 0.3L);
    EXPECT_EQ(p.PrintTZCurves, 1);
    EXPECT_EQ(p.bands.UseElevation, 1);
    EXPECT_EQ(p.bands.ValElevation, 100);
    EXPECT_EQ(p.ID2, 7);
    ASSERT_EQ(p.bands.layers.size(), 2u);
    EXPECT_EQ(p.bands.layers[0].soilType, 6);
    EXPECT_EQ(p.bands.layers[0].bottomDepth, 12.5L);
    EXPECT_EQ(p.bands.layers[1].soilType, 2);
    EXPECT_EQ(p.bands.layers[1].bottomDepth, 30);
}

TEST_F(ProjectPlotDataTest, AWholeRunWritesID2AndTheCurveFlagsBack)
{
    // English ASD, two diameters from 3 ft, additional t-z depths, as the run was made.
    project.DSTART = 3;
    project.PrintTZCurves = 1;
    project.ID2 = 1;
    layers({{1, 12}, {2, 30}});

    // The file's case header sets ID2 to 3, replacing the 1 set above, and its content turns on
    // both curve flags.
    EXPECT_TRUE(read(kEnglishRun, true));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(project.ID2, 3);
    EXPECT_TRUE(state.showtzcurves);
    EXPECT_TRUE(state.showloadcurves);
    EXPECT_FALSE(state.ShowOutput);  // the caller's to set from the result
    EXPECT_EQ(plots.Plot(TPlotCatalogue::pltSkin).LineCount(), 2);
    EXPECT_EQ(plots.Plot(TPlotCatalogue::pltSkin).Lines(1).LineName(), "Dia=3.5 ft");
    // The bands come from D.
    TGraphPlot& skin = plots.Plot(TPlotCatalogue::pltSkin);
    // One layer line for each row of D; the second line's first point takes its y from that row's
    // bottom depth of 30.
    ASSERT_EQ(skin.LayerLineCount(), 2);
    EXPECT_EQ(skin.LayerLines(1).LineName(), " CLAY ");
    EXPECT_EQ(skin.LayerData(1, 0).y, 30);
}

TEST_F(ProjectPlotDataTest, AFailedReadKeepsWhatItGotAndReportsOnlyWhenAsked)
{
    TTempFolder folder;
    project.ID2 = 1;
    layers({{1, 12}});
    struct Case {
        std::string text;  // the file; none for a missing file
        bool reportErrors;
        int id2;           // after the read
    } cases[] = {
        {"", false, 1},
        {"", true, 1},
        {"2 4\r\n", true, 1},                   // ends before the case header's code
        {"2 4 3\r\n0 0 0 0 0 0 0\r\n", false, 3},  // the code was read, the rows were not
    };
    int n = 0;
    for (const auto& c : cases) {
        // An empty text means no file is made, so the reader meets a missing path; every other
        // case gets its own numbered file.
        const std::string file = c.text.empty() ? folder.File("missing.qn8p")
                                                : folder.Make("run" + std::to_string(n++) + ".qn8p", c.text);
        // These are reset before each case, because a partial read may already have written ID2
        // and would otherwise carry into the next case.
        project.ID2 = 1;
        shown.clear();
        state = TResultFlags{};
        EXPECT_FALSE(read(file, c.reportErrors)) << c.text;
        EXPECT_EQ(project.ID2, c.id2) << c.text;
        EXPECT_FALSE(state.showtzcurves || state.showloadcurves);
        // Any failure gives the same single message, and nothing is shown when `reportErrors` is
        // false.
        EXPECT_EQ(shown, c.reportErrors ? std::vector<std::string>{"An error occured in running the main program."}
                                        : std::vector<std::string>{})
            << c.text;
    }
}

}  // namespace
}  // namespace quarn
