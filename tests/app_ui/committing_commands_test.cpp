// Every command that commits (Run Analysis, the batch, Save, Save As, New, Open, Exit and the
// unit switch), started each way the code allows (tool button, menu by mouse, menu by key,
// short cut, the main window's short cuts typed in the two windows kept above it too), with a
// refused entry in each data window, the two kept above the main window included, under a
// real event loop with real boxes whose own loops run what was posted before them: one box,
// and the command does nothing. Each way is first shown to start its command when no entry
// is refused, so that "nothing happened" is the refusal's doing.

#include "main_form_fixture.h"
#include "app_dialogs/dialog_test_support.h"
#include "ui_support/screenshots.h"

#include "app/core/run/run_file_list.h"
#include "app/ui/batch_dialog.h"
#include "app/ui/dialogs/design_charts_dialog.h"
#include "app/ui/dialogs/input_dialog.h"
#include "app/ui/dialogs/soil_layers_dialog.h"
#include "app/ui/dialogs/vary_length_dialog.h"
#include "widgets/data_edit.h"
#include "widgets/refusal.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace quarn::test {
namespace {

enum class TWay { Button, MenuMouse, MenuKey, ShortCut, CloseBox };

const char* wayName(TWay way)
{
    switch (way) {
    case TWay::Button: return "tool button";
    case TWay::MenuMouse: return "menu by mouse";
    case TWay::MenuKey: return "menu by key";
    case TWay::ShortCut: return "short cut";
    case TWay::CloseBox: return "close box";
    }
    return "";
}

class CommittingCommandsTest;

// One command and the ways it is started.
struct TCommandCase {
    const char* name;
    const char* button;                 // its tool button's action, or none
    std::vector<const char*> menuPath;  // the menu, a submenu where there is one, the item
    std::vector<Qt::Key> keys;          // Alt with the first, then the items' letters
    QKeySequence shortCut;
    bool closeBox = false;              // the main window's close box (Exit)
};

// A data window: how it opens and how a refused entry is typed into it.
struct TWindowCase {
    const char* name;
    const char* example;
    TChildKind kind;
    const char* command;  // the Data menu's item (or tool button) that opens it
};

class CommittingCommandsTest : public MainFormTest {
protected:
    TModalPrompts prompts;
    TRecordingRunUi ui;
    std::string path;
    // Modal windows other than the prompts' boxes that came up (the batch dialog, a file
    // dialog): each recorded by its title and closed.
    std::vector<std::string> modals;
    QTimer watchdog;

    void SetUp() override
    {
        MainFormTest::SetUp();
        projectFiles = &realFiles;
        dialogPrompts = &prompts;
        runUi = &ui;
        // The batch item is offered.
        std::filesystem::create_directories(folder.File("program"));
        std::ofstream(folder.File("program/batch.in")) << "1\n";
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<QMessageBox*>(modal))
                return;
            modals.push_back(modal->windowTitle().toStdString());
            modal->close();
        });
        watchdog.start(20);
    }
    void TearDown() override
    {
        watchdog.stop();
        MainFormTest::TearDown();
    }

    void open(const char* example)
    {
        make();
        path = copyFile(QUARN_SOURCE_DIR "/examples/" + std::string(example), "c/" + std::string(example));
        form->Commands().OpenFileName(path, 1);
        ASSERT_EQ(form->Project().FileName, path);
        form->resize(1000, 700);
        form->show();
        ASSERT_TRUE(ShowActive(*form));
    }
    // What was posted has run, and the refusal under way, if any, has been told.
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            QApplication::processEvents();
            ASSERT_TRUE(QTest::qWaitFor([] { return !RefusalPending(); }, 3000));
            QTest::qWait(10);
        }
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QApplication::processEvents();
    }
    // A refusal's box, if one is on its way, has been shown and answered.
    static void answerBox()
    {
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([] { return !RefusalPending(); }, 3000));
    }
    QWidget* window(const TWindowCase& w) const { return form->Child(w.kind); }
    bool topLevel(const TWindowCase& w) const { return IsTopLevelKind(w.kind); }

    void openWindow(const TWindowCase& w)
    {
        trigger(w.command);
        settle();
        ASSERT_NE(window(w), nullptr) << w.name;
        enter(w);
    }
    // The user is in the window (as after a click on it).
    void enter(const TWindowCase& w)
    {
        QWidget* shown = window(w);
        if (auto* frame = qobject_cast<QMdiSubWindow*>(shown->parentWidget())) {
            if (QApplication::activeWindow() != form.get()) {
                ASSERT_TRUE(ShowActive(*form)) << w.name;
            }
            form->MdiArea()->setActiveSubWindow(frame);
            QApplication::processEvents();
        } else {
            ASSERT_TRUE(ShowActive(*shown)) << w.name;
        }
    }
    // The field the letters go into, focused; the design charts' settlement cell is edited.
    QLineEdit* field(const TWindowCase& w)
    {
        QWidget* shown = window(w);
        if (auto* charts = qobject_cast<TfrmDesignCharts*>(shown)) {
            QTableWidget* grid = charts->Grid();
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!editor || !grid->isAncestorOf(editor)) {
                grid->setFocus();
                grid->setCurrentCell(1, 1);
                grid->editItem(grid->item(1, 1));
                QApplication::processEvents();
                editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            }
            return editor && grid->isAncestorOf(editor) ? editor : nullptr;
        }
        TDataEdit* entry = nullptr;
        if (auto* lengths = qobject_cast<TfrmVaryLength*>(shown))
            entry = lengths->Range().Minimum;
        else if (auto* layers = qobject_cast<TDlgSoilLayers*>(shown))
            entry = layers->Entry(0, 0);
        else if (auto* dialog = qobject_cast<TInputDialog*>(shown))
            entry = dialog->Entries()[0];
        if (entry) {
            entry->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
        }
        return entry;
    }
    // Letters typed over the field's text, its editor left open.
    void refuse(const TWindowCase& w)
    {
        enter(w);
        QLineEdit* edit = field(w);
        ASSERT_NE(edit, nullptr) << w.name;
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("4x0"));
        ASSERT_EQ(edit->text(), QStringLiteral("4x0")) << w.name;
    }

    // The user goes from a window above the main window to the main window's menu bar or
    // tool bar: the window manager makes the main window active as the button goes down, so
    // the window above has lost the activation (and refused) before the click arrives.
    void toMainWindow(const TWindowCase* w)
    {
        if (!w || !topLevel(*w))
            return;
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(form.get());
        QT_WARNING_POP
    }
    void start(const TCommandCase& c, TWay way, const TWindowCase* w)
    {
        switch (way) {
        case TWay::Button: {
            auto* button = qobject_cast<QToolButton*>(form->ToolBar()->widgetForAction(NamedAction(*form, QString::fromLatin1(c.button))));
            ASSERT_NE(button, nullptr) << c.name;
            toMainWindow(w);
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case TWay::MenuMouse: {
            toMainWindow(w);
            QMenuBar* bar = form->menuBar();
            QMenu* menu = NamedMenu(*form, QString::fromLatin1(c.menuPath[0]));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            for (std::size_t i = 1; i < c.menuPath.size(); ++i) {
                // A box that came up as the menu opened is read and answered first.
                answerBox();
                if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 100))
                    return;  // the menu did not open, or the box closed it
                const QString name = QString::fromLatin1(c.menuPath[i]);
                QAction* item = NamedRow(*form, name).MenuKey ? NamedMenu(*form, name)->menuAction()
                                                              : NamedAction(*form, name);
                const QRect place = menu->actionGeometry(item);
                QTest::mouseMove(menu, place.center());
                QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
                if (i + 1 < c.menuPath.size())
                    menu = NamedMenu(*form, QString::fromLatin1(c.menuPath[i]));
            }
            break;
        }
        case TWay::MenuKey: {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
            QTest::keyClick(target, c.keys[0], Qt::AltModifier);
            for (std::size_t i = 1; i < c.keys.size(); ++i) {
                answerBox();
                if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 100))
                    return;  // no menu open: the letter would only type into the field
                QTest::keyClick(QApplication::activePopupWidget(), c.keys[i]);
            }
            break;
        }
        case TWay::ShortCut: {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
            QTest::keySequence(target, c.shortCut);
            break;
        }
        case TWay::CloseBox:
            toMainWindow(w);
            form->close();
            break;
        }
    }
    std::vector<TWay> ways(const TCommandCase& c) const
    {
        std::vector<TWay> all;
        if (c.button)
            all.push_back(TWay::Button);
        all.push_back(TWay::MenuMouse);
        all.push_back(TWay::MenuKey);
        if (!c.shortCut.isEmpty())
            all.push_back(TWay::ShortCut);
        if (c.closeBox)
            all.push_back(TWay::CloseBox);
        return all;
    }
};

// The commands; the unit switch goes to the other system of the window's example.
std::vector<TCommandCase> commands(int units)
{
    const bool english = units == 1;
    return {
        {"Run Analysis", "SpeedButton4", {"ComputationMenu", "CompRun"}, {Qt::Key_C, Qt::Key_R}, {}},
        {"the batch", nullptr, {"ComputationMenu", "BatchAnalysis1"}, {Qt::Key_C, Qt::Key_M}, {}},
        {"Save", "SpeedButton3", {"FileMenu", "FileSave"}, {Qt::Key_F, Qt::Key_S}, QKeySequence(QStringLiteral("Ctrl+S"))},
        {"Save As", nullptr, {"FileMenu", "FileSaveAs"}, {Qt::Key_F, Qt::Key_A}, {}},
        {"New", "SpeedButton2", {"FileMenu", "FileNew"}, {Qt::Key_F, Qt::Key_N}, QKeySequence(QStringLiteral("Ctrl+N"))},
        {"Open", "SpeedButton1", {"FileMenu", "FileOpen"}, {Qt::Key_F, Qt::Key_O}, QKeySequence(QStringLiteral("Ctrl+O"))},
        {"Exit", nullptr, {"FileMenu", "FileExit"}, {Qt::Key_F, Qt::Key_X}, {}, true},
        {"the unit switch", nullptr, {"DataMenu", "OptionsUnits", english ? "SIUnits" : "EnglishUnits"},
         {Qt::Key_T, Qt::Key_U, english ? Qt::Key_S : Qt::Key_E}, {}},
    };
}

const std::vector<TWindowCase>& windows()
{
    static const std::vector<TWindowCase> cases = {
        {"Drilled-Shaft Properties", "sand_clay_english.qn8d", TChildKind::DSP, "PileProperties1"},
        {"Soil Layer Data", "sand_clay_english.qn8d", TChildKind::SoilLayers, "SoilLayerCoordinates1"},
        {"Factor of Safety", "sand_clay_english.qn8d", TChildKind::SP, "SpeedButton11"},
        {"Drilled Shaft Length", "sand_clay_english.qn8d", TChildKind::cPP, "shaftlength"},
        {"Water Table", "sand_clay_english.qn8d", TChildKind::PI, "PrintingIncrements1"},
        {"Control Options", "sand_clay_english.qn8d", TChildKind::Options, "OptionsControl"},
        {"Multiple Shaft Lengths", "sand_clay_english.qn8d", TChildKind::ncvary, "Penetration1"},
        {"ASD/LRFD Design Charts", "clay_rock_si.qn8d", TChildKind::ncchart, "DesignCharts1"},
    };
    return cases;
}

// Where the user is as a command starts: the main window, or one of the two windows above it.
std::vector<const TWindowCase*> startingPlaces()
{
    std::vector<const TWindowCase*> places = {nullptr};
    for (const TWindowCase& w : windows())
        if (IsTopLevelKind(w.kind))
            places.push_back(&w);
    return places;
}

// With no entry refused, each way starts its command, from the main window and from each
// window above it: it asks its question or its dialog, runs, writes, converts or opens the
// batch dialog.
TEST_F(CommittingCommandsTest, EveryWayStartsItsCommand)
{
    for (const int units : {1, 2}) {
        const std::string example = units == 1 ? "sand_clay_english.qn8d" : "clay_rock_si.qn8d";
        for (const TWindowCase* from : startingPlaces()) {
            // Each window above from the example it opens in.
            if (from && from->example != example)
                continue;
            for (const TCommandCase& c : commands(units)) {
                for (const TWay way : ways(c)) {
                    const std::string name = std::string(c.name) + " by " + wayName(way) + " from " +
                                             (from ? from->name : "the main window");
                    SCOPED_TRACE(name);
                    open(example.c_str());
                    if (from) {
                        openWindow(*from);
                        ASSERT_FALSE(HasFailure()) << name;
                    }
                    const std::string before = ReadWholeFile(path);
                    form->Project().Title = "edited";
                    form->Document().SetDataChanged(true);
                    dialogs.answers = {TSaveAnswer::Cancel};
                    dialogs.saves = {std::nullopt};
                    modals.clear();
                    ui.messages.clear();
                    start(c, way, from);
                    settle();
                    const bool asked = dialogs.questions > 0 || !dialogs.saveTitle.empty();
                    const bool acted = asked || ReadWholeFile(path) != before ||
                                       std::filesystem::exists(WithExtension(path, ".qn8o")) ||
                                       form->Project().Units() != units || !modals.empty();
                    EXPECT_TRUE(acted) << name;
                    EXPECT_TRUE(prompts.information.empty()) << name << ": " << prompts.information.front();
                    dialogs.questions = 0;
                    dialogs.saveTitle.clear();
                    dialogs.answers.clear();
                    dialogs.saves.clear();
                    form->Document().SetDataChanged(false);
                    form.reset();
                    std::filesystem::remove_all(folder.File("c"));
                }
            }
        }
    }
}

class RefusedEntryTest : public CommittingCommandsTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RefusedEntryTest, StopsEveryCommandWithOneBox)
{
    int cases = 0;
    {
        const TWindowCase& w = windows()[GetParam()];
        open(w.example);
        const int units = form->Project().Units();
        openWindow(w);
        ASSERT_FALSE(HasFailure()) << w.name;
        form->Document().SetDataChanged(true);
        const std::string before = ReadWholeFile(path);
        const auto written = std::filesystem::last_write_time(path);
        const TProgramData* project = &form->Project();
        for (const TCommandCase& c : commands(units)) {
            for (const TWay way : ways(c)) {
                const std::string name = std::string(c.name) + " by " + wayName(way) + " from " + w.name;
                SCOPED_TRACE(name);
                refuse(w);
                ASSERT_FALSE(HasFailure()) << name;
                prompts.information.clear();
                prompts.nested = 0;
                modals.clear();
                start(c, way, &w);
                settle();
                // One box, naming the refused field.
                ASSERT_EQ(prompts.information.size(), 1u) << name;
                EXPECT_EQ(prompts.nested, 0) << name;
                EXPECT_NE(prompts.information[0].find("\rField: "), std::string::npos) << prompts.information[0];
                // And nothing done: no question, no dialog, no run, no file written, the same
                // project in the same units, the window still there with its text.
                EXPECT_EQ(dialogs.questions, 0) << name;
                EXPECT_TRUE(dialogs.saveTitle.empty()) << name;
                EXPECT_TRUE(modals.empty()) << name << ": " << modals.front();
                EXPECT_TRUE(ui.messages.empty()) << name << ": " << ui.messages.front();
                EXPECT_FALSE(std::filesystem::exists(WithExtension(path, ".qn8o"))) << name;
                EXPECT_EQ(ReadWholeFile(path), before) << name;
                EXPECT_EQ(std::filesystem::last_write_time(path), written) << name;
                EXPECT_EQ(&form->Project(), project) << name;
                EXPECT_EQ(form->Project().FileName, path) << name;
                EXPECT_EQ(form->Project().Units(), units) << name;
                EXPECT_TRUE(form->isVisible()) << name;
                ASSERT_NE(window(w), nullptr) << name;
                EXPECT_TRUE(window(w)->isVisible()) << name;
                ++cases;
            }
        }
        if (w.kind == TChildKind::ncchart) {
            refuse(w);
            EXPECT_TRUE(SaveScreenshot(*window(w), "refused_design_chart_settlement.png"));
        }
        // Given back, the window lets the program close.
        form->Document().SetDataChanged(false);
        form.reset();
        std::filesystem::remove_all(folder.File("c"));
    }
    // 24 ways in every window, the main window's short cuts in the two above it too.
    EXPECT_EQ(cases, 24);
}

INSTANTIATE_TEST_SUITE_P(EveryDataWindow, RefusedEntryTest, ::testing::Range<std::size_t>(0, windows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (const char c : std::string(windows()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

}  // namespace
}  // namespace quarn::test
