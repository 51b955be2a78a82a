#include "capacity/igm_layer_values.h"
#include "capacity/igm_socket.h"

#include "engine/igm_test_profile.h"

#include <gtest/gtest.h>

using namespace quarn::engine;
using quarn::engine::test::Profile;

TEST(WeakRockSocket, RockFromTheGroundSurfaceIsTheSocketTop)
{
    // Two weak-rock layers, the first from the surface: the socket starts at 0 for points
    // in the second layer too, not at its top.
    Profile p;
    p.add(6, 10);
    const int second = p.add(6, 20);
    Profile::set(p.layers.BDS, second, 3, 3);
    const WeakRockSocket s = scanWeakRockSocket(p.layers, 15, 18, 3);
    EXPECT_TRUE(s.found);
    EXPECT_FLOAT_EQ(s.TOPIGM, 0.0f);
    EXPECT_FLOAT_EQ(s.L, 15.0f);           // max(BDS bottom 3, 15 - 0)
    EXPECT_FLOAT_EQ(s.lowerLength, 18.0f); // DGH - TOPIGM
    EXPECT_FLOAT_EQ(s.upperLength, 24.0f); // 3 + 18 + 3
}

TEST(WeakRockSocket, StrongRockAboveMovesTheTopUp)
{
    Profile p;
    p.add(1, 5);
    p.add(7, 12);
    const int weak = p.add(6, 30);
    Profile::set(p.layers.BDS, weak, 2, 2);
    const WeakRockSocket s = scanWeakRockSocket(p.layers, 20, 30, 2);
    EXPECT_FLOAT_EQ(s.TOPIGM, 5.0f);
    EXPECT_FLOAT_EQ(s.L, 15.0f);
    EXPECT_FLOAT_EQ(s.lowerLength, 25.0f);
    EXPECT_FLOAT_EQ(s.upperLength, 29.0f);
}

TEST(WeakRockSocket, ShortSocketTakesTheBottomSocketDiameter)
{
    Profile p;
    p.add(1, 10);
    const int weak = p.add(6, 30);
    Profile::set(p.layers.BDS, weak, 3, 4);
    const WeakRockSocket s = scanWeakRockSocket(p.layers, 11, 30, 3);
    EXPECT_FLOAT_EQ(s.TOPIGM, 10.0f);
    EXPECT_FLOAT_EQ(s.L, 4.0f);
}

TEST(WeakRockSocket, NoRockReachingThePointLeavesNoSocket)
{
    // Decomposed rock (5) does not count; the weak rock ends above the point.
    Profile p;
    p.add(5, 10);
    p.add(6, 20);
    p.add(1, 40);
    const WeakRockSocket s = scanWeakRockSocket(p.layers, 30, 30, 3);
    EXPECT_FALSE(s.found);
    EXPECT_FLOAT_EQ(s.TOPIGM, 10.0f);
    EXPECT_FLOAT_EQ(s.L, 0.0f);
    EXPECT_FLOAT_EQ(s.lowerLength, 0.0f);
    EXPECT_FLOAT_EQ(s.upperLength, 0.0f);
}

TEST(WeakRockSocketLength, TheScannedLengthOrOneDiameterWithoutASocket)
{
    struct {
        bool found;
        float scanned, ds, expected;
    } const cases[] = {
        {true, 10.0f, 3.0f, 10.0f}, // long socket unchanged
        // The scan's length (bottom BDS as given) holds even below a larger scaled diameter.
        {true, 2.0f, 3.0f, 2.0f},
        {false, 0.0f, 3.0f, 3.0f}, // no socket found: one diameter, never 0 (L / Ds of 0)
        {true, -2.0f, 0.5f, 1.0f}, // a negative length counts as 1 ft
    };
    for (const auto& c : cases) {
        WeakRockSocket s;
        s.found = c.found;
        s.L = c.scanned;
        EXPECT_FLOAT_EQ(weakRockSocketLength(s, c.ds), c.expected) << c.scanned << " " << c.ds;
    }
}

TEST(IgmValueAt, ExactEndValuesDeepInTheProfile)
{
    Profile p;
    p.add(1, 97.3f);
    const int i = p.add(6, 113.9f);
    Profile::set(p.layers.QUR, i, 0.1f, 0.7f);
    const float t = p.layers.XBOT(i) - p.layers.XBOT(i - 1);
    EXPECT_EQ(igmValueAt(p.layers, p.layers.QUR, i, 0.0f), 0.1f);
    EXPECT_EQ(igmValueAt(p.layers, p.layers.QUR, i, t), 0.7f);
    EXPECT_NEAR(igmValueAt(p.layers, p.layers.QUR, i, 0.25f * t), 0.25f, 1e-6f);
}

TEST(IgmValueAt, FollowsTheRoundedBottomAbove)
{
    // The walk rounds bottoms in place (10.4 -> 10): the next layer starts there.
    Profile p;
    const int first = p.add(1, 10.4f);
    const int i = p.add(6, 20.0f);
    p.layers.XBOT(first) = 10.0f;
    Profile::set(p.layers.EL, i, 100.0f, 200.0f);
    EXPECT_FLOAT_EQ(igmLayerTop(p.layers, i), 10.0f);
    EXPECT_FLOAT_EQ(igmValueAt(p.layers, p.layers.EL, i, 10.0f), 200.0f);
}

TEST(IgmValueAt, LayerWithoutThicknessGivesItsTopValue)
{
    Profile p;
    p.add(1, 10);
    const int i = p.add(6, 10);
    Profile::set(p.layers.EL, i, 100.0f, 200.0f);
    EXPECT_FLOAT_EQ(igmValueAt(p.layers, p.layers.EL, i, 0.0f), 100.0f);
}
