#pragma once
// What the runs take of a project and its soil-layer table (the plot-data reader's
// share is PlotDataProjectOf in app/core/document/project_plot_data.h).

#include "app/core/run/run_host.h"
#include "data/grid_table.h"
#include "data/program_data.h"

namespace quarn {

TRunProject RunProjectOf(const TProgramData& data, const TGridTable& D);
// The same as a save would write it (SettledDesignControl): what a run checks before it saves.
TRunProject SavedRunProjectOf(const TProgramData& data, const TGridTable& D);

}  // namespace quarn
