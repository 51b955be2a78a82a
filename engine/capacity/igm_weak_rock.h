#pragma once

#include "base/real.h"
#include "capacity/soil_rules.h"
#include "capacity/igm_socket.h"
#include "capacity/igm_socket_warnings.h"
#include "core/igm_case_state.h"
#include "core/layers.h"
#include "core/units.h"

#include <string_view>

namespace quarn::engine {

// The rules of weak rock at a step of the depth walk: its connected method gives the side
// basis and the tip.
extern const SoilRules kWeakRockRules;

// Weak rock (soil code 6), a cohesive intermediate geomaterial: unit side resistance
// and tip capacity of a rock socket. Stresses and strengths in psf, moduli in tsf,
// lengths in ft.

inline constexpr Real kIgmAtmosphere = 2115.7f;  // psf
inline constexpr Real kConcreteUnitWeight = 150.0f; // pcf, fluid concrete
inline constexpr Real kTan30 = 0.57735187f;

// ICOND: 1 rough, closed joints; 2 smooth, closed; 3 rough, open; 4 smooth, open.
inline bool isRoughSocket(Int icond) { return icond == 1 || icond == 3; }
inline bool hasClosedJoints(Int icond) { return icond == 1 || icond == 2; }
inline bool isSmoothSocket(Int icond) { return icond == 2 || icond == 4; }

// Slump as the M chart reads it, inches.
Real slumpInches(Real slump, bool siProject);

// The weak-rock inputs of layer entry `layer` at depthBelowTop, ready for the method:
// slump in inches, the interface angle in radians.
struct WeakRockPointValues {
    Real slump = 0.0f; // in
    Real RQD = 0.0f;   // percent
    Real EL = 0.0f;    // intact modulus, tsf
    Real delta = 0.0f; // interface friction angle, rad
    Real qu = 0.0f;    // psf
    Real BDS = 0.0f;   // socket diameter as given, ft
    Int ICOND = 0;     // the layer's top-line value
};
WeakRockPointValues weakRockValuesAt(const Layers& layers, int layer, Real depthBelowTop,
                                     bool siProject);

// Socket diameter of the case: the given one scaled with the shaft diameter; a socket
// diameter left at 0 means the shaft itself (DIAM).
Real weakRockSocketDiameter(Real BDS, Real DIARAT, Real DIAM);

// Depth of the socket mid-point below the ground, at most 40 ft (the end of the M chart).
Real socketMidDepth(Real DGH, Real TOPIGM);

// Apparent maximum side resistance fa before the joint reduction.
Real weakRockApparentSide(Real qu, Real alpha, Real delta, Int icond);

// s = sqrt(L / Ds) and the two elastic shape factors of the socket.
struct SocketShape {
    Real s = 0.0f;
    Real Omega = 0.0f;
    Real Gamma = 0.0f;
};
SocketShape socketShapeFactors(Real L, Real Ds, Real EPILE, Real Em);

// theta, the side stiffness at the reference movement over fa; 0 where the elastic
// solution carries nothing (no modulus, no fa, Gamma of 0 or less).
Real weakRockTheta(Real Em, Real Omega, Real wt, Real L, Real fa, Real Gamma);

// Base term b of the socket bottom; 0 unless Gamma > 0 and s - Omega > 0.
Real weakRockBaseTerm(Real Em, Real L, Real Ds, const SocketShape& shape);

// Kf = fs / fa, between 0 and 1.
Real weakRockKf(Real n, Real theta);

// Unit tip resistance (psf) at tip movement wt (ft): the base term, at most 2.5 qu.
Real weakRockUnitTip(Real qu, Real wt, Real b);

// Everything the method derives at one movement wt of a socket; shared by the side pass
// and the weak-rock load-settlement curve.
struct WeakRockSocketInput {
    Real qu = 0.0f;    // psf
    Int ICOND = 0;
    Real slump = 0.0f; // in
    Real delta = 0.0f; // rad
    Real RQD = 0.0f;   // percent
    Real Ei = 0.0f;    // intact modulus in use, tsf
    Real Ds = 0.0f;    // socket diameter, ft
    Real wt = 0.0f;    // movement, ft
    Real zc = 0.0f;    // socket mid-point depth, ft
    Real L = 0.0f;     // socket length, ft
    Real EPILE = 0.0f; // shaft modulus, tsf
};
struct WeakRockSocketResponse {
    Real M = 0.0f;
    Real sigmaN = 0.0f;       // psf
    Real alpha = 0.0f;
    Real modulusRatio = 0.0f; // Em/Ei
    Real reduction = 0.0f;    // factor on fa
    Real fa = 0.0f;           // psf, reduced
    Real Em = 0.0f;           // tsf
    Real n = 0.0f;
    SocketShape shape;
    Real theta = 0.0f;
    Real b = 0.0f;
    Real Kf = 0.0f;
    Real fs = 0.0f;           // psf, fa x Kf
};
// The socket input of a point's values, with the intact modulus in use, the socket diameter,
// mid-point depth and length and the shaft modulus; the movement wt is left to the caller.
WeakRockSocketInput weakRockSocketInput(const WeakRockPointValues& v, Real Ei, Real Ds, Real zc, Real L,
                                        Real EPILE);
WeakRockSocketResponse weakRockSocketResponse(const WeakRockSocketInput& in);

// Run values the side routine reads; the depth walk fills them.
struct WeakRockSideInput {
    Int layer = 2;     // entry of the point's layer
    Real ZDEP = 0.0f;  // depth of the point below the ground, ft
    Real DGH = 0.0f;   // depth the socket is measured to, ft
    Real DIAM = 0.0f;  // case diameter, ft
    Real DIARAT = 1.0f;
    Real EPILE = 0.0f; // tsf
    std::string_view UNITS = "EN";
};
struct WeakRockSideResult {
    Real SBASE = 0.0f; // unit side resistance, psf
    Real QTIP = 0.0f;  // tip capacity of a tip at the point, tons
    WeakRockSocket socket;
    Real L = 0.0f;     // socket length in use
    Real Ds = 0.0f;
    Real wt = 0.0f;
    Real zc = 0.0f;
    WeakRockSocketResponse response;
    SocketWarnings warnings; // in the order to print
};

// One weak-rock point of the side pass. Updates the case's running intact modulus and
// warning flags in `state`.
WeakRockSideResult WeakRockSideResistance(const Layers& layers, const WeakRockSideInput& in,
                                          WeakRockCaseState& state);

} // namespace quarn::engine
