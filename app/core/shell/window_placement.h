#pragma once
// Where a window opens: wholly inside the area it lives in (the screen, or the main window's
// work area), no larger than that area allows, near where it was asked for.

#include <optional>
#include <vector>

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

// The window moved, at its size, to where it lies inside area and overlaps none of the
// covering windows (windows kept above it): where it is (moved inside the area) when it is
// clear there, else the clear place beside a covering window nearest to that. None when no
// such place exists.
std::optional<TWindowRect> ClearOf(const TWindowRect& window, const std::vector<TWindowRect>& covering,
                                   const TWindowRect& area);

}  // namespace quarn
