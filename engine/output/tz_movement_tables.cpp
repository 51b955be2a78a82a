#include "output/tz_bound_parts.h"

#include "output/tz_layouts.h"
#include "settlement/tz_output_units.h"

#include <cstddef>

namespace quarn::engine {

void writeTzLoadDistribution(Channels& ch, const TzCallPlace& place, const TzBoundResult& r)
{
    if (!(place.firstCase() && r.IBOUND == kBoundTrend && r.complete))
        return;
    const Layout& row = ch.layouts().get(kLoadDistributionRow);
    for (const TipMovementResult& mv : r.movements) {
        if (!mv.pass.ok())
            break;
        for (const ElementRow& e : mv.pass.rows)
            out(ch, Channel::LoadDistScratch, row,
                {listingDepthOut(e.zm, place.IUNIT), distributionLoadOut(e.Pm, place.IUNIT), e.wn});
    }
}

} // namespace quarn::engine
