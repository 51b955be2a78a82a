#include "widgets/table_form.h"

#include "widget_test_support.h"
#include "widgets/refusal.h"
#include "ui_support/screenshots.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace quarn;
using namespace quarn::test;

namespace {

// The t-z depths of the English example (15 and 50 ft) in their editor window.
struct TDepthEditor : ::testing::Test {
    TRecordingMessages messages;
    TTestHost host;
    std::unique_ptr<TProgramData> project = ReadExample(host, "sand_clay_english.qn8d");
    TGridTable& depths = *host.tables.TblTZDepth;

    std::vector<std::string> values() const
    {
        std::vector<std::string> out;
        for (int r = 0; r < depths.RowCount(); ++r)
            out.push_back(depths.Data(0, r).Value());
        return out;
    }

    static void type(TTableForm& form, const QString& text)
    {
        form.CellEditor()->selectAll();
        QTest::keyClicks(form.CellEditor(), text);
    }

    static QString cell(const TTableForm& form, int row)
    {
        return form.Grid()->item(row, 0)->text();
    }
};

int windowsOfKind()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<TTableForm*>(widget))
            ++count;
    return count;
}

}  // namespace

TEST_F(TDepthEditor, ShowsTheTableWithHeadingsAndRowNumbers)
{
    ASSERT_EQ(values(), (std::vector<std::string>{"15", "50"}));
    TTableForm form(depths, nullptr, &messages);
    ASSERT_TRUE(ShowActive(form));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Generated t-z curves "));
    EXPECT_EQ(form.Grid()->rowCount(), 2);
    EXPECT_EQ(form.Grid()->columnCount(), 1);
    EXPECT_EQ(form.Grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Depth (ft)  "));
    EXPECT_EQ(form.Grid()->verticalHeaderItem(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(cell(form, 0), QStringLiteral("15"));
    EXPECT_TRUE(form.AddButton()->isEnabled());
    EXPECT_TRUE(form.DeleteButton()->isEnabled());
    // The window is as wide as its buttons at least, the grid above them.
    EXPECT_GE(form.width(), form.DeleteButton()->geometry().right());
    EXPECT_LT(form.Grid()->geometry().bottom(), form.AddButton()->geometry().top());
}

TEST_F(TDepthEditor, AddsInsertsAndDeletesWithinTheLimits)
{
    TTableForm form(depths, nullptr, &messages);
    ASSERT_TRUE(ShowActive(form));
    form.AddButton()->click();
    EXPECT_EQ(values(), (std::vector<std::string>{"15", "50", "0"}));
    EXPECT_EQ(form.RowsVisible(), 3);
    EXPECT_TRUE(depths.Changed());

    form.Grid()->setCurrentCell(1, 0);
    form.InsertButton()->click();
    EXPECT_EQ(values(), (std::vector<std::string>{"15", "0", "50", "0"}));
    form.Grid()->setCurrentCell(0, 0);
    form.DeleteButton()->click();
    EXPECT_EQ(values(), (std::vector<std::string>{"0", "50", "0"}));
    EXPECT_EQ(form.Grid()->rowCount(), 3);

    // Down to the least row count: Delete goes grey and does nothing more.
    form.DeleteButton()->click();
    form.DeleteButton()->click();
    EXPECT_EQ(depths.RowCount(), 1);
    EXPECT_FALSE(form.DeleteButton()->isEnabled());
    form.BtnDelClick();
    EXPECT_EQ(depths.RowCount(), 1);

    // Up to 50 depths: the window shows 10 rows and the new last row; Add and Insert go grey.
    for (int n = 1; n < 50; ++n)
        form.AddButton()->click();
    EXPECT_EQ(depths.RowCount(), 50);
    EXPECT_EQ(form.RowsVisible(), 10);
    EXPECT_EQ(form.Grid()->verticalScrollBar()->value(), 40);
    EXPECT_FALSE(form.AddButton()->isEnabled());
    EXPECT_FALSE(form.InsertButton()->isEnabled());
    form.BtnAddClick();
    form.BtnInsClick();
    EXPECT_EQ(depths.RowCount(), 50);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(TDepthEditor, AddRowMovesToTheNewRowSoTheNextValueGoesThere)
{
    TTableForm form(depths, nullptr, &messages);
    ASSERT_TRUE(ShowActive(form));
    // On the first depth, Add Row by mouse, then a value typed: the new row takes it.
    form.Grid()->setCurrentCell(0, 0);
    QTest::mouseClick(form.AddButton(), Qt::LeftButton);
    EXPECT_EQ(form.Grid()->currentRow(), 2);
    EXPECT_TRUE(form.CellEditor()->hasFocus());
    EXPECT_EQ(form.CellEditor()->text(), QStringLiteral("0"));
    type(form, QStringLiteral("80"));
    QTest::keyClick(form.CellEditor(), Qt::Key_Return);
    EXPECT_EQ(values(), (std::vector<std::string>{"15", "50", "80"}));
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(TDepthEditor, EditsACellWithAnExpressionAndMovesWithEnter)
{
    TTableForm form(depths, nullptr, &messages);
    ASSERT_TRUE(ShowActive(form));
    ASSERT_TRUE(form.CellEditor()->hasFocus());
    type(form, QStringLiteral("2*3.5"));
    QTest::keyClick(form.CellEditor(), Qt::Key_Return);
    EXPECT_EQ(values(), (std::vector<std::string>{"7", "50"}));
    EXPECT_EQ(cell(form, 0), QStringLiteral("7"));
    EXPECT_EQ(form.Grid()->currentRow(), 1);
    EXPECT_EQ(form.CellEditor()->text(), QStringLiteral("50"));
    // From the last row of the only column back to the first row.
    QTest::keyClick(form.CellEditor(), Qt::Key_Return);
    EXPECT_EQ(form.Grid()->currentRow(), 0);
    EXPECT_TRUE(depths.Changed());
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(TDepthEditor, RefusesABadCellAndKeepsTheOldValue)
{
    TTableForm form(depths, nullptr, &messages);
    ASSERT_TRUE(ShowActive(form));
    type(form, QStringLiteral("abc"));
    QTest::keyClick(form.CellEditor(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(messages.Shown.size(), 1u);
    // Named as every refused entry is: the column's heading with its unit, and the row.
    EXPECT_EQ(messages.Shown[0], "Entry could not be evaluated:\rinvalid character(s) in expression"
                                 "\rField: Depth (ft), row 1");
    EXPECT_EQ(values(), (std::vector<std::string>{"15", "50"}));
    EXPECT_EQ(form.Grid()->currentRow(), 0);
    EXPECT_EQ(form.CellEditor()->text(), QStringLiteral("abc"));

    // A value that is no number is refused as well, and a click elsewhere too.
    type(form, QStringLiteral("1/0"));
    const QRect second = form.Grid()->visualRect(form.Grid()->model()->index(1, 0));
    QTest::mouseClick(form.Grid()->viewport(), Qt::LeftButton, {}, second.center());
    QApplication::processEvents();
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[1], "1/0 is not a valid number.\rField: Depth (ft), row 1");
    EXPECT_EQ(form.Grid()->currentRow(), 0);
    EXPECT_EQ(values(), (std::vector<std::string>{"15", "50"}));

    // An empty cell keeps the window open.
    form.CellEditor()->selectAll();
    QTest::keyClick(form.CellEditor(), Qt::Key_Backspace);
    form.close();
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.Shown.back(), "Entry could not be evaluated:\rentry cannot be blank\rField: Depth (ft), row 1");
    EXPECT_EQ(values(), (std::vector<std::string>{"15", "50"}));

    // Corrected, the window closes and lets go of the table.
    type(form, QStringLiteral("20"));
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(values(), (std::vector<std::string>{"20", "50"}));
    EXPECT_EQ(form.Table(), nullptr);
    EXPECT_FALSE(depths.OnMajorChange);
}

// Every way of leaving a refused cell, with real boxes whose event loops run what was
// posted: one box each, shown after the event, and the cell is edited again.
TEST_F(TDepthEditor, EveryWayOutOfARefusedCellGivesOneBoxAndTheCellAgain)
{
    struct TWay {
        const char* name;
        std::function<void(TTableForm&)> leave;
    };
    const std::vector<TWay> ways = {
        {"Enter", [](TTableForm& form) { QTest::keyClick(form.CellEditor(), Qt::Key_Return); }},
        {"Tab", [](TTableForm& form) { QTest::keyClick(form.CellEditor(), Qt::Key_Tab); }},
        {"a click on another row",
         [](TTableForm& form) {
             const QRect second = form.Grid()->visualRect(form.Grid()->model()->index(1, 0));
             QTest::mouseClick(form.Grid()->viewport(), Qt::LeftButton, {}, second.center());
         }},
        {"a click on a button", [](TTableForm& form) { QTest::mouseClick(form.AddButton(), Qt::LeftButton); }},
        {"closing the window", [](TTableForm& form) { form.close(); }},
    };
    for (const TWay& way : ways) {
        TModalMessages boxes;
        TTableForm form(depths, nullptr, &boxes);
        ASSERT_TRUE(ShowActive(form)) << way.name;
        type(form, QStringLiteral("abc"));
        way.leave(form);
        ASSERT_TRUE(QTest::qWaitFor([] { return !RefusalPending(); }, 3000)) << way.name;
        QApplication::processEvents();
        ASSERT_EQ(boxes.Shown.size(), 1u) << way.name;
        EXPECT_EQ(boxes.Nested, 0) << way.name;
        EXPECT_TRUE(form.isVisible()) << way.name;
        EXPECT_EQ(form.Grid()->currentRow(), 0) << way.name;
        EXPECT_EQ(form.CellEditor()->text(), QStringLiteral("abc")) << way.name;
        // The editor has the focus, or has it back as soon as the window is active again.
        EXPECT_EQ(form.focusWidget(), form.CellEditor()) << way.name;
        EXPECT_EQ(values(), (std::vector<std::string>{"15", "50"})) << way.name;
        // Corrected, it closes.
        type(form, QStringLiteral("16"));
        form.close();
        EXPECT_FALSE(form.isVisible()) << way.name;
        EXPECT_EQ(boxes.Shown.size(), 1u) << way.name;
        depths.Data(0, 0).SetFloat(15);
        depths.SetRowCount(2);
    }
}

// Escape gives the cell back its value, over text typed or refused, without a box; in a cell
// that shows its value it closes the window (Control Options > Edit Depths: abc, Enter, OK,
// Escape).
TEST_F(TDepthEditor, EscapeGivesTheCellBackItsValue)
{
    for (const bool refusedFirst : {false, true}) {
        TModalMessages boxes;
        TTableForm form(depths, nullptr, &boxes);
        ASSERT_TRUE(ShowActive(form));
        type(form, QStringLiteral("abc"));
        if (refusedFirst) {
            QTest::keyClick(form.CellEditor(), Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([] { return !RefusalPending(); }, 3000));
            QApplication::processEvents();
            ASSERT_EQ(boxes.Shown.size(), 1u);
            ASSERT_EQ(form.CellEditor()->text(), QStringLiteral("abc"));
        }
        QTest::keyClick(form.CellEditor(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(boxes.Shown.size(), refusedFirst ? 1u : 0u) << refusedFirst;
        EXPECT_TRUE(form.isVisible()) << refusedFirst;
        EXPECT_EQ(form.CellEditor()->text(), QStringLiteral("15")) << refusedFirst;
        EXPECT_EQ(form.Grid()->item(0, 0)->text(), QStringLiteral("15")) << refusedFirst;
        EXPECT_EQ(values(), (std::vector<std::string>{"15", "50"})) << refusedFirst;
        // The cell shows its value: Escape closes the window, with no box.
        QTest::keyClick(form.CellEditor(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(form.isVisible()) << refusedFirst;
        EXPECT_EQ(boxes.Shown.size(), refusedFirst ? 1u : 0u) << refusedFirst;
        depths.SetRowCount(2);
    }
}

TEST_F(TDepthEditor, DraggingTheBottomEdgeSnapsToWholeRows)
{
    for (int n = 0; n < 10; ++n)
        depths.AddRowGroup();
    TTableForm form(depths, nullptr, &messages);
    ASSERT_TRUE(ShowActive(form));
    ASSERT_EQ(form.RowsVisible(), 10);
    const int rowHeight = form.Grid()->verticalHeader()->defaultSectionSize();
    const int shown = form.height();
    form.resize(form.width(), shown - 3 * rowHeight - rowHeight / 2);
    QApplication::processEvents();
    EXPECT_EQ(form.RowsVisible(), 6);
    EXPECT_EQ(form.height(), shown - 4 * rowHeight);
}

TEST_F(TDepthEditor, OpenedTwiceFromTheTableLeavesNoWindowBehind)
{
    InstallTableForms(host.tables.Registry, &messages);
    for (int round = 0; round < 2; ++round) {
        QTimer::singleShot(0, [&] {
            auto* hook = dynamic_cast<TTableFormHook*>(depths.Form());
            ASSERT_NE(hook, nullptr);
            TTableForm* form = hook->Form();
            ASSERT_NE(form, nullptr);
            type(*form, QStringLiteral("10+round(2.5)"));
            QTest::keyClick(form->CellEditor(), Qt::Key_Return);
            form->close();
        });
        depths.ShowModal();
        EXPECT_FALSE(depths.FormVisible());
        EXPECT_FALSE(depths.OnMajorChange);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(windowsOfKind(), 0);
    }
    EXPECT_EQ(values(), (std::vector<std::string>{"12", "50"}));
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(TDepthEditor, HidingTheTableClosesItsWindow)
{
    InstallTableForms(host.tables.Registry, &messages);
    QTimer::singleShot(0, [&] { depths.Hide(); });
    depths.ShowModal();
    EXPECT_FALSE(depths.FormVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windowsOfKind(), 0);
    // Updater closes an open window as well.
    QTimer::singleShot(0, [&] { depths.Updater(); });
    depths.ShowModal();
    EXPECT_FALSE(depths.FormVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windowsOfKind(), 0);
}

TEST_F(TDepthEditor, ScreenshotWithThreeDepths)
{
    TTableForm form(depths, nullptr, &messages);
    ASSERT_TRUE(ShowActive(form));
    form.AddButton()->click();
    form.Grid()->setCurrentCell(2, 0);
    type(form, QStringLiteral("30"));
    QTest::keyClick(form.CellEditor(), Qt::Key_Return);
    ASSERT_EQ(values(), (std::vector<std::string>{"15", "50", "30"}));
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(form, "grid_editor.png"));
}
