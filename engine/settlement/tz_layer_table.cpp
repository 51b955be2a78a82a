#include "settlement/tz_layer_table.h"

#include <algorithm>
#include <cstddef>

namespace quarn::engine {

TzLayerTable tzLayerTableFrom(const Layers& layers, const std::vector<Real>& FSTOP,
                              const std::vector<Real>& FSBOT)
{
    TzLayerTable table;
    const int n = std::clamp<int>(layers.NLAYER, 0, kLayerEntries - 1);
    for (int m = 1; m <= n; ++m) {
        const auto k = static_cast<std::size_t>(m - 1);
        TzLayer l;
        l.ZTOP = layers.ZTOP(m + 1);
        l.ZBOT = layers.ZBOT(m + 1);
        l.KSOILI = layers.KSOILI(m + 1);
        l.FSTOP = k < FSTOP.size() ? FSTOP[k] : 0.0f;
        l.FSBOT = k < FSBOT.size() ? FSBOT[k] : 0.0f;
        table.push_back(l);
    }
    return table;
}

TzLayerTable tzLayerTableFrom(const TzLayerRecords& records, Int NLAYER)
{
    TzLayerTable table;
    const int n = std::clamp<int>(NLAYER, 0, kLayerEntries - 1);
    for (int m = 1; m <= n; ++m) {
        const TzLayerRecord& r = records.layer(m + 1);
        table.push_back({r.ZTOP, r.ZBOT, r.KSOILI, r.FSTOP, r.FSBOT});
    }
    return table;
}

TzLayerDepths tzLayerDepths(const TzLayerTable& layers)
{
    TzLayerDepths d;
    for (const TzLayer& l : layers) {
        const Real zt = 12.0f * l.ZTOP;
        Real zb = 12.0f * l.ZBOT;
        if (zb - zt < 1e-12f)
            zb = zt + kZeroLayerThickness;
        d.ZT.push_back(zt);
        d.ZB.push_back(zb);
    }
    for (std::size_t m = 1; m < d.ZT.size(); ++m)
        d.ZT[m] = d.ZB[m - 1];
    return d;
}

StrengthTable tzStrengthTable(const TzLayerTable& layers)
{
    StrengthTable s;
    for (const TzLayer& l : layers) {
        s.XS.push_back(12.0f * l.ZTOP);
        s.YS.push_back(psiFromTsf(l.FSTOP));
        s.XS.push_back(12.0f * l.ZBOT);
        s.YS.push_back(psiFromTsf(l.FSBOT));
    }
    return s;
}

std::vector<CurveSite> sideCurveSites(const TzLayerTable& layers, const TzLayerDepths& depths)
{
    std::vector<CurveSite> sites;
    const std::size_t n = std::min({layers.size(), depths.ZT.size(), depths.ZB.size()});
    for (std::size_t m = 0; m < n; ++m) {
        const Real zt = depths.ZT[m];
        const Real zb = depths.ZB[m];
        const Real mid = (zt + zb) / 2.0f;
        const Real last = zb - kLastCurveOffset;
        const Real first = m == 0 ? zt : std::min(zt + kFirstCurveOffset, last);
        const Int code = layers[m].KSOILI;
        for (Real z : {first, (zt + mid) / 2.0f, mid, (last + mid) / 2.0f, last})
            sites.push_back({z, code});
    }
    return sites;
}

} // namespace quarn::engine
