#pragma once

#include "base/real.h"
#include "core/array1.h"
#include "core/layer_estimates.h"
#include "core/layers.h"

namespace quarn::engine {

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
