#pragma once

#include "base/real.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace quarn {

// A few units in the last place of a 32-bit real of magnitude v: how far a value worked
// in 32-bit arithmetic may lie from the decimal value it stands for.
inline double realTolerance(double v)
{
    return 4.0 * static_cast<double>(FLT_EPSILON) * std::max(1.0, std::abs(v));
}

// Whole number of steps in v, truncated toward zero, except that a value within a few
// units in the last place of a whole number counts as that number (5.9999995 is 6).
// The caller keeps v inside the range of Int.
inline Int wholeSteps(double v)
{
    const double nearest = std::nearbyint(v);
    if (std::abs(v - nearest) <= realTolerance(v))
        return static_cast<Int>(nearest);
    return static_cast<Int>(std::trunc(v));
}

// a <= b, also when a lies above b only by 32-bit rounding of the same decimal value.
inline bool atMostNearly(double a, double b)
{
    return a <= b + realTolerance(b);
}

} // namespace quarn
