#pragma once

#include "base/real.h"
#include "capacity/walk_messages.h"
#include "core/depth_walk_result.h"
#include "core/layer_estimates.h"
#include "core/layers.h"
#include "core/mode_codes.h"
#include "core/per_length.h"
#include "core/tz_layer_records.h"

#include <functional>

namespace quarn::engine {

// Case values the walk reads (working units: ft, tons, psf); the case loop fills them.
struct DepthWalkInput {
    Real DIAM = 0;    // stem diameter of the case
    Real DSTART = 0;  // first stem diameter of the run
    Real DIARAT = 1;  // DIAM / DSTART, scales the socket diameters
    Real BASE = 0;    // base diameter (the stem diameter for a straight shaft)
    Real AREA = 0;    // tip area, sq ft
    Int N2B = 0;      // averaging length below the tip, int(2 BASE)
    Real HBELL = 0;   // end of stem to base, 0 for a straight shaft
    Real VBELL = 0;   // bell volume, cu yd
    Real TOPLENG = 0; // top length without side resistance
    Real BS = 0;      // bottom length without side resistance, as input
    Real WTD = 0;     // water table depth
    Int METHOD = kShaftLengthGiven; // a ComputationMethod code
    Int KCYCL = kCompression;      // a LoadDirection code
    Int IMOD = 1;     // 1: depth ramp and base reduction of granular tips
    Real RCYCL = 0.7f;
    Real RATIO = 0;
    Real DGH = 0;     // design depth or given length
};

// One point of an intermediate-geomaterial layer, handed to its side and tip method.
struct IgmPoint {
    Int layer = 0; // layer entry
    Real S = 0;    // depth below the layer top
    Real z = 0;    // depth below the ground surface
    Real sv = 0;   // effective vertical stress at z, psf
    Real DGH = 0;  // depth the socket is measured to
    Real DIAM = 0;
    Real DIARAT = 1;
};
struct IgmValues {
    Real SBASE = 0; // unit side resistance, psf
    Real QTIP = 0;  // tip capacity of a tip at the point, tons
};
using IgmMethod = std::function<IgmValues(const IgmPoint&)>;

// What the walk calls out to: the methods of decomposed rock or gravel (code 5) and of weak
// rock (code 6), and the receiver of its messages.
struct DepthWalkHooks {
    IgmMethod decomposedRock;
    IgmMethod weakRock;
    std::function<void(const WalkMessage&)> message;
};

// The one-foot depth walk of a case: the unit side resistance of every step, the running
// ultimate and factored side resistance and the tip resistance of a tip at the step, filed
// by shaft length, and the t-z layer records. It rounds the bottoms of the layers it walks
// in the layer storage (later stages and cases read them so). A length outside the storage
// or a rock without discontinuity spacing stops it with a message and kStatusFailed.
DepthWalkResult runDepthWalk(Layers& layers, const LayerEstimates& estimates, const DepthWalkInput& in,
                             TzLayerRecords& tz, const DepthWalkHooks& hooks);

// Layer bottoms below TOPLENG rounded to whole feet, halves up.
void roundLayerBottoms(Layers& layers, Real TOPLENG);

} // namespace quarn::engine
