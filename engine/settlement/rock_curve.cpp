#include "settlement/rock_curve.h"

#include "core/units.h"

#include <cmath>

namespace quarn::engine {

std::string_view loadSetColumnName(LoadSetColumn column)
{
    switch (column) {
    case LoadSetColumn::TopLoad: return "TOP LOAD";
    case LoadSetColumn::TopMovement: return "TOP MOVEMENT";
    case LoadSetColumn::TipLoad: return "TIP LOAD";
    case LoadSetColumn::TipMovement: return "TIP MOVEMENT";
    }
    return "";
}

std::string_view singleCurveHeading(const std::string& UNITS)
{
    return isEnglish(UNITS) ? kSingleCurveHeadingEnglish : kSingleCurveHeadingSI;
}

Real rockMovementToOutput(Real feet, bool english)
{
    return english ? feet * 12.0f : feet / kMetresToFeet;
}

Real rockLoadToOutput(Real tons, bool english) { return english ? tons : tons * 8.896f; }

void convertRockCurveToOutput(LoadSetCurve& curve, bool english)
{
    for (LoadSetPoint& p : curve) {
        p.topLoad = rockLoadToOutput(p.topLoad, english);
        p.topMovement = rockMovementToOutput(p.topMovement, english);
        p.tipLoad = rockLoadToOutput(p.tipLoad, english);
        p.tipMovement = rockMovementToOutput(p.tipMovement, english);
    }
}

std::vector<NonFiniteValue> replaceNonFinite(LoadSetCurve& curve, Int caseNumber, Real depth)
{
    std::vector<NonFiniteValue> found;
    auto check = [&](Real& v, Int point, LoadSetColumn column) {
        if (!std::isfinite(v)) {
            found.push_back({caseNumber, std::isfinite(depth) ? depth : 0.0f, point, column});
            v = 0.0f;
        }
    };
    for (int i = 0; i < kLoadSetPoints; ++i) {
        check(curve[i].topLoad, i + 1, LoadSetColumn::TopLoad);
        check(curve[i].topMovement, i + 1, LoadSetColumn::TopMovement);
        check(curve[i].tipLoad, i + 1, LoadSetColumn::TipLoad);
        check(curve[i].tipMovement, i + 1, LoadSetColumn::TipMovement);
    }
    return found;
}

Real noteDepth(Real DGH, bool english) { return english ? DGH : DGH / kMetresToFeet; }

} // namespace quarn::engine
