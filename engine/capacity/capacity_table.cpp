#include "capacity/capacity_table.h"

#include "base/whole_steps.h"
#include "capacity/case_messages.h"
#include "capacity/tip_averaging.h"
#include "core/soil_type.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace quarn::engine {

namespace {

constexpr Real kCuYdPerCuM = 1.3078f;
constexpr Real kTonsPerCuYdPerKnPerCuM = 0.08594586f;
constexpr Real kMinVolume = 0.01f; // cu yd
constexpr Int kMaxInterpolatedRows = 100 * kLengthEntries;

// A whole-foot value of a depth, without the undefined conversion of an absurd one.
Int wholeFeet(Real v)
{
    if (!(v > -1e6f))
        return -1000000;
    if (!(v < 1e6f))
        return 1000000;
    return wholeSteps(v);
}

Int nearestWholeFeet(Real v)
{
    if (!(std::abs(v) < 1e6f))
        return v > 0 ? 1000000 : -1000000;
    return static_cast<Int>(std::lround(v));
}

bool allFinite(const CapacityPoint& p)
{
    for (Real v : {p.length, p.QS, p.QB, p.col6, p.QU, p.col7, p.V, p.col8, p.QSF, p.QBF})
        if (!std::isfinite(v))
            return false;
    return true;
}

void printRow(RunState& rs, const CapacityPoint& p, bool toReport)
{
    const char* layout = isEnglish(rs.UNITS) ? kCapacityRowEnglish : kCapacityRowSI;
    const std::initializer_list<Value> v = {p.length, p.V, p.QS, p.QB, p.QU, p.col6, p.col7, p.col8};
    out(rs.ch, Channel::Console, layout, v);
    if (toReport)
        out(rs.ch, Channel::Report, layout, v);
}

Real lerp(Real a, Real b, Real t) { return a + (b - a) * t; }

CapacityPoint interpolate(const CapacityPoint& a, const CapacityPoint& b, Real x, bool lrfd)
{
    const Real span = b.length - a.length;
    const Real t = span > 0 ? (x - a.length) / span : Real(1);
    CapacityPoint p;
    p.length = x;
    p.QS = lerp(a.QS, b.QS, t);
    p.QB = lerp(a.QB, b.QB, t);
    p.col6 = lerp(a.col6, b.col6, t);
    p.QU = lerp(a.QU, b.QU, t);
    p.col7 = lerp(a.col7, b.col7, t);
    p.V = lerp(a.V, b.V, t);
    p.col8 = lrfd ? p.col6 + p.col7 : lerp(a.col8, b.col8, t);
    p.QSF = lerp(a.QSF, b.QSF, t);
    p.QBF = lerp(a.QBF, b.QBF, t);
    return p;
}

} // namespace

CapacityRowRange capacityRowRange(Int Lmax, Real BS, Real H, Int N2B, Real TOPLENG)
{
    CapacityRowRange r;
    r.last = Lmax - wholeFeet(BS + H) - N2B - 1;
    r.first = nearestWholeFeet(BS + H + TOPLENG) + 1;
    // Rows exist only where the storage filed lengths.
    r.first = std::max(r.first, Int(1));
    r.last = std::min(r.last, Int(kLengthEntries));
    // Also a zone that fits below the ground but not below the ignored top leaves no row.
    r.tooShallow = r.last < r.first;
    return r;
}

Int tipLayerOf(const Layers& layers, Real x)
{
    const int last = layers.NLAYER + 1;
    for (int i = 2; i <= last; ++i)
        if (layers.XBOT(i) > x)
            return i;
    return std::max(last, 2);
}

Real upliftWeight(Real V, Real x, Real WTD, Real D)
{
    // 4050 lb of concrete per cu yd; 0.02450448 D^2 tons per ft of stem is the water it displaces.
    const Real buoyancy = x > WTD ? (x - WTD) * 0.02450448f * D * D : Real(0);
    return 4050 * V / kPoundsPerTon - buoyancy;
}

DesignColumns designColumns(Real QS, Real QB, Real QSF, Real QBF, Real V, bool lrfd, Real FST, Real FSB)
{
    DesignColumns c;
    if (lrfd) {
        c.col6 = QSF;
        c.col7 = QBF;
        c.col8 = c.col6 + c.col7;
        c.design = c.col8;
    } else {
        c.col6 = QS + QB / FSB;
        c.col7 = QS / FST + QB / FSB;
        c.col8 = V > 0 ? (QS + QB) / V : Real(0);
        c.design = c.col7;
    }
    return c;
}

CapacityPoint capacityPointInOutputUnits(const CapacityPoint& e, bool si, bool lrfd)
{
    if (!si)
        return e;
    CapacityPoint p;
    p.length = e.length / kMetresToFeet;
    p.V = e.V / kCuYdPerCuM;
    p.QS = e.QS / kKnToTons;
    p.QB = e.QB / kKnToTons;
    p.QU = e.QU / kKnToTons;
    p.col6 = e.col6 / kKnToTons;
    p.col7 = e.col7 / kKnToTons;
    p.col8 = lrfd ? e.col8 / kKnToTons : e.col8 / kTonsPerCuYdPerKnPerCuM;
    p.QSF = e.QSF / kKnToTons;
    p.QBF = e.QBF / kKnToTons;
    return p;
}

std::vector<CapacityPoint> interpolatedCapacityRows(const CapacityPoint* points, Int NPT, Real PINC,
                                                    Real minLength, Real maxLength, bool lrfd)
{
    std::vector<CapacityPoint> rows;
    if (NPT < 1 || !(PINC > 0))
        return rows;
    const Real lastLength = points[NPT - 1].length;
    const double m = static_cast<double>(lastLength) / static_cast<double>(PINC) + 1;
    const Int M = m > kMaxInterpolatedRows ? kMaxInterpolatedRows : std::max(wholeSteps(m), Int(0));
    const CapacityPoint origin{};
    for (Int j = 1; j <= M; ++j) {
        // The row depth is the index times the increment, worked in double so that a
        // length the increment divides is reached exactly, not one unit in the last place
        // beyond it.
        const double exact = static_cast<double>(j) * static_cast<double>(PINC);
        if (!atMostNearly(exact, lastLength))
            continue;
        const Real x = std::min(static_cast<Real>(exact), lastLength);
        Int n = 0;
        while (n < NPT - 1 && points[n].length < x)
            ++n;
        const CapacityPoint& a = n == 0 ? origin : points[n - 1];
        const CapacityPoint p = interpolate(a, points[n], x, lrfd);
        if (x > minLength && atMostNearly(x, maxLength))
            rows.push_back(p);
    }
    return rows;
}

bool RunCapacityTable(RunState& rs, CaseContext& cs, Int& ISTAT)
{
    const Layers& l = rs.layers;
    const PerLengthResults& pl = cs.walk.perLength;
    const bool english = isEnglish(rs.UNITS);
    const bool lrfd = rs.NLRFD == 1;
    const bool uplift = rs.KCYCL == 2;
    const Real BS = cs.walk.BS;
    const Real H = cs.HBELL;

    const Int Lmax = rs.METHOD == 1 ? wholeFeet(l.XBOT(l.NLAYER + 1)) : pl.highest;
    const CapacityRowRange range = capacityRowRange(Lmax, BS, H, cs.walk.N2B, rs.TOPLENG);
    if (range.tooShallow)
        out(rs.ch, Channel::RunNotes, kSoilDepthTooShallow);

    const TipAveragingInput tipZone{BS, H, cs.DIAM, cs.walk.N2B};
    Real lastSoil = 0;
    Real previousV = 0;
    bool designLength = false;
    bool givenLengthReached = false;
    cs.NPT = 0;
    cs.IFOUND = 0;
    cs.tipRecords = {};
    cs.lastLength = cs.lastQS = cs.lastQB = 0;
    cs.lastRow = 0;

    for (Int L = range.first; L <= range.last; ++L) {
        CapacityRow row;
        row.L = L;
        row.QB = lengthTipResistance(pl, L, tipZone, lastSoil);
        row.x = pl.LEN(L) > 0 ? pl.LEN(L) : static_cast<Real>(L);
        row.QS = pl.QS(L);
        row.QSF = pl.QSF(L);
        row.FS = pl.FS(L);
        const Real V = pl.VOL(L) > kMinVolume ? pl.VOL(L) : previousV;
        previousV = V;
        row.tipLayer = tipLayerOf(l, row.x);
        row.QBF = row.QB * l.RFTIP(row.tipLayer);
        if (uplift) {
            row.QB = row.QBF = upliftWeight(V, row.x, rs.WTD, cs.DIAM);
            rs.FSB = 1.0f;
        }
        const DesignColumns c = designColumns(row.QS, row.QB, row.QSF, row.QBF, V, lrfd, rs.FST, rs.FSB);
        const CapacityPoint workUnits{row.x, row.QS, row.QB, c.col6, row.QS + row.QB, c.col7, V, c.col8,
                                      row.QSF, row.QBF};
        const CapacityPoint p = capacityPointInOutputUnits(workUnits, !english, lrfd);
        if (!allFinite(p)) {
            out(rs.ch, Channel::RunNotes, kValueNotFinite, {cs.caseNumber, p.length});
            out(rs.ch, Channel::Report, kValueNotFinite, {cs.caseNumber, p.length});
            ISTAT = kStatusInputRefused;
            return false;
        }
        printRow(rs, p, rs.METHOD == 1);
        ++cs.NPT;
        cs.points(cs.NPT) = p;
        cs.rows(cs.NPT) = row;
        cs.lastLength = row.x;
        cs.lastQS = row.QS;
        cs.lastQB = row.QB;
        cs.lastRow = L;

        cs.ITIP = row.tipLayer;
        TipLayerRecord& rec = cs.tipRecords(row.tipLayer);
        rec.code = static_cast<Int>(l.KSOIL(row.tipLayer));
        rec.QS = row.QS;
        rec.depth = row.x - H - BS;
        if (rs.METHOD == 1 && c.design > rs.P) {
            rec.depth = row.x;
            designLength = true;
            cs.IFOUND = 1;
            break;
        }
        if (rs.METHOD == 2 && row.x >= rs.DGH) {
            rec.depth = row.x;
            givenLengthReached = true;
            break;
        }
    }

    // A project that gives neither a load nor a length is analysed at its deepest row.
    cs.TZTIP = designLength || rs.METHOD != 2 ? cs.lastLength : std::min(rs.DGH, cs.lastLength);
    cs.TZQULT = cs.lastQB;
    rs.ITIP = cs.ITIP;
    cs.rockLayersToTip = 0;
    for (int i = 2; i <= cs.ITIP; ++i)
        cs.rockLayersToTip += l.KSOIL(i) >= static_cast<Real>(kStrongRockEitherOr) ? 1 : 0;

    if (!designLength) {
        const Real minLength = (BS + H + rs.TOPLENG) / (english ? Real(1) : kMetresToFeet);
        // Only the given length bounds the SI table; with a design load there is none.
        const Real maxLength = !english && rs.METHOD == 2 ? rs.DGH / kMetresToFeet : Real(1e30f);
        for (const CapacityPoint& p :
             interpolatedCapacityRows(cs.points.data(), cs.NPT, rs.PINC, minLength, maxLength, lrfd))
            printRow(rs, p, true);
    }

    copyCaseMessages(rs.ch);

    if (rs.METHOD == 1 && cs.IFOUND == 0) {
        for (Channel ch : {Channel::Console, Channel::RunNotes, Channel::Report})
            out(rs.ch, ch, kNeedAnotherLayer);
        ISTAT = kStatusNeedAnotherLayer;
        return false;
    }
    if (rs.METHOD == 2 && !givenLengthReached) {
        for (Channel ch : {Channel::Console, Channel::RunNotes, Channel::Report}) {
            out(rs.ch, ch, kGivenLengthTooDeep);
            out(rs.ch, ch, kNeedAnotherLayer);
        }
        ISTAT = kStatusNeedAnotherLayer;
        return false;
    }
    return true;
}

} // namespace quarn::engine
