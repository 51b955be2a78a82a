#pragma once

#include "base/real.h"
#include "core/results.h"
#include "core/units.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::engine {

// One load-settlement curve as the rock and intermediate-geomaterial methods give it:
// set 1 of LOADSET, points 1 to 15 (index 0 is point 1).

enum class LoadSetColumn { TopLoad, TopMovement, TipLoad, TipMovement };

// Column name for the run-notes line of a value that was not finite.
std::string_view loadSetColumnName(LoadSetColumn column);

// A value of the curve that came out infinite or not-a-number. It is stored as 0.0 so
// nothing non-finite reaches a file; the run notes get kNonFiniteNoteLayout with
// caseNumber, depth, point, the column name, and the run's status must become non-zero.
struct NonFiniteValue {
    Int caseNumber = 0;
    Real depth = 0.0f; // the case's shaft length in the project's units (ft or m)
    Int point = 0;     // 1..15
    LoadSetColumn column = LoadSetColumn::TopLoad;
};

inline constexpr std::string_view kNonFiniteNoteLayout =
    "(/,' WARNING: LOAD-SETTLEMENT VALUE NOT FINITE IN CASE',I5,' AT DEPTH',F10.2,"
    "', POINT',I3,', ',A,'; 0.0 USED')";

// What a rock load-settlement routine hands back: the curve in the project's units
// (English: tons and inches; SI: kN and metres) and what went wrong on the way.
struct RockCurveResult {
    LoadSetCurve points{};
    std::vector<NonFiniteValue> nonFinite;
    Int walkCapReached = 0; // soil walks that stopped at the iteration cap (last estimate kept)
};

// Every routine writes this heading to the report (channel 6) just before its unit
// conversion, once per call.
inline constexpr std::string_view kLoadSettlementRelationshipLayout =
    "(/,/,15X,'       LOAD SETTLEMENT RELATIONSHIP      ',/,15X,"
    "'------------------------------------------   ')";

// Single-curve table of the report, for a case whose IBOUND is 1 or less: the heading
// by UNITS, then kSingleCurveRowLayout with the top load and top movement of each point.
inline constexpr std::string_view kSingleCurveHeadingEnglish =
    "(/,22X,'TOP  LOAD     TOP MOVEMENT     ',/,22X,'   TONS             IN.       ')";
inline constexpr std::string_view kSingleCurveHeadingSI =
    "(/,22X,'TOP  LOAD     TOP MOVEMENT        ',/,22X,'   kN              M             ')";
inline constexpr std::string_view kSingleCurveRowLayout = "(13X,2(E17.4))";

std::string_view singleCurveHeading(const std::string& UNITS);

// Working values to the project's units: movements from ft to in or m, loads from tons
// to tons or kN.
Real rockMovementToOutput(Real feet, bool english);
Real rockLoadToOutput(Real tons, bool english);

// Converts every point of the curve, both the top and the tip columns.
void convertRockCurveToOutput(LoadSetCurve& curve, bool english);

// Replaces each non-finite value of the curve by 0.0 and lists it.
std::vector<NonFiniteValue> replaceNonFinite(LoadSetCurve& curve, Int caseNumber, Real depth);

// The case's shaft length DGH (ft) as the notes give it: ft, or m in SI.
Real noteDepth(Real DGH, bool english);

} // namespace quarn::engine
