#pragma once

#include "base/real.h"

#include <string>

namespace quarn::engine {

// Unit captions of the t-z tables (3 characters each, the area 5).
struct TzUnitLabels {
    std::string LDISP, LLEN, LFORCE, LSTRESS, LAREA;
};

// English for IUNIT kEnglishUnits, SI for every other value.
TzUnitLabels SetUnitLabels(Int IUNIT);

} // namespace quarn::engine
