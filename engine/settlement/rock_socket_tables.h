#pragma once

#include "base/real.h"

namespace quarn::engine {

// Constant tables of the normalized rock-socket method.

// Rock mass modulus over intact modulus Em/Ei from the RQD (percent), linear between the
// table's points; outside 0..100 the end value is held.
Real rockMassModulusRatio(Real RQD);

// Influence factor I of a rock socket from the length ratio LD (socket length over
// socket diameter) and the modulus ratio Ep/Em (shaft over rock mass). Each modulus row
// is linear in LD, held at LD 20 beyond; between the rows 10, 50, 100 and 5000 it is
// linear in Ep/Em, and held at the first and last row outside them.
Real rockSocketInfluenceFactor(Real LD, Real EpEm);

// The value of one modulus row (0: Ep/Em 10, 1: 50, 2: 100, 3: 5000) at LD.
Real rockSocketInfluenceRow(int row, Real LD);

// Ratio of mobilized to ultimate side resistance of a soil layer above the rock by the
// relative movement x (movement over the shaft diameter), for pass 1 or 2 of the method;
// linear between x = 0, 0.001, ..., 0.020, held at 0.020 beyond and at 0 below 0.
Real soilTransferRatio(bool sand, int pass, Real x);

// Which transfer row a layer code takes in the soil walk: sand for sand (1), decomposed
// rock or gravel (5), gravelly sand (8) and gravel (9); clay for every other code.
bool usesSandTransferRow(int code);

// Relative rock movement of point i (1..15): 0.00018 x 1.5^(i-1) up to point 12, then
// 0.025, 0.05 and 0.1.
Real rockSocketRelativeMovement(int i);

} // namespace quarn::engine
