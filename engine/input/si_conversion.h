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
// The lengths and depths go through feetFromMetres.
void convertSiInput(RunState& rs);

// Metres to feet. A length that is a whole number of inches in metres, up to 32-bit
// rounding (what the program's unit switch writes for an English length), becomes that
// many inches exactly: 3.048 m is 10 ft, not 9.99988 ft, so that the water table, the layer
// boundaries and the lengths of an SI project fall on the same one-foot slices and whole-foot
// counts as those of its English twin. Any other length is m x 3.2808.
Real feetFromMetres(Real m);

} // namespace quarn::engine
