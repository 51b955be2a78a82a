#pragma once

#include "base/real.h"
#include "core/layers.h"

namespace quarn::engine {

// Top depth of layer entry i: the bottom of the entry above, as the depth walk counts
// its layers (the walk rounds the bottoms in place), 0 for the ground-surface entry.
Real igmLayerTop(const Layers& layers, int i);

// A property of layer entry i at depthBelowTop, linear between its top and bottom
// values over the layer's thickness; exactly the end value at either end. A layer of
// no thickness gives its top value.
Real igmValueAt(const Layers& layers, const Layers::TB& property, int i, Real depthBelowTop);

} // namespace quarn::engine
