#include "settlement/rock_elastic.h"

#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace quarn::engine {
namespace {

// A property of layer entry i at depthBelowTop, linear over the layer; read within the
// layer only, so a depth left from another layer cannot extrapolate past its ends.
Real valueInLayer(const Layers& layers, const Layers::TB& v, Int i, Real depthBelowTop)
{
    const Real t = layers.XBOT(i) - layers.XBOT(i - 1);
    if (!(t > 0.0f))
        return v.top(i);
    const Real s = std::clamp(depthBelowTop, 0.0f, t);
    return v.top(i) + (v.bot(i) - v.top(i)) * s / t;
}

} // namespace

Real elasticSocketBlowModulus(Real N) { return 46545.4f * std::pow(N, 0.82f); }

Real elasticSocketLambda(Real EPILE, Real E) { return 5200.0f * EPILE / E; }

Real elasticSocketZeta(Real LD, Real rho)
{
    return std::log(2.0f * LD * (0.25f + 2.5f * (1.5f * rho - 0.25f)));
}

Real elasticSocketMuL(Real LD, Real zeta, Real lambda)
{
    return 2.0f * LD * std::sqrt(2.0f / (zeta * lambda));
}

Real elasticSocketR(Real LD, Real tanhMuL, Real lambda, Real muL, Real rho, Real zeta)
{
    return 5.6f * (1.0f + 8.0f * LD * tanhMuL / (4.7124f * lambda * muL)) /
           (26.666666f + 12.5664f * LD * tanhMuL * rho / (zeta * muL));
}

Real elasticSocketHeadLoad(Real Qs, Real R, Real muL)
{
    return Qs / (1.0f - R / (2.1f * std::cosh(muL)));
}

Real elasticSocketTipCapacity(Real D, Real sv, Real N)
{
    return kQuarterPi * D * D * 2.1459f * sv * std::pow(kFifthPa * N / sv, 0.8f);
}

Real elasticSocketTipMovement(Real tipLoad, Real D, Real E)
{
    return 0.84f * tipLoad / D / (0.4f * E);
}

RockCurveResult ElasticSocketLoadSettlement(const Layers& layers, const ElasticSocketInput& in)
{
    const Int ITIP = in.ITIP;
    const Real N = valueInLayer(layers, layers.BLOWS, ITIP, in.ZDEP);
    const Real Ds = valueInLayer(layers, layers.BDS, ITIP, in.ZDEP) * in.DIARAT;
    const Real sv = in.DGH + 2.0f * Ds > in.ZPOINT ? in.SVPOINT : in.layerMidStress;

    Real L = in.DGH - layers.XTOP(ITIP - 1);
    if (L < 0.0001f)
        L = layers.XBOT(ITIP);
    const Real D = Ds < 0.001f ? in.DSTART : Ds;
    const Real LD = L / D;

    Real E, rho;
    if (layers.EL.bot(ITIP) > 0.001f) {
        E = kPoundsPerTon * layers.EL.bot(ITIP);
        rho = 0.5f * (layers.EL.top(ITIP) + layers.EL.bot(ITIP)) / layers.EL.bot(ITIP);
    } else {
        E = elasticSocketBlowModulus(N);
        rho = layers.BLOWS.top(ITIP) / layers.BLOWS.bot(ITIP);
    }

    const Real lambda = elasticSocketLambda(in.EPILE, E);
    const Real zeta = elasticSocketZeta(LD, rho);
    const Real muL = elasticSocketMuL(LD, zeta, lambda);
    const Real R = elasticSocketR(LD, std::tanh(muL), lambda, muL, rho, zeta);

    const Real Qs = kPoundsPerTon * in.tipQS;
    const Real Pt = elasticSocketHeadLoad(Qs, R, muL);
    const Real wt = R * Pt / (E * D);
    const Real Qb = elasticSocketTipCapacity(D, sv, N);
    const Real dQ = Qs + Qb - Pt;
    const Real dw = 0.84f * dQ / D / (0.4f * E);

    RockCurveResult result;
    LoadSetCurve& c = result.points;
    // lb and ft here; tons at the end.
    for (int k = 1; k <= 10; ++k) {
        LoadSetPoint& p = c[static_cast<std::size_t>(k - 1)];
        const Real f = static_cast<Real>(k) / 10.0f;
        p.topLoad = f * Pt;
        p.topMovement = f * wt;
        p.tipLoad = f * (Pt - Qs);
    }
    for (int j = 1; j <= 4; ++j) {
        LoadSetPoint& p = c[static_cast<std::size_t>(10 + j - 1)];
        const Real f = 0.25f * static_cast<Real>(j);
        p.topLoad = Pt + f * dQ;
        p.topMovement = wt + f * dw;
        p.tipLoad = (Pt - Qs) + f * dQ;
    }
    for (int k = 0; k < 14; ++k)
        c[static_cast<std::size_t>(k)].tipMovement = elasticSocketTipMovement(c[static_cast<std::size_t>(k)].tipLoad, D, E);
    LoadSetPoint& last = c[14];
    last = c[13];
    last.topMovement = 1.2f * (wt + dw);
    last.tipMovement = c[13].tipMovement + (last.topMovement - c[13].topMovement);
    for (LoadSetPoint& p : c) {
        p.topLoad /= kPoundsPerTon;
        p.tipLoad /= kPoundsPerTon;
    }

    const bool english = isEnglish(in.UNITS);
    convertRockCurveToOutput(c, english);
    result.nonFinite = replaceNonFinite(c, in.caseNumber, noteDepth(in.DGH, english));
    return result;
}

} // namespace quarn::engine
