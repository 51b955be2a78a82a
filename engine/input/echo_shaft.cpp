#include "input/echo_shaft.h"

#include "input/echo_output.h"
#include "input/si_conversion.h"

#include <string>

namespace quarn::engine {

namespace {

// The layouts give each length line with "FT." in English and "M" in SI.
std::string lengthLine(const char* label, const char* unit, bool last)
{
    return std::string("1X,5X,'") + label + "',F9.3,2X,'" + unit + "'" + (last ? ",/,/)" : ",/,");
}

void lengthRange(RunState& rs, bool si, bool withDiameterIncrement)
{
    const char* unit = si ? "M" : "FT.";
    const Real f = si ? kMetresToFeet : 1.0f;
    std::string layout = "(/," + lengthLine("MAXIMUM SHAFT LENGTH      =", unit, false) +
                         lengthLine("MINIMUM SHAFT LENGTH      =", unit, false) +
                         lengthLine("SHAFT LENGTH INCREMENT    =", unit, !withDiameterIncrement);
    if (withDiameterIncrement) {
        layout += lengthLine("DIAMETER INCREMENT        =", unit, true);
        outConsoleAndReport(rs.ch, layout, {rs.DGH / f, rs.PDMIN / f, rs.PDINCR / f, rs.DIAMINCR / f});
    } else {
        outConsoleAndReport(rs.ch, layout, {rs.DGH / f, rs.PDMIN / f, rs.PDINCR / f});
    }
}

} // namespace

void echoShaftInformation(RunState& rs)
{
    const bool si = isSI(rs.UNITS);
    const char* unit = si ? "M" : "FT.";
    const Real f = si ? kMetresToFeet : 1.0f;

    outConsoleAndReport(rs.ch, "(/,/,5X,'INPUT DRILLED SHAFT INFORMATION',/,5X,'------------------------------')");
    const std::string shaft = "(/," + lengthLine("MINIMUM SHAFT DIAMETER    =", unit, false) +
                              lengthLine("MAXIMUM SHAFT DIAMETER    =", unit, false) +
                              lengthLine("RATIO BASE/SHAFT DIAMETER =", unit, false) +
                              lengthLine("ANGLE OF BELL             =", "DEG.", false) +
                              lengthLine("IGNORED TOP PORTION       =", unit, false) +
                              lengthLine("IGNORED BOTTOM PORTION    =", unit, false) +
                              "1X,5X,'ELASTIC MODULUS, Ec       =',E10.3,1X,'" + (si ? "KN/SQ M" : "LB/SQ IN") +
                              "',/,/)";
    outConsoleAndReport(rs.ch, shaft,
                        {rs.DSTART / f, rs.DIALIM / f, rs.RATIO, rs.BELANGL, rs.TOPLENG / f, rs.BS / f, rs.EPILE});

    if (rs.IPENT == 1) {
        outConsoleAndReport(rs.ch,
                            "(/,/,5X,'VARY SHAFT LENGTH FOR INITIAL DIAMETER',/,5X,'--------------------------------------')");
        lengthRange(rs, si, false);
    }
    if (rs.IChart == 1) {
        outConsoleAndReport(rs.ch, "(/,/,5X,'COMPUTATION OF LRFD CHARTS',/,5X,'--------------------------')");
        lengthRange(rs, si, true);
        outConsoleAndReport(rs.ch, si ? "(/,6X,'   POINT    SETTLEMENT VALUES, M')"
                                      : "(/,6X,'   POINT    SETTLEMENT VALUES, IN')");
        for (Int j = 1; j <= rs.NPOINTPD && j <= kMaxChartSettlements; ++j)
            outConsoleAndReport(rs.ch, "(7X,I5,5X,F9.4)", {j, rs.PDSETT(j)});
    }
}

void echoResultsHeading(RunState& rs)
{
    outConsoleAndReport(rs.ch, "(/,/,/,/,5X,'COMPUTATION RESULTS',/,5X,'-------------------')");
}

} // namespace quarn::engine
