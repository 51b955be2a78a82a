#include "input/si_conversion.h"

#include <algorithm>

namespace quarn::engine {

void settleShaftDiameters(RunState& rs)
{
    if (rs.RATIO == 1.0f)
        rs.RATIO = 0.0f;
    rs.DIALIM = std::max(rs.DSTART, rs.DIALIM);
}

void convertSiInput(RunState& rs)
{
    Layers& L = rs.layers;
    if (isSI(rs.UNITS)) {
        rs.P *= kKnToTons;
        for (Real* v : {&rs.WTD, &rs.DGH, &rs.PDMIN, &rs.PDINCR, &rs.DIAMINCR, &rs.DSTART, &rs.DIALIM, &rs.TOPLENG,
                        &rs.BS})
            *v = feetFromMetres(*v);
        for (int i = 2; i <= L.NLAYER + 1; ++i) {
            L.XTOP(i) = feetFromMetres(L.XTOP(i));
            L.XBOT(i) = feetFromMetres(L.XBOT(i));
            L.XBOTS(i) = feetFromMetres(L.XBOTS(i));
            L.GAMMA.top(i) *= kKnPerCuMToLbPerCuFt;
            L.GAMMA.bot(i) *= kKnPerCuMToLbPerCuFt;
            for (Layers::TB* tb : {&L.CU, &L.TRANLM, &L.QMAX}) {
                tb->top(i) *= kKnPerSqMToLbPerSqFt;
                tb->bot(i) *= kKnPerSqMToLbPerSqFt;
            }
        }
        for (int j = 1; j <= rs.NTZ; ++j)
            rs.TZDEP(j) = feetFromMetres(rs.TZDEP(j));
        for (int i = 2; i <= L.NLAYER + 1; ++i) {
            L.ZTOP(i) = L.XTOP(i);
            L.ZBOT(i) = L.XBOT(i);
            L.KSOILI(i) = static_cast<Int>(L.KSOIL(i));
            L.KSOILI2(i) = L.KSOILI(i);
        }
    }
    // Entry 1 stands for the ground surface.
    L.XBOT(1) = 0.0f;
    L.XBOTS(1) = 0.0f;
}

} // namespace quarn::engine
