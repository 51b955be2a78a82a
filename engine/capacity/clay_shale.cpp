#include "capacity/clay_shale.h"

#include "capacity/layer_values.h"
#include "core/soil_type.h"
#include "core/units.h"

#include <algorithm>

namespace quarn::engine {

Real clayAlpha(Real cu)
{
    const Real r = cu / kAtmosphericPressure;
    if (r <= 1.5f)
        return 0.55f;
    if (r < 2.5f)
        return 0.55f - 0.1f * (r - 1.5f);
    return 0.4f;
}

Real depthNc(Real z, Real DSTART, bool shale)
{
    const Real nc = std::min(Real(9), 6.0f * (1.0f + 0.2f * z / DSTART));
    return shale ? std::min(Real(7), nc) : nc;
}

Real claySideBasisFromBlows(Real N) { return 200.0f * N; }
Real shaleSideBasisFromBlows(Real N) { return kPoundsPerTon * N / 53.0f; }

// Clay without a cohesion takes its side from the blows and warns once a case; shale's tip
// takes the shale limits.
const SoilRules kClayRules{
    .code = kClay,
    .family = SoilFamily::Cohesive,
    .sideForm = alwaysKo,
    .estimatedCoefficient = clampedCoefficient,
    .sideBasisFromBlows = claySideBasisFromBlows,
    .warnSideFromBlows = true,
    .warnUnitWeightLow = true,
};

const SoilRules kShaleRules{
    .code = kShale,
    .family = SoilFamily::Cohesive,
    .sideForm = alwaysKo,
    .estimatedCoefficient = clampedCoefficient,
    .sideBasisFromBlows = shaleSideBasisFromBlows,
    .shaleLimits = true,
    .warnUnitWeightLow = true,
};

} // namespace quarn::engine
