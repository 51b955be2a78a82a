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

// Friction angle of sand (degrees) from the blow count N (blows per foot) and the
// effective overburden sv (psf), read between the 0, 20 and 40 psi curves.
Real SptFrictionAngle(Real N, Real sv);

} // namespace quarn::engine
