#include "graphics/layout/legend_place.h"

#include "graphics/layout/plot_axes.h"
#include "graphics/layout/plot_curves.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quarn {

namespace {

// Along a line, a point every this many pixels is counted.
constexpr int kSampleStep = 3;

int Room(int length, int box, int margin)
{
    return length - 2 * margin - box;
}

double Fraction(int offset, int room)
{
    if (room <= 0)
        return 0;
    return std::clamp(static_cast<double>(offset) / room, 0.0, 1.0);
}

}  // namespace

int LegendMargin(int RX)
{
    return std::max(2, SixteenthInch(RX));
}

TPixelRect LegendBoxAt(const TLegendPlace& place, int w, int h, const TPixelRect& graphArea, int margin,
                       int clientWidth, int clientHeight)
{
    const int roomX = std::max(0, Room(graphArea.Width(), w, margin));
    const int roomY = std::max(0, Room(graphArea.Height(), h, margin));
    const int left = graphArea.Left + margin + static_cast<int>(std::lround(std::clamp(place.X, 0.0, 1.0) * roomX));
    const int top = graphArea.Top + margin + static_cast<int>(std::lround(std::clamp(place.Y, 0.0, 1.0) * roomY));
    return PlaceLegend({left, top, left + w, top + h}, graphArea, false, clientWidth, clientHeight);
}

TLegendPlace LegendPlaceOf(const TPixelRect& box, const TPixelRect& graphArea, int margin)
{
    return {Fraction(box.Left - graphArea.Left - margin, Room(graphArea.Width(), box.Width(), margin)),
            Fraction(box.Top - graphArea.Top - margin, Room(graphArea.Height(), box.Height(), margin))};
}

namespace {

// The box at place as it would sit, without the push into a client area.
TPixelRect BoxOf(const TLegendPlace& place, int w, int h, const TPixelRect& graphArea, int margin)
{
    return LegendBoxAt(place, w, h, graphArea, margin, graphArea.Right + w, graphArea.Bottom + h);
}

// The points inside box or within margin of it: a curve running along its edge is as hard to
// read as one beneath it.
long long Covered(const TPixelRect& box, int margin, const std::vector<TPixelPoint>& points)
{
    return std::count_if(points.begin(), points.end(), [&](const TPixelPoint& p) {
        return p.X >= box.Left - margin && p.X <= box.Right + margin && p.Y >= box.Top - margin &&
               p.Y <= box.Bottom + margin;
    });
}

// The places tried after the corners: eighths of the room across and down, from the
// bottom-right.
constexpr int kGridSteps = 8;

}  // namespace

TLegendPlace CornerHidingFewest(int w, int h, const TPixelRect& graphArea, int margin,
                                const std::vector<TPixelPoint>& points)
{
    TLegendPlace best = kLegendCorners[0];
    long long fewest = -1;
    for (const TLegendPlace& corner : kLegendCorners) {
        const long long hidden = Covered(BoxOf(corner, w, h, graphArea, margin), margin, points);
        if (fewest < 0 || hidden < fewest) {
            fewest = hidden;
            best = corner;
        }
    }
    return best;
}

bool LegendCoversEnds(const TPixelRect& box, int margin, const TCurvePixels& curves)
{
    return Covered(box, margin, curves.Ends) > 0;
}

bool LegendFitsGraph(int w, int h, const TPixelRect& graphArea, int margin)
{
    return Room(graphArea.Width(), w, margin) >= 0 && Room(graphArea.Height(), h, margin) >= 0;
}

TLegendPlace ChooseLegendPlace(int w, int h, const TPixelRect& graphArea, int margin, const TCurvePixels& curves,
                               const std::optional<TLegendPlace>& kept)
{
    const auto ends = [&](const TLegendPlace& place) {
        return Covered(BoxOf(place, w, h, graphArea, margin), margin, curves.Ends);
    };
    if (kept && ends(*kept) == 0)
        return *kept;
    std::vector<TLegendPlace> corners;
    for (const TLegendPlace& corner : kLegendCorners)
        if (ends(corner) == 0)
            corners.push_back(corner);
    if (!corners.empty()) {
        TLegendPlace best = corners.front();
        long long fewest = -1;
        for (const TLegendPlace& corner : corners) {
            const long long hidden = Covered(BoxOf(corner, w, h, graphArea, margin), margin, curves.All);
            if (fewest < 0 || hidden < fewest) {
                fewest = hidden;
                best = corner;
            }
        }
        return best;
    }
    // Fewest ends first, then fewest points; the first found of equals.
    TLegendPlace best = kLegendCorners[0];
    long long bestEnds = -1, bestAll = -1;
    for (int i = kGridSteps; i >= 0; --i)
        for (int j = kGridSteps; j >= 0; --j) {
            const TLegendPlace place{static_cast<double>(i) / kGridSteps, static_cast<double>(j) / kGridSteps};
            const TPixelRect box = BoxOf(place, w, h, graphArea, margin);
            const long long e = Covered(box, margin, curves.Ends);
            if (bestEnds >= 0 && e > bestEnds)
                continue;
            const long long all = Covered(box, margin, curves.All);
            if (bestEnds < 0 || e < bestEnds || all < bestAll) {
                bestEnds = e;
                bestAll = all;
                best = place;
            }
        }
    return best;
}

TCurveLines CurveLines(const TDrawArea& area, const TFloatRect& bounds, const TGraphPlot& plot)
{
    TCurveLines curves;
    for (int i : DrawnCurves(plot)) {
        const TLine& line = plot.Lines(i);
        std::vector<TPixelPoint> points;
        for (int j = 0; j < line.Count(); ++j) {
            if (const std::optional<TPixelPoint> at = LogicToScreen(area, bounds, plot.XOnTop, line[j].x, line[j].y)) {
                points.push_back(*at);
            } else if (!points.empty()) {
                curves.Lines.push_back(std::move(points));
                points.clear();
            }
        }
        if (!points.empty())
            curves.Lines.push_back(std::move(points));
    }
    return curves;
}

namespace {

// The segment from p to q meets the rectangle (its edges included): the segment clipped to
// the rectangle's slabs across and down (Liang and Barsky) leaves a piece.
bool SegmentMeetsRect(const TPixelPoint& p, const TPixelPoint& q, double left, double top, double right, double bottom)
{
    double t0 = 0, t1 = 1;
    const double dx = q.X - p.X, dy = q.Y - p.Y;
    const auto clip = [&](double denominator, double numerator) {
        if (denominator == 0)
            return numerator >= 0;
        const double t = numerator / denominator;
        if (denominator < 0) {  // entering across this edge
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {  // leaving across it
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    return clip(-dx, p.X - left) && clip(dx, right - p.X) && clip(-dy, p.Y - top) && clip(dy, bottom - p.Y) &&
           t0 <= t1;
}

}  // namespace

bool LegendCoversCurve(const TPixelRect& box, int clearance, const TCurveLines& curves)
{
    const double left = box.Left - clearance, top = box.Top - clearance;
    const double right = box.Right + clearance, bottom = box.Bottom + clearance;
    for (const std::vector<TPixelPoint>& line : curves.Lines) {
        if (line.size() == 1 && SegmentMeetsRect(line[0], line[0], left, top, right, bottom))
            return true;
        for (std::size_t j = 1; j < line.size(); ++j)
            if (SegmentMeetsRect(line[j - 1], line[j], left, top, right, bottom))
                return true;
    }
    return false;
}

std::optional<TLegendPlace> ClearLegendPlace(int w, int h, const TPixelRect& graphArea, int margin, int clearance,
                                             const TCurveLines& curves, const std::optional<TLegendPlace>& kept)
{
    if (!LegendFitsGraph(w, h, graphArea, margin))
        return std::nullopt;
    const auto clear = [&](const TLegendPlace& place) {
        return !LegendCoversCurve(BoxOf(place, w, h, graphArea, margin), clearance, curves);
    };
    if (kept && clear(*kept))
        return kept;
    for (const TLegendPlace& corner : kLegendCorners)
        if (clear(corner))
            return corner;
    constexpr int steps = 2 * kGridSteps;
    for (int i = steps; i >= 0; --i)
        for (int j = steps; j >= 0; --j)
            if (const TLegendPlace place{static_cast<double>(i) / steps, static_cast<double>(j) / steps}; clear(place))
                return place;
    return std::nullopt;
}

TCurvePixels CurvePixels(const TDrawArea& area, const TFloatRect& bounds, const TGraphPlot& plot)
{
    TCurvePixels pixels;
    for (int i : DrawnCurves(plot)) {
        const TLine& line = plot.Lines(i);
        // The curve's pixels in order, each with its distance along the curve.
        std::vector<std::pair<TPixelPoint, double>> along;
        std::optional<TPixelPoint> previous;
        double length = 0;
        for (int j = 0; j < line.Count(); ++j) {
            const std::optional<TPixelPoint> at = LogicToScreen(area, bounds, plot.XOnTop, line[j].x, line[j].y);
            if (at && previous) {
                const int dx = at->X - previous->X, dy = at->Y - previous->Y;
                const double segment = std::hypot(dx, dy);
                const int steps = std::min(4096, std::max(std::abs(dx), std::abs(dy)) / kSampleStep);
                for (int k = 1; k < steps; ++k)
                    along.push_back({{previous->X + dx * k / steps, previous->Y + dy * k / steps},
                                     length + segment * k / steps});
                length += segment;
            }
            if (at)
                along.push_back({*at, length});
            previous = at;
        }
        // The last tenth of the length drawn is the curve's end.
        for (const auto& [p, s] : along) {
            pixels.All.push_back(p);
            if (s >= 0.9 * length)
                pixels.Ends.push_back(p);
        }
    }
    return pixels;
}

}  // namespace quarn
