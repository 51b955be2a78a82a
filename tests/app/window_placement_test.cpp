#include "app/core/window_placement.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(WindowPlacement, CenteredOnTheAnchor)
{
    EXPECT_EQ(CenteredOn(200, 100, {0, 0, 1000, 700}), (TWindowRect{400, 300, 200, 100}));
    EXPECT_EQ(CenteredOn(200, 100, {50, 20, 300, 200}), (TWindowRect{100, 70, 200, 100}));
    // Larger than the anchor: it reaches out on both sides.
    EXPECT_EQ(CenteredOn(500, 300, {100, 100, 300, 100}), (TWindowRect{0, 0, 500, 300}));
}

TEST(WindowPlacement, FitInsideMovesAndShrinksOnlyWhereItMust)
{
    const TWindowRect screen{0, 0, 1600, 1000};
    struct Case {
        TWindowRect window;
        int minWidth, minHeight;
        TWindowRect fitted;
    } cases[] = {
        {{100, 100, 400, 300}, 0, 0, {100, 100, 400, 300}},     // inside: unchanged
        {{0, 0, 1600, 1000}, 0, 0, {0, 0, 1600, 1000}},         // exactly the area
        {{-50, 900, 400, 300}, 0, 0, {0, 700, 400, 300}},       // past the bottom-left corner
        {{1500, -20, 400, 300}, 0, 0, {1200, 0, 400, 300}},     // past the top-right corner
        {{300, 200, 2000, 400}, 0, 0, {0, 200, 1600, 400}},     // too wide: the area's width
        {{300, 200, 2000, 1400}, 800, 600, {0, 0, 1600, 1000}}, // shrunk, not below its minimum
        {{300, 200, 2000, 400}, 1800, 0, {0, 200, 1800, 400}},  // a minimum past the area: from its left
        {{10, 10, 100, 100}, 300, 200, {10, 10, 300, 200}},     // grown to its minimum
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitInside(c.window, screen, c.minWidth, c.minHeight), c.fitted)
            << c.window.X << "," << c.window.Y << " " << c.window.Width << "x" << c.window.Height;
    // An area that does not start at the origin (a second screen, a work area's offset).
    EXPECT_EQ(FitInside({0, 0, 300, 200}, {1600, 40, 1280, 984}), (TWindowRect{1600, 40, 300, 200}));
    EXPECT_EQ(FitInside({2800, 900, 300, 200}, {1600, 40, 1280, 984}), (TWindowRect{2580, 824, 300, 200}));
}

}  // namespace
}  // namespace quarn
