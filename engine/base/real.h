#pragma once

#include <cstdint>

namespace quarn {

// The engine computes and writes 32-bit reals and 32-bit integers throughout.
using Real = float;
using Int = std::int32_t;

} // namespace quarn
