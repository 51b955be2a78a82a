#include "settlement/tip_curve.h"

#include "settlement/tz_messages.h"

namespace quarn::engine {

TipCurveSelection selectTipCurve(Int tipCode, const StrengthTable& table, Real zt, Real Dq,
                                 Real Qult, Int IBOUND)
{
    TipCurveSelection s;
    if (tipCode < 1)
        return s;
    if (tipCode != kSandCode && tipBeyondStrengthTable(table, zt)) {
        s.status = kStatusTipBelowProfile;
        return s;
    }
    const bool sandTip = tipCode == kSandCode || tipCode == 8 || tipCode == 9;
    if (sandTip)
        SandQwCurve(s.curve, Dq, Qult, IBOUND);
    else
        ClayQwCurve(s.curve, Dq, Qult, IBOUND);
    s.built = true;
    return s;
}

} // namespace quarn::engine
