#include "settlement/load_settlement_stage.h"

namespace quarn::engine {

void LoadSettlementStage(RunState&, CaseContext&, Int&) {}

} // namespace quarn::engine
