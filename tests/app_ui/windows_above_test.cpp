// The two data windows kept above the main window (Multiple Shaft Lengths, ASD/LRFD Design
// Charts) stay open over New, Open, a batch and the unit switch: they show the open project
// at once, and their ticks are offered exactly as the Data menu offers their items.

#include "main_form_fixture.h"
#include "app_dialogs/dialog_test_support.h"
#include "ui_support/screenshots.h"

#include "app/ui/batch_dialog.h"
#include "app/ui/dialogs/design_charts_dialog.h"
#include "app/ui/dialogs/shaft_length_dialog.h"
#include "app/ui/dialogs/vary_length_dialog.h"
#include "widgets/data_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quarn::test {
namespace {

class TListFiles : public IBatchFileDialogs {
public:
    QStringList projects;
    QStringList ChooseProjects(QWidget*, const QString&) override { return projects; }
    QString ChooseListToOpen(QWidget*, const QString&) override { return {}; }
    QString ChooseListToSave(QWidget*, const QString&) override { return {}; }
    QString ChooseMessagesToSave(QWidget*, const QString&) override { return {}; }
    QString ChooseMessagesToOpen(QWidget*, const QString&) override { return {}; }
};

class WindowsAboveTest : public MainFormTest {
protected:
    TScriptedPrompts prompts;
    TRecordingRunUi ui;
    TListFiles lists;
    TfrmVaryLength* lengths = nullptr;
    TfrmDesignCharts* charts = nullptr;

    void SetUp() override
    {
        MainFormTest::SetUp();
        projectFiles = &realFiles;
        dialogPrompts = &prompts;
        runUi = &ui;
        batchFiles = &lists;
        make();
        const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "w/sand.qn8d");
        form->Commands().OpenFileName(path, 1);
        form->resize(1000, 700);
        form->show();
        ASSERT_TRUE(ShowActive(*form));
        // Both offered: neither option chosen.
        form->Project().IPENT = 0;
        form->Project().IChart = 0;
        openMenu("DataMenu");
        trigger("Penetration1");
        openMenu("DataMenu");
        trigger("DesignCharts1");
        QApplication::processEvents();
        lengths = qobject_cast<TfrmVaryLength*>(form->Child(TChildKind::ncvary));
        charts = qobject_cast<TfrmDesignCharts*>(form->Child(TChildKind::ncchart));
        ASSERT_NE(lengths, nullptr);
        ASSERT_NE(charts, nullptr);
    }
    std::string openExample(const char* example, const std::string& name)
    {
        const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/" + std::string(example), "w/" + name);
        // The windows' write-back may mark the project changed (a chart's points shown for
        // none): not saved.
        dialogs.answers = {TSaveAnswer::No};
        dialogs.opens = {TOpenChoice{path, 1}};
        trigger("FileOpen");
        QApplication::processEvents();
        EXPECT_EQ(form->Project().FileName, path);
        return path;
    }
    // The windows' ticks are offered as the Data menu offers its two items, and show the
    // project's choices.
    void expectTicksFollowTheDataMenu(const std::string& when)
    {
        openMenu("DataMenu");
        EXPECT_EQ(lengths->EvaluateBox()->isEnabled(), NamedAction(*form, "Penetration1")->isEnabled()) << when;
        EXPECT_EQ(charts->ComputeBox()->isEnabled(), NamedAction(*form, "DesignCharts1")->isEnabled()) << when;
        EXPECT_EQ(lengths->EvaluateBox()->isChecked(), form->Project().IPENT == 1) << when;
        EXPECT_EQ(charts->ComputeBox()->isChecked(), form->Project().IChart == 1) << when;
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // Both windows show the project's ticks, lengths and settlements, in its units.
    void expectProjectShown(const std::string& when)
    {
        const TProgramData& p = form->Project();
        const std::string unit = p.Units() == 2 ? "(m)" : "(ft)";
        EXPECT_EQ(lengths->EvaluateBox()->isChecked(), p.IPENT == 1) << when;
        EXPECT_EQ(charts->ComputeBox()->isChecked(), p.IChart == 1) << when;
        for (const TLengthRange* range : {&lengths->Range(), &charts->Range()}) {
            const char* window = range == &lengths->Range() ? " (multiple lengths)" : " (design charts)";
            EXPECT_EQ(range->Maximum->Number(), p.PD) << when << window;
            EXPECT_EQ(range->Minimum->Number(), p.PDMIN) << when << window;
            EXPECT_EQ(range->Increment->Number(), p.PDINCR) << when << window;
            EXPECT_NE(range->Maximum->LabelText().find(unit), std::string::npos) << when << window;
        }
        EXPECT_EQ(charts->DiameterIncrement()->Number(), p.DIAMINCR) << when;
        ASSERT_EQ(charts->Grid()->rowCount(), ShownChartPoints(p.NPOINTPD)) << when;
        for (int i = 0; i < std::min(p.NPOINTPD, kSettlementCount); ++i)
            EXPECT_EQ(charts->Grid()->item(i, 1)->text().toStdString(),
                      SettlementText(p.PDSETT[static_cast<std::size_t>(i)]))
                << when << " row " << i;
        expectTicksFollowTheDataMenu(when);
    }
    // The settlements the design charts' grid shows.
    std::vector<std::string> shownSettlements() const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < charts->Grid()->rowCount(); ++row)
            texts.push_back(charts->Grid()->item(row, 1)->text().toStdString());
        return texts;
    }
    // Text typed into entry, as the user types it.
    static void type(TDataEdit* entry, const char* text)
    {
        entry->setFocus();
        entry->selectAll();
        QTest::keyClicks(entry, QString::fromLatin1(text));
    }
};

TEST_F(WindowsAboveTest, OneTickGreysTheOtherAsTheDataMenuDoes)
{
    expectTicksFollowTheDataMenu("both offered");
    EXPECT_TRUE(lengths->EvaluateBox()->isEnabled());
    EXPECT_TRUE(charts->ComputeBox()->isEnabled());
    // Ticked in its window and left for the other window: the other tick is greyed at once.
    ASSERT_TRUE(ShowActive(*lengths));
    QTest::mouseClick(lengths->EvaluateBox(), Qt::LeftButton);
    ASSERT_TRUE(ShowActive(*charts));
    EXPECT_EQ(form->Project().IPENT, 1);
    EXPECT_FALSE(charts->ComputeBox()->isEnabled());
    expectTicksFollowTheDataMenu("multiple lengths ticked");
    // Unticked again: offered again.
    ASSERT_TRUE(ShowActive(*lengths));
    QTest::mouseClick(lengths->EvaluateBox(), Qt::LeftButton);
    ASSERT_TRUE(ShowActive(*form));
    EXPECT_EQ(form->Project().IPENT, 0);
    EXPECT_TRUE(charts->ComputeBox()->isEnabled());
    expectTicksFollowTheDataMenu("neither ticked");
    // A design load given: neither offered.
    openMenu("DataMenu");
    trigger("shaftload");
    QApplication::processEvents();
    EXPECT_FALSE(lengths->EvaluateBox()->isEnabled());
    EXPECT_FALSE(charts->ComputeBox()->isEnabled());
    expectTicksFollowTheDataMenu("design load");
}

TEST_F(WindowsAboveTest, OpenNewTheUnitsAndABatchShowTheOpenProjectAtOnce)
{
    // Open: the SI example with design charts; the windows show it without being clicked.
    openExample("clay_rock_si.qn8d", "rock.qn8d");
    EXPECT_TRUE(lengths->isVisible());
    EXPECT_TRUE(charts->isVisible());
    expectProjectShown("after Open");
    EXPECT_FALSE(lengths->EvaluateBox()->isEnabled());
    EXPECT_TRUE(charts->ComputeBox()->isChecked());
    EXPECT_TRUE(SaveScreenshot(*lengths, "multiple_lengths_after_open.png"));
    EXPECT_TRUE(SaveScreenshot(*charts, "design_charts_after_open.png"));
    // One click on the greyed tick does nothing: the options stay exclusive.
    QTest::mouseClick(lengths->EvaluateBox(), Qt::LeftButton);
    ASSERT_TRUE(ShowActive(*form));
    EXPECT_EQ(form->Project().IPENT, 0);
    EXPECT_EQ(form->Project().IChart, 1);

    // The unit switch.
    openMenu("DataMenu");
    trigger("EnglishUnits");
    QApplication::processEvents();
    ASSERT_EQ(form->Project().Units(), 1);
    expectProjectShown("after the unit switch");

    // The example with multiple lengths.
    openExample("gravels_multiple_lengths.qn8d", "gravels.qn8d");
    expectProjectShown("after the second Open");
    EXPECT_TRUE(lengths->EvaluateBox()->isChecked());
    EXPECT_FALSE(charts->ComputeBox()->isEnabled());

    // New.
    dialogs.answers = {TSaveAnswer::No};
    trigger("FileNew");
    QApplication::processEvents();
    EXPECT_EQ(form->Project().FileName, "NewQuarn.qn8d");
    expectProjectShown("after New");

    // A batch of the SI example: it ends with a new project, which the windows show.
    const std::string rock = copyFile(QUARN_SOURCE_DIR "/examples/clay_rock_si.qn8d", "w/batch.qn8d");
    dialogs.answers = {TSaveAnswer::No};
    TDlgBatch& batch = form->BatchDialog();
    batch.show();
    lists.projects = {QString::fromStdString(rock)};
    batch.Button("Add File(s) To List")->click();
    batch.Button("Run All Analyses")->click();
    batch.close();
    QApplication::processEvents();
    EXPECT_TRUE(std::filesystem::exists(folder.File("w/batch.qn8o")));
    EXPECT_EQ(form->Project().FileName, "NewQuarn.qn8d");
    expectProjectShown("after the batch");
}

TEST_F(WindowsAboveTest, EveryCommandThatChangesTheProjectShowsItInBothWindowsAtOnce)
{
    struct Row {
        const char* when;
        const char* shot;     // the screenshots' name
        const char* example;  // opened first
        std::function<void()> command;
        std::function<void()> check;  // beyond what both windows show
    };
    const Row rows[] = {
        // The User's Manual's tutorial: the design load given, then the shaft length again,
        // which brings the lengths set aside back.
        {"the method switch to a design load and back", "method_switch", "gravels_multiple_lengths.qn8d",
         [&] {
             openMenu("DataMenu");
             trigger("shaftload");
             QApplication::processEvents();
             auto* load = qobject_cast<TfrmDesignLoad*>(form->Child(TChildKind::ncPP));
             ASSERT_NE(load, nullptr);
             ASSERT_TRUE(ShowActive(*form));
             type(load->ValueEntry(), "300");
             openMenu("DataMenu");
             ASSERT_EQ(form->Project().PD, 0);
             trigger("shaftlength");
             QApplication::processEvents();
         },
         [&] {
             EXPECT_EQ(form->Project().IPENT, 1);
             EXPECT_GT(form->Project().PD, 0);
             EXPECT_TRUE(lengths->EvaluateBox()->isChecked());
         }},
        // The other window's commit: typed in one window, the Data menu opened.
        {"the multiple lengths' minimum typed, then the Data menu", "lengths_commit", "gravels_multiple_lengths.qn8d",
         [&] {
             ASSERT_TRUE(ShowActive(*lengths));
             type(lengths->Range().Minimum, "30");
             openMenu("DataMenu");
         },
         [&] {
             EXPECT_EQ(form->Project().PDMIN, 30);
             EXPECT_EQ(charts->Range().Minimum->Number(), 30);
         }},
        {"the design charts' increment typed, then the other window", "charts_commit", "clay_rock_si.qn8d",
         [&] {
             ASSERT_TRUE(ShowActive(*charts));
             type(charts->Range().Increment, "2");
             ASSERT_TRUE(ShowActive(*lengths));
         },
         [&] { EXPECT_EQ(lengths->Range().Increment->Number(), 2); }},
        {"Run Analysis", "run", "gravels_multiple_lengths.qn8d",
         [&] {
             trigger("CompRun");
             QApplication::processEvents();
         },
         [&] { EXPECT_TRUE(std::filesystem::exists(folder.File("w/gravels_multiple_lengths.qn8o"))); }},
        // The conversion by the inch as defined: the settlements as a user types them.
        {"the unit switch to English", "english_units", "clay_rock_si.qn8d",
         [&] {
             openMenu("DataMenu");
             trigger("EnglishUnits");
             QApplication::processEvents();
         },
         [&] { EXPECT_EQ(shownSettlements(), (std::vector<std::string>{"0.1", "0.25", "0.5", "0.75", "1"})); }},
        {"the unit switch to SI", "si_units", "gravels_multiple_lengths.qn8d",
         [&] {
             openMenu("DataMenu");
             trigger("SIUnits");
             QApplication::processEvents();
         },
         [&] { EXPECT_EQ(form->Project().Units(), 2); }},
        {"New", "new", "clay_rock_si.qn8d",
         [&] {
             dialogs.answers = {TSaveAnswer::No};
             trigger("FileNew");
             QApplication::processEvents();
         },
         [&] { EXPECT_EQ(form->Project().FileName, "NewQuarn.qn8d"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.when);
        openExample(row.example, row.example);
        expectProjectShown(std::string("before ") + row.when);
        row.command();
        expectProjectShown(row.when);
        row.check();
        EXPECT_TRUE(SaveScreenshot(*lengths, std::string("multiple_lengths_after_") + row.shot + ".png"));
        EXPECT_TRUE(SaveScreenshot(*charts, std::string("design_charts_after_") + row.shot + ".png"));
    }
}

}  // namespace
}  // namespace quarn::test
