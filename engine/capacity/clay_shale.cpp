#include "capacity/clay_shale.h"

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

} // namespace quarn::engine
