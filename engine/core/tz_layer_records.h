#pragma once

#include "base/real.h"
#include "core/array1.h"
#include "core/layers.h"

namespace quarn::engine {

// What the depth walk recorded of a layer for the t-z stage: the values of its first step
// (top) and of its last step (bottom). Depths are L - H - BS of the step, in ft; unit side
// and unit tip (tip resistance over the tip area) in tsf.
struct TzLayerRecord {
    Int KSOILI = 0;
    Real ZTOP = 0, FSTOP = 0, QBTOP = 0;
    Real ZBOT = 0, FSBOT = 0, QBBOT = 0;
    Real LBOT = 0;  // z + BS + H of the last step, not rounded
    Real QSBOT = 0; // running side resistance at the last step, tons
};

// One record per layer entry (2..NLAYER+1). They live for the whole run: a layer that no
// case has reached keeps its input depths and zero resistances.
struct TzLayerRecords {
    Array1<TzLayerRecord, kLayerEntries> layer;

    void resetForRun(const Layers& l)
    {
        for (int i = 1; i <= kLayerEntries; ++i) {
            TzLayerRecord r;
            r.KSOILI = l.KSOILI(i);
            r.ZTOP = l.ZTOP(i);
            r.ZBOT = l.ZBOT(i);
            layer(i) = r;
        }
    }
};

} // namespace quarn::engine
