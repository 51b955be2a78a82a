#include "capacity/igm_granular.h"

#include "capacity/igm_layer_values.h"
#include "core/soil_type.h"
#include "core/units.h"

#include <cmath>

namespace quarn::engine {

namespace {

constexpr Real kPa = 2115.7f;         // psf (a fifth of it: kFifthPa, core/units.h)

} // namespace

Real granularIgmLayerStress(const Layers& layers, int layer, Real WTD)
{
    Real sum = 0.0f;
    for (int k = 2; k < layer; ++k) {
        const Real t = layers.XBOT(k) - igmLayerTop(layers, k);
        sum += 0.5f * (layers.GAMMA.top(k) + layers.GAMMA.bot(k)) * t;
    }
    const Real top = igmLayerTop(layers, layer);
    const Real t = layers.XBOT(layer) - top;
    sum += 0.25f * (layers.GAMMA.top(layer) + layers.GAMMA.bot(layer)) * t;
    const Real zmid = top + 0.5f * t;
    if (zmid >= WTD)
        sum -= kWaterUnitWeight * (zmid - WTD);
    return sum;
}

Real granularIgmFrictionAngle(Real N, Real sv)
{
    const Real base = N / (12.2f + 20.3f * sv / kPa);
    if (!(base > 0.0f) || !std::isfinite(base))
        return 0.0f;
    return std::atan(std::pow(base, 0.34f));
}

Real granularIgmUnitSide(Real N, Real sv, Real phi)
{
    if (!(N > 0.0f) || !(sv > 0.0f))
        return 0.0f;
    const Real sinPhi = std::sin(phi);
    return (1.0f - sinPhi) * std::pow(kFifthPa * N / sv, sinPhi) * std::tan(0.75f * phi) * sv;
}

Real granularIgmTip(Real N, Real sv, Real Dt)
{
    if (!(N > 0.0f) || !(sv > 0.0f))
        return 0.0f;
    return 1.685389757f * sv * std::pow(kFifthPa * N / sv, 0.8f) * Dt * Dt / kPoundsPerTon;
}

GranularIgmResult GranularIgmResistance(const Layers& layers, const GranularIgmInput& in)
{
    GranularIgmResult out;
    const Real N = igmValueAt(layers, layers.BLOWS, in.layer, in.ZDEP);
    out.Ds = igmValueAt(layers, layers.BDS, in.layer, in.ZDEP) * in.DIARAT;
    // Near and below the tip zone the stress at the point itself is used.
    out.sv = in.DGH + 2.0f * out.Ds > in.ZPOINT ? in.SVPOINT
                                                : granularIgmLayerStress(layers, in.layer, in.WTD);
    out.phi = granularIgmFrictionAngle(N, out.sv);
    out.SBASE = granularIgmUnitSide(N, out.sv, out.phi);
    const Real Dt = out.Ds < 0.001f ? in.DSTART : out.Ds;
    out.QTIP = granularIgmTip(N, out.sv, Dt);
    return out;
}

const SoilRules kDecomposedRockRules{
    .code = kDecomposedRock,
    .family = SoilFamily::Intermediate,
    .sideForm = alwaysBasis,
    .estimatedCoefficient = clampedCoefficient,
    .igmMethod = IgmMethodKind::DecomposedRock,
    .warnUnitWeightLow = true,
    .warnCoefficientAtOneEnd = false,
    .rockOrGravel = true,
};

} // namespace quarn::engine
