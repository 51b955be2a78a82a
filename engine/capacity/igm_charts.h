#pragma once

#include "base/real.h"

namespace quarn::engine {

// Weak-rock design charts: 2-D tables read by one interpolation, constant in the
// engine. Beyond the first or last level of either axis the end value is held.

// Fluid-concrete pressure factor M from the slump (in) and the depth of the socket
// mid-point below the ground (ft).
Real MFactorChart(Real slump, Real zc);

// Side-resistance factor alpha from sigma_n / pa and the rock strength qu (psf).
Real AlphaFactorChart(Real sigmaOverPa, Real qu);

// Smooth-socket factor n from Em / sigma_n (Em in psf) and qu / pa.
Real NFactorChart(Real emOverSigma, Real quOverPa);

// Rock mass over intact modulus Em/Ei from the RQD (percent); closed joints are
// interface conditions 1 and 2.
Real weakRockModulusRatio(Real rqd, bool closedJoints);

// Reduction factor on the apparent side resistance fa from Em/Ei.
Real weakRockSideReduction(Real modulusRatio);

// The look-up shared by the three charts. x levels X[0..m-1]; column c has its own k
// y levels from Y + c*yStride (a stride of 0 when all columns share one list) and its
// values V[c*k .. c*k+k-1].
Real chartLookup(const Real* X, int m, const Real* Y, int yStride, const Real* V, int k, Real x,
                 Real y);

// Piecewise-linear table with the end values held beyond either end.
Real tableLookup(const Real* X, const Real* V, int n, Real x);

} // namespace quarn::engine
