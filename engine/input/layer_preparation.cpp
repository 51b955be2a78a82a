#include "input/layer_preparation.h"

#include "input/correlations.h"

namespace quarn::engine {

void completeLayerCorrelations(RunState& rs)
{
    rs.estimates = completeLayerParameters(rs.layers, {rs.DSTART, rs.WTD});
}

void convertStiffnessToTsf(RunState& rs)
{
    const bool si = isSI(rs.UNITS);
    convertLayerModuliToTsf(rs.layers, si);
    rs.shaftModulusTsf = modulusToTsf(rs.EPILE, si);
}

} // namespace quarn::engine
