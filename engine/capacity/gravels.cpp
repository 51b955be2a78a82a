#include "capacity/gravels.h"

#include "capacity/layer_values.h"

#include <algorithm>
#include <cmath>

namespace quarn::engine {

Real gravellySandBeta(Real z)
{
    const Real zm = 0.3048f * std::max(z, Real(0));
    return clampReal(2.0f - 0.15f * std::pow(zm, 0.75f), 0.25f, 1.8f);
}

Real gravelBeta(Real z) { return clampReal(3.4f * std::exp(-0.025908f * z), 0.25f, 3.0f); }

} // namespace quarn::engine
