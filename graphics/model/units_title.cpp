#include "graphics/model/units_title.h"

#include "data/unit_codes.h"

#include <array>
#include <utility>

namespace quarn {

namespace {

struct CodeWords {
    const char* code;
    const char* english;
    const char* si;
};

// Searched in this order; only the first code found of each kind is replaced.
constexpr std::array<CodeWords, 3> forceCodes{{{"F2", "tons", "kN"}, {"F1", "kips", "kN"}, {"F", "lbs", "kN"}}};
constexpr std::array<CodeWords, 3> lengthCodes{{{"L2", "ft", "m"}, {"L1", "in", "mm"}, {"L", "in", "m"}}};

void replaceFirstKind(std::string& text, const std::array<CodeWords, 3>& codes, int curUnits)
{
    for (const auto& c : codes) {
        const std::string code = c.code;
        if (text.find(code) == std::string::npos)
            continue;
        const std::string word = curUnits == kEnglishUnits ? c.english : c.si;
        // No unit word holds a code letter, so searching again from the start ends.
        for (auto at = text.find(code); at != std::string::npos; at = text.find(code))
            text.replace(at, code.size(), word);
        return;
    }
}

}  // namespace

std::string UnitsTitle(const std::string& unitsString, int curUnits)
{
    std::string text = unitsString;
    if (curUnits == kUnitsAsWritten)
        return text;
    replaceFirstKind(text, forceCodes, curUnits);
    replaceFirstKind(text, lengthCodes, curUnits);
    return text;
}

std::string AxisCaption(const std::string& caption, const std::string& unitsString, int curUnits)
{
    if (unitsString.empty())
        return caption;
    return caption + " (" + UnitsTitle(unitsString, curUnits) + ")";
}

}  // namespace quarn
