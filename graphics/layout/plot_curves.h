#pragma once
// Which curves a plot window lists and draws, in which colour: the palette, the
// colour number of each curve and the rows of the legend.

#include <array>
#include <optional>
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

// The first curves' colours, each readable on white and unlike the others; curves beyond
// them take colours of their own (CurveColour).
inline constexpr std::array<TPlotRgb, 20> LinePalette = {{
    {0, 0, 0},       {0, 0, 255},    {255, 0, 0},    {0, 128, 0},     {128, 0, 128},  {128, 0, 0},
    {0, 0, 128},     {230, 0, 230},  {128, 128, 0},  {0, 128, 128},   {120, 120, 120}, {215, 100, 0},
    {110, 70, 30},   {0, 140, 255},  {150, 0, 60},   {200, 0, 110},   {60, 150, 0},   {110, 60, 200},
    {0, 80, 60},     {180, 80, 130},
}};

// The colour of curve index i of a plot: the palette's entry i, and for curves beyond the
// palette colours of their own hue, dark enough for white paper. A curve keeps its colour
// whichever other curves are shown or active.
TPlotRgb CurveColour(int curveIndex);
// Contrast ratio of a colour against white (1 for white, 21 for black).
double ContrastOnWhite(const TPlotRgb& c);

// Curves beyond the 20th are made inactive when the plot's LimitActive holds; none is made
// active.
void LimitActiveCurves(TGraphPlot& plot);

// The legend's rows: the indices of the active curves in curve order.
std::vector<int> LegendCurves(const TGraphPlot& plot);

// The curves a drawing draws, in curve order: every active curve that is visible, and none
// at all unless curve 0 has two points or more.
std::vector<int> DrawnCurves(const TGraphPlot& plot);

// The marker a legend row shows, as its curve is drawn: the curve's own shape (its index,
// see MarkerOutline) when the plot draws markers; none when it draws none (Markers 0).
std::optional<int> LegendMarkerShape(const TGraphPlot& plot, int curveIndex);

// A curve's name as the lists show it (the legends, the Plot menu, Active Curves): without
// leading and trailing blanks, so that the names the results give (which start with two
// blanks) and the names the user typed line up. The stored name keeps its blanks.
std::string ShownCurveName(const TLine& line);

// The text of an on-screen legend row: the curve's shown name, followed by " *" when the
// curve is visible.
std::string LegendRowText(const TLine& line);

}  // namespace quarn
