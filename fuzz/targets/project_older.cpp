// libFuzzer target: project_older.
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return quarn::fuzz::ProjectOlder(data, size);
}
