#include "graphics/model/result_length.h"

#include "graphics/model/graph_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quarn {
namespace {

// A combined plot whose curves run through the depths (or elevations) ys.
void fill(TGraphPlot& plot, const std::vector<double>& ys)
{
    plot.SetLineCount(3);
    plot.SetCount(static_cast<int>(ys.size()));
    for (int c = 0; c < 3; ++c)
        for (size_t j = 0; j < ys.size(); ++j)
            plot.Data(c, static_cast<int>(j)) = {static_cast<double>(j), ys[j]};
}

TEST(ResultShaftLength, TheToeRowOfADesignLoadRunIsTheShaft)
{
    TGraphPlot plot;
    EXPECT_FALSE(ResultTipDepth(plot, 0, 0));  // nothing read
    fill(plot, {0, 5, 6, 7, 35});
    EXPECT_EQ(ResultTipDepth(plot, 0, 0), 35);
    EXPECT_EQ(ResultShaftLength(plot, 1, 0, 0), 35);
    // With the length given the project's own length holds.
    EXPECT_FALSE(ResultShaftLength(plot, 2, 0, 0));

    // Elevations below a shaft head at 120: the toe at elevation 85 is 35 deep.
    fill(plot, {120, 115, 114, 85});
    EXPECT_EQ(ResultShaftLength(plot, 1, 1, 120), 35);

    // A case without depth rows (only the leading zero rows) or values that are not
    // numbers give no shaft.
    fill(plot, {0, 0});
    EXPECT_FALSE(ResultShaftLength(plot, 1, 0, 0));
    fill(plot, {0, NAN});
    EXPECT_FALSE(ResultShaftLength(plot, 1, 0, 0));
    plot.SetCount(0);
    EXPECT_FALSE(ResultShaftLength(plot, 1, 0, 0));
}

}  // namespace
}  // namespace quarn
