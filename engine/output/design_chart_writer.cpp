#include "output/finite_output.h"

#include "core/units.h"
#include "output/plot_data_layouts.h"
#include "output/plot_data_writer.h"
#include "text/channels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarn::engine {

namespace {

struct ChartCounts {
    Int settlements = 0;
    Int diameters = 0;
    Int lengths = 0;
};

// The cases the loop computed, never more than the storage holds.
ChartCounts chartCounts(const RunState& rs)
{
    return {std::clamp<Int>(rs.NPOINTPD, 0, kMaxChartSettlements), std::clamp<Int>(rs.NDIA, 0, kMaxDiameters),
            std::clamp<Int>(rs.ILEN, 0, kMaxLengths)};
}

// Values of the chart storage are checked once, so the block and the tables agree.
Real finiteChartValue(RunState& rs, Real v, Int i, Int j, Int k)
{
    if (std::isfinite(v))
        return v;
    out(rs.ch, Channel::RunNotes, kChartNotFiniteNoteLayout, {i, j, k});
    markNotFinite(rs);
    return 0.0f;
}

void sanitizeCharts(RunState& rs, const ChartCounts& n)
{
    for (Int j = 1; j <= n.diameters; ++j)
        rs.LOADSET.DDIA(j) = finiteChartValue(rs, rs.LOADSET.DDIA(j), 0, j, 0);
    for (Int k = 1; k <= n.lengths; ++k)
        rs.CHARTS.DLEN(k) = finiteChartValue(rs, rs.CHARTS.DLEN(k), 0, 0, k);
    for (Int i = 1; i <= n.settlements; ++i) {
        rs.PDSETT(i) = finiteChartValue(rs, rs.PDSETT(i), i, 0, 0);
        for (Int j = 1; j <= n.diameters; ++j)
            for (Int k = 1; k <= n.lengths; ++k)
                rs.CHARTS.QCHART(i)(j)(k) = finiteChartValue(rs, rs.CHARTS.QCHART(i)(j)(k), i, j, k);
    }
}

void writeChartBlock(RunState& rs, const ChartCounts& n, bool english)
{
    outFree(rs.ch, Channel::PlotData, {n.settlements, n.diameters, n.lengths});
    for (Int i = 1; i <= n.settlements; ++i) {
        outFree(rs.ch, Channel::PlotData, {rs.PDSETT(i)});
        for (Int j = 1; j <= n.diameters; ++j) {
            const Real d = rs.LOADSET.DDIA(j);
            out(rs.ch, Channel::PlotData, kChartDiameterLayout, {english ? d : d * 0.0254f});
            for (Int k = 1; k <= n.lengths; ++k)
                outFree(rs.ch, Channel::PlotData, {rs.CHARTS.DLEN(k), rs.CHARTS.QCHART(i)(j)(k)});
        }
    }
}

void writeChartTables(RunState& rs, const ChartCounts& n, bool english)
{
    const Real inchesPerUnit = english ? 12.0f : 39.37f;
    const Real poundsPerUnit = english ? kPoundsPerTon : 224.8201f;
    out(rs.ch, Channel::Report, kDesignChartHeading);
    for (Int i = 1; i <= n.settlements; ++i) {
        out(rs.ch, Channel::Report, english ? kChartSettlementEnglish : kChartSettlementSI, {rs.PDSETT(i)});
        for (Int first = 1; first <= n.diameters; first += kChartColumns) {
            const Int last = std::min<Int>(first + kChartColumns - 1, n.diameters);
            out(rs.ch, Channel::Report, english ? kChartBlockHeadEnglish : kChartBlockHeadSI);
            std::vector<Value> diameters;
            for (Int j = first; j <= last; ++j)
                diameters.emplace_back(rs.LOADSET.DDIA(j) / inchesPerUnit);
            out(rs.ch, Channel::Report, english ? kChartDiametersEnglish : kChartDiametersSI, diameters);
            out(rs.ch, Channel::Report, english ? kChartLoadHeadEnglish : kChartLoadHeadSI);
            // Shortest length first.
            for (Int k = n.lengths; k >= 1; --k) {
                std::vector<Value> row{Value(rs.CHARTS.DLEN(k) / inchesPerUnit)};
                for (Int j = first; j <= last; ++j)
                    row.emplace_back(rs.CHARTS.QCHART(i)(j)(k) / poundsPerUnit);
                out(rs.ch, Channel::Report, kChartRowLayout, row);
            }
        }
    }
}

} // namespace

void WriteDesignCharts(RunState& rs)
{
    if (rs.IChart < 1)
        return;
    const ChartCounts n = chartCounts(rs);
    const bool english = isEnglish(rs.UNITS);
    sanitizeCharts(rs, n);
    writeChartBlock(rs, n, english);
    writeChartTables(rs, n, english);
}

} // namespace quarn::engine
