#pragma once

#include "core/layers.h"

#include <initializer_list>
#include <utility>

namespace quarn::engine::test {

// Layer storage as the reader leaves it: codes and bottoms (ft) top layer first, tops from
// the layer above, no side or tip limits, resistance factors 1.
inline Layers makeProfile(std::initializer_list<std::pair<Real, Real>> codeAndBottom)
{
    Layers l;
    int i = 1;
    for (const auto& [code, bottom] : codeAndBottom) {
        ++i;
        l.KSOIL(i) = code;
        l.KSOILI(i) = static_cast<Int>(code);
        l.XTOP(i) = i > 2 ? l.XBOT(i - 1) : 0;
        l.XBOT(i) = bottom;
        l.XBOTS(i) = bottom;
        l.ZTOP(i) = l.XTOP(i);
        l.ZBOT(i) = bottom;
        l.TRANLM.top(i) = l.TRANLM.bot(i) = 1.0e10f;
        l.QMAX.top(i) = l.QMAX.bot(i) = 1.0e10f;
        l.RFSIDE(i) = l.RFTIP(i) = 1;
    }
    l.NLAYER = i - 1;
    return l;
}

inline void setPair(Layers::TB& p, int entry, Real top, Real bot)
{
    p.top(entry) = top;
    p.bot(entry) = bot;
}

} // namespace quarn::engine::test
