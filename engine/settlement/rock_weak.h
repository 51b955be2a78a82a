#pragma once

#include "base/real.h"
#include "settlement/rock_curve.h"

#include <array>
#include <string>

namespace quarn::engine {

// Load-settlement of a shaft whose tip is in weak rock (code 6): the weak-rock side and
// tip values at the tip for 15 imposed tip movements, plus the elastic shortening of the
// shaft above the socket.

// Relative tip movement of point i (1..15): 0.00009 x 1.5^(i-1) up to point 12, then
// 0.0125, 0.025 and 0.05.
Real weakRockRelativeMovement(int i);

// The 15 imposed tip movements wt (ft) of a socket of diameter Ds (ft). The weak-rock
// side and tip values are evaluated at each of them to fill WeakRockInput.
std::array<Real, kLoadSetPoints> weakRockTipMovements(Real Ds);

struct WeakRockInput {
    Real DGH = 0.0f;          // ft; the socket ends there
    Real EPILE = 0.0f;        // tsf
    Real socketLength = 0.0f; // L, ft, from the socket scan at DGH
    Real Ds = 0.0f;           // socket diameter at the tip, scaled to the case (ft)
    Real lastQS = 0.0f;       // QS of the last capacity row, tons
    Real firstWeakRockSide = 0.0f; // running side resistance after the run's first weak-rock step, tons
    // At the tip movement of each point (weakRockTipMovements), from the weak-rock
    // method with the tip layer's values at the tip: the side resistance fs = fa Kf and
    // the unit tip resistance min(2.5 qu, 20.88 (304.8 wt)^0.67 b), both psf.
    std::array<Real, kLoadSetPoints> fs{};
    std::array<Real, kLoadSetPoints> unitTip{};
    std::string UNITS = "EN";
    Int caseNumber = 0; // for the notes only
};

// Elastic shortening (in) of the shaft length above the socket under a head load (tons).
Real weakRockShaftShortening(Real DGH, Real socketLength, Real topLoad, Real EPILE, Real Ds);

// Set 1 of LOADSET in the project's units: head load and head movement, the tip load and
// the imposed tip movement of every point.
RockCurveResult WeakRockLoadSettlement(const WeakRockInput& in);

} // namespace quarn::engine
