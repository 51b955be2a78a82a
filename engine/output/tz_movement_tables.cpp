#include "output/tz_bound_parts.h"

#include "output/tz_layouts.h"
#include "settlement/tz_output_units.h"

#include <cstddef>

namespace quarn::engine {

void writeTzLoadDistribution(Channels& ch, const TzCallPlace& place, const TzBoundResult& r)
{
    if (!(place.firstCase() && r.IBOUND == kBoundTrend && r.complete))
        return;
    for (const TipMovementResult& mv : r.movements) {
        if (!mv.pass.ok())
            break;
        for (const ElementRow& row : mv.pass.rows)
            out(ch, Channel::LoadDistScratch, kLoadDistributionRow,
                {listingDepthOut(row.zm, place.IUNIT), distributionLoadOut(row.Pm, place.IUNIT), row.wn});
    }
}

} // namespace quarn::engine
