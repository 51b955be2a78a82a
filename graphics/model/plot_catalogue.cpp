#include "graphics/model/plot_catalogue.h"

#include <string>
#include <vector>

#include "data/errors.h"

namespace quarn {

namespace {

struct StoredPlot {
    const char* caption;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
};

// Captions as stored, trailing blanks included; the design charts follow separately.
constexpr StoredPlot storedPlots[16] = {
    {"Ultimate Skin Friction vs Depth", "Ultimate Skin Friction ", "F2", "Depth ", "L2"},
    {"Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance ", "F2", "Depth ", "L2"},
    {"Ultimate Total Capacity vs Depth", "Ultimate Total Capacity ", "F2", "Depth ", "L2"},
    {"ASD/LRFD Skin Friction vs Depth ", "Skin Friction w/F.S.", "F2", "Depth", "L2"},
    {"ASD/LRFD Tip Resistance vs Depth ", "Tip Resistance w/F.S.", "F2", "Depth", "L2"},
    {"ASD/LRFD Total Capacity vs Depth", "Total Capacity w/F.S.", "F2", "Depth", "L2"},
    {"Combined Plots vs Depth (ultimate)", "Ultimate Axial Capacity", "F2", "Depth", "L2"},
    {"Combined Plots vs Depth (ASD/LRFD)", "Axial Capacity w/F. S.", "F2", "Depth", "L2"},
    {"Axial Load vs Settlement (averaged)", "Axial Load ", "F2", "Settlement ", "L"},
    {"Axial Load vs Settlement (upper bound)", "Axial Load (upper bound)", "F2", "Settlement", "L"},
    {"Axial Load vs Settlement (lower bound)", "Axial Load (lower bound)", "F2", "Settlement", "L"},
    {"Combined Plots of Load vs Settlement", "Axial Load", "F2", "Settlement", "L"},
    {"t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t", "F/L^2"},
    {"Q-w curves (averaged)", "Tip Displacement, w", "L", "Tip Load, Q", "F2"},
    {"Additional t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t", "F/L^2"},
    {"Load Distribution", "Total Capacity ", "F2", "Depth ", "L2"},
};

void checkNumber(int number)
{
    if (number < 1 || number > TPlotCatalogue::PlotCount)
        throw ListIndexError(number);
}

}  // namespace

void ApplyStoredPlotDesign(TGraphPlot& plot, int number)
{
    checkNumber(number);
    plot.CurveName = "Curve #";
    plot.AnyChange = false;
    plot.ShowLegend = true;
    plot.ShowLayers = false;
    plot.ShowWall = false;
    plot.ShowThree = false;
    plot.ShowFontWidth = true;
    plot.WallLineCount = 0;
    plot.Markers = 1;
    plot.SizeFont = 10;
    plot.LegendFont = 11;
    plot.WidthLine = 1;
    plot.SetUnits(1);
    plot.XOnTop = number < TPlotCatalogue::pltTz || number > TPlotCatalogue::pltTzAdd;
    if (number < TPlotCatalogue::PltChart1) {
        const StoredPlot& s = storedPlots[number - 1];
        plot.Caption = s.caption;
        plot.XCaption = s.xCaption;
        plot.XUnits = s.xUnits;
        plot.YCaption = s.yCaption;
        plot.YUnits = s.yUnits;
        return;
    }
    const int chart = number - TPlotCatalogue::PltChart1 + 1;
    // The tenth chart's caption is stored with two blanks.
    plot.Caption = chart < 10 ? "Design Chart " + std::to_string(chart) : "Design Chart  10";
    plot.XCaption = "Axial Capacity";
    plot.XUnits = "F2";
    plot.YCaption = "Depth";
    plot.YUnits = "L2";
}

TPlotCatalogue::TPlotCatalogue()
{
    for (int number = 1; number <= PlotCount; ++number) {
        fPlots[static_cast<std::size_t>(number - 1)] = std::make_unique<TGraphPlot>();
        ApplyStoredPlotDesign(Plot(number), number);
    }
}

void TPlotCatalogue::ClearResults()
{
    for (int number = 1; number <= PlotCount; ++number) {
        TGraphPlot& plot = Plot(number);
        plot.SetLineCount(0);
        plot.SetLayerLineCount(0);
        // A graph title names what one project's results show: it goes with them.
        plot.UserCaption.clear();
        if (number >= PltChart1) {
            // The reader names the charts by their settlements.
            TGraphPlot stored;
            ApplyStoredPlotDesign(stored, number);
            plot.Caption = stored.Caption;
        }
    }
}

int TPlotCatalogue::Subscribe(std::function<void()> observer)
{
    const int handle = fNextHandle++;
    fObservers.emplace(handle, std::move(observer));
    return handle;
}

void TPlotCatalogue::Unsubscribe(int handle)
{
    fObservers.erase(handle);
}

void TPlotCatalogue::Changed()
{
    for (auto& plot : fPlots)
        plot->Changed();
    // A subscriber may unsubscribe (or subscribe another) while it is told.
    std::vector<int> handles;
    for (const auto& entry : fObservers)
        handles.push_back(entry.first);
    for (int handle : handles) {
        const auto it = fObservers.find(handle);
        if (it != fObservers.end() && it->second) {
            const std::function<void()> observer = it->second;
            observer();
        }
    }
}

TGraphPlot& TPlotCatalogue::Plot(int number)
{
    checkNumber(number);
    return *fPlots[static_cast<std::size_t>(number - 1)];
}

const TGraphPlot& TPlotCatalogue::Plot(int number) const
{
    checkNumber(number);
    return *fPlots[static_cast<std::size_t>(number - 1)];
}

}  // namespace quarn
