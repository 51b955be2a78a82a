#include "settlement/additional_curves.h"

#include <cmath>
#include <cstddef>

namespace quarn::engine {

Int soilCodeAtDepth(const TzLayerTable& layers, const TzLayerDepths& depths, Real z)
{
    const std::size_t n = layers.size();
    if (n == 0 || depths.ZB.size() < n || depths.ZT.empty())
        return 0;
    if (z <= depths.ZT[0])
        return layers[0].KSOILI;
    if (z >= depths.ZB[n - 1])
        return layers[n - 1].KSOILI;
    for (std::size_t m = 0; m < n; ++m)
        if (z <= depths.ZB[m])
            return layers[m].KSOILI;
    return layers[n - 1].KSOILI;
}

AdditionalTzResult AdditionalTzCurves(const AdditionalTzInput& in)
{
    AdditionalTzResult r;
    r.labels = SetUnitLabels(in.IUNIT);
    r.D = 12.0f * in.TZDIA;
    const TzLayerDepths depths = tzLayerDepths(in.layers);
    const StrengthTable strength = tzStrengthTable(in.layers);
    for (Real depthFt : in.TZDEP) {
        const Real z = 12.0f * depthFt;
        const StrengthRead check = StrengthCurveValue(strength, z);
        if (check.beyond) {
            // The analysis goes on without this depth: the run notes say so too.
            r.messages.push_back({TzMessageKind::BeyondStrengthCurve, in.IBOUND, 0, z, true});
            continue;
        }
        TzCurve c;
        c.number = static_cast<Int>(r.curves.size() + 1);
        c.count = kCurvePoints;
        c.z = z;
        c.code = soilCodeAtDepth(in.layers, depths, z);
        // At the bottom of the profile the capacity table has no step: take the strength table.
        const bool atBottom = !depths.ZB.empty() && std::fabs(z - depths.ZB.back()) < 0.011f;
        c.tmax = atBottom ? check.value : SideProfileValue(in.profile, z);
        buildSideCurve(c, r.D, in.IBOUND);
        r.curves.push_back(c);
    }
    return r;
}

} // namespace quarn::engine
