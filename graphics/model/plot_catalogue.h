#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "graphics/model/graph_plot.h"

namespace quarn {

// The main window's 26 plots, numbered 1 to 26 in their fixed order.
class TPlotCatalogue {
public:
    static constexpr int PlotCount = 26;
    // Plot numbers by the main window's component names.
    enum : int {
        pltSkin = 1, pltTip, pltTotal, FSpltSkin, FSpltTip, FSpltTotal, pltCombine, pltCombineD,
        pltAxial, pltUpper, pltLower, pltCombinedSettle, pltTz, pltQw, pltTzAdd, pltLoad,
        PltChart1, PltChart10 = PltChart1 + 9
    };

    // Every plot with its stored caption, axis captions, unit codes and display values.
    TPlotCatalogue();

    // number from 1 to 26.
    TGraphPlot& Plot(int number);
    const TGraphPlot& Plot(int number) const;
    // Design chart n from 0 to 9.
    TGraphPlot& Chart(int n) { return Plot(PltChart1 + n); }

    // Forgets the results of a project: every curve and soil-layer band goes (and with the
    // curves the choice of which are active and their names), every graph title typed by the
    // user goes, and the design charts take back their stored captions. The display settings (legend, markers, fonts, line width) stay. No one is
    // told: the windows that show the plots close with the project.
    void ClearResults();

    // Change notice: windows that show several plots (the combined plots, the 3-D view)
    // subscribe and draw again when told; the handle unsubscribes.
    int Subscribe(std::function<void()> observer);
    void Unsubscribe(int handle);
    // The plots' data changed: every plot tells its window, then every subscriber is told.
    void Changed();

private:
    std::array<std::unique_ptr<TGraphPlot>, PlotCount> fPlots;
    std::map<int, std::function<void()>> fObservers;
    int fNextHandle = 1;
};

// Applies the stored design of plot number (1 to 26) to a plot.
void ApplyStoredPlotDesign(TGraphPlot& plot, int number);

}  // namespace quarn
