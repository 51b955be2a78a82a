#include "graphics/layout/plot_zoom.h"

#include "graphics/layout/plot_axes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarn {

namespace {

// One axis of the visible range, low end first.
struct TRange {
    Extended Low = 0;
    Extended High = 0;
    Extended Width() const { return High - Low; }
};

TRange Ascending(Extended a, Extended b)
{
    return a <= b ? TRange{a, b} : TRange{b, a};
}

// At least a twentieth of the full range, centred on the middle of the box, inside the full range.
TRange LimitZoom(TRange box, const TRange& full)
{
    const Extended minWidth = full.Width() / 20;
    if (full.Width() > 20 * box.Width()) {
        const Extended centre = (box.Low + box.High) / 2;
        box = {centre - minWidth / 2, centre + minWidth / 2};
        if (box.Low < full.Low)
            box = {full.Low, full.Low + minWidth};
        else if (box.High > full.High)
            box = {full.High - minWidth, full.High};
    }
    return box;
}

TRange ZoomOut(const TRange& current, const TRange& full, Extended at)
{
    const Extended h = std::min(current.Width(), full.Width() / 2);
    const Extended c = std::max(full.Low + h, std::min(full.High - h, at));
    return {c - h, c + h};
}

// The ranges as visible bounds: y ascending from the x-axis edge, or exchanged for elevations.
TFloatRect BoundsOf(const TRange& x, const TRange& y, bool reversed)
{
    TFloatRect r;
    r.Left = x.Low;
    r.Right = x.High;
    r.Top = reversed ? y.High : y.Low;
    r.Bottom = reversed ? y.Low : y.High;
    return r;
}

}  // namespace

TPixelPoint ClampIntoGraph(const TPixelRect& graphArea, int x, int y)
{
    return {std::max(graphArea.Left, std::min(graphArea.Right, x)),
            std::max(graphArea.Top, std::min(graphArea.Bottom, y))};
}

std::string ReadoutTitle(const std::string& caption, const TDrawArea& area, const TFloatRect& bounds, bool xOnTop,
                         int x, int y)
{
    const TPixelPoint p = ClampIntoGraph(area.GraphArea, x, y);
    const TFloatPoint v = ScreenToLogic(area, bounds, xOnTop, p.X, p.Y);
    return caption + " X: " + FormatPlotNumber(v.x, 5) + " Y: " + FormatPlotNumber(v.y, 5);
}

std::optional<TFloatRect> ZoomInBounds(const TDrawArea& area, const TFloatRect& current, const TZoomAxes& axes,
                                       TPixelPoint origin, TPixelPoint release)
{
    if (release.X == origin.X || release.Y == origin.Y)
        return std::nullopt;
    const TPixelPoint end = ClampIntoGraph(area.GraphArea, release.X, release.Y);
    const TFloatPoint a = ScreenToLogic(area, current, axes.XOnTop, origin.X, origin.Y);
    const TFloatPoint b = ScreenToLogic(area, current, axes.XOnTop, end.X, end.Y);
    const TRange x = LimitZoom(Ascending(a.x, b.x), Ascending(axes.Full.Left, axes.Full.Right));
    const TRange y = LimitZoom(Ascending(a.y, b.y), Ascending(axes.Full.Top, axes.Full.Bottom));
    return BoundsOf(x, y, axes.Yreversed);
}

TFloatRect ZoomOutBounds(const TDrawArea& area, const TFloatRect& current, const TZoomAxes& axes,
                         TPixelPoint pressed)
{
    const TFloatPoint p = ScreenToLogic(area, current, axes.XOnTop, pressed.X, pressed.Y);
    const TRange x = ZoomOut(Ascending(current.Left, current.Right), Ascending(axes.Full.Left, axes.Full.Right), p.x);
    const TRange y = ZoomOut(Ascending(current.Top, current.Bottom), Ascending(axes.Full.Top, axes.Full.Bottom), p.y);
    return BoundsOf(x, y, axes.Yreversed);
}

TPixelPoint LegendDragPosition(int boxLeft, int boxTop, int boxWidth, int boxHeight, int x, int y, int dx, int dy,
                               int clientWidth, int clientHeight)
{
    // max(lo, min(hi, v)): a box larger than the client area stays at its top-left.
    const int left = std::max(dx, std::min(clientWidth + dx - boxWidth, boxLeft + x)) - dx;
    const int top = std::max(dy, std::min(clientHeight + dy - boxHeight, boxTop + y)) - dy;
    return {left, top};
}

std::optional<TBitmapSize> SaveBitmapSize(double heightInches, double widthInches, double pixelsPerInch)
{
    if (!std::isfinite(heightInches) || !std::isfinite(widthInches) || !std::isfinite(pixelsPerInch))
        return std::nullopt;
    const double p = std::round(pixelsPerInch);
    const double h = std::round(p * heightInches);
    const double w = std::round(p * widthInches);
    if (h < 1 || w < 1 || h > kMaxBitmapSide || w > kMaxBitmapSide || h * w * 4 > kMaxBitmapBytes)
        return std::nullopt;
    return TBitmapSize{static_cast<int>(w), static_cast<int>(h), static_cast<int>(p)};
}

}  // namespace quarn
