#include "capacity/sand.h"

#include "capacity/layer_values.h"
#include "core/soil_type.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace quarn::engine {

namespace {

// Ko and Beta by their methods; Chen and Kulhawy for any other code.
SideForm sandSideForm(SideMethod method)
{
    switch (method) {
    case SideMethod::Ko: return SideForm::Ko;
    case SideMethod::Beta: return SideForm::Beta;
    default: return SideForm::ChenKulhawy;
    }
}

// Beta by depth and blows for the Beta side form, within 0.25 to 1.2 in every form.
Real sandCoefficient(Real coef, Real z, Real N, SideForm form)
{
    if (form == SideForm::Beta)
        coef = sandBetaCoefficient(z, N);
    return clampReal(coef, 0.25f, 1.2f);
}

} // namespace

// Sand carries no cohesion; without a friction angle it takes one from the blows, and a
// step with neither warns.
const SoilRules kSandRules{
    .code = kSand,
    .family = SoilFamily::Granular,
    .sideForm = sandSideForm,
    .estimatedCoefficient = sandCoefficient,
    .betaSideLimited = true,
    .carriesCohesion = false,
    .sideFrictionAngle = true,
    .warnStrengthMissing = true,
    .warnUnitWeightLow = true,
};

Real sandBetaCoefficient(Real z, Real N)
{
    Real beta = 1.5f - 0.135f * std::sqrt(std::max(z, Real(0)));
    if (N > 0 && N < 15)
        beta *= N / 15.0f;
    return clampReal(beta, 0.25f, 1.2f);
}

Real koUnitSide(Real coef, Real sbase) { return coef * sbase / kPoundsPerTon; }

Real midSliceStress(Real sv, Real unitWeight, Real z, Real WTD)
{
    const Real g = z <= WTD ? unitWeight : unitWeight - kWaterUnitWeight;
    return sv - 0.5f * g;
}

Real betaUnitSide(Real coef, Real sv, Real unitWeight, Real z, Real WTD, bool uplift, Real RCYCL,
                  bool limited)
{
    Real stress = midSliceStress(sv, unitWeight, z, WTD) / kPoundsPerTon;
    if (uplift)
        stress *= RCYCL;
    Real f = coef * stress;
    if (limited)
        f = std::min(f, kSandBetaLimit);
    return f;
}

Real chenKulhawyUnitSide(Real N, Real m, Real sv, Real phi, Real sbase)
{
    return chenKulhawyCoefficient(N, m, sv, phi) * sbase / kPoundsPerTon;
}

Real chenKulhawyCoefficient(Real N, Real m, Real sv, Real phi)
{
    // No overburden means no preconsolidation to speak of: the ratio stays 1.
    Real ocr = 1;
    if (sv > 0)
        ocr = std::max(Real(1), 994.379f * std::pow(std::max(N, Real(0)), m) / sv);
    const Real s = std::sin(phi);
    const Real k0 = (1 - s) * std::pow(ocr, s);
    const Real t = std::tan(kQuarterPi + phi / 2);
    return std::min(k0, t * t);
}

} // namespace quarn::engine
