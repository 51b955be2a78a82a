#include "app/core/check_data.h"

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

std::string lengthsMessage(const std::string& pd, const std::string& needed, const std::string& unit)
{
    return "Minimum Depth for Mutiple Shaft Lengths should be \rat least six shaft diameters plus exclusion "
           "zone\rto perform analysis. \rDefined maximum length: " +
           pd + "  " + unit.substr(1) + "\ris smaller than minimum required: " + needed + "  " + unit.substr(1) +
           "\rPlease check !";
}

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
        // 2 x 3 + 20 = 26 ft: a bottom at 26 passes, at 25.5 fails.
        {"bottom exactly at PD + 2 DSTART", profile(1, 3, 20, {10, 26}), std::nullopt},
        {"bottom 0.5 ft short", profile(1, 3, 20, {10, 25.5L}), bottomMessage("25.5", "26", " ft")},
        {"SI bottom short", profile(2, 1.2L, 10, {5, 12}), bottomMessage("12", "12.4", " m")},
        // 6 x 3 + 2 + 1 = 21 ft against the maximum length.
        {"lengths exactly at the minimum", profile(1, 3, 21, {10, 40}, 1, 2, 1), std::nullopt},
        {"lengths one foot short", profile(1, 3, 20, {10, 40}, 1, 2, 1), lengthsMessage("20", "21", " ft")},
        {"lengths off, short minimum ignored", profile(1, 3, 20, {10, 40}, 0, 2, 1), std::nullopt},
        {"lengths in SI", profile(2, 1, 5, {4, 12}, 1, 0.5L, 0), lengthsMessage("5", "6.5", " m")},
        // The thickness check comes first, then the bottom, then the lengths.
        {"thin layer and short bottom", profile(1, 3, 20, {1, 5}), thicknessMessage("2", " ft", 1, "1")},
        {"short bottom and short lengths", profile(1, 3, 20, {10, 20}, 1, 2, 1), bottomMessage("20", "26", " ft")},
        // No layer at all: the bottom is missing, whatever the shaft.
        {"no layers", profile(1, 3, 20, {}), bottomMessage("0", "26", " ft")},
        {"no layers, no shaft", profile(1, 0, 0, {}), bottomMessage("0", "0", " ft")},
        {"no layers in SI", profile(2, 1, 10, {}), bottomMessage("0", "12", " m")},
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

TEST(CheckData, MinimumThicknessByUnits)
{
    EXPECT_EQ(MinimumLayerThickness(1), 2.0L);
    EXPECT_EQ(MinimumLayerThickness(2), 0.6L);
}

}  // namespace
}  // namespace quarn
