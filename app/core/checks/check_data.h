#pragma once
// The checks of the soil profile against the shaft that every run passes before it starts.

#include <optional>
#include <string>
#include <vector>

#include "data/mode_codes.h"
#include "data/utils.h"

namespace quarn {

// What the checks read of the project and of the soil-layer table, in the project's lengths.
struct TCheckDataInput {
    int fUnits = 1;
    Extended DSTART = 0;
    // The largest diameter and the step of the diameter series (DIAMINCR with design charts).
    Extended DIALIM = 0;
    Extended DIAMINCR = 0;
    Extended PD = 0;
    Extended TOPLENG = 0;
    Extended BS = 0;
    int IPENT = 0;
    // The design-chart switch: 0 off, 1 on.
    int IChart = 0;
    // The design charts' settlements in use (the first NPOINTPD), in inches or metres.
    std::vector<Extended> settlements;
    // Column 1 of the soil-layer table, top layer first.
    std::vector<Extended> bottomDepths;
    // What the analysis library itself refuses: 1 design load given, 2 shaft length given
    // (PD); the bell; the factors of safety of ASD (NLRFD 2).
    int METHOD = kShaftLengthGiven;
    int NLRFD = kAsd;
    Extended RATIO = 0;
    Extended BELANGL = 0;
    Extended FST = 2.5;
    Extended FSB = 2.5;
    // 1 compression, 2 uplift.
    int KCYCL = kCompression;
    // The strong-rock layers (types 4 and 7), whose tip resistance needs a spacing of the
    // discontinuities above 0: values at the top [0] and at the bottom [1] of the layer.
    struct TRockLayer {
        int layer = 0;  // from 0, as in bottomDepths
        int type = 4;
        Extended spacing[2] = {};
        Extended rockStrength[2] = {};
        Extended concreteStrength[2] = {};
        Extended socketDiameter[2] = {};
    };
    std::vector<TRockLayer> rockLayers;
};

// The analysis holds shaft lengths, from the head to the base, of 1 to 504 ft (153.6 m).
inline constexpr int kLongestShaftFt = 504;

// Thinner layers than this (2 ft, or 0.6 m in SI) invite numerical errors.
Extended MinimumLayerThickness(int fUnits);

// The message of the first check that fails, nothing when all pass: the soil profile against
// the shaft first (a table without layers fails the bottom-depth check with a bottom of 0),
// then what the analysis library would stop on (a diameter or shaft length of 0 or less, a
// bell it cannot build, a factor of safety of 0 or less, a design-chart settlement of 0 or
// less (naming its point), a profile deeper or a shaft shorter
// than its storage holds, a given length whose capacity table the profile cannot reach:
// that check names the depth needed), each naming the field and its value.
std::optional<std::string> CheckDataFailure(const TCheckDataInput& input);

}  // namespace quarn
