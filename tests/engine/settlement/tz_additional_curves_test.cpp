#include "output/tz_layouts.h"
#include "settlement/additional_curves.h"
#include "settlement/tz_output_units.h"

#include <gtest/gtest.h>

using namespace quarn::engine;

namespace {

// Sand 0-12 ft over clay 12-30 ft; 10 psi down the capacity table, 20 psi (1.44 tsf) in the
// strength table at the bottom of the clay.
AdditionalTzInput sandOverClay(std::vector<float> depthsFt)
{
    AdditionalTzInput in;
    in.TZDIA = 3;
    in.TZDEP = std::move(depthsFt);
    in.layers = {{0, 12, 1, 0.72f, 0.72f}, {12, 30, 2, 0.72f, 1.44f}};
    for (int i = 1; i <= 30; ++i) {
        in.profile.XP.push_back(12.0f * i);
        in.profile.YP.push_back(10.0f);
    }
    return in;
}

} // namespace

TEST(TzAdditionalCurves, EachDepthTakesTheSoilOfItsLayer)
{
    const AdditionalTzResult r = AdditionalTzCurves(sandOverClay({5, 10, 12, 20}));
    ASSERT_EQ(r.curves.size(), 4u);
    EXPECT_TRUE(r.messages.empty());
    const float ft[] = {5, 10, 12, 20};
    const quarn::Int code[] = {1, 1, 1, 2}; // 12 ft lies on the boundary: the upper layer
    for (std::size_t h = 0; h < 4; ++h) {
        EXPECT_EQ(r.curves[h].number, static_cast<quarn::Int>(h + 1));
        EXPECT_EQ(r.curves[h].code, code[h]) << ft[h];
        EXPECT_FLOAT_EQ(listingDepthOut(r.curves[h].z, 1), ft[h]); // printed 0.5000E+01 ...
        EXPECT_NEAR(r.curves[h].tmax, 10.0f, 1e-4f);
    }
    // Sand ends at 10 % of 36 in, clay at 2 %.
    EXPECT_FLOAT_EQ(r.curves[0].w[9], 3.6f);
    EXPECT_FLOAT_EQ(r.curves[3].w[9], 0.72f);
}

TEST(TzAdditionalCurves, TheBottomOfTheProfileReadsTheStrengthTable)
{
    const AdditionalTzResult r = AdditionalTzCurves(sandOverClay({30}));
    ASSERT_EQ(r.curves.size(), 1u);
    EXPECT_NEAR(r.curves[0].tmax, 20.0f, 1e-4f); // 1.44 tsf, not the 10 psi of the table
}

TEST(TzAdditionalCurves, ADepthBelowTheProfileIsSkippedWithAWarning)
{
    // 30.25 ft is 3 inches below the last layer.
    const AdditionalTzResult r = AdditionalTzCurves(sandOverClay({5, 30.25f, 20}));
    ASSERT_EQ(r.curves.size(), 2u);
    EXPECT_EQ(r.curves[1].number, 2);
    EXPECT_FLOAT_EQ(r.curves[1].z, 240.0f);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, TzMessageKind::BeyondStrengthCurve);
    EXPECT_FLOAT_EQ(r.messages[0].depth, 363.0f);
}

TEST(TzAdditionalCurves, ADepthAboveTheFirstStepTapersFromTheHead)
{
    // 0.5 ft: sand, the capacity table read between (0, 0) and (12 in, 10 psi).
    const AdditionalTzResult r = AdditionalTzCurves(sandOverClay({0.5f}));
    ASSERT_EQ(r.curves.size(), 1u);
    EXPECT_EQ(r.curves[0].code, 1);
    EXPECT_NEAR(r.curves[0].tmax, 5.0f, 1e-5f);
}

TEST(TzAdditionalCurves, SiDepthsPrintInMetres)
{
    AdditionalTzInput in = sandOverClay({3.0f * 3.2808f}); // 3 m as the reader leaves it
    in.IUNIT = 2;
    const AdditionalTzResult r = AdditionalTzCurves(in);
    ASSERT_EQ(r.curves.size(), 1u);
    EXPECT_NEAR(listingDepthOut(r.curves[0].z, 2), 3.0f, 1e-4f);
    EXPECT_NEAR(listingStressOut(r.curves[0].t[9], 2), 10.0f * 0.95f * 6.895f, 1e-3f);
    EXPECT_EQ(r.labels.LSTRESS, "KPA");
}

TEST(TzLayouts, BoundTitleBySelector)
{
    EXPECT_EQ(boundTitle(1), "(/,/,8X,'RESULT FROM TREND (AVERAGED) LINE')");
    EXPECT_EQ(boundTitle(2), "(/,/,8X,'RESULT FROM UPPER-BOUND LINE')");
    EXPECT_EQ(boundTitle(3), "(/,/,8X,'RESULT FROM LOWER-BOUND LINE')");
}
