// The program's cell and field editors refusing "abc", driven with the real event loop and
// real boxes whose own event loops run what was posted before them: Enter, Tab, a click
// elsewhere, Escape and closing the window each give at most one box, shown after the event,
// and the field is edited again; the window lives on.

#include "dialog_test_support.h"
#include "soil_layers_support.h"

#include "app/ui/dialogs/design_charts_dialog.h"
#include "app/ui/dialogs/soil_layers_dialog.h"
#include "app/ui/dialogs/vary_length_dialog.h"
#include "widgets/data_edit.h"
#include "widgets/refusal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace quarn::test {
namespace {

// Waits until what the event posted (an item editor's commit, a refusal) has run and the
// refusal under way, if any, has been told and its field given back.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([] { return !RefusalPending(); }, 3000));
    }
}

// The widget has the focus, or has it back once its window is active again (a box just
// closed hands the activation back on its own time).
bool holdsFocus(QWidget* widget)
{
    return widget && (widget->hasFocus() || widget->window()->focusWidget() == widget);
}

enum class TWay { Enter, Tab, Click, Escape, Close };

struct TWayCase {
    const char* name;
    TWay way;
    // Boxes the way gives: Escape gives a cell or an entry back its value, with no box.
    std::size_t boxes;
};

const std::vector<TWayCase>& ways()
{
    static const std::vector<TWayCase> cases = {
        {"Enter", TWay::Enter, 1},   {"Tab", TWay::Tab, 1},           {"a click elsewhere", TWay::Click, 1},
        {"Escape", TWay::Escape, 0}, {"closing the window", TWay::Close, 1},
    };
    return cases;
}

// The open cell editor of the grid.
QLineEdit* cellEditor(QTableWidget* grid)
{
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : grid->window()->focusWidget();
    auto* editor = qobject_cast<QLineEdit*>(focus);
    return editor && grid->isAncestorOf(editor) ? editor : nullptr;
}

TEST(CellRefusal, DesignChartSettlements)
{
    for (const TWayCase& c : ways()) {
        TTestDialogHost host("clay_rock_si.qn8d");
        TModalPrompts prompts;
        TShownDialog<TfrmDesignCharts> shown(host, prompts);
        TfrmDesignCharts& dialog = *shown.dialog;
        if (!dialog.ComputeBox()->isChecked())
            QTest::mouseClick(dialog.ComputeBox(), Qt::LeftButton);
        typeInto(dialog.PointCount(), QStringLiteral("5"));
        QTableWidget* grid = dialog.Grid();
        ASSERT_EQ(grid->rowCount(), 5) << c.name;
        const QString before = grid->item(1, 1)->text();
        grid->setFocus();
        grid->setCurrentCell(1, 1);
        grid->editItem(grid->item(1, 1));
        QApplication::processEvents();
        QLineEdit* editor = cellEditor(grid);
        ASSERT_NE(editor, nullptr) << c.name;
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("abc"));
        switch (c.way) {
        case TWay::Enter:
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        case TWay::Tab:
            QTest::keyClick(editor, Qt::Key_Tab);
            break;
        case TWay::Click:
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(3, 1)).center());
            break;
        case TWay::Escape:
            QTest::keyClick(editor, Qt::Key_Escape);
            break;
        case TWay::Close:
            shown.frame->close();
            break;
        }
        settle();
        ASSERT_EQ(prompts.information.size(), c.boxes) << c.name;
        EXPECT_EQ(prompts.nested, 0) << c.name;
        EXPECT_TRUE(shown.frame->isVisible()) << c.name;
        if (c.boxes == 0) {
            EXPECT_EQ(grid->item(1, 1)->text(), before) << c.name;
            continue;
        }
        EXPECT_NE(prompts.information[0].find("\rField: Settlement (m), row 2"), std::string::npos)
            << prompts.information[0];
        // The cell is edited again, its text as typed.
        EXPECT_EQ(grid->currentRow(), 1) << c.name;
        EXPECT_NE(cellEditor(grid), nullptr) << c.name;
        EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("abc")) << c.name;
        // Corrected, the window closes.
        QLineEdit* again = cellEditor(grid);
        ASSERT_NE(again, nullptr) << c.name;
        again->selectAll();
        QTest::keyClicks(again, QStringLiteral("0.02"));
        QTest::keyClick(again, Qt::Key_Return);
        settle();
        EXPECT_TRUE(shown.frame->close()) << c.name;
        EXPECT_EQ(prompts.information.size(), 1u) << c.name;
        EXPECT_EQ(host.project->PDSETT[1], 0.02L) << c.name;
    }
}

// Refused and edited again, the settlement cell gives back its last accepted value on Escape
// (abc, Enter, OK, Escape), with no second box; what is written is that value.
TEST(CellRefusal, EscapeGivesARefusedSettlementBackItsValue)
{
    TTestDialogHost host("clay_rock_si.qn8d");
    TModalPrompts prompts;
    TShownDialog<TfrmDesignCharts> shown(host, prompts);
    QTableWidget* grid = shown.dialog->Grid();
    const QString before = grid->item(1, 1)->text();
    const Extended stored = host.project->PDSETT[1];
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    grid->editItem(grid->item(1, 1));
    QApplication::processEvents();
    QLineEdit* editor = cellEditor(grid);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    ASSERT_EQ(prompts.information.size(), 1u);
    QLineEdit* again = cellEditor(grid);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->text(), QStringLiteral("abc"));
    QTest::keyClick(again, Qt::Key_Escape);
    settle();
    EXPECT_EQ(grid->item(1, 1)->text(), before);
    EXPECT_EQ(prompts.information.size(), 1u);
    EXPECT_TRUE(shown.frame->close());
    EXPECT_EQ(prompts.information.size(), 1u);
    EXPECT_EQ(host.project->PDSETT[1], stored);
}

// An entry of a dialog or of the soil-layer table: abc typed, left one of the ways; other is
// the entry a click goes to, close closes its window.
void refuseInEntry(const TWayCase& c, TDataEdit& entry, TDataEdit& other, const std::function<void()>& close,
                   const std::vector<std::string>& shown, const int& nested, const std::string& field)
{
    entry.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const QString before = entry.text();
    entry.selectAll();
    QTest::keyClicks(&entry, QStringLiteral("abc"));
    switch (c.way) {
    case TWay::Enter:
        QTest::keyClick(&entry, Qt::Key_Return);
        break;
    case TWay::Tab:
        QTest::keyClick(&entry, Qt::Key_Tab);
        break;
    case TWay::Click:
        QTest::mouseClick(&other, Qt::LeftButton);
        break;
    case TWay::Escape:
        QTest::keyClick(&entry, Qt::Key_Escape);
        break;
    case TWay::Close:
        close();
        break;
    }
    settle();
    ASSERT_EQ(shown.size(), c.boxes) << c.name << " " << field;
    EXPECT_EQ(nested, 0) << c.name;
    // Escape gives the entry back its value; every other way keeps the text as typed.
    EXPECT_EQ(entry.text(), c.way == TWay::Escape ? before : QStringLiteral("abc")) << c.name;
    if (c.boxes == 0)
        return;
    EXPECT_NE(shown[0].find("\rField: " + field), std::string::npos) << shown[0] << "|" << field;
    EXPECT_TRUE(holdsFocus(&entry)) << c.name << " " << field;
}

TEST(CellRefusal, MultipleLengthEntries)
{
    for (const TWayCase& c : ways()) {
        TTestDialogHost host;
        TModalPrompts prompts;
        TShownDialog<TfrmVaryLength> shown(host, prompts);
        TfrmVaryLength& dialog = *shown.dialog;
        if (!dialog.EvaluateBox()->isChecked())
            QTest::mouseClick(dialog.EvaluateBox(), Qt::LeftButton);
        TDataEdit& minimum = *dialog.Range().Minimum;
        TDataEdit& increment = *dialog.Range().Increment;
        refuseInEntry(c, minimum, increment, [&] { shown.frame->close(); }, prompts.information, prompts.nested,
                      "Minimum shaft length (ft)");
        EXPECT_TRUE(shown.frame->isVisible()) << c.name;
        typeInto(&minimum, QStringLiteral("20"));
        EXPECT_TRUE(shown.frame->close()) << c.name;
        settle();
        EXPECT_EQ(prompts.information.size(), c.boxes) << c.name;
    }
}

TEST(CellRefusal, SoilLayerTableWithItsLrfdColumns)
{
    // The bottom depth and the LRFD factor of the side friction.
    for (const int index : {0, 3}) {
        for (const TWayCase& c : ways()) {
            TLayerHost host;
            std::unique_ptr<TProgramData> project = ReadExampleProject(host, "sand_clay_english.qn8d");
            project->NLRFD = 1;
            TModalMessages boxes;
            TSoilLayersServices services;
            services.Messages = &boxes;
            QMdiArea area;
            area.resize(1000, 600);
            auto* editor = new TDlgSoilLayers(*project, services);
            QMdiSubWindow* frame = area.addSubWindow(editor);
            frame->setAttribute(Qt::WA_DeleteOnClose, false);
            area.show();
            frame->show();
            area.setActiveSubWindow(frame);
            QApplication::processEvents();
            ASSERT_EQ(editor->Grid()->columnCount(), 7) << c.name;
            TDataEdit& entry = *editor->Entry(1, index);
            TDataEdit& other = *editor->Entry(2, index);
            const std::string field = index == 0 ? "Layer 2, Depth at Bottom of each layer (ft)"
                                                 : "Layer 2, LRFD Res. Factor (Side Friction)";
            refuseInEntry(c, entry, other, [&] { frame->close(); }, boxes.Shown, boxes.Nested, field);
            EXPECT_TRUE(frame->isVisible()) << c.name;
            typeInto(&entry, index == 0 ? QStringLiteral("46") : QStringLiteral("0.8"));
            EXPECT_TRUE(frame->close()) << c.name;
            settle();
            EXPECT_EQ(boxes.Shown.size(), c.boxes) << c.name;
            EXPECT_EQ(host.tables.D->Data(index == 0 ? kBottomDepthCol : kRFSideCol, 1).Float(),
                      index == 0 ? 46.0L : 0.8L)
                << c.name;
        }
    }
}

}  // namespace
}  // namespace quarn::test
