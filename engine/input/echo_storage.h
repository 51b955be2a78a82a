#pragma once

#include "core/run_state.h"

namespace quarn::engine {

// The changes of the layer storage that go with the input echo and that the cases rely
// on: clay and clay-shale layers lose their friction angle, gravelly sand and gravel take
// the Beta method, and in SI the rock strengths (QUR, QUCON) and the socket sizes (CS,
// DISCT, BDS), printed as read, are converted to lb/sq ft and ft. Runs once, right after
// the soil echo.
void settleLayersAfterEcho(RunState& rs);

} // namespace quarn::engine
