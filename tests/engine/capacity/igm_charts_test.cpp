#include "capacity/igm_charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quarn::engine;

namespace {

struct ChartCase {
    const char* what;
    float x, y, expected;
};

} // namespace

TEST(MFactorChart, GridPointsAndBetween)
{
    const ChartCase cases[] = {
        {"first column", 0.0f, 6.89f, 1.0f},
        {"grid point", 13.12f, 6.89f, 0.96f},
        {"last grid point", 39.37f, 8.86f, 0.9f},
        {"depth beyond the chart reads the last column", 40.0f, 5.0f, 0.35f},
        {"slump below the chart reads its first level", 26.25f, 3.0f, 0.47f},
        {"slump above the chart reads its last level", 26.25f, 12.0f, 1.0f},
        // Half way both ways: columns 13.12 and 26.25 give 0.74 and 0.61 -> 0.675.
        {"between", 19.685f, 5.945f, 0.675f},
        // Column 13.12 only, half way from slump 5 to 6.89: 0.52 + 0.5 x 0.44 = 0.74.
        {"between levels on a column", 13.12f, 5.945f, 0.74f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MFactorChart(c.y, c.x), c.expected, 1e-6f) << c.what;
}

TEST(AlphaFactorChart, GridPointsAndBetween)
{
    const ChartCase cases[] = {
        {"grid point", 3.0f, 41660.0f, 0.208f},
        {"corner", 7.0f, 104150.0f, 0.156f},
        {"sigma_n/pa 0.5 reads the first column", 0.5f, 20830.0f, 0.145f},
        {"sigma_n/pa 7.5 reads the last column", 7.5f, 20830.0f, 0.47f},
        {"weak strength reads the first level", 4.0f, 5000.0f, 0.5f},
        {"strong rock reads the last level", 4.0f, 200000.0f, 0.14f},
        // Columns 2 and 3 at qu 31245: 0.1975 and 0.254, half way -> 0.22575.
        {"between", 2.5f, 31245.0f, 0.22575f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AlphaFactorChart(c.x, c.y), c.expected, 1e-6f) << c.what;
}

TEST(NFactorChart, GridPointsBetweenAndTheStiffEnd)
{
    const ChartCase cases[] = {
        {"grid point", 1500.0f, 28.0f, 0.22f},
        {"first column", 300.0f, 24.0f, 0.472f},
        {"last given row of the 4000 column", 4000.0f, 48.0f, 0.0f},
        // Columns 600 and 1000 at qu/pa 24: 0.375 and 0.29, half way -> 0.3325.
        {"between", 800.0f, 24.0f, 0.3325f},
        // The 4000 column holds the 3000 values: n stops falling at 3000.
        {"between 3000 and 4000", 3500.0f, 14.0f, 0.24f},
        {"beyond 4000", 9000.0f, 5.0f, 0.4f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(NFactorChart(c.x, c.y), c.expected, 1e-6f) << c.what;
}

TEST(ChartLookup, ValueThatIsNotANumberReadsTheFirstEntry)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ(NFactorChart(nan, 14.0f), 0.5f);
    EXPECT_FLOAT_EQ(NFactorChart(inf, 14.0f), 0.24f);
    EXPECT_FLOAT_EQ(AlphaFactorChart(2.0f, nan), 0.34f);
}

TEST(ChartLookup, ColumnsWithTheirOwnLevels)
{
    // Two columns with different y levels: at x half way, column 1 at y = 1.5 gives 15,
    // column 2 (levels 0 and 4, values 0 and 40) gives 15 too; at y = 3: 20 and 30 -> 25.
    const float X[] = {0.0f, 2.0f};
    const float Y[] = {1.0f, 2.0f, 0.0f, 4.0f};
    const float V[] = {10.0f, 20.0f, 0.0f, 40.0f};
    EXPECT_FLOAT_EQ(chartLookup(X, 2, Y, 2, V, 2, 1.0f, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(chartLookup(X, 2, Y, 2, V, 2, 1.0f, 3.0f), 25.0f);
}

TEST(WeakRockTables, ModulusRatioAndReduction)
{
    EXPECT_FLOAT_EQ(weakRockModulusRatio(10.0f, true), 0.05f);
    EXPECT_FLOAT_EQ(weakRockModulusRatio(100.0f, true), 1.0f);
    EXPECT_FLOAT_EQ(weakRockModulusRatio(100.0f, false), 0.6f);
    // Half way from 50 to 70: closed 0.15 + 0.5 x 0.55 = 0.425, open 0.10 + 0.5 x 0.20 = 0.2.
    EXPECT_FLOAT_EQ(weakRockModulusRatio(60.0f, true), 0.425f);
    EXPECT_FLOAT_EQ(weakRockModulusRatio(60.0f, false), 0.2f);

    EXPECT_FLOAT_EQ(weakRockSideReduction(0.05f), 0.45f);
    EXPECT_FLOAT_EQ(weakRockSideReduction(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(weakRockSideReduction(0.01f), 0.30f);
    // Half way from 0.1 (0.55) to 0.3 (0.70).
    EXPECT_FLOAT_EQ(weakRockSideReduction(0.2f), 0.625f);
}
