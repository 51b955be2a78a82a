// The layer parameter dialog's rules without its widgets: the page, caption and title of each
// soil type, the page's parameters against the layer's own table, what each sand method shows
// and stores, the whole-number write-back and the Ko refusal.

#include "app/core/dialogs/soils_logic.h"
#include "data/column_kinds.h"
#include "data/main_tables.h"
#include "data/soil_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace quarn {
namespace {

// The parameter table of a layer of the soil type, made as the layer table makes it.
TGridTable& LayerTable(TMainTables& tables, int soilType)
{
    // Only row 0 of the layer table is used. Its soil type is written before its layer data cell
    // is read, so the nested table that comes back is the one for that type.
    TGridTable& d = *tables.D;
    d.SetRowCount(1);
    d.Data(kSoilTypeCol, 0).SetInt(soilType);
    TGridTable* table = d.Data(kLayerDataCol, 0).Data();
    // The soil type is streamed into the failure message, so a missing nested table names the code
    // that lacked one.
    EXPECT_NE(table, nullptr) << soilType;
    return *table;
}

// The caption is taken through the page, while the title is taken from the type. For example,
// kShale maps to the Clay page, so it shares the caption "Clay" and 5 parameters with kClay, yet
// keeps its own title.
TEST(SoilsLogic, EachSoilTypeHasItsPageCaptionAndTitle)
{
    struct Case {
        int type;
        TSoilPage page;
        const char* caption;
        const char* title;
        // The expected size of PageParameters for the case's page, which is checked against the
        // page rather than the type.
        std::size_t parameters;
    };
    const Case cases[] = {
        {kSand, TSoilPage::Sand, "Sand", "Sand (FHWA Spec.)", 7},
        {kClay, TSoilPage::Clay, "Clay", "Clay (FHWA Spec.)", 5},
        {kShale, TSoilPage::Clay, "Clay", "Shale (Reese and Aurora)", 5},
        {kStrongRockEitherOr, TSoilPage::Rock, "Rock",
         "Strong Rock (FHWA Spec. - use either side friction or end bearing)", 8},
        {kDecomposedRock, TSoilPage::DecompRock, "Decomp. Rock", "Decomposed Rock/Gravel (FHWA Spec.)", 5},
        {kWeakRock, TSoilPage::WeakRock, "Weak Rock", "Weak Rock (FHWA Spec.)", 8},
        {kStrongRockBoth, TSoilPage::Rock, "Rock", "Strong Rock (FHWA Spec. - side friction plus end bearing)", 8},
        {kGravellySand, TSoilPage::Gravel, "Gravel", "Gravelly Sand (Rollins et al)", 3},
        {kGravel, TSoilPage::Gravel, "Gravel", "Gravel (Rollins et al)", 3},
        // Codes outside the list fall to the gravel page.
        {kNoSoil, TSoilPage::Gravel, "Gravel", "Gravel (Rollins et al)", 3},
        {10, TSoilPage::Gravel, "Gravel", "Gravel (Rollins et al)", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(PageForType(c.type), c.page);
        EXPECT_EQ(PageCaption(PageForType(c.type)), c.caption);
        EXPECT_EQ(PageTitle(c.type), c.title);
        // The parameter count also goes through the page. So any two types on one page, such as
        // kGravellySand and kGravel, must list the same number.
        EXPECT_EQ(PageParameters(c.page).size(), c.parameters);
    }
}

// Every parameter a page shows is a column of that soil type's table, whole-number entries
// exactly on its integer and list columns, the list only on the list column; no column twice.
TEST(SoilsLogic, PageParametersAreColumnsOfTheLayersTable)
{
    // Every code from kSand to kGravel inclusive is checked, so types that share a page are each
    // checked against their own table.
    for (int type = kSand; type <= kGravel; ++type) {
        SCOPED_TRACE(type);
        // Each type gets fresh tables, so the row written for one type cannot carry into the next.
        TMainTables tables;
        TGridTable& table = LayerTable(tables, type);
        std::vector<int> seen;
        for (const TSoilParameter& p : PageParameters(PageForType(type))) {
            SCOPED_TRACE(p.Caption);
            // Both bounds are asserted before Columns(p.Column) indexes the table, so a bad column
            // stops this parameter instead of reading outside the table.
            ASSERT_GE(p.Column, 0);
            ASSERT_LT(p.Column, table.ColCount());
            EXPECT_EQ(std::count(seen.begin(), seen.end(), p.Column), 0);
            seen.push_back(p.Column);
            TColumn& column = table.Columns(p.Column);
            // A list column also counts as whole, so a parameter with Choice set must have Integer
            // set too.
            const bool list = dynamic_cast<TEnumColumn*>(&column) != nullptr;
            const bool whole = list || dynamic_cast<TIntColumn*>(&column) != nullptr;
            EXPECT_EQ(p.Integer, whole);
            EXPECT_EQ(p.Choice, list);
        }
    }
}

TEST(SoilsLogic, SandMethodShowsOnlyItsEntriesAndNotes)
{
    struct Case {
        int method;
        bool ko, beta, exponent, interfaceAngle;
        bool estimateNote, sptNote, exponentNote, frictionBeta, frictionOther;
        const char* blowCounts;
    };
    // Only the beta method sets SptNote, and the same case is the only one whose blow count
    // caption ends in "(**)".
    const Case cases[] = {
        {kKoMethod, true, false, false, true, false, false, false, false, true, "5. Blow Counts from SPT"},
        {kBetaMethod, false, true, false, false, true, true, false, true, false, "5. Blow Counts from SPT (**)"},
        {kChenKulhawyMethod, false, false, true, true, false, false, true, false, true, "5. Blow Counts from SPT"},
        // A code of no method shows none of the method's entries.
        {0, false, false, false, false, false, false, false, false, false, "5. Blow Counts from SPT"},
        {4, false, false, false, false, false, false, false, false, false, "5. Blow Counts from SPT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        const TSandMethodView v = SandMethodView(c.method);
        EXPECT_EQ(v.Ko, c.ko);
        EXPECT_EQ(v.Beta, c.beta);
        EXPECT_EQ(v.Exponent, c.exponent);
        EXPECT_EQ(v.InterfaceAngle, c.interfaceAngle);
        EXPECT_EQ(v.EstimateNote, c.estimateNote);
        EXPECT_EQ(v.SptNote, c.sptNote);
        EXPECT_EQ(v.ExponentNote, c.exponentNote);
        EXPECT_EQ(v.FrictionNoteBeta, c.frictionBeta);
        EXPECT_EQ(v.FrictionNoteOther, c.frictionOther);
        EXPECT_EQ(v.BlowCountCaption, c.blowCounts);
    }
}

// The values a method does not use become 0, exactly the entries its page hides.
TEST(SoilsLogic, SandMethodClearsTheEntriesItHides)
{
    for (const int method : std::vector<int>{kKoMethod, kBetaMethod, kChenKulhawyMethod, 0}) {
        SCOPED_TRACE(method);
        // The seven values match the sand page's seven parameters. Top and bottom hold different
        // values, so clearing the wrong side or swapping the sides shows up.
        TLayerValues values{std::vector<Extended>(7, 5.0L), std::vector<Extended>(7, 6.0L)};
        ClearUnusedSandValues(values, method);
        const TSandMethodView v = SandMethodView(method);
        const bool known = method != 0;
        // Indices 0, 4 and 5 are always kept. Indices 1, 2, 3 and 6 follow Ko, Beta, Exponent and
        // InterfaceAngle. For method 0, nothing is cleared even though its view shows none of
        // these. Example: for kBetaMethod, indices 1, 3 and 6 become 0 and index 2 keeps 5.
        const bool shown[7] = {true, !known || v.Ko, !known || v.Beta, !known || v.Exponent, true, true,
                               !known || v.InterfaceAngle};
        for (std::size_t p = 0; p < 7; ++p) {
            EXPECT_EQ(values.Top[p], shown[p] ? 5.0L : 0.0L) << p;
            EXPECT_EQ(values.Bottom[p], shown[p] ? 6.0L : 0.0L) << p;
        }
    }
}

TEST(SoilsLogic, SandWriteBackStoresTheMethodAndClearsTheUnusedValues)
{
    TMainTables tables;
    TGridTable& sand = LayerTable(tables, kSand);
    // The order is the sand page's: unit weight, Ko, beta, the value stored in kOcr, blow counts,
    // a sixth value, then interface angle.
    TLayerValues values{{120, 0.5L, 0.7L, 0.3L, 12, 32, 28}, {125, 0.6L, 0.8L, 0.4L, 15, 34, 30}};

    // The write returns true because the table changed.
    EXPECT_TRUE(WriteLayerValues(sand, TSoilPage::Sand, values, kBetaMethod));
    // The method code is stored in both rows, not only the top one.
    for (int row : {0, 1})
        EXPECT_EQ(ReadParameter(sand, sand_col::kMethod, row), kBetaMethod) << row;
    EXPECT_EQ(ReadParameter(sand, sand_col::kUnitWeight, 1), 125.0L);
    EXPECT_EQ(ReadParameter(sand, sand_col::kBeta, 0), 0.7L);
    EXPECT_EQ(ReadParameter(sand, sand_col::kBlowCounts, 1), 15.0L);
    // Ko was given as 0.5 but reads back 0, because the beta method hides it. The same applies to
    // the interface angle and kOcr.
    EXPECT_EQ(ReadParameter(sand, sand_col::kKo, 0), 0.0L);
    EXPECT_EQ(ReadParameter(sand, sand_col::kInterfaceAngle, 1), 0.0L);
    EXPECT_EQ(ReadParameter(sand, sand_col::kOcr, 0), 0.0L);
    // The same values again change nothing.
    EXPECT_FALSE(WriteLayerValues(sand, TSoilPage::Sand, values, kBetaMethod));
    // What is read back is what the page shows after the method's clearing.
    TLayerValues shown = values;
    // ReadLayerValues must equal a copy cleared the same way, so writing already applies the
    // clearing.
    ClearUnusedSandValues(shown, kBetaMethod);
    const TLayerValues read = ReadLayerValues(sand, TSoilPage::Sand);
    EXPECT_EQ(read.Top, shown.Top);
    EXPECT_EQ(read.Bottom, shown.Bottom);

    // The third method's code is stored as it is.
    EXPECT_TRUE(WriteLayerValues(sand, TSoilPage::Sand, values, kChenKulhawyMethod));
    // Switching to Chen-Kulhawy returns true. It keeps the kOcr value (0.4 in row 1) and now
    // clears beta (0.8 in row 1 becomes 0).
    EXPECT_EQ(ReadParameter(sand, sand_col::kMethod, 0), kChenKulhawyMethod);
    EXPECT_EQ(ReadParameter(sand, sand_col::kOcr, 1), 0.4L);
    EXPECT_EQ(ReadParameter(sand, sand_col::kBeta, 1), 0.0L);
}

TEST(SoilsLogic, OtherPagesWriteTheirValuesAsGiven)
{
    TMainTables tables;
    TGridTable& weak = LayerTable(tables, kWeakRock);
    const TLayerValues values{{130, 3, 500, 6, 30, 4, 90000, 75}, {135, 2, 550, 7, 31, 5, 95000, 80}};
    // The method code is passed but ignored on the weak rock page. All eight values per row come
    // back unchanged.
    EXPECT_TRUE(WriteLayerValues(weak, TSoilPage::WeakRock, values, kBetaMethod));
    const TLayerValues read = ReadLayerValues(weak, TSoilPage::WeakRock);
    EXPECT_EQ(read.Top, values.Top);
    EXPECT_EQ(read.Bottom, values.Bottom);
    // The interface condition is a list column, and it stores the given 3 as a whole number.
    EXPECT_EQ(ReadParameter(weak, weak_rock_col::kInterfaceCondition, 0), 3.0L);
    EXPECT_FALSE(WriteLayerValues(weak, TSoilPage::WeakRock, values, kBetaMethod));
    // Fewer values than parameters: the rest stay.
    EXPECT_TRUE(WriteLayerValues(weak, TSoilPage::WeakRock, {{140}, {145}}, 0));
    EXPECT_EQ(ReadParameter(weak, weak_rock_col::kUnitWeight, 0), 140.0L);
    EXPECT_EQ(ReadParameter(weak, weak_rock_col::kRockStrength, 1), 550.0L);
}

TEST(SoilsLogic, WholeNumberColumnsAreRoundedAndOutsideCellsIgnored)
{
    TMainTables tables;
    TGridTable& sand = LayerTable(tables, kSand);
    struct Case {
        Extended written;
        Extended read;
    };
    // Halves round away from zero, so 12.5 gives 13 and -2.5 gives -3. Values past the int range
    // clamp to its limits, so 1e12 reads back 2147483647.
    const Case cases[] = {
        {12.4L, 12}, {12.5L, 13}, {-2.5L, -3}, {1e12L, 2147483647.0L}, {-1e12L, -2147483648.0L},
    };
    for (const Case& c : cases) {
        WriteParameter(sand, sand_col::kBlowCounts, 0, c.written);
        EXPECT_EQ(ReadParameter(sand, sand_col::kBlowCounts, 0), c.read) << c.written;
    }
    // A value that is not finite leaves the cell as it was.
    WriteParameter(sand, sand_col::kBlowCounts, 0, 7);
    // Neither NaN nor infinity overwrites the 7 written just before, so the read after both still
    // gives 7.
    WriteParameter(sand, sand_col::kBlowCounts, 0, std::numeric_limits<Extended>::quiet_NaN());
    WriteParameter(sand, sand_col::kBlowCounts, 0, std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(ReadParameter(sand, sand_col::kBlowCounts, 0), 7.0L);
    // Real columns keep the fraction.
    WriteParameter(sand, sand_col::kKo, 1, 0.45L);
    EXPECT_EQ(ReadParameter(sand, sand_col::kKo, 1), 0.45L);
    // Cells outside the table read 0 and take no value.
    for (const auto& [col, row] : {std::pair{-1, 0}, std::pair{8, 0}, std::pair{0, 2}, std::pair{0, -1}}) {
        WriteParameter(sand, col, row, 5);
        EXPECT_EQ(ReadParameter(sand, col, row), 0.0L) << col << " " << row;
    }
}

// Only integer columns report a range. The sand blow counts are limited to 0–100, while the gravel
// blow counts get ±2147483600.
TEST(SoilsLogic, OnlyIntegerColumnsHaveLimits)
{
    TMainTables tables;
    struct Case {
        int type, col;
        bool integer;
        Extended minimum, maximum;
    };
    const Case cases[] = {
        {kSand, sand_col::kBlowCounts, true, 0, 100},
        {kSand, sand_col::kKo, false, 0, 0},
        {kGravel, gravel_col::kBlowCounts, true, -2147483600.0L, 2147483600.0L},
        // The interface condition is a list, not a number with limits.
        {kWeakRock, weak_rock_col::kInterfaceCondition, false, 0, 0},
        {kSand, -1, false, 0, 0},
        {kSand, 8, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.col);
        // The -1 start values show that a column which is not an integer column leaves minimum and
        // maximum untouched.
        Extended minimum = -1, maximum = -1;
        // The same tables are reused for every case. LayerTable rewrites row 0's soil type each
        // time, so the nested table follows c.type.
        EXPECT_EQ(IntegerColumnRange(LayerTable(tables, c.type), c.col, minimum, maximum), c.integer);
        if (c.integer) {
            EXPECT_EQ(minimum, c.minimum);
            EXPECT_EQ(maximum, c.maximum);
        } else {
            EXPECT_EQ(minimum, -1);
            EXPECT_EQ(maximum, -1);
        }
    }
}

// A refusal needs both the Ko method and Ko equal to 0 at top and bottom. A nonzero value at
// either end, or any other method, lets the window close.
TEST(SoilsLogic, CloseIsRefusedOnlyForTheKoMethodWithoutKo)
{
    struct Case {
        int method;
        Extended top, bottom;
        bool refused;
    };
    const Case cases[] = {
        {kKoMethod, 0, 0, true},       {kKoMethod, 0.4L, 0, false}, {kKoMethod, 0, 0.4L, false},
        {kBetaMethod, 0, 0, false},    {kChenKulhawyMethod, 0, 0, false},
    };
    // A refusal must carry exactly kKoMessage, and an allowed close must give an empty optional.
    for (const Case& c : cases)
        EXPECT_EQ(SandCloseRefusal(c.method, c.top, c.bottom),
                  c.refused ? std::optional<std::string>(kKoMessage) : std::nullopt)
            << c.method << " " << c.top << " " << c.bottom;
}

}  // namespace
}  // namespace quarn
