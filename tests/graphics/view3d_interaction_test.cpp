#include "graphics/model/view3d_interaction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarn {
namespace {

constexpr int ww = 400, wh = 300;

TShiftState left(bool shift = false)
{
    TShiftState s;
    s.left = true;
    s.shift = shift;
    return s;
}

TEST(View3dInteraction, ANewViewHasNoDragMode)
{
    TViewState v;
    TViewInteraction m;
    EXPECT_EQ(m.MouseOption, TMouseOption::None);
    m.MouseDown(v, TMouseButton::Left, 10, 10);
    EXPECT_FALSE(m.MouseMove(v, left(), 90, 50, ww, wh));
    m.MouseUp(v, {}, 90, 50, ww, wh);
    EXPECT_EQ(v.PanX, 0);
    EXPECT_EQ(v.ZoomFactor, 1);
    EXPECT_EQ(v.AngleX, 0);
}

TEST(View3dInteraction, PanMovesByTheModelVectorOverTheScaleSquared)
{
    TViewState v;
    v.FitFactor = 2;  // s = 2
    TViewInteraction m;
    m.SetMouseOption(TMouseOption::Pan);
    m.MouseDown(v, TMouseButton::Left, 100, 100);
    EXPECT_TRUE(m.MouseMove(v, left(), 110, 96, ww, wh));
    EXPECT_DOUBLE_EQ(v.PanX, 10.0 / 4);
    EXPECT_DOUBLE_EQ(v.PanY, 4.0 / 4);
    // Shift keeps the larger component only.
    m.MouseMove(v, left(true), 110, 96, ww, wh);
    EXPECT_DOUBLE_EQ(v.PanX, 2.5);
    EXPECT_EQ(v.PanY, 0);
    m.MouseUp(v, {}, 110, 96, ww, wh);
    EXPECT_DOUBLE_EQ(v.PanY, 1);  // released without Shift: both components

    // A turned view: screen right is model -y.
    TViewState t;
    t.ViewMatrix = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    m.MouseDown(t, TMouseButton::Left, 0, 0);
    m.MouseMove(t, left(), 3, 0, ww, wh);
    EXPECT_DOUBLE_EQ(t.PanX, 0);
    EXPECT_DOUBLE_EQ(t.PanY, 3);
}

TEST(View3dInteraction, RightButtonIsNotFollowedButTheReleaseApplies)
{
    TViewState v;
    TViewInteraction m;
    m.SetMouseOption(TMouseOption::Pan);
    m.MouseDown(v, TMouseButton::Right, 0, 0);
    TShiftState right;
    right.right = true;
    EXPECT_FALSE(m.MouseMove(v, right, 20, 0, ww, wh));
    EXPECT_EQ(v.PanX, 0);
    m.MouseUp(v, {}, 20, 0, ww, wh);
    EXPECT_DOUBLE_EQ(v.PanX, 20);
    EXPECT_EQ(m.MouseState, TMouseState::Idle);
}

TEST(View3dInteraction, ZoomDragAndButtonsReturnToTheStart)
{
    TViewState v;
    TViewInteraction m;
    m.SetMouseOption(TMouseOption::Zoom);
    m.MouseDown(v, TMouseButton::Left, 50, 200);
    m.MouseMove(v, left(), 50, 200 - wh, ww, wh);
    EXPECT_DOUBLE_EQ(v.ZoomFactor, 2);  // up by the whole height
    m.MouseMove(v, left(), 50, 200 + 2 * wh, ww, wh);
    EXPECT_DOUBLE_EQ(v.ZoomFactor, -1);  // further down than the height: mirrored
    m.MouseMove(v, left(), 50, 200 + wh, ww, wh);
    EXPECT_DOUBLE_EQ(v.ZoomFactor, -1);  // exactly 0 is never taken
    m.MouseUp(v, left(), 50, 200, ww, wh);
    EXPECT_DOUBLE_EQ(v.ZoomFactor, 1);  // released where it was pressed

    Zooming(v, 1.4142L);
    EXPECT_DOUBLE_EQ(v.ZoomFactor, 1.4142);
    Zooming(v, 0.7071135624381275633L);
    EXPECT_NEAR(static_cast<double>(v.ZoomFactor), 1, 1e-15);
    Zooming(v, 0);
    EXPECT_NEAR(static_cast<double>(v.ZoomFactor), 1, 1e-15);
    Zooming(v, -2);
    EXPECT_NEAR(static_cast<double>(v.ZoomFactor), -2, 1e-15);
}

TEST(View3dInteraction, RotationTurnsAQuarterOverTheWholeHeight)
{
    TViewState v;
    TViewInteraction m;
    m.SetMouseOption(TMouseOption::Rotate);
    v.AngleZ = 5;
    m.MouseDown(v, TMouseButton::Left, 100, 0);
    m.MouseMove(v, left(), 100, wh, ww, wh);
    EXPECT_DOUBLE_EQ(v.AngleX, 90);
    EXPECT_DOUBLE_EQ(v.AngleY, 0);
    EXPECT_DOUBLE_EQ(v.AngleZ, 5);
    // Half the width to the right with a little up, Shift: only the larger part, 45 degrees.
    m.MouseMove(v, left(true), 100 + ww / 2, 10, ww, wh);
    EXPECT_DOUBLE_EQ(v.AngleX, 0);
    EXPECT_DOUBLE_EQ(v.AngleY, 45);
    // No movement: the saved angles.
    m.MouseUp(v, {}, 100, 0, ww, wh);
    EXPECT_DOUBLE_EQ(v.AngleX, 0);
    EXPECT_DOUBLE_EQ(v.AngleY, 0);
    EXPECT_DOUBLE_EQ(v.AngleZ, 5);
}

TEST(View3dInteraction, ZoomBoxCentresAndFillsTheWindow)
{
    TViewState v;
    TViewInteraction m;
    m.SetMouseOption(TMouseOption::ZoomWindow);
    EXPECT_TRUE(m.ZoomWindowBoxEnabled);
    m.MouseDown(v, TMouseButton::Left, 100, 100);
    EXPECT_TRUE(m.BoxDragging);
    EXPECT_TRUE(m.MouseMove(v, left(), 180, 130, ww, wh));
    EXPECT_EQ(m.BoxX, 180);
    EXPECT_EQ(v.ZoomFactor, 1);
    EXPECT_TRUE(m.MouseUp(v, {}, 200, 150, ww, wh));
    EXPECT_FALSE(m.BoxDragging);
    // Centre (150, 125) to (200, 150): offset (50, -25); 300 / 50 against 400 / 100.
    EXPECT_DOUBLE_EQ(v.PanX, 50);
    EXPECT_DOUBLE_EQ(v.PanY, -25);
    EXPECT_DOUBLE_EQ(v.ZoomFactor, 4);

    // A click without movement, or a box of no height, changes nothing.
    for (const auto& [x, y] : {std::pair{300, 200}, {300, 240}, {340, 200}}) {
        m.MouseDown(v, TMouseButton::Left, 300, 200);
        m.MouseUp(v, {}, x, y, ww, wh);
        EXPECT_DOUBLE_EQ(v.PanX, 50);
        EXPECT_DOUBLE_EQ(v.ZoomFactor, 4);
    }

    RestartView(v);
    EXPECT_EQ(v.PanX, 0);
    EXPECT_EQ(v.PanY, 0);
    EXPECT_EQ(v.ZoomFactor, 1);
    EXPECT_EQ(v.AngleX, 0);
}

TEST(View3dInteraction, UpDownStepsTheLeadingDigit)
{
    struct Case {
        const char* text;
        bool up;
        double expected;
    };
    const Case cases[] = {{"1", true, 2},     {"1", false, 0.9}, {"9", true, 10},   {"10", true, 20},
                          {"10", false, 9},   {"2", false, 1},   {"0.9", true, 1},  {"0.1", true, 0.2},
                          {"0.1", false, 0.09}, {"0.3", true, 0.4}, {"1000", true, 2000}, {"0", true, 1},
                          {"-5", false, 1},   {"-0.5", true, 1}};
    for (const Case& c : cases) {
        const auto v = StepFactor(c.text, c.up);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_NEAR(static_cast<double>(*v), c.expected, 1e-12) << c.text << (c.up ? " up" : " down");
    }
    for (const char* text : {"abc", "", "1,5x"})
        EXPECT_FALSE(StepFactor(text, true).has_value()) << text;
    EXPECT_EQ(FactorText(*StepFactor("0.3", true)), "0.4");
    EXPECT_EQ(FactorText(*StepFactor("1", false)), "0.9");
}

TEST(View3dInteraction, OptionsWindowStaysWithinTheMainWindow)
{
    const TWindowPlace a = PlaceOptionsWindow(0, 0, 1000, 800, 300, 400);
    EXPECT_EQ(a.left, 600);
    EXPECT_EQ(a.top, 200);
    const TWindowPlace b = PlaceOptionsWindow(10, 20, 800, 600, 500, 700);
    EXPECT_EQ(b.left, 10 + 800 - 500);
    EXPECT_EQ(b.top, 20 + 600 - 700);
}

TEST(View3dInteraction, OptionsWindowGoesBesideTheViewWhereTheScreenHasRoom)
{
    const TScreenRect screen{0, 0, 1280, 1024};
    struct Case {
        const char* what;
        TScreenRect view;
        int w, h;
        std::optional<TWindowPlace> place;
    } cases[] = {
        {"room on the right", {10, 100, 800, 600}, 300, 400, TWindowPlace{810, 100}},
        {"just room on the right", {0, 100, 980, 600}, 300, 400, TWindowPlace{980, 100}},
        {"room on the left only", {400, 50, 880, 600}, 300, 400, TWindowPlace{100, 50}},
        {"low on the screen: moved up", {10, 900, 800, 100}, 300, 400, TWindowPlace{810, 624}},
        {"above the screen's top: moved down", {10, -50, 800, 600}, 300, 400, TWindowPlace{810, 0}},
        {"no room either side", {100, 0, 1100, 900}, 300, 400, std::nullopt},
        {"taller than the screen", {0, 0, 500, 500}, 300, 1100, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto place = PlaceBesideView(c.view, screen, c.w, c.h);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.what;
        if (place) {
            EXPECT_EQ(place->left, c.place->left) << c.what;
            EXPECT_EQ(place->top, c.place->top) << c.what;
        }
    }
    // A second screen to the right of the first.
    const auto second = PlaceBesideView({1300, 40, 900, 700}, {1280, 0, 1920, 1080}, 300, 400);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->left, 2200);
}

}  // namespace
}  // namespace quarn
