#include "app/core/window_placement.h"

#include <algorithm>

namespace quarn {

namespace {

// One axis: the extent shrunk into the area's, the start moved so that it ends inside the
// area and never starts before it.
void fitAxis(int& start, int& extent, int areaStart, int areaExtent, int minExtent)
{
    extent = std::max(std::min(extent, areaExtent), std::max(minExtent, 0));
    start = std::min(start, areaStart + areaExtent - extent);
    start = std::max(start, areaStart);
}

}  // namespace

TWindowRect CenteredOn(int width, int height, const TWindowRect& anchor)
{
    return {anchor.X + (anchor.Width - width) / 2, anchor.Y + (anchor.Height - height) / 2, width, height};
}

TWindowRect FitInside(const TWindowRect& window, const TWindowRect& area, int minWidth, int minHeight)
{
    TWindowRect fitted = window;
    fitAxis(fitted.X, fitted.Width, area.X, area.Width, minWidth);
    fitAxis(fitted.Y, fitted.Height, area.Y, area.Height, minHeight);
    return fitted;
}

}  // namespace quarn
