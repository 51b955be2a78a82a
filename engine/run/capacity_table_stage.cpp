#include "run/capacity_table_stage.h"

#include "core/mode_codes.h"
#include "run/case_messages.h"
#include "capacity/walk_messages.h"
#include "core/units.h"

#include <cstddef>

namespace quarn::engine {

namespace {

void printRow(Channels& ch, const CapacityPoint& p, bool english, bool toReport)
{
    const char* layout = english ? kCapacityRowEnglish : kCapacityRowSI;
    const std::initializer_list<Value> v = {p.length, p.V, p.QS, p.QB, p.QU, p.col6, p.col7, p.col8};
    out(ch, Channel::Console, layout, v);
    if (toReport)
        out(ch, Channel::Report, layout, v);
}

// The rows and the hand-over values the table filled; with NotFinite the run ends before
// the tip depth and the tip's ultimate value are handed on.
void handOver(const CapacityTableResult& r, RunState& rs, CaseContext& cs)
{
    cs.NPT = static_cast<Int>(r.points.size());
    for (std::size_t k = 0; k < r.points.size(); ++k) {
        cs.points(static_cast<int>(k) + 1) = r.points[k];
        cs.rows(static_cast<int>(k) + 1) = r.rows[k];
    }
    cs.IFOUND = r.IFOUND;
    cs.ITIP = r.ITIP;
    cs.tipRecords = r.tipRecords;
    cs.lastLength = r.lastLength;
    cs.lastQS = r.lastQS;
    cs.lastQB = r.lastQB;
    cs.lastRow = r.lastRow;
    if (r.stop == CapacityTableStop::NotFinite)
        return;
    cs.TZTIP = r.TZTIP;
    cs.TZQULT = r.TZQULT;
    rs.ITIP = cs.ITIP;
    cs.rockOrGravelLayersToTip = r.rockOrGravelLayersToTip;
}

} // namespace

CapacityTableInput capacityTableInputFor(const RunState& rs, const CaseContext& cs)
{
    CapacityTableInput in;
    in.english = isEnglish(rs.UNITS);
    in.lrfd = rs.NLRFD == kLrfd;
    in.uplift = rs.KCYCL == kUplift;
    in.METHOD = rs.METHOD;
    in.BS = cs.walk.BS;
    in.HBELL = cs.HBELL;
    in.DIAM = cs.DIAM;
    in.N2B = cs.walk.N2B;
    in.TOPLENG = rs.TOPLENG;
    in.WTD = rs.WTD;
    in.FST = rs.FST;
    in.FSB = rs.FSB;
    in.P = rs.P;
    in.DGH = rs.DGH;
    in.PINC = rs.PINC;
    in.ITIP = cs.ITIP;
    return in;
}

Int capacityTableStatus(CapacityTableStop stop)
{
    switch (stop) {
    case CapacityTableStop::Complete: return 0;
    case CapacityTableStop::NotFinite: return kStatusFailed;
    case CapacityTableStop::DesignLoadNotReached:
    case CapacityTableStop::GivenLengthNotReached: return kStatusNeedAnotherLayer;
    }
    return 0;
}

void writeCapacityTable(Channels& ch, const CapacityTableResult& r, bool english, Int METHOD, Int caseNumber)
{
    if (r.tooShallow)
        out(ch, Channel::RunNotes, kSoilDepthTooShallow);
    for (const CapacityPoint& p : r.points)
        printRow(ch, p, english, METHOD == kDesignLoadGiven);
    if (r.stop == CapacityTableStop::NotFinite) {
        out(ch, Channel::RunNotes, kValueNotFinite, {caseNumber, r.notFiniteLength});
        out(ch, Channel::Report, kValueNotFinite, {caseNumber, r.notFiniteLength});
        return;
    }
    for (const CapacityPoint& p : r.interpolated)
        printRow(ch, p, english, true);

    copyCaseMessages(ch);

    if (r.stop == CapacityTableStop::DesignLoadNotReached) {
        for (Channel c : {Channel::Console, Channel::RunNotes, Channel::Report})
            out(ch, c, kNeedAnotherLayer);
    } else if (r.stop == CapacityTableStop::GivenLengthNotReached) {
        for (Channel c : {Channel::Console, Channel::RunNotes, Channel::Report}) {
            out(ch, c, kGivenLengthTooDeep);
            out(ch, c, kNeedAnotherLayer);
        }
    }
}

CapacityTableStop CapacityTableStage(RunState& rs, CaseContext& cs)
{
    const CapacityTableInput in = capacityTableInputFor(rs, cs);
    const CapacityTableResult r = capacityTable(rs.layers, cs.walk.perLength, in);
    if (in.uplift && r.rowsComputed())
        rs.FSB = 1.0f; // uplift takes no factor of safety on the tip
    handOver(r, rs, cs);
    writeCapacityTable(rs.ch, r, in.english, rs.METHOD, cs.caseNumber);
    return r.stop;
}

} // namespace quarn::engine
