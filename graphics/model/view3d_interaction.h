#pragma once
// The arithmetic of the 3-D view's interaction: the user's angles, zoom and pans, the mouse
// drags that change them (pan, zoom, rotate, zoom box), the zoom buttons, the restart of the
// view and the up-down stepping of the diagrams' size factor.

#include "data/utils.h"

#include <array>
#include <optional>
#include <string>

namespace quarn {

struct TViewState {
    Extended AngleX = 0, AngleY = 0, AngleZ = 0;
    Extended ZoomFactor = 1;
    Extended FitFactor = 1;
    Extended PanX = 0, PanY = 0, PanZ = 0;
    // x and y of the point the view centres on (0 for the scene's model).
    Extended CenterX = 0, CenterY = 0;
    // The model-view matrix of the last frame, column-major.
    std::array<Extended, 16> ViewMatrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// The model vector of a screen vector (a, b): the transposed rotation of ViewMatrix.
std::array<Extended, 3> ModelVector(const TViewState& v, Extended a, Extended b);

// ZoomFactor times factor; a factor of 0 (or one that gives no finite zoom) leaves it.
void Zooming(TViewState& v, Extended factor);
// Angles 0, zoom 1, pans back to the centre.
void RestartView(TViewState& v);

// The keys and buttons held during a mouse event.
struct TShiftState {
    bool shift = false, ctrl = false, alt = false;
    bool left = false, right = false, middle = false;
};

enum class TMouseButton { Left, Right, Middle };

// The drag mode the four drag-mode buttons choose; None until one is pressed.
enum class TMouseOption { None, Pan, Zoom, Rotate, ZoomWindow };
// Where a drag is: no button down, a button down, the button being released.
enum class TMouseState { Idle, ButtonDown, Releasing };

// The drag state machine of the view. Each handler returns true when the view must repaint.
class TViewInteraction {
public:
    TMouseOption MouseOption = TMouseOption::None;
    bool ZoomWindowBoxEnabled = false;

    TMouseState MouseState = TMouseState::Idle;
    int PressX = 0, PressY = 0;
    int BoxX = 0, BoxY = 0;
    bool BoxDragging = false;

    // A drag-mode button; the zoom box is enabled with ZoomWindow.
    void SetMouseOption(TMouseOption option);

    void MouseDown(TViewState& v, TMouseButton button, int x, int y);
    bool MouseMove(TViewState& v, const TShiftState& shift, int x, int y, int ww, int wh);
    bool MouseUp(TViewState& v, const TShiftState& shift, int x, int y, int ww, int wh);
    // The pan, zoom or rotation for the pointer at (x, y).
    bool UpdateMouseMove(TViewState& v, const TShiftState& shift, int x, int y, int ww, int wh);

private:
    Extended fSavedPan[3] = {0, 0, 0};
    Extended fSavedZoom = 1;
    Extended fSavedAngle[3] = {0, 0, 0};
};

// The next size factor of the up-down from the entry's text: nothing when the text is no
// number; 1 when the value is 0 or less.
std::optional<Extended> StepFactor(const std::string& text, bool up);

// The size factor as the entry shows it.
std::string FactorText(Extended value);

}  // namespace quarn

namespace quarn {

struct TWindowPlace {
    int left = 0, top = 0;
};

// Where the options window of w x h goes: centred at three quarters of the main window's
// width and half its height, then moved up or left to keep within its bottom and right edge.
TWindowPlace PlaceOptionsWindow(int mainLeft, int mainTop, int mainWidth, int mainHeight, int w, int h);

// A rectangle on the screen: left, top, width, height.
struct TScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
};
// Where the options window of w x h (with its frame) goes beside the 3-D view's window,
// clear of it and wholly on the screen: right of it, else left of it, its top level with
// the view's (moved up or down to stay on the screen); none when neither side has room.
std::optional<TWindowPlace> PlaceBesideView(const TScreenRect& view, const TScreenRect& screen, int w, int h);

}  // namespace quarn
