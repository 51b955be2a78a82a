#pragma once

#include "core/run_state.h"

namespace quarn::engine {

// A bell ratio of exactly 1 is a straight shaft; the largest diameter is at least the
// smallest.
void settleShaftDiameters(RunState& rs);

// SI input to feet, tons, lb/sq ft and lb/cu ft (only when UNITS is SI): the run's
// lengths and load, and per layer the depths, unit weights, strengths and limits; the
// layer copies are taken again afterwards. Rock strengths and socket sizes are left for
// the input echo, as are the values the later phases convert themselves.
// The lengths and depths go through feetFromMetres (core/units.h).
void convertSiInput(RunState& rs);

} // namespace quarn::engine
