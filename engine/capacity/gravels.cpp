#include "capacity/gravels.h"

#include "capacity/layer_values.h"
#include "core/soil_type.h"

#include <algorithm>
#include <cmath>

namespace quarn::engine {

Real gravellySandBeta(Real z)
{
    const Real zm = 0.3048f * std::max(z, Real(0));
    return clampReal(2.0f - 0.15f * std::pow(zm, 0.75f), 0.25f, 1.8f);
}

Real gravelBeta(Real z) { return clampReal(3.4f * std::exp(-0.025908f * z), 0.25f, 3.0f); }

namespace {

Real gravellySandCoefficient(Real, Real z, Real, SideForm) { return gravellySandBeta(z); }
Real gravelCoefficient(Real, Real z, Real, SideForm) { return gravelBeta(z); }

} // namespace

// The echo records side method 2 for both. Gravelly sand's Beta side is held at the sand
// limit, gravel's is not.
const SoilRules kGravellySandRules{
    .code = kGravellySand,
    .family = SoilFamily::Granular,
    .sideForm = alwaysBeta,
    .estimatedCoefficient = gravellySandCoefficient,
    .betaSideLimited = true,
    .rockOrGravel = true,
};

const SoilRules kGravelRules{
    .code = kGravel,
    .family = SoilFamily::Granular,
    .sideForm = alwaysBeta,
    .estimatedCoefficient = gravelCoefficient,
    .rockOrGravel = true,
};

} // namespace quarn::engine
