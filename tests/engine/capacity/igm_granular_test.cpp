#include "capacity/igm_granular.h"

#include "engine/igm_test_profile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quarn::engine;
using quarn::engine::test::Profile;

namespace {

// Sand of 120 pcf to 10 ft over decomposed rock (entry 3, 125 to 135 pcf) to 30 ft.
struct GranularProfile : Profile {
    int igm;
    GranularProfile()
    {
        const int sand = add(1, 10);
        set(layers.GAMMA, sand, 120, 120);
        igm = add(5, 30);
        set(layers.GAMMA, igm, 125, 135);
        set(layers.BLOWS, igm, 40, 40);
        set(layers.BDS, igm, 3, 3);
    }
    GranularIgmInput at(float belowTop, float svPoint, float dgh) const
    {
        GranularIgmInput in;
        in.layer = igm;
        in.ZDEP = belowTop;
        in.ZPOINT = 10 + belowTop;
        in.SVPOINT = svPoint;
        in.DGH = dgh;
        in.DIARAT = 1;
        in.DSTART = 2.5f;
        in.WTD = 5;
        return in;
    }
};

} // namespace

TEST(GranularIgmLayerStress, TotalWeightsLessWaterAtMidLayer)
{
    // 120 x 10 + 0.25 x (125 + 135) x 20 = 2500 psf at zmid 20, less 62.4 x (20 - 5) = 936.
    GranularProfile p;
    EXPECT_FLOAT_EQ(granularIgmLayerStress(p.layers, p.igm, 5), 1564.0f);
    // Water below the mid-depth: nothing taken off.
    EXPECT_FLOAT_EQ(granularIgmLayerStress(p.layers, p.igm, 25), 2500.0f);
}

TEST(GranularIgmResistance, LayerStressAboveTheTipZone)
{
    // DGH 20, Ds 3: the point at 28 ft lies below DGH + 2 Ds = 26, so the layer stress
    // 1564 psf is used. phi = atan([40 / (12.2 + 20.3 x 1564 / 2115.7)]^0.34)
    // = atan(1.470239^0.34) = 0.850734 rad; SBASE = (1 - sin phi)(423.14 x 40 / 1564)^sin phi
    // x tan(0.75 phi) x 1564 = 1724.95 psf;
    // QTIP = 1.685389757 x 1564 x (423.14 x 40 / 1564)^0.8 x 9 / 2000 = 79.7252 tons.
    GranularProfile p;
    const GranularIgmResult r = GranularIgmResistance(p.layers, p.at(18, 9999, 20));
    EXPECT_FLOAT_EQ(r.sv, 1564.0f);
    EXPECT_NEAR(r.phi, 0.850734f, 1e-5f);
    EXPECT_NEAR(r.SBASE, 1724.95f, 0.05f);
    EXPECT_NEAR(r.QTIP, 79.7252f, 0.005f);
}

TEST(GranularIgmResistance, PointStressNearTheTipAndTipOnTheFirstDiameter)
{
    // DGH 30 + 2 x 0 > 28: the point's own stress 1800 psf. phi 0.837236 rad,
    // SBASE 1775.81 psf; no socket diameter, so the tip is on DSTART 2.5 ft:
    // 1.685389757 x 1800 x (423.14 x 40 / 1800)^0.8 x 6.25 / 2000 = 56.9430 tons.
    GranularProfile p;
    Profile::set(p.layers.BDS, p.igm, 0, 0);
    const GranularIgmResult r = GranularIgmResistance(p.layers, p.at(18, 1800, 30));
    EXPECT_FLOAT_EQ(r.sv, 1800.0f);
    EXPECT_NEAR(r.phi, 0.837236f, 1e-5f);
    EXPECT_NEAR(r.SBASE, 1775.81f, 0.05f);
    EXPECT_NEAR(r.QTIP, 56.9430f, 0.005f);
}

TEST(GranularIgmResistance, NoStressOrNoBlowsGivesNoResistance)
{
    struct {
        const char* what;
        float blows, svPoint;
    } const cases[] = {
        {"no stress", 40, 0},        // (423.14 N / 0)^x
        {"negative stress", 40, -50}, // light soil below water
        {"no blows", 0, 1800},
        {"negative blows", -5, 1800}, // a negative base under the 0.34 power
    };
    for (const auto& c : cases) {
        GranularProfile p;
        Profile::set(p.layers.BLOWS, p.igm, c.blows, c.blows);
        const GranularIgmResult r = GranularIgmResistance(p.layers, p.at(18, c.svPoint, 30));
        EXPECT_TRUE(std::isfinite(r.phi)) << c.what;
        EXPECT_FLOAT_EQ(r.SBASE, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(r.QTIP, 0.0f) << c.what;
    }
}

TEST(GranularIgmResistance, SocketFollowsTheCaseDiameter)
{
    // DIARAT 2: Ds = 6 ft, so DGH 20 + 12 = 32 > 28 selects the point stress, and the
    // tip grows with Ds^2: four times the 3 ft value at the same stress.
    GranularProfile p;
    GranularIgmInput in = p.at(18, 1564, 20);
    const float small = GranularIgmResistance(p.layers, in).QTIP;
    in.DIARAT = 2;
    const GranularIgmResult r = GranularIgmResistance(p.layers, in);
    EXPECT_FLOAT_EQ(r.Ds, 6.0f);
    EXPECT_FLOAT_EQ(r.sv, 1564.0f);
    EXPECT_NEAR(r.QTIP, 4.0f * small, 1e-3f);
}
