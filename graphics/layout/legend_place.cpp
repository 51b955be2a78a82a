#include "graphics/layout/legend_place.h"

#include "graphics/layout/plot_axes.h"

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
    return std::max(2, RX / 16);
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

TLegendPlace CornerHidingFewest(int w, int h, const TPixelRect& graphArea, int margin,
                                const std::vector<TPixelPoint>& points)
{
    TLegendPlace best = kLegendCorners[0];
    long long fewest = -1;
    for (const TLegendPlace& corner : kLegendCorners) {
        // The box as it would sit, without the push into a client area, and a margin around
        // it: a curve running along its edge is as hard to read as one beneath it.
        const TPixelRect box = LegendBoxAt(corner, w, h, graphArea, margin, graphArea.Right + w, graphArea.Bottom + h);
        const long long hidden = std::count_if(points.begin(), points.end(), [&](const TPixelPoint& p) {
            return p.X >= box.Left - margin && p.X <= box.Right + margin && p.Y >= box.Top - margin &&
                   p.Y <= box.Bottom + margin;
        });
        if (fewest < 0 || hidden < fewest) {
            fewest = hidden;
            best = corner;
        }
    }
    return best;
}

std::vector<TPixelPoint> CurvePixels(const TDrawArea& area, const TFloatRect& bounds, const TGraphPlot& plot)
{
    std::vector<TPixelPoint> pixels;
    if (plot.LineCount() == 0 || plot.Lines(0).Count() < 2)
        return pixels;
    for (int i = 0; i < plot.LineCount(); ++i) {
        const TLine& line = plot.Lines(i);
        if (!line.Active() || !line.Visible())
            continue;
        std::optional<TPixelPoint> previous;
        for (int j = 0; j < line.Count(); ++j) {
            const std::optional<TPixelPoint> at = LogicToScreen(area, bounds, plot.XOnTop, line[j].x, line[j].y);
            if (at && previous) {
                const int dx = at->X - previous->X, dy = at->Y - previous->Y;
                const int steps = std::min(4096, std::max(std::abs(dx), std::abs(dy)) / kSampleStep);
                for (int k = 1; k < steps; ++k)
                    pixels.push_back({previous->X + dx * k / steps, previous->Y + dy * k / steps});
            }
            if (at)
                pixels.push_back(*at);
            previous = at;
        }
    }
    return pixels;
}

}  // namespace quarn
