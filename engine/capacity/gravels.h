#pragma once

#include "base/real.h"
#include "capacity/soil_rules.h"

namespace quarn::engine {

// The rules of gravelly sand and gravel at a step of the depth walk: always the Beta form.
extern const SoilRules kGravellySandRules;
extern const SoilRules kGravelRules;

// Beta of gravelly sand at depth z (ft): 2.0 - 0.15 (z in m)^0.75, within 0.25 to 1.8.
Real gravellySandBeta(Real z);

// Beta of gravel at depth z (ft): 3.4 e^(-0.085 z in m), within 0.25 to 3.0.
Real gravelBeta(Real z);

} // namespace quarn::engine
