#include "output/tz_bound_parts.h"

#include "output/tz_layouts.h"

namespace quarn::engine {

namespace {

void tableHeading(Channels& ch, const TzUnitLabels& u)
{
    out(ch, Channel::Report, kLoadSettlementColumns);
    out(ch, Channel::Report, kLoadSettlementUnits, {u.LFORCE, u.LLEN, u.LFORCE, u.LLEN});
}

void tableRow(Channels& ch, const LoadSettlementPoint& p)
{
    out(ch, Channel::Report, kLoadSettlementRow,
        {p.topLoad, p.topMovement, p.tipLoad, p.tipMovement});
}

} // namespace

void writeTzReportTable(Channels& ch, const TzBoundResult& r)
{
    out(ch, Channel::Report, boundTitle(r.IBOUND));
    tableHeading(ch, r.labels);
    for (const LoadSettlementPoint& p : r.LOADSET)
        tableRow(ch, p);
}

void writeTzDefinedSettlements(Channels& ch, const TzCallPlace& place, const TzBoundResult& r)
{
    const DesignChartResult& c = r.charts;
    bool all = true;
    for (std::size_t i = 0; i < c.settlements.size(); ++i) {
        const DefinedSettlement& d = c.settlements[i];
        if (i == 0)
            outFree(ch, Channel::Chart,
                    {place.NPOINTPD, place.NPT, c.DDIA, c.DLEN, place.IDIA, place.ILEN});
        outFree(ch, Channel::Chart, {place.IDIA, c.DDIA, d.tm, c.tipArea});
        if (!d.pass.ok() || d.pass.rows.empty()) {
            all = false; // the bound's warning tells why the chart stops here
            break;
        }
        const ElementRow& head = d.pass.rows.back();
        out(ch, Channel::Chart, kChartHeadElementRow, {head.zm, head.Pm, head.wn});
    }
    if (!all)
        return;
    out(ch, Channel::Report, kDefinedSettlementsTitle);
    tableHeading(ch, r.labels);
    for (const DefinedSettlement& d : c.settlements)
        tableRow(ch, d.out);
}

} // namespace quarn::engine
