#pragma once

#include "base/real.h"
#include "core/results.h"
#include "core/units.h"
#include "settlement/axial_rigidity.h"
#include "settlement/curve_builder.h"
#include "settlement/strength_table.h"
#include "settlement/tz_layer_table.h"
#include "settlement/tz_messages.h"
#include "settlement/tz_solver.h"
#include "settlement/unit_labels.h"

#include <array>
#include <vector>

namespace quarn::engine {

// The t-z load-settlement analysis of a case with its tip in soil. The caller runs the three
// bounds (trend, upper, lower) in turn and ends the analysis on the first positive status.
// What is filled depends on how far a bound got: status 2 leaves only the curves before the
// failing one (nothing to list); status 4 leaves the side curves (listed), no tip curve;
// status 5 leaves the movements solved before the failing one, or, when a curve came out
// not finite, no curve ready to list; complete means the 15 movements, their element rows
// and LOADSET are there.

// Everything one bound of the t-z load-settlement analysis of a case reads.
struct TzInput {
    Int IBOUND = kBoundTrend;
    Int NPT = 0;      // shaft elements (the depth points of the case)
    Real TZDIA = 0;   // stem diameter, ft
    Real TZBASE = 0;  // base diameter, ft (the stem's for a straight shaft)
    Real TZTIP = 0;   // tip depth, ft
    Real TZBELL = 0;  // length above the tip over which the section widens, ft
    Real TZEC = 0;    // concrete modulus as read: psi, or kN/m2 in SI projects
    Real TZQULT = 0;  // ultimate tip capacity, tons
    Real TZTOP = 0;   // top length without side resistance, inches
    Int KTIP = 0;     // soil code of the layer that holds the tip
    Int IUNIT = kEnglishUnits; // any other code: SI
    Int IDIA = 1;
    Int ILEN = 1;
    Real DGH = 0;     // shaft length, ft (listings only)
    Int IChart = 0;   // design charts when not 0
    std::vector<Real> PDSETT; // the NPOINTPD defined settlements, inches or metres
    TzLayerTable layers;      // every layer of the profile, top first
    SideProfile profile;      // the case's capacity table, inches and psi
};

// One point of a load-settlement set, in output units (tons or kN, inches or metres).
using LoadSettlementPoint = LoadSetPoint;
using LoadSettlementSet = LoadSetCurve;
static_assert(kTipMovements == kLoadSetPoints);

// One imposed tip movement of the main pass (inches, pounds).
struct TipMovementResult {
    Real TM = 0;
    Real QT = 0;
    ElementPass pass; // rows for the listings; head load and movement
};

// One defined settlement of the design charts.
struct DefinedSettlement {
    Real settlement = 0; // as given, inches or metres
    Real tm = 0;         // tip movement, inches
    Real QT2 = 0;        // tip load, pounds
    ElementPass pass;    // its head element gives the chart load and the chart record
    LoadSettlementPoint out; // head load, head movement, tip load, tm in output units
};

struct DesignChartResult {
    Real DDIA = 0;    // stem diameter, inches
    Real DLEN = 0;    // shaft length 12 x TZTIP, inches
    Real tipArea = 0; // square inches
    std::vector<Real> QCHART; // per settlement: load at the middle of the head element, pounds
    std::vector<DefinedSettlement> settlements;
};

struct TzBoundResult {
    Int status = 0; // 0, kStatusBeyondStrengthCurve, kStatusTipBelowProfile or kStatusNoSolution
    TzMessages messages; // to print in their order
    bool skipped = false;  // no elements: nothing computed
    bool complete = false; // the 15 movements solved and LOADSET filled

    Int IBOUND = 0;
    TzUnitLabels labels;
    Real D = 0;    // stem diameter, inches
    Real Db = 0;   // base diameter, inches
    Real Dq = 0;   // diameter scaling the tip curve
    Real Qult = 0; // pounds
    Real E = 0;    // psi
    ShaftElements elements;
    StrengthTable strength;
    std::vector<TzCurve> sideCurves; // 5 per layer, numbered 1..NSEG
    bool sideCurvesReady = false;    // all NSEG built with finite values: they are listed
    QwCurve tipCurve;
    bool tipCurveBuilt = false;
    bool tipCurveReady = false;      // the tip curve passed its checks: it is listed
    AxialRigidity rigidity;
    TipMovements TM{};
    std::vector<TipMovementResult> movements;
    LoadSettlementSet LOADSET{};

    bool chartsComputed = false; // the trend with design charts on
    DesignChartResult charts;
};

// One bound of one case, from the tip up for each of the 15 tip movements, then, for the
// trend with design charts on, the head loads at the defined settlements.
TzBoundResult TzLoadSettlement(const TzInput& in);

// Tip movement (output units) at which the head moves by s, from the 15 head and tip
// movements in output units; 0 below the first head movement, extended along the last
// interval above the last.
Real definedSettlementTipMovement(Real s, const std::array<Real, kTipMovements>& HW,
                                  const std::array<Real, kTipMovements>& TM);

} // namespace quarn::engine
