#include "capacity/igm_layer_values.h"

#include <cmath>

namespace quarn::engine {

Real igmLayerTop(const Layers& layers, int i)
{
    return i > 1 ? layers.XBOT(i - 1) : 0.0f;
}

Real igmValueAt(const Layers& layers, const Layers::TB& property, int i, Real depthBelowTop)
{
    const Real top = property.top(i);
    const Real thickness = layers.XBOT(i) - igmLayerTop(layers, i);
    if (!(thickness > 0.0f))
        return top;
    return std::lerp(top, property.bot(i), depthBelowTop / thickness);
}

} // namespace quarn::engine
