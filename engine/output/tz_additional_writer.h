#pragma once

#include "core/run_state.h"
#include "settlement/additional_curves.h"

namespace quarn::engine {

// The report's heading and note above the additional t-z curves.
void writeAdditionalTzHeadings(Channels& ch);

// One bound's additional curves: the report table and, for the trend, the curves with their
// count to the t-z plot scratch. The warnings of skipped depths go with the trend only, once.
void writeAdditionalTzCurves(RunState& rs, const AdditionalTzResult& a, Int IBOUND, Int IUNIT);

} // namespace quarn::engine
