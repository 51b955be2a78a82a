#pragma once

#include <cstdint>

// The one export of the analysis library: the version pair in (8 and 12), the run status
// out. It never throws.
extern "C" __attribute__((visibility("default"))) int32_t IQUARN(int32_t minor, int32_t patch) noexcept;
