// libFuzzer target: word_reader.
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return quarn::fuzz::WordReader(data, size);
}
