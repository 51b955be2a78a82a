#pragma once

#include "base/real.h"
#include "core/layers.h"
#include "settlement/rock_curve.h"

#include <string>

namespace quarn::engine {

// Load-settlement of a shaft whose tip is in decomposed rock or gravel (code 5): a
// closed-form elastic solution for the socket side up to full side resistance, then a
// linear tip branch up to the tip capacity. Forces in lb, lengths in ft, E in psf.

struct ElasticSocketInput {
    Int ITIP = 0;
    Real tipQS = 0.0f; // QS of the tip layer's record (tons): the side resistance of the design length
    Real DGH = 0.0f;   // ft
    Real DIARAT = 1.0f;
    Real DSTART = 0.0f; // ft
    Real EPILE = 0.0f;  // tsf
    // As the side pass left them: the depth below the tip layer's top at which the blow
    // count and socket diameter are read, the depth of its last point below the ground
    // and the effective vertical stress there (psf).
    Real ZDEP = 0.0f;
    Real ZPOINT = 0.0f;
    Real SVPOINT = 0.0f;
    Real layerMidStress = 0.0f; // effective vertical stress at the middle of the tip layer, psf
    std::string UNITS = "EN";
    Int caseNumber = 0; // for the notes only
};

// Modulus of the material from the blow count: 22 atmospheres times N^0.82 (psf).
Real elasticSocketBlowModulus(Real N);

// lambda = Ep / G of the shaft over the material.
Real elasticSocketLambda(Real EPILE, Real E);

// zeta = ln of the radius of influence over the shaft radius.
Real elasticSocketZeta(Real LD, Real rho);

// mu L, the compressibility of the shaft over its length.
Real elasticSocketMuL(Real LD, Real zeta, Real lambda);

// R, with the head load Pt and head movement wt tied by wt = R Pt / (E D).
Real elasticSocketR(Real LD, Real tanhMuL, Real lambda, Real muL, Real rho, Real zeta);

// Head load at which the side reaches its ultimate value Qs (lb).
Real elasticSocketHeadLoad(Real Qs, Real R, Real muL);

// Tip capacity of the material (lb).
Real elasticSocketTipCapacity(Real D, Real sv, Real N);

// Movement of the tip under a tip load (lb), by the stiffness of the tip branch.
Real elasticSocketTipMovement(Real tipLoad, Real D, Real E);

// Set 1 of LOADSET in the project's units: points 1 to 10 on the elastic line through
// the origin, 11 to 14 on the tip branch, 15 the load of 14 at 1.2 times its movement.
// The tip columns carry the load the tip takes (head load less the side mobilized) and
// its movement by the tip branch's stiffness; point 15 moves the tip with the head.
RockCurveResult ElasticSocketLoadSettlement(const Layers& layers, const ElasticSocketInput& in);

} // namespace quarn::engine
