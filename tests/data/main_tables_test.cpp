/*
 * Tests the fixed set of tables that TMainTables builds: the soil layer table with its soil-type
 * and layer-data columns, the per-soil templates, the t-z depth table and the registry that holds
 * them all. kTemplates gives each soil type's expected template shape. The second test walks that
 * list and checks that a row of a given soil type holds its own sub-table copied from the matching
 * template. Later tests check that identifiers stay unique when many copies exist, and that
 * setting a row's soil type rebuilds its sub-table or keeps it.
 */
#include "data/main_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace quarn;

namespace {

// Expected shape of one soil template and of the copy made from it; soilType is also the one-based
// row that receives the copy in the walk below.
struct Shape {
    int soilType;
    int identifier;
    const char* caption;
    int columns;
    const char* topLeft;
    bool hardwired;
};

// One entry per soil type. The entries with identifiers 4 and 7 share a caption, so the caption
// alone cannot tell them apart. Only the two gravel entries have an empty top-left text and no
// hardwired button.
const Shape kTemplates[] = {
    {kSand, 1, "Sand Layer Data", 8, "Location, 1=Top, 2=Bottom", true},
    {kClay, 2, "Clay Layer Data", 5, "Location, 1=Top, 2=Bottom", true},
    {kShale, 3, "Shale Layer Data", 5, "Location, 1=Top, 2=Bottom", true},
    {kStrongRockEitherOr, 4, "Strong Rock Layer Data", 8, "Location, 1=Top, 2=Bottom", true},
    {kDecomposedRock, 5, "Decomposed Geo. Layer Data", 5, "Location, 1=Top, 2=Bottom", true},
    {kWeakRock, 6, "Weak Rock Layer Data", 8, "Location, 1=Top, 2=Bottom", true},
    {kStrongRockBoth, 7, "Strong Rock Layer Data", 8, "Location, 1=Top, 2=Bottom", true},
    {kGravellySand, 31, "Gravelly Sand Layer Data", 3, "", false},
    {kGravel, 32, "Gravel Layer Data", 3, "", false},
};

}  // namespace

TEST(MainTables, TheLayerTable)
{
    TMainTables tables;
    TGridTable& d = *tables.D;
    EXPECT_EQ(d.Identifier(), 21);
    EXPECT_EQ(d.Caption, "Soil Layer Data");
    EXPECT_EQ(d.TopLeft, "Layer");
    EXPECT_EQ(d.MinRows(), 1);
    EXPECT_EQ(d.MaxRows(), 40);
    EXPECT_FALSE(d.HardwiredButton);
    // ASSERT rather than EXPECT, so the column lookups below never run against a table with fewer
    // columns.
    ASSERT_EQ(d.ColCount(), 7);
    EXPECT_NE(dynamic_cast<TEnumColumn*>(&d.Columns(kSoilTypeCol)), nullptr);
    EXPECT_NE(dynamic_cast<TTableColumn*>(&d.Columns(kLayerDataCol)), nullptr);
    // Nine choices, one for each template in kTemplates.
    const auto& names = dynamic_cast<TEnumColumn&>(d.Columns(kSoilTypeCol)).Names();
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[3], "strong rock (FHWA - use either side friction or end bearing)");
    EXPECT_EQ(names[8], "gravel (Rollins et al)");

    // English headings; the last line carries the unit.
    EXPECT_EQ(d.HeadingRows(), 2);
    // Heading row 1 is the second of the two heading lines. The expected strings keep their
    // trailing blanks, so any change in padding fails these checks.
    EXPECT_EQ(d.Columns(kBottomDepthCol).GetDisplayHeadings(1), "of each Layer (ft)  ");
    EXPECT_EQ(d.Columns(kMaxSideFrictionCol).GetDisplayHeadings(1), "Friction (lbs/ft^2)  ");
    EXPECT_EQ(d.Columns(kMaxEndBearingCol).GetDisplayHeadings(1), "Bearing (lbs/ft^2)  ");
    EXPECT_EQ(d.Columns(kRFTipCol).GetDisplayHeadings(1), "(End Bearing)");
    // After the switch, the same heading rows are expected to show metres and kN in place of feet
    // and pounds.
    d.SetUnits(2);
    EXPECT_EQ(d.Columns(kBottomDepthCol).GetDisplayHeadings(1), "of each Layer (m)  ");
    EXPECT_EQ(d.Columns(kMaxEndBearingCol).GetDisplayHeadings(1), "Bearing (kN/m^2)  ");
}

TEST(MainTables, EverySoilTypeGetsACopyOfItsTemplate)
{
    TMainTables tables;
    TGridTable& d = *tables.D;
    // Nine rows, so row soilType - 1 exists for every entry of kTemplates.
    d.SetRowCount(9);
    for (const Shape& shape : kTemplates) {
        const int row = shape.soilType - 1;
        // Once the soil type is set, the layer-data cell of the same row is expected to hold a
        // sub-table built from that type's template.
        d.Data(kSoilTypeCol, row).SetInt(shape.soilType);
        TGridTable* sub = d.Data(kLayerDataCol, row).Data();
        ASSERT_NE(sub, nullptr) << shape.caption;
        TGridTable* source = tables.SoilTemplate(shape.soilType);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->Identifier(), shape.identifier);
        EXPECT_EQ(source->TopLeft, shape.topLeft);
        EXPECT_EQ(source->HardwiredButton, shape.hardwired);
        // Every template is fixed at exactly two rows, a top and a bottom, and the copy keeps that
        // count.
        EXPECT_EQ(source->MinRows(), 2);
        EXPECT_EQ(source->MaxRows(), 2);
        EXPECT_EQ(sub->Caption, shape.caption);
        EXPECT_EQ(sub->ColCount(), shape.columns);
        EXPECT_EQ(sub->RowCount(), 2);
        // The copy's ID is the one-based row number, not the template's identifier; for example,
        // row 5 gets ID 6 whatever its soil type.
        EXPECT_EQ(sub->ID(), row + 1);
        // The row holds a separate object, not the template itself.
        EXPECT_NE(sub, source);
    }
    // Weak rock's interface condition is a choice of four; sand's method defaults to 1.
    TGridTable* weak = d.Data(kLayerDataCol, kWeakRock - 1).Data();
    // Column 1 of the weak rock copy is a choice column, and its top-row value starts at 1.
    EXPECT_EQ(dynamic_cast<TEnumColumn&>(weak->Columns(1)).Names().size(), 4u);
    EXPECT_EQ(weak->Data(1, kLayerTopRow).Int(), 1);
    TGridTable* sand = d.Data(kLayerDataCol, kSand - 1).Data();
    // Column 5 of sand starts at 1 in the bottom row, and column 0's second heading line carries
    // the unit-weight unit.
    EXPECT_EQ(sand->Data(5, kLayerBottomRow).Int(), 1);
    EXPECT_EQ(sand->Columns(0).GetDisplayHeadings(1), "  (lbs/ft^3)  ");
    TGridTable* gravel = d.Data(kLayerDataCol, kGravel - 1).Data();
    // The upper bound of the gravel template's integer column carries over into the copy.
    EXPECT_EQ(dynamic_cast<TIntColumn&>(gravel->Columns(1)).Maximum, 2147483600);
    // Soil types outside 1 to 9 have no template and give nullptr.
    EXPECT_EQ(tables.SoilTemplate(0), nullptr);
    EXPECT_EQ(tables.SoilTemplate(10), nullptr);
}

TEST(MainTables, TheTwoStrongRockTemplatesDifferInTwoHeadings)
{
    TMainTables tables;
    EXPECT_EQ(tables.tblDataStrongRock->Columns(3).Heading(),
              (std::vector<std::string>{"Dicontinuity", "Thickness"}));
    EXPECT_EQ(tables.tblNewStrongRock->Columns(3).Heading(),
              (std::vector<std::string>{"Discontinuity", "Thickness"}));
    EXPECT_EQ(tables.tblDataStrongRock->Columns(6).Heading(),
              (std::vector<std::string>{"  ", "RQD, %"}));
    EXPECT_EQ(tables.tblNewStrongRock->Columns(6).Heading(),
              (std::vector<std::string>{"", "RQD,%"}));
    EXPECT_EQ(tables.tblNewStrongRock->Columns(5).GetDisplayHeadings(1), "Modulus (lbs/in^2)  ");
}

TEST(MainTables, TheTZDepthTable)
{
    TMainTables tables;
    TGridTable& tz = *tables.TblTZDepth;
    EXPECT_EQ(tz.Identifier(), 10);
    EXPECT_EQ(tz.Caption, "Generated t-z curves");
    EXPECT_EQ(tz.MinRows(), 1);
    EXPECT_EQ(tz.MaxRows(), 50);
    EXPECT_EQ(tz.RowCount(), 1);
    ASSERT_EQ(tz.ColCount(), 1);
    EXPECT_EQ(tz.Columns(0).GetDisplayHeadings(0), "Depth (ft)  ");
    EXPECT_EQ(tz.Data(0, 0).Float(), 0.0L);
}

// Forty rows is the table's maximum. r % 9 + 1 cycles through all nine soil types, so every
// template is copied four or five times.
TEST(MainTables, LayerCopiesNeverTakeAnIdentifierOfAnotherTable)
{
    TMainTables tables;
    tables.D->SetRowCount(40);
    for (int r = 0; r < 40; ++r)
        tables.D->Data(kSoilTypeCol, r).SetInt(r % 9 + 1);
    std::set<int> identifiers;
    // set::insert returns false in .second for a repeat, so any two registered tables with the
    // same identifier fail here.
    for (int i = 0; i < tables.Registry.TableCount(); ++i)
        EXPECT_TRUE(identifiers.insert(tables.Registry.TableAt(i)->Identifier()).second);
    // Templates are still found by identifier, first in creation order.
    EXPECT_EQ(tables.Registry.TableAt(tables.Registry.TableIndexOfIdentifier(31)),
              tables.tblDataGravellysand.get());
}

TEST(MainTables, ChangingALayersSoilTypeRebuildsItsParameters)
{
    TMainTables tables;
    TGridTable& d = *tables.D;
    // Two rows. Row 1 is sand before any soil type is set, which is the default.
    d.SetRowCount(2);
    TGridTable* sand = d.Data(kLayerDataCol, 1).Data();
    EXPECT_EQ(sand->Caption, "Sand Layer Data");
    // Switching row 1 to shale replaces its sub-table with a shale copy; the new copy's ID is
    // still the row number plus one.
    d.Data(kSoilTypeCol, 1).SetInt(kShale);
    TGridTable* shale = d.Data(kLayerDataCol, 1).Data();
    ASSERT_NE(shale, nullptr);
    EXPECT_EQ(shale->Caption, "Shale Layer Data");
    EXPECT_EQ(shale->ID(), 2);
    // This edit marks the shale copy, so the next steps can tell whether it was rebuilt.
    shale->Data(1, kLayerTopRow).SetFloat(1500);
    // Setting the same soil type again must keep the existing sub-table and its edited value.
    d.Data(kSoilTypeCol, 1).SetInt(kShale);
    EXPECT_EQ(d.Data(kLayerDataCol, 1).Data(), shale);
    EXPECT_EQ(shale->Data(1, kLayerTopRow).Float(), 1500.0L);
    // Row 0 is untouched by row 1's changes.
    EXPECT_EQ(d.Data(kLayerDataCol, 0).Data()->Caption, "Sand Layer Data");
}
