#pragma once

#include "base/real.h"
#include "settlement/normalized_curves.h"

namespace quarn::engine {

// One side t-z curve: unit transfer t (psi) against shaft movement w (inches) at depth z.
struct TzCurve {
    Int number = 0;           // curve number, 1-based
    Int count = kCurvePoints; // point count
    Real z = 0;               // depth, inches
    Int code = 0;             // soil code of the layer the curve lies in
    Real tmax = 0;            // maximum unit transfer, psi
    CurveRatios w{};
    CurveRatios t{};
};

// The tip Q-w curve: tip load Q (pounds) against tip movement wq (inches).
struct QwCurve {
    Int NQW = 0;
    CurveRatios wq{};
    CurveRatios Q{};
};

// Scale the normalized side curve by the stem diameter D (inches) and the curve's tmax.
void ClayTzCurve(TzCurve& curve, Real D, Int IBOUND);
void SandTzCurve(TzCurve& curve, Real D, Int IBOUND);
// Sand for code 1, clay for every other code.
void buildSideCurve(TzCurve& curve, Real D, Int IBOUND);

// Scale the normalized tip curve by Dq (the larger of stem and base diameter, inches) and
// the ultimate tip capacity Qult (pounds).
void ClayQwCurve(QwCurve& curve, Real Dq, Real Qult, Int IBOUND);
void SandQwCurve(QwCurve& curve, Real Dq, Real Qult, Int IBOUND);

// Transfer at movement w: linear between the points around w, the point's own value at a
// point, flat beyond the last point.
Real sideCurveValue(const TzCurve& curve, Real w);

// Tip load at movement w: linear in the first interval whose end reaches w; beyond the last
// point the last load holds.
Real tipCurveValue(const QwCurve& curve, Real w);

} // namespace quarn::engine
