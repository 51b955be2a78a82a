#include <stdint.h>

/* A loadable library that lacks the export the program looks up. */
__attribute__((visibility("default"))) int32_t NotTheEntry(void)
{
    return 42;
}
