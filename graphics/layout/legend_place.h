#pragma once
// Where the on-screen legend box sits over the graph. Its place is kept as fractions of the
// room the box leaves in the graph area, so that a window made small and then large again
// shows the box back where it was, inside the graph. The box starts in the corner of the
// graph that hides the fewest points of the drawn curves and none of their ends.

#include <optional>
#include <vector>

#include "graphics/model/graph_plot.h"
#include "graphics/layout/plot_geometry.h"

namespace quarn {

// 0 the left (top) end of the room, 1 the right (bottom) end.
struct TLegendPlace {
    double X = 1;
    double Y = 1;
    bool operator==(const TLegendPlace&) const = default;
};

// The gap between the box and the graph's frame: the length of a tick mark.
int LegendMargin(int RX);

// The box of width w and height h at place in the graph area, kept margin pixels inside the
// frame; a graph too small for it puts it at the graph's top-left, and in every case the box
// is pushed back inside the client area.
TPixelRect LegendBoxAt(const TLegendPlace& place, int w, int h, const TPixelRect& graphArea, int margin,
                       int clientWidth, int clientHeight);
// The place of a box (as the user left it) in the graph area; a box beyond the graph counts
// as at its nearer edge.
TLegendPlace LegendPlaceOf(const TPixelRect& box, const TPixelRect& graphArea, int margin);

// The four corners in the order they are preferred when they hide as many points:
// bottom-right, top-right, bottom-left, top-left.
inline constexpr TLegendPlace kLegendCorners[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
// The corner whose box, with margin pixels around it, hides the fewest of points.
TLegendPlace CornerHidingFewest(int w, int h, const TPixelRect& graphArea, int margin,
                                const std::vector<TPixelPoint>& points);

// Pixels of the drawn curves in the graph area: every point of every visible active curve
// and points every few pixels along the lines between them (All); of these, the ones of the
// last tenth of each curve's length as drawn (Ends).
struct TCurvePixels {
    std::vector<TPixelPoint> All;
    std::vector<TPixelPoint> Ends;
};
TCurvePixels CurvePixels(const TDrawArea& area, const TFloatRect& bounds, const TGraphPlot& plot);

// The place of a box of w x h over the graph, which never covers (with margin pixels around
// it) the end of a curve when a place can avoid it: kept (where the user left the box) when
// it covers no end; else the corner that covers no end and the fewest points; else, of the
// places at eighths of the room across and down, the one that covers no end and the fewest
// points; when every place covers an end, the one that covers the fewest ends.
TLegendPlace ChooseLegendPlace(int w, int h, const TPixelRect& graphArea, int margin, const TCurvePixels& curves,
                               const std::optional<TLegendPlace>& kept = std::nullopt);

// The box, with margin pixels around it, covers a point of a curve's end.
bool LegendCoversEnds(const TPixelRect& box, int margin, const TCurvePixels& curves);

// The box of w x h fits in the graph area with margin pixels all round.
bool LegendFitsGraph(int w, int h, const TPixelRect& graphArea, int margin);

// The drawn curves in the target's pixels: every visible active curve as its points in order
// (a point the target cannot place breaks the line), as the drawing joins them.
struct TCurveLines {
    std::vector<std::vector<TPixelPoint>> Lines;
};
TCurveLines CurveLines(const TDrawArea& area, const TFloatRect& bounds, const TGraphPlot& plot);

// A drawn curve (a line between two of its points, or a lone point) passes through the box or
// within clearance pixels of it.
bool LegendCoversCurve(const TPixelRect& box, int clearance, const TCurveLines& curves);

// A place of the box of w x h over the graph where it covers no drawn curve (within
// clearance pixels): kept first (where the user left the box), then the corners in their
// order, then the places at sixteenths of the room across and down from the bottom-right;
// none when every place covers a curve.
std::optional<TLegendPlace> ClearLegendPlace(int w, int h, const TPixelRect& graphArea, int margin, int clearance,
                                             const TCurveLines& curves,
                                             const std::optional<TLegendPlace>& kept = std::nullopt);

}  // namespace quarn
