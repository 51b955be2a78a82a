#include "capacity/soil_rules.h"

#include "capacity/clay_shale.h"
#include "capacity/gravels.h"
#include "capacity/igm_granular.h"
#include "capacity/igm_weak_rock.h"
#include "capacity/layer_values.h"
#include "capacity/rock.h"
#include "capacity/sand.h"
#include "core/soil_type.h"

namespace quarn::engine {

namespace {

// A layer of no soil type: no cohesion term but its given cohesion, the Ko form.
constexpr SoilRules kNoSoilRules{
    .code = kNoSoil,
    .family = SoilFamily::None,
    .sideForm = alwaysKo,
    .estimatedCoefficient = clampedCoefficient,
};

// By soil-type code.
constexpr const SoilRules* kTable[] = {
    &kNoSoilRules,               // 0
    &kSandRules,                 // 1
    &kClayRules,                 // 2
    &kShaleRules,                // 3
    &kStrongRockEitherOrRules,   // 4
    &kDecomposedRockRules,       // 5
    &kWeakRockRules,             // 6
    &kStrongRockBothRules,       // 7
    &kGravellySandRules,         // 8
    &kGravelRules,               // 9
};

} // namespace

SideForm alwaysKo(SideMethod) { return SideForm::Ko; }
SideForm alwaysBeta(SideMethod) { return SideForm::Beta; }
SideForm alwaysBasis(SideMethod) { return SideForm::Basis; }

Real clampedCoefficient(Real coef, Real, Real, SideForm) { return clampReal(coef, 0.25f, 1.2f); }

const SoilRules& soilRules(int code)
{
    constexpr int n = static_cast<int>(sizeof(kTable) / sizeof(kTable[0]));
    return code >= 0 && code < n ? *kTable[code] : kNoSoilRules;
}

} // namespace quarn::engine
