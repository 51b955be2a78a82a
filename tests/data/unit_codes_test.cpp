#include "data/unit_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quarn;

namespace {

constexpr Extended kLbs = 224.8089237L;
constexpr Extended kKips = 0.2248089237L;
constexpr Extended kTons = 0.1124044745L;
constexpr Extended kLbSec2 = 5.7101483L;
constexpr Extended kSlug = 68.364249L;
// The inch and the foot as defined: 0.0254 m and 0.3048 m.
constexpr Extended kIn = 1 / 0.0254L;
constexpr Extended kInPerMm = 1 / 25.4L;
constexpr Extended kFt = 1 / 0.3048L;

void expectNear(Extended actual, Extended expected, const std::string& text)
{
    EXPECT_LE(std::fabs(actual - expected), 1e-15L * std::fabs(expected)) << text;
}

}  // namespace

TEST(UnitCodes, RatioOfEveryCodeAndOfTheDesignsUnitTexts)
{
    struct Case {
        const char* text;
        Extended ratio;
    };
    const Case cases[] = {
        {"F", kLbs}, {"F0", kLbs}, {"F1", kKips}, {"F2", kTons}, {"F4", kLbSec2},
        {"F5", 1.0L}, {"F6", kSlug}, {"F3", kTons},  // an unknown force digit counts as F2
        {"L", kIn}, {"L0", kIn}, {"L1", kInPerMm}, {"L2", kFt}, {"L3", 1.0L},
        {"L7", kFt},  // an unknown length digit counts as L2
        {"", 1.0L},
        {"F/L2^2", kLbs / (kFt * kFt)},
        {"F/L2^3", kLbs / (kFt * kFt * kFt)},
        {"F/L^2", kLbs / (kIn * kIn)},
        {"F2/L2^2", kTons / (kFt * kFt)},
        {"F^2", kLbs * kLbs},
        {"/L2", 1.0L / kFt},
    };
    for (const Case& c : cases)
        expectNear(unitRatio(c.text), c.ratio, c.text);
}

TEST(UnitCodes, SideParserTakesExactlyTheCodeItFound)
{
    struct Case {
        const char* side;
        Extended factor;
    };
    const Case cases[] = {
        // A force and a length on one side: the length code must survive the force code.
        {"FL2", kLbs * kFt},
        {"F1L", kKips * kIn},
        {"F^2L2", kLbs * kLbs * kFt},
        {"F2^2L^3", kTons * kTons * kIn * kIn * kIn},
        // A digit that does not follow "^" is no exponent.
        {"L23", kFt},
        {"L2x3", kFt},
        {"L^", kIn},
    };
    for (const Case& c : cases)
        expectNear(unitSideFactor(c.side), c.factor, c.side);
}

TEST(UnitCodes, ConversionFactorOfEveryUnitSystemPair)
{
    const char* texts[] = {"F", "F1", "F2", "F4", "F5", "F6", "L", "L1", "L2", "L3",
                           "F/L2^2", "F/L2^3", "F/L^2", ""};
    for (const char* text : texts) {
        const Extended r = unitRatio(text);
        expectNear(unitConversionFactor(text, kEnglishUnits, kSIUnits), 1.0L / r, text);
        expectNear(unitConversionFactor(text, kSIUnits, kEnglishUnits), r, text);
        for (int from = 0; from <= 3; ++from) {
            for (int to = 0; to <= 3; ++to) {
                const bool switches = (from == 1 && to == 2) || (from == 2 && to == 1);
                if (!switches) {
                    EXPECT_EQ(unitConversionFactor(text, from, to), 1.0L) << text;
                }
            }
        }
        // There and back is the identity to the last bits of the 80-bit value.
        const Extended back = unitConversionFactor(text, 1, 2) * unitConversionFactor(text, 2, 1);
        EXPECT_LE(std::fabs(back - 1.0L), 1e-18L) << text;
    }
}

TEST(UnitCodes, StressAndLengthExamples)
{
    // 2000 lbs/ft2: r = 224.8089237 / 3.280839895^2 = 20.885432; 2000 / r = 95.760526 kN/m2.
    EXPECT_NEAR(static_cast<double>(2000.0L * unitConversionFactor("F/L2^2", 1, 2)), 95.760526,
                1e-6);
    // 10 ft = 3.048 m; 115 lbs/ft3 = 115 / 6.3658798 = 18.065060 kN/m3.
    EXPECT_NEAR(static_cast<double>(10.0L * unitConversionFactor("L2", 1, 2)), 3.048, 1e-9);
    EXPECT_NEAR(static_cast<double>(115.0L * unitConversionFactor("F/L2^3", 1, 2)), 18.065060,
                1e-6);
}

TEST(UnitCodes, NamesOfEveryCode)
{
    struct Case {
        const char* code;
        const char* english;
        const char* si;
        const char* asWritten;
    };
    const Case cases[] = {
        {"F", "lbs", "kN", "F"},         {"F1", "kips", "kN", "F"},
        {"F2", "tons", "kN", "F"},       {"F4", "lb-sec2/in", "Mg", "M"},
        {"F5", "sec", "sec", "T"},       {"F6", "slug", "Mg", "F"},
        {"L", "in", "m", "L"},           {"L1", "in", "mm", "L"},
        {"L2", "ft", "m", "L"},          {"L3", "rad", "rad", "L"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitCodeName(c.code, 1), c.english) << c.code;
        EXPECT_EQ(unitCodeName(c.code, 2), c.si) << c.code;
        EXPECT_EQ(unitCodeName(c.code, 3), c.asWritten) << c.code;
    }
}

TEST(UnitCodes, HeadingAndEntryUnitTexts)
{
    struct Case {
        const char* text;
        int units;
        const char* heading;
        const char* entry;
    };
    const Case cases[] = {
        {"F/L2^2", 1, "lbs/ft^2", "lbs/ft^2"},
        {"F/L2^2", 2, "kN/m^2", "kN/m^2"},
        {"F/L2^3", 1, "lbs/ft^3", "lbs/ft^3"},
        {"F/L^2", 1, "lbs/in^2", "lbs/in^2"},
        {"F/L^2", 2, "kN/m^2", "kN/m^2"},
        {"L2", 2, "m", "m"},
        {"L", 1, "in", "in"},
        {"F4", 1, "lb-sec2/in", "lb-sec2/in"},
        {"F1/L1", 2, "kN/mm", "kN/mm"},
        // Headings replace every code; an entry only the first force code it finds.
        {"F2/F", 1, "tons/lbs", "tons/F"},
        {"L2/L", 2, "m/m", "m/L"},
        // Unit system 3 keeps an entry's text as written.
        {"F/L2^2", 3, "F/L^2", "F/L2^2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headingUnitText(c.text, c.units), c.heading) << c.text << " " << c.units;
        EXPECT_EQ(entryUnitText(c.text, c.units), c.entry) << c.text << " " << c.units;
    }
}
