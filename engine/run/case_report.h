#pragma once

#include "base/real.h"
#include "core/run_state.h"

namespace quarn::engine {

// What the report and the run notes show of a case before its capacity table.
struct CaseHeadingValues {
    Int caseNumber = 0;
    Int ILEN = 1, IDIA = 1;
    Real D = 0, Bb = 0, H = 0, BELANGL = 0;
    Real TOPLENG = 0, BS = 0;
    Real steelArea = 0; // sq in
    Real EPILE = 0;     // as read
    Real V0 = 0;        // cu yd
    Real DGH = 0;       // ft
};

// The case heading, the drilled-shaft block, the shaft length (given length only), the
// legend and the column heading of the capacity table. Lengths in ft; SI projects print
// them converted, nothing stored changes.
void writeCaseHeadings(RunState& rs, const CaseHeadingValues& v);

// The note after the last case of a profile that ends in soft shale.
void writeSoftShaleNote(RunState& rs);

inline constexpr const char* kCaseHeading =
    "(/,/,/,5X,'- CASE ANALYZED      : ',I5,/,5X,'  VARIATION LENGTH   : ',I5,/,5X,'  VARIATION DIAMETER : ',I5)";
inline constexpr const char* kShaftInfoHeading = "(/,/,/,5X,'DRILLED SHAFT INFORMATION',/,/,5X,'-------------------------')";

inline constexpr const char* kShaftInfoEnglish =
    "(/,6X,'DIAMETER OF STEM          =',F9.3,2X,'FT.',/,1X,5X,'DIAMETER OF BASE          =',F9.3,2X,'FT.',/,"
    "1X,5X,'END OF STEM TO BASE       =',F9.3,2X,'FT.',/,1X,5X,'ANGLE OF BELL             =',F9.3,2X,'DEG.',/,"
    "1X,5X,'IGNORED TOP PORTION       =',F9.3,2X,'FT.',/,1X,5X,'IGNORED BOTTOM PORTION    =',F9.3,2X,'FT.',/,"
    "1X,5X,'AREA OF ONE PERCENT STEEL =',F9.3,2X,'SQ.IN.',/,1X,5X,'ELASTIC MODULUS, Ec       =',E10.3,1X,"
    "'LB/SQ IN',/,1X,5X,'VOLUME OF UNDERREAM       =',F9.3,2X,'CU.YDS.')";
inline constexpr const char* kShaftNotesEnglish =
    "(/,6X,'DIAMETER OF STEM          =',F9.3,2X,'FT.',/,1X,5X,'DIAMETER OF BASE          =',F9.3,2X,'FT.')";
inline constexpr const char* kShaftInfoSI =
    "(/,6X,'DIAMETER OF STEM          =',F9.3,2X,'M',/,1X,5X,'DIAMETER OF BASE          =',F9.3,2X,'M',/,"
    "1X,5X,'END OF STEM TO BASE       =',F9.3,2X,'M',/,1X,5X,'ANGLE OF BELL             =',F9.3,2X,'DEG.',/,"
    "1X,5X,'IGNORED TOP PORTION       =',F9.3,2X,'M',/,1X,5X,'IGNORED BOTTOM PORTION    =',F9.3,2X,'M',/,"
    "1X,5X,'AREA OF ONE PERCENT STEEL =',F9.3,2X,'SQ. M',/,1X,5X,'ELASTIC MODULUS, Ec       =',E10.3,1X,"
    "'KN/SQ M',/,1X,5X,'VOLUME OF UNDERREAM       =',F9.3,2X,'CU. M')";
inline constexpr const char* kShaftNotesSI =
    "(/,6X,'DIAMETER OF STEM          =',F9.3,2X,'M',/,1X,5X,'DIAMETER OF BASE          =',F9.3,2X,'M')";
inline constexpr const char* kShaftLengthEnglish = "(6X,'SHAFT LENGTH              =',F9.3,2X,'FT.')";
inline constexpr const char* kShaftLengthSI = "(6X,'SHAFT LENGTH              =',F9.3,2X,'M')";

inline constexpr const char* kLegendLrfd =
    "(/,/,5X,'PREDICTED RESULTS',/,5X,'-----------------',/,/,5X,'QS      = ULTIMATE SIDE RESISTANCE;',/,"
    "5X,'QB      = ULTIMATE BASE RESISTANCE;',/,5X,'WT      = WEIGHT OF DRILLED SHAFT (UPLIFT CAPACITY ONLY);',/,"
    "5X,'QU      = TOTAL ULTIMATE RESISTANCE;',/,5X,'LRFD QS = TOTAL SIDE FRICTION USING LRFD RESISTANCE FACTOR',/,"
    "5X,'          TO THE ULTIMATE SIDE RESISTANCE;',/,5X,'LRFD QB = TOTAL BASE BEARING USING LRFD RESISTANCE FACTOR',/,"
    "5X,'          TO THE ULTIMATE BASE RESISTANCE',/,5X,'LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR.')";
inline constexpr const char* kLegendAsd =
    "(/,/,/,5X,'PREDICTED RESULTS',/,5X,'-----------------',/,/,5X,'QS     = ULTIMATE SIDE RESISTANCE;',/,"
    "5X,'QB     = ULTIMATE BASE RESISTANCE;',/,5X,'WT     = WEIGHT OF DRILLED SHAFT (FOR UPLIFT CAPACITY ONLY);',/,"
    "5X,'QU     = TOTAL ULTIMATE RESISTANCE;',/,5X,'QBD    = TOTAL ALLOWABLE LOAD USING A FACTOR OF SAFETY',/,"
    "5X,'         APPLIED TO THE ULTIMATE BASE RESISTANCE;',/,5X,'QDN    = TOTAL ALLOWABLE LOAD USING FACTORS OF SAFETY',/,"
    "5X,'         APPLIED TO THE ULTIMATE SIDE RESISTANCE AND',/,5X,'         THE ULTIMATE BASE RESISTANCE.')";

// Column headings by units (English, SI), KCYCL (1 compression, 2 uplift) and NLRFD (1 LRFD).
const char* capacityColumnHeading(bool english, bool uplift, bool lrfd);

inline constexpr const char* kSoftShaleNote =
    "(/,/,'ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)',/,"
    "'------------------------------------------------------------',/,"
    "'IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS',/,"
    "'CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS',/,"
    "'GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY',/,'IN END BEARING.')";

} // namespace quarn::engine
