#include "capacity/case_loop.h"

namespace quarn::engine {

void RunCases(RunState&, Int&) {}

} // namespace quarn::engine
