#include "graphics/model/view3d_interaction.h"

#include "data/format_settings.h"
#include "data/number_text.h"

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

bool finite3(const std::array<Extended, 3>& a)
{
    return std::isfinite(a[0]) && std::isfinite(a[1]) && std::isfinite(a[2]);
}

// Shift alone, or Shift with the left button: the drag keeps to one axis.
bool axisLocked(const TShiftState& s)
{
    return s.shift && !s.ctrl && !s.alt && !s.right && !s.middle;
}

}  // namespace

std::array<Extended, 3> ModelVector(const TViewState& v, Extended a, Extended b)
{
    const auto& m = v.ViewMatrix;
    return {m[0] * a + m[1] * b, m[4] * a + m[5] * b, m[8] * a + m[9] * b};
}

void Zooming(TViewState& v, Extended factor)
{
    const Extended z = v.ZoomFactor * factor;
    if (z != 0 && std::isfinite(z))
        v.ZoomFactor = z;
}

void RestartView(TViewState& v)
{
    v.AngleX = v.AngleY = v.AngleZ = 0;
    v.ZoomFactor = 1;
    v.PanX = -v.CenterX;
    v.PanY = -v.CenterY;
    v.PanZ = 0;
}

void TViewInteraction::SetMouseOption(TMouseOption option)
{
    MouseOption = option;
    ZoomWindowBoxEnabled = option == TMouseOption::ZoomWindow;
}

void TViewInteraction::MouseDown(TViewState& v, TMouseButton button, int x, int y)
{
    MouseState = TMouseState::ButtonDown;
    PressX = x;
    PressY = y;
    BoxX = x;
    BoxY = y;
    if (ZoomWindowBoxEnabled && button == TMouseButton::Left) {
        BoxDragging = true;
        fSavedPan[0] = v.PanX, fSavedPan[1] = v.PanY, fSavedPan[2] = v.PanZ;
        fSavedZoom = v.ZoomFactor;
    }
    switch (MouseOption) {
    case TMouseOption::Pan: fSavedPan[0] = v.PanX, fSavedPan[1] = v.PanY, fSavedPan[2] = v.PanZ; break;
    case TMouseOption::Zoom: fSavedZoom = v.ZoomFactor; break;
    case TMouseOption::Rotate: fSavedAngle[0] = v.AngleX, fSavedAngle[1] = v.AngleY, fSavedAngle[2] = v.AngleZ; break;
    default: break;
    }
}

bool TViewInteraction::MouseMove(TViewState& v, const TShiftState& s, int x, int y, int ww, int wh)
{
    const bool leftOnly = s.left && !s.right && !s.middle && !s.alt;
    const bool followed = leftOnly && ((!s.shift && !s.ctrl) || (s.shift && !s.ctrl) || (!s.shift && s.ctrl));
    if (!followed)
        return false;
    if (ZoomWindowBoxEnabled) {
        BoxX = x;
        BoxY = y;
        return BoxDragging;
    }
    return UpdateMouseMove(v, s, x, y, ww, wh);
}

bool TViewInteraction::UpdateMouseMove(TViewState& v, const TShiftState& s, int x, int y, int ww, int wh)
{
    if (MouseState != TMouseState::ButtonDown && MouseState != TMouseState::Releasing)
        return false;
    const Extended sc = v.FitFactor * v.ZoomFactor;
    switch (MouseOption) {
    case TMouseOption::Pan: {
        Extended dx = x - PressX, dy = PressY - y;
        if (axisLocked(s)) {
            if (std::fabs(dx) > std::fabs(dy))
                dy = 0;
            else
                dx = 0;
        }
        const auto m = ModelVector(v, dx, dy);
        const std::array<Extended, 3> pan{m[0] / (sc * sc) + fSavedPan[0], m[1] / (sc * sc) + fSavedPan[1],
                                          m[2] / (sc * sc) + fSavedPan[2]};
        if (dx == 0 && dy == 0) {
            v.PanX = fSavedPan[0], v.PanY = fSavedPan[1], v.PanZ = fSavedPan[2];
        } else if (finite3(pan)) {
            v.PanX = pan[0], v.PanY = pan[1], v.PanZ = pan[2];
        }
        return true;
    }
    case TMouseOption::Zoom: {
        if (wh <= 0)
            return false;
        const Extended z = fSavedZoom * (1 - static_cast<Extended>(y - PressY) / wh);
        // A zoom of exactly 0 would make every later scale a division by zero.
        if (z != 0 && std::isfinite(z))
            v.ZoomFactor = z;
        return true;
    }
    case TMouseOption::Rotate: {
        if (wh <= 0 || ww <= 0)
            return false;
        Extended p = static_cast<Extended>(y - PressY) * 180 / 2 / wh;
        Extended q = static_cast<Extended>(x - PressX) * 180 / 2 / ww;
        if (axisLocked(s)) {
            if (std::fabs(q) >= std::fabs(p))
                p = 0;
            else
                q = 0;
        }
        const Extended h = std::sqrt(p * p + q * q);
        const auto m = ModelVector(v, p, q);
        const Extended D = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
        std::array<Extended, 3> a = D != 0 ? std::array<Extended, 3>{h * m[0] / D, h * m[1] / D, h * m[2] / D} : m;
        a = {a[0] + fSavedAngle[0], a[1] + fSavedAngle[1], a[2] + fSavedAngle[2]};
        if (finite3(a))
            v.AngleX = a[0], v.AngleY = a[1], v.AngleZ = a[2];
        return true;
    }
    default: return false;
    }
}

bool TViewInteraction::MouseUp(TViewState& v, const TShiftState& s, int x, int y, int ww, int wh)
{
    MouseState = TMouseState::Releasing;
    bool repaint = false;
    if (ZoomWindowBoxEnabled) {
        BoxX = x;
        BoxY = y;
        BoxDragging = false;
        if (y != PressY && x != PressX) {
            const Extended sc = v.FitFactor * v.ZoomFactor;
            const Extended dx = ww / 2.0L - (x + PressX) / 2.0L;
            const Extended dy = -(wh / 2.0L - (y + PressY) / 2.0L);
            const auto m = ModelVector(v, dx, dy);
            const std::array<Extended, 3> pan{m[0] / (sc * sc) + fSavedPan[0], m[1] / (sc * sc) + fSavedPan[1],
                                              m[2] / (sc * sc) + fSavedPan[2]};
            const Extended f = std::min(static_cast<Extended>(wh) / std::abs(y - PressY),
                                        static_cast<Extended>(ww) / std::abs(x - PressX));
            const Extended z = fSavedZoom * f;
            if (finite3(pan) && z != 0 && std::isfinite(z)) {
                v.PanX = pan[0], v.PanY = pan[1], v.PanZ = pan[2];
                v.ZoomFactor = z;
            }
        }
        repaint = true;
    } else {
        repaint = UpdateMouseMove(v, s, x, y, ww, wh);
    }
    MouseState = TMouseState::Idle;
    return repaint;
}

std::optional<Extended> StepFactor(const std::string& text, bool up)
{
    Extended v = 0;
    if (!TryTextToExtended(text, kProgramFormat.DecimalSeparator, v))
        return std::nullopt;
    if (v > 0) {
        const Extended L = std::log10(v);
        Extended c = std::trunc(L);
        if (L < 0)
            c -= 1;
        const Extended d = std::pow(10.0L, c);
        const Extended e = std::nearbyint(v / d);
        if (up)
            v = e == 10 ? 20 * d : (e + 1) * d;
        else
            v = e == 1 ? 0.9L * d : (e - 1) * d;
    }
    if (v <= 0 || !std::isfinite(v))
        v = 1;
    return v;
}

std::string FactorText(Extended value)
{
    return FormatGeneral(value, 15, kProgramFormat.DecimalSeparator);
}

}  // namespace quarn

namespace quarn {

TWindowPlace PlaceOptionsWindow(int mainLeft, int mainTop, int mainWidth, int mainHeight, int w, int h)
{
    const int cx = mainLeft + static_cast<int>(std::lround(0.75 * mainWidth));
    const int cy = mainTop + static_cast<int>(std::lround(0.5 * mainHeight));
    TWindowPlace p{cx - w / 2, cy - h / 2};
    if (p.top + h > mainTop + mainHeight)
        p.top = mainTop + mainHeight - h;
    if (p.left + w > mainLeft + mainWidth)
        p.left = mainLeft + mainWidth - w;
    return p;
}

std::optional<TWindowPlace> PlaceBesideView(const TScreenRect& view, const TScreenRect& screen, int w, int h)
{
    if (h > screen.height)
        return std::nullopt;
    const int top = std::clamp(view.top, screen.top, screen.top + screen.height - h);
    if (view.left + view.width + w <= screen.left + screen.width)
        return TWindowPlace{view.left + view.width, top};
    if (view.left - w >= screen.left)
        return TWindowPlace{view.left - w, top};
    return std::nullopt;
}

}  // namespace quarn
