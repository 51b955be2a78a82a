#include "capacity/depth_walk.h"

#include "base/engine_error.h"
#include "base/whole_steps.h"
#include "capacity/clay_shale.h"
#include "capacity/layer_values.h"
#include "capacity/layer_walk.h"
#include "capacity/overburden.h"
#include "capacity/profile_depth.h"
#include "capacity/rock.h"
#include "capacity/sand.h"
#include "capacity/soil_rules.h"
#include "capacity/tip.h"
#include "core/soil_type.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace quarn::engine {

namespace {

constexpr Real kMinSocketPerimeter = 0.001f;
constexpr Real kMinSocketDiameter = kSmallestSocketDiameter;

// sv tan(delta) plus the cohesion or rock term (psf).
Real frictionAndCohesion(Real sv, Real delta, Real term) { return sv * std::tan(delta) + term; }

// What a family's side rules give the common steps: the coefficient, the side basis
// (psf) and the perimeter it acts on.
struct SideBasis {
    Real coef = 0;
    Real sbase = 0;
    Real perimeter = 0;
};

// One step of the walk: layer entry i at depth z, S below the layer top.
struct Step {
    int i = 0;
    int code = kNoSoil;
    const SoilRules* rules = nullptr; // of code, once per layer
    SideForm form = SideForm::Ko;      // of the layer's side-friction method, once per layer
    Real top = 0, bottom = 0, t = 0, S = 0, z = 0;
    Int L = 0;
};

// The values of the step that both the side and the tip rules read.
struct StepValues {
    Real N = 0, phi = 0, cu = 0, q = 0, tipLimit = 0, igmTip = 0;
};

class DepthWalker {
public:
    DepthWalker(Layers& l, const LayerEstimates& e, const DepthWalkInput& in, TzLayerRecords& tz,
                const DepthWalkHooks& h)
        : l_(l), est_(e), in_(in), tz_(tz), hooks_(h), overburden_(l, in.WTD)
    {
    }

    DepthWalkResult run()
    {
        r_.AREA = in_.AREA;
        r_.N2B = in_.N2B;
        r_.DGH = in_.DGH;
        r_.TZTOP = 12.0f * in_.TOPLENG;
        if (!(std::abs(in_.BS) < kDeepestFiled)) {
            refuse(WalkMessageKind::LengthOutsideStorage, 0);
            return r_;
        }
        r_.BS = std::round(in_.BS);
        roundLayerBottoms(l_, in_.TOPLENG);
        for (int i = 2; i <= l_.NLAYER + 1; ++i)
            if (!walkLayer(i))
                break;
        return r_;
    }

private:
    Real at(const Layers::TB& p, const Step& s) const
    {
        return interpolateInLayer(p.top(s.i), p.bot(s.i), s.S, s.t);
    }
    Real atWithinEnds(const Layers::TB& p, const Step& s) const
    {
        return interpolateWithinEnds(p.top(s.i), p.bot(s.i), s.S, s.t);
    }

    void emit(WalkMessageKind kind, int entry, Real value = 0)
    {
        if (hooks_.message)
            hooks_.message(WalkMessage{kind, entry > 0 ? entry - 1 : 0, value});
    }

    bool refuse(WalkMessageKind kind, int entry)
    {
        emit(kind, entry);
        r_.status = kStatusFailed;
        return false;
    }

    bool walkLayer(int i)
    {
        Step s;
        s.i = i;
        s.code = soilCode(l_.KSOIL(i));
        s.rules = &soilRules(s.code);
        s.form = s.rules->sideForm(sideMethod(l_.KSIDE(i)));
        s.bottom = l_.XBOT(i);
        s.top = i > 2 ? l_.XBOT(i - 1) : Real(0);
        const LayerSteps steps = layerSteps(s.top, s.bottom, in_.TOPLENG);
        if (steps.skipped)
            return true;
        s.t = s.bottom - s.top;
        if (steps.beyond)
            return refuse(WalkMessageKind::LengthOutsideStorage, 0);
        const int n = steps.n;
        for (int k = 1; k <= n; ++k) {
            s.z = steps.depth(k);
            s.S = s.z - s.top;
            const std::optional<long> L = filedLength(s.z, r_.BS, in_.HBELL);
            if (!L || !storesLength(*L))
                return refuse(WalkMessageKind::LengthOutsideStorage, 0);
            s.L = static_cast<Int>(*L);
            if (k == 1)
                warnAboutLayer(s);
            if (!step(s, k == 1, k == n))
                return false;
        }
        return true;
    }

    // Once per layer and case, at its first step.
    void warnAboutLayer(const Step& s)
    {
        const int i = s.i;
        if (l_.TRANLM.top(i) < 0 || l_.TRANLM.bot(i) < 0)
            emit(WalkMessageKind::NegativeSideLimit, i);
        if (est_.ICOEF(i) == 0 && s.rules->warnCoefficientAtOneEnd) {
            const PairValue p = givenPairValue(l_.COEF.top(i), l_.COEF.bot(i), s.S, s.t);
            if (p.oneEndOnly)
                emit(WalkMessageKind::CoefficientAtOneEnd, i, p.value);
        }
    }

    Real workingCoefficient(const Step& s, Real N) const
    {
        const int i = s.i;
        const PairValue p = givenPairValue(l_.COEF.top(i), l_.COEF.bot(i), s.S, s.t);
        Real coef = p.usable ? p.value : 0;
        if (est_.ICOEF(i) == 1)
            coef = s.rules->estimatedCoefficient(coef, s.z, N, s.form);
        return coef;
    }

    bool step(const Step& s, bool first, bool last)
    {
        StepValues v;
        const Real f = unitSide(s, v);
        Real QB = 0;
        if (!tipResistance(s, v, QB))
            return false;
        file(s, f, QB, first, last);
        return true;
    }

    // Unit side resistance of the step (tsf); adds the step to the running sums. The
    // type's family gives the side basis and the type the side form and its limit; the
    // uplift and the side limit are common to all.
    Real unitSide(const Step& s, StepValues& v)
    {
        const int i = s.i;
        const SoilRules& rules = *s.rules;
        const bool uplift = in_.KCYCL == kUplift;

        v.N = at(l_.BLOWS, s);
        SideBasis side;
        side.coef = workingCoefficient(s, v.N);
        const Real sideLimit = at(l_.TRANLM, s) / kPoundsPerTon;
        v.tipLimit = at(l_.QMAX, s) / kPoundsPerTon;
        v.phi = at(l_.PHIUSE, s) / kDegreesPerRadian;
        v.cu = rules.carriesCohesion ? at(l_.CU, s) : Real(0);
        const Real gamma = at(l_.GAMMA, s);
        unitWeight_(i) = gamma;
        warnAboutStep(s, v, gamma);

        const Real sv = overburden_.at(s.z, &unitWeight_);
        r_.ZDEP = s.S;
        r_.ZPOINT = s.z;
        r_.SVPOINT = sv;
        side.perimeter = kCasePi * in_.DIAM;
        switch (rules.family) {
        case SoilFamily::Granular: granularSide(s, v, sv, side); break;
        case SoilFamily::Cohesive: cohesiveSide(s, v, sv, side); break;
        case SoilFamily::StrongRock: strongRockSide(s, v, sv, side); break;
        case SoilFamily::Intermediate: intermediateSide(s, v, sv, side); break;
        case SoilFamily::None: side.sbase = frictionAndCohesion(sv, 0, v.cu); break;
        }

        if (!(side.coef > 0))
            return 0;
        Real sbase = side.sbase;
        if (uplift) {
            sbase *= in_.RCYCL;
            if (in_.RATIO > 1)
                sbase *= in_.RATIO;
        }
        Real f = 0;
        switch (s.form) {
        case SideForm::Ko:
            f = koUnitSide(side.coef, sbase);
            break;
        case SideForm::Beta:
            f = betaUnitSide(side.coef, sv, unitWeight_(i), s.z, in_.WTD, uplift, in_.RCYCL,
                             rules.betaSideLimited);
            break;
        case SideForm::ChenKulhawy: {
            // The exponent follows the rule of a coefficient pair: given at one end only,
            // that value holds over the whole layer, as the layer's warning says.
            const PairValue m = givenPairValue(l_.PCEXP.top(i), l_.PCEXP.bot(i), s.S, s.t);
            f = chenKulhawyUnitSide(v.N, m.value, sv, v.phi, sbase);
            break;
        }
        case SideForm::Basis:
            f = sbase / kPoundsPerTon;
            break;
        }
        f = std::min(f, sideLimit);
        QS_ += f * side.perimeter;
        QSF_ += l_.RFSIDE(i) * f * side.perimeter;
        return f;
    }

    // Input warnings of a step, in this order: a step with neither blows nor friction angle
    // (sand), then a unit weight too low for the soil.
    void warnAboutStep(const Step& s, const StepValues& v, Real gamma)
    {
        if (s.rules->warnStrengthMissing && v.N < 0.001f && v.phi < 0.001f)
            emit(WalkMessageKind::SandStrengthMissing, s.i);
        if (s.rules->warnUnitWeightLow && gamma < 50)
            emit(WalkMessageKind::UnitWeightLow, s.i);
    }

    // Tip resistance (tons) of a tip at the step; false after a refusal. The family's
    // rules give the resistance; the limit and the uplift are common to all.
    bool tipResistance(const Step& s, const StepValues& v, Real& QB)
    {
        const int i = s.i;
        const PairValue nc = givenPairValue(l_.NC.top(i), l_.NC.bot(i), s.S, s.t);
        if (nc.usable)
            workingNc_(i) = nc.value;
        if (est_.ICNCANY)
            workingNc_(i) = ncStar(v.cu, (s.z + r_.BS + in_.HBELL) / in_.BASE);

        QB = 0;
        switch (s.rules->family) {
        case SoilFamily::Granular: QB = granularTip(s, v); break;
        case SoilFamily::Cohesive: QB = cohesiveTip(s, v, nc); break;
        case SoilFamily::StrongRock:
            if (!strongRockTip(s, v, QB))
                return false;
            break;
        case SoilFamily::Intermediate: QB = v.igmTip; break;
        case SoilFamily::None: break;
        }
        QB = limitedTipResistance(QB, v.tipLimit, r_.AREA);
        if (in_.KCYCL == kUplift)
            QB = 0;
        else if (endBearingFixesTip(v.tipLimit) && s.rules->family != SoilFamily::None && !endBearingWarned_(i)) {
            endBearingWarned_(i) = 1;
            emit(WalkMessageKind::NegativeEndBearing, i, -v.tipLimit * kPoundsPerTon);
        }
        return true;
    }

    // Granular soils: sand, gravelly sand and gravel. A type with a side friction angle
    // (sand) takes it (the friction angle when not given) and, without a friction angle, one
    // from the blows.
    void granularSide(const Step& s, StepValues& v, Real sv, SideBasis& side)
    {
        const bool sand = s.rules->sideFrictionAngle;
        Real delta = 0;
        if (sand) {
            const Real deltaDeg = at(l_.DELTA, s);
            delta = deltaDeg == 0 ? v.phi : deltaDeg / kDegreesPerRadian;
        }
        side.sbase = frictionAndCohesion(sv, delta, v.cu);
        if (sand && v.phi < 1e-5f) {
            v.phi = SptFrictionAngle(v.N, sv) / kDegreesPerRadian;
            side.sbase = sv * std::tan(v.phi);
        }
    }

    Real granularTip(const Step& s, const StepValues& v) const
    {
        return granularTipResistance(v.N, v.phi * kDegreesPerRadian, s.z, r_.AREA, in_.BASE, in_.IMOD);
    }

    // Cohesive soils: clay and clay shale. Without a cohesion the side basis comes from
    // the blows; the tip takes the given Nc at the step, or Nc by depth.
    void cohesiveSide(const Step& s, const StepValues& v, Real sv, SideBasis& side)
    {
        side.sbase = frictionAndCohesion(sv, 0, v.cu);
        if (!(v.cu < 1e-5f))
            return;
        side.sbase = s.rules->sideBasisFromBlows(v.N);
        if (s.rules->warnSideFromBlows && !clayWarned_) {
            clayWarned_ = true;
            emit(WalkMessageKind::ClayFromBlowCounts, s.i);
        }
    }

    Real cohesiveTip(const Step& s, const StepValues& v, const PairValue& nc)
    {
        const int i = s.i;
        const bool shale = s.rules->shaleLimits;
        Real ncv = 0;
        if (est_.ICNC(i) == 0) {
            ncv = nc.usable ? nc.value : 0;
            if (nc.oneEndOnly && !ncWarned_(i)) {
                ncWarned_(i) = 1;
                emit(WalkMessageKind::NcAtOneEnd, i, nc.value);
            }
        } else {
            ncv = depthNc(s.z, in_.DSTART, shale);
        }
        if (ncv > 1e-9f)
            workingNc_(i) = ncv;
        else
            ncv = workingNc_(i);
        const bool hasCu = l_.CU.top(i) > kGivenThreshold || l_.CU.bot(i) > kGivenThreshold;
        const Real cu = hasCu ? at(l_.CU, s) / kPoundsPerTon : v.N / 10.0f;
        return cohesiveTipResistance(ncv, cu, s.z, r_.AREA, in_.BASE, shale);
    }

    // Rock and the intermediate geomaterials: the side coefficient and rock term of the
    // rock strength (the smaller of rock and concrete), on the socket's perimeter when one
    // is given.
    Real rockSide(const Step& s, StepValues& v, SideBasis& side)
    {
        v.q = std::min(atWithinEnds(l_.QUR, s), atWithinEnds(l_.QUCON, s));
        const RockSideBasis b = rockSideBasis(v.q, s.rules->sideOrEndBearing && in_.KCYCL == kCompression);
        side.coef = b.coef;
        const Real socketPerimeter = in_.DIARAT * at(l_.BDS, s) * kCasePi;
        if (socketPerimeter >= kMinSocketPerimeter)
            side.perimeter = socketPerimeter;
        r_.ROCKPSI = v.q / kSquareInchesPerSquareFoot;
        return b.term;
    }

    // Strong rock of either type.
    void strongRockSide(const Step& s, StepValues& v, Real sv, SideBasis& side)
    {
        const Real term = rockSide(s, v, side);
        side.sbase = frictionAndCohesion(sv, 0, term);
    }

    // The tip on the socket's diameter (the shaft's when none is given): end bearing in
    // rock of both types, in the either-or type only above 1000 psi, none under uplift.
    bool strongRockTip(const Step& s, const StepValues& v, Real& QB)
    {
        Real B = atWithinEnds(l_.BDS, s) * in_.DIARAT;
        // A socket left at 0 is the shaft itself, as on the side.
        if (!(B >= kMinSocketDiameter))
            B = in_.DIAM;
        r_.AREA = kQuarterPi * B * B;
        // Twice the socket diameter, taken from B itself so float noise cannot drop a foot.
        r_.N2B = rockSocketAveragingLength(B);
        rockTipSeen_ = true;
        const bool carriesTip = strongRockCarriesTip(s.rules->sideOrEndBearing, v.q);
        if (carriesTip && in_.KCYCL != kUplift) {
            const Real spacing = atWithinEnds(l_.CS, s);
            if (!(spacing > 0))
                return refuse(WalkMessageKind::SpacingNotPositive, s.i);
            QB = rockTipResistance(atWithinEnds(l_.QUR, s), B, spacing, at(l_.DISCT, s)).QB;
        }
        return true;
    }

    // Decomposed rock or gravel, and weak rock: the connected method gives the side basis
    // and the tip; the first weak-rock step keeps the side above it.
    void intermediateSide(const Step& s, StepValues& v, Real sv, SideBasis& side)
    {
        const SoilRules& rules = *s.rules;
        rockSide(s, v, side);
        if (in_.METHOD == kDesignLoadGiven)
            r_.DGH = 0.5f * (s.top + s.bottom) + in_.TOPLENG;
        if (rules.keepsSideAbove && !weakRockSeen_) {
            weakRockSeen_ = true;
            r_.QSWR = QS_;
        }
        const IgmMethod& method = rules.igmMethod == IgmMethodKind::DecomposedRock ? hooks_.decomposedRock
                                                                                   : hooks_.weakRock;
        if (!method)
            throw EngineError("no side and tip method connected for soil type " + std::to_string(rules.code));
        const IgmValues r = method(IgmPoint{s.i, s.S, s.z, sv, r_.DGH, in_.DIAM, in_.DIARAT});
        side.sbase = r.SBASE;
        v.igmTip = r.QTIP;
    }

    void file(const Step& s, Real f, Real QB, bool first, bool last)
    {
        PerLengthResults& p = r_.perLength;
        const Int L = s.L;
        const Real length = static_cast<Real>(L);
        p.QS(L) = QS_;
        p.QSF(L) = QSF_;
        p.FS(L) = f;
        p.QB(L) = QB;
        p.SOIL(L) = rockTipSeen_ ? 0.0f : 1.0f;
        p.LEN(L) = length;
        p.VOL(L) = (length - in_.HBELL) * (kCasePi / 4) * in_.DIAM * in_.DIAM / 27.0f + in_.VBELL;
        p.highest = std::max(p.highest, L);

        const Real depth = length - in_.HBELL - r_.BS;
        const Real unitTip = r_.AREA > 0 ? QB / r_.AREA : Real(0);
        TzLayerRecord& rec = tz_.layer(s.i);
        if (first) {
            rec.KSOILI = s.code;
            rec.ZTOP = depth;
            rec.FSTOP = f;
            rec.QBTOP = unitTip;
        }
        if (last) {
            rec.KSOILI = s.code;
            rec.ZBOT = depth;
            rec.FSBOT = f;
            rec.QBBOT = unitTip;
            rec.LBOT = s.z + r_.BS + in_.HBELL;
            rec.QSBOT = QS_;
        }
        QS_ = std::max(QS_, Real(1e-10f));
    }

    Layers& l_;
    const LayerEstimates& est_;
    const DepthWalkInput& in_;
    TzLayerRecords& tz_;
    const DepthWalkHooks& hooks_;
    DepthWalkResult r_;

    Real QS_ = 0;
    Real QSF_ = 0;
    bool clayWarned_ = false;
    bool rockTipSeen_ = false;
    bool weakRockSeen_ = false;
    LayerUnitWeights unitWeight_;
    // The walk only goes down, and the layers stay as rounded before it starts.
    OverburdenSum overburden_;
    Array1<Real, kLayerEntries> workingNc_;
    Array1<Int, kLayerEntries> ncWarned_;
    Array1<Int, kLayerEntries> endBearingWarned_;
};

} // namespace

void roundLayerBottoms(Layers& layers, Real TOPLENG)
{
    for (int i = 2; i <= layers.NLAYER + 1; ++i)
        layers.XBOT(i) = walkedBottom(layers.XBOT(i), TOPLENG);
}

DepthWalkResult runDepthWalk(Layers& layers, const LayerEstimates& estimates, const DepthWalkInput& in,
                             TzLayerRecords& tz, const DepthWalkHooks& hooks)
{
    return DepthWalker(layers, estimates, in, tz, hooks).run();
}

} // namespace quarn::engine
