// The input dialogs on example projects: what activation shows, what deactivation and closing
// write back, the gate on refused entries and the marking of the project.

#include "dialog_test_support.h"

#include "app/ui/dialogs/control_options_dialog.h"
#include "app/ui/dialogs/design_charts_dialog.h"
#include "app/ui/dialogs/safety_factor_dialog.h"
#include "app/ui/dialogs/shaft_length_dialog.h"
#include "app/ui/dialogs/shaft_properties_dialog.h"
#include "app/ui/dialogs/title_dialog.h"
#include "app/ui/dialogs/vary_length_dialog.h"
#include "app/ui/dialogs/water_depth_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace quarn::test {
namespace {

// Collects the label text of each entry, in the order Entries() gives them, so a whole dialog is
// checked against one expected vector. The ampersands kept in the expected strings show that the
// raw label text, mnemonic markers included, is what gets compared.
std::vector<std::string> labels(const TInputDialog& dialog)
{
    std::vector<std::string> texts;
    for (TDataEdit* entry : dialog.Entries())
        texts.push_back(entry->EditLabel()->text().toStdString());
    return texts;
}

// Walks Entries() in the same order and takes each entry's own text as shown. The activation test
// compares these texts with the project's values formatted through FormatEntryValue.
std::vector<std::string> texts(const TInputDialog& dialog)
{
    std::vector<std::string> out;
    for (TDataEdit* entry : dialog.Entries())
        out.push_back(entry->text().toStdString());
    return out;
}

// Each test gets a fresh TScriptedPrompts, so its lists of information boxes, errors and browse
// starts begin empty. A test that loops over several dialogs on the same fixture shares them
// across its iterations.
class InputDialogsTest : public ::testing::Test {
protected:
    // Handed to every dialog a test builds. A refusal lands here as a recorded string instead of a
    // modal box, and the tests count and read these strings.
    TScriptedPrompts prompts;
};

// The dialogs of one pattern: labels in both unit systems and the values they show.
struct TPatternCase {
    // Given to SCOPED_TRACE so that a failure names the dialog and the example file it ran on.
    const char* name;
    // Builds the dialog on the heap against the given host and prompts. The caller owns the
    // result; the activation test holds it in a unique_ptr.
    std::function<TInputDialog*(IInputDialogHost&, IDialogPrompts&)> make;
    // The expected labels in entry order: the first list is for an English project and the second
    // for an SI one. Each list needs exactly one string per entry, or the vector comparison fails.
    std::vector<std::string> english, si;
    // Reads, in entry order, the project fields the entries should show. The expected texts
    // therefore come from the same project the dialog loaded, not from fixed numbers.
    std::function<std::vector<Extended>(const TProgramData&)> values;
};

// Each call builds the list anew. The shaft length and design load cases expect their reduction
// entry to show 1 when KCYCL is 1 and RCYCL otherwise; for example, KCYCL 2 with RCYCL 0.6 shows
// 0.6.
std::vector<TPatternCase> patternCases()
{
    return {
        {"shaft properties",
         [](IInputDialogHost& h, IDialogPrompts& p) { return new TfrmShaftpeneta(h, p); },
         {"Minimum Shaft Diameter, B, to be Considered (ft)", "Maximum Shaft Diameter, B, to be Considered (ft)",
          "&Ratio of Base Diameter to Shaft Diameter,  Bb/B", "&Angle of Bell with Respect to Vertical,  Ang  (deg)",
          "Length of &Upper Exclusion Zone without Skin Friction, Lue (ft)",
          "Length of Bottom Portion of Shaft without Skin Friction, Lle (ft)",
          "&Modulus of Elasticity of Drilled Shaft  (lbs/in\u00b2)"},
         {"Minimum Shaft Diameter, B, to be Considered (m)", "Maximum Shaft Diameter, B, to be Considered (m)",
          "&Ratio of Base Diameter to Shaft Diameter,  Bb/B", "&Angle of Bell with Respect to Vertical,  Ang  (deg)",
          "Length of &Upper Exclusion Zone without Skin Friction, Lue (m)",
          "Length of Bottom Portion of Shaft without Skin Friction, Lle (m)",
          "&Modulus of Elasticity of Drilled Shaft  (kN/m\u00b2)"},
         [](const TProgramData& p) {
             // Seven values for the seven labels above, matched by position. A reordered field
             // here would fail the text comparison even when the dialog is right.
             return std::vector<Extended>{p.DSTART, p.DIALIM, p.RATIO, p.BELANGL, p.TOPLENG, p.BS, p.EPILE};
         }},
        {"water table",
         [](IInputDialogHost& h, IDialogPrompts& p) { return new TfrmWaterDepth(h, p); },
         {"&Depth of water table (ft)"},
         {"&Depth of water table (m)"},
         [](const TProgramData& p) { return std::vector<Extended>{p.WTD}; }},
        {"shaft length",
         [](IInputDialogHost& h, IDialogPrompts& p) { return new TfrmPenetration(h, p); },
         {"Enter the proposed &length (ft)", "&Reduction factor for uplift loading"},
         {"Enter the proposed &length (m)", "&Reduction factor for uplift loading"},
         [](const TProgramData& p) { return std::vector<Extended>{p.PD, p.KCYCL == 1 ? 1.0L : p.RCYCL}; }},
        {"design load",
         [](IInputDialogHost& h, IDialogPrompts& p) { return new TfrmDesignLoad(h, p); },
         {"Enter the &design load (tons)", "&Reduction factor for uplift loading"},
         {"Enter the &design load (kN)", "&Reduction factor for uplift loading"},
         [](const TProgramData& p) { return std::vector<Extended>{p.LPD, p.KCYCL == 1 ? 1.0L : p.RCYCL}; }},
        {"safety factors",
         [](IInputDialogHost& h, IDialogPrompts& p) { return new TfrmSafetyFactor(h, p); },
         {"The F.S. applied to the ultimate &side friction", "The F.S. applied to the ultimate &base capacity"},
         {"The F.S. applied to the ultimate &side friction", "The F.S. applied to the ultimate &base capacity"},
         [](const TProgramData& p) { return std::vector<Extended>{p.FST, p.FSB}; }},
    };
}

TEST_F(InputDialogsTest, ActivationShowsTheProjectInEnglishAndSI)
{
    // Runs every pattern on one English example and one SI example, so both label sets are checked
    // against real project files.
    for (const char* example : {"sand_clay_english.qn8d", "clay_rock_si.qn8d"}) {
        TTestDialogHost host(example);
        // A Units() value of 2 selects the SI labels. Any other value is checked against the
        // English ones.
        const bool si = host.project->Units() == 2;
        for (const TPatternCase& c : patternCases()) {
            SCOPED_TRACE(std::string(c.name) + " " + example);
            // The dialog is never parented or shown, so the unique_ptr frees it at the end of each
            // pattern.
            std::unique_ptr<TInputDialog> dialog(c.make(host, prompts));
            // LoadEntries is called directly, standing in for activation, before any label or text
            // is read.
            dialog->LoadEntries();
            EXPECT_EQ(labels(*dialog), si ? c.si : c.english);
            std::vector<std::string> expected;
            // Each expected text is made with the same FormatEntryValue call and '.' as the
            // separator. The dialog must therefore format its values exactly this way.
            for (Extended v : c.values(*host.project))
                expected.push_back(FormatEntryValue(v, false, '.'));
            EXPECT_EQ(texts(*dialog), expected);
            // Loading alone must leave the project unmarked.
            EXPECT_FALSE(host.changed);
        }
    }
}

TEST_F(InputDialogsTest, TypingMarksAndDeactivationWritesTheShaftProperties)
{
    TTestDialogHost host;
    TfrmShaftpeneta dialog(host, prompts);
    dialog.LoadEntries();
    // The last entry takes an expression: "2*2000000" evaluates to 4000000, the value expected in
    // EPILE below.
    const std::vector<std::string> typed = {"2.5", "4", "3", "45", "6", "1.5", "2*2000000"};
    // typeInto goes through textEdited, as real typing does; a plain setText would not emit that
    // signal. It is that signal path that marks the host.
    for (std::size_t i = 0; i < typed.size(); ++i)
        typeInto(dialog.Entries()[i], QString::fromStdString(typed[i]));
    // The project is marked before any commit: typing alone sets the changed flag.
    EXPECT_TRUE(host.changed);
    // CommitEntries is what deactivation runs. It returns true only when every entry is accepted
    // and its value has been written.
    ASSERT_TRUE(dialog.CommitEntries());
    const TProgramData& p = *host.project;
    // The extra parentheses stop the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((std::vector<Extended>{p.DSTART, p.DIALIM, p.RATIO, p.BELANGL, p.TOPLENG, p.BS, p.EPILE}),
              (std::vector<Extended>{2.5L, 4, 3, 45, 6, 1.5L, 4000000}));
}

TEST_F(InputDialogsTest, MaximumDiameterFollowsMethodAndMultipleLengthsAtActivation)
{
    TTestDialogHost host;
    // Shown in a work area, so isVisible below reports a widget that is really on screen.
    TShownDialog<TfrmShaftpeneta> shown(host, prompts);
    // METHOD and IPENT are changed after the dialog was built and loaded. Enabling the entry and
    // showing the note are therefore decided at each LoadEntries call, not only once.
    host.project->METHOD = 2;
    host.project->IPENT = 1;
    shown.dialog->LoadEntries();
    // Entry 1 is the maximum diameter, going by the label order in patternCases.
    EXPECT_FALSE(shown.dialog->Entries()[1]->isEnabled());
    EXPECT_FALSE(shown.dialog->MaxDiameterNote()->isVisible());
    // With METHOD still 2, only IPENT differs, so the reversed state comes from IPENT alone.
    host.project->IPENT = 0;
    shown.dialog->LoadEntries();
    EXPECT_TRUE(shown.dialog->Entries()[1]->isEnabled());
    EXPECT_TRUE(shown.dialog->MaxDiameterNote()->isVisible());
}

TEST_F(InputDialogsTest, AValueBeyondItsBoundIsShownAsItIsAndRefusedWithNothingWritten)
{
    TTestDialogHost host;
    // Set before the dialog is built, so the load at construction shows it.
    host.project->BS = 150;  // above the bound of 100, as after a switch to English units
    // TShownDialog's constructor activates the frame and processes events. The entry still shows
    // 150 afterwards, so loading does not clamp out-of-bound values.
    TShownDialog<TfrmShaftpeneta> shown(host, prompts);
    TfrmShaftpeneta& dialog = *shown.dialog;
    // Entry 5 is Lle, shown exactly as stored.
    EXPECT_EQ(dialog.Entries()[5]->text(), QStringLiteral("150"));
    EXPECT_EQ(host.project->BS, 150.0L);

    // A valid change in entry 0 gives the commit something to write. The refusal must keep that
    // value out as well.
    typeInto(dialog.Entries()[0], QStringLiteral("3.5"));
    // A snapshot of the whole project. Comparing with it after the refused commit shows the write
    // is all or nothing.
    const TProjectValues before = ProjectValues(*host.project);
    // Refused because entry 5 exceeds 100, even though the user never touched that entry.
    EXPECT_FALSE(dialog.CommitEntries());
    EXPECT_EQ(ProjectValues(*host.project), before);
    // Pending events run before the prompt and the focus are checked.
    QApplication::processEvents();
    ASSERT_EQ(prompts.information.size(), 1u);
    // The message names the limit, then a carriage return, then "Field: " and the entry's label.
    EXPECT_EQ(prompts.information[0], "Entry must be less than or equal to 100"
                                 "\rField: Length of Bottom Portion of Shaft without Skin Friction, Lle (ft)");
    // Focus moves to the refused entry, not to the one the user last typed in.
    EXPECT_TRUE(dialog.Entries()[5]->hasFocus());

    // The entry now shows its limit: the user's next close takes it.
    EXPECT_EQ(dialog.Entries()[5]->text(), QStringLiteral("100"));
}

TEST_F(InputDialogsTest, TheCloseBoxWithARefusedEntryLeavesTheDialogOpenAndWritesNothing)
{
    TTestDialogHost host;
    TShownDialog<TfrmShaftpeneta> shown(host, prompts);
    // Entry 0 gets a valid change that must not be written.
    typeInto(shown.dialog->Entries()[0], QStringLiteral("3.5"));
    // "4000000*" is an unfinished expression, so entry 6 is refused.
    typeInto(shown.dialog->Entries()[6], QStringLiteral("4000000*"));
    const TProjectValues before = ProjectValues(*host.project);
    // Two attempts: each close is refused again and prompts again, so a second press of the close
    // box does not get through.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Closing the frame is what the close box does. WA_DeleteOnClose is off, so the frame
        // survives and can still be queried.
        shown.frame->close();
        QApplication::processEvents();
        // The refusal keeps the frame open.
        EXPECT_TRUE(shown.frame->isVisible());
        EXPECT_EQ(ProjectValues(*host.project), before);
    }
    // Two boxes, one for each attempt.
    EXPECT_EQ(prompts.information.size(), 2u);
    // The malformed text is left as typed. Compare the out-of-bound case, where the entry was
    // reset to its limit.
    EXPECT_EQ(shown.dialog->Entries()[6]->text(), QStringLiteral("4000000*"));
}

TEST_F(InputDialogsTest, ARefusedEntryAtAnotherWindowsActivationKeepsTheDialogAndItsText)
{
    TTestDialogHost host;
    // A work area built by hand with a second subwindow, so activating that other window
    // deactivates the dialog.
    QMdiArea area;
    area.resize(900, 700);
    auto* dialog = new TfrmWaterDepth(host, prompts);
    QMdiSubWindow* frame = area.addSubWindow(dialog);
    // An empty widget, needed only as another window to activate.
    auto* other = area.addSubWindow(new QWidget);
    area.show();
    frame->show();
    other->show();
    area.setActiveSubWindow(frame);
    QApplication::processEvents();
    const Extended wtd = host.project->WTD;
    // "2+" cannot be evaluated, so the commit at deactivation refuses it.
    typeInto(dialog->Entries()[0], QStringLiteral("2+"));
    // Activating the other window triggers the dialog's commit.
    area.setActiveSubWindow(other);
    QApplication::processEvents();
    EXPECT_EQ(prompts.information.size(), 1u);
    EXPECT_EQ(host.project->WTD, wtd);
    // After the refusal, the work area's active window is the dialog's frame again.
    EXPECT_EQ(area.activeSubWindow(), frame);
    // The refused text stays in the entry, for the user to correct.
    EXPECT_EQ(dialog->Entries()[0]->text(), QStringLiteral("2+"));
    // Mended, the other window's activation writes it.
    typeInto(dialog->Entries()[0], QStringLiteral("12"));
    // With valid text, the same activation commits: WTD becomes 12 and no further box is shown.
    area.setActiveSubWindow(other);
    QApplication::processEvents();
    EXPECT_EQ(host.project->WTD, 12.0L);
    EXPECT_EQ(prompts.information.size(), 1u);
}

TEST_F(InputDialogsTest, ShaftLengthAndDesignLoadWriteTheLoading)
{
    // An example with a design load. The four fields are then overwritten to a known start: a
    // design load of 100, uplift, and a reduction of 0.6.
    TTestDialogHost host("belled_clay_design_load.qn8d");
    host.project->LPD = 100;
    host.project->PD = 0;
    host.project->KCYCL = 2;
    host.project->RCYCL = 0.6L;
    TShownDialog<TfrmPenetration> shown(host, prompts);
    TfrmPenetration& dialog = *shown.dialog;
    // KCYCL 2 is shown as uplift, with the reduction entry enabled and showing 0.6.
    EXPECT_TRUE(dialog.Uplift()->isChecked());
    EXPECT_TRUE(dialog.ReductionEntry()->isEnabled());
    EXPECT_EQ(dialog.ReductionEntry()->text(), QStringLiteral("0.6"));
    // Choosing compression disables the reduction entry at once, before any commit.
    dialog.Compression()->setChecked(true);
    EXPECT_FALSE(dialog.ReductionEntry()->isEnabled());
    typeInto(dialog.ValueEntry(), QStringLiteral("45"));
    // The commit writes PD 45, clears LPD to 0, and, for compression, sets KCYCL 1 and RCYCL 1.
    ASSERT_TRUE(dialog.CommitEntries());
    EXPECT_EQ(host.project->PD, 45.0L);
    EXPECT_EQ(host.project->LPD, 0.0L);
    EXPECT_EQ(host.project->KCYCL, 1);
    EXPECT_EQ(host.project->RCYCL, 1.0L);

    // A second dialog on the same host. It loads the state the first one just wrote.
    TShownDialog<TfrmDesignLoad> load(host, prompts);
    load.dialog->Uplift()->setChecked(true);
    typeInto(load.dialog->ReductionEntry(), QStringLiteral("0.8"));
    typeInto(load.dialog->ValueEntry(), QStringLiteral("250"));
    // The mirror case: LPD 250, PD cleared, uplift stored as KCYCL 2, and the typed reduction 0.8.
    ASSERT_TRUE(load.dialog->CommitEntries());
    EXPECT_EQ(host.project->LPD, 250.0L);
    EXPECT_EQ(host.project->PD, 0.0L);
    EXPECT_EQ(host.project->KCYCL, 2);
    EXPECT_EQ(host.project->RCYCL, 0.8L);
}

TEST_F(InputDialogsTest, TitleTypedUnchangedMarksNothingAndAPasteKeepsOneLine)
{
    TTestDialogHost host;
    TShownDialog<TdlgTitle> shown(host, prompts);
    QPlainTextEdit* memo = shown.dialog->TitleMemo();
    // The title is copied first. The memo gets the same text, so committing finds nothing changed.
    const std::string title = host.project->Title;
    memo->setPlainText(QString::fromStdString(title));
    ASSERT_TRUE(shown.dialog->CommitEntries());
    // Unmarked: the memo's text equals the stored title.
    EXPECT_FALSE(host.changed);

    memo->clear();
    // A paste of 60 'a', a newline and 40 'b' keeps only the first line, so 60 'a' remain.
    memo->insertPlainText(QString(60, QLatin1Char('a')) + QStringLiteral("\n") + QString(40, QLatin1Char('b')));
    EXPECT_EQ(memo->toPlainText(), QString(60, QLatin1Char('a')));
    memo->clear();
    // 100 characters pasted are cut to 80.
    memo->insertPlainText(QString(100, QLatin1Char('c')));
    EXPECT_EQ(memo->toPlainText(), QString(80, QLatin1Char('c')));
    // Return adds no second line to the title.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QString(80, QLatin1Char('c')));
    ASSERT_TRUE(shown.dialog->CommitEntries());
    // Now the text differs from the stored title, so the commit marks the project and writes the
    // 80 characters.
    EXPECT_TRUE(host.changed);
    EXPECT_EQ(host.project->Title, std::string(80, 'c'));
}

TEST_F(InputDialogsTest, ControlOptionsWriteBackAndMarkOnlyAChange)
{
    TTestDialogHost host;
    TShownDialog<TDlgOptions> shown(host, prompts);
    TDlgOptions& dialog = *shown.dialog;
    // The word processor is shown from the host; TTestDialogHost starts it at "/usr/bin/xdg-open".
    EXPECT_EQ(dialog.EdtWord()->text(), QStringLiteral("/usr/bin/xdg-open"));
    // The English example, so the increment's label is in feet.
    EXPECT_EQ(dialog.OutputIncrement()->EditLabel()->text(), QStringLiteral("Output Increment (ft)"));
    ASSERT_TRUE(dialog.CommitEntries());
    // A commit with nothing changed leaves the project unmarked.
    EXPECT_FALSE(host.changed);

    // The check boxes enable or disable their entry and button as soon as they change.
    dialog.UseElevation()->setChecked(false);
    EXPECT_FALSE(dialog.ElevationEntry()->isEnabled());
    dialog.UseElevation()->setChecked(true);
    EXPECT_TRUE(dialog.ElevationEntry()->isEnabled());
    dialog.PrintTZ()->setChecked(false);
    EXPECT_FALSE(dialog.EditDepthsButton()->isEnabled());
    dialog.PrintTZ()->setChecked(true);
    EXPECT_TRUE(dialog.EditDepthsButton()->isEnabled());

    // The scripted answer the browse prompt returns.
    prompts.browseAnswer = "/usr/bin/gedit";
    // BrowseClick passes the entry's current text as the starting path and puts the answer into
    // the entry.
    dialog.BrowseClick();
    EXPECT_EQ(prompts.browseStarts, std::vector<std::string>{"/usr/bin/xdg-open"});
    EXPECT_EQ(dialog.EdtWord()->text(), QStringLiteral("/usr/bin/gedit"));
    typeInto(dialog.ElevationEntry(), QStringLiteral("105.5"));
    typeInto(dialog.OutputIncrement(), QStringLiteral("2"));
    dialog.MaximumValues()->setChecked(true);
    // Unlike the shaft property entries, typing here does not mark the project; only the commit
    // does.
    EXPECT_FALSE(host.changed);  // typing here marks nothing
    // Closing the frame commits: the close is accepted, the frame hides, and the project is
    // marked.
    shown.frame->close();
    EXPECT_FALSE(shown.frame->isVisible());
    EXPECT_TRUE(host.changed);
    // The word processor goes to the host, not into the project.
    EXPECT_EQ(host.wordProcessor, "/usr/bin/gedit");
    EXPECT_EQ(host.project->ValElevation, 105.5L);
    EXPECT_EQ(host.project->PINC, 2.0L);
    // The ticked boxes are stored as 1. With MaximumValues checked, IMOD is 0.
    EXPECT_EQ(host.project->UseElevation, 1);
    EXPECT_EQ(host.project->PrintTZCurves, 1);
    EXPECT_EQ(host.project->IMOD, 0);
}

TEST_F(InputDialogsTest, ControlOptionsWithARefusedEntryWriteNothing)
{
    TTestDialogHost host;
    TShownDialog<TDlgOptions> shown(host, prompts);
    // PrintTZ is flipped from whatever was loaded, so there is a real change that must not be
    // written.
    shown.dialog->PrintTZ()->setChecked(!shown.dialog->PrintTZ()->isChecked());
    shown.dialog->UseElevation()->setChecked(true);
    // "abc" in the elevation entry is refused at the close.
    typeInto(shown.dialog->ElevationEntry(), QStringLiteral("abc"));
    const TProjectValues before = ProjectValues(*host.project);
    shown.frame->close();
    QApplication::processEvents();
    EXPECT_TRUE(shown.frame->isVisible());
    EXPECT_EQ(ProjectValues(*host.project), before);
    EXPECT_EQ(prompts.information.size(), 1u);
    // The project stays unmarked as well, even though a check box changed.
    EXPECT_FALSE(host.changed);
}

TEST_F(InputDialogsTest, MultipleLengthsEnableTheirEntriesWithTheBox)
{
    // An example stored with multiple lengths, so the box is ticked at load.
    TTestDialogHost host("gravels_multiple_lengths.qn8d");
    TfrmVaryLength dialog(host, prompts);
    dialog.show();
    dialog.LoadEntries();
    EXPECT_TRUE(dialog.EvaluateBox()->isChecked());
    EXPECT_TRUE(dialog.Range().Maximum->isEnabled());
    // click() toggles the box and emits its signals. Unticking disables the range entries and
    // their notes.
    dialog.EvaluateBox()->click();
    EXPECT_FALSE(dialog.Range().Minimum->isEnabled());
    EXPECT_FALSE(dialog.Range().Notes[0]->isEnabled());
    // The commit writes IPENT 0 and marks the project.
    ASSERT_TRUE(dialog.CommitEntries());
    EXPECT_EQ(host.project->IPENT, 0);
    EXPECT_TRUE(host.changed);

    // Unchanged values mark nothing.
    host.changed = false;
    // Reloading makes the entries equal to the project again, so the next commit finds nothing to
    // mark.
    dialog.LoadEntries();
    ASSERT_TRUE(dialog.CommitEntries());
    EXPECT_FALSE(host.changed);
    dialog.close();
}

TEST_F(InputDialogsTest, DesignChartsStoreTheShownPointsAndKeepTheRest)
{
    TTestDialogHost host("clay_rock_si.qn8d");
    TProgramData& p = *host.project;
    TfrmDesignCharts dialog(host, prompts);
    dialog.show();
    dialog.LoadEntries();
    // The row count comes from ShownChartPoints of the stored count, not from NPOINTPD itself.
    EXPECT_EQ(dialog.Grid()->rowCount(), ShownChartPoints(p.NPOINTPD));
    EXPECT_EQ(dialog.Grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Settlement (m)"));
    EXPECT_EQ(dialog.Range().Maximum->EditLabel()->text(), QStringLiteral("Maximum shaft &length  (m)"));

    // A copy of the whole settlement array. It proves that rows beyond the new count keep their
    // stored values.
    const auto kept = p.PDSETT;
    // Typing a count resizes the grid at once, with no commit needed.
    typeInto(dialog.PointCount(), QStringLiteral("3"));
    ASSERT_EQ(dialog.Grid()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        // Column 0 numbers the rows from 1.
        EXPECT_EQ(dialog.Grid()->item(row, 0)->text(), QString::number(row + 1));
        // Settlements 0.01, 0.02 and 0.03 in rows 0 to 2.
        dialog.Grid()->item(row, 1)->setText(QString::number(0.01 * (row + 1)));
    }
    // The commit writes NPOINTPD 3 and the first three settlements. A tolerance is used because
    // the text read into Extended need not equal the double product 0.01 times i+1.
    ASSERT_TRUE(dialog.CommitEntries());
    EXPECT_EQ(p.NPOINTPD, 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(static_cast<double>(p.PDSETT[i]), 0.01 * static_cast<double>(i + 1), 1e-15);
    // The remaining stored settlements, indices 3 to 9, are left as they were.
    for (std::size_t i = 3; i < 10; ++i)
        EXPECT_EQ(p.PDSETT[i], kept[i]);

    // The buttons stop at 1 and 10.
    for (int i = 0; i < 12; ++i)
        dialog.UpButton()->click();
    // Twelve clicks up stop at 10, and the grid follows with 10 rows.
    EXPECT_EQ(dialog.PointCount()->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.Grid()->rowCount(), 10);
    for (int i = 0; i < 12; ++i)
        dialog.DownButton()->click();
    // Twelve clicks down stop at 1.
    EXPECT_EQ(dialog.PointCount()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.Grid()->rowCount(), 1);
    dialog.close();
}

TEST_F(InputDialogsTest, ACellThatIsNotANumberWritesNothing)
{
    TTestDialogHost host("clay_rock_si.qn8d");
    TfrmDesignCharts dialog(host, prompts);
    dialog.show();
    dialog.LoadEntries();
    // A valid increment, so the refused commit has a value it must not write.
    typeInto(dialog.Range().Increment, QStringLiteral("0.5"));
    // "x1" is not a number.
    dialog.Grid()->item(0, 1)->setText(QStringLiteral("x1"));
    const TProjectValues before = ProjectValues(*host.project);
    EXPECT_FALSE(dialog.CommitEntries());
    QApplication::processEvents();
    // As every number entry tells it: the field and the row named.
    EXPECT_TRUE(prompts.errors.empty());
    ASSERT_EQ(prompts.information.size(), 1u);
    // Row 0 is named "row 1": row numbers in messages count from 1.
    EXPECT_NE(prompts.information[0].find("\rField: Settlement (m), row 1"), std::string::npos)
        << prompts.information[0];
    prompts.information.clear();
    EXPECT_EQ(ProjectValues(*host.project), before);
    // close() returns false: the refused cell keeps the dialog open.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    // The refused cell is edited again: corrected there, the dialog closes.
    QApplication::processEvents();
    // After events run, the focus is a line edit inside the grid, so the refused cell's editor has
    // been reopened.
    auto* editor = qobject_cast<QLineEdit*>(dialog.focusWidget());
    ASSERT_TRUE(editor && dialog.Grid()->isAncestorOf(editor));
    EXPECT_EQ(dialog.Grid()->currentRow(), 0);
    // Corrected in that editor, the close takes the editor's text, commits, and writes PDINCR 0.5.
    editor->setText(QStringLiteral("0.02"));
    EXPECT_TRUE(dialog.close());
    EXPECT_EQ(host.project->PDINCR, 0.5L);
}

TEST_F(InputDialogsTest, SettlementCellsTakeExpressionsAndRefuseAtEnter)
{
    TTestDialogHost host("clay_rock_si.qn8d");
    TfrmDesignCharts dialog(host, prompts);
    dialog.show();
    dialog.LoadEntries();
    // Waits until the window is on screen, so cell editors can open and take focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    typeInto(dialog.PointCount(), QStringLiteral("5"));
    QTableWidget* grid = dialog.Grid();
    ASSERT_EQ(grid->rowCount(), 5);
    // Opens the editor of column 1 in the given row, types the text over its content, and presses
    // Return.
    const auto enter = [&](int row, const QString& text) {
        grid->setFocus();
        grid->setCurrentCell(row, 1);
        grid->editItem(grid->item(row, 1));
        QApplication::processEvents();
        // The cell editor is found as the focus widget, since the grid gives no direct access to
        // it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor's commit is posted, and the refusal after it.
        QApplication::processEvents();
        // A second round of events, for the refusal that follows the posted commit.
        QApplication::processEvents();
    };
    // An expression, as in every number entry: its value in the cell.
    enter(1, QStringLiteral("2*0.005"));
    // "2*0.005" is stored in the cell as its value, 0.01.
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("0.01"));
    EXPECT_TRUE(prompts.information.empty());
    // "abc" is refused at Enter, naming the field and the row; the cell is edited again.
    enter(2, QStringLiteral("abc"));
    ASSERT_EQ(prompts.information.size(), 1u);
    EXPECT_NE(prompts.information[0].find("\rField: Settlement (m), row 3"), std::string::npos)
        << prompts.information[0];
    EXPECT_TRUE(prompts.errors.empty());
    QApplication::processEvents();
    // After the refusal, the current row stays 2 and a line edit in the grid holds the focus.
    EXPECT_EQ(grid->currentRow(), 2);
    QWidget* editing = QApplication::focusWidget();
    EXPECT_TRUE(qobject_cast<QLineEdit*>(editing) && grid->isAncestorOf(editing));
    // enter reopens row 2 and types the valid value.
    enter(2, QStringLiteral("0.02"));
    ASSERT_TRUE(dialog.CommitEntries());
    // The expression's value reaches the project as 0.01.
    EXPECT_EQ(host.project->PDSETT[1], 0.01L);
    EXPECT_EQ(host.project->PDSETT[2], 0.02L);
    // A settlement of 0 or less is refused in its cell too, with the limit and the field.
    for (const auto& [row, text] : {std::pair{3, QStringLiteral("-3")}, std::pair{4, QStringLiteral("0")}}) {
        prompts.information.clear();
        enter(row, text);
        ASSERT_EQ(prompts.information.size(), 1u) << text.toStdString();
        EXPECT_EQ(prompts.information[0],
                  "Entry must be greater than 0\rField: Settlement (m), row " + std::to_string(row + 1));
        QApplication::processEvents();
        EXPECT_EQ(grid->currentRow(), row);
        // The cell is edited again: corrected there, it is taken.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->isAncestorOf(editor));
        prompts.information.clear();
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("0.03"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // Two rounds again: the commit, then anything posted after it.
        QApplication::processEvents();
        EXPECT_TRUE(prompts.information.empty());
    }
    ASSERT_TRUE(dialog.CommitEntries());
    // Both corrected cells are written as 0.03.
    EXPECT_EQ(host.project->PDSETT[3], 0.03L);
    EXPECT_EQ(host.project->PDSETT[4], 0.03L);
    dialog.close();
}

// Rows the number of points adds get 1 in in the project's units: 1 in an English project,
// 0.0254 (m) in an SI one.
TEST_F(InputDialogsTest, NewSettlementRowsAreOneInchInTheProjectsUnits)
{
    // SI rows get 0.0254 m, which is one inch.
    for (const auto& [example, text] : {std::pair<const char*, const char*>{"clay_rock_si.qn8d", "0.0254"},
                                        std::pair<const char*, const char*>{"sand_clay_english.qn8d", "1"}}) {
        SCOPED_TRACE(example);
        TTestDialogHost host(example);
        TfrmDesignCharts dialog(host, prompts);
        dialog.show();
        dialog.LoadEntries();
        // Shrinking to 5 and then growing to 10 makes rows 5 to 9 new rows rather than rows loaded
        // from the project.
        typeInto(dialog.PointCount(), QStringLiteral("5"));
        typeInto(dialog.PointCount(), QStringLiteral("10"));
        ASSERT_EQ(dialog.Grid()->rowCount(), 10);
        for (int row = 5; row < 10; ++row)
            EXPECT_EQ(dialog.Grid()->item(row, 1)->text().toStdString(), text) << row;
        dialog.close();
    }
}

// A project stored without chart points (an older one) shows the default 5 of them. Left as
// shown, the window writes none of them and marks nothing: the project stays as it was. A
// change the user makes to the points or the tick writes what the window shows.
TEST_F(InputDialogsTest, DesignChartsWriteTheirSettlementsOnlyWhenTheUserChangesThem)
{
    struct TCase {
        const char* name;
        // The IChart value the project starts with.
        int storedTick;  // IChart
        // NPOINTPD as stored; 0 stands for a project stored without points.
        int storedPoints;
        std::function<void(TfrmDesignCharts&)> edit;
        // The NPOINTPD expected after the commit. With 0 stored, 5 points are shown, so one fewer
        // writes 4 and ticking on writes 5.
        int points;  // NPOINTPD afterwards
        bool changed;
    };
    const auto none = [](TfrmDesignCharts&) {};
    const auto tick = [](TfrmDesignCharts& d) { d.ComputeBox()->click(); };
    const auto tickTwice = [](TfrmDesignCharts& d) {
        d.ComputeBox()->click();
        d.ComputeBox()->click();
    };
    const auto cell = [](TfrmDesignCharts& d) { d.Grid()->item(1, 1)->setText(QStringLiteral("0.2")); };
    // Writes 0.2, then puts back "0.1", the text PDSETT[1] is shown with, for no net change.
    const auto cellBack = [](TfrmDesignCharts& d) {
        d.Grid()->item(1, 1)->setText(QStringLiteral("0.2"));
        d.Grid()->item(1, 1)->setText(QStringLiteral("0.1"));
    };
    // One point more and one fewer: 6 and back to 5, so nothing differs from the loaded state.
    const auto upAndDown = [](TfrmDesignCharts& d) {
        d.UpButton()->click();
        d.DownButton()->click();
    };
    // One point fewer: 5 becomes 4 with no points stored, and 3 becomes 2 with 3 stored.
    const auto down = [](TfrmDesignCharts& d) { d.DownButton()->click(); };
    const std::vector<TCase> cases = {
        {"left as shown", 0, 0, none, 0, false},
        {"left as shown, the charts ticked", 1, 0, none, 0, false},
        {"left as shown, with points", 1, 3, none, 3, false},
        {"ticked on and off again", 0, 0, tickTwice, 0, false},
        {"a cell typed over with its own value", 1, 0, cellBack, 0, false},
        {"one point more and one fewer", 1, 0, upAndDown, 0, false},
        {"the charts ticked on", 0, 0, tick, 5, true},
        {"the charts ticked off", 1, 0, tick, 0, true},
        {"a settlement changed", 1, 0, cell, 5, true},
        {"one point fewer", 1, 0, down, 4, true},
        {"one point fewer, with points", 1, 3, down, 2, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTestDialogHost host;
        TProgramData& p = *host.project;
        // Each case starts from its own host and sets the tick and the point count before loading.
        p.IChart = c.storedTick;
        // IPENT and LPD are zeroed before loading; the assertion below requires the chart box to
        // be enabled afterwards.
        p.IPENT = 0;
        p.LPD = 0;
        p.NPOINTPD = c.storedPoints;
        // Settlements a text of 15 digits does not give back to the last bit.
        for (std::size_t i = 0; i < p.PDSETT.size(); ++i)
            p.PDSETT[i] = 0.1L * static_cast<Extended>(i + 1) / 3;
        // PDSETT[1] is exactly 0.1, so the cell's shown text reads back as the stored value.
        p.PDSETT[1] = 0.1L;
        // Kept for the unchanged cases: those must leave every settlement bit for bit as stored.
        const auto stored = p.PDSETT;
        TfrmDesignCharts dialog(host, prompts);
        dialog.show();
        dialog.LoadEntries();
        ASSERT_TRUE(dialog.ComputeBox()->isEnabled());
        EXPECT_EQ(dialog.PointCount()->text(), QString::number(ShownChartPoints(c.storedPoints)));
        EXPECT_EQ(dialog.Grid()->rowCount(), ShownChartPoints(c.storedPoints));
        // Reset after loading, so only the edit and the commit count.
        host.changed = false;
        c.edit(dialog);
        ASSERT_TRUE(dialog.CommitEntries());
        EXPECT_EQ(p.NPOINTPD, c.points);
        EXPECT_EQ(host.changed, c.changed);
        if (!c.changed) {
            // Thirds that the text does not give back exactly make this strict: a stray rewrite
            // from the shown texts would differ.
            EXPECT_EQ(p.PDSETT, stored);
        }
        // Closing the window after the commit writes nothing more.
        host.changed = false;
        // Closing after the commit writes nothing more and marks nothing.
        EXPECT_TRUE(dialog.close());
        EXPECT_EQ(p.NPOINTPD, c.points);
        EXPECT_FALSE(host.changed);
        // The prompts are shared across cases, and no case may produce a box.
        EXPECT_TRUE(prompts.information.empty());
        EXPECT_TRUE(prompts.errors.empty());
    }
}

// Settlements written while the window stays active, then typed back to the values it
// loaded, are written again: the window compares with what it last wrote.
TEST_F(InputDialogsTest, DesignChartsWriteASettlementTypedBackAfterACommit)
{
    TTestDialogHost host("clay_rock_si.qn8d");
    TProgramData& p = *host.project;
    TfrmDesignCharts dialog(host, prompts);
    dialog.show();
    dialog.LoadEntries();
    // The text as loaded, and the stored value it came from.
    const QString loaded = dialog.Grid()->item(0, 1)->text();
    const Extended stored = p.PDSETT[0];
    dialog.Grid()->item(0, 1)->setText(QStringLiteral("0.5"));
    // Writes 0.5. From now on, this is what the window compares the cells against.
    ASSERT_TRUE(dialog.CommitEntries());
    EXPECT_EQ(p.PDSETT[0], 0.5L);
    // The loaded text typed back differs from the last written 0.5, so the next commit writes it.
    dialog.Grid()->item(0, 1)->setText(loaded);
    ASSERT_TRUE(dialog.CommitEntries());
    // The written value is the loaded text read back, within 1e-12 of the original, since the text
    // may lose the last bits.
    EXPECT_EQ(p.PDSETT[0], *ReadSettlement(loaded.toStdString()));
    EXPECT_NEAR(static_cast<double>(p.PDSETT[0]), static_cast<double>(stored), 1e-12);
    dialog.close();
}

}  // namespace
}  // namespace quarn::test
