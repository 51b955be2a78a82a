#include "capacity/case_checks.h"

#include "capacity/case_geometry.h"

#include <cmath>

namespace quarn::engine {

CaseInputProblem caseInputProblem(const CaseInputValues& v)
{
    if (!(v.DSTART > 0) || !std::isfinite(v.DSTART) || !std::isfinite(v.DIALIM))
        return CaseInputProblem::StemDiameter;
    if (baseNarrowerThanStem(v.RATIO))
        return CaseInputProblem::BellRatio;
    if (isBelled(v.RATIO) && !bellIsBuildable(v.RATIO, v.BELANGL))
        return CaseInputProblem::Bell;
    if (v.NLRFD != kLrfd && (!(v.FST > 0) || !(v.FSB > 0)))
        return CaseInputProblem::FactorsOfSafety;
    return CaseInputProblem::None;
}

bool reportIncrementUsable(Real PINC) { return PINC > 0 && std::isfinite(PINC); }

} // namespace quarn::engine
