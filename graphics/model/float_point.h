#pragma once

#include "data/utils.h"

namespace quarn {

// One point of a plot curve.
struct TFloatPoint {
    Extended x = 0;
    Extended y = 0;
};

}  // namespace quarn
