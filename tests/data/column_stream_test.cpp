#include "data/column_stream.h"

#include "data/column_kinds.h"
#include "data/errors.h"
#include "data/grid_table.h"
#include "data/main_tables.h"

#include <gtest/gtest.h>

#include <string>

using namespace quarn;

namespace {

std::string readError(TGridTable& table, const TColumnWriter& values)
{
    TColumnReader reader(values.Values());
    try {
        table.ReadColumns(reader);
    } catch (const Exception& error) {
        return error.what();
    }
    return "read";
}

// The base part of one column record: heading lines, visible, same group.
void base(TColumnWriter& s, const std::vector<std::string>& heading)
{
    s.WriteStrings(heading);
    s.WriteBoolean(true);
    s.WriteBoolean(false);
}

}  // namespace

TEST(ColumnStream, TheLayerTableReadsBackAsWritten)
{
    TMainTables tables;
    TColumnWriter writer;
    tables.D->WriteColumns(writer);

    TGridTable copy(tables.Registry);
    copy.SetRowCount(1);
    int majorChanges = 0;
    copy.OnMajorChange = [&] { ++majorChanges; };
    TColumnReader reader(writer.Values());
    copy.ReadColumns(reader);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(majorChanges, 1);

    ASSERT_EQ(copy.ColCount(), 7);
    for (int c = 0; c < 7; ++c) {
        const TColumn& original = tables.D->Columns(c);
        const TColumn& read = copy.Columns(c);
        EXPECT_EQ(typeid(read), typeid(original)) << c;
        EXPECT_EQ(read.Heading(), original.Heading()) << c;
        EXPECT_EQ(read.Visible(), original.Visible()) << c;
    }
    EXPECT_EQ(dynamic_cast<const TEnumColumn&>(copy.Columns(0)).Names().size(), 9u);
    EXPECT_EQ(dynamic_cast<const TFloatColumn&>(copy.Columns(1)).UnitsString, "L2");
    EXPECT_EQ(dynamic_cast<const TFloatColumn&>(copy.Columns(5)).Default, 1.0L);
    const auto& templates = dynamic_cast<const TTableColumn&>(copy.Columns(2)).Templates();
    ASSERT_EQ(templates.Count(), 9);
    EXPECT_EQ(templates.Elements(7), tables.tblDataGravellysand.get());
    // The row that existed before reading got its sub-table once the column arrived.
    ASSERT_NE(copy.Data(2, 0).Data(), nullptr);
    EXPECT_EQ(copy.Data(2, 0).Data()->Caption, "Sand Layer Data");
}

TEST(ColumnStream, TemplateKindsReadBackAsWritten)
{
    TMainTables tables;
    for (TGridTable* source : {tables.tblDataSand.get(), tables.tblDataWeakRock.get()}) {
        TColumnWriter writer;
        source->WriteColumns(writer);
        TGridTable copy(tables.Registry);
        TColumnReader reader(writer.Values());
        copy.ReadColumns(reader);
        TColumnWriter again;
        copy.WriteColumns(again);
        EXPECT_EQ(again.Values(), writer.Values()) << source->Caption;
    }
}

TEST(ColumnStream, ReadErrorsNameTheColumn)
{
    TGridTableRegistry registry;
    {
        TColumnWriter s;
        s.WriteString("x");
        TGridTable table(registry);
        EXPECT_EQ(readError(table, s), "Error reading column count");
    }
    {
        TColumnWriter s;
        s.WriteInteger(1);
        s.WriteInteger(7);
        TGridTable table(registry);
        EXPECT_EQ(readError(table, s),
                  "Error occured when creating column 0: Error Column Class not defined");
    }
    {
        // Column 1 is an integer column cut short after its default.
        TColumnWriter s;
        s.WriteInteger(2);
        s.WriteInteger(kFloatColumnIndex);
        base(s, {"Depth"});
        s.WriteBoolean(false);
        s.WriteString("FLOATCOLUMN2");
        s.WriteString("L2");
        s.WriteFloat(0.0L);
        s.WriteInteger(kIntColumnIndex);
        base(s, {"Count"});
        s.WriteInteger(0);
        TGridTable table(registry);
        EXPECT_EQ(readError(table, s),
                  "Error occured when creating column 1: Stream read error");
        EXPECT_EQ(table.ColCount(), 1);  // the column that was whole stays
    }
}

TEST(ColumnStream, OlderRealColumnsHoldTheUnitTextAlone)
{
    TColumnWriter s;
    s.WriteInteger(1);
    s.WriteInteger(kFloatColumnIndex);
    base(s, {"Depth"});
    s.WriteBoolean(true);
    s.WriteString("L2");
    TGridTableRegistry registry;
    TGridTable table(registry);
    TColumnReader reader(s.Values());
    table.ReadColumns(reader);
    const auto& depth = dynamic_cast<const TFloatColumn&>(table.Columns(0));
    EXPECT_EQ(depth.UnitsString, "L2");
    EXPECT_EQ(depth.Default, 0.0L);
    EXPECT_TRUE(depth.TopDepth);
}

TEST(ColumnStream, OlderSubTableColumnsFollowTheNamesOfColumnZero)
{
    TColumnWriter s;
    s.WriteInteger(2);
    s.WriteInteger(kEnumColumnIndex);
    base(s, {"Kind"});
    s.WriteStrings({"a", "b", "c"});
    s.WriteInteger(kTableColumnIndex);
    base(s, {"Data"});
    s.WriteString("FLEXCOLUMN");
    s.WriteInteger(4);

    TGridTableRegistry registry;
    for (bool hardwired : {false, true}) {
        TGridTable table(registry);
        table.HardwiredButton = hardwired;
        TColumnReader reader(s.Values());
        table.ReadColumns(reader);
        const TGridTableList& templates =
            dynamic_cast<const TTableColumn&>(table.Columns(1)).Templates();
        ASSERT_EQ(templates.Count(), 3);
        for (int k = 0; k < 3; ++k) {
            const TGridTableList::TReference& reference = templates.Reference(k);
            EXPECT_EQ(reference.ByIdentifier, !hardwired);
            EXPECT_EQ(reference.value, hardwired ? 4 : k + 1);
        }
    }
}
