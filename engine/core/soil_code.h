#pragma once

#include "base/real.h"

namespace quarn::engine {

// Soil-type codes as the project file and every stage know them.
enum SoilCode : int {
    kNoSoil = 0,
    kSand = 1,
    kClay = 2,
    kShale = 3,
    kStrongRockEitherOr = 4, // side friction or end bearing
    kDecomposedRock = 5,     // decomposed rock or gravel
    kWeakRock = 6,
    kStrongRock = 7,         // side friction plus end bearing
    kGravellySand = 8,
    kGravel = 9,
};

// The layer code as an integer type; anything but a whole 1 to 9 is no soil type.
inline int soilCode(Real ksoil)
{
    for (int c = kSand; c <= kGravel; ++c)
        if (ksoil == static_cast<Real>(c))
            return c;
    return kNoSoil;
}

inline bool isRockOrIntermediate(int code) { return code >= kStrongRockEitherOr && code <= kStrongRock; }

} // namespace quarn::engine
