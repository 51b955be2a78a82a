#pragma once

#include "core/layers.h"

namespace quarn::engine::test {

// Builds layer storage as the reader leaves it: entry 1 the ground surface, each added
// layer in the next entry, its top the bottom of the one above.
struct Profile {
    Layers layers;

    int add(float code, float bottom)
    {
        const int i = layers.NLAYER + 2;
        layers.KSOIL(i) = code;
        layers.XTOP(i) = layers.XBOT(i - 1);
        layers.XBOT(i) = bottom;
        ++layers.NLAYER;
        return i;
    }

    static void set(Layers::TB& p, int i, float top, float bot)
    {
        p.top(i) = top;
        p.bot(i) = bot;
    }
};

} // namespace quarn::engine::test
