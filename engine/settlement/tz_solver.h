#pragma once

#include "base/real.h"
#include "settlement/axial_rigidity.h"
#include "settlement/curve_builder.h"

#include <array>
#include <vector>

namespace quarn::engine {

// The load-transfer solution of a shaft cut into equal elements, solved from the tip up:
// each element's middle movement is iterated until the side transfer it mobilises and the
// compression it causes agree. Inches, pounds and psi throughout.

inline constexpr int kTipMovements = 15;
using TipMovements = std::array<Real, kTipMovements>;

// The 15 imposed tip movements for a stem diameter D (inches).
TipMovements assumedTipMovements(Real D);

// The shaft from the head (depth 0) to the tip at depth L, cut into NPT equal elements
// numbered e = 1..NPT from the tip up.
struct ShaftElements {
    Real L = 0; // inches
    Int NPT = 0;

    Real h() const { return L / static_cast<Real>(NPT); }
    Real bottom(int e) const { return L - static_cast<Real>(e - 1) * h(); }
    Real middle(int e) const { return L - h() / 2.0f - static_cast<Real>(e - 1) * h(); }
};

// Movement tolerance of an element (inches): 1e-5, widened at large movements to a few steps
// of a 32-bit real so that the test can always be met.
Real elementTolerance(Real wm, Real wn);

inline constexpr int kElementIterationCap = 100;

struct PassOptions {
    Real noTransferAbove = 0;                  // elements whose middle lies above carry no transfer
    int maxIterations = kElementIterationCap;  // per element
    bool acceptCap = false;                    // keep an element's last values at the cap
};

// One converged element: its bottom node, its middle, and its top node.
struct ElementRow {
    Real zb = 0; // depth of the bottom node
    Real Pb = 0; // load at the bottom
    Real wb = 0; // movement at the bottom
    Real zm = 0; // depth of the middle
    Real t = 0;  // unit transfer at the middle, psi
    Real dQ = 0; // load taken by the side of the element
    Real Pm = 0; // load at the middle
    Real c = 0;  // compression of the element
    Real wn = 0; // movement of the middle
    Real Pt = 0; // load at the top
    Real wt = 0; // movement at the top
    int iterations = 0;
};

enum class PassOutcome { Converged, CapReached, NotFinite };

struct ElementPass {
    std::vector<ElementRow> rows; // the tip element first
    Real headLoad = 0;
    Real headMovement = 0;
    PassOutcome outcome = PassOutcome::Converged;
    int failedElement = 0; // element e of a failed pass (1 = at the tip)
    Real failedDepth = 0;  // its middle, inches
    int cappedElements = 0; // elements kept at the cap when the options accept it

    bool ok() const { return outcome == PassOutcome::Converged; }
};

// Where a depth lies among the side curves: the transfer there comes from at most two curves.
struct TransferSite {
    const TzCurve* curve = nullptr; // the curve read at the depth; none: no transfer
    const TzCurve* above = nullptr; // the curve above, when interpolating from one (else 0)
    bool interpolate = false;       // linear in depth from above (or from zero at depth 0)
    Real fromAbove = 0;             // depth below the curve above (below depth 0)
    Real dz = 0;                    // depth between the two
};

// What every pass over the same curves, rigidity and elements reads at an element.
struct PreparedElement {
    Real zb = 0; // depth of the bottom node
    Real zm = 0; // depth of the middle
    Real AE = 0; // axial rigidity at the middle
    TransferSite site;
};

// The elements of a shaft with their depths, rigidities and curve sites, found once for all
// the passes of a bound. It points into the curves, which must outlive it unchanged.
struct PreparedShaft {
    ShaftElements elements;
    std::vector<PreparedElement> rows; // the tip element first
    bool orderedCurves = false;        // every curve's movements finite and never falling
};

PreparedShaft prepareShaft(const std::vector<TzCurve>& curves, const AxialRigidity& rigidity,
                           const ShaftElements& elements);

// From the load and movement at the tip up to the head. A pass that meets a non-finite value,
// or an element that reaches the cap when the options do not accept it, stops there.
ElementPass solveElementPass(const PreparedShaft& shaft, Real D, Real tipLoad, Real tipMovement,
                             const PassOptions& options = {});
ElementPass solveElementPass(const std::vector<TzCurve>& curves, const AxialRigidity& rigidity,
                             const ShaftElements& elements, Real D, Real tipLoad,
                             Real tipMovement, const PassOptions& options = {});
// Independent passes over the same shaft, one per tip load and movement, in their order; the
// same passes as one solveElementPass each, solved side by side.
std::vector<ElementPass> solveElementPasses(const PreparedShaft& shaft, Real D,
                                            const std::vector<Real>& tipLoads,
                                            const std::vector<Real>& tipMovements,
                                            const PassOptions& options = {});

} // namespace quarn::engine
