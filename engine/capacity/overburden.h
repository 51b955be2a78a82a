#pragma once

#include "base/real.h"
#include "core/array1.h"
#include "core/layers.h"

namespace quarn::engine {

// Per-layer unit weights (pcf) at the depth last weighed, one entry per layer entry.
using LayerUnitWeights = Array1<Real, kLayerEntries>;

// Effective vertical stress (psf) at depth z (ft), summed over one-foot slices down to z
// truncated to whole feet; a slice below the water table WTD weighs buoyant. The layer
// depths are those of XBOTS (as read, not rounded). When unitWeights is given, each layer
// the slices pass gets its unit weight at the deepest slice end reached in it.
Real VerticalStress(const Layers& layers, Real z, Real WTD, LayerUnitWeights* unitWeights = nullptr);

// VerticalStress at a sequence of depths over the same layers and water table: each call
// carries the slice sum on from the slices the previous call summed when the depth has not
// become shallower, and starts again from the surface when it has. The slices are summed in
// the same order either way, so every result and stored unit weight is the one a call of
// VerticalStress gives. The layers must not change while the sum is in use.
class OverburdenSum {
public:
    OverburdenSum(const Layers& layers, Real WTD) : l_(layers), WTD_(WTD) {}

    Real at(Real z, LayerUnitWeights* unitWeights = nullptr);

private:
    const Layers& l_;
    Real WTD_;
    int slices_ = 0;   // slices summed so far
    int layer_ = 2;    // layer entry at the bottom of the last slice summed
    Real sum_ = 0;
    LayerUnitWeights weights_; // what the summed slices stored, entries 2..layer_
};

// Friction angle of sand (degrees) from the blow count N (blows per foot) and the
// effective overburden sv (psf), read between the 0, 20 and 40 psi curves.
Real SptFrictionAngle(Real N, Real sv);

} // namespace quarn::engine
