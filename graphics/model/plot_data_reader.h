#pragma once

#include <functional>
#include <string>

#include "data/mode_codes.h"
#include "data/unit_codes.h"
#include "graphics/model/layer_bands.h"
#include "graphics/model/plot_catalogue.h"

namespace quarn {

class TWordReader;

// What the reader takes from the project and the soil-layer table, and the ID2 it writes back.
struct TPlotDataProject {
    int fUnits = kEnglishUnits;
    int Yesnewversion = 1;
    int NLRFD = kAsd;
    int KCYCL = kCompression;
    Extended FST = 1;
    Extended FSB = 1;
    int IPENT = 0;
    int IChart = 0;
    Extended DSTART = 0;
    Extended DIAMINCR = 0;
    int PrintTZCurves = 0;
    // UseElevation, ValElevation and the rows of the layer table.
    TLayerBandSource bands;
    // Written: the third integer of the first case header.
    int ID2 = 0;
};

// The main window's result flags that only this reader sets.
struct TPlotResultFlags {
    bool showtzcurves = false;
    bool showloadcurves = false;
};

inline constexpr const char* PlotDataErrorMessage = "An error occured in running the main program.";

// Reads the plot-data file into the 26 plots; false when it could not be read as a whole,
// after showing the error message through showInformation when reportErrors is set.
bool ReadPlotData(const std::string& plotFile, bool reportErrors, TPlotCatalogue& plots,
                  TPlotDataProject& project, TPlotResultFlags& flags,
                  const std::function<void(const std::string&)>& showInformation);

// Reads design chart n (0 to 9) into pltChart when n < ntry; otherwise leaves it as it is.
void ReadPltChart(TGraphPlot& pltChart, int ntop, int ndata, int ntry, int n, TWordReader& reader, int fUnits);

}  // namespace quarn
