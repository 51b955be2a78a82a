#pragma once
// The axes of a plot: ranges rounded from the data, the mapping between values and pixels of
// the graph area, tick spacing and positions, and the number form of tick labels and read-outs.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "graphics/layout/plot_geometry.h"

namespace quarn {

// The full ranges of a plot's curves (every point of every curve, each read up to its own
// count): x always includes 0, y includes 0 unless the plot is Yreversed (elevations, largest
// at the x axis); each range rounded out to a unit of its size. Nothing when the data hold a
// value that is not finite or the range cannot be rounded.
std::optional<TFloatRect> ComputeLogicBounds(const TGraphPlot& plot);

// The pixel of a value pair in the graph area; nothing when the value, the ranges or the graph
// area give no finite pixel (a graph area of no width or height maps nothing).
std::optional<TPixelPoint> LogicToScreen(const TDrawArea& area, const TFloatRect& bounds, bool xOnTop, Extended x,
                                         Extended y);
// The value pair at a pixel: (0, 0) left or right of the graph area, or for a graph area of
// no width or height; a pixel above or below it is mapped all the same.
TFloatPoint ScreenToLogic(const TDrawArea& area, const TFloatRect& bounds, bool xOnTop, int X, int Y);

// Minor tick spacing (five per major step) and the tick index range of each axis; tick k
// lies at k x spacing.
struct TMarkSpacing {
    TFloatPoint MarkSpacing;
    TPixelPoint Start;
    TPixelPoint Finish;
};
// Nothing when the graph area is less than six font units across or down, or the ranges give
// no finite spacing.
std::optional<TMarkSpacing> ComputeMarkSpacing(const TDrawArea& area, const TFloatRect& bounds, bool Yreversed,
                                               int S);
// A raw spacing rounded to a step of 1, 2 or 5 times a power of ten.
Extended NiceStep(Extended s);

// One tick of an axis inside the graph area: its pixel column (x axis) or row (y axis).
struct TTick {
    int Pixel = 0;
    bool Major = false;  // every fifth: dotted grid line and label
    Extended Value = 0;
    long long Index = 0;  // k: the tick lies at k x spacing
};
// The ticks of the x and the y axis that lie inside the graph area; none when the axis's
// index range is a single tick.
std::vector<TTick> XTicks(const TDrawArea& area, const TFloatRect& bounds, const TMarkSpacing& spacing,
                          bool xOnTop);
std::vector<TTick> YTicks(const TDrawArea& area, const TFloatRect& bounds, const TMarkSpacing& spacing,
                          bool xOnTop);

// Which major ticks carry a label: every one (1), or every second, third, ... major tick
// counted from 0, the smallest stride at which no two neighbouring labels come closer than
// gap pixels; extent gives a label's length along its axis.
int LabelStride(const std::vector<TTick>& ticks, const std::function<int(const TTick&)>& extent, int gap);
inline bool Labelled(const TTick& tick, int stride)
{
    return tick.Major && (tick.Index / 5) % stride == 0;
}

// A number in the plots' general form with the given significant digits: fixed notation,
// unless the value needs more integer digits than that or is below 0.00001, then scientific
// with at least two exponent digits; trailing zeros dropped; "." as decimal mark.
std::string FormatPlotNumber(Extended value, int digits);
// Tick labels: four significant digits.
inline std::string TickLabel(Extended value) { return FormatPlotNumber(value, 4); }

}  // namespace quarn
