#pragma once

#include "base/real.h"
#include "core/array1.h"
#include "core/layers.h"
#include "settlement/rock_curve.h"

#include <span>
#include <string>

namespace quarn::engine {

// Load-settlement of a shaft whose tip is in strong rock (codes 4 and 7): the rock
// socket by the influence-factor solution, under soil layers that take load by
// normalized transfer curves.

// What the capacity table of the case hands over, with the run values the method reads.
struct RockSocketInput {
    Int ITIP = 0; // entry of the layer holding the tip
    // QS (tons) of each entry's record: the last capacity row whose tip lay in that layer;
    // for ITIP the last row of the table. Entries without a row must hold 0.
    Array1<Real, kLayerEntries> recordQS;
    Real tipDepth = 0.0f; // depth of the tip layer's record (ft): the design length
    Real QB = 0.0f;       // QB of the last capacity row (tons)
    Real DIAM = 0.0f;     // stem diameter of the case (ft)
    Real DIARAT = 1.0f;   // DIAM / DSTART
    Real EPILE = 0.0f;    // shaft modulus (tsf)
    std::string UNITS = "EN";
    Int caseNumber = 0; // for the notes only
};

// The rock layers just above and including the tip layer: the entries from ITIP upward
// whose code is 4 to 7, stopping at the first that is not.
Int rockStretchEntries(const Layers& layers, Int ITIP);

struct RockStretch {
    Int NR = 0;
    Real top = 0.0f;    // R0, ft
    Real length = 0.0f; // Lrock, ft
    Real ELAVG = 0.0f;  // thickness-weighted mean intact modulus (tsf)
    Real RQDAVG = 0.0f; // thickness-weighted mean RQD (percent)
};

// Averages over the stretch; a stretch of no length (a tip on the rock surface) takes
// the tip layer's values at its top.
RockStretch rockStretch(const Layers& layers, Int ITIP, Real tipDepth);

// Rock mass modulus Em from the mean intact modulus and the mean RQD.
Real rockMassModulus(Real ELAVG, Real RQDAVG);

// Socket diameter: the tip layer's socket diameter scaled to the case, or the stem
// diameter where none is given.
Real rockSocketDiameter(Real BDS, Real DIARAT, Real DIAM);

struct RockSocketMovement {
    Real wr = 0.0f; // rock movement over Ds, capped where the rock reaches Qrock
    Real Qr = 0.0f; // rock load, tons
    Real m0 = 0.0f; // head movement of the rock alone, ft
};

// One point of the rock alone at relative movement r.
RockSocketMovement rockSocketMovement(Real r, Real Qrock, Real I, Real Em, Real Ds,
                                      Real tipDepth, Real EPILE);

// Side resistance of the soil above the rock mobilized at head movement mp (ft): linear
// up to 0.017 ft, the full Qa0 beyond.
Real mobilizedSideAbove(Real Qa0, Real mp);

// One soil layer of the walk above the rock, in walk order (lowest first).
struct SoilWalkLayer {
    Real capacity = 0.0f;  // ultimate side resistance of the layer, tons
    Real thickness = 0.0f; // ft
    bool sand = false;     // transfer row
};

struct SoilWalkHead {
    Real load = 0.0f;     // tons
    Real movement = 0.0f; // ft
    bool capReached = false;
};

// At most this many trials per layer; a walk that has not settled keeps its last trial.
inline constexpr int kSoilWalkIterations = 100;

// Walks up through the soil from the rock top, where the shaft carries Qr and has moved
// m0, adding each layer's side resistance at the movement it reaches.
SoilWalkHead rockSocketSoilWalk(std::span<const SoilWalkLayer> walk, int pass, Real m0,
                                Real Qr, Real DIAM, Real EPILE);

// Set 1 of LOADSET in the project's units. The top columns hold the rock load plus the
// mobilized soil side at the rock's head movement; the tip columns hold the second
// pass's soil walk (with the tip layer at entry 2, the top values again).
RockCurveResult NormalizedLoadSettlement(const Layers& layers, const RockSocketInput& in);

} // namespace quarn::engine
