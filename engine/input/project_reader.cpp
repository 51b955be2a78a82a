#include "input/project_reader.h"

#include "base/engine_error.h"
#include "core/mode_codes.h"
#include "core/soil_type.h"
#include "core/units.h"
#include "text/channels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace quarn::engine {

namespace {

constexpr std::size_t kTitleChars = 72;

bool english(const RunState& rs) { return !isSI(rs.UNITS); }

// Shortest length of a range: at least six diameters below the excluded top and bottom.
Real shortestLength(const RunState& rs, Real pdmin)
{
    return std::max(pdmin, 6.0f * rs.DSTART + rs.TOPLENG + rs.BS);
}

void refuse(const FreeReader& rd, const std::string& what) { throw EngineIoError(rd.place(what)); }

bool isSoilCode(Real k)
{
    return k >= static_cast<Real>(kSand) && k <= static_cast<Real>(kGravel) && k == std::trunc(k);
}

std::string realText(Real v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

Real noLimitValue(Real limit, bool si)
{
    if (si)
        return std::fabs(limit) < kNoLimitBelowSI ? kNoLimitSI : limit;
    return std::fabs(limit) < kNoLimitBelowEnglish ? kNoLimitEnglish : limit;
}

void readTitleLine(RunState& rs, FreeReader& rd) { rs.TITLE = rd.readText(kTitleChars); }

void readRunLines(RunState& rs, FreeReader& rd)
{
    rd.read({rs.IUNIT});
    rs.UNITS = rs.IUNIT == kSIUnits ? "SI" : "EN";
    rd.read({rs.METHOD, rs.KCYCL, rs.RCYCL, rs.PINC, rs.IMOD, rs.NLRFD, rs.IPENT, rs.IChart, rs.UseElevation,
             rs.ValElevation, rs.PrintTZCurves});
    rd.read({rs.DSTART, rs.DIALIM, rs.RATIO, rs.BELANGL, rs.TOPLENG, rs.BS, rs.EPILE});
    rd.read({rs.layers.NLAYER, rs.WTD, rs.P, rs.FST, rs.FSB});
    if (rs.layers.NLAYER < 1 || rs.layers.NLAYER > kMaxLayers)
        refuse(rd, "the number of layers " + std::to_string(rs.layers.NLAYER) + " is outside 1 to " +
                       std::to_string(kMaxLayers));

    if (rs.IPENT > 0) {
        rd.read({rs.PDMIN, rs.PDINCR});
        if (rs.PDMIN == 0.0f)
            rs.PDMIN = 0.7f * rs.P;
        if (rs.PDINCR == 0.0f)
            rs.PDINCR = english(rs) ? 3.0f : 1.0f;
        rs.PDMIN = shortestLength(rs, rs.PDMIN);
    }
    if (rs.IChart > 0) {
        rd.read({rs.PDMIN, rs.PDINCR, rs.DIAMINCR, rs.NPOINTPD});
        if (rs.NPOINTPD > kMaxChartSettlements)
            refuse(rd, "the number of chart settlements " + std::to_string(rs.NPOINTPD) + " is above " +
                           std::to_string(kMaxChartSettlements));
        if (rs.PDMIN == 0.0f)
            rs.PDMIN = 0.3f * rs.P;
        if (rs.PDINCR == 0.0f)
            rs.PDINCR = english(rs) ? 3.0f : 1.0f;
        if (rs.DIAMINCR == 0.0f)
            rs.DIAMINCR = english(rs) ? 0.5f : 0.15f;
        // A count of 0 or less reads no settlement but still takes the line.
        std::vector<ReadItem> settlements;
        for (int j = 1; j <= rs.NPOINTPD; ++j)
            settlements.emplace_back(rs.PDSETT(j));
        rd.read(settlements);
        rs.PDMIN = shortestLength(rs, rs.PDMIN);
    }
    if (rs.METHOD == kShaftLengthGiven)
        rs.DGH = rs.P;
}

void readLayerBlocks(RunState& rs, FreeReader& rd)
{
    Layers& L = rs.layers;
    const bool si = isSI(rs.UNITS);
    L.XTOP(2) = 0.0f;
    for (int i = 2; i <= L.NLAYER + 1; ++i) {
        rd.read({L.KSOIL(i), L.XBOT(i)});
        if (!isSoilCode(L.KSOIL(i)))
            refuse(rd, "layer " + std::to_string(i - 1) + " has the soil code " + realText(L.KSOIL(i)) +
                           ", not one of 1 to 9");
        if (i > 2)
            L.XTOP(i) = L.XBOT(i - 1);
        L.KSOILI(i) = static_cast<Int>(L.KSOIL(i));
        L.KSOILI2(i) = L.KSOILI(i);
        L.ZTOP(i) = L.XTOP(i);
        L.ZBOT(i) = L.XBOT(i);
        L.XBOTS(i) = L.XBOT(i);

        const Int code = L.KSOILI(i);
        if (code == kSand || isCohesive(code)) {
            rd.read({L.NC.top(i), L.GAMMA.top(i), L.PHI.top(i), L.CU.top(i), L.BLOWS.top(i), L.TRANLM.top(i),
                     L.QMAX.top(i), L.RFSIDE(i), L.RFTIP(i)});
            rd.read({L.NC.bot(i), L.GAMMA.bot(i), L.PHI.bot(i), L.CU.bot(i), L.BLOWS.bot(i), L.TRANLM.bot(i),
                     L.QMAX.bot(i), L.RFSIDE(i), L.RFTIP(i)});
            if (code == kSand)
                rd.read({L.KSIDE(i)});
            rd.read({L.COEF.top(i), L.COEF.bot(i)});
            if (code == kSand) {
                L.PHIUSE.top(i) = L.PHI.top(i);
                L.PHIUSE.bot(i) = L.PHI.bot(i);
                // The sand line's interface angles stand in CU; none given means phi.
                const bool noDelta = L.CU.top(i) <= 0.0f && L.CU.bot(i) <= 0.0f;
                L.DELTA.top(i) = noDelta ? L.PHI.top(i) : L.CU.top(i);
                L.DELTA.bot(i) = noDelta ? L.PHI.bot(i) : L.CU.bot(i);
                if (sideMethod(L.KSIDE(i)) == SideMethod::Beta) {
                    L.BETA.top(i) = L.COEF.top(i);
                    L.BETA.bot(i) = L.COEF.bot(i);
                } else if (sideMethod(L.KSIDE(i)) == SideMethod::ChenKulhawy) {
                    L.PCEXP.top(i) = L.COEF.top(i);
                    L.PCEXP.bot(i) = L.COEF.bot(i);
                }
            } else {
                L.BETA.top(i) = L.COEF.top(i); // ALPHA of clay and shale
                L.BETA.bot(i) = L.COEF.bot(i);
                L.NCUSE.top(i) = L.NC.top(i);
                L.NCUSE.bot(i) = L.NC.bot(i);
            }
        } else if (isStrongRock(code)) {
            rd.read({L.QUR.top(i), L.QUCON.top(i), L.CS.top(i), L.DISCT.top(i), L.BDS.top(i), L.TRANLM.top(i),
                     L.EL.top(i), L.RQD.top(i), L.GAMMA.top(i), L.QMAX.top(i), L.RFSIDE(i), L.RFTIP(i)});
            rd.read({L.QUR.bot(i), L.QUCON.bot(i), L.CS.bot(i), L.DISCT.bot(i), L.BDS.bot(i), L.TRANLM.bot(i),
                     L.EL.bot(i), L.RQD.bot(i), L.GAMMA.bot(i), L.QMAX.bot(i), L.RFSIDE(i), L.RFTIP(i)});
        } else if (code == kWeakRock) {
            rd.read({L.QUR.top(i), L.ICOND.top(i), L.SLUMP.top(i), L.RDELTA.top(i), L.BDS.top(i), L.TRANLM.top(i),
                     L.EL.top(i), L.RQD.top(i), L.GAMMA.top(i), L.QMAX.top(i), L.RFSIDE(i), L.RFTIP(i)});
            rd.read({L.QUR.bot(i), L.ICOND.bot(i), L.SLUMP.bot(i), L.RDELTA.bot(i), L.BDS.bot(i), L.TRANLM.bot(i),
                     L.EL.bot(i), L.RQD.bot(i), L.GAMMA.bot(i), L.QMAX.bot(i), L.RFSIDE(i), L.RFTIP(i)});
        } else if (code == kDecomposedRock) {
            rd.read({L.GAMMA.top(i), L.BLOWS.top(i), L.POIS.top(i), L.EL.top(i), L.BDS.top(i), L.TRANLM.top(i),
                     L.QMAX.top(i), L.RFSIDE(i), L.RFTIP(i)});
            rd.read({L.GAMMA.bot(i), L.BLOWS.bot(i), L.POIS.bot(i), L.EL.bot(i), L.BDS.bot(i), L.TRANLM.bot(i),
                     L.QMAX.bot(i), L.RFSIDE(i), L.RFTIP(i)});
        } else { // gravelly sand, gravel
            rd.read({L.GAMMA.top(i), L.BLOWS.top(i), L.COEF.top(i), L.TRANLM.top(i), L.QMAX.top(i), L.RFSIDE(i),
                     L.RFTIP(i)});
            rd.read({L.GAMMA.bot(i), L.BLOWS.bot(i), L.COEF.bot(i), L.TRANLM.bot(i), L.QMAX.bot(i), L.RFSIDE(i),
                     L.RFTIP(i)});
        }
        L.TRANLM.top(i) = noLimitValue(L.TRANLM.top(i), si);
        L.TRANLM.bot(i) = noLimitValue(L.TRANLM.bot(i), si);
        L.QMAX.top(i) = noLimitValue(L.QMAX.top(i), si);
        L.QMAX.bot(i) = noLimitValue(L.QMAX.bot(i), si);
    }
}

void readTzDepthLines(RunState& rs, FreeReader& rd)
{
    if (rs.PrintTZCurves != 1)
        return;
    rd.read({rs.NTZ});
    if (rs.NTZ < 0 || rs.NTZ > kMaxTzDepths)
        refuse(rd, "the number of t-z curve depths " + std::to_string(rs.NTZ) + " is outside 0 to " +
                       std::to_string(kMaxTzDepths));
    for (int j = 1; j <= rs.NTZ; ++j)
        rd.read({rs.TZDEP(j)});
}

bool profileEndsAboveDesignDepth(const RunState& rs) { return rs.DGH > rs.layers.XBOT(rs.layers.NLAYER + 1); }

void writeProfileWarning(RunState& rs)
{
    constexpr const char* kWarning =
        "(/,/,5X,'*********************WARNING**********************',/,"
        "5X,'PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER',/,"
        "5X,'THAN THE TIP OF DRILLED SHAFTS',/,/)";
    out(rs.ch, Channel::RunNotes, kWarning);
    out(rs.ch, Channel::Report, kWarning);
}

} // namespace quarn::engine
