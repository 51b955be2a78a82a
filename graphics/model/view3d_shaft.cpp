#include "graphics/model/view3d_shaft.h"

#include "graphics/model/graph_plot.h"
#include "graphics/model/units_title.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarn {

namespace {

// The full pi rounds the shaft's sections.
constexpr long double kPi = std::numbers::pi_v<long double>;
// The bell's height is drawn with pi rounded to 3.14, the 3-D view's own rounding: the
// elevation view draws its bell with 3.1416 and the case geometry of the analysis computes
// it with 57.29 degrees per radian and its base height added, so the three differ in the
// last digits on purpose; each keeps the numbers its users know.
constexpr long double kBellPi = 3.14L;

}  // namespace

bool IsBelled(const TSceneProject& p) { return p.RATIO > 0 && p.BELANGL > 0; }

Extended GetBellLength(const TSceneProject& p)
{
    const Extended D = p.DSTART;
    return std::fabs(D * p.RATIO - D) / 2 / std::tan(p.BELANGL * kBellPi / 180);
}

std::vector<TShaftPiece> ShaftPieces(const TSceneProject& p)
{
    std::vector<TShaftPiece> out;
    const Extended D = p.DSTART;
    const Extended L = GetWallLength(p);
    auto ring = [&](Extended depth, Extended d) { out.push_back({TShaftPiece::Ring, depth, d, d, 0, kRingColor}); };
    auto disc = [&](Extended depth, Extended d) { out.push_back({TShaftPiece::Disc, depth, d, d, 0, kShaftColor}); };
    auto segment = [&](Extended depth, Extended d1, Extended d2, Extended h, TRgb c) {
        out.push_back({TShaftPiece::Segment, depth, d1, d2, h, c});
    };
    // One rule for both shafts: a straight one has a bell of no height, its base the stem.
    const bool belled = IsBelled(p);
    const Extended Hb = belled ? GetBellLength(p) : 0;
    const Extended base = belled ? D * p.RATIO : D;
    const TRgb zone = belled ? kBelledZoneColor : kStraightZoneColor;
    const Extended Le = L - p.TOPLENG - p.BS - Hb;
    ring(0, D);
    disc(0, D);
    if (p.TOPLENG > 0) {
        ring(p.TOPLENG, D);
        segment(p.TOPLENG / 2, D, D, p.TOPLENG, zone);
    }
    segment(p.TOPLENG + Le / 2, D, D, Le, kShaftColor);
    if (p.BS > 0) {
        ring(L - p.BS - Hb, D);
        segment(L - Hb - p.BS / 2, D, D, p.BS, zone);
    }
    if (belled)
        segment(L - Hb / 2, D, base, Hb, kShaftColor);
    disc(L, base);
    ring(L, base);
    if (belled)
        ring(L - Hb, D);
    return out;
}

std::vector<TVec3> EllipsePoints(Extended rad1, Extended rad2, int nSec, bool backwards)
{
    std::vector<TVec3> pts;
    if (nSec <= 0)
        return pts;
    for (int k = 0; k <= nSec; ++k) {
        Extended c = 2 * kPi * k / nSec;
        if (backwards)
            c = 2 * kPi - c;
        const Extended cc = std::cos(c), sc = std::sin(c);
        const Extended q = cc * cc / (rad1 * rad1) + sc * sc / (rad2 * rad2);
        const Extended r = q > 0 && std::isfinite(q) ? 1 / std::sqrt(q) : 0;
        pts.push_back({0, r * cc, r * sc});
    }
    return pts;
}

std::array<TVec3, 4> FrustumFacet(Extended diam1, Extended diam2, Extended height, int nSec, int k, int dir)
{
    const Extended a0 = 2 * kPi * k / nSec, a1 = 2 * kPi * (k + 1) / nSec;
    auto at = [](Extended x, Extended diam, Extended a) {
        return TVec3{x, diam / 2 * std::cos(a), diam / 2 * std::sin(a)};
    };
    const Extended h = height / 2;
    if (dir != 0)
        return {at(-h, diam1, a0), at(h, diam2, a0), at(h, diam2, a1), at(-h, diam1, a1)};
    return {at(h, diam2, a0), at(-h, diam1, a0), at(-h, diam1, a1), at(h, diam2, a1)};
}

TDiagrams CapacityDiagrams(const TGraphPlot& plot, const TSceneProject& p, const TDiagramOptions& o)
{
    TDiagrams out;
    const int curves = std::min(plot.LineCount(), 3);
    // The plot's depths are those of the shaft: the toe row lies at the shaft's tip.
    auto depthOf = [&](Extended y, bool clampToGround) {
        const Extended d = p.UseElevation == 1 ? p.ValElevation - y : y;
        return clampToGround && d < 0 ? 0 : d;
    };
    Extended M = 0;
    struct Peak {
        Extended value = 0, depth = 0, size = -1;
    };
    Peak peaks[3];
    for (int c = 0; c < curves; ++c) {
        const TLine& line = plot.Lines(c);
        for (int j = 0; j < line.Count(); ++j) {
            const Extended ax = std::fabs(line[j].x);
            M = std::max(M, ax);
            if (ax > peaks[c].size)
                peaks[c] = {line[j].x, depthOf(line[j].y, true), ax};
        }
    }
    if (!(M > 0) || !std::isfinite(M))
        return out;
    const Extended D = p.DSTART;
    const Extended W = 2 * D * o.Factor;
    const bool shown[3] = {o.ShowSkinFriction, o.ShowTipResistance, o.ShowTotalCapacity};
    for (int c = 0; c < curves; ++c) {
        if (!shown[c])
            continue;
        const TLine& line = plot.Lines(c);
        const int n = line.Count();
        for (int h = 0; h + 1 < n; ++h) {
            const Extended zh = depthOf(line[h].y, false), zh1 = depthOf(line[h + 1].y, false);
            const Extended xh = line[h].x, xh1 = line[h + 1].x;
            TDiagramStrip strip{kDiagramColors[c], {{D, 0, -zh1}, {D, 0, -zh}, {D + xh / M * W, 0, -zh}, {D + xh1 / M * W, 0, -zh1}}};
            if (h == n - 2)
                strip.points.push_back({D, 0, -zh1});
            out.strips.push_back(std::move(strip));
        }
        if (o.ShowValues && n > 0) {
            std::string text = GetValueLabel(peaks[c].value);
            const std::string unit = UnitsTitle(plot.XUnits, plot.Units());
            if (!unit.empty())
                text += " " + unit;
            out.labels.push_back({kDiagramColors[c], {1.5L * D + peaks[c].value / M * W, 0, -peaks[c].depth}, text, 0});
        }
    }
    // The maxima often share a depth (all three at the toe): each label goes one text line
    // below the one above it, so that none covers another at any zoom.
    std::vector<TDiagramLabel*> order;
    for (TDiagramLabel& label : out.labels)
        order.push_back(&label);
    std::stable_sort(order.begin(), order.end(),
                     [](const TDiagramLabel* a, const TDiagramLabel* b) { return a->at.z > b->at.z; });
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k]->line = static_cast<int>(k);
    return out;
}

}  // namespace quarn
