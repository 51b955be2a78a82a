#include "graphics/model/units_title.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

TEST(UnitsTitle, ReplacesOneForceAndOneLengthCode)
{
    struct Case {
        std::string codes;
        int units;
        std::string words;
    };
    const std::vector<Case> cases = {
        {"F2", 1, "tons"},         {"F2", 2, "kN"},
        {"F1", 1, "kips"},         {"F", 1, "lbs"},
        {"L", 1, "in"},            {"L1", 1, "in"},
        {"L2", 1, "ft"},           {"L", 2, "m"},
        {"L1", 2, "mm"},           {"L2", 2, "m"},
        {"F/L2^2", 1, "lbs/ft^2"}, {"F/L2^2", 2, "kN/m^2"},
        {"F/L^2", 1, "lbs/in^2"},  {"F/L^2", 2, "kN/m^2"},
        // Only the first code found of a kind is replaced, everywhere it occurs.
        {"F2/F", 1, "tons/F"},     {"F2/F2", 1, "tons/tons"},
        {"L2/L", 2, "m/L"},        {"f2", 1, "f2"},
        {"F/L2^2", 3, "F/L2^2"},   {"anything", 3, "anything"},
        {"", 1, ""},               {"", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitsTitle(c.codes, c.units), c.words) << c.codes << " in " << c.units;
}

TEST(UnitsTitle, AxisCaptionBracketsTheUnitWords)
{
    EXPECT_EQ(AxisCaption("Depth ", "L2", 1), "Depth  (ft)");
    EXPECT_EQ(AxisCaption("Unit Load Transfer, t", "F/L^2", 2), "Unit Load Transfer, t (kN/m^2)");
    EXPECT_EQ(AxisCaption("Depth", "", 1), "Depth");
}

}  // namespace
}  // namespace quarn
