#include "settlement/tip_curve.h"

#include "core/soil_type.h"
#include "settlement/tz_messages.h"

namespace quarn::engine {

TipCurveSelection selectTipCurve(Int tipCode, const StrengthTable& table, Real zt, Real Dq,
                                 Real Qult, Int IBOUND)
{
    TipCurveSelection s;
    if (tipCode < kSand)
        return s;
    if (tipCode != kSand && tipBeyondStrengthTable(table, zt)) {
        s.status = kStatusTipBelowProfile;
        return s;
    }
    if (usesSandTipCurve(tipCode))
        SandQwCurve(s.curve, Dq, Qult, IBOUND);
    else
        ClayQwCurve(s.curve, Dq, Qult, IBOUND);
    s.built = true;
    return s;
}

} // namespace quarn::engine
