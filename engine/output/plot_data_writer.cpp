#include "output/plot_data_writer.h"

#include "core/mode_codes.h"
#include "core/units.h"
#include "output/finite_output.h"
#include "output/plot_data_layouts.h"
#include "settlement/rock_curve.h"
#include "settlement/rock_stage.h"
#include "text/channels.h"

#include <algorithm>
#include <cmath>

namespace quarn::engine {

namespace {

constexpr const char* kDepthRowValue = "CAPACITY VALUE";
constexpr const char* kLoadSettlementValue = "LOAD-SETTLEMENT VALUE";

Real caseDepthInOutputUnits(const RunState& rs, const CaseContext& cs)
{
    return isEnglish(rs.UNITS) ? cs.caseLength : cs.caseLength / kMetresToFeet;
}

void writeDepthRows(RunState& rs, const CaseContext& cs)
{
    const Real firstDepth = cs.NPT > 0 ? cs.points(1).length : 0.0f;
    out(rs.ch, Channel::PlotData, kPlotZeroRowsLayout,
        {finiteForOutput(rs, firstDepth, kDepthRowValue, cs.caseNumber, 0.0f)});
    const Layout& row = rs.ch.layouts().get(kPlotDepthRowLayout);
    for (Int r = 1; r <= cs.NPT; ++r) {
        std::array<Real, 7> v = plotDepthRow(rs, cs, r);
        const Real depth = std::isfinite(v[0]) ? v[0] : 0.0f;
        for (Real& x : v)
            x = finiteForOutput(rs, x, kDepthRowValue, cs.caseNumber, depth);
        out(rs.ch, Channel::PlotData, row, {v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
    }
}

std::array<Real, 4> loadSettlementRow(RunState& rs, const CaseContext& cs, Int bound, int point)
{
    const LoadSetPoint& p = rs.LOADSET.bound(bound)[static_cast<std::size_t>(point)];
    const Real depth = caseDepthInOutputUnits(rs, cs);
    const auto f = [&](Real v) { return finiteForOutput(rs, v, kLoadSettlementValue, cs.caseNumber, depth); };
    return {f(p.topLoad), f(p.topMovement), f(p.tipLoad), f(p.tipMovement)};
}

void writeLoadSettlementRow(RunState& rs, const std::array<Real, 4>& v)
{
    out(rs.ch, Channel::PlotData, kPlotLoadSettlementRowLayout, {v[0], v[1], v[2], v[3]});
}

// The proposed length lies below the deepest row: the tip there could not be computed.
void noteShortProfile(RunState& rs, const CaseContext& cs)
{
    if (rs.METHOD != kShaftLengthGiven)
        return;
    const Real lastDepth = cs.NPT > 0 ? cs.points(cs.NPT).length : 0.0f;
    if (caseDepthInOutputUnits(rs, cs) > lastDepth)
        out(rs.ch, Channel::Console, kProfileTooShortForTipNote);
}

} // namespace

namespace {

std::array<Real, 7> storedDepthRow(const RunState& rs, const CapacityPoint& p)
{
    if (rs.NLRFD == kLrfd)
        return {p.length, p.QS, p.QB, p.QU, p.QSF, p.QBF, p.QSF + p.QBF};
    return {p.length, p.QS, p.QB, p.QU, p.QS / rs.FST, p.QB / rs.FSB, p.col7};
}

} // namespace

std::array<Real, 7> plotDepthRow(const RunState& rs, const CaseContext& cs, Int r)
{
    const std::array<Real, 7> row = storedDepthRow(rs, cs.points(r));
    if (rs.METHOD != kShaftLengthGiven || r != cs.NPT)
        return row;
    const Real length = caseDepthInOutputUnits(rs, cs);
    // Below the length by more than the rounding of a length converted to metres and back.
    if (!(row[0] - length > 1e-5f * std::max(Real(1), length)))
        return row;
    // The first row is reached from the origin, as in the report's table.
    const std::array<Real, 7> before = r > 1 ? storedDepthRow(rs, cs.points(r - 1)) : std::array<Real, 7>{};
    if (!(before[0] < length))
        return row;
    const Real t = (length - before[0]) / (row[0] - before[0]);
    std::array<Real, 7> cut;
    for (std::size_t i = 0; i < cut.size(); ++i)
        cut[i] = before[i] + (row[i] - before[i]) * t;
    cut[0] = length;
    return cut;
}

Int caseBoundCount(const RunState& rs, const CaseContext& cs)
{
    const Int tipCode = static_cast<Int>(rs.layers.KSOIL(cs.ITIP));
    return loadSettlementMethod(tipCode) == LoadSettlementMethod::TzAnalysis ? kBounds : 0;
}

void WriteCasePlotData(RunState& rs, const CaseContext& cs)
{
    const Int bounds = caseBoundCount(rs, cs);
    if (cs.writePlotBlock) {
        outFree(rs.ch, Channel::PlotData, {cs.NCASE, cs.NPT + 2, bounds});
        writeDepthRows(rs, cs);
    }
    noteShortProfile(rs, cs);

    if (bounds <= 1) {
        out(rs.ch, Channel::Report, singleCurveHeading(rs.UNITS));
        for (int k = 0; k < kLoadSetPoints; ++k) {
            const std::array<Real, 4> v = loadSettlementRow(rs, cs, 1, k);
            if (cs.writePlotBlock)
                writeLoadSettlementRow(rs, v);
            out(rs.ch, Channel::Report, kSingleCurveRowLayout, {v[0], v[1]});
        }
    } else if (cs.writePlotBlock) {
        for (Int b = 1; b <= kBounds; ++b)
            for (int k = 0; k < kLoadSetPoints; ++k)
                writeLoadSettlementRow(rs, loadSettlementRow(rs, cs, b, k));
    }
}

} // namespace quarn::engine
