#pragma once
// The length of the shaft that the results were computed for. With the design load given the
// engine chooses the length itself, and the project holds none that the views could draw; the
// capacity rows of the run's first case then end at the shaft's tip.

#include "data/utils.h"

#include <optional>

namespace quarn {

class TGraphPlot;

// The depth of the last point of curve 0 of the combined plot (an elevation below
// valElevation when useElevation is 1); none when the plot holds no result.
std::optional<Extended> ResultTipDepth(const TGraphPlot& combined, int useElevation, Extended valElevation);

// The shaft length the views take from the results: the results' tip depth for a project
// with the design load given (METHOD 1), none otherwise (the project's own length holds).
std::optional<Extended> ResultShaftLength(const TGraphPlot& combined, int METHOD, int useElevation,
                                          Extended valElevation);

}  // namespace quarn
