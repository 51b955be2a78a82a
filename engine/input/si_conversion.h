#pragma once

#include "run/run_state.h"

namespace quarn::engine {

// Factors from SI input to the engine's working units, as 32-bit reals.
inline constexpr Real kKnToTons = 0.1124f;
inline constexpr Real kMetresToFeet = 3.2808f;
inline constexpr Real kKnPerCuMToLbPerCuFt = 6.3659f;
inline constexpr Real kKnPerSqMToLbPerSqFt = 20.885f;

// A bell ratio of exactly 1 is a straight shaft; the largest diameter is at least the
// smallest.
void settleShaftDiameters(RunState& rs);

// SI input to feet, tons, lb/sq ft and lb/cu ft (only when UNITS is SI): the run's
// lengths and load, and per layer the depths, unit weights, strengths and limits; the
// layer copies are taken again afterwards. Rock strengths and socket sizes are left for
// the input echo, as are the values the later phases convert themselves.
void convertSiInput(RunState& rs);

} // namespace quarn::engine
