#include "input/echo_header.h"

#include "core/mode_codes.h"
#include "input/echo_output.h"

#include <string>

namespace quarn::engine {

void echoTitle(RunState& rs)
{
    constexpr const char* kTitle = "(5X,A72)";
    out(rs.ch, Channel::Report, kTitle, {rs.TITLE});
    out(rs.ch, Channel::TzListing,
        "(/,5X,A72,/,/,5X,'NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY ','FOR SAND AND CLAY LAYERS.',/,/)",
        {rs.TITLE});
    out(rs.ch, Channel::Console, kTitle, {rs.TITLE});
}

void echoRunLines(RunState& rs)
{
    const bool si = isSI(rs.UNITS);
    if (rs.METHOD == kDesignLoadGiven)
        outConsoleAndReport(rs.ch,
                            std::string("(/,/,5X,'TOTAL LOAD =',F10.1,'") + (si ? " KN" : " TONS") +
                                "',/,5X,'------------',/,/)",
                            {rs.P});
    else if (rs.METHOD == kShaftLengthGiven)
        outConsoleAndReport(rs.ch,
                            std::string("(/,/,5X,'PROPOSED DEPTH =',F10.1,'") + (si ? " M" : " FT") +
                                "',/,5X,'----------------',/,/)",
                            {rs.DGH});
    if (rs.KCYCL == kUplift)
        out(rs.ch, Channel::Report,
            "(5X,'REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =',F6.3,/,"
            "5X,'----------------------------------------------',/,/)",
            {rs.RCYCL});
    outConsoleAndReport(rs.ch, "(5X,'NUMBER OF LAYERS =',I5,/,5X,'------------------',/,/)", {rs.layers.NLAYER});
    outConsoleAndReport(rs.ch,
                        std::string("(5X,'WATER TABLE DEPTH =',F10.1,'") + (si ? " M" : " FT.") +
                            "',/,5X,'-------------------',/,/)",
                        {rs.WTD});
}

void echoFactorsOfSafety(RunState& rs)
{
    if (rs.NLRFD == kLrfd)
        return;
    outConsoleAndReport(rs.ch,
                        "(/,5X,'FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE ','FRICTION CAPACITY =',F5.2,/,"
                        "5X,'-------------------------------------------------------',/,"
                        "5X,'FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =',F5.2,/,"
                        "5X,'------------------------------------------------------')",
                        {rs.FST, rs.FSB});
}

} // namespace quarn::engine
