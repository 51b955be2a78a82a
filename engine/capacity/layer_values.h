#pragma once

#include "base/real.h"
#include "base/whole_steps.h"

#include <algorithm>

namespace quarn::engine {

// Below this a coefficient pair counts as not given.
inline constexpr Real kGivenThreshold = 1e-5f;

// Linear trend of a layer property between its top and bottom values, at depth S below
// the top of a layer of thickness t. A layer without thickness has its top value.
inline Real interpolateInLayer(Real top, Real bot, Real S, Real t)
{
    if (t == 0)
        return top;
    return top + (bot - top) * S / t;
}

// The trend, but never below both end values: the rock rules fall back on the top value
// where a step past the layer bottom would take it there. At the layer bottom the value is
// the bottom value, and a value below both ends by no more than 32-bit rounding is kept.
inline Real interpolateWithinEnds(Real top, Real bot, Real S, Real t)
{
    if (t != 0 && S == t)
        return bot;
    const Real v = interpolateInLayer(top, bot, S, t);
    const Real lowest = std::min(top, bot);
    return (v < lowest && !atMostNearly(lowest, v)) ? top : v;
}

// Value of a coefficient pair at a step. Both ends given: the trend. One end given: that
// value over the whole layer (oneEndOnly tells the caller to warn). Neither: not usable.
struct PairValue {
    bool usable = false;
    bool oneEndOnly = false;
    Real value = 0;
};

inline PairValue givenPairValue(Real top, Real bot, Real S, Real t)
{
    const bool hasTop = top > kGivenThreshold;
    const bool hasBot = bot > kGivenThreshold;
    if (hasTop && hasBot)
        return {true, false, interpolateInLayer(top, bot, S, t)};
    if (hasTop || hasBot)
        return {true, true, hasTop ? top : bot};
    return {};
}

inline Real clampReal(Real v, Real lo, Real hi) { return std::min(std::max(v, lo), hi); }

} // namespace quarn::engine
