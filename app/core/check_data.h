#pragma once
// The checks of the soil profile against the shaft that every run passes before it starts.

#include <optional>
#include <string>
#include <vector>

#include "data/utils.h"

namespace quarn {

// What the checks read of the project and of the soil-layer table, in the project's lengths.
struct TCheckDataInput {
    int fUnits = 1;
    Extended DSTART = 0;
    Extended PD = 0;
    Extended TOPLENG = 0;
    Extended BS = 0;
    int IPENT = 0;
    // The design-chart switch: 0 off, 1 on.
    int IChart = 0;
    // Column 1 of the soil-layer table, top layer first.
    std::vector<Extended> bottomDepths;
};

// Thinner layers than this (2 ft, or 0.6 m in SI) invite numerical errors.
Extended MinimumLayerThickness(int fUnits);

// The message of the first check that fails, nothing when all pass. A table without
// layers fails the bottom-depth check with a bottom of 0.
std::optional<std::string> CheckDataFailure(const TCheckDataInput& input);

}  // namespace quarn
