#pragma once

#include "base/real.h"
#include "capacity/soil_rules.h"

namespace quarn::engine {

// The rules of clay and clay shale at a step of the depth walk.
extern const SoilRules kClayRules;
extern const SoilRules kShaleRules;

inline constexpr Real kAtmosphericPressure = 2116.8f; // psf

// Alpha of clay and shale from the undrained strength cu (psf), r = cu / pa:
// 0.55 up to r = 1.5, 0.55 - 0.1 (r - 1.5) below 2.5, 0.4 from 2.5 on.
Real clayAlpha(Real cu);

// Nc from depth: 6 (1 + 0.2 z / DSTART), at most 9 for clay and 7 for shale.
Real depthNc(Real z, Real DSTART, bool shale);

// Side basis (psf) of a layer without cohesion, from its blow count.
Real claySideBasisFromBlows(Real N);  // 200 N
Real shaleSideBasisFromBlows(Real N); // 2000 N / 53

} // namespace quarn::engine
