#include "app/core/shell/window_placement.h"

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

TEST(WindowPlacement, ClearOfMovesAWindowFromUnderTheWindowsAboveIt)
{
    const TWindowRect area{0, 0, 1000, 800};
    struct Case {
        const char* what;
        TWindowRect window;
        std::vector<TWindowRect> covering;
        std::optional<TWindowRect> placed;
    } cases[] = {
        {"nothing above it", {100, 100, 300, 200}, {}, TWindowRect{100, 100, 300, 200}},
        {"past the area's edge, nothing above", {900, 700, 300, 200}, {}, TWindowRect{700, 600, 300, 200}},
        {"a window beside it", {100, 100, 300, 200}, {{400, 100, 300, 300}}, TWindowRect{100, 100, 300, 200}},
        // Right and below are equally near; the first side looked at wins.
        {"covered", {100, 100, 300, 200}, {{50, 50, 400, 400}}, TWindowRect{450, 100, 300, 200}},
        {"covered, room only left", {600, 100, 300, 200}, {{500, 0, 500, 800}}, TWindowRect{200, 100, 300, 200}},
        {"covered, room only below", {0, 0, 300, 200}, {{0, 0, 1000, 500}}, TWindowRect{0, 500, 300, 200}},
        {"right of the first taken by a second", {100, 100, 300, 200}, {{50, 50, 400, 400}, {450, 0, 550, 400}},
         TWindowRect{100, 450, 300, 200}},
        {"the whole area covered", {100, 100, 300, 200}, {{0, 0, 1000, 800}}, std::nullopt},
        {"larger than the area", {0, 0, 1200, 200}, {{0, 0, 10, 10}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClearOf(c.window, c.covering, area), c.placed) << c.what;
}

}  // namespace
}  // namespace quarn
