#pragma once

#include "base/real.h"
#include "capacity/soil_rules.h"
#include "core/units.h"

namespace quarn::engine {

// The rules of sand at a step of the depth walk: its side method chooses the form.
extern const SoilRules kSandRules;

// tsf: the Beta side of sand and gravelly sand is held at it.
inline constexpr Real kSandBetaLimit = 2.1f;


// Beta of sand at depth z (ft) with blow count N: 1.5 - 0.135 sqrt(z), scaled by N / 15
// for 0 < N < 15, kept within 0.25 to 1.2.
Real sandBetaCoefficient(Real z, Real N);

// Ko form, also used by clay, shale and rock: unit side resistance (tsf) from the side
// coefficient and the side basis (psf).
Real koUnitSide(Real coef, Real sbase);

// Effective stress (psf) at the middle of the one-foot slice ending at depth z: half the
// slice's unit weight (buoyant below the water table) less than the stress at z.
Real midSliceStress(Real sv, Real unitWeight, Real z, Real WTD);

// Beta form (tsf): the side coefficient times the mid-slice stress (tsf), that stress times
// RCYCL under uplift; held at kSandBetaLimit when limited.
Real betaUnitSide(Real coef, Real sv, Real unitWeight, Real z, Real WTD, bool uplift, Real RCYCL,
                  bool limited);

// Chen and Kulhawy form (tsf): the coefficient below times the side basis sbase (psf).
Real chenKulhawyUnitSide(Real N, Real m, Real sv, Real phi, Real sbase);

// Chen and Kulhawy earth-pressure coefficient: min(K0, Kp) with
// OCR = max(1, 994.379 N^m / sv), K0 = (1 - sin phi) OCR^(sin phi), Kp = tan^2(45 deg + phi/2).
// phi in radians, sv in psf.
Real chenKulhawyCoefficient(Real N, Real m, Real sv, Real phi);

} // namespace quarn::engine
