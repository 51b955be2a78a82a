#pragma once
// The plot-data reader fed from the project and its soil-layer table, its results written
// back: ID2 into the project, the curve flags into the main window's result state.

#include "app/core/run/result_flags.h"
#include "graphics/model/plot_data_reader.h"

#include <functional>
#include <string>

namespace quarn {

class TGridTable;
class TProgramData;

// What the reader takes from the project and from D (soil type and bottom depth per row).
TPlotDataProject PlotDataProjectOf(const TProgramData& project, const TGridTable& D);

// Reads plotFile into plots; true when the whole file was read. ID2 goes back into the
// project as far as the reader got; showtzcurves and showloadcurves of state are set when
// their sections were read and otherwise left as they were. With reportErrors a failure is
// shown through showInformation first.
bool ReadProjectPlotData(const std::string& plotFile, bool reportErrors, TPlotCatalogue& plots,
                         TProgramData& project, TResultFlags& state,
                         const std::function<void(const std::string&)>& showInformation);

}  // namespace quarn
