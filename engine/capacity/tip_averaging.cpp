#include "capacity/tip_averaging.h"

#include "base/whole_steps.h"

#include <cmath>

namespace quarn::engine {

namespace {

constexpr Real kSoilFlag = 1e-10f;

struct StepValue {
    Real qb = 0;
    Real soil = 0;
};

// Entries outside the storage were never filed.
StepValue stepAt(const PerLengthResults& r, Int idx)
{
    if (idx < 1 || idx > kLengthEntries)
        return {};
    return {r.QB(idx), r.SOIL(idx)};
}

} // namespace

Real lengthTipResistance(const PerLengthResults& r, Int L, const TipAveragingInput& in, Real& lastSoil)
{
    const Real offset = in.BS + in.HBELL;
    if (!(std::abs(offset) < static_cast<Real>(kLengthEntries)))
        return 0; // no length of the storage has its tip zone there
    const Int k0 = wholeSteps(offset);
    const Int first = L + k0 + 1;
    // One foot of zone has only the zero weight just below the tip.
    if (in.DIAM < 1 || in.N2B < 2)
        return stepAt(r, first).qb;

    const Real s0 = stepAt(r, first).soil;
    Real sum = 0, weights = 0;
    for (Int j = 0; j < in.N2B; ++j) {
        const Real x = static_cast<Real>(j) / static_cast<Real>(in.N2B);
        const Real w = x <= 0.5f ? 1.2f * x : 0.4f * (2 - x);
        StepValue v = stepAt(r, first + j);
        if (v.soil > kSoilFlag)
            lastSoil = v.qb;
        if (s0 > kSoilFlag && v.soil <= kSoilFlag)
            v.qb = lastSoil;
        sum += w * v.qb;
        weights += w;
    }
    return sum / weights;
}

} // namespace quarn::engine
