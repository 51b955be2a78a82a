#include "core/soil_type.h"
#include "settlement/rock_stage.h"

namespace quarn::engine {

LoadSettlementMethod loadSettlementMethod(Int K)
{
    switch (K) {
    case kStrongRockEitherOr:
    case kStrongRockBoth: return LoadSettlementMethod::NormalizedRockSocket;
    case kDecomposedRock: return LoadSettlementMethod::ElasticSocket;
    case kWeakRock: return LoadSettlementMethod::WeakRock;
    default: return LoadSettlementMethod::TzAnalysis;
    }
}

LoadSettlementPlan planLoadSettlementStage(Int K, Int PrintTZCurves, Int caseNumber)
{
    LoadSettlementPlan plan;
    plan.method = loadSettlementMethod(K);
    const bool soil = plan.method == LoadSettlementMethod::TzAnalysis;
    plan.additionalTzCurves = soil && PrintTZCurves == 1 && caseNumber == 1;
    plan.tzHeadingRecords = soil && caseNumber == 1;
    return plan;
}

} // namespace quarn::engine
