#include "run/iquarn.h"

#include "base/reused_storage.h"
#include "core/run_state.h"
#include "run/engine_main.h"

#include <cstdio>
#include <memory>

using namespace quarn;
using namespace quarn::engine;

extern "C" __attribute__((visibility("default"))) int32_t IQUARN(int32_t minor, int32_t patch) noexcept
{
    if (minor != 8 || patch != 12)
        return kStatusVersionRefused;
    try {
        // A new run state on every call, so a library kept loaded starts each run clean; its
        // room stays the same from call to call.
        static ReusedStorage<RunState> storage;
        const auto rs = storage.acquire();
        return EngineMain(*rs);
    } catch (...) {
        std::fputs("QUARN analysis: the run failed unexpectedly\n", stderr);
        return kStatusIoFailure;
    }
}
