#pragma once

#include "capacity/depth_walk.h"
#include "capacity/tz_layer_records.h"
#include "run/real.h"

namespace quarn::engine {

// What one diameter and length case computes and hands from the case loop to the
// load-settlement stage and the plot-data writer. Working units (ft, tons) unless noted.
struct CaseContext {
    Int caseNumber = 0;
    Real DIAM = 0;      // stem diameter D
    Real BASE = 0;      // base diameter Bb
    Real AREA = 0;      // tip area
    Real HBELL = 0;     // end of stem to base
    Real VBELL = 0;     // underream volume, cu yd
    Int N2B = 0;        // averaging length
    Real steelArea = 0; // one percent of steel, sq in
    Real BS = 0;        // ignored bottom portion of this case

    DepthWalkResult walk;
    TzLayerRecords tzRecords;
};

} // namespace quarn::engine
