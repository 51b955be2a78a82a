#pragma once
// Where a window opens: wholly inside the area it lives in (the screen, or the main window's
// work area), no larger than that area allows, near where it was asked for.

namespace quarn {

struct TWindowRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TWindowRect&) const = default;
};

// A rectangle of the size given, centred on anchor.
TWindowRect CenteredOn(int width, int height, const TWindowRect& anchor);

// The window moved and, where it must, shrunk to lie inside area: no smaller than the
// minimum size (a minimum larger than the area keeps its size and the area's top-left
// corner, so that the title and the first controls show); where it must move, as little as
// that.
TWindowRect FitInside(const TWindowRect& window, const TWindowRect& area, int minWidth = 0, int minHeight = 0);

}  // namespace quarn
