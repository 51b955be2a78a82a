#include "input/echo_storage.h"

#include "core/soil_type.h"
#include "input/si_conversion.h"

namespace quarn::engine {

void settleLayersAfterEcho(RunState& rs)
{
    Layers& l = rs.layers;
    const bool si = isSI(rs.UNITS);
    for (int i = 2; i <= l.NLAYER + 1; ++i) {
        const int code = soilCode(l.KSOIL(i));
        if (code == kClay || code == kShale) {
            l.PHI.top(i) = 0;
            l.PHI.bot(i) = 0;
        } else if (code == kGravellySand || code == kGravel) {
            l.KSIDE(i) = sideMethodCode(SideMethod::Beta);
        }
        if (!si)
            continue;
        for (Layers::TB* p : {&l.QUR, &l.QUCON}) {
            p->top(i) *= kKnPerSqMToLbPerSqFt;
            p->bot(i) *= kKnPerSqMToLbPerSqFt;
        }
        for (Layers::TB* p : {&l.CS, &l.DISCT, &l.BDS}) {
            p->top(i) = feetFromMetres(p->top(i));
            p->bot(i) = feetFromMetres(p->bot(i));
        }
    }
}

} // namespace quarn::engine
