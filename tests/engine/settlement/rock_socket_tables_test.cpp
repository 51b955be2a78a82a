#include "settlement/rock_socket_tables.h"

#include <gtest/gtest.h>

using namespace quarn::engine;

TEST(RockMassModulusRatio, LinearInRqdHeldBeyondTheTable)
{
    struct Case { float rqd, expected; } cases[] = {
        {0.0f, 0.1f},
        {85.0f, 0.6f},    // 0.47 + 5 x 0.26 / 10
        {97.5f, 0.925f},  // halfway from 0.85 to 1.0
        {100.0f, 1.0f},
        {35.0f, 0.125f},  // halfway from 0.12 to 0.13
        {-5.0f, 0.1f},    // below the table: first value
        {120.0f, 1.0f},   // above the table: last value, never a value left from before
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rockMassModulusRatio(c.rqd), c.expected, 1e-6f) << "RQD " << c.rqd;
}

TEST(RockSocketInfluenceFactor, InterpolatesLengthThenModulusRatio)
{
    struct Case { float LD, EpEm, expected; } cases[] = {
        {4.0f, 30.0f, 0.3375f},    // 0.395 - 20 x (0.395 - 0.28) / 40
        {25.0f, 5.0f, 0.365f},     // below 10: row 10; beyond LD 20: its LD 20 value
        {4.0f, 6000.0f, 0.23f},    // 5000 or more: row 5000
        {3.0f, 10.0f, 0.4175f},    // row 10 halfway from LD 2 (0.44) to LD 4 (0.395)
        {10.0f, 75.0f, 0.1975f},   // 0.215 - 25 x (0.215 - 0.18) / 50
        {1.0f, 2550.0f, 0.415f},   // 0.43 - 2450 x (0.43 - 0.4) / 4900
        {0.0f, 300.0f, 1.1f},      // every row is 1.1 at LD 0
        {20.0f, 50.0f, 0.2f},
        {7.0f, 100.0f, 0.2f},      // row 100 halfway from LD 6 (0.21) to LD 8 (0.19)
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rockSocketInfluenceFactor(c.LD, c.EpEm), c.expected, 1e-5f)
            << "LD " << c.LD << " Ep/Em " << c.EpEm;
}

TEST(SoilTransferRatio, ReadsTheRowOfTheLayerAndPass)
{
    struct Case { bool sand; int pass; float x, expected; } cases[] = {
        {true, 1, 0.0015f, 0.31f},   // sand pass 1 halfway from 0.22 to 0.4
        {false, 1, 0.0085f, 0.885f}, // clay pass 1 halfway from 0.89 to 0.88
        {true, 2, 0.0025f, 0.83f},   // sand pass 2 halfway from 0.76 to 0.9
        {false, 2, 0.0005f, 0.37f},  // clay pass 2 halfway from 0 to 0.74
        {true, 1, 0.02f, 0.9f},
        {false, 1, 0.05f, 0.75f},    // beyond 0.020: the value at 0.020
        {false, 2, 0.3f, 0.92f},
        {true, 1, -0.001f, 0.0f},
        {true, 2, 0.007f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(soilTransferRatio(c.sand, c.pass, c.x), c.expected, 1e-5f)
            << (c.sand ? "sand" : "clay") << " pass " << c.pass << " x " << c.x;
}

TEST(SoilTransferRatio, CodesAboveClayTakeTheSandOrClayRow)
{
    for (int code : {1, 5, 8, 9})
        EXPECT_TRUE(usesSandTransferRow(code)) << code;
    for (int code : {0, 2, 3, 4, 6, 7})
        EXPECT_FALSE(usesSandTransferRow(code)) << code;
}

TEST(RockSocketRelativeMovement, GeometricThenThreeFixedSteps)
{
    EXPECT_FLOAT_EQ(rockSocketRelativeMovement(1), 0.00018f);
    EXPECT_NEAR(rockSocketRelativeMovement(8), 0.0030755f, 1e-7f); // 0.00018 x 1.5^7
    EXPECT_NEAR(rockSocketRelativeMovement(12), 0.0155696f, 1e-6f);
    EXPECT_FLOAT_EQ(rockSocketRelativeMovement(13), 0.025f);
    EXPECT_FLOAT_EQ(rockSocketRelativeMovement(14), 0.05f);
    EXPECT_FLOAT_EQ(rockSocketRelativeMovement(15), 0.1f);
}
