#pragma once

#include "base/real.h"
#include "core/case_context.h"
#include "core/layers.h"
#include "core/run_state.h"

#include <vector>

namespace quarn::engine {

// The capacity table of a case: one row per shaft length in whole feet, from the first
// length below the parts without side resistance down to the deepest length whose
// averaging zone the profile holds.

// Status of a run whose profile ends above the depth a case needs.
inline constexpr Int kStatusNeedAnotherLayer = 7;

struct CapacityRowRange {
    Int first = 1;
    Int last = 0;          // no rows when below first
    bool tooShallow = false; // no row: the averaging zone fits below no length of the table
};

// Lmax is the deepest usable length (whole feet); BS as rounded for the case, H the bell
// height, N2B the averaging length of the walk.
CapacityRowRange capacityRowRange(Int Lmax, Real BS, Real H, Int N2B, Real TOPLENG);

// The layer entry holding a tip at depth x: the first layer whose bottom lies deeper; the
// last layer when none does.
Int tipLayerOf(const Layers& layers, Real x);

// Self-weight of the shaft in uplift (tons): concrete at 150 pcf of volume V (cu yd) less
// the buoyancy of the stem below the water table.
Real upliftWeight(Real V, Real x, Real WTD, Real D);

// Columns 6 to 8 of a row in working units.
struct DesignColumns {
    Real col6 = 0;
    Real col7 = 0;
    Real col8 = 0;
    Real design = 0; // what the design load is compared with
};
// ASD: QS + QB / FSB, QS / FST + QB / FSB, QU / V (0 without a volume).
// LRFD: the factored side, the factored tip and their sum.
DesignColumns designColumns(Real QS, Real QB, Real QSF, Real QBF, Real V, bool lrfd, Real FST, Real FSB);

// A row in output units: English as it is, SI converted for printing.
CapacityPoint capacityPointInOutputUnits(const CapacityPoint& english, bool si, bool lrfd);

// The table at the report increment (output units): rows at j PINC up to the last stored
// length, linear between the stored rows, below the first stored row linear from the
// origin. Only rows deeper than minLength and not deeper than maxLength are kept.
std::vector<CapacityPoint> interpolatedCapacityRows(const CapacityPoint* points, Int NPT, Real PINC,
                                                    Real minLength, Real maxLength, bool lrfd);

// The table of the case after its walk: rows, stop tests, interpolated table, the case's
// messages, the hand-over fields of cs. Returns false when the run ends here (ISTAT 7
// when the profile is too shallow for the design load or the given length, ISTAT 3 for a
// value that is not a number).
bool RunCapacityTable(RunState& rs, CaseContext& cs, Int& ISTAT);

inline constexpr const char* kCapacityRowEnglish = "(1X,F8.1,1X,F8.1,F9.1,F9.1,F9.1,2F9.1,1X,F9.2)";
inline constexpr const char* kCapacityRowSI = "(1X,F8.1,1X,F8.2,F9.2,F9.2,F9.2,2F9.2,1X,F9.2)";
inline constexpr const char* kSoilDepthTooShallow =
    "(/,7X,'INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR',/,7X,'COMPUTING THE BASE RESISTANCE- AT LEAST TWO "
    "DIAMETER')";
inline constexpr const char* kNeedAnotherLayer = "(/,'   *********** NEED ANOTHER SOIL LAYER ************')";
inline constexpr const char* kGivenLengthTooDeep =
    "(/,/,' NOTE: Please add at least 2-diameter depth to the ',/,'       soil profile for program to compute the "
    "tip',/,'       resistance at the proposed shaft length.')";
inline constexpr const char* kValueNotFinite =
    "(/,/,'*********************ERROR**********************',/,'CASE',I5,', SHAFT LENGTH',F10.2,': A CAPACITY "
    "VALUE IS NOT A NUMBER.',/,'PLEASE CHECK THE LAYER VALUES. THE ANALYSIS STOPS.',/,/)";

} // namespace quarn::engine
