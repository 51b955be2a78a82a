#pragma once

#include <string_view>

namespace quarn::engine {

// Layouts of the t-z listings, scratch files and report tables, for the writer that prints a
// TzBoundResult. Each comment names the file and the values, in order; A3 items are the unit
// labels of TzUnitLabels.

// Before the first bound of the run's first case with its tip in soil.
inline constexpr std::string_view kQwScratchHeading =
    "(/,/,8X,'QW CURVE DATA',/,8X,'-------------')";
inline constexpr std::string_view kTzListingHeading =
    "(/,/,8X,'TZ CURVE DATA',/,8X,'-------------',/,/)";

// Report, above the three bound tables of every case.
inline constexpr std::string_view kLoadSettlementHeading =
    "(/,/,/,5X,'AXIAL LOAD VS SETTLEMENT CURVES',/,5X,'-------------------------------')";

// Q-w scratch, trend of a diameter head: IDIA.
inline constexpr std::string_view kVariationDiameter =
    "(/,/,/,8X,'VARIATION DIAMETER       =',I10)";
// Q-w scratch (and the t-z listing in the first case): D in ft or m, then DGH in ft or m.
inline constexpr std::string_view kShaftDiameterFt =
    "(8X,'SHAFT DIAMETER           =',F10.4,2X,'FT')";
inline constexpr std::string_view kShaftLengthFt =
    "(8X,'SHAFT LENGTH             =',F10.4,2X,'FT')";
inline constexpr std::string_view kShaftDiameterM =
    "(8X,'SHAFT DIAMETER           =',F10.4,2X,'M')";
inline constexpr std::string_view kShaftLengthM =
    "(8X,'SHAFT LENGTH             =',F10.4,2X,'M')";
// Q-w plot scratch, trend of a diameter head: IDIA, D in ft or m, 10.
inline constexpr std::string_view kQwPlotCurveRecord = "(I5,F10.2,I5)";

// Bound titles: t-z listing, Q-w scratch and the report tables.
inline constexpr std::string_view kTrendTitle = "(/,/,8X,'RESULT FROM TREND (AVERAGED) LINE')";
inline constexpr std::string_view kUpperTitle = "(/,/,8X,'RESULT FROM UPPER-BOUND LINE')";
inline constexpr std::string_view kLowerTitle = "(/,/,8X,'RESULT FROM LOWER-BOUND LINE')";
inline constexpr std::string_view boundTitle(int IBOUND)
{
    return IBOUND == 2 ? kUpperTitle : IBOUND == 3 ? kLowerTitle : kTrendTitle;
}

// TZDATA.DAT, every call, before the side curves.
inline constexpr std::string_view kTzDataNote =
    "(5X,'NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND ','AND CLAY LAYERS ONLY.',/,/)";

// Side curve listing: heading, then the unit line (LSTRESS, LLEN; TZDATA.DAT: LDISP, LSTRESS,
// LLEN).
inline constexpr std::string_view kSideCurveHeading =
    "(/,/,8X,'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ','TRANSFER   PILE MOVEMENT')";
inline constexpr std::string_view kSideCurveUnitsFt =
    "(11X,'NO.',6X,'POINTS',8X,'FT.',14X,A3,13X,A3,/)";
inline constexpr std::string_view kSideCurveUnitsM =
    "(11X,'NO.',6X,'POINTS',8X,' M.',14X,A3,13X,A3,/)";
inline constexpr std::string_view kSideCurveUnitsTzData =
    "(11X,'NO.',6X,'POINTS',8X,A3,14X,A3,13X,A3,/)";
// Curve number, 10, depth (t-z listing: ft or m; TZDATA.DAT: inches or m).
inline constexpr std::string_view kSideCurveRecord = "(8X,I5,I11,E16.4)";
// t-z plot scratch, first case trend: curve number, 10, depth in ft or m.
inline constexpr std::string_view kSideCurvePlotRecord = "(2I5,F10.2)";
// One point: t (psi or kPa), w (inches or m).
inline constexpr std::string_view kSideCurvePoint = "(40X,E17.4,E16.4)";

// Tip curve listing, Q-w scratch and TZDATA.DAT: heading with LFORCE, LLEN; points load, movement.
inline constexpr std::string_view kTipCurveHeading =
    "(/,8X,'TIP   LOAD',8X,'TIP MOVEMENT',/,12X,A3,15X,A3,/)";
inline constexpr std::string_view kTipCurvePoint = "(E18.4,E19.4)";

// TZDATA.DAT, per tip movement: page, heading, LLEN and LFORCE, TM and QT, column heading,
// its units (LDISP, LSTRESS, LFORCE, LFORCE, LFORCE, LLEN, LLEN, LLEN).
inline constexpr std::string_view kPageFeed = "('1')";
inline constexpr std::string_view kAssumedTipMovementHeading =
    "(/,/,/,8X,'ASSUMED TIP MOVEMENT',8X,'TIP   LOAD')";
inline constexpr std::string_view kAssumedTipMovementUnits = "(17X,A3,20X,A3)";
inline constexpr std::string_view kAssumedTipMovementRecord = "(E23.4,E23.4)";
inline constexpr std::string_view kElementTableHeading =
    "(/,/,/,5X,'DEPTH   LOAD',5X,'LOAD',6X,'TOTAL',6X,'AVG',5X,'COMP',7X,'TOTAL     AVG',/,11X,"
    "'TRANSFER   INCR',6X,'LOAD',7X,'LOAD',4X,'OF INCR    MVMNT     MVMNT')";
inline constexpr std::string_view kElementTableUnits =
    "(6X,A3,3X,A3,8X,A3,7X,A3,8X,A3,5X,A3,8X,A3,7X,A3)";
// Node row: depth, load, movement (the bottom of each element; the head after the last).
inline constexpr std::string_view kNodeRow = "(3X,F7.2,9X,10X,E10.3,20X,E10.3)";
// Element row: zm, t, dQ, Pm, c, wn.
inline constexpr std::string_view kElementRow = "(3X,F7.2,F9.2,E10.3,10X,2E10.3,10X,E10.3)";

// Load-distribution scratch, first case trend: zm (ft or m), Pm (tons or kN), wn (inches).
inline constexpr std::string_view kLoadDistributionRow = "(3(3X,E10.3))";

// Report: the bound's table and the defined-settlement table, units LFORCE, LLEN, LFORCE, LLEN,
// rows head load, head movement, tip load, tip movement.
inline constexpr std::string_view kDefinedSettlementsTitle =
    "(/,/,8X,'RESULT FOR DEFINED SETTLEMENTS ')";
inline constexpr std::string_view kLoadSettlementColumns =
    "(/,8X,'TOP  LOAD     TOP MOVEMENT       TIP LOAD  ',4X,'TIP  MOVEMENT')";
inline constexpr std::string_view kLoadSettlementUnits = "(11X,A3,13X,A3,14X,A3,12X,A3)";
inline constexpr std::string_view kLoadSettlementRow = "(E17.4,3E16.4)";

// CHART.DAT, per settlement after its element pass: the head element's zm, Pm, wn (inches,
// pounds); the other CHART.DAT records are free-format.
inline constexpr std::string_view kChartHeadElementRow = "(3X,E10.3,3X,E10.3,3X,E10.3)";

} // namespace quarn::engine
