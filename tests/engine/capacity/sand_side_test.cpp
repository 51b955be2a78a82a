#include "capacity/gravels.h"
#include "capacity/sand.h"

#include <gtest/gtest.h>

using namespace quarn::engine;
using quarn::Real;

TEST(SandSide, BetaCoefficientByDepthAndBlows)
{
    struct Case {
        Real z, N, expected;
    } cases[] = {
        {25, 0, 0.825f},  // 1.5 - 0.135 x 5
        {25, 15, 0.825f}, // 15 blows and more: no reduction
        {25, 10, 0.55f},  // x 10 / 15
        {0, 30, 1.2f},    // 1.5 limited
        {100, 20, 0.25f}, // 0.15 limited
    };
    for (const Case& c : cases)
        EXPECT_NEAR(sandBetaCoefficient(c.z, c.N), c.expected, 1e-6f) << "z " << c.z << " N " << c.N;
}

TEST(SandSide, MidSliceStressIsBuoyantBelowTheWater)
{
    EXPECT_NEAR(midSliceStress(1000, 120, 10, 20), 940, 1e-4f);   // 1000 - 60
    EXPECT_NEAR(midSliceStress(1000, 120, 10, 10), 940, 1e-4f);   // at the water table: dry
    EXPECT_NEAR(midSliceStress(1000, 120, 10, 5), 971.2f, 1e-3f); // 1000 - 0.5 (120 - 62.4)
}

TEST(SandSide, ChenKulhawyTakesTheSmallerOfK0AndKp)
{
    // phi = 35 / 57.29 rad, sin 0.57363; OCR = 994.379 sqrt(20) / 1000 = 4.4470;
    // K0 = 0.42637 x 4.4470^0.57363 = 1.0035; Kp = tan^2(62.5 deg) = 3.6908
    EXPECT_NEAR(chenKulhawyCoefficient(20, 0.5f, 1000, 35 / 57.29f), 1.0035f, 1e-4f);
    // a high overburden leaves OCR at 1: K0 = 1 - sin phi
    EXPECT_NEAR(chenKulhawyCoefficient(20, 0.5f, 1e6f, 35 / 57.29f), 1 - 0.57363f, 1e-4f);
    // no overburden: OCR 1, nothing undefined
    EXPECT_NEAR(chenKulhawyCoefficient(0, 0.5f, 0, 35 / 57.29f), 1 - 0.57363f, 1e-4f);
    // a very loose-packed high ratio is capped by Kp: OCR 994.379 x 100 / 10, K0 = 0.42637 x 9943.79^0.57363
    EXPECT_NEAR(chenKulhawyCoefficient(100, 1, 10, 35 / 57.29f), 3.6908f, 1e-3f);
}

TEST(SandSide, KoForm)
{
    EXPECT_NEAR(koUnitSide(0.55f, 1000), 0.275f, 1e-6f);
}

TEST(GravelSide, BetaByDepth)
{
    struct Case {
        Real z, gravellySand, gravel;
    } cases[] = {
        {0, 1.8f, 3.0f},        // 2.0 and 3.4, limited
        {40, 1.0213f, 1.2061f}, // 2 - 0.15 x 12.192^0.75; 3.4 e^(-1.03632)
        {100, 0.25f, 0.2549f},  // 2 - 0.15 x 30.48^0.75 = -0.0, limited; 3.4 e^(-2.5908)
        {200, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(gravellySandBeta(c.z), c.gravellySand, 1e-4f) << "z " << c.z;
        EXPECT_NEAR(gravelBeta(c.z), c.gravel, 1e-4f) << "z " << c.z;
    }
}
