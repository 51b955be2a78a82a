#include "capacity/capacity_table.h"

#include "capacity/profile_depth.h"
#include "capacity/soil_rules.h"

#include "base/whole_steps.h"
#include "capacity/tip_averaging.h"
#include "core/soil_type.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quarn::engine {

namespace {

constexpr Real kCuYdPerCuM = 1.3078f;
constexpr Real kTonsPerCuYdPerKnPerCuM = 0.08594586f;
constexpr Real kMinVolume = 0.01f; // cu yd
constexpr Int kMaxInterpolatedRows = 100 * kLengthEntries;

Int wholeFeet(Real v) { return wholeFeetOf(v); }

bool allFinite(const CapacityPoint& p)
{
    for (Real v : {p.length, p.QS, p.QB, p.col6, p.QU, p.col7, p.V, p.col8, p.QSF, p.QBF})
        if (!std::isfinite(v))
            return false;
    return true;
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
    r.last = lastCapacityRow(Lmax, BS, H, N2B);
    r.first = firstCapacityRow(BS, H, TOPLENG);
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

CapacityTableResult capacityTable(const Layers& l, const PerLengthResults& pl, const CapacityTableInput& in)
{
    CapacityTableResult r;
    const bool lrfd = in.lrfd;
    const Real BS = in.BS;
    const Real H = in.HBELL;
    // Uplift compares the self-weight with the side alone: no factor on the tip.
    const Real FSB = in.uplift ? 1.0f : in.FSB;

    const Int Lmax = in.METHOD == kDesignLoadGiven ? wholeFeet(l.XBOT(l.NLAYER + 1)) : pl.highest;
    const CapacityRowRange range = capacityRowRange(Lmax, BS, H, in.N2B, in.TOPLENG);
    r.tooShallow = range.tooShallow;
    if (range.last >= range.first) {
        r.points.reserve(static_cast<std::size_t>(range.last - range.first + 1));
        r.rows.reserve(static_cast<std::size_t>(range.last - range.first + 1));
    }

    const TipAveragingInput tipZone{BS, H, in.DIAM, in.N2B};
    Real lastSoil = 0;
    Real previousV = 0;
    bool designLength = false;
    bool givenLengthReached = false;
    r.ITIP = in.ITIP;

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
        if (in.uplift)
            row.QB = row.QBF = upliftWeight(V, row.x, in.WTD, in.DIAM);
        const DesignColumns c = designColumns(row.QS, row.QB, row.QSF, row.QBF, V, lrfd, in.FST, FSB);
        const CapacityPoint workUnits{row.x, row.QS, row.QB, c.col6, row.QS + row.QB, c.col7, V, c.col8,
                                      row.QSF, row.QBF};
        const CapacityPoint p = capacityPointInOutputUnits(workUnits, !in.english, lrfd);
        if (!allFinite(p)) {
            r.stop = CapacityTableStop::NotFinite;
            r.notFiniteLength = p.length;
            return r;
        }
        r.points.push_back(p);
        r.rows.push_back(row);
        r.lastLength = row.x;
        r.lastQS = row.QS;
        r.lastQB = row.QB;
        r.lastRow = L;

        r.ITIP = row.tipLayer;
        TipLayerRecord& rec = r.tipRecords(row.tipLayer);
        rec.code = static_cast<Int>(l.KSOIL(row.tipLayer));
        rec.QS = row.QS;
        rec.depth = row.x - H - BS;
        if (in.METHOD == kDesignLoadGiven && c.design > in.P) {
            rec.depth = row.x;
            designLength = true;
            r.IFOUND = 1;
            break;
        }
        if (in.METHOD == kShaftLengthGiven && row.x >= in.DGH) {
            rec.depth = row.x;
            givenLengthReached = true;
            break;
        }
    }

    // A project that gives neither a load nor a length is analysed at its deepest row.
    r.TZTIP = designLength || in.METHOD != kShaftLengthGiven ? r.lastLength : std::min(in.DGH, r.lastLength);
    r.TZQULT = r.lastQB;
    for (int i = 2; i <= r.ITIP; ++i)
        r.rockOrGravelLayersToTip += soilRules(soilCode(l.KSOIL(i))).rockOrGravel ? 1 : 0;

    if (!designLength) {
        const Real minLength = (BS + H + in.TOPLENG) / (in.english ? Real(1) : kMetresToFeet);
        // Only the given length bounds the SI table; with a design load there is none.
        const Real maxLength = !in.english && in.METHOD == kShaftLengthGiven ? in.DGH / kMetresToFeet : Real(1e30f);
        r.interpolated = interpolatedCapacityRows(r.points.data(), static_cast<Int>(r.points.size()), in.PINC,
                                                  minLength, maxLength, lrfd);
    }

    if (in.METHOD == kDesignLoadGiven && r.IFOUND == 0)
        r.stop = CapacityTableStop::DesignLoadNotReached;
    else if (in.METHOD == kShaftLengthGiven && !givenLengthReached)
        r.stop = CapacityTableStop::GivenLengthNotReached;
    return r;
}

} // namespace quarn::engine
