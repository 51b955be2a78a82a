#pragma once

#include "base/real.h"
#include "core/mode_codes.h"

namespace quarn::engine {

// Project values the cases cannot be computed with; each is refused before the first case.
enum class CaseInputProblem {
    None,
    StemDiameter,    // no positive stem diameter
    BellRatio,       // a ratio of base to stem between -1 and 1, not 0
    Bell,            // a bell narrower than the stem or an angle outside 0 to 90 degrees
    FactorsOfSafety, // ASD with a factor of safety of 0 or less
};

// The run's values the checks read (ft, degrees).
struct CaseInputValues {
    Real DSTART = 0; // first stem diameter
    Real DIALIM = 0; // last stem diameter
    Real RATIO = 1;  // base over stem diameter
    Real BELANGL = 0;
    Int NLRFD = 0;   // a DesignMethod code
    Real FST = 0, FSB = 0;
};

CaseInputProblem caseInputProblem(const CaseInputValues& v);

// An increment of the capacity table of 0 or less (or not a number) is taken as one unit
// of length of the project.
bool reportIncrementUsable(Real PINC);

} // namespace quarn::engine
