// libFuzzer target: engine_input.
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return quarn::fuzz::EngineInput(data, size);
}
