#pragma once

#include "base/real.h"
#include "capacity/soil_rules.h"
#include "core/layers.h"

namespace quarn::engine {

// The rules of decomposed rock or gravel at a step of the depth walk: its connected method gives the side
// basis and the tip.
extern const SoilRules kDecomposedRockRules;

// Decomposed rock or gravel (soil code 5), a cohesionless intermediate geomaterial:
// unit side resistance and tip capacity from the blow count. Stresses in psf, lengths
// in ft.

// Effective vertical stress at the middle of layer entry `layer`: total unit weights of
// the layers above and of the upper half of this one, less the water pressure when the
// mid-depth is at or below the water table WTD.
Real granularIgmLayerStress(const Layers& layers, int layer, Real WTD);

// Friction angle (rad) from the blow count N and the effective stress sv; 0 when N or
// the stress term give nothing to take a power of.
Real granularIgmFrictionAngle(Real N, Real sv);

// Unit side resistance (psf) at friction angle phi; 0 without a positive N and sv.
Real granularIgmUnitSide(Real N, Real sv, Real phi);

// Tip capacity (tons) of a tip of diameter Dt; 0 without a positive N and sv.
Real granularIgmTip(Real N, Real sv, Real Dt);

// Run values the routine reads; the depth walk fills them.
struct GranularIgmInput {
    Int layer = 2;       // entry of the point's layer
    Real ZDEP = 0.0f;    // depth of the point below the layer top, ft
    Real ZPOINT = 0.0f;  // depth of the point below the ground, ft
    Real SVPOINT = 0.0f; // effective vertical stress at ZPOINT, psf
    Real DGH = 0.0f;
    Real DIARAT = 1.0f;
    Real DSTART = 0.0f;
    Real WTD = 0.0f;
};
struct GranularIgmResult {
    Real SBASE = 0.0f; // unit side resistance, psf
    Real QTIP = 0.0f;  // tip capacity of a tip at the point, tons
    Real sv = 0.0f;    // effective stress in use, psf
    Real phi = 0.0f;   // rad
    Real Ds = 0.0f;    // socket diameter of the case, ft
};

GranularIgmResult GranularIgmResistance(const Layers& layers, const GranularIgmInput& in);

} // namespace quarn::engine
