#include <stdint.h>

/* Stands in for the analysis library: answers the version pair like the real export. */
__attribute__((visibility("default"))) int32_t IQUARN(int32_t minor, int32_t patch)
{
    return (minor == 8 && patch == 12) ? 0 : 1;
}
