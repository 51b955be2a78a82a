#pragma once

#include "base/real.h"
#include "core/units.h"

#include <array>

namespace quarn::engine {

// Axial rigidity E*A (pounds) against depth (inches): constant along the stem, then linear
// from the stem's to the base's over the bell length above the tip.
struct AxialRigidity {
    std::array<Real, 3> ZA{};
    std::array<Real, 3> AE{};
};

// Concrete modulus in psi: as read in English projects, from kN/m2 otherwise.
Real concreteModulusPsi(Real TZEC, Int IUNIT);

// Cross-section area of a diameter in inches, square inches.
inline Real sectionArea(Real diameter) { return kQuarterPi * (diameter * diameter); }

// Table from E (psi), stem and base diameters D, Db (inches), tip depth and bell length (ft).
AxialRigidity axialRigidityTable(Real E, Real D, Real Db, Real TZTIP, Real TZBELL);

// Rigidity at depth zm (inches).
Real axialRigidityAt(const AxialRigidity& table, Real zm);

// Area at the tip for the design-chart records: the base's when wider than the stem.
inline Real tipArea(Real D, Real Db) { return D < Db ? sectionArea(Db) : sectionArea(D); }

} // namespace quarn::engine
