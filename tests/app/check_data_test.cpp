#include "app/core/checks/check_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quarn {
namespace {

TCheckDataInput profile(int units, Extended dstart, Extended pd, std::vector<Extended> bottoms, int ipent = 0,
                        Extended topleng = 0, Extended bs = 0)
{
    TCheckDataInput c;
    c.fUnits = units;
    c.DSTART = dstart;
    c.PD = pd;
    c.TOPLENG = topleng;
    c.BS = bs;
    c.IPENT = ipent;
    c.bottomDepths = std::move(bottoms);
    return c;
}

TCheckDataInput belled(TCheckDataInput c, Extended ratio, Extended angle)
{
    c.RATIO = ratio;
    c.BELANGL = angle;
    return c;
}

std::string thicknessMessage(const std::string& minimum, const std::string& unit, int layer,
                             const std::string& thickness)
{
    return "Thickness of layer should be at least " + minimum + unit + "\rto avoid numerical errors. \r" +
           "Please check layer " + std::to_string(layer) + " . Thickness = " + thickness + unit;
}

std::string bottomMessage(const std::string& bottom, const std::string& needed, const std::string& unit)
{
    return "Depth of Bottom Layer, " + bottom + unit +
           "\rshould be at least the shaft length plus two shaft diameters " + needed + unit +
           "\rto perform analysis. \rPlease check !";
}

std::string depthMessage(const std::string& bottom, const std::string& needed, const std::string& length,
                         const std::string& unit)
{
    return "Depth of Bottom Layer, " + bottom + unit + "\rshould be at least " + needed + unit +
           " for the shaft length of " + length + unit +
           ":\rthe analysis needs two base diameters below the shaft's tip to compute the tip resistance.\r"
           "Please check !";
}

std::string lengthsMessage(const std::string& pd, const std::string& needed, const std::string& unit)
{
    return "Minimum Depth for Mutiple Shaft Lengths should be \rat least six shaft diameters plus exclusion "
           "zone\rto perform analysis. \rDefined maximum length: " +
           pd + "  " + unit.substr(1) + "\ris smaller than minimum required: " + needed + "  " + unit.substr(1) +
           "\rPlease check !";
}

const std::string kNoLayers =
    "The project has no soil layers.\rPlease enter at least one layer in Soil Layer Data (Data menu).";

TEST(CheckData, FirstFailureByTable)
{
    struct Case {
        const char* what;
        TCheckDataInput input;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"sound English profile", profile(1, 3, 20, {10, 40}), std::nullopt},
        {"first layer 1.9 ft", profile(1, 3, 20, {1.9L, 40}), thicknessMessage("2", " ft", 1, "1.9")},
        {"first layer exactly 2 ft", profile(1, 3, 20, {2, 40}), std::nullopt},
        // 12.5 - 11 = 1.5 ft: the second layer is named, with its own thickness.
        {"second layer 1.5 ft", profile(1, 3, 20, {11, 12.5L, 40}), thicknessMessage("2", " ft", 2, "1.5")},
        {"SI layer exactly 0.6 m", profile(2, 1, 6, {0.6L, 10}), std::nullopt},
        {"SI layer 0.5 m", profile(2, 1, 6, {0.5L, 10}), thicknessMessage("0.6", " m", 1, "0.5")},
        {"SI 1.9 m is thick enough", profile(2, 1, 6, {1.9L, 10}), std::nullopt},
        {"depths not increasing", profile(1, 3, 20, {30, 20}), thicknessMessage("2", " ft", 2, "-10")},
        // 2 x 3 + 20 = 26 ft: at 26 the capacity table would still end at 26 - int(2 x 3) - 1 =
        // 19 ft, above the given length: the table needs a bottom of 27 ft as the walk rounds
        // it (halves up), so 26.5 ft passes and is the depth named.
        {"bottom exactly at PD + 2 DSTART", profile(1, 3, 20, {10, 26}), depthMessage("26", "26.5", "20", " ft")},
        {"bottom at the depth named", profile(1, 3, 20, {10, 26.5L}), std::nullopt},
        {"bottom just above the depth named", profile(1, 3, 20, {10, 26.49L}),
         depthMessage("26.49", "26.5", "20", " ft")},
        {"bottom at the table's need", profile(1, 3, 20, {10, 27}), std::nullopt},
        // Below PD + 2 DSTART too: one message, naming the depth that passes both rules.
        {"bottom 0.5 ft short", profile(1, 3, 20, {10, 25.5L}), depthMessage("25.5", "26.5", "20", " ft")},
        // SI: a 3 ft stem (0.9144 m) 40 ft long (12.192 m) needs 40 + 6 + 1 = 47 ft as rounded,
        // so 46.5 ft: 46.5 / 3.2808 = 14.1734 m, rounded up to the millimetre (14.174 m is
        // 46.502 ft); 14.1 m is 46.26 ft, rounded to 46.
        {"SI bottom above the table's need", profile(2, 0.9144L, 12.192L, {5, 14.1L}),
         depthMessage("14.1", "14.174", "12.192", " m")},
        {"SI bottom at the depth named", profile(2, 0.9144L, 12.192L, {5, 14.174L}), std::nullopt},
        {"SI bottom a millimetre short", profile(2, 0.9144L, 12.192L, {5, 14.173L}),
         depthMessage("14.173", "14.174", "12.192", " m")},
        {"SI bottom short", profile(2, 1.2L, 10, {5, 12}), bottomMessage("12", "12.4", " m")},
        // The manuals' examples: the worked example's 60 ft shaft of 3 ft (Lue 5 ft, Lle 3 ft)
        // needs 60 + 6 + 1 = 67 ft as rounded, so 66.5 ft; its SI twin 20.27 m (66.5 ft is
        // 20.2692 m, and 20.269 m is 66.4993 ft, rounded to 66); Lle adds nothing to 46.5 ft for
        // 40 ft; a bell of ratio 2 at 45 degrees (Lle 3 ft + 1.75 ft ends in 0.75 ft) needs 40 +
        // 12 + 1 - 1 = 52 ft, so 51.5 ft.
        {"the worked example", profile(1, 3, 60, {20, 45, 66}, 0, 5, 3), depthMessage("66", "66.5", "60", " ft")},
        {"the worked example at the depth named", profile(1, 3, 60, {20, 45, 66.5L}, 0, 5, 3), std::nullopt},
        {"the worked example in SI", profile(2, 0.9144L, 18.288L, {6.096L, 13.716L, 20}, 0, 1.524L, 0.9144L),
         depthMessage("20", "20.27", "18.288", " m")},
        {"the worked example in SI, a millimetre short",
         profile(2, 0.9144L, 18.288L, {6.096L, 13.716L, 20.269L}, 0, 1.524L, 0.9144L),
         depthMessage("20.269", "20.27", "18.288", " m")},
        {"40 ft, Lle 10 ft", profile(1, 3, 40, {10, 46}, 0, 5, 10), depthMessage("46", "46.5", "40", " ft")},
        {"40 ft with a bell", belled(profile(1, 3, 40, {10, 51}, 0, 5, 3), 2, 45), depthMessage("51", "51.5", "40", " ft")},
        {"40 ft with a bell, at the depth named", belled(profile(1, 3, 40, {10, 51.5L}, 0, 5, 3), 2, 45), std::nullopt},
        // 6 x 3 + 2 + 1 = 21 ft against the maximum length.
        {"lengths exactly at the minimum", profile(1, 3, 21, {10, 40}, 1, 2, 1), std::nullopt},
        {"lengths one foot short", profile(1, 3, 20, {10, 40}, 1, 2, 1), lengthsMessage("20", "21", " ft")},
        {"lengths off, short minimum ignored", profile(1, 3, 20, {10, 40}, 0, 2, 1), std::nullopt},
        {"lengths in SI", profile(2, 1, 5, {4, 12}, 1, 0.5L, 0), lengthsMessage("5", "6.5", " m")},
        // The thickness check comes first, then the bottom, then the lengths.
        {"thin layer and short bottom", profile(1, 3, 20, {1, 5}), thicknessMessage("2", " ft", 1, "1")},
        // The table's rows start below Lue 2 ft and Lle 1 ft: 20 + 8 - 1 = 27 ft as rounded.
        {"short bottom and short lengths", profile(1, 3, 20, {10, 20}, 1, 2, 1),
         depthMessage("20", "26.5", "20", " ft")},
        // No layer at all: the bottom is missing, whatever the shaft.
        {"no layers", profile(1, 3, 20, {}), kNoLayers},
        {"no layers, no shaft", profile(1, 0, 0, {}), kNoLayers},
        {"no layers in SI", profile(2, 1, 10, {}), kNoLayers},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDataFailure(c.input), c.expected) << c.what;
}

// The library writes the design-chart block for a switch above 0 and the plot-data reader
// reads it so: any value but 0 and 1 comes from a damaged file and is refused last.
TEST(CheckData, DesignChartSwitchIsZeroOrOne)
{
    const auto withSwitch = [](int ichart) {
        TCheckDataInput c = profile(1, 3, 20, {10, 40});
        c.IChart = ichart;
        return c;
    };
    EXPECT_EQ(CheckDataFailure(withSwitch(0)), std::nullopt);
    EXPECT_EQ(CheckDataFailure(withSwitch(1)), std::nullopt);
    for (int ichart : {2, 9, -1})
        EXPECT_EQ(CheckDataFailure(withSwitch(ichart)),
                  "Design chart option should be 0 (no design charts) or 1 (design charts).\rThe project gives " +
                      std::to_string(ichart) + ".\rPlease check !")
            << ichart;
    TCheckDataInput thin = withSwitch(2);
    thin.bottomDepths = {1, 40};
    EXPECT_EQ(CheckDataFailure(thin), thicknessMessage("2", " ft", 1, "1"));
}

std::string refusedMessage(const std::string& field, const std::string& rule, const std::string& value)
{
    return field + " should be " + rule + ".\rDefined: " + value + "\rPlease check !";
}

// length with its unit.
std::string deepMessage(const std::string& bottom, const std::string& length, const std::string& bs,
                        const std::string& unit, const std::string& bell = "")
{
    return "The analysis holds shaft lengths of 1 to 504 ft (153.6 m) only.\rDepth of Bottom Layer, " + bottom + unit +
           ", gives a shaft length of " + length +
           "\r(with the Length of Bottom Portion of Shaft without Skin Friction, Lle, " + bs + unit +
           (bell.empty() ? "" : " and the bell, " + bell + unit) + ").\rPlease check !";
}

std::string shortMessage(const std::string& topleng, const std::string& length, const std::string& bs,
                         const std::string& unit)
{
    return "The analysis holds shaft lengths of 1 to 504 ft (153.6 m) only.\rThe shortest shaft below the upper "
           "exclusion zone, Lue, " +
           topleng + unit + ", is " + length + unit + " long\r(with the Length of Bottom Portion of Shaft without " +
           "Skin Friction, Lle, " + bs + unit + ").\rPlease check !";
}

// What the analysis library would refuse, refused before the run with the field and its
// value, after the profile's own checks.
// A chart settlement of 0 or less gives no load on the curve: refused, naming the point and
// the value in the project's units; with the charts off the settlements are not used.
TEST(CheckData, DesignChartSettlementsAboveZero)
{
    const struct {
        int units;
        int ichart;
        std::vector<Extended> settlements;
        std::optional<std::string> failure;
    } cases[] = {
        {1, 1, {0.25, 0.5, 1}, std::nullopt},
        {1, 1, {0.25, 0.5, -3}, "Design chart settlement of point 3 should be greater than 0.\rDefined: -3 in\rPlease check !"},
        {2, 1, {0, 0.01}, "Design chart settlement of point 1 should be greater than 0.\rDefined: 0 m\rPlease check !"},
        {1, 0, {0.25, -3}, std::nullopt},
        {1, 1, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        TCheckDataInput in = profile(c.units, c.units == 2 ? 1 : 3, c.units == 2 ? 6 : 20, c.units == 2 ? std::vector<Extended>{3, 12} : std::vector<Extended>{10, 40});
        in.IChart = c.ichart;
        in.settlements = c.settlements;
        EXPECT_EQ(CheckDataFailure(in), c.failure) << c.settlements.size();
    }
}

TEST(CheckData, WhatTheLibraryRefusesByTable)
{
    const auto shaft = [](auto change) {
        TCheckDataInput c = profile(1, 3, 20, {10, 40}, 0, 5, 1);
        change(c);
        return c;
    };
    const std::string diameter = "Minimum Shaft Diameter, B, to be Considered";
    const std::string ratio = "Ratio of Base Diameter to Shaft Diameter, Bb/B";
    const std::string angle = "Angle of Bell with Respect to Vertical, Ang";
    struct Case {
        const char* what;
        TCheckDataInput input;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"sound shaft", shaft([](auto&) {}), std::nullopt},
        {"diameter 0", shaft([](auto& c) { c.DSTART = 0; }), refusedMessage(diameter, "greater than 0", "0 ft")},
        {"diameter -3", shaft([](auto& c) { c.DSTART = -3; }), refusedMessage(diameter, "greater than 0", "-3 ft")},
        {"SI diameter 0", shaft([](auto& c) { c.fUnits = 2; c.DSTART = 0; c.BS = 0; c.TOPLENG = 0; }),
         refusedMessage(diameter, "greater than 0", "0 m")},
        // 0 and exactly 1 are a straight shaft; a base narrower than the stem is refused.
        {"ratio 0 is straight", shaft([](auto& c) { c.RATIO = 0; }), std::nullopt},
        {"ratio 1 is straight", shaft([](auto& c) { c.RATIO = 1; }), std::nullopt},
        {"ratio 0.5", shaft([](auto& c) { c.RATIO = 0.5L; }),
         refusedMessage(ratio, "0 for a straight shaft, or at least 1 for a belled one", "0.5")},
        {"ratio 0.999", shaft([](auto& c) { c.RATIO = 0.999L; }),
         refusedMessage(ratio, "0 for a straight shaft, or at least 1 for a belled one", "0.999")},
        {"ratio -0.5", shaft([](auto& c) { c.RATIO = -0.5L; }),
         refusedMessage(ratio, "0 for a straight shaft, or at least 1 for a belled one", "-0.5")},
        {"ratio -2", shaft([](auto& c) { c.RATIO = -2; }),
         refusedMessage(ratio, "0 for a straight shaft, or at least 1 for a belled one", "-2")},
        {"bell 3 at 45 degrees", shaft([](auto& c) { c.RATIO = 3; c.BELANGL = 45; }), std::nullopt},
        {"bell 3 at 90 degrees", shaft([](auto& c) { c.RATIO = 3; c.BELANGL = 90; }),
         refusedMessage(angle, "greater than 0 and less than 90 for a belled shaft", "90 deg")},
        {"bell 3 at 0 degrees", shaft([](auto& c) { c.RATIO = 3; c.BELANGL = 0; }),
         refusedMessage(angle, "greater than 0 and less than 90 for a belled shaft", "0 deg")},
        {"ASD side factor 0", shaft([](auto& c) { c.FST = 0; }),
         refusedMessage("The F.S. applied to the ultimate side friction", "greater than 0", "0")},
        {"ASD base factor -1", shaft([](auto& c) { c.FSB = -1; }),
         refusedMessage("The F.S. applied to the ultimate base capacity", "greater than 0", "-1")},
        {"ASD base factor 0", shaft([](auto& c) { c.FSB = 0; }),
         refusedMessage("The F.S. applied to the ultimate base capacity", "greater than 0", "0")},
        {"ASD side factor -1", shaft([](auto& c) { c.FST = -1; }),
         refusedMessage("The F.S. applied to the ultimate side friction", "greater than 0", "-1")},
        {"ASD both factors 0: the side's named first", shaft([](auto& c) { c.FST = 0; c.FSB = 0; }),
         refusedMessage("The F.S. applied to the ultimate side friction", "greater than 0", "0")},
        // 1E-50 is above 0 here but 0 in the library's 32-bit reals.
        {"ASD base factor 1E-50", shaft([](auto& c) { c.FSB = 1e-50L; }),
         refusedMessage("The F.S. applied to the ultimate base capacity", "greater than 0", "1E-50")},
        {"ASD factors 0.01 pass", shaft([](auto& c) { c.FST = 0.01L; c.FSB = 0.01L; }), std::nullopt},
        {"older file (NLRFD 0) is ASD", shaft([](auto& c) { c.NLRFD = 0; c.FSB = 0; }),
         refusedMessage("The F.S. applied to the ultimate base capacity", "greater than 0", "0")},
        {"LRFD ignores the factors of safety", shaft([](auto& c) { c.NLRFD = 1; c.FST = 0; c.FSB = 0; }), std::nullopt},
        {"given length 0", shaft([](auto& c) { c.PD = 0; }),
         refusedMessage("The proposed shaft length", "greater than 0", "0 ft")},
        {"design load given, length 0", shaft([](auto& c) { c.PD = 0; c.METHOD = 1; }), std::nullopt},
        // Walked from 5 ft below the head: 6 + 1 ft down to 40 + 1 ft of the storage.
        {"profile exactly at 504 ft", shaft([](auto& c) { c.bottomDepths = {10, 503}; }), std::nullopt},
        {"profile one foot deeper", shaft([](auto& c) { c.bottomDepths = {10, 504}; }),
         deepMessage("504", "505 ft", "1", " ft")},
        {"profile 100000 ft deep", shaft([](auto& c) { c.bottomDepths = {10, 100000}; }),
         deepMessage("100000", "100001 ft", "1", " ft")},
        // 153.6 m is 503.93 ft, rounded to 504 with Lle 0.
        {"SI profile at 153.6 m", shaft([](auto& c) { c.fUnits = 2; c.DSTART = 1; c.PD = 6; c.TOPLENG = 0; c.BS = 0;
                                                      c.bottomDepths = {5, 153.6L}; }),
         std::nullopt},
        {"SI profile at 154 m", shaft([](auto& c) { c.fUnits = 2; c.DSTART = 1; c.PD = 6; c.TOPLENG = 0; c.BS = 0;
                                                    c.bottomDepths = {5, 154}; }),
         deepMessage("154", "153.926 m", "0", " m")},
        // A bell of 3 times 3 ft at 45 degrees (0.78548 rad as the library takes it) reaches
        // 6 / (2 tan 0.78548) = 2.99952 ft below the stem, plus its toe of 0.25 ft: from a
        // profile of 500 ft the shaft is 504.25 ft long, filed as 504; from 501 ft, 505.
        {"bell within 504 ft", shaft([](auto& c) { c.RATIO = 3; c.BELANGL = 45; c.bottomDepths = {10, 500}; }),
         std::nullopt},
        {"bell deepens the shaft past 504 ft", shaft([](auto& c) { c.RATIO = 3; c.BELANGL = 45; c.bottomDepths = {10, 501}; }),
         deepMessage("501", "505 ft", "1", " ft", "3.24952")},
        {"negative bottom portion", shaft([](auto& c) { c.BS = -30; }), shortMessage("5", "-24", "-30", " ft")},
        {"bottom portion beyond any storage", shaft([](auto& c) { c.BS = 1e7L; }),
         deepMessage("40", "more than 504 ft", "10000000", " ft")},
        // The profile's own checks come first.
        {"thin layer and zero diameter", shaft([](auto& c) { c.DSTART = 0; c.bottomDepths = {1, 40}; }),
         thicknessMessage("2", " ft", 1, "1")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDataFailure(c.input), c.expected) << c.what;
}

// A strong-rock step that carries the tip needs a spacing of discontinuities above 0, as the
// library computes the tip at every such step of the layer (compression only).
TEST(CheckData, StrongRockTipNeedsASpacingByTable)
{
    const auto rock = [](int type, Extended top, Extended bottom, Extended strength, int kcycl = 1,
                         std::vector<Extended> depths = {10, 40}) {
        TCheckDataInput c = profile(1, 3, 20, std::move(depths), 0, 5, 1);
        c.KCYCL = kcycl;
        TCheckDataInput::TRockLayer layer;
        layer.layer = 1;
        layer.type = type;
        layer.spacing[0] = top;
        layer.spacing[1] = bottom;
        layer.rockStrength[0] = layer.rockStrength[1] = strength;
        layer.concreteStrength[0] = layer.concreteStrength[1] = 600000;
        c.rockLayers = {layer};
        return c;
    };
    const auto spacing = [](const std::string& top, const std::string& bottom) {
        return "Spacing of discontinuities of layer 2 (strong rock) should be greater than 0\rfor the tip resistance "
               "of rock.\rDefined: " +
               top + " ft at the top, " + bottom + " ft at the bottom\rPlease check !";
    };
    struct Case {
        const char* what;
        TCheckDataInput input;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"type 7 with a spacing", rock(7, 1, 1, 200000), std::nullopt},
        {"type 7 without a spacing", rock(7, 0, 0, 200000), spacing("0", "0")},
        {"type 7 with a negative spacing", rock(7, -1, 0, 200000), spacing("-1", "0")},
        // One end given: the walk's value between the ends stays above 0 at every step below
        // the top, but is the bottom's own at the last step, at the bottom.
        {"type 7, spacing at the bottom only", rock(7, 0, 2, 200000), std::nullopt},
        {"type 7, spacing at the top only", rock(7, 2, 0, 200000), spacing("2", "0")},
        {"type 7 in uplift", rock(7, 0, 0, 200000, 2), std::nullopt},
        {"type 4 strong enough to carry the tip", rock(4, 0, 0, 200000), spacing("0", "0")},
        {"type 4 too weak to carry the tip", rock(4, 0, 0, 100000), std::nullopt},
        // 100000 psf at the top, 200000 at the bottom: below 1000 psi (144000 psf) at the first
        // steps, above it at the deeper ones.
        {"type 4 passing the end bearing strength within the layer",
         [&] {
             TCheckDataInput c = rock(4, 0, 0, 100000);
             c.rockLayers[0].rockStrength[1] = 200000;
             return c;
         }(),
         spacing("0", "0")},
    };
    // Above the upper exclusion zone a layer is not walked: the first layer, 0 to 10 ft,
    // under Lue 12 ft.
    TCheckDataInput above = rock(7, 0, 0, 200000);
    above.rockLayers[0].layer = 0;
    above.TOPLENG = 12;
    EXPECT_EQ(CheckDataFailure(above), std::nullopt);
    for (const auto& c : cases)
        EXPECT_EQ(CheckDataFailure(c.input), c.expected) << c.what;
}

TEST(CheckData, MinimumThicknessByUnits)
{
    EXPECT_EQ(MinimumLayerThickness(1), 2.0L);
    EXPECT_EQ(MinimumLayerThickness(2), 0.6L);
}

TEST(CheckData, AProfileWithoutLayersIsSaidPlainly)
{
    for (const int units : {1, 2}) {
        const std::optional<std::string> failure = CheckDataFailure(profile(units, 3, 30, {}));
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure, kNoLayers);
    }
}

}  // namespace
}  // namespace quarn
