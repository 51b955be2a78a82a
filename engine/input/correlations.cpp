#include "input/correlations.h"

#include "capacity/clay_shale.h"
#include "capacity/gravels.h"
#include "capacity/layer_values.h"
#include "capacity/overburden.h"
#include "capacity/sand.h"
#include "core/soil_type.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace quarn::engine {

namespace {

bool bothBelow(Real a, Real b, Real limit) { return a < limit && b < limit; }

// Working side coefficient computed for one end of a layer at depth z.
Real computedCoefficient(int code, Real kside, Real z, Real cu, Real N)
{
    switch (code) {
    case kClay:
    case kShale:
        return clayAlpha(cu);
    case kSand:
        return sideMethod(kside) == SideMethod::Beta ? sandBetaCoefficient(z, N) : 0.25f;
    case kGravellySand:
        return gravellySandBeta(z);
    case kGravel:
        return gravelBeta(z);
    default:
        return 0.25f; // the zero input kept within 0.25 to 1.2
    }
}

void markEstimate(Layers& l, int i, int mark, bool& iest)
{
    l.ESTMARK(i)[static_cast<std::size_t>(mark - 1)] = kEstimated;
    iest = true;
}

void completeSand(Layers& l, int i, const CorrelationInput& in, bool& iest)
{
    const SideMethod method = sideMethod(l.KSIDE(i));
    if (method == SideMethod::Beta && bothBelow(l.BETA.top(i), l.BETA.bot(i), 1e-8f)) {
        l.BETA.top(i) = sandBetaCoefficient(l.XTOP(i), l.BLOWS.top(i));
        l.BETA.bot(i) = sandBetaCoefficient(l.XBOT(i), l.BLOWS.bot(i));
        markEstimate(l, i, 11, iest);
        markEstimate(l, i, 12, iest);
    }
    if (method == SideMethod::ChenKulhawy)
        iest = true; // its over-consolidation ratio is estimated at every depth step
    if ((method == SideMethod::Ko || method == SideMethod::ChenKulhawy) && (l.BLOWS.top(i) > 0 || l.BLOWS.bot(i) > 0) &&
        bothBelow(l.PHI.top(i), l.PHI.bot(i), 1e-8f)) {
        l.PHIUSE.top(i) = SptFrictionAngle(l.BLOWS.top(i), VerticalStress(l, l.XTOP(i), in.WTD));
        l.PHIUSE.bot(i) = SptFrictionAngle(l.BLOWS.bot(i), VerticalStress(l, l.XBOT(i), in.WTD));
        markEstimate(l, i, 2, iest);
        markEstimate(l, i, 5, iest);
    }
    if (bothBelow(l.DELTA.top(i), l.DELTA.bot(i), 1e-8f)) {
        l.DELTA.top(i) = l.PHIUSE.top(i);
        l.DELTA.bot(i) = l.PHIUSE.bot(i);
        markEstimate(l, i, 3, iest);
        markEstimate(l, i, 6, iest);
    }
}

void completeClayOrShale(Layers& l, int i, const CorrelationInput& in, bool shale, bool& iest)
{
    if (bothBelow(l.BETA.top(i), l.BETA.bot(i), 1e-8f)) {
        l.BETA.top(i) = clayAlpha(l.CU.top(i));
        l.BETA.bot(i) = clayAlpha(l.CU.bot(i));
        markEstimate(l, i, 7, iest);
        markEstimate(l, i, 8, iest);
    }
    if (bothBelow(l.NCUSE.top(i), l.NCUSE.bot(i), 1e-8f)) {
        l.NCUSE.top(i) = depthNc(l.XTOP(i), in.DSTART, shale);
        l.NCUSE.bot(i) = depthNc(l.XBOT(i), in.DSTART, shale);
        markEstimate(l, i, 9, iest);
        markEstimate(l, i, 10, iest);
    }
}

} // namespace

LayerEstimates completeLayerParameters(Layers& l, const CorrelationInput& in)
{
    LayerEstimates e;
    const int last = l.NLAYER + 1;
    for (int i = 2; i <= last; ++i) {
        l.ESTMARK(i).fill(kNoEstimate);
        const int code = soilCode(l.KSOIL(i));
        if (code == kSand)
            completeSand(l, i, in, e.IEST);
        else if (code == kClay || code == kShale)
            completeClayOrShale(l, i, in, code == kShale, e.IEST);
    }
    for (int i = 2; i <= last; ++i) {
        const int code = soilCode(l.KSOIL(i));
        if (bothBelow(l.COEF.top(i), l.COEF.bot(i), kGivenThreshold)) {
            e.ICOEF(i) = 1;
            l.COEF.top(i) = computedCoefficient(code, l.KSIDE(i), l.XTOP(i), l.CU.top(i), l.BLOWS.top(i));
            l.COEF.bot(i) = computedCoefficient(code, l.KSIDE(i), l.XBOT(i), l.CU.bot(i), l.BLOWS.bot(i));
        }
        if (bothBelow(l.NC.top(i), l.NC.bot(i), kGivenThreshold)) {
            e.ICNC(i) = 1;
            e.ICNCANY = true;
            if (code == kClay || code == kShale) {
                l.NC.top(i) = depthNc(l.XTOP(i), in.DSTART, code == kShale);
                l.NC.bot(i) = depthNc(l.XBOT(i), in.DSTART, code == kShale);
            }
        }
    }
    l.XBOT(1) = 0;
    l.XBOTS(1) = 0;
    l.ZBOT(1) = 0;
    return e;
}

Real modulusToTsf(Real modulus, bool si) { return modulus * (si ? kKnPerSqMToLbPerSqFt : kSquareInchesPerSquareFoot) / kPoundsPerTon; }

void convertLayerModuliToTsf(Layers& l, bool si)
{
    for (int i = 2; i <= l.NLAYER + 1; ++i) {
        l.EL.top(i) = modulusToTsf(l.EL.top(i), si);
        l.EL.bot(i) = modulusToTsf(l.EL.bot(i), si);
    }
}

} // namespace quarn::engine
