#include <cstdint>

// The one export of the analysis library: the version pair in, the status out.
extern "C" __attribute__((visibility("default"))) int32_t IQUARN(int32_t minor, int32_t patch)
{
    if (minor != 8 || patch != 12)
        return 1;
    return 0;
}
