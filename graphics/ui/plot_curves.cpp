#include "graphics/ui/plot_curves.h"

namespace quarn {

TPlotRgb PaletteColour(int k)
{
    const int n = static_cast<int>(LinePalette.size());
    return LinePalette[static_cast<std::size_t>(((k % n) + n) % n)];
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

std::string LegendRowText(const TLine& line)
{
    std::string text = line.LineName();
    if (!line.Visible())
        return text;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return " *";
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1) + " *";
}

}  // namespace quarn
