#include "output/tz_bound_writer.h"

#include "output/tz_file_names.h"
#include "output/tz_layouts.h"

namespace quarn::engine {

void writeTzRunHeadings(Channels& ch)
{
    out(ch, Channel::QwScratch, kQwScratchHeading);
    out(ch, Channel::TzListing, kTzListingHeading);
}

void writeTzMessages(Channels& ch, const TzMessages& messages)
{
    for (const TzMessage& m : messages) {
        const std::string_view layout = m.layout();
        auto write = [&](Channel c) {
            switch (m.kind) {
            case TzMessageKind::BeyondStrengthCurve:
            case TzMessageKind::TipBeyondStrengthCurve: out(ch, c, layout, {m.depth}); break;
            case TzMessageKind::NoConvergence:
            case TzMessageKind::NotFinite: out(ch, c, layout, {m.bound, m.tipMovement, m.depth}); break;
            case TzMessageKind::NoElements: out(ch, c, layout); break;
            }
        };
        write(Channel::Report);
        if (m.toRunNotes)
            write(Channel::RunNotes);
    }
}

// Rewritten whole each time, so it always holds the count of the curves written so far.
void writeTzDiam(RunState& rs)
{
    rs.ch.openWrite(Channel::TzDiam, kTzDiamFileName);
    outFree(rs.ch, Channel::TzDiam, {rs.tzPlot.qwCurves});
    rs.ch.close(Channel::TzDiam);
    rs.tzPlot.qwCountWritten = true;
}

void completeTzPlotSections(RunState& rs)
{
    TzPlotSections& s = rs.tzPlot;
    if (rs.PrintTZCurves == 1 && !s.additionalCountWritten) {
        outFree(rs.ch, Channel::TzPlotScratch, {Int{0}});
        s.additionalCountWritten = true;
    }
    if (!s.sideCountWritten) {
        outFree(rs.ch, Channel::TzPlotScratch, {Int{0}});
        s.sideCountWritten = true;
    }
    if (!s.qwCountWritten)
        writeTzDiam(rs);
}

} // namespace quarn::engine
