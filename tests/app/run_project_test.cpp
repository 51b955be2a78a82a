#include "app/core/run/run_project.h"

#include "app/core/document/project_plot_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/main_tables.h"
#include "support/test_host.h"
#include "data/project_file_reader.h"
#include "data/soil_types.h"

namespace quarn {
namespace {

using TablesHost = test::TTestHost;

TEST(RunProject, TakesTheChecksAndThePlotValuesFromAReadProject)
{
    TablesHost host;
    const std::string file = std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/sampleA_english.qn8d";
    const auto data = CreateFromFile(host, file, kCurrentVersionFilter);
    ASSERT_TRUE(host.messages.empty());

    // The file: shaft line "3 3 0 0 5 3 ...", layer-count line "3 10 60 2.5 3", options with
    // NLRFD 2, IPENT 1, PrintTZCurves 1, and layers sand to 20 ft, clay to 45 ft, sand to 80 ft.
    const TRunProject run = RunProjectOf(*data, *host.tables.D);
    EXPECT_EQ(run.FileName, file);
    EXPECT_EQ(run.check.fUnits, 1);
    EXPECT_EQ(run.check.DSTART, 3);
    EXPECT_EQ(run.check.PD, 60);
    EXPECT_EQ(run.check.TOPLENG, 5);
    EXPECT_EQ(run.check.BS, 3);
    EXPECT_EQ(run.check.IPENT, 1);
    EXPECT_EQ(run.check.bottomDepths, (std::vector<Extended>{20, 45, 80}));
    // 80 >= 2 x 3 + 60 = 66 and 6 x 3 + 5 + 3 = 26 <= 60: the checks pass.
    EXPECT_FALSE(CheckDataFailure(run.check).has_value());

    const TPlotDataProject plot = PlotDataProjectOf(*data, *host.tables.D);
    EXPECT_EQ(plot.fUnits, 1);
    EXPECT_EQ(plot.NLRFD, 2);
    EXPECT_EQ(plot.FST, 2.5L);
    EXPECT_EQ(plot.FSB, 3);
    EXPECT_EQ(plot.IPENT, 1);
    EXPECT_EQ(plot.PrintTZCurves, 1);
    ASSERT_EQ(plot.bands.layers.size(), 3u);
    EXPECT_EQ(plot.bands.layers[1].soilType, 2);
    EXPECT_EQ(plot.bands.layers[1].bottomDepth, 45);
}

// The design charts' settlements in use reach the checks: a settlement of 0 or less stops the
// program's run and its batch's, naming its point.
TEST(RunProject, TakesTheDesignChartSettlementsInUse)
{
    TablesHost host;
    const auto data =
        CreateFromFile(host, std::string(QUARN_SOURCE_DIR) + "/examples/clay_rock_si.qn8d", kCurrentVersionFilter);
    ASSERT_TRUE(host.messages.empty());
    TRunProject run = RunProjectOf(*data, *host.tables.D);
    EXPECT_EQ(run.check.IChart, 1);
    EXPECT_EQ(run.check.settlements, (std::vector<Extended>(data->PDSETT.begin(), data->PDSETT.begin() + 5)));
    EXPECT_FALSE(CheckDataFailure(run.check).has_value());
    data->PDSETT[2] = -3;
    run = RunProjectOf(*data, *host.tables.D);
    ASSERT_TRUE(CheckDataFailure(run.check).has_value());
    EXPECT_EQ(CheckDataFailure(run.check)->rfind("Design chart settlement of point 3 should be greater than 0.", 0), 0u);
    // A settlement past the points in use is none of the chart's.
    data->PDSETT[2] = 0.0127L;
    data->PDSETT[7] = 0;
    EXPECT_FALSE(CheckDataFailure(RunProjectOf(*data, *host.tables.D).check).has_value());
}

// The strong-rock layer of sample B (type 7 from 10 to 20 m: spacing 0.5 m at the top, 0.6 m
// at the bottom, rock 30000 and 35000 kN/m^2, concrete 28000) reaches the checks; with no
// spacing the project is refused before the library would stop on it.
TEST(RunProject, TakesTheStrongRockLayersForTheirTipCheck)
{
    TablesHost host;
    const std::string file = std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/sampleB_si_rock_charts.qn8d";
    const auto data = CreateFromFile(host, file, kCurrentVersionFilter);
    ASSERT_TRUE(host.messages.empty());
    TRunProject run = RunProjectOf(*data, *host.tables.D);
    EXPECT_EQ(run.check.KCYCL, 1);
    EXPECT_EQ(run.check.METHOD, 2);
    EXPECT_EQ(run.check.NLRFD, 1);
    ASSERT_EQ(run.check.rockLayers.size(), 1u);
    const TCheckDataInput::TRockLayer& rock = run.check.rockLayers[0];
    EXPECT_EQ(rock.layer, 2);
    EXPECT_EQ(rock.type, 7);
    EXPECT_EQ(rock.spacing[0], 0.5L);
    EXPECT_EQ(rock.spacing[1], 0.6L);
    EXPECT_EQ(rock.rockStrength[1], 35000);
    EXPECT_EQ(rock.concreteStrength[0], 28000);
    EXPECT_FALSE(CheckDataFailure(run.check).has_value());

    TGridTable* parameters = host.tables.D->Data(kLayerDataCol, 2).Data();
    ASSERT_NE(parameters, nullptr);
    for (int end = 0; end < 2; ++end)
        parameters->Data(strong_rock_col::kDiscontinuitySpacing, end).SetFloat(0);
    run = RunProjectOf(*data, *host.tables.D);
    EXPECT_EQ(CheckDataFailure(run.check),
              "Spacing of discontinuities of layer 3 (strong rock) should be greater than 0\rfor the tip resistance of "
              "rock.\rDefined: 0 m at the top, 0 m at the bottom\rPlease check !");
}

}  // namespace
}  // namespace quarn
