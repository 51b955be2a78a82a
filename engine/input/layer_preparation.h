#pragma once

#include "core/run_state.h"

namespace quarn::engine {

// The layer correlations of the run, after the SI conversion and before the soil echo:
// every value the project left at 0 that the library estimates, with its estimate mark,
// the working side coefficients and Nc; what was estimated goes to rs.estimates.
void completeLayerCorrelations(RunState& rs);

// Called by the case loop before its first case, after the input echo: every layer's
// modulus EL to tsf in place, and the shaft modulus to rs.shaftModulusTsf (EPILE keeps the
// input value, which the shaft information block prints).
void convertStiffnessToTsf(RunState& rs);

} // namespace quarn::engine
