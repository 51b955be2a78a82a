#include "settlement/strength_table.h"

#include <cstddef>

namespace quarn::engine {

namespace {

// Straight line between (x0, y0) and (x1, y1); a descending or repeated pair of depths gives
// the mean of the two values instead of dividing by a zero interval.
Real lineBetween(Real x0, Real y0, Real x1, Real y1, Real z)
{
    const Real delta = x1 - x0;
    if (delta <= 0)
        return (y0 + y1) / 2.0f;
    return y0 + (z - x0) * (y1 - y0) / delta;
}

} // namespace

StrengthRead StrengthCurveValue(const StrengthTable& table, Real z)
{
    const std::size_t n = table.XS.size() < table.YS.size() ? table.XS.size() : table.YS.size();
    if (n == 0)
        return {0, true};
    if (n == 1) // a single point cannot be interpolated: it holds within the reach
        return z - table.XS[0] < kStrengthTableReach ? StrengthRead{table.YS[0], false}
                                                     : StrengthRead{0, true};
    std::size_t j = 1; // 0-based index of the first point deeper than z, searched from the second
    while (j < n && !(table.XS[j] > z))
        ++j;
    if (j == n) {
        if (!(z - table.XS[n - 1] < kStrengthTableReach))
            return {0, true};
        j = n - 1;
    }
    return {lineBetween(table.XS[j - 1], table.YS[j - 1], table.XS[j], table.YS[j], z), false};
}

bool tipBeyondStrengthTable(const StrengthTable& table, Real zt)
{
    const std::size_t n = table.XS.size();
    if (n == 0)
        return true;
    for (std::size_t j = 1; j < n; ++j)
        if (table.XS[j] > zt)
            return false;
    return zt > table.XS[n - 1];
}

Real SideProfileValue(const SideProfile& profile, Real z)
{
    const std::size_t n = profile.XP.size() < profile.YP.size() ? profile.XP.size()
                                                                 : profile.YP.size();
    if (n == 0)
        return 0;
    std::size_t i = 0;
    while (i < n && !(profile.XP[i] > z))
        ++i;
    if (i == n) {
        if (!(z == profile.XP[n - 1]))
            return profile.YP[n - 1];
        i = n - 1;
    }
    const Real x0 = i == 0 ? 0.0f : profile.XP[i - 1];
    const Real y0 = i == 0 ? 0.0f : profile.YP[i - 1];
    return lineBetween(x0, y0, profile.XP[i], profile.YP[i], z);
}

} // namespace quarn::engine
