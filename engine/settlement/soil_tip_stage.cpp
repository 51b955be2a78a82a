#include "settlement/soil_tip_stage.h"

namespace quarn::engine {

void SoilTipLoadSettlement(RunState&, CaseContext&, Int&) {}

} // namespace quarn::engine
