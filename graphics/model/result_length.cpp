#include "graphics/model/result_length.h"

#include "data/mode_codes.h"
#include "graphics/model/graph_plot.h"

#include <cmath>

namespace quarn {

std::optional<Extended> ResultTipDepth(const TGraphPlot& combined, int useElevation, Extended valElevation)
{
    if (combined.LineCount() < 1 || combined.Lines(0).Count() < 1)
        return std::nullopt;
    const TLine& side = combined.Lines(0);
    const Extended y = side[side.Count() - 1].y;
    const Extended depth = useElevation == 1 ? valElevation - y : y;
    // The two leading rows of a case start at depth 0: a case without depth rows has no tip.
    if (!std::isfinite(depth) || !(depth > 0))
        return std::nullopt;
    return depth;
}

std::optional<Extended> ResultShaftLength(const TGraphPlot& combined, int METHOD, int useElevation,
                                          Extended valElevation)
{
    if (METHOD != kDesignLoadGiven)
        return std::nullopt;
    return ResultTipDepth(combined, useElevation, valElevation);
}

}  // namespace quarn
