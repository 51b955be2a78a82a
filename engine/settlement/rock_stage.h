#pragma once

#include "base/real.h"

#include <string_view>

namespace quarn::engine {

// The load-settlement stage of a case: the layer holding the tip decides the method.

enum class LoadSettlementMethod {
    TzAnalysis,           // tip in soil (1, 2, 3, 8, 9): the three bounds of the t-z analysis
    NormalizedRockSocket, // strong rock (4, 7): NormalizedLoadSettlement
    ElasticSocket,        // decomposed rock or gravel (5): ElasticSocketLoadSettlement
    WeakRock,             // weak rock (6): WeakRockLoadSettlement, with ZDEP set to DGH
};

// K is the code of the tip layer, KSOIL(ITIP) truncated.
LoadSettlementMethod loadSettlementMethod(Int K);

// What the stage does for this case, in this order:
// 1. additionalTzCurves: kAdditionalTzCurvesHeading and kAdditionalTzCurvesNote to the
//    report, then AdditionalTzCurves with IBOUND 1, 2 and 3 (status not looked at).
// 2. Every case: kAxialLoadSettlementHeading to the report.
// 3. tzHeadingRecords: the Q-w scratch heading, the t-z listing heading and the count
//    record of the t-z plot scratch, before TzLoadSettlement runs with IBOUND 1, 2, 3
//    (a status above 0 after any of them ends the analysis).
// 4. The rock routine of the method; then, whatever the tip, the weak-rock case state
//    is reset, before WeakRockLoadSettlement where that is the method.
struct LoadSettlementPlan {
    LoadSettlementMethod method = LoadSettlementMethod::TzAnalysis;
    bool additionalTzCurves = false; // tip in soil, PrintTZCurves 1, the run's first case
    bool tzHeadingRecords = false;   // tip in soil in the run's first case
};

LoadSettlementPlan planLoadSettlementStage(Int K, Int PrintTZCurves, Int caseNumber);

inline constexpr std::string_view kAdditionalTzCurvesHeading =
    "(/,/,/,5X,'ADDITIONAL TZ CURVES',/,5X,'--------------------')";
inline constexpr std::string_view kAdditionalTzCurvesNote =
    "(/,/,5X,'NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY ','FOR SAND AND CLAY LAYERS.',/,/)";
inline constexpr std::string_view kAxialLoadSettlementHeading =
    "(/,/,/,5X,'AXIAL LOAD VS SETTLEMENT CURVES',/,5X,'-------------------------------')";

} // namespace quarn::engine
