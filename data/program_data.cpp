#include "data/program_data.h"

#include "data/unit_codes.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr std::array<Extended, kSettlementCount> kDefaultSettlements = {
    0.1L, 0.25L, 0.5L, 0.75L, 1.0L, 1.0L, 1.0L, 1.0L, 1.0L, 1.0L};  // inches

int clampUnits(int units) { return units >= kSIUnits ? kSIUnits : kEnglishUnits; }

}  // namespace

// The scalars convert with the factors of the tables' unit codes, so that a value and the
// same value in a table (a shaft length and a layer depth) stay equal after a switch.
Extended lengthSwitchFactor(int fromUnits, int toUnits)
{
    return unitConversionFactor("L2", fromUnits, toUnits);
}

Extended settlementSwitchFactor(int fromUnits, int toUnits)
{
    return unitConversionFactor("L", fromUnits, toUnits);
}

Extended loadSwitchFactor(int fromUnits, int toUnits)
{
    return unitConversionFactor("F2", fromUnits, toUnits);
}

Extended modulusSwitchFactor(int fromUnits, int toUnits)
{
    return unitConversionFactor("F/L^2", fromUnits, toUnits);
}

TProgramData::TProgramData(TProjectHost& host, TBlank) : fHost(&host) {}

TProgramData::TProgramData(TProjectHost& host) : fHost(&host)
{
    host.CloseChildWindows();
    FileName = kDefaultFileName;
    fUnits = kEnglishUnits;
    Title = kDefaultTitle;
    SetUnits(kEnglishUnits);

    PINC = 1.0L;
    METHOD = kShaftLengthGiven;
    KCYCL = kCompression;
    RCYCL = 1.0L;
    NPOINTPD = 5;
    PDSETT = kDefaultSettlements;
    FST = 2.5L;
    FSB = 3.0L;
    ID2 = 1;
    IMOD = 1;
    Yesnewversion = 1;
    NLRFD = kAsd;

    for (TGridTable* table : host.Tables().All()) {
        table->SetRowCount(0);
        table->SetRowCount(table->MinRows());
    }
    host.SetDataChanged(false);
}

void TProgramData::SetUnits(int units)
{
    const int target = clampUnits(units);
    if (target != fUnits)
        convertScalars(fUnits, target);
    fUnits = target;
    for (TGridTable* table : fHost->Tables().All())
        table->SetUnits(target);
    fHost->ReloadUnitDialogs();
}

void TProgramData::convertScalars(int fromUnits, int toUnits)
{
    const Extended length = lengthSwitchFactor(fromUnits, toUnits);
    const Extended settlement = settlementSwitchFactor(fromUnits, toUnits);
    // Only the settlements in use; a count beyond the list never reaches past its end.
    const int used = std::clamp(NPOINTPD, 0, kSettlementCount);
    std::array<Extended*, kSwitchedScalars> values{&PINC, &DSTART, &DIALIM, &TOPLENG, &BS, &WTD, &PD, &PDMIN,
                                                   &PDINCR, &DIAMINCR, &ValElevation, &EPILE, &LPD};
    std::array<Extended, kSwitchedScalars> factors{length, length, length, length, length, length, length, length,
                                                   length, length, length, modulusSwitchFactor(fromUnits, toUnits),
                                                   loadSwitchFactor(fromUnits, toUnits)};
    for (int i = 0; i < kSettlementCount; ++i) {
        values[static_cast<std::size_t>(13 + i)] = &PDSETT[static_cast<std::size_t>(i)];
        factors[static_cast<std::size_t>(13 + i)] = i < used ? settlement : 1.0L;
    }
    // Back to the units of the last switch, a value converted then and untouched since comes
    // back as it was (a settlement out of use converts neither way).
    const bool back = toUnits == fUnitsBefore;
    for (std::size_t i = 0; i < values.size(); ++i) {
        Extended& value = *values[i];
        const Extended before = value;
        const bool restored = back && factors[i] != 1.0L && value == fAfterSwitch[i] && fBeforeSwitch[i] != fAfterSwitch[i];
        value = restored ? fBeforeSwitch[i] : value * factors[i];
        fBeforeSwitch[i] = before;
        fAfterSwitch[i] = value;
    }
    fUnitsBefore = fromUnits;
}

void TProgramData::InitPDSET()
{
    PDSETT = kDefaultSettlements;
    if (fUnits == kSIUnits) {
        for (Extended& value : PDSETT)
            value *= kMetresPerInch;
    }
}

}  // namespace quarn
