#pragma once

#include "core/layers.h"
#include "core/run_state.h"
#include "text/channels.h"

namespace quarn::engine {

// The soil part of the input echo, after the correlations: the heading, one section per
// layer with the values at its top and bottom and their estimate marks, the warnings on
// the layer, and the note on estimated values. It only prints: in SI, the English values
// are shown divided back to SI units and the rock values (not yet converted) as read;
// settleLayersAfterEcho makes the storage changes that go with the echo.
void echoSoilInformation(RunState& rs);

// One layer section (entry i, layer number i - 1), with the resistance factors in LRFD.
void echoLayerSection(Channels& ch, const Layers& layers, int i, bool si, bool lrfd);

} // namespace quarn::engine
