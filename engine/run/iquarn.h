#pragma once

#include <cstdint>

// The one export of the analysis library: the version pair in (8 and 12), the run status
// out. It never throws.
extern "C" __attribute__((visibility("default"))) int32_t IQUARN(int32_t minor, int32_t patch) noexcept;

// Why the latest run of this process ended with an input/output failure, in one line; empty
// after a run without one. The text stays valid until the next run. A caller that cannot
// read the run notes (a full disk) has the reason from here.
extern "C" __attribute__((visibility("default"))) const char* IQUARNFAILURE() noexcept;
