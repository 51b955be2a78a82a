#include "settlement/axial_rigidity.h"

#include "core/units.h"

namespace quarn::engine {

Real concreteModulusPsi(Real TZEC, Int IUNIT) { return IUNIT == kEnglishUnits ? TZEC : TZEC / 6.894f; }

AxialRigidity axialRigidityTable(Real E, Real D, Real Db, Real TZTIP, Real TZBELL)
{
    AxialRigidity r;
    r.ZA = {0.0f, 12.0f * (TZTIP - TZBELL), 12.0f * TZTIP};
    const Real stem = E * sectionArea(D);
    r.AE = {stem, stem, E * sectionArea(Db)};
    return r;
}

Real axialRigidityAt(const AxialRigidity& t, Real zm)
{
    const int i = zm <= t.ZA[1] ? 1 : 2; // 0-based upper end of the interval
    const Real dz = t.ZA[i] - t.ZA[i - 1];
    if (dz == 0) // an interval of no length (no bell, or a bell over the whole shaft)
        return t.AE[i];
    return t.AE[i - 1] + (t.AE[i] - t.AE[i - 1]) * (zm - t.ZA[i - 1]) / dz;
}

} // namespace quarn::engine
