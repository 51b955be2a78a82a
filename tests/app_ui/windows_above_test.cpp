// The two data windows kept above the main window (Multiple Shaft Lengths, ASD/LRFD Design
// Charts) stay open over New, Open, a batch and the unit switch: they show the open project
// at once, and their ticks are offered exactly as the Data menu offers their items.

#include "main_form_fixture.h"
#include "app_dialogs/dialog_test_support.h"
#include "ui_support/screenshots.h"

#include "app/ui/batch_dialog.h"
#include "app/ui/dialogs/design_charts_dialog.h"
#include "app/ui/dialogs/vary_length_dialog.h"
#include "widgets/data_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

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
    // The windows show the project's lengths and settlements, in its units.
    void expectProjectShown(const std::string& when)
    {
        const TProgramData& p = form->Project();
        const std::string unit = p.Units() == 2 ? "(m)" : "(ft)";
        EXPECT_EQ(lengths->Range().Maximum->Number(), p.PD) << when;
        EXPECT_EQ(lengths->Range().Minimum->Number(), p.PDMIN) << when;
        EXPECT_EQ(charts->Range().Increment->Number(), p.PDINCR) << when;
        EXPECT_EQ(charts->DiameterIncrement()->Number(), p.DIAMINCR) << when;
        EXPECT_NE(lengths->Range().Maximum->LabelText().find(unit), std::string::npos) << when;
        ASSERT_EQ(charts->Grid()->rowCount(), ShownChartPoints(p.NPOINTPD)) << when;
        EXPECT_EQ(charts->Grid()->item(0, 1)->text().toStdString(), SettlementText(p.PDSETT[0])) << when;
        expectTicksFollowTheDataMenu(when);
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

}  // namespace
}  // namespace quarn::test
