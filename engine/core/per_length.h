#pragma once

#include "base/real.h"
#include "core/array1.h"

namespace quarn::engine {

// The depth walk files each step under the shaft length L (whole feet) whose tip lies the
// ignored bottom length and the bell below it.
inline constexpr int kLengthEntries = 504;

struct PerLengthResults {
    using Arr = Array1<Real, kLengthEntries>;
    Arr QS;   // running ultimate side resistance, tons
    Arr QSF;  // running factored side resistance, tons
    Arr FS;   // unit side resistance of the step, tsf
    Arr QB;   // tip resistance of a tip at the step, tons
    Arr SOIL; // 1 for a soil step, 0 once the case's walk has reached strong rock
    Arr LEN;  // the length filed, ft; 0 where nothing was filed
    Arr VOL;  // concrete volume of the shaft of that length, cu yd
    Int highest = 0; // highest length filed
};

} // namespace quarn::engine
