#pragma once

#include "run/array1.h"
#include "run/layer_estimates.h"
#include "run/layers.h"
#include "run/real.h"

namespace quarn::engine {

// Per-layer unit weights (pcf) at the depth last weighed, one entry per layer entry.
using LayerUnitWeights = Array1<Real, kLayerEntries>;

// Effective vertical stress (psf) at depth z (ft), summed over one-foot slices down to z
// truncated to whole feet; a slice below the water table WTD weighs buoyant. The layer
// depths are those of XBOTS (as read, not rounded). When unitWeights is given, each layer
// the slices pass gets its unit weight at the deepest slice end reached in it.
Real VerticalStress(const Layers& layers, Real z, Real WTD, LayerUnitWeights* unitWeights = nullptr);

// Friction angle of sand (degrees) from the blow count N (blows per foot) and the
// effective overburden sv (psf), read between the 0, 20 and 40 psi curves.
Real SptFrictionAngle(Real N, Real sv);

// Run values the correlations read.
struct CorrelationInput {
    Real DSTART = 0; // first stem diameter, ft
    Real WTD = 0;    // water table depth, ft
};

// Completes the parameters of every layer that the project left at zero (the printed
// values with their estimate marks, the working side coefficient and the working Nc) and
// sets the ground-surface bottoms to 0. Runs once per run, after the SI conversion.
LayerEstimates completeLayerParameters(Layers& layers, const CorrelationInput& in);

// A modulus (psi in English projects, kPa in SI ones) in tsf.
Real modulusToTsf(Real modulus, bool si);

// Every layer's EL pair in tsf; before the first case. The shaft modulus goes through
// modulusToTsf where the run keeps it, the input value staying for the report.
void convertLayerModuliToTsf(Layers& layers, bool si);

} // namespace quarn::engine
