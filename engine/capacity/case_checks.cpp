#include "capacity/case_checks.h"

#include "capacity/case_geometry.h"

#include <cmath>

namespace quarn::engine {

CaseInputProblem caseInputProblem(const RunState& rs)
{
    if (!(rs.DSTART > 0) || !std::isfinite(rs.DSTART) || !std::isfinite(rs.DIALIM))
        return CaseInputProblem::StemDiameter;
    if (isBelled(rs.RATIO) && !bellIsBuildable(rs.RATIO, rs.BELANGL))
        return CaseInputProblem::Bell;
    if (rs.NLRFD != 1 && (!(rs.FST > 0) || !(rs.FSB > 0)))
        return CaseInputProblem::FactorsOfSafety;
    return CaseInputProblem::None;
}

void writeCaseInputRefusal(RunState& rs, CaseInputProblem problem)
{
    const char* layout = nullptr;
    switch (problem) {
    case CaseInputProblem::None:
        return;
    case CaseInputProblem::StemDiameter:
        layout = kStemDiameterRefused;
        break;
    case CaseInputProblem::Bell:
        layout = kBellRefused;
        break;
    case CaseInputProblem::FactorsOfSafety:
        layout = kFactorsOfSafetyRefused;
        break;
    }
    out(rs.ch, Channel::RunNotes, layout);
    out(rs.ch, Channel::Report, layout);
}

void settleReportIncrement(RunState& rs)
{
    if (rs.PINC > 0 && std::isfinite(rs.PINC))
        return;
    rs.PINC = 1.0f;
    out(rs.ch, Channel::RunNotes, kReportIncrementWarning, {isEnglish(rs.UNITS) ? "FT" : "M"});
}

void writeCaseLimitWarning(RunState& rs) { out(rs.ch, Channel::RunNotes, kCaseLimitWarning); }

} // namespace quarn::engine
