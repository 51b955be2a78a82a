#pragma once
// Which curves a plot window lists and draws, in which colour: the 17-colour palette, the
// colour number of each curve and the rows of the legend.

#include <array>
#include <string>
#include <vector>

#include "graphics/model/graph_plot.h"

namespace quarn {

struct TPlotRgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const TPlotRgb&) const = default;
};

// Gray and silver occur twice: 17 entries.
inline constexpr std::array<TPlotRgb, 17> LinePalette = {{
    {0, 0, 0},       {0, 0, 255},     {255, 0, 0},     {0, 128, 0},     {128, 0, 128},   {128, 0, 0},
    {0, 0, 128},     {255, 0, 255},   {128, 128, 0},   {0, 128, 128},   {128, 128, 128}, {0, 255, 0},
    {128, 128, 128}, {192, 192, 192}, {192, 192, 192}, {255, 255, 0},   {0, 255, 255},
}};

// The palette entry of colour number k (k mod 17).
TPlotRgb PaletteColour(int k);

// Curves beyond the 20th are made inactive when the plot's LimitActive holds; none is made
// active.
void LimitActiveCurves(TGraphPlot& plot);

// The legend's rows: the indices of the active curves in curve order. A curve's colour number
// is its row, visible or not.
std::vector<int> LegendCurves(const TGraphPlot& plot);

// The text of an on-screen legend row: the curve's name, or, when the curve is visible, that
// name without leading and trailing blanks followed by " *".
std::string LegendRowText(const TLine& line);

}  // namespace quarn
