#pragma once

#include "base/real.h"
#include "base/run_status.h"
#include "core/case_context.h"
#include "core/layers.h"
#include "core/mode_codes.h"
#include "core/per_length.h"

#include <vector>

namespace quarn::engine {

// The capacity table of a case: one row per shaft length in whole feet, from the first
// length below the parts without side resistance down to the deepest length whose
// averaging zone the profile holds.

// A run whose profile ends above the depth a case needs ends with kStatusNeedAnotherLayer
// (base/run_status.h).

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

// What the table of a case reads: the run's values and the case's after its walk (BS as
// rounded by the walk, N2B its averaging length). Working units.
struct CapacityTableInput {
    bool english = true;
    bool lrfd = false;
    bool uplift = false;
    Int METHOD = kDesignLoadGiven; // design load P given, or the shaft length DGH
    Real BS = 0, HBELL = 0, DIAM = 0;
    Int N2B = 0;
    Real TOPLENG = 0, WTD = 0;
    Real FST = 1, FSB = 1; // ASD factors of safety; in uplift the tip takes none
    Real P = 0, DGH = 0;
    Real PINC = 1; // increment of the interpolated table, output units
    Int ITIP = 1;  // the tip layer before the table
};

// Why the table ends where it does. NotFinite, DesignLoadNotReached and
// GivenLengthNotReached end the run.
enum class CapacityTableStop {
    Complete,
    NotFinite,             // a value of a row is not a number; the rows before it stand
    DesignLoadNotReached,  // METHOD 1: no length carries the design load
    GivenLengthNotReached, // METHOD 2: the profile ends above the given length
};

// The table of a case and what it hands on to the load-settlement stage.
struct CapacityTableResult {
    bool tooShallow = false;           // no row: the profile is too shallow for the tip zone
    std::vector<CapacityPoint> points; // the rows in output units, as printed
    std::vector<CapacityRow> rows;     // the same rows in working units
    std::vector<CapacityPoint> interpolated; // the table at the report increment (no design length)
    CapacityTableStop stop = CapacityTableStop::Complete;
    Real notFiniteLength = 0; // output units, for NotFinite

    Int IFOUND = 0;
    Int ITIP = 1;
    Real TZTIP = 0, TZQULT = 0;
    Real lastLength = 0, lastQS = 0, lastQB = 0;
    Int lastRow = 0;
    Array1<TipLayerRecord, kLayerEntries> tipRecords;
    Int rockOrGravelLayersToTip = 0; // SoilRules::rockOrGravel layers, 2 to ITIP

    // At least one row was worked out (the NotFinite one counts).
    bool rowsComputed() const { return !points.empty() || stop == CapacityTableStop::NotFinite; }
};

// The rows from the walk's per-length results, down to the design length (METHOD 1), the
// given length (METHOD 2) or the deepest row, then the interpolated table. With NotFinite
// only the rows before the faulty one and their hand-over values are filled.
CapacityTableResult capacityTable(const Layers& layers, const PerLengthResults& perLength,
                                  const CapacityTableInput& in);

} // namespace quarn::engine
