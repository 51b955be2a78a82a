#include "app/core/check_data.h"

#include "data/format_settings.h"
#include "data/number_text.h"

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

// The program's default real-to-text conversion.
std::string realText(Extended value)
{
    return FormatGeneral(value, 15, FormatSettings().DecimalSeparator);
}

// A length worked out here (not typed), to 6 significant digits.
std::string derivedText(Extended value)
{
    return FormatGeneral(value, 6, FormatSettings().DecimalSeparator);
}

std::string refusal(const std::string& field, Extended value, const std::string& unit, const std::string& rule)
{
    return field + " should be " + rule + ".\rDefined: " + realText(value) + unit + "\rPlease check !";
}

// The analysis works in feet and 32-bit reals; these follow its reader and its walk down
// the profile for the first case (the minimum diameter), step by step of one foot.
using Real = float;
constexpr Real kFeetPerMetre = 3.2808f;
constexpr Real kBeyondStorage = 1e6f;

bool belled(Real RATIO)
{
    // A ratio of exactly 1 is a straight shaft; otherwise its whole part tells.
    return RATIO != 1.0f && std::isfinite(RATIO) && static_cast<int>(RATIO) != 0;
}

bool bellBuildable(Real RATIO, Real BELANGL)
{
    return RATIO >= 1 && BELANGL > 0 && BELANGL < 90;
}

// Height of the bell of the first case, in feet; 0 for a straight shaft.
Real bellHeight(const TCheckDataInput& in, Real D)
{
    const Real RATIO = static_cast<Real>(in.RATIO);
    const Real BELANGL = static_cast<Real>(in.BELANGL);
    if (!belled(RATIO) || !bellBuildable(RATIO, BELANGL))
        return 0;
    const Real toe = D > 3.52f ? 0.5f : 0.25f;
    return (RATIO * D - D) / (2 * std::tan(BELANGL / 57.29f)) + toe;
}

// The shaft lengths, in whole feet, that the walk files: the first and the last of each
// layer below the upper exclusion zone. Out of the storage's reach: outside 1 to 504.
struct TWalkedLengths {
    bool beyond = false;  // a depth or a length the walk cannot file at all
    long shortest = 0;
    long longest = 0;
    bool any = false;
    Real bell = 0;
    // The layers the walk steps through (from 0).
    std::vector<bool> walked;
};

TWalkedLengths walkedLengths(const TCheckDataInput& in)
{
    TWalkedLengths w;
    const Real f = in.fUnits == 2 ? kFeetPerMetre : 1.0f;
    const Real D = static_cast<Real>(in.DSTART) * f;
    const Real TOPLENG = static_cast<Real>(in.TOPLENG) * f;
    const Real BS = static_cast<Real>(in.BS) * f;
    if (!(std::abs(BS) < kBeyondStorage)) {
        w.beyond = true;
        return w;
    }
    w.bell = bellHeight(in, D);
    const Real bottomPortion = std::round(BS);
    const auto file = [&](Real z) {
        const Real length = z + bottomPortion + w.bell;
        if (!(std::abs(length) < kBeyondStorage)) {
            w.beyond = true;
            return;
        }
        const long L = std::lround(length);
        w.shortest = w.any ? std::min(w.shortest, L) : L;
        w.longest = w.any ? std::max(w.longest, L) : L;
        w.any = true;
    };
    Real above = 0;
    w.walked.assign(in.bottomDepths.size(), false);
    for (std::size_t layer = 0; layer < in.bottomDepths.size(); ++layer) {
        Real bottom = static_cast<Real>(in.bottomDepths[layer]) * f;
        if (bottom > TOPLENG)
            bottom = std::floor(bottom + 0.5f);
        const Real top = above;
        above = bottom;
        if (bottom <= TOPLENG)
            continue;
        const Real start = top <= TOPLENG ? TOPLENG : top;
        if (!(bottom < kBeyondStorage) || !(start > -kBeyondStorage)) {
            w.beyond = true;
            return w;
        }
        const int steps = static_cast<int>(bottom) - static_cast<int>(start);
        w.walked[layer] = steps >= 1;
        if (steps >= 1) {
            file(start + 1);
            file(start + static_cast<Real>(steps));
        }
        if (w.beyond)
            return w;
    }
    return w;
}

std::optional<std::string> storageFailure(const TCheckDataInput& in, const std::string& unit)
{
    const TWalkedLengths w = walkedLengths(in);
    if (!w.beyond && (!w.any || (w.shortest >= 1 && w.longest <= kLongestShaftFt)))
        return std::nullopt;
    const Extended f = in.fUnits == 2 ? 3.2808L : 1.0L;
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

// A strong-rock layer whose tip resistance is computed at every step of the walk (type 7
// always, type 4 when the weaker of the rock and the concrete is stronger than 144000
// lb/ft^2 at both ends), in compression, with no spacing of the discontinuities above 0 at
// either end: the library stops there.
std::optional<std::string> rockTipFailure(const TCheckDataInput& in, const std::string& unit)
{
    if (in.KCYCL == 2)
        return std::nullopt;
    const TWalkedLengths w = walkedLengths(in);
    const Real toPsf = in.fUnits == 2 ? 20.885f : 1.0f;
    for (const TCheckDataInput::TRockLayer& rock : in.rockLayers) {
        const auto index = static_cast<std::size_t>(rock.layer);
        if (index >= w.walked.size() || !w.walked[index])
            continue;
        bool carriesTip = rock.type == 7;
        if (rock.type == 4) {
            carriesTip = true;
            for (int end = 0; end < 2; ++end) {
                const Real q = std::min(static_cast<Real>(rock.rockStrength[end]) * toPsf,
                                        static_cast<Real>(rock.concreteStrength[end]) * toPsf);
                carriesTip = carriesTip && q > 144000.0f;
            }
        }
        if (!carriesTip || rock.spacing[0] > 0 || rock.spacing[1] > 0)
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
    const Real RATIO = static_cast<Real>(in.RATIO);
    if (belled(RATIO)) {
        if (!(RATIO >= 1))
            return refusal("Ratio of Base Diameter to Shaft Diameter, Bb/B", in.RATIO, "",
                           "0 for a straight shaft, or at least 1 for a belled one");
        if (!bellBuildable(RATIO, static_cast<Real>(in.BELANGL)))
            return refusal("Angle of Bell with Respect to Vertical, Ang", in.BELANGL, " deg",
                           "greater than 0 and less than 90 for a belled shaft");
    }
    if (in.NLRFD != 1) {
        if (!(in.FST > 0))
            return refusal("The F.S. applied to the ultimate side friction", in.FST, "", "greater than 0");
        if (!(in.FSB > 0))
            return refusal("The F.S. applied to the ultimate base capacity", in.FSB, "", "greater than 0");
    }
    if (in.METHOD == 2 && !(in.PD > 0))
        return refusal("The proposed shaft length", in.PD, unit, "greater than 0");
    if (auto failure = storageFailure(in, unit))
        return failure;
    return rockTipFailure(in, unit);
}

}  // namespace

Extended MinimumLayerThickness(int fUnits)
{
    return fUnits == 2 ? 0.6L : 2.0L;
}

std::optional<std::string> CheckDataFailure(const TCheckDataInput& in)
{
    const Extended minimum = MinimumLayerThickness(in.fUnits);
    const std::string unit = in.fUnits == 2 ? " m" : " ft";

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
    if (in.bottomDepths.empty() || bottom < needed)
        return "Depth of Bottom Layer, " + realText(bottom) + unit + "\r" +
               "should be at least the shaft length plus two shaft diameters " + realText(needed) + unit + "\r" +
               "to perform analysis. " + "\r" + "Please check !";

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
    return engineFailure(in, unit);
}

}  // namespace quarn
