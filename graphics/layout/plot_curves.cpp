#include "graphics/layout/plot_curves.h"

#include <cmath>

namespace quarn {

TPlotRgb CurveColour(int curveIndex)
{
    const int n = static_cast<int>(LinePalette.size());
    if (curveIndex >= 0 && curveIndex < n)
        return LinePalette[static_cast<std::size_t>(curveIndex)];
    // Hues a golden-ratio turn apart, never the same twice; the value alternates between two
    // darknesses so that neighbouring hues differ in lightness too.
    const int k = curveIndex < 0 ? 0 : curveIndex - n;
    const double golden = 0.6180339887498949;
    const double hue = std::fmod(0.11 + k * golden, 1.0) * 6;
    const double value = k % 2 == 0 ? 0.55 : 0.75;
    const double sector = std::floor(hue), f = hue - sector;
    const double p = 0, q = value * (1 - f), t = value * f;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector) % 6) {
    case 0: r = value, g = t, b = p; break;
    case 1: r = q, g = value, b = p; break;
    case 2: r = p, g = value, b = t; break;
    case 3: r = p, g = q, b = value; break;
    case 4: r = t, g = p, b = value; break;
    default: r = value, g = p, b = q; break;
    }
    TPlotRgb c{static_cast<int>(std::lround(r * 255)), static_cast<int>(std::lround(g * 255)),
               static_cast<int>(std::lround(b * 255))};
    // Light hues (yellows, greens, cyans) are darkened until they read on white.
    while (ContrastOnWhite(c) < 3.0) {
        c.Red = c.Red * 9 / 10;
        c.Green = c.Green * 9 / 10;
        c.Blue = c.Blue * 9 / 10;
    }
    return c;
}

double ContrastOnWhite(const TPlotRgb& c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(c.Red) + 0.7152 * linear(c.Green) + 0.0722 * linear(c.Blue);
    return 1.05 / (luminance + 0.05);
}

void LimitActiveCurves(TGraphPlot& plot)
{
    if (!plot.LimitActive)
        return;
    for (int i = 20; i < plot.LineCount(); ++i)
        plot.Lines(i).SetActive(false);
}

std::vector<int> LegendCurves(const TGraphPlot& plot)
{
    std::vector<int> rows;
    for (int i = 0; i < plot.LineCount(); ++i)
        if (plot.Lines(i).Active())
            rows.push_back(i);
    return rows;
}

std::vector<int> DrawnCurves(const TGraphPlot& plot)
{
    std::vector<int> drawn;
    if (plot.LineCount() == 0 || plot.Lines(0).Count() < 2)
        return drawn;
    for (int i = 0; i < plot.LineCount(); ++i)
        if (plot.Lines(i).Active() && plot.Lines(i).Visible())
            drawn.push_back(i);
    return drawn;
}

std::optional<int> LegendMarkerShape(const TGraphPlot& plot, int curveIndex)
{
    if (plot.Markers <= 0)
        return std::nullopt;
    return curveIndex;
}

std::string ShownCurveName(const TLine& line)
{
    const std::string& text = line.LineName();
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string LegendRowText(const TLine& line)
{
    return line.Visible() ? ShownCurveName(line) + " *" : ShownCurveName(line);
}

}  // namespace quarn
