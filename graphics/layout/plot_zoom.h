#pragma once
// The plot window's pointer rules, without widgets: the read-out in the title, zooming in
// with a box and out with the right button, the legend box dragged inside the client area,
// and the size of a saved picture.

#include <optional>
#include <string>

#include "graphics/layout/plot_geometry.h"

namespace quarn {

// A pixel moved into the graph area (x between its left and right edge, y between its top
// and bottom edge).
TPixelPoint ClampIntoGraph(const TPixelRect& graphArea, int x, int y);

// The window's title for a pointer at (x, y): the caption, " X: ", x, " Y: ", y, the values
// of the pointer clamped into the graph area with 5 significant digits.
std::string ReadoutTitle(const std::string& caption, const TDrawArea& area, const TFloatRect& bounds, bool xOnTop,
                         int x, int y);

// A plot's ranges as the zoom rules see them.
struct TZoomAxes {
    TFloatRect Full;  // the full ranges found when the window opened
    bool XOnTop = true;
    bool Yreversed = false;
};

// The visible ranges after a zoom box from origin to release; nothing when the release point
// has the origin's x or y. Each axis shows at least a twentieth of its full range, the box's
// middle at the centre, shifted back inside the full range.
std::optional<TFloatRect> ZoomInBounds(const TDrawArea& area, const TFloatRect& current, const TZoomAxes& axes,
                                       TPixelPoint origin, TPixelPoint release);

// The visible ranges after a right click at pressed: twice as wide around the pointer, never
// more than the full range and never beyond it.
TFloatRect ZoomOutBounds(const TDrawArea& area, const TFloatRect& current, const TZoomAxes& axes,
                         TPixelPoint pressed);

// The legend box's new top-left while it is dragged: the pointer at (x, y) inside the box
// (whose top-left is boxLeft, boxTop), grabbed at (dx, dy); the box stays inside the client
// area, at its top-left when it is larger than the client area.
TPixelPoint LegendDragPosition(int boxLeft, int boxTop, int boxWidth, int boxHeight, int x, int y, int dx, int dy,
                               int clientWidth, int clientHeight);

// The pixel size of a saved picture of height x width inches at a resolution: pixels per inch
// rounded, each side rounded from it. Nothing when a side is below one pixel or above
// kMaxBitmapSide, or the picture needs more than kMaxBitmapBytes at 4 bytes a pixel.
struct TBitmapSize {
    int Width = 0;
    int Height = 0;
    int PixelsPerInch = 0;
};
inline constexpr double kMaxBitmapSide = 30000;
inline constexpr double kMaxBitmapBytes = 1024.0 * 1024.0 * 1024.0;
std::optional<TBitmapSize> SaveBitmapSize(double heightInches, double widthInches, double pixelsPerInch);

}  // namespace quarn
