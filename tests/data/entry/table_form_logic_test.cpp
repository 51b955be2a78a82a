#include "data/entry/table_form_logic.h"

#include "data/main_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quarn;

namespace {

// Every character 6 pixels wide on a 96 pixels-per-inch screen.
struct TFixedCanvas : TCanvasMetrics {
    int TextWidth(const std::string& text) const override { return 6 * static_cast<int>(text.size()); }
    int ScreenPixelsPerInch() const override { return 96; }
};

// The t-z depth editor with 12 depths: one heading row, one column of 72 pixels.
TGridSizes tzSizes(int rows)
{
    TGridSizes sizes;
    sizes.RowHeight = 24;
    sizes.LineWidth = 1;
    sizes.FrameWidth = 3;
    sizes.FrameHeight = 5;
    sizes.ColumnWidths = {32, 72};
    sizes.FixedRows = 1;
    sizes.DataRows = rows;
    sizes.ScrollBarWidth = 16;
    sizes.ScrollBarHeight = 16;
    sizes.Margin = 4;
    sizes.ButtonRowWidth = 3 * 81 + 2 * 4;
    sizes.ButtonHeight = 21;
    return sizes;
}

}  // namespace

TEST(TableFormLogic, TzDepthHeadingsAndButtons)
{
    TMainTables tables;
    TGridTable& depths = *tables.TblTZDepth;
    EXPECT_EQ(TableFormCaption(depths), "Generated t-z curves ");
    EXPECT_EQ(TableHeadingCells(depths), (std::vector<std::vector<std::string>>{{"Depth (ft)  "}}));
    depths.SetUnits(2);
    EXPECT_EQ(TableHeadingCells(depths), (std::vector<std::vector<std::string>>{{"Depth (m)  "}}));

    // "Depth (m)  " and two blanks, 13 characters: 78 pixels, above half an inch; column 0 a
    // third of an inch.
    EXPECT_EQ(TableColumnWidths(depths, TFixedCanvas()), (std::vector<int>{32, 78}));

    ASSERT_EQ(depths.RowCount(), 1);
    TRowButtons buttons = RowButtonStates(depths);
    EXPECT_TRUE(buttons.Visible);
    EXPECT_TRUE(buttons.AddEnabled);
    EXPECT_FALSE(buttons.DeleteEnabled);
    depths.SetRowCount(50);
    buttons = RowButtonStates(depths);
    EXPECT_FALSE(buttons.AddEnabled);
    EXPECT_TRUE(buttons.DeleteEnabled);
}

TEST(TableFormLogic, LayerTableHeadings)
{
    TMainTables tables;
    TGridTable& D = *tables.D;
    const auto cells = TableHeadingCells(D);
    ASSERT_EQ(cells.size(), 7u);
    for (const auto& column : cells)
        EXPECT_EQ(column.size(), 2u);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"                    Soil Type                      ", ""}));
    EXPECT_EQ(cells[1], (std::vector<std::string>{"Depth at Bottom ", "of each Layer (ft)  "}));
    EXPECT_EQ(cells[3], (std::vector<std::string>{"Max. Side ", "Friction (lbs/ft^2)  "}));
    D.Columns(kRFSideCol).SetVisible(false);
    D.Columns(kRFTipCol).SetVisible(false);
    EXPECT_EQ(TableHeadingCells(D).size(), 5u);

    const std::vector<int> widths = TableColumnWidths(D, TFixedCanvas());
    // "Layer  " 42 pixels; soil type: its heading of 51 characters and two blanks, above
    // the 144 of an enumeration; layer data: twice an inch (192) above its heading.
    EXPECT_EQ(widths[0], 42);
    EXPECT_EQ(widths[1], 6 * 53);
    EXPECT_EQ(widths[2], 6 * 22);
    EXPECT_EQ(widths[3], 192);
    // Layers 1 to 40, one at a time.
    EXPECT_TRUE(RowButtonStates(D).Visible);
}

TEST(TableFormLogic, RowNumbersAndGroups)
{
    EXPECT_EQ(RowNumberText(0, 1), "1");
    EXPECT_EQ(RowNumberText(4, 1), "5");
    EXPECT_EQ(RowNumberText(3, 2), "2");

    // A table of two-row groups from 2 to 5 rows: no group may take it past either limit.
    TGridTableRegistry registry;
    TGridTable table(registry);
    table.SetRowGroup(2);
    table.SetMinRows(2);
    table.SetMaxRows(5);
    table.SetRowCount(4);
    EXPECT_FALSE(RowButtonStates(table).AddEnabled);  // 6 would pass 5
    EXPECT_TRUE(RowButtonStates(table).DeleteEnabled);
    table.SetRowCount(3);
    EXPECT_FALSE(RowButtonStates(table).DeleteEnabled);  // 1 would fall below 2
    // Both limits equal: no buttons.
    table.SetMaxRows(2);
    EXPECT_FALSE(RowButtonStates(table).Visible);

    EXPECT_EQ(RowsVisibleAfterAdding(3, 3, 1), 4);
    EXPECT_EQ(RowsVisibleAfterAdding(10, 10, 1), 10);
    EXPECT_EQ(RowsVisibleAfterAdding(9, 9, 2), 10);
    EXPECT_EQ(RowsVisibleAfterAdding(5, 8, 1), 5);
}

TEST(TableFormLogic, EnterMovesDownThenToTheNextColumn)
{
    // Two heading rows, three data rows, grid columns 1 and 2.
    struct TCase {
        TGridCell from;
        TGridCell to;
    };
    const TCase cases[] = {
        {{1, 2}, {1, 3}},
        {{1, 4}, {2, 2}},
        {{2, 4}, {1, 2}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(NextCellOnEnter(c.from, 3, 5, 2), c.to) << c.from.Col << "," << c.from.Row;
    // One column: from the last row back to the first.
    EXPECT_EQ(NextCellOnEnter({1, 3}, 2, 4, 1), (TGridCell{1, 1}));
}

TEST(TableFormLogic, LayOutOfTheTzDepthEditor)
{
    TGridSizes sizes = tzSizes(3);
    const TFormLayout layout = LayOutTableForm(sizes, {1, 1, 1, 3});
    // 3 + (32+1) + (72+1); rows (24+1) x 4 + 5.
    EXPECT_EQ(layout.GridWidth, 109);
    EXPECT_EQ(layout.GridHeight, 105);
    EXPECT_FALSE(layout.VerticalBar);
    EXPECT_FALSE(layout.HorizontalBar);
    // Never narrower than the buttons: 4 + 251 + 4.
    EXPECT_EQ(layout.ClientWidth, 259);
    EXPECT_EQ(layout.ButtonsTop, 4 + 105 + 4);
    EXPECT_EQ(layout.ClientHeight, 113 + 4 + 21);

    // 12 depths shown 10 at a time: a vertical bar.
    sizes = tzSizes(12);
    const TFormLayout scrolled = LayOutTableForm(sizes, {1, 1, 1, 10});
    EXPECT_TRUE(scrolled.VerticalBar);
    EXPECT_EQ(scrolled.GridWidth, 109 + 16);
    EXPECT_EQ(scrolled.GridHeight, 25 * 11 + 5);
}

TEST(TableFormLogic, DraggingTheBottomEdgeSnapsToWholeRows)
{
    const TGridSizes sizes = tzSizes(12);
    const TGridView view{1, 1, 1, 10};
    const int extraWidth = 8;
    const int extraHeight = 30;
    // Rest of the height: buttons 4+21, window 30, margins 8, grid frame 5.
    const int rest = 25 + 30 + 8 + 5;

    // Dragged to room for 4 data rows and a half: 4 rows, the bar on.
    const int proposed = rest + 25 * 5 + 12;
    const TFittedSize fit = SnapSizing(sizes, extraWidth, extraHeight, TSizingEdge::Bottom, 267,
                                       proposed, view);
    EXPECT_EQ(fit.View.RowsVisible, 4);
    EXPECT_EQ(fit.Height, rest + 25 * 5);
    EXPECT_EQ(fit.View.TopRow, 1);
    // The width stays what the buttons need.
    EXPECT_EQ(fit.Width, extraWidth + 8 + 251);
    EXPECT_EQ(SnappedRect(TSizingEdge::Bottom, {100, 50, 267, proposed}, fit.Width, fit.Height),
              (TWindowRect{100, 50, fit.Width, fit.Height}));
    // The top edge dragged: the bottom stays.
    EXPECT_EQ(SnappedRect(TSizingEdge::Top, {100, 50, 267, proposed}, fit.Width, fit.Height),
              (TWindowRect{100, 50 + 12, fit.Width, fit.Height}));

    // Dragged taller than all rows: every row, no bar.
    const TFittedSize all = SnapSizing(sizes, extraWidth, extraHeight, TSizingEdge::Bottom, 267,
                                       rest + 25 * 20, view);
    EXPECT_EQ(all.View.RowsVisible, 12);
    EXPECT_EQ(all.Height, rest + 25 * 13);

    // Scrolled to the end, 4 rows fit: the top row moves up to keep them within the table.
    const TFittedSize end = FitSizing(sizes, extraWidth, extraHeight, TScrollBars::Vertical,
                                      TSizingEdge::Bottom, 267, proposed, {1, 11, 1, 2});
    EXPECT_EQ(end.View.RowsVisible, 4);
    EXPECT_EQ(end.View.TopRow, 13 - 4);
}

TEST(TableFormLogic, DraggingTheRightEdgeOfTheLayerTableSnapsToWholeColumns)
{
    TMainTables tables;
    TGridSizes sizes = tzSizes(3);
    sizes.FixedRows = 2;
    sizes.ColumnWidths = TableColumnWidths(*tables.D, TFixedCanvas());  // 42, 318, 132, 192, 138, 132, 144, 144
    const TGridView view{1, 2, 7, 3};
    // Room for the row numbers and the first two columns and a bit: two whole columns.
    const int width = 8 + 8 + 3 + 16 + 43 + 319 + 133 + 50;
    const TFittedSize fit = SnapSizing(sizes, 8, 30, TSizingEdge::Right, width, 200, view);
    EXPECT_EQ(fit.View.LeftCol, 1);
    EXPECT_EQ(fit.View.ColumnsVisible, 2);
    EXPECT_EQ(fit.Width, 8 + 8 + 3 + 43 + 319 + 133);

    // Scrolled to column 3, narrowed by the right edge: columns fill leftwards as well.
    // Columns 3 to 7 take 193 + 139 + 133 + 145 + 145 pixels; column 2 (133) still fits.
    const TFittedSize shifted = FitSizing(sizes, 8, 30, TScrollBars::Horizontal, TSizingEdge::Right,
                                          960, 200, {3, 2, 1, 3});
    EXPECT_EQ(shifted.View.LeftCol, 2);
    EXPECT_EQ(shifted.View.ColumnsVisible, 6);
    EXPECT_EQ(shifted.Width, 16 + 3 + 43 + 133 + 755);

    // Narrower than the buttons: never below the button row.
    const TFittedSize narrow = SnapSizing(tzSizes(3), 8, 30, TSizingEdge::Right, 60, 200, {1, 1, 1, 3});
    EXPECT_EQ(narrow.Width, 8 + 8 + 251);

    TGridSizes single = tzSizes(3);
    single.ColumnWidths = {32};
    EXPECT_THROW(FitSizing(single, 0, 0, TScrollBars::None, TSizingEdge::Right, 100, 100, view), Exception);
}
