#pragma once
// What the runs and the plot-data reader take of a project and its soil-layer table.

#include "app/core/run_host.h"
#include "data/grid_table.h"
#include "data/program_data.h"

namespace quarn {

TRunProject RunProjectOf(const TProgramData& data, const TGridTable& D);
TPlotDataProject PlotDataProjectOf(const TProgramData& data, const TGridTable& D);

}  // namespace quarn
