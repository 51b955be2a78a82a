/*
 * Computes window rectangles within an area. CenteredOn places a size on an anchor, and FitInside
 * clamps each axis on its own through fitAxis. ClearOf uses FitInside at full size to try the
 * asked place first, then places flush beside every covering window, and keeps the clear one
 * nearest the asked place.
 */
#include "app/core/shell/window_placement.h"

#include <algorithm>

namespace quarn {

namespace {

// One axis: the extent shrunk into the area's, the start moved so that it ends inside the
// area and never starts before it.
void fitAxis(int& start, int& extent, int areaStart, int areaExtent, int minExtent)
{
    // The extent is first capped at the area's, then raised to the minimum, so a minimum larger
    // than the area wins. The start clamps to the far end first and the near end last, so a window
    // still too large starts at areaStart. Example: start 900, extent 300, area from 0 of extent
    // 1000 gives start 700.
    extent = std::max(std::min(extent, areaExtent), std::max(minExtent, 0));
    start = std::min(start, areaStart + areaExtent - extent);
    start = std::max(start, areaStart);
}

}  // namespace

TWindowRect CenteredOn(int width, int height, const TWindowRect& anchor)
{
    // Integer division truncates, and a window larger than the anchor starts before it. Example:
    // size 200 by 100 on {100, 100, 400, 300} gives X 200, Y 200.
    return {anchor.X + (anchor.Width - width) / 2, anchor.Y + (anchor.Height - height) / 2, width, height};
}

TWindowRect FitInside(const TWindowRect& window, const TWindowRect& area, int minWidth, int minHeight)
{
    TWindowRect fitted = window;
    fitAxis(fitted.X, fitted.Width, area.X, area.Width, minWidth);
    fitAxis(fitted.Y, fitted.Height, area.Y, area.Height, minHeight);
    return fitted;
}

namespace {

bool overlaps(const TWindowRect& a, const TWindowRect& b)
{
    // The comparisons are strict: rectangles that only share an edge do not overlap, so a
    // candidate flush beside a covering window can be clear of it.
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

bool inside(const TWindowRect& w, const TWindowRect& area)
{
    return w.X >= area.X && w.Y >= area.Y && w.X + w.Width <= area.X + area.Width &&
           w.Y + w.Height <= area.Y + area.Height;
}

bool clear(const TWindowRect& w, const std::vector<TWindowRect>& covering, const TWindowRect& area)
{
    if (!inside(w, area))
        return false;
    return std::none_of(covering.begin(), covering.end(), [&](const TWindowRect& c) { return overlaps(w, c); });
}

}  // namespace

std::optional<TWindowRect> ClearOf(const TWindowRect& asked, const std::vector<TWindowRect>& covering,
                                   const TWindowRect& area)
{
    // Passing the asked size as the minimum keeps the size, so only the position moves.
    const TWindowRect window = FitInside(asked, area, asked.Width, asked.Height);
    if (clear(window, covering, area))
        return window;
    // Beside each covering window, on each side, moved into the area where it reaches out.
    std::vector<TWindowRect> candidates;
    // Each covering window gives four candidates, to its right, left, below and above, each
    // keeping the fitted window's other coordinate. FitInside may move one back over a covering
    // window, and clear then rejects it.
    for (const TWindowRect& c : covering)
        for (const TWindowRect& w : {TWindowRect{c.X + c.Width, window.Y, window.Width, window.Height},
                                     TWindowRect{c.X - window.Width, window.Y, window.Width, window.Height},
                                     TWindowRect{window.X, c.Y + c.Height, window.Width, window.Height},
                                     TWindowRect{window.X, c.Y - window.Height, window.Width, window.Height}})
            candidates.push_back(FitInside(w, area, w.Width, w.Height));
    std::optional<TWindowRect> best;
    long long bestDistance = 0;
    for (const TWindowRect& w : candidates) {
        if (!clear(w, covering, area))
            continue;
        const long long dx = w.X - window.X;
        const long long dy = w.Y - window.Y;
        // Squared distance is kept in long long so large coordinates cannot overflow int; the
        // strict less-than keeps the earlier candidate on a tie.
        const long long distance = dx * dx + dy * dy;
        if (!best || distance < bestDistance) {
            best = w;
            bestDistance = distance;
        }
    }
    // With no covering windows, this is empty only when the window is larger than the area.
    return best;
}

}  // namespace quarn
