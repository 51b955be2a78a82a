#include "app/core/checks/check_data.h"

#include "data/format_settings.h"
#include "data/number_text.h"
#include "data/unit_codes.h"
#include "engine/capacity/layer_values.h"
#include "engine/capacity/layer_walk.h"
#include "engine/capacity/profile_depth.h"
#include "engine/capacity/rock.h"
#include "engine/core/soil_type.h"
#include "engine/core/units.h"

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

// The program's default real-to-text conversion.
std::string realText(Extended value)
{
    return FormatGeneral(value, 15, kProgramFormat.DecimalSeparator);
}

// A length worked out here (not typed), to 6 significant digits.
std::string derivedText(Extended value)
{
    return FormatGeneral(value, 6, kProgramFormat.DecimalSeparator);
}

std::string refusal(const std::string& field, Extended value, const std::string& unit, const std::string& rule)
{
    return field + " should be " + rule + ".\rDefined: " + realText(value) + unit + "\rPlease check !";
}

// The analysis works in feet and 32-bit reals; what follows reads the project as its reader
// and its walk do, with their own rules (engine/capacity/profile_depth.h).

static_assert(kLongestShaftFt == engine::kLengthEntries, "the storage of per-length results");

Real toFeet(const TCheckDataInput& in, Extended value)
{
    const Real v = static_cast<Real>(value);
    return in.fUnits == kSIUnits ? engine::feetFromMetres(v) : v;
}

// A ratio of exactly 1 is a straight shaft, as the reader settles it.
Real ratioOf(const TCheckDataInput& in)
{
    const Real RATIO = static_cast<Real>(in.RATIO);
    return RATIO == 1.0f ? 0.0f : RATIO;
}

// The walk through the profile for one stem diameter: the layers it steps through, the
// shortest and the longest length it files, the averaging zone a strong-rock layer sets.
struct TWalkedLengths {
    bool beyond = false; // a depth or a length the walk cannot file at all
    bool any = false;
    long shortest = 0;
    long longest = 0;
    Real bell = 0;
    Real lastTop = 0;    // the top of the last layer as the walk takes it
    Real lastBottom = 0; // the rounded bottom of the last layer
    int rockN2B = 0;
    // Per layer: its top and rounded bottom as the walk takes them and its steps; walked
    // when it has steps, all of them filed.
    struct TLayer {
        bool walked = false;
        Real top = 0;
        Real bottom = 0;
        engine::LayerSteps steps;
    };
    std::vector<TLayer> layers;

    bool walkedThrough(int layer) const
    {
        return layer >= 0 && static_cast<std::size_t>(layer) < layers.size() &&
               layers[static_cast<std::size_t>(layer)].walked;
    }
};

TWalkedLengths walkedLengths(const TCheckDataInput& in, Real D)
{
    TWalkedLengths w;
    const Real TOPLENG = toFeet(in, in.TOPLENG);
    const Real BS = toFeet(in, in.BS);
    if (!(std::abs(BS) < engine::kDeepestFiled)) {
        w.beyond = true;
        return w;
    }
    w.bell = engine::caseGeometryRule(D, ratioOf(in), static_cast<Real>(in.BELANGL)).H;
    const Real roundedBS = std::round(BS);
    w.layers.assign(in.bottomDepths.size(), {});
    Real above = 0;
    for (std::size_t layer = 0; layer < in.bottomDepths.size(); ++layer) {
        const Real bottom = engine::walkedBottom(toFeet(in, in.bottomDepths[layer]), TOPLENG);
        w.lastTop = above;
        w.lastBottom = bottom;
        above = bottom;
        const engine::LayerSteps steps = engine::layerSteps(w.lastTop, bottom, TOPLENG);
        if (steps.skipped)
            continue;
        if (steps.beyond) {
            w.beyond = true;
            return w;
        }
        if (steps.n < 1)
            continue;
        // The filed lengths grow with the depth: the first and the last step bound them.
        const std::optional<long> first = engine::filedLength(steps.depth(1), roundedBS, w.bell);
        const std::optional<long> last = engine::filedLength(steps.depth(steps.n), roundedBS, w.bell);
        if (!first || !last) {
            w.beyond = true;
            return w;
        }
        w.layers[layer] = {true, w.lastTop, bottom, steps};
        w.shortest = w.any ? std::min(w.shortest, *first) : *first;
        w.longest = w.any ? std::max(w.longest, *last) : *last;
        w.any = true;
    }
    for (const TCheckDataInput::TRockLayer& rock : in.rockLayers)
        if (w.walkedThrough(rock.layer))
            w.rockN2B = engine::rockLayerAveragingLength(toFeet(in, rock.socketDiameter[1]), D,
                                                         toFeet(in, in.DSTART));
    return w;
}

// The largest stem diameter of the run: it needs the deepest profile.
Real largestDiameter(const TCheckDataInput& in)
{
    const Real DSTART = toFeet(in, in.DSTART);
    return engine::largestSeriesDiameter(DSTART, std::max(DSTART, toFeet(in, in.DIALIM)), toFeet(in, in.DIAMINCR),
                                         in.IChart);
}

std::optional<std::string> storageFailure(const TCheckDataInput& in, const std::string& unit)
{
    const TWalkedLengths w = walkedLengths(in, largestDiameter(in));
    if (!w.beyond && (!w.any || (engine::storesLength(w.shortest) && engine::storesLength(w.longest))))
        return std::nullopt;
    const Extended f = in.fUnits == kSIUnits ? engine::kMetresToFeet : 1.0L;
    const std::string holds = "The analysis holds shaft lengths of 1 to 504 ft (153.6 m) only.\r";
    const std::string bell = w.bell > 0 ? " and the bell, " + derivedText(w.bell / f) + unit : std::string();
    const std::string with = "(with the Length of Bottom Portion of Shaft without Skin Friction, Lle, " +
                             realText(in.BS) + unit + bell + ")";
    if (in.bottomDepths.empty())
        return holds + with + "\rPlease check !";
    if (w.beyond || w.longest > kLongestShaftFt)
        return holds + "Depth of Bottom Layer, " + realText(in.bottomDepths.back()) + unit +
               ", gives a shaft length of " +
               (w.beyond ? std::string("more than 504 ft") : derivedText(static_cast<Extended>(w.longest) / f) + unit) +
               "\r" + with +
               ".\rPlease check !";
    return holds + "The shortest shaft below the upper exclusion zone, Lue, " + realText(in.TOPLENG) + unit +
           ", is " + derivedText(static_cast<Extended>(w.shortest) / f) + unit + " long\r" + with +
           ".\rPlease check !";
}

// A given length needs the profile to reach below it the bottom portion without skin
// friction, the bell and the averaging zone of two base diameters, in whole feet as the
// capacity table counts them; a shallower profile stops the analysis with status 7. The walk
// rounds the last layer's bottom (halves up), so the shallowest bottom that passes lies half
// a foot above the whole feet needed. It is given in the project's unit (in metres rounded
// up to the millimetre, then checked by the walk's own rounding); none when the rule does
// not apply or the shaft is refused before it (a diameter or length of 0 or less, a profile
// beyond the storage).
struct TProfileBottom {
    Extended passing = 0; // the shallowest bottom of the last layer that passes
    bool met = false;     // the last layer's bottom passes
};

std::optional<TProfileBottom> passingProfileBottom(const TCheckDataInput& in)
{
    if (in.METHOD != kShaftLengthGiven || in.bottomDepths.empty() || !(in.DSTART > 0) || !std::isfinite(in.DSTART) ||
        !(in.PD > 0))
        return std::nullopt;
    const Real D = largestDiameter(in);
    const TWalkedLengths w = walkedLengths(in, D);
    if (w.beyond)
        return std::nullopt;
    engine::ProfileDepthInput depth;
    depth.D = D;
    depth.RATIO = ratioOf(in);
    depth.BELANGL = static_cast<Real>(in.BELANGL);
    depth.BS = toFeet(in, in.BS);
    depth.TOPLENG = toFeet(in, in.TOPLENG);
    depth.DGH = toFeet(in, in.PD);
    depth.lastTop = w.lastTop;
    depth.rockN2B = w.rockN2B;
    const Real needFeet = static_cast<Real>(engine::profileDepthNeeded(depth).bottom);
    const auto passes = [&](Extended bottom) {
        const Real feet = toFeet(in, bottom);
        return (feet > depth.TOPLENG ? engine::walkRoundedBottom(feet) : feet) >= needFeet;
    };
    TProfileBottom bottom;
    bottom.met = passes(in.bottomDepths.back());
    if (in.fUnits != kSIUnits) {
        bottom.passing = static_cast<Extended>(needFeet) - (passes(needFeet - 0.5L) ? 0.5L : 0.0L);
        return bottom;
    }
    Extended metres = std::ceil((static_cast<Extended>(needFeet) - 0.5L) / engine::kMetresToFeet * 1000) / 1000;
    for (int step = 0; step < 1000 && !passes(metres); ++step)
        metres = std::round(metres * 1000 + 1) / 1000;
    bottom.passing = metres;
    return bottom;
}

std::string profileDepthMessage(const TCheckDataInput& in, Extended needed, const std::string& unit)
{
    return "Depth of Bottom Layer, " + realText(in.bottomDepths.back()) + unit + "\r" +
           "should be at least " + realText(needed) + unit + " for the shaft length of " + realText(in.PD) + unit +
           ":\rthe analysis needs two base diameters below the shaft's tip to compute the tip "
           "resistance.\rPlease check !";
}

std::optional<std::string> profileDepthFailure(const TCheckDataInput& in, const std::string& unit)
{
    const std::optional<TProfileBottom> bottom = passingProfileBottom(in);
    if (!bottom || bottom->met)
        return std::nullopt;
    return profileDepthMessage(in, bottom->passing, unit);
}

// A step of a strong-rock layer that carries the tip (type 7 always, type 4 where the weaker
// of the rock and the concrete is stronger than the end bearing strength), in compression,
// where the spacing of the discontinuities is not above 0: the library stops there. The
// values at a step as the walk takes them, between the layer's two ends.
std::optional<std::string> rockTipFailure(const TCheckDataInput& in, const std::string& unit)
{
    if (in.KCYCL == kUplift)
        return std::nullopt;
    const TWalkedLengths w = walkedLengths(in, toFeet(in, in.DSTART));
    const Real toPsf = in.fUnits == kSIUnits ? engine::kKnPerSqMToLbPerSqFt : 1.0f;
    const auto psf = [toPsf](Extended value) { return static_cast<Real>(value) * toPsf; };
    for (const TCheckDataInput::TRockLayer& rock : in.rockLayers) {
        if (!w.walkedThrough(rock.layer))
            continue;
        const TWalkedLengths::TLayer& layer = w.layers[static_cast<std::size_t>(rock.layer)];
        const bool sideOrEndBearing = rock.type == engine::kStrongRockEitherOr;
        const Real t = layer.bottom - layer.top;
        bool stops = false;
        for (int k = 1; k <= layer.steps.n && !stops; ++k) {
            const Real S = layer.steps.depth(k) - layer.top;
            const auto at = [&](Real top, Real bottom) { return engine::interpolateWithinEnds(top, bottom, S, t); };
            const Real q = std::min(at(psf(rock.rockStrength[0]), psf(rock.rockStrength[1])),
                                    at(psf(rock.concreteStrength[0]), psf(rock.concreteStrength[1])));
            const Real spacing = at(toFeet(in, rock.spacing[0]), toFeet(in, rock.spacing[1]));
            stops = engine::strongRockCarriesTip(sideOrEndBearing, q) && !(spacing > 0);
        }
        if (!stops)
            continue;
        return "Spacing of discontinuities of layer " + std::to_string(rock.layer + 1) +
               " (strong rock) should be greater than 0\rfor the tip resistance of rock.\rDefined: " +
               realText(rock.spacing[0]) + unit + " at the top, " + realText(rock.spacing[1]) + unit +
               " at the bottom\rPlease check !";
    }
    return std::nullopt;
}

// What the analysis library refuses before or while it walks the profile.
std::optional<std::string> engineFailure(const TCheckDataInput& in, const std::string& unit)
{
    if (!(in.DSTART > 0) || !std::isfinite(in.DSTART))
        return refusal("Minimum Shaft Diameter, B, to be Considered", in.DSTART, unit, "greater than 0");
    const Real RATIO = ratioOf(in);
    if (engine::baseNarrowerThanStem(RATIO) || (engine::isBelled(RATIO) && !(RATIO >= 1)))
        return refusal("Ratio of Base Diameter to Shaft Diameter, Bb/B", in.RATIO, "",
                       "0 for a straight shaft, or at least 1 for a belled one");
    if (engine::isBelled(RATIO) && !engine::bellIsBuildable(RATIO, static_cast<Real>(in.BELANGL)))
        return refusal("Angle of Bell with Respect to Vertical, Ang", in.BELANGL, " deg",
                       "greater than 0 and less than 90 for a belled shaft");
    if (in.NLRFD != kLrfd) {
        // As the library reads them: a factor too small for its 32-bit reals is 0 there.
        if (!(static_cast<Real>(in.FST) > 0))
            return refusal("The F.S. applied to the ultimate side friction", in.FST, "", "greater than 0");
        if (!(static_cast<Real>(in.FSB) > 0))
            return refusal("The F.S. applied to the ultimate base capacity", in.FSB, "", "greater than 0");
    }
    if (in.METHOD == kShaftLengthGiven && !(in.PD > 0))
        return refusal("The proposed shaft length", in.PD, unit, "greater than 0");
    if (auto failure = storageFailure(in, unit))
        return failure;
    if (auto failure = rockTipFailure(in, unit))
        return failure;
    return profileDepthFailure(in, unit);
}

}  // namespace

Extended MinimumLayerThickness(int fUnits)
{
    return fUnits == kSIUnits ? 0.6L : 2.0L;
}

std::optional<std::string> CheckDataFailure(const TCheckDataInput& in)
{
    const Extended minimum = MinimumLayerThickness(in.fUnits);
    const std::string unit = in.fUnits == kSIUnits ? " m" : " ft";

    // Said plainly: no depth of a missing layer to compare with the shaft.
    if (in.bottomDepths.empty())
        return std::string("The project has no soil layers.\r"
                           "Please enter at least one layer in Soil Layer Data (Data menu).");

    Extended previousBottom = 0;
    for (std::size_t r = 0; r < in.bottomDepths.size(); ++r) {
        const Extended thickness = in.bottomDepths[r] - previousBottom;
        if (minimum > thickness)
            return "Thickness of layer should be at least " + realText(minimum) + unit + "\r" +
                   "to avoid numerical errors. " + "\r" + "Please check layer " + std::to_string(r + 1) +
                   " . Thickness = " + realText(thickness) + unit;
        previousBottom = in.bottomDepths[r];
    }

    const Extended bottom = in.bottomDepths.empty() ? 0 : in.bottomDepths.back();
    const Extended needed = 2 * in.DSTART + in.PD;
    if (in.bottomDepths.empty() || bottom < needed) {
        // One depth named for both depth rules: where the tip's own rule asks for more, its
        // message names the depth that passes both.
        if (const std::optional<TProfileBottom> tip = passingProfileBottom(in); tip && !tip->met && tip->passing > needed)
            return profileDepthMessage(in, tip->passing, unit);
        return "Depth of Bottom Layer, " + realText(bottom) + unit + "\r" +
               "should be at least the shaft length plus two shaft diameters " + realText(needed) + unit + "\r" +
               "to perform analysis. " + "\r" + "Please check !";
    }

    if (in.IPENT == 1) {
        const Extended minimumLength = 6 * in.DSTART + in.TOPLENG + in.BS;
        if (minimumLength > in.PD)
            return "Minimum Depth for Mutiple Shaft Lengths should be \rat least six shaft diameters plus "
                   "exclusion zone\rto perform analysis. \rDefined maximum length: " +
                   realText(in.PD) + " " + unit + "\r" + "is smaller than minimum required: " +
                   realText(minimumLength) + " " + unit + "\r" + "Please check !";
    }
    // The library writes the chart block for any switch above 0; anything but 0 and 1 is a
    // damaged or hand-made file.
    if (in.IChart != 0 && in.IChart != 1)
        return "Design chart option should be 0 (no design charts) or 1 (design charts).\r"
               "The project gives " + std::to_string(in.IChart) + ".\r" + "Please check !";
    // The chart's load at a settlement is read off the head's load-settlement curve, which
    // starts at 0: at 0 or less there is none, and the chart would list zeros as loads.
    if (in.IChart == 1)
        for (std::size_t k = 0; k < in.settlements.size(); ++k)
            if (!(in.settlements[k] > 0))
                return refusal("Design chart settlement of point " + std::to_string(k + 1), in.settlements[k],
                               in.fUnits == kSIUnits ? " m" : " in", "greater than 0");
    return engineFailure(in, unit);
}

}  // namespace quarn
