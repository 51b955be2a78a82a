#include "input/layer_preparation.h"

#include "engine/test_layers.h"

#include <gtest/gtest.h>

using namespace quarn::engine;
using test::makeProfile;
using test::setPair;

TEST(LayerPreparation, CorrelationsKeepWhatTheyEstimatedForTheRun)
{
    RunState rs;
    rs.DSTART = 3;
    rs.WTD = 100;
    rs.layers = makeProfile({{2, 10}, {1, 20}});
    setPair(rs.layers.CU, 2, 1000, 1000);
    setPair(rs.layers.PHI, 3, 30, 30);
    setPair(rs.layers.PHIUSE, 3, 30, 30);
    setPair(rs.layers.DELTA, 3, 30, 30);
    setPair(rs.layers.COEF, 3, 0.5f, 0.5f);
    rs.layers.KSIDE(3) = 1;
    completeLayerCorrelations(rs);
    EXPECT_EQ(rs.estimates.ICOEF(2), 1); // clay alpha computed
    EXPECT_EQ(rs.estimates.ICOEF(3), 0);
    EXPECT_EQ(rs.estimates.ICNC(2), 1);
    EXPECT_TRUE(rs.estimates.ICNCANY);
    EXPECT_TRUE(rs.estimates.IEST);
    // 6 (1 + 0.2 x 10 / 3) = 10, limited to 9
    EXPECT_FLOAT_EQ(rs.layers.NCUSE.bot(2), 9);
}

TEST(LayerPreparation, StiffnessInTsfBeforeTheCases)
{
    const struct {
        const char* units;
        float el, epile, elTsf, epileTsf;
    } cases[] = {
        {"EN", 50000, 4000000, 3600, 288000},       // psi x 144 / 2000
        {"SI", 500000, 27600000, 5221.25f, 288213}, // kPa x 20.885 / 2000
    };
    for (const auto& c : cases) {
        RunState rs;
        rs.UNITS = c.units;
        rs.EPILE = c.epile;
        rs.layers = makeProfile({{6, 10}, {4, 20}});
        setPair(rs.layers.EL, 2, c.el, 2 * c.el);
        setPair(rs.layers.EL, 3, c.el, c.el);
        convertStiffnessToTsf(rs);
        EXPECT_FLOAT_EQ(rs.layers.EL.top(2), c.elTsf) << c.units;
        EXPECT_FLOAT_EQ(rs.layers.EL.bot(2), 2 * c.elTsf) << c.units;
        EXPECT_FLOAT_EQ(rs.layers.EL.top(3), c.elTsf) << c.units;
        EXPECT_FLOAT_EQ(rs.shaftModulusTsf, c.epileTsf) << c.units;
        EXPECT_EQ(rs.EPILE, c.epile) << c.units; // the input value stays for the report
    }
}
