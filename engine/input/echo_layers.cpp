#include "input/echo_layers.h"

#include "capacity/clay_shale.h"
#include "core/mode_codes.h"
#include "core/soil_type.h"
#include "input/echo_output.h"
#include "input/si_conversion.h"

#include <string>

namespace quarn::engine {

namespace {

// The mark of a value, numbered as the correlations set them.
const std::string& mark(const Layers& l, int i, int k) { return l.ESTMARK(i)[static_cast<std::size_t>(k - 1)]; }

// One end of a layer as the echo shows it: SI projects see their own units again.
struct ShownEnd {
    Real gamma, cu, tranlm, depth;
};

ShownEnd shownEnd(const Layers& l, int i, bool top, bool si)
{
    const Real gamma = top ? l.GAMMA.top(i) : l.GAMMA.bot(i);
    const Real cu = top ? l.CU.top(i) : l.CU.bot(i);
    const Real tranlm = top ? l.TRANLM.top(i) : l.TRANLM.bot(i);
    const Real depth = top ? l.XTOP(i) : l.XBOT(i);
    if (!si)
        return {gamma, cu, tranlm, depth};
    return {gamma / kKnPerCuMToLbPerCuFt, cu / kKnPerSqMToLbPerSqFt, tranlm / kKnPerSqMToLbPerSqFt,
            depth / kMetresToFeet};
}

// A value line of a block: 7X, the label, E10.3 and, where the value may be estimated, its mark.
void valueLine(Channels& ch, const char* label, Real v) { out(ch, Channel::Report, "(7X,A,E10.3)", {label, v}); }
void valueLine(Channels& ch, const char* label, Real v, const std::string& m)
{
    out(ch, Channel::Report, "(7X,A,E10.3,A5)", {label, v, m});
}
void emptyLines(Channels& ch, int n)
{
    for (int k = 0; k < n; ++k)
        ch.writeLine(Channel::Report, "");
}

const char* pick(bool si, const char* english, const char* siText) { return si ? siText : english; }

// Labels shared by several soil types (the "=" in column 58 of the line).
struct SoilLabels {
    const char* blows = "BLOWS PER FOOT FROM STANDARD PENETRATION TEST     =";
    const char* gamma;
    const char* tranlm;
    const char* depth;
    explicit SoilLabels(bool si)
        : gamma(pick(si, "SOIL UNIT WEIGHT, LB/CU FT                        =",
                     "SOIL UNIT WEIGHT, KN/CU M                         =")),
          tranlm(pick(si, "MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          =",
                      "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           =")),
          depth(pick(si, "DEPTH, FT                                         =",
                     "DEPTH, M                                          ="))
    {
    }
};

// The rock labels put the "=" one column further.
struct RockLabels {
    const char* qur;
    const char* el;
    const char* rqd = "ROCK QUALITY DESIGNATION (RQD) %                   =";
    const char* depth;
    explicit RockLabels(bool si)
        : qur(pick(si, "UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT     =",
                   "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M      =")),
          el(pick(si, "ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.     =",
                  "ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M       =")),
          depth(pick(si, "DEPTH, FT                                          =",
                     "DEPTH, M                                           ="))
    {
    }
};

// Blows, unit weight, side limit and depth: the end of the soil blocks.
void soilTail(Channels& ch, const Layers& l, int i, bool top, bool si)
{
    const SoilLabels label(si);
    const ShownEnd e = shownEnd(l, i, top, si);
    valueLine(ch, label.blows, top ? l.BLOWS.top(i) : l.BLOWS.bot(i));
    valueLine(ch, label.gamma, e.gamma);
    valueLine(ch, label.tranlm, e.tranlm);
    valueLine(ch, label.depth, e.depth);
}

void heading(Channels& ch, int code, int k)
{
    // Sand, clay and clay shale start in column 6, the other types in column 5.
    static const char* const kNames[] = {"",
                                         "----SAND",
                                         "----CLAY",
                                         "----CLAY SHALE",
                                         "----STRONG ROCK",
                                         "----DECOMPOSED ROCK",
                                         "----WEAK ROCK",
                                         "----STRONG ROCK",
                                         "----GRAVELLEY SAND",
                                         "----GRAVEL"};
    if (code < kSand || code > kGravel)
        return;
    out(ch, Channel::Report,
        code <= kShale ? "(5X,'LAYER NO',I3,A,/,/,7X,'AT THE TOP',/)" : "(4X,'LAYER NO',I3,A,/,/,7X,'AT THE TOP',/)",
        {k, kNames[code]});
}

void atTheBottom(Channels& ch) { out(ch, Channel::Report, "(7X,'AT THE BOTTOM',/)"); }

void betaLine(Channels& ch, Real beta, const std::string& m)
{
    out(ch, Channel::Report,
        "(7X,'SIDE FRICTION PROCEDURE, BETA METHOD',/,"
        "7X,'SKIN FRICTION COEFFICIENT- BETA                   =',E10.3,A5)",
        {beta, m});
}

// The side-friction line of a sand by its method; another method prints none.
void sandSideLine(Channels& ch, const Layers& l, int i, bool top)
{
    const SideMethod method = sideMethod(l.KSIDE(i));
    if (method == SideMethod::Ko)
        out(ch, Channel::Report,
            "(7X,'SIDE FRICTION PROCEDURE: Ko METHOD',/,"
            "7X,'LATERAL EARTH-PRESSURE COEFFICIENT - Ko           =',E10.3)",
            {top ? l.COEF.top(i) : l.COEF.bot(i)});
    else if (method == SideMethod::Beta)
        betaLine(ch, top ? l.BETA.top(i) : l.BETA.bot(i), mark(l, i, top ? 11 : 12));
    else if (method == SideMethod::ChenKulhawy)
        out(ch, Channel::Report,
            "(7X,'SIDE FRICTION PROCEDURE, KULHAWY AND CHEN METHOD',/,"
            "7X,'PRECONSOLIDATION STRESS EXPONENT - M              =',E10.3,A5)",
            {top ? l.PCEXP.top(i) : l.PCEXP.bot(i), mark(l, i, top ? 1 : 4)}); // marks 1 and 4 stay blank
}

// Gravelly sand and gravel always show their working Beta, never marked.
void gravelBetaLine(Channels& ch, const Layers& l, int i, bool top)
{
    betaLine(ch, top ? l.COEF.top(i) : l.COEF.bot(i), kNoEstimate);
}

void clayAlphaAndNc(Channels& ch, const Layers& l, int i, bool top)
{
    out(ch, Channel::Report,
        "(7X,'STRENGTH REDUCTION FACTOR-ALPHA                   =',E10.3,A5,/,"
        "7X,'END BEARING COEFFICIENT-Nc                        =',E10.3,A5)",
        {top ? l.BETA.top(i) : l.BETA.bot(i), mark(l, i, top ? 7 : 8), top ? l.NCUSE.top(i) : l.NCUSE.bot(i),
         mark(l, i, top ? 9 : 10)});
}

void sandBlock(Channels& ch, const Layers& l, int i, bool top, bool si)
{
    valueLine(ch, "INTERNAL FRICTION ANGLE, DEG.                     =", top ? l.PHIUSE.top(i) : l.PHIUSE.bot(i),
              mark(l, i, top ? 2 : 5));
    soilTail(ch, l, i, top, si);
    emptyLines(ch, 1);
}

void clayBlock(Channels& ch, const Layers& l, int i, bool top, bool si)
{
    valueLine(ch,
              pick(si, "UNDRAINED SHEAR STRENGTH, LB/SQ FT                =",
                   "UNDRAINED SHEAR STRENGTH, KN/SQ M                 ="),
              shownEnd(l, i, top, si).cu);
    soilTail(ch, l, i, top, si);
    emptyLines(ch, 2);
}

Real valueAt(const Layers::TB& p, int i, bool top) { return top ? p.top(i) : p.bot(i); }

void strongRockBlock(Channels& ch, const Layers& l, int i, bool top, bool si)
{
    const RockLabels label(si);
    valueLine(ch,
              pick(si, "DIAMETER OF SOCKET, FT                             =",
                   "DIAMETER OF SOCKET,M                               ="),
              valueAt(l.BDS, i, top));
    valueLine(ch,
              pick(si, "SPACING OF DISCONTINUITIES,FT                      =",
                   "SPACING OF DISCONTINUITIES,M                       ="),
              valueAt(l.CS, i, top));
    valueLine(ch,
              pick(si, "THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT         =",
                   "THICKNESS OF INDIVIDUAL DISCONTINUITIES,M          ="),
              valueAt(l.DISCT, i, top));
    valueLine(ch, label.qur, valueAt(l.QUR, i, top));
    valueLine(ch,
              pick(si, "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT =",
                   "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M  ="),
              valueAt(l.QUCON, i, top));
    valueLine(ch, label.el, valueAt(l.EL, i, top));
    valueLine(ch, label.rqd, valueAt(l.RQD, i, top));
    valueLine(ch, label.depth, shownEnd(l, i, top, si).depth);
    emptyLines(ch, 2);
}

void weakRockBlock(Channels& ch, const Layers& l, int i, bool top, bool si)
{
    const RockLabels label(si);
    valueLine(ch,
              pick(si, "DIAMETER OF SOCKET, FT                             =",
                   "DIAMETER OF SOCKET, M                              ="),
              valueAt(l.BDS, i, top));
    valueLine(ch,
              pick(si, "SLUMP OF CONCRETE, IN                              =",
                   "SLUMP OF CONCRETE, M                               ="),
              valueAt(l.SLUMP, i, top));
    valueLine(ch, "ANGLE OF INTERFACE FRICTION, DEG.                  =", valueAt(l.RDELTA, i, top));
    valueLine(ch, label.qur, valueAt(l.QUR, i, top));
    valueLine(ch, label.el, valueAt(l.EL, i, top));
    valueLine(ch, label.rqd, valueAt(l.RQD, i, top));
    valueLine(ch, label.depth, shownEnd(l, i, top, si).depth);
    emptyLines(ch, 2);
}

void decomposedRockBlock(Channels& ch, const Layers& l, int i, bool top, bool si)
{
    valueLine(ch,
              pick(si, "ELASTIC MODULUS OF GRAVEL, LB/SQ IN               =",
                   "ELASTIC MODULUS OF GRAVEL, KN/SQ M                ="),
              valueAt(l.EL, i, top));
    valueLine(ch, "POISSION RATIO OF GRAVEL                          =", valueAt(l.POIS, i, top));
    soilTail(ch, l, i, top, si);
    emptyLines(ch, 2);
}

void gravelBlock(Channels& ch, const Layers& l, int i, bool top, bool si)
{
    soilTail(ch, l, i, top, si);
    emptyLines(ch, 2);
}

void clayStrengthWarning(Channels& ch, const Layers& l, int i)
{
    if (l.CU.top(i) / kAtmosphericPressure < 2.5f)
        return;
    out(ch, Channel::Report,
        "(7X,'..........WARNING..........',/,"
        "7X,'THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH',/,"
        "7X,'FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE',/,"
        "7X,'GEOMATERIAL IS RECOMMENDED.',/,/)");
}

void gravelBlowWarnings(Channels& ch, const Layers& l, int i)
{
    const Real top = l.BLOWS.top(i);
    const Real bot = l.BLOWS.bot(i);
    if (top > 50 || bot > 50)
        out(ch, Channel::Report,
            "(7X,'                     WARNING MESSAGE                ',/,"
            "7X,'-----------------------------------------------------------',/,"
            "7X,'             BLOWS PER FOOT IS = ',F8.2,' AT TOP',/,"
            "7X,'             BLOWS PER FOOT IS = ',F8.2,' AT BOTTOM',/,"
            "7X,'UNIT TIP RESISTANCE IS LIMITED TO 30 TSF',' IF SPT-N IS OVER 50',/,"
            "7X,'LOADING TEST IS RECOMMENDED FOR USING HIGHER VALUE.',/,/)",
            {top, bot});
    if (top <= 25 || bot <= 25)
        out(ch, Channel::Report,
            "(/,7X,'*****************WARNING*********************',/,"
            "7X,'             BLOWS PER FOOT IS = ',F8.2,' AT TOP',/,"
            "7X,'             BLOWS PER FOOT IS = ',F8.2,' AT BOTTOM',/,"
            "7X,'Blow counts should be greater than 25 for this criterion.',/,"
            "7X,'Select other soil criteria and do not use this output data.')",
            {top, bot});
}

} // namespace

void echoLayerSection(Channels& ch, const Layers& l, int i, bool si, bool lrfd)
{
    const int code = soilCode(l.KSOIL(i));
    void (*block)(Channels&, const Layers&, int, bool, bool) = nullptr;
    void (*sideLines)(Channels&, const Layers&, int, bool) = nullptr;
    switch (code) {
    case kSand: block = sandBlock; sideLines = sandSideLine; break;
    case kClay:
    case kShale: block = clayBlock; sideLines = clayAlphaAndNc; break;
    case kStrongRockEitherOr:
    case kStrongRockBoth: block = strongRockBlock; break;
    case kWeakRock: block = weakRockBlock; break;
    case kDecomposedRock: block = decomposedRockBlock; break;
    case kGravellySand:
    case kGravel:
        block = gravelBlock;
        sideLines = gravelBetaLine;
        break;
    default:
        return; // the reader takes no other code
    }
    heading(ch, code, i - 1);
    for (bool top : {true, false}) {
        if (!top)
            atTheBottom(ch);
        if (sideLines)
            sideLines(ch, l, i, top);
        block(ch, l, i, top, si);
    }
    if (lrfd)
        out(ch, Channel::Report,
            "(7X,'LRFD RESISTANCE FACTOR (SIDE FRICTION)            =',E10.3,/,"
            "7X,'LRFD RESISTANCE FACTOR (TIP RESISTANCE)           =',E10.3,/,/)",
            {l.RFSIDE(i), l.RFTIP(i)});
    if (code == kClay || code == kShale)
        clayStrengthWarning(ch, l, i);
    else if (code == kGravellySand || code == kGravel)
        gravelBlowWarnings(ch, l, i);
}

void echoSoilInformation(RunState& rs)
{
    outConsoleAndReport(rs.ch, "(/,/,5X,'SOIL INFORMATION',/,5X,'---------------',/)");
    const bool si = isSI(rs.UNITS);
    for (int i = 2; i <= rs.layers.NLAYER + 1; ++i)
        echoLayerSection(rs.ch, rs.layers, i, si, rs.NLRFD == kLrfd);
    if (rs.estimates.IEST)
        out(rs.ch, Channel::Report, "(/,5X,'(*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS',/)");
}

} // namespace quarn::engine
