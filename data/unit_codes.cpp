#include "data/unit_codes.h"

#include <cmath>

namespace quarn {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// English units per SI unit of each force code, chosen by the digit after "F".
Extended forceFactor(char digit)
{
    switch (digit) {
    case '0': return 224.8089237L;     // lbs per kN
    case '1': return 0.2248089237L;    // kips per kN
    case '4': return 5.7101483L;       // lb-sec2/in per Mg
    case '5': return 1.0L;             // sec
    case '6': return 68.364249L;       // slug per Mg
    default:  return 0.1124044745L;    // tons per kN
    }
}

// English units per SI unit of each length code, chosen by the digit after "L": from the
// inch and the foot as defined (0.0254 m, 0.3048 m), so that a switch gives the exact value
// of a length to the last digit shown (0.00254 m is 0.1 in, not 0.0999999999996 in).
Extended lengthFactor(char digit)
{
    switch (digit) {
    case '0': return 1.0L / kMetresPerInch;            // in per m
    case '1': return 1.0L / (1000.0L * kMetresPerInch);  // in per mm
    case '3': return 1.0L;                             // rad
    default:  return 1.0L / kMetresPerFoot;            // ft per m
    }
}

// Reads one code at pos ("F", "F1", "L2^3"): its digit ('0' when none) and exponent.
// The exponent is read only after a "^" followed by a digit; pos ends after the code.
struct TCode {
    char digit = '0';
    int exponent = 1;
};

TCode readCode(std::string_view side, std::size_t& pos)
{
    TCode code;
    ++pos;  // the letter
    if (pos < side.size() && isDigit(side[pos]))
        code.digit = side[pos++];
    if (pos + 1 < side.size() && side[pos] == '^' && isDigit(side[pos + 1])) {
        code.exponent = side[pos + 1] - '0';
        pos += 2;
    }
    return code;
}

Extended power(Extended base, int exponent)
{
    Extended result = 1.0L;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

}  // namespace

Extended unitSideFactor(std::string_view side)
{
    Extended factor = 1.0L;
    std::size_t pos = 0;
    if (pos < side.size() && side[pos] == 'F') {
        TCode force = readCode(side, pos);
        factor *= power(forceFactor(force.digit), force.exponent);
    }
    if (pos < side.size() && side[pos] == 'L') {
        TCode length = readCode(side, pos);
        factor *= power(lengthFactor(length.digit), length.exponent);
    }
    return factor;
}

Extended unitRatio(std::string_view unitText)
{
    std::size_t slash = unitText.find('/');
    if (slash == std::string_view::npos)
        return unitSideFactor(unitText);
    return unitSideFactor(unitText.substr(0, slash)) / unitSideFactor(unitText.substr(slash + 1));
}

Extended unitConversionFactor(std::string_view unitText, int fromUnits, int toUnits)
{
    if (fromUnits == kEnglishUnits && toUnits == kSIUnits)
        return 1.0L / unitRatio(unitText);
    if (fromUnits == kSIUnits && toUnits == kEnglishUnits)
        return unitRatio(unitText);
    return 1.0L;
}

}  // namespace quarn

namespace quarn {

namespace {

struct TCodeName {
    std::string_view code;
    std::string_view english;
    std::string_view si;
    std::string_view asWritten;
};

constexpr TCodeName kCodeNames[] = {
    {"F", "lbs", "kN", "F"},
    {"F0", "lbs", "kN", "F"},
    {"F1", "kips", "kN", "F"},
    {"F2", "tons", "kN", "F"},
    {"F4", "lb-sec2/in", "Mg", "M"},
    {"F5", "sec", "sec", "T"},
    {"F6", "slug", "Mg", "F"},
    {"L", "in", "m", "L"},
    {"L0", "in", "m", "L"},
    {"L1", "in", "mm", "L"},
    {"L2", "ft", "m", "L"},
    {"L3", "rad", "rad", "L"},
};

std::string replaceFirstFound(std::string text, std::initializer_list<std::string_view> codes,
                              int units)
{
    for (std::string_view code : codes) {
        if (text.find(code) != std::string::npos)
            return ReplaceAll(text, code, unitCodeName(code, units));
    }
    return text;
}

}  // namespace

std::string unitCodeName(std::string_view code, int units)
{
    for (const TCodeName& name : kCodeNames) {
        if (name.code == code) {
            if (units == kEnglishUnits)
                return std::string(name.english);
            if (units == kSIUnits)
                return std::string(name.si);
            return std::string(name.asWritten);
        }
    }
    return std::string(code);
}

std::string headingUnitText(const std::string& unitText, int units)
{
    std::string text = unitText;
    for (std::string_view code : {"F2", "F1", "F4", "F5", "F6", "F", "L3", "L2", "L1", "L"})
        text = ReplaceAll(text, code, unitCodeName(code, units));
    return text;
}

std::string entryUnitText(const std::string& unitText, int units)
{
    if (units != kEnglishUnits && units != kSIUnits)
        return unitText;
    std::string text = replaceFirstFound(unitText, {"F6", "F5", "F4", "F2", "F1", "F"}, units);
    return replaceFirstFound(text, {"L2", "L1", "L3", "L"}, units);
}

}  // namespace quarn
