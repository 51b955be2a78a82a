#include "data/grid_table.h"

#include "data/column_kinds.h"
#include "data/errors.h"
#include "data/grid_table_list.h"
#include "data/grid_table_registry.h"
#include "test_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace quarn;
using namespace quarn::test;

namespace {

// A layer-like table: column 0 chooses one of two templates for the sub-table column.
struct LayerFixture : ::testing::Test {
    TGridTableRegistry registry;
    TGridTable first{registry};
    TGridTable second{registry};
    TGridTable layers{registry};
    TTableColumn* subTables = nullptr;

    void SetUp() override
    {
        first.Caption = "First";
        first.SetIdentifier(1);
        first.SetMinRows(2);
        addFloat(first, {"Weight"}, "F/L2^3", 5.0L);
        second.Caption = "Second";
        second.SetIdentifier(2);
        addInt(second, 7);

        addEnum(layers, {"first", "second"});
        addFloat(layers, {"Depth"}, "L2");
        auto column = std::make_unique<TTableColumn>();
        column->Templates().AddByIdent(1);
        column->Templates().AddByIdent(2);
        subTables = static_cast<TTableColumn*>(&layers.AddColumn(std::move(column)));
    }
};

void expectWrongType(const std::function<void()>& access, const std::string& what)
{
    try {
        access();
        ADD_FAILURE() << what << ": no error";
    } catch (const EInvalidCast& error) {
        EXPECT_STREQ(error.what(), "Data of wrong type") << what;
    }
}

}  // namespace

TEST_F(LayerFixture, RowCountClampsNegativeAndBuildsEveryRow)
{
    layers.SetRowCount(3);
    EXPECT_EQ(layers.RowCount(), 3);
    for (int c = 0; c < layers.ColCount(); ++c)
        EXPECT_EQ(layers.Columns(c).CellCount(), 3);
    layers.SetRowCount(-3);
    EXPECT_EQ(layers.RowCount(), 0);
    EXPECT_EQ(subTables->CellCount(), 0);
}

TEST_F(LayerFixture, CopyOfATemplateHoldsMinRowsOfColumnDefaults)
{
    first.SetRowCount(3);
    first.Data(0, 0).SetFloat(99.0L);
    auto copy = TGridTable::CreateCopy(&layers, first, 4);
    EXPECT_EQ(copy->Caption, "First");
    EXPECT_EQ(copy->RowCount(), 2);
    EXPECT_EQ(copy->MinRows(), 2);
    EXPECT_EQ(copy->ID(), 4);
    EXPECT_EQ(copy->Data(0, 0).Float(), 5.0L);
    EXPECT_EQ(copy->Data(0, 1).Float(), 5.0L);
    EXPECT_EQ(dynamic_cast<TFloatColumn&>(copy->Columns(0)).UnitsString, "F/L2^3");
    EXPECT_NE(copy->Identifier(), first.Identifier());
}

TEST_F(LayerFixture, SoilTypeChoosesTheSubTableAndTheSameTypeKeepsIt)
{
    layers.SetRowCount(2);
    TGridTable* row1 = layers.Data(2, 1).Data();
    ASSERT_NE(row1, nullptr);
    EXPECT_EQ(row1->Caption, "First");
    EXPECT_EQ(row1->ID(), 2);
    row1->Data(0, 0).SetFloat(42.0L);

    layers.Data(0, 1).SetInt(1);  // the type it already has
    EXPECT_EQ(layers.Data(2, 1).Data(), row1);
    EXPECT_EQ(row1->Data(0, 0).Float(), 42.0L);

    layers.Data(0, 1).SetInt(2);
    TGridTable* rebuilt = layers.Data(2, 1).Data();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->Caption, "Second");
    EXPECT_EQ(rebuilt->ID(), 2);
    EXPECT_EQ(rebuilt->Data(0, 0).Int(), 7);
    EXPECT_EQ(layers.Data(2, 0).Data()->Caption, "First");

    // A code with no template, or 0, leaves the row without a sub-table.
    layers.Data(0, 1).SetInt(3);
    EXPECT_EQ(layers.Data(2, 1).Data(), nullptr);
    layers.Data(0, 1).SetInt(0);
    EXPECT_EQ(layers.Data(2, 1).Data(), nullptr);
}

TEST_F(LayerFixture, ACopiedSubTableColumnNamesItsTemplatesByPosition)
{
    auto copy = TGridTable::CreateCopy(nullptr, layers, 0);
    const auto& templates = dynamic_cast<const TTableColumn&>(copy->Columns(2)).Templates();
    ASSERT_EQ(templates.Count(), 2);
    EXPECT_FALSE(templates.Reference(0).ByIdentifier);
    EXPECT_EQ(templates.Reference(0).value, registry.TableIndexOf(&first));
    EXPECT_EQ(templates.Elements(1), &second);
    EXPECT_EQ(copy->Data(2, 0).Data()->Caption, "First");
}

TEST_F(LayerFixture, SubTablesAreRenumberedAfterInsertAndDelete)
{
    layers.SetRowCount(3);
    layers.Data(0, 2).SetInt(2);
    layers.InsertRowGroup(0);
    ASSERT_EQ(layers.RowCount(), 4);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(layers.Data(2, r).Data()->ID(), r + 1);
    EXPECT_EQ(layers.Data(2, 3).Data()->Caption, "Second");
    layers.DeleteRowGroup(1);
    ASSERT_EQ(layers.RowCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(layers.Data(2, r).Data()->ID(), r + 1);
    EXPECT_EQ(layers.Data(0, 2).Int(), 2);
}

TEST_F(LayerFixture, ChangedOfASubTableMakesTheOwnerChanged)
{
    layers.SetRowCount(2);
    EXPECT_FALSE(layers.Changed());
    layers.Data(2, 1).Data()->SetChanged(true);
    EXPECT_TRUE(layers.Changed());
    layers.SetChanged(false);
    EXPECT_FALSE(layers.Changed());
    EXPECT_FALSE(layers.Data(2, 1).Data()->Changed());
    layers.SetChanged(true);
    EXPECT_TRUE(layers.Changed());
}

TEST_F(LayerFixture, UnitsConvertTheSubTablesAndFireOnlyOnAChange)
{
    layers.SetRowCount(1);
    layers.Data(1, 0).SetFloat(10.0L);
    layers.Data(2, 0).Data()->Data(0, 0).SetFloat(115.0L);
    int majorChanges = 0;
    layers.OnMajorChange = [&] { ++majorChanges; };

    layers.SetUnits(1);
    EXPECT_EQ(majorChanges, 0);
    EXPECT_EQ(layers.Data(1, 0).Float(), 10.0L);

    layers.SetUnits(2);
    EXPECT_EQ(majorChanges, 1);
    EXPECT_EQ(layers.Units(), 2);
    TGridTable* sub = layers.Data(2, 0).Data();
    EXPECT_EQ(sub->Units(), 2);
    // 10 ft = 3.048 m; 115 lbs/ft3 / 6.3658798 = 18.065060 kN/m3.
    EXPECT_NEAR(static_cast<double>(layers.Data(1, 0).Float()), 3.048, 1e-9);
    EXPECT_NEAR(static_cast<double>(sub->Data(0, 0).Float()), 18.065060, 1e-6);
    // A row made now is a copy in the owner's unit system.
    layers.AddRowGroup();
    EXPECT_EQ(layers.Data(2, 1).Data()->Units(), 2);
}

TEST_F(LayerFixture, TypedAccessOfTheWrongTypeRaisesAndChangesNothing)
{
    layers.SetRowCount(1);
    layers.Data(1, 0).SetFloat(2.5L);
    expectWrongType([&] { layers.Data(1, 0).Int(); }, "Int of a real");
    expectWrongType([&] { layers.Data(1, 0).SetInt(3); }, "SetInt of a real");
    expectWrongType([&] { layers.Data(1, 0).Data(); }, "Data of a real");
    expectWrongType([&] { layers.Data(0, 0).Float(); }, "Float of an enumeration");
    expectWrongType([&] { layers.Data(0, 0).SetFloat(1.0L); }, "SetFloat of an enumeration");
    expectWrongType([&] { layers.Data(2, 0).Int(); }, "Int of a sub-table");
    expectWrongType([&] { layers.Data(2, 0).Float(); }, "Float of a sub-table");
    TGridTable* sub = layers.Data(2, 0).Data();
    expectWrongType([&] { sub->Data(0, 0).Int(); }, "Int of a template real");
    EXPECT_EQ(layers.Data(1, 0).Float(), 2.5L);
    EXPECT_EQ(layers.Data(0, 0).Int(), 1);
    // The base kinds hold no text; a sub-table cell reads as empty.
    EXPECT_EQ(layers.Data(2, 0).Value(), "");
}

TEST_F(LayerFixture, PositionsOutsideTheTableRaiseListErrors)
{
    layers.SetRowCount(2);
    EXPECT_THROW(layers.Data(0, 2), EListError);
    EXPECT_THROW(layers.Data(0, -1), EListError);
    EXPECT_THROW(layers.Data(3, 0), EListError);
    EXPECT_THROW(layers.Columns(-1), EListError);
    EXPECT_THROW(layers.DeleteRowGroup(2), EListError);
    EXPECT_THROW(layers.InsertRowGroup(3), EListError);
    EXPECT_THROW(layers.Columns(1).SetFloatValue(5, 1.0L), EListError);
    EXPECT_TRUE(layers.CellExists(2, 1));
    EXPECT_FALSE(layers.CellExists(2, 2));
    EXPECT_FALSE(layers.CellExists(3, 0));
    EXPECT_FALSE(layers.CellExists(-1, 0));
}

TEST_F(LayerFixture, CellChangesReachTheHandlerWithColumnAndRow)
{
    layers.SetRowCount(2);
    std::vector<std::pair<int, int>> changes;
    layers.OnCellChange = [&](int col, int row) { changes.emplace_back(col, row); };
    layers.Data(1, 1).SetFloat(3.0L);
    layers.Data(0, 0).SetInt(1);  // unchanged enumeration value: nothing reported
    layers.Data(0, 0).SetInt(2);
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {0, 0}};
    EXPECT_EQ(changes, expected);
}

TEST(GridTable, RowGroupsAddInsertAndDeleteWholeGroups)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    table.SetRowGroup(2);
    TFloatColumn& depth = addFloat(table, {"Depth"});
    table.SetRowCount(4);
    for (int r = 0; r < 4; ++r)
        depth.SetFloatValue(r, r + 1);  // rows 1 2 | 3 4

    int majorChanges = 0;
    table.OnMajorChange = [&] { ++majorChanges; };
    table.InsertRowGroup(3);  // row 3 lies in the group of rows 2 and 3
    ASSERT_EQ(table.RowCount(), 6);
    const Extended afterInsert[] = {1, 2, 0, 0, 3, 4};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(depth.GetFloatValue(r), afterInsert[r]) << r;

    table.DeleteRowGroup(5);
    ASSERT_EQ(table.RowCount(), 4);
    const Extended afterDelete[] = {1, 2, 0, 0};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(depth.GetFloatValue(r), afterDelete[r]) << r;

    table.AddRowGroup();
    EXPECT_EQ(table.RowCount(), 6);
    EXPECT_EQ(majorChanges, 3);

    // A count that is no whole number of groups still leaves every column at that count.
    table.SetRowCount(3);
    EXPECT_EQ(depth.CellCount(), 3);
    table.SetRowCount(5);
    EXPECT_EQ(depth.CellCount(), 5);
    table.SetRowGroup(0);
    EXPECT_EQ(table.RowGroup(), 1);
}

TEST(GridTable, SameGroupColumnsWriteTheWholeGroup)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    table.SetRowGroup(2);
    TFloatColumn& depth = addFloat(table, {"Depth"});
    TIntColumn& count = addInt(table);
    depth.SetSameGroup(true);
    count.SetSameGroup(true);
    table.SetRowCount(4);
    depth.SetFloatValue(3, 8.0L);
    count.SetIntValue(0, 5);
    const Extended depths[] = {0, 0, 8, 8};
    const int counts[] = {5, 5, 0, 0};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(depth.GetFloatValue(r), depths[r]) << r;
        EXPECT_EQ(count.GetIntValue(r), counts[r]) << r;
    }
}

TEST(GridTable, MinRowsMustBePositiveOutsideLoading)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    try {
        table.SetMinRows(0);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Value must be greater than 0");
    }
    EXPECT_EQ(table.MinRows(), 1);
    table.SetLoading(true);
    table.SetMinRows(-4);
    EXPECT_EQ(table.MinRows(), 1);
    table.SetMinRows(3);
    EXPECT_EQ(table.MinRows(), 3);
}

TEST(GridTable, IdentifierSwapsWithTheTableThatHeldIt)
{
    TGridTableRegistry registry;
    TGridTable a(registry);
    TGridTable b(registry);
    a.SetIdentifier(8);
    b.SetIdentifier(5);
    a.SetIdentifier(5);
    EXPECT_EQ(a.Identifier(), 5);
    EXPECT_EQ(b.Identifier(), 8);
    a.SetIdentifier(-1);
    EXPECT_EQ(a.Identifier(), 5);
    EXPECT_EQ(registry.TableIndexOfIdentifier(8), 1);
    EXPECT_EQ(registry.TableIndexOfIdentifier(-1), -1);
}

TEST(GridTable, NewIdentifiersNeverCollideWithTakenOnes)
{
    TGridTableRegistry registry;
    TGridTable a(registry);  // 0
    TGridTable b(registry);  // 1
    a.SetIdentifier(3);
    b.SetIdentifier(40);
    std::vector<std::unique_ptr<TGridTable>> later;
    std::set<int> identifiers = {a.Identifier(), b.Identifier()};
    for (int i = 0; i < 50; ++i) {
        later.push_back(std::make_unique<TGridTable>(registry));
        EXPECT_TRUE(identifiers.insert(later.back()->Identifier()).second)
            << later.back()->Identifier();
    }
}

TEST(GridTable, VisibleColumnsAndHeadingRows)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    EXPECT_EQ(table.HeadingRows(), 0);
    TFloatColumn& a = addFloat(table, {"One"});
    TFloatColumn& b = addFloat(table, {"Two", "lines", "here"});
    TFloatColumn& c = addFloat(table, {"Three", "lines"});
    EXPECT_EQ(table.HeadingRows(), 3);
    b.SetVisible(false);
    EXPECT_EQ(table.HeadingRows(), 2);
    EXPECT_EQ(table.VisibleColumnCount(), 2);
    EXPECT_EQ(&table.VisibleColumn(1), &c);
    EXPECT_EQ(table.VisibleIndexOf(&a), 0);
    EXPECT_EQ(table.VisibleIndexOf(&b), -1);
    EXPECT_EQ(table.VisibleIndexOf(&c), 1);
    EXPECT_EQ(table.IndexOf(&c), 2);
    try {
        table.VisibleColumn(2);
        ADD_FAILURE() << "no error";
    } catch (const EListError& error) {
        EXPECT_STREQ(error.what(), "Index out of bounds");
    }
}

TEST(GridTable, EditorWindowHooks)
{
    TGridTableRegistry registry;
    std::vector<std::string> log;
    int made = 0;
    registry.EditorFactory = [&](TGridTable&) {
        ++made;
        return std::make_unique<TRecordingEditor>(log);
    };
    TGridTable table(registry);
    table.Caption = "Generated t-z curves";

    table.ShowModal();  // no visible column: no window
    EXPECT_EQ(made, 0);
    addFloat(table, {"Depth"}, "L2");
    table.ShowModal();
    table.ShowModal();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(table.FormVisible());
    table.SetID(3);
    table.SetHelpPicture("image");
    table.Updater();
    table.Hide();
    EXPECT_FALSE(table.FormVisible());
    const std::vector<std::string> expected = {"show", "show", "caption Generated t-z curves  3",
                                               "picture", "close", "freed"};
    EXPECT_EQ(log, expected);

    // A window that closes by itself lets go of the table; the adapter stays with the
    // table, which shows the window again through it.
    log.clear();
    table.ShowModal();
    EXPECT_EQ(made, 2);
    table.AttachForm(table.Form(), [](int, int) {}, [] {});
    EXPECT_EQ(table.ColControlParent(), table.Form());
    auto* editor = static_cast<TRecordingEditor*>(table.Form());
    editor->open = false;  // the user closed the window
    table.FormClosed();
    EXPECT_FALSE(table.FormVisible());
    EXPECT_EQ(table.ColControlParent(), nullptr);
    EXPECT_FALSE(table.OnCellChange);
    EXPECT_FALSE(table.OnMajorChange);
    table.ShowModal();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(table.FormVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"show", "show"}));
}

TEST(GridTable, IDTextFollowsTheOwner)
{
    TGridTableRegistry registry;
    TGridTable owner(registry);
    TGridTable sub(registry, &owner);
    EXPECT_EQ(sub.IDText(), "");
    sub.SetID(4);
    EXPECT_EQ(sub.IDText(), " 4");
    owner.SetID(2);
    EXPECT_EQ(sub.IDText(), " 2 4");
}

TEST(GridTableList, ReferencesResolveAtEveryAccess)
{
    TGridTableRegistry registry;
    TGridTable a(registry);
    auto b = std::make_unique<TGridTable>(registry);
    TGridTable c(registry);
    a.SetIdentifier(11);
    b->SetIdentifier(12);
    c.SetIdentifier(13);

    TGridTableList list(&registry);
    list.AddByIdent(13);
    list.Add(b.get());
    list.Add(nullptr);
    list.InsertByIdent(0, 99);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Elements(0), nullptr);  // no table holds 99
    EXPECT_EQ(list.Elements(1), &c);
    EXPECT_EQ(list.Elements(2), b.get());
    EXPECT_EQ(list.TableIndex(3), -1);
    EXPECT_EQ(list.Elements(3), nullptr);

    b.reset();  // c moves up to position 1; the reference by position now names it
    EXPECT_EQ(list.Elements(1), &c);
    EXPECT_EQ(list.Elements(2), &c);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_THROW(list.Delete(3), EListError);
    EXPECT_THROW(list.Elements(-1), EListError);
}

TEST(ColumnRegistry, FiveKindsInStreamOrder)
{
    TGridTableRegistry registry;
    EXPECT_EQ(registry.ColumnClassIndex(typeid(TEnumColumn)), 0);
    EXPECT_EQ(registry.ColumnClassIndex(typeid(TIntColumn)), 1);
    EXPECT_EQ(registry.ColumnClassIndex(typeid(TFloatColumn)), 2);
    EXPECT_EQ(registry.ColumnClassIndex(typeid(TTableColumn)), 3);
    EXPECT_EQ(registry.ColumnClassIndex(typeid(TStringColumn)), 4);
    EXPECT_EQ(registry.ColumnClassOf(7), nullptr);
    ASSERT_NE(registry.ColumnClassOf(2), nullptr);
    EXPECT_NE(dynamic_cast<TFloatColumn*>((*registry.ColumnClassOf(2))().get()), nullptr);
    registry.UnregisterColumnClass(typeid(TStringColumn));
    EXPECT_EQ(registry.ColumnClassIndex(typeid(TStringColumn)), -1);
    EXPECT_EQ(registry.ColumnClassCount(), 4);
}

TEST(GridTableRegistry, TablesLeaveTheListWhenFreed)
{
    TGridTableRegistry registry;
    auto a = std::make_unique<TGridTable>(registry);
    TGridTable b(registry);
    EXPECT_EQ(registry.TableCount(), 2);
    EXPECT_EQ(registry.TableAt(0), a.get());
    a.reset();
    EXPECT_EQ(registry.TableCount(), 1);
    EXPECT_EQ(registry.TableIndexOf(&b), 0);
    EXPECT_EQ(registry.TableAt(1), nullptr);
    EXPECT_EQ(registry.TableAt(-1), nullptr);
}
