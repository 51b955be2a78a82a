#pragma once

#include "core/run_state.h"
#include "text/free_reader.h"

namespace quarn::engine {

// The project file, read in the order of its lines. Each step raises EngineIoError for a
// value that cannot be read, a file that ends early, or a count or soil code the engine
// cannot hold (layers 1 to 40, chart settlements up to 10, t-z depths 0 to 50, codes 1
// to 9); the message names the file and the line.

// Title line: its first 72 characters.
void readTitleLine(RunState& rs, FreeReader& rd);
// Units, options, shaft and layer-count lines, the length-range and chart lines with
// their defaults, and DGH.
void readRunLines(RunState& rs, FreeReader& rd);
// The layer blocks, with the values derived from them and the no-limit values.
void readLayerBlocks(RunState& rs, FreeReader& rd);
// The t-z depth lines when PrintTZCurves is 1.
void readTzDepthLines(RunState& rs, FreeReader& rd);

// A given shaft length below the bottom of the last layer.
bool profileEndsAboveDesignDepth(const RunState& rs);
// The warning for it, to the run notes and then to the report.
void writeProfileWarning(RunState& rs);

// Limit values below this magnitude stand for "no limit" and become kNoLimit...
inline constexpr Real kNoLimitBelowEnglish = 1.0E-10f;
inline constexpr Real kNoLimitEnglish = 1.0E10f;
inline constexpr Real kNoLimitBelowSI = 4.7880263E-12f;
inline constexpr Real kNoLimitSI = 4.7880262E8f; // 1.0E10 lb/sq ft once converted
Real noLimitValue(Real limit, bool si);

} // namespace quarn::engine
