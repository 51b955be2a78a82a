#include "run/case_report.h"

#include "core/mode_codes.h"
#include "core/units.h"

namespace quarn::engine {

namespace {

constexpr Real kSqMPerSqIn = 0.00064516f;
constexpr Real kCuYdPerCuM = 1.3078f;

// Every heading also goes to the console channel, which no one reads.
void toReportAndConsole(RunState& rs, const char* layout, std::initializer_list<Value> v)
{
    out(rs.ch, Channel::Report, layout, v);
    out(rs.ch, Channel::Console, layout, v);
}

} // namespace

const char* capacityColumnHeading(bool english, bool uplift, bool lrfd)
{
    static const char* const kHeadings[8] = {
        "(/,5X,'LENGTH',2X,'VOLUME',5X,'QS',6X,'QB',6X,'QU',7X,'QBD',6X,'QDN',6X,'QU/VOLUME',/,5X,' (FT) ',2X,"
        "'(CU.YDS)',1X,'(TONS)',3X,'(TONS)',2X,'(TONS)',3X,'(TONS)',3X,'(TONS)',2X,'(TONS/CU.YDS)')",
        "(/,5X,'LENGTH',2X,'VOLUME',5X,'QS',6X,'QB',6X,'QU',5X,'LRFD QS',2X,'LRFD QB',3X,'LRFD QU',/,5X,' (FT) ',2X,"
        "'(CU.YDS)',1X,'(TONS)',3X,'(TONS)',2X,'(TONS)',3X,'(TONS)',3X,'(TONS)',4X,'(TONS)')",
        "(/,5X,'LENGTH',2X,'VOLUME',5X,'QS',6X,'WT',6X,'QU',7X,'QBD',6X,'QDN',6X,'QU/VOLUME',/,5X,' (FT) ',2X,"
        "'(CU.YDS)',1X,'(TONS)',3X,'(TONS)',2X,'(TONS)',3X,'(TONS)',3X,'(TONS)',2X,'(TONS/CU.YDS)')",
        "(/,5X,'LENGTH',2X,'VOLUME',5X,'QS',6X,'WT',6X,'QU',5X,'LRFD QS',6X,'WT',3X,'LRFD QU',/,5X,' (FT) ',2X,"
        "'(CU.YDS)',1X,'(TONS)',3X,'(TONS)',2X,'(TONS)',3X,'(TONS)',3X,'(TONS)',4X,'(TONS)')",
        "(/,5X,'LENGTH',2X,'VOLUME',4X,'QS',5X,'QB',8X,'QU',7X,'QBD',5X,'QDN',5X,'QU/VOLUME',/,6X,'( M ) ',1X,"
        "'(CU.M ) ',1X,'( KN )',3X,'( KN )',2X,'( KN )',3X,'( KN )',3X,'( KN )',2X,'( KN /CU.M) ')",
        "(/,5X,'LENGTH',2X,'VOLUME',4X,'QS',5X,'QB',8X,'QU',6X,'LRFD QS',2X,'LRFD QB',3X,'LRFD QU',/,6X,'( M ) ',1X,"
        "'(CU.M ) ',1X,'( KN )',3X,'( KN )',2X,'( KN )',3X,'( KN )',3X,'( KN )',2X,'( KN ) ')",
        "(/,5X,'LENGTH',2X,'VOLUME',4X,'QS',5X,'WT',8X,'QU',7X,'QBD',5X,'QDN',5X,'QU/VOLUME',/,6X,'( M ) ',1X,"
        "'(CU.M ) ',1X,'( KN )',3X,'( KN )',2X,'( KN )',3X,'( KN )',3X,'( KN )',2X,'( KN /CU.M) ')",
        "(/,5X,'LENGTH',2X,'VOLUME',4X,'QS',5X,'WT',8X,'QU',6X,'LRFD QS',2X,'LRFD QB',3X,'LRFD QU',/,6X,'( M ) ',1X,"
        "'(CU.M ) ',1X,'( KN )',3X,'( KN )',2X,'( KN )',3X,'( KN )',3X,'( KN )',2X,'( KN ) ')",
    };
    return kHeadings[(english ? 0 : 4) + (uplift ? 2 : 0) + (lrfd ? 1 : 0)];
}

void writeCaseHeadings(RunState& rs, const CaseHeadingValues& v)
{
    const bool english = isEnglish(rs.UNITS);
    out(rs.ch, Channel::RunNotes, kCaseHeading, {v.caseNumber, v.ILEN, v.IDIA});
    rs.ch.writeLine(Channel::RunNotes, "");
    toReportAndConsole(rs, kCaseHeading, {v.caseNumber, v.ILEN, v.IDIA});
    toReportAndConsole(rs, kShaftInfoHeading, {});

    const auto m = [](Real ft) { return ft / kMetresToFeet; };
    if (english) {
        toReportAndConsole(rs, kShaftInfoEnglish,
                           {v.D, v.Bb, v.H, v.BELANGL, v.TOPLENG, v.BS, v.steelArea, v.EPILE, v.V0});
        out(rs.ch, Channel::RunNotes, kShaftNotesEnglish, {v.D, v.Bb});
    } else {
        toReportAndConsole(rs, kShaftInfoSI,
                           {m(v.D), m(v.Bb), m(v.H), v.BELANGL, m(v.TOPLENG), m(v.BS),
                            v.steelArea * kSqMPerSqIn, v.EPILE, v.V0 / kCuYdPerCuM});
        out(rs.ch, Channel::RunNotes, kShaftNotesSI, {m(v.D), m(v.Bb)});
    }
    if (rs.METHOD == kShaftLengthGiven) {
        const char* layout = english ? kShaftLengthEnglish : kShaftLengthSI;
        const Real length = english ? v.DGH : m(v.DGH);
        toReportAndConsole(rs, layout, {length});
        out(rs.ch, Channel::RunNotes, layout, {length});
    }
    const bool lrfd = rs.NLRFD == kLrfd;
    toReportAndConsole(rs, lrfd ? kLegendLrfd : kLegendAsd, {});
    toReportAndConsole(rs, capacityColumnHeading(english, rs.KCYCL == kUplift, lrfd), {});
}

void writeSoftShaleNote(RunState& rs) { out(rs.ch, Channel::Report, kSoftShaleNote); }

} // namespace quarn::engine
