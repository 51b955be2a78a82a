// The input dialogs in the main window: opened by the Data menu's commands and tool buttons,
// committed by the menus and the commands that commit, and their edits saved.

#include "main_form_fixture.h"
#include "app_dialogs/dialog_test_support.h"

#include "app/ui/dialogs/about_box.h"
#include "app/ui/dialogs/control_options_dialog.h"
#include "app/ui/dialogs/shaft_length_dialog.h"
#include "app/ui/dialogs/shaft_properties_dialog.h"
#include "app/ui/dialogs/soil_layers_dialog.h"
#include "app/ui/dialogs/soils_dialog.h"
#include "app/ui/dialogs/title_dialog.h"
#include "app/ui/dialogs/water_depth_dialog.h"
#include "data/project_file_writer.h"
#include "ui_support/screenshots.h"
#include "widgets/table_form.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quarn::test {
namespace {

// The fixture copies an example project into the test's folder and opens it through the program's
// own reader and writer, so the tests compare the file's bytes after each save.
class InputDialogsInMainFormTest : public MainFormTest {
protected:
    // Records the input dialogs' prompts instead of showing them; the tests count and compare its
    // information list to see each refused entry.
    TScriptedPrompts prompts;
    // The copy of the example in the temporary folder, which every FileSave in these tests writes
    // back to.
    std::string path;

    void SetUp() override
    {
        MainFormTest::SetUp();
        projectFiles = &realFiles;
        // Also read by make(), so every dialog the form opens prompts into this recorder.
        dialogPrompts = &prompts;
        make();
        path = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "pier.qn8d");
        // One scripted answer for the open dialog; a second open dialog would fail the EXPECT in
        // ChooseProjectToOpen and get no choice.
        dialogs.opens = {TOpenChoice{path, 1}};
        trigger("FileOpen");
        // An ASSERT in SetUp ends the test before its body if the project did not open.
        ASSERT_EQ(form->Project().FileName, path);
        // Shown and processed so that the MDI area has a current sub-window, which active() reads.
        form->show();
        QApplication::processEvents();
    }
    template <class Dialog>
    Dialog* active() const
    {
        // Gives null both when no sub-window is current and when the current one holds another
        // dialog type, so the callers' ASSERT_NE catches a wrong window as well as a missing one.
        QMdiSubWindow* frame = form->MdiArea()->currentSubWindow();
        return frame ? qobject_cast<Dialog*>(frame->widget()) : nullptr;
    }
    // Replaces the whole entry with the edit's own editing calls rather than setText; the
    // design-load test emits textEdited itself after calling this.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        edit->del();
        edit->insert(text);
    }
};

// All commands run on one form, so a window opened by an earlier command may still be open; the
// caption is searched among every input dialog, not just the current one.
TEST_F(InputDialogsInMainFormTest, EveryDataCommandOpensItsDialog)
{
    struct Case {
        const char* command;
        TChildKind kind;
        const char* caption;
    };
    // Each menu item is paired with its speed button, and both must reach the same kind and
    // caption, e.g. "PileProperties1" and "SpeedButton12" both give DSP.
    for (const Case c : {Case{"DataTitle", TChildKind::Title, "Project Title"},
                         Case{"SpeedButton13", TChildKind::Title, "Project Title"},
                         Case{"PileProperties1", TChildKind::DSP, "Drilled-Shaft Properties"},
                         Case{"SpeedButton12", TChildKind::DSP, "Drilled-Shaft Properties"},
                         Case{"SoilParameters1", TChildKind::SP, "Factor of Safety (F.S.)"},
                         Case{"SpeedButton11", TChildKind::SP, "Factor of Safety (F.S.)"},
                         Case{"PrintingIncrements1", TChildKind::PI, "Water Table"},
                         Case{"shaftlength", TChildKind::cPP, "Drilled Shaft Length"},
                         Case{"OptionsControl", TChildKind::Options, "Control Options"},
                         Case{"shaftload", TChildKind::ncPP, "Design Load of the Shaft"}}) {
        // Names the command in any failure message raised inside this iteration.
        SCOPED_TRACE(c.command);
        // Triggering a disabled action does nothing, so a disabled command stops the loop here
        // rather than failing later with a missing window.
        ASSERT_TRUE(NamedAction(*form, QString::fromLatin1(c.command))->isEnabled());
        trigger(c.command);
        QApplication::processEvents();
        EXPECT_TRUE(form->Exists(c.kind));
        const auto windows = form->findChildren<TInputDialog*>();
        const bool found = std::any_of(windows.begin(), windows.end(), [&](TInputDialog* w) {
            return w->windowTitle() == QString::fromLatin1(c.caption);
        });
        EXPECT_TRUE(found);
    }
    // The two loading dialogs exclude each other, and each sets the design control.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only after the deferred deletions run is the closed shaft-length window really gone from the
    // form's children.
    EXPECT_FALSE(form->Exists(TChildKind::cPP));
    EXPECT_EQ(form->Project().METHOD, 1);
    // Opening all ten windows in turn, each commit on switching passed without a single refusal.
    EXPECT_TRUE(prompts.information.empty());
}

// Multiple lengths and design charts exclude each other and are offered only with the shaft
// length given: each opens its window from a project that has neither chosen.
TEST_F(InputDialogsInMainFormTest, MultipleLengthsAndDesignChartsOpenTheirWindows)
{
    // Both cases reset the project first, so the window opened by the first command cannot disable
    // the second.
    for (const auto& [command, kind, caption] :
         {std::tuple{"Penetration1", TChildKind::ncvary, "Multiple Shaft Lengths"},
          std::tuple{"DesignCharts1", TChildKind::ncchart, "ASD/LRFD Design Charts"}}) {
        SCOPED_TRACE(command);
        // The state in which both items are offered: METHOD set to 2 with neither IPENT nor IChart
        // chosen.
        form->Project().METHOD = 2;
        form->Project().IPENT = 0;
        form->Project().IChart = 0;
        // Emits aboutToShow as an opened menu would, before the enabled check.
        openMenu("DataMenu");
        ASSERT_TRUE(NamedAction(*form, QString::fromLatin1(command))->isEnabled());
        trigger(command);
        QApplication::processEvents();
        EXPECT_TRUE(form->Exists(kind));
        const auto windows = form->findChildren<TInputDialog*>();
        EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [&](TInputDialog* w) {
            return w->isVisible() && w->windowTitle() == QString::fromLatin1(caption);
        }));
        // Every input dialog is closed and deleted so the next case starts from an empty MDI area.
        for (TInputDialog* w : windows)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "5*" cannot be evaluated; each way of leaving or committing the dialog must refuse it with a
// prompt and leave both the window and the file untouched.
TEST_F(InputDialogsInMainFormTest, ARefusedEntryKeepsTheDialogAndTheFileAsItWas)
{
    const std::string original = ReadWholeFile(path);
    trigger("PrintingIncrements1");
    auto* dialog = active<TfrmWaterDepth>();
    ASSERT_NE(dialog, nullptr);
    const QString shown = dialog->Entries()[0]->text();
    type(dialog->Entries()[0], QStringLiteral("5*"));

    // The close box, a menu's commit and a command's short cut.
    dialog->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(form->Exists(TChildKind::PI));
    openMenu("DataMenu");
    QApplication::processEvents();
    // Commit through the form returns false on the refused entry.
    EXPECT_FALSE(form->CommitActiveChild());
    QApplication::processEvents();
    // The menu closing tries to commit again: a third prompt.
    emit NamedMenu(*form, QStringLiteral("DataMenu"))->aboutToHide();
    QApplication::processEvents();
    trigger("FileSave");  // Ctrl+S, the menu closed
    QApplication::processEvents();
    EXPECT_EQ(ReadWholeFile(path), original);
    EXPECT_TRUE(form->Exists(TChildKind::PI));
    // Four refusals, one each: the close box, CommitActiveChild, the menu's hide and FileSave.
    EXPECT_EQ(prompts.information.size(), 4u);
    EXPECT_EQ(dialog->Entries()[0]->text(), QStringLiteral("5*"));

    // The project holds nothing of the refused edit.
    RunGuarded([&] { Save(form->Project()); });
    EXPECT_EQ(ReadWholeFile(path), original);
    // With the shown text restored the commit succeeds, and the save still gives the original
    // bytes.
    type(dialog->Entries()[0], shown);
    trigger("FileSave");
    EXPECT_EQ(ReadWholeFile(path), original);
}

TEST_F(InputDialogsInMainFormTest, EditsThroughTheDialogsAreSavedAndReadBack)
{
    trigger("PileProperties1");
    auto* shaft = active<TfrmShaftpeneta>();
    ASSERT_NE(shaft, nullptr);
    type(shaft->Entries()[0], QStringLiteral("3.5"));
    // Entries 0 and 6 are the fields read back below as DSTART and EPILE.
    type(shaft->Entries()[6], QStringLiteral("4100000"));
    trigger("DataTitle");  // activating another dialog writes the shaft properties back
    auto* title = active<TdlgTitle>();
    ASSERT_NE(title, nullptr);
    title->TitleMemo()->selectAll();
    // Ninety characters, then a second line; the saved title keeps only the first 80 characters of
    // the first line.
    title->TitleMemo()->insertPlainText(QString(90, QLatin1Char('t')) + QStringLiteral("\r\nmore"));
    // The memo edit alone marks the document changed, before any commit or save.
    EXPECT_TRUE(form->Document().DataChanged());
    trigger("FileSave");
    EXPECT_EQ(form->Project().Title, std::string(80, 't'));

    TTestHost host;
    // Read back through a separate host, so the values come from the file and not from the form's
    // memory.
    const auto reread = CreateFromFile(host, path, kCurrentVersionFilter);
    EXPECT_EQ(reread->Title, std::string(80, 't'));
    EXPECT_EQ(reread->DSTART, 3.5L);
    EXPECT_EQ(reread->EPILE, 4100000.0L);
    const std::string text = ReadWholeFile(path);
    // The title is the file's first line: 80 characters plus CRLF make 82.
    EXPECT_EQ(text.substr(0, 82), std::string(80, 't') + "\r\n");
}

// The multiple-lengths example (50 ft, lengths on) given a design load of 250 tons: the
// design-load window says that the length and the lengths go aside as the load is typed, the
// file holds the load alone, and "Specify the shaft length" brings back the length and the
// tick, so that the file is as it was again.
TEST_F(InputDialogsInMainFormTest, ADesignLoadSaysWhatItSetsAsideAndTheLengthComesBack)
{
    const std::string lengths = copyFile(QUARN_SOURCE_DIR "/examples/gravels_multiple_lengths.qn8d", "lengths.qn8d");
    dialogs.opens = {TOpenChoice{lengths, 1}};
    trigger("FileOpen");
    ASSERT_EQ(form->Project().FileName, lengths);
    // Compression stores the reduction factor 1; otherwise the file is the example's.
    trigger("shaftlength");
    auto* length = active<TfrmPenetration>();
    ASSERT_NE(length, nullptr);
    // Without a design load in conflict the note stays hidden.
    EXPECT_FALSE(length->Note()->isVisibleTo(length));
    trigger("FileSave");
    const std::string original = ReadWholeFile(lengths);

    trigger("shaftload");
    auto* load = active<TfrmDesignLoad>();
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->Note()->isVisibleTo(load));
    type(load->ValueEntry(), QStringLiteral("250"));
    // type() does not emit textEdited, so it is emitted here to make the window update its note as
    // typing would.
    emit load->ValueEntry()->textEdited(load->ValueEntry()->text());
    ASSERT_TRUE(load->Note()->isVisibleTo(load));
    EXPECT_EQ(load->Note()->text().toStdString(),
              "A project keeps either a shaft length or a design load: the design load sets the shaft length of 50 ft "
              "aside, with multiple shaft lengths, until \"Specify the shaft length\" brings them back.");
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(*form, "design_load_sets_length_aside.png"));
    trigger("FileSave");
    const std::string saved = ReadWholeFile(lengths);
    // Typing the load cleared both the length choice and the lengths flag in the project.
    EXPECT_EQ(form->Project().IPENT, 0);
    EXPECT_EQ(form->Project().PD, 0);
    // The search includes both CRLFs, so only a whole record line matches.
    EXPECT_NE(saved.find("\r\n1 1 1 2 1 2 0 0 0 0 0\r\n"), std::string::npos) << saved;
    // Opened again, the window still says where the length went.
    load->parentWidget()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(form->Exists(TChildKind::ncPP));
    trigger("shaftload");
    load = active<TfrmDesignLoad>();
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->Note()->isVisibleTo(load));

    trigger("shaftlength");
    length = active<TfrmPenetration>();
    ASSERT_NE(length, nullptr);
    // Specifying the length restores 50 and the lengths flag, and counts as a change to save.
    EXPECT_EQ(length->ValueEntry()->Number(), 50);
    EXPECT_EQ(form->Project().IPENT, 1);
    EXPECT_TRUE(form->Document().DataChanged());
    ASSERT_TRUE(length->Note()->isVisibleTo(length));
    EXPECT_NE(length->Note()->text().indexOf(QStringLiteral("design load of 250 tons aside")), -1);
    trigger("FileSave");
    // After the restore the save reproduces the original bytes exactly.
    EXPECT_EQ(ReadWholeFile(lengths), original);
}

// The prompts given to the main window answer in every window it opens: the grid editor of
// the t-z depths, the soil-layer editor and its layer dialog, the About box.
TEST_F(InputDialogsInMainFormTest, TheWindowsItOpensAnswerThroughItsPrompts)
{
    trigger("OptionsControl");
    auto* options = active<TDlgOptions>();
    ASSERT_NE(options, nullptr);
    options->PrintTZ()->setChecked(true);
    bool worked = false;
    // The button's click below starts the grid's modal loop and returns only once the grid closes;
    // this zero-delay timer runs inside that loop.
    QTimer::singleShot(0, [&] {
        auto* hook = dynamic_cast<TTableFormHook*>(form->Document().Tables().TblTZDepth->Form());
        ASSERT_NE(hook, nullptr);
        TTableForm* grid = hook->Form();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), grid);
        const QString shown = grid->CellEditor()->text();
        grid->CellEditor()->selectAll();
        // Typed keys and Return drive the cell editor's own commit, which prompts.
        QTest::keyClicks(grid->CellEditor(), QStringLiteral("abc"));
        QTest::keyClick(grid->CellEditor(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(prompts.information,
                  std::vector<std::string>{"Entry could not be evaluated:\rinvalid character(s) in expression"
                                           "\rField: Depth (ft), row 1"});
        grid->CellEditor()->selectAll();
        QTest::keyClicks(grid->CellEditor(), shown);
        grid->close();
        worked = true;
    });
    options->EditDepthsButton()->click();
    // An ASSERT inside the lambda only returns from the lambda, so worked confirms that it ran to
    // the end.
    ASSERT_TRUE(worked);
    options->parentWidget()->close();
    QApplication::processEvents();
    // Cleared so the soil-layer prompts are counted from zero.
    prompts.information.clear();

    trigger("SoilLayerCoordinates1");
    auto* layers = active<TDlgSoilLayers>();
    ASSERT_NE(layers, nullptr);
    const QString depth = layers->Entry(0, 0)->text();
    // setText followed by a direct CommitEntries call, with no window switch involved.
    layers->Entry(0, 0)->setText(QStringLiteral("abc"));
    EXPECT_FALSE(layers->CommitEntries());
    QApplication::processEvents();
    ASSERT_EQ(prompts.information.size(), 1u);
    EXPECT_EQ(prompts.information[0], "Entry could not be evaluated:\rinvalid character(s) in expression"
                                      "\rField: Layer 1, Depth at Bottom of each layer (ft)");
    layers->Entry(0, 0)->setText(depth);
    worked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDlgSoils*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QString shown = dialog->TopEdit(1)->text();
        dialog->TopEdit(1)->setText(QStringLiteral("abc"));
        // The first close is refused and the dialog stays visible; after the restore the second
        // close hides it.
        dialog->CloseButton()->click();
        QApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        dialog->TopEdit(1)->setText(shown);
        dialog->CloseButton()->click();
        EXPECT_FALSE(dialog->isVisible());
        worked = true;
    });
    layers->LayerButton(0)->click();
    ASSERT_TRUE(worked);
    ASSERT_EQ(prompts.information.size(), 2u);
    // rfind at position 0 tests only for a prefix, since the field name is not compared here.
    EXPECT_EQ(prompts.information[1].rfind("Entry could not be evaluated:\rinvalid character(s) in expression", 0), 0u)
        << prompts.information[1];

    worked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->HelpLine()->text(), QString::fromLatin1(kAboutHelpLine));
        box->OkButton()->click();
        worked = true;
    });
    trigger("HelpAbout");
    ASSERT_TRUE(worked);
    // The About box's help line is shown without any link or error going through the prompts.
    EXPECT_TRUE(prompts.links.empty());
    EXPECT_TRUE(prompts.errors.empty());
}

}  // namespace
}  // namespace quarn::test
