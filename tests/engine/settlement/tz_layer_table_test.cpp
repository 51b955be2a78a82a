#include "settlement/tz_layer_table.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quarn::engine;

namespace {

std::vector<float> depthsOf(const std::vector<CurveSite>& sites)
{
    std::vector<float> z;
    for (const CurveSite& s : sites)
        z.push_back(s.z);
    return z;
}

void expectDepths(const std::vector<CurveSite>& sites, const std::vector<float>& want)
{
    const std::vector<float> got = depthsOf(sites);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 1e-4f) << "curve " << k + 1;
}

} // namespace

TEST(TzLayerTable, OneSandLayerGetsFiveCurves)
{
    const TzLayerTable layers = {{0, 30, 1, 0, 0}};
    const std::vector<CurveSite> sites = sideCurveSites(layers, tzLayerDepths(layers));
    // 0-360 in: top, (0 + 180) / 2, 180, (359.99 + 180) / 2, 360 - 0.01.
    expectDepths(sites, {0, 90, 180, 269.995f, 359.99f});
    for (const CurveSite& s : sites)
        EXPECT_EQ(s.code, 1);
}

TEST(TzLayerTable, LowerLayersStartTheirCurves12InchesDown)
{
    const TzLayerTable layers = {{0, 12, 1, 0, 0}, {12, 30, 2, 0, 0}};
    const std::vector<CurveSite> sites = sideCurveSites(layers, tzLayerDepths(layers));
    // Layer 2, 144-360 in, mid 252: 144 + 12.01, (144 + 252) / 2, 252, (359.99 + 252) / 2, 359.99.
    expectDepths(sites, {0, 36, 72, 107.995f, 143.99f, 156.01f, 198, 252, 305.995f, 359.99f});
    EXPECT_EQ(sites[4].code, 1);
    EXPECT_EQ(sites[5].code, 2);
}

TEST(TzLayerTable, ThinLastLayerKeepsItsFirstCurveInside)
{
    // A 6-inch clay layer at 360-366 in: the first curve would lie at 372.01, below the table.
    const TzLayerTable layers = {{0, 30, 1, 0, 0}, {30, 30.5f, 2, 0, 0}};
    const std::vector<CurveSite> sites = sideCurveSites(layers, tzLayerDepths(layers));
    ASSERT_EQ(sites.size(), 10u);
    EXPECT_NEAR(sites[5].z, 365.99f, 1e-4f);
    for (const CurveSite& s : sites)
        EXPECT_LE(s.z, 366.0f);
}

TEST(TzLayerTable, DepthsChainAndALayerOfNoThicknessGetsATenthOfAnInch)
{
    // Layer 2 recorded from 31 ft (a gap), layer 3 of no thickness at 40 ft.
    const TzLayerTable layers = {{0, 30, 1, 0, 0}, {31, 40, 2, 0, 0}, {40, 40, 2, 0, 0}};
    const TzLayerDepths d = tzLayerDepths(layers);
    ASSERT_EQ(d.ZT.size(), 3u);
    EXPECT_FLOAT_EQ(d.ZT[1], 360.0f); // the bottom above, not 372
    EXPECT_FLOAT_EQ(d.ZB[1], 480.0f);
    EXPECT_FLOAT_EQ(d.ZT[2], 480.0f);
    EXPECT_FLOAT_EQ(d.ZB[2], 480.1f);
}

TEST(TzLayerTable, StrengthTableTakesTheRecordedDepths)
{
    // 0.72 tsf = 10 psi, 1.44 tsf = 20 psi.
    const TzLayerTable layers = {{0, 30, 1, 0.72f, 1.44f}, {31, 40, 2, 0.0f, 0.72f}};
    const StrengthTable s = tzStrengthTable(layers);
    const std::vector<float> XS = {0, 360, 372, 480};
    const std::vector<float> YS = {10, 20, 0, 10};
    ASSERT_EQ(s.XS.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(s.XS[j], XS[j]);
        EXPECT_NEAR(s.YS[j], YS[j], 1e-4f);
    }
}

TEST(TzLayerTable, FromLayerStorageSkipsTheGroundEntry)
{
    Layers l;
    l.NLAYER = 2;
    l.ZTOP(2) = 0;
    l.ZBOT(2) = 12;
    l.KSOILI(2) = 1;
    l.ZTOP(3) = 12;
    l.ZBOT(3) = 30;
    l.KSOILI(3) = 2;
    const TzLayerTable t = tzLayerTableFrom(l, {0.5f, 0.6f}, {0.7f});
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].KSOILI, 2);
    EXPECT_FLOAT_EQ(t[1].ZTOP, 12.0f);
    EXPECT_FLOAT_EQ(t[1].ZBOT, 30.0f);
    EXPECT_FLOAT_EQ(t[0].FSBOT, 0.7f);
    EXPECT_FLOAT_EQ(t[1].FSTOP, 0.6f);
    EXPECT_FLOAT_EQ(t[1].FSBOT, 0.0f); // not reached by the walk
}
