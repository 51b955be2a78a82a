#pragma once

#include "base/real.h"

namespace quarn::engine {

// Which counts of the appended t-z, Q-w and load-distribution sections a run has written.
// The program reads those sections only as a whole (the additional-curve count when asked
// for, the side-curve count, the Q-w count, the curves), so once any of them is written
// every count must follow, even when a failure or a rock tip left nothing to count.
struct TzPlotSections {
    bool additionalCountWritten = false; // t-z plot scratch: count of the additional curves
    bool sideCountWritten = false;       // t-z plot scratch: count of the first case's curves
    bool qwCountWritten = false;         // TZDIAM.DAT
    Int qwCurves = 0;                    // Q-w curves written to the Q-w plot scratch
};

} // namespace quarn::engine
