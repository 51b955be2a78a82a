#pragma once

#include "base/real.h"
#include "core/array1.h"
#include "core/layers.h"

namespace quarn::engine {

// What the layer correlations decided, for the depth walk and the input echo.
struct LayerEstimates {
    Array1<Int, kLayerEntries> ICOEF; // 1: the COEF pair was computed here
    Array1<Int, kLayerEntries> ICNC;  // 1: the NC pair was not given
    bool ICNCANY = false;             // some layer has ICNC 1
    bool IEST = false;                // some value was estimated: the echo prints the note
};

} // namespace quarn::engine
