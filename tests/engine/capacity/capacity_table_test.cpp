#include "capacity/capacity_table.h"

#include "engine/test_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace quarn::engine;
using quarn::Int;
using quarn::Real;
using test::makeProfile;

TEST(CapacityTable, AllowableColumnsByFactorsOfSafety)
{
    // FST 2, FSB 3, QS 100, QB 90: QU 190, QBD = 100 + 30 = 130, QDN = 50 + 30 = 80.
    const DesignColumns c = designColumns(100, 90, 0, 0, 10, false, 2, 3);
    EXPECT_FLOAT_EQ(c.col6, 130);
    EXPECT_FLOAT_EQ(c.col7, 80);
    EXPECT_FLOAT_EQ(c.col8, 19); // 190 / 10 cu yd
    EXPECT_FLOAT_EQ(c.design, 80);
    // No volume yet: no ratio rather than an infinity.
    EXPECT_FLOAT_EQ(designColumns(100, 90, 0, 0, 0, false, 2, 3).col8, 0);
}

TEST(CapacityTable, FactoredColumnsByResistanceFactors)
{
    // Factored side 60 and QB 90 with RFTIP 0.5: LRFD QB 45, LRFD QU 105, the design capacity.
    const DesignColumns c = designColumns(100, 90, 60, 90 * 0.5f, 10, true, 2, 3);
    EXPECT_FLOAT_EQ(c.col6, 60);
    EXPECT_FLOAT_EQ(c.col7, 45);
    EXPECT_FLOAT_EQ(c.col8, 105);
    EXPECT_FLOAT_EQ(c.design, 105);
}

TEST(CapacityTable, SelfWeightInUplift)
{
    // D = 3 ft, V = 10 cu yd, WTD 10 ft, x = 30 ft: 20.25 - 20 x 0.22054 = 15.84 tons.
    EXPECT_NEAR(upliftWeight(10, 30, 10, 3), 15.839, 1e-3);
    // Above the water table nothing floats.
    EXPECT_FLOAT_EQ(upliftWeight(10, 8, 10, 3), 20.25f);
}

TEST(CapacityTable, SiRowsAreConvertedForOutputOnly)
{
    const CapacityPoint e{30, 100, 90, 60, 190, 45, 10, 105, 60, 45};
    const CapacityPoint lrfd = capacityPointInOutputUnits(e, true, true);
    EXPECT_NEAR(lrfd.length, 30 / 3.2808, 1e-4);
    EXPECT_NEAR(lrfd.V, 10 / 1.3078, 1e-4);
    EXPECT_NEAR(lrfd.QS, 100 / 0.1124, 1e-2);
    // The LRFD total is a force: the sum of columns 6 and 7 in kN.
    EXPECT_NEAR(lrfd.col8, lrfd.col6 + lrfd.col7, 1e-2);
    EXPECT_NEAR(lrfd.QSF, 60 / 0.1124, 1e-2);
    // The ASD ratio goes from tons per cu yd to kN per cu m.
    const CapacityPoint asd = capacityPointInOutputUnits({30, 100, 90, 130, 190, 80, 10, 19, 0, 0}, true, false);
    EXPECT_NEAR(asd.col8, 19 / 0.08594586, 1e-2);
    const CapacityPoint english = capacityPointInOutputUnits(e, false, true);
    EXPECT_FLOAT_EQ(english.QS, 100);
}

TEST(CapacityTable, RowRangeLeavesRoomForTheAveragingZone)
{
    // 40 ft filed, no bell, BS 0, N2B 6: rows 1 to 33.
    CapacityRowRange r = capacityRowRange(40, 0, 0, 6, 0);
    EXPECT_EQ(r.first, 1);
    EXPECT_EQ(r.last, 33);
    EXPECT_FALSE(r.tooShallow);
    // A bell of 1.75 ft and N2B 12 in a 60 ft profile: rows 3 to 46.
    r = capacityRowRange(60, 0, 1.75f, 12, 0);
    EXPECT_EQ(r.first, 3);
    EXPECT_EQ(r.last, 46);
    // The last layer 5 ft below TOPLENG with a 3 ft base (N2B 6): no room at all.
    r = capacityRowRange(15, 0, 0, 6, 10);
    EXPECT_TRUE(r.tooShallow);
    EXPECT_LT(r.last, r.first);
}

TEST(CapacityTable, TipLayerIsTheFirstWhoseBottomLiesDeeper)
{
    const Layers l = makeProfile({{1, 10}, {2, 20}, {7, 30}});
    EXPECT_EQ(tipLayerOf(l, 5), 2);
    EXPECT_EQ(tipLayerOf(l, 10), 3); // a tip on the boundary sits in the layer below
    EXPECT_EQ(tipLayerOf(l, 29.5f), 4);
    EXPECT_EQ(tipLayerOf(l, 35), 4); // below the profile: the last layer
    const Layers one = makeProfile({{2, 20}});
    EXPECT_EQ(tipLayerOf(one, 25), 2);
}

namespace {

CapacityPoint point(Real x, Real QS, Real QB, Real V)
{
    CapacityPoint p;
    p.length = x;
    p.QS = QS;
    p.QB = QB;
    p.QU = QS + QB;
    p.col6 = 0.5f * QS;
    p.col7 = 0.4f * QB;
    p.col8 = p.col6 + p.col7;
    p.V = V;
    return p;
}

std::vector<Real> lengthsOf(const std::vector<CapacityPoint>& rows)
{
    std::vector<Real> x;
    for (const CapacityPoint& p : rows)
        x.push_back(p.length);
    return x;
}

} // namespace

TEST(CapacityTable, InterpolatedTableAtTheReportIncrement)
{
    // Rows 3 to 46 ft; PINC 5: 5, 10, ..., 45 (50 lies beyond the last row); only those
    // deeper than 8 ft printed.
    std::vector<CapacityPoint> pts;
    for (int L = 3; L <= 46; ++L)
        pts.push_back(point(static_cast<Real>(L), 2.0f * static_cast<Real>(L), 50, 0.25f * static_cast<Real>(L)));
    const auto rows = interpolatedCapacityRows(pts.data(), static_cast<Int>(pts.size()), 5, 8, 1e30f, true);
    EXPECT_EQ(lengthsOf(rows), (std::vector<Real>{10, 15, 20, 25, 30, 35, 40, 45}));
    EXPECT_FLOAT_EQ(rows[0].QS, 20);
    // Between rows: 2.5 ft steps fall halfway.
    const auto half = interpolatedCapacityRows(pts.data(), static_cast<Int>(pts.size()), 2.5f, 40, 1e30f, true);
    ASSERT_EQ(lengthsOf(half), (std::vector<Real>{42.5f, 45}));
    EXPECT_FLOAT_EQ(half[0].QS, 85);
    EXPECT_FLOAT_EQ(half[0].V, 10.625f);
    EXPECT_FLOAT_EQ(half[0].QU, half[0].QS + half[0].QB);
    EXPECT_FLOAT_EQ(half[0].col8, half[0].col6 + half[0].col7);
    // An upper bound (the given length in SI) keeps the rows at or above it.
    EXPECT_EQ(lengthsOf(interpolatedCapacityRows(pts.data(), 44, 5, 8, 30, true)),
              (std::vector<Real>{10, 15, 20, 25, 30}));
}

TEST(CapacityTable, RowAtTheGivenLengthIsKept)
{
    // SI: a 13.5 m shaft (44.2908 ft) stops at the 45 ft row, 13.7162 m; PINC 0.3 m. The row
    // depths are j x 0.3 m and the last printed is 45 x 0.3 = 13.5 m (13.500001 when summed
    // in 32-bit reals, which lay beyond the given length).
    std::vector<CapacityPoint> si;
    for (int L = 3; L <= 45; ++L) {
        const Real x = static_cast<Real>(L) / 3.2808f;
        si.push_back(point(x, 2.0f * x, 50, 0.25f * x));
    }
    const Real dgh = 13.5f * 3.2808f;
    const auto rows = interpolatedCapacityRows(si.data(), static_cast<Int>(si.size()), 0.3f, 1, dgh / 3.2808f, true);
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows.back().length, 13.5, 1e-6);
    EXPECT_NEAR(rows.back().QS, 27, 1e-4);
    EXPECT_NEAR(rows[rows.size() - 2].length, 13.2, 1e-5);
    EXPECT_EQ(rows.size(), 42u); // 1.2 m (the first past 1 m) to 13.5 m

    // English: rows to 45 ft with PINC 0.3 ft end with the 45 ft row (150 x 0.3).
    std::vector<CapacityPoint> en;
    for (int L = 3; L <= 45; ++L)
        en.push_back(point(static_cast<Real>(L), 2.0f * static_cast<Real>(L), 50, 0.25f * static_cast<Real>(L)));
    const auto enRows = interpolatedCapacityRows(en.data(), static_cast<Int>(en.size()), 0.3f, 44, 1e30f, true);
    ASSERT_EQ(lengthsOf(enRows).size(), 4u); // 44.1, 44.4, 44.7, 45.0
    EXPECT_FLOAT_EQ(enRows.back().length, 45);
    EXPECT_FLOAT_EQ(enRows.back().QS, 90);
}

TEST(CapacityTable, FirstIntervalRunsFromTheOrigin)
{
    // Rows from 6 ft; at 5 ft the row is 5/6 of the first one, growing from nothing.
    std::vector<CapacityPoint> pts{point(6, 12, 30, 1.2f), point(7, 14, 30, 1.4f)};
    const auto rows = interpolatedCapacityRows(pts.data(), 2, 1, 4.5f, 1e30f, false);
    ASSERT_EQ(lengthsOf(rows), (std::vector<Real>{5, 6, 7}));
    EXPECT_FLOAT_EQ(rows[0].QS, 10);
    EXPECT_FLOAT_EQ(rows[0].QB, 25);
    EXPECT_FLOAT_EQ(rows[0].V, 1.0f);
    EXPECT_FLOAT_EQ(rows[1].QS, 12);
}

TEST(CapacityTable, TableOfOneRowPrintsThatRow)
{
    const CapacityPoint only = point(9, 18, 40, 2);
    const auto rows = interpolatedCapacityRows(&only, 1, 1, 8, 1e30f, true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FLOAT_EQ(rows[0].length, 9);
    EXPECT_FLOAT_EQ(rows[0].QS, 18);
    EXPECT_FLOAT_EQ(rows[0].QB, 40);
    EXPECT_TRUE(interpolatedCapacityRows(&only, 0, 1, 0, 1e30f, true).empty());
    // An increment of nothing has no rows (the case loop replaces it before).
    EXPECT_TRUE(interpolatedCapacityRows(&only, 1, 0, 0, 1e30f, true).empty());
}

namespace {

// Clay to 40 ft, every foot filed: QS = L tons, QB 10 tons, V = 0.1 L cu yd.
struct FiledClay {
    Layers layers = makeProfile({{2, 40}});
    PerLengthResults pl;
    CapacityTableInput in;

    FiledClay()
    {
        for (int L = 1; L <= 40; ++L) {
            const Real x = static_cast<Real>(L);
            pl.QS(L) = pl.QSF(L) = x;
            pl.QB(L) = 10;
            pl.FS(L) = 0.5f;
            pl.SOIL(L) = 1;
            pl.LEN(L) = x;
            pl.VOL(L) = 0.1f * x;
        }
        pl.highest = 40;
        in.DIAM = 3;
        in.N2B = 6;
        in.FST = in.FSB = 1;
        in.METHOD = 2;
        in.DGH = 1000;
    }
    CapacityTableResult table() const { return capacityTable(layers, pl, in); }
};

} // namespace

TEST(CapacityTable, DesignLoadEndsTheTableAtTheFirstLengthCarryingIt)
{
    // QDN = L + 10 with factors of 1: 25 tons is first exceeded at 16 ft.
    FiledClay c;
    c.in.METHOD = 1;
    c.in.P = 25;
    const CapacityTableResult r = c.table();
    EXPECT_EQ(r.stop, CapacityTableStop::Complete);
    EXPECT_EQ(r.IFOUND, 1);
    ASSERT_EQ(r.rows.size(), 16u);
    EXPECT_EQ(r.points.size(), r.rows.size());
    EXPECT_FLOAT_EQ(r.rows.back().x, 16);
    EXPECT_NEAR(r.points.back().col7, 26, 1e-4);
    EXPECT_FLOAT_EQ(r.TZTIP, 16);
    EXPECT_NEAR(r.TZQULT, 10, 1e-4);
    EXPECT_EQ(r.ITIP, 2);
    EXPECT_FLOAT_EQ(r.tipRecords(2).depth, 16); // the tip depth itself at the design length
    EXPECT_TRUE(r.interpolated.empty());        // a design length prints no interpolated table

    // A load no length carries: every row down to 40 - 6 - 1 ft, then the stop.
    c.in.P = 1000;
    const CapacityTableResult none = c.table();
    EXPECT_EQ(none.stop, CapacityTableStop::DesignLoadNotReached);
    EXPECT_EQ(none.IFOUND, 0);
    ASSERT_EQ(none.rows.size(), 33u);
    EXPECT_EQ(none.lastRow, 33);
    EXPECT_FALSE(none.interpolated.empty());
}

TEST(CapacityTable, GivenLengthEndsTheTableOrIsReportedOutOfReach)
{
    FiledClay c;
    c.in.DGH = 20;
    const CapacityTableResult r = c.table();
    EXPECT_EQ(r.stop, CapacityTableStop::Complete);
    EXPECT_FLOAT_EQ(r.rows.back().x, 20);
    EXPECT_FLOAT_EQ(r.TZTIP, 20);
    EXPECT_FLOAT_EQ(r.tipRecords(2).depth, 20);
    EXPECT_FLOAT_EQ(r.interpolated.back().length, 20);

    c.in.DGH = 45; // deeper than the 33 ft the profile leaves room for
    const CapacityTableResult deep = c.table();
    EXPECT_EQ(deep.stop, CapacityTableStop::GivenLengthNotReached);
    EXPECT_FLOAT_EQ(deep.TZTIP, 33); // the deepest row, not the given length
}

TEST(CapacityTable, ValueNotANumberStopsAtItsRow)
{
    FiledClay c;
    c.pl.QS(12) = NAN;
    const CapacityTableResult r = c.table();
    EXPECT_EQ(r.stop, CapacityTableStop::NotFinite);
    EXPECT_FLOAT_EQ(r.notFiniteLength, 12);
    EXPECT_TRUE(r.rowsComputed());
    ASSERT_EQ(r.rows.size(), 11u); // the rows before it stand
    EXPECT_FLOAT_EQ(r.lastLength, 11);
    EXPECT_FLOAT_EQ(r.TZTIP, 0); // nothing handed on to the load-settlement stage
    EXPECT_TRUE(r.interpolated.empty());
}

TEST(CapacityTable, UpliftTakesTheSelfWeightWithoutATipFactor)
{
    FiledClay c;
    c.in.uplift = true;
    c.in.FST = 2;
    c.in.FSB = 3;
    c.in.WTD = 100;
    c.in.DGH = 20;
    const CapacityTableResult r = c.table();
    ASSERT_FALSE(r.rows.empty());
    const Real WT = upliftWeight(2.0f, 20, 100, 3); // V = 2 cu yd at 20 ft
    EXPECT_FLOAT_EQ(r.rows.back().QB, WT);
    EXPECT_NEAR(r.points.back().col7, 20.0f / 2 + WT, 1e-4); // QS / FST + WT / 1
}

TEST(CapacityTable, ProfileTooShallowForTheTipZoneHasNoRow)
{
    FiledClay c;
    c.in.N2B = 45;
    const CapacityTableResult r = c.table();
    EXPECT_TRUE(r.tooShallow);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_FALSE(r.rowsComputed());
    EXPECT_EQ(r.stop, CapacityTableStop::GivenLengthNotReached);
}
