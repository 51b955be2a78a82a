// The layer parameter dialog: the page of each soil type, its entries written to the right
// columns, the sand methods, Close on the sand page, copying top to bottom and a refused entry.

#include "app/ui/dialogs/soils_dialog.h"
#include "app_dialogs/soil_layers_support.h"
#include "ui_support/screenshots.h"
#include "widgets/data_edit.h"
#include "widgets/refusal.h"
#include "widgets/widget_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

class SoilsDialogTest : public ::testing::Test {
protected:
    TLayerHost host;
    std::unique_ptr<TProgramData> project = std::make_unique<TProgramData>(host);
    TGridTable& D = *host.tables.D;
    TRecordingMessages messages;
    int marks = 0;

    TGridTable& layer(int type)
    {
        D.SetRowCount(1);
        D.Data(kSoilTypeCol, 0).SetInt(type);
        return *D.Data(kLayerDataCol, 0).Data();
    }
    std::unique_ptr<TDlgSoils> open(int type, int units = 1)
    {
        auto dialog = std::make_unique<TDlgSoils>(layer(type), 1, type, units, [this] { ++marks; }, nullptr, &messages);
        dialog->show();
        return dialog;
    }
};

TEST_F(SoilsDialogTest, EachTypeShowsItsPageTitleAndCaption)
{
    const struct {
        int type;
        const char* tab;
        const char* title;
    } cases[] = {
        {1, "Sand", "Sand (FHWA Spec.)"},
        {2, "Clay", "Clay (FHWA Spec.)"},
        {3, "Clay", "Shale (Reese and Aurora)"},
        {4, "Rock", "Strong Rock (FHWA Spec. - use either side friction or end bearing)"},
        {5, "Decomp. Rock", "Decomposed Rock/Gravel (FHWA Spec.)"},
        {6, "Weak Rock", "Weak Rock (FHWA Spec.)"},
        {7, "Rock", "Strong Rock (FHWA Spec. - side friction plus end bearing)"},
        {8, "Gravel", "Gravelly Sand (Rollins et al)"},
        {9, "Gravel", "Gravel (Rollins et al)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto dialog = open(c.type);
        QTabWidget* pages = dialog->Pages();
        int visible = 0;
        for (int i = 0; i < pages->count(); ++i)
            visible += pages->isTabVisible(i) ? 1 : 0;
        EXPECT_EQ(visible, 1);
        EXPECT_EQ(pages->tabText(pages->currentIndex()).toStdString(), c.tab);
        EXPECT_EQ(dialog->Title()->text().toStdString(), c.title);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Data for Layer 1"));
    }
}

TEST_F(SoilsDialogTest, ClayAndShaleDiffer)
{
    auto clay = open(kClay);
    EXPECT_TRUE(clay->TopEdit(2)->isEnabled());
    EXPECT_TRUE(clay->Note("Label19")->isVisible());
    EXPECT_TRUE(clay->Note("Label85")->isVisible());
    EXPECT_FALSE(clay->Note("Label87")->isVisible());
    auto shale = open(kShale);
    EXPECT_FALSE(shale->TopEdit(2)->isEnabled());
    EXPECT_FALSE(shale->BottomEdit(2)->isEnabled());
    EXPECT_FALSE(shale->Note("Label19")->isVisible());
    EXPECT_TRUE(shale->Note("Label87")->isVisible());
}

// Every entry of every page goes to its column, top to row 0 and bottom to row 1; whole-number
// columns take whole numbers.
TEST_F(SoilsDialogTest, EntriesWriteToTheirColumnsInEnglishAndSi)
{
    for (int units : {1, 2}) {
        for (int type = 1; type <= 9; ++type) {
            SCOPED_TRACE(std::to_string(type) + " units " + std::to_string(units));
            auto dialog = open(type, units);
            if (type == kSand)
                dialog->MethodButton(kChenKulhawyMethod)->click();
            const auto& params = PageParameters(dialog->Page());
            for (std::size_t i = 0; i < params.size(); ++i) {
                if (params[i].Choice) {
                    dialog->TopCondition()->setCurrentIndex(2);
                    dialog->BottomCondition()->setCurrentIndex(3);
                    continue;
                }
                dialog->TopEdit(static_cast<int>(i))->setText(QString::number(10 + i));
                dialog->BottomEdit(static_cast<int>(i))->setText(QStringLiteral("%1+0.5*0").arg(20 + i));
            }
            ASSERT_TRUE(dialog->CommitEntries());
            const TGridTable& table = *D.Data(kLayerDataCol, 0).Data();
            for (std::size_t i = 0; i < params.size(); ++i) {
                const int col = params[i].Column;
                if (params[i].Choice) {
                    EXPECT_EQ(ReadParameter(table, col, 0), 3);
                    EXPECT_EQ(ReadParameter(table, col, 1), 4);
                    continue;
                }
                // Chen and Kulhawy clears Ko and Beta.
                const bool cleared = type == kSand && (i == sand_param::kKo || i == sand_param::kBeta);
                EXPECT_EQ(ReadParameter(table, col, 0), cleared ? 0 : 10 + i) << params[i].Caption;
                EXPECT_EQ(ReadParameter(table, col, 1), cleared ? 0 : 20 + i) << params[i].Caption;
                if (!params[i].UnitsString.empty()) {
                    EXPECT_EQ(dialog->ParamLabel(static_cast<int>(i))->text().toStdString(),
                              EntryLabelText(params[i].Caption, params[i].UnitsString, units));
                }
                if (params[i].Integer) {
                    EXPECT_TRUE(dialog->TopEdit(static_cast<int>(i))->IntegerOnly());
                }
            }
            if (type == kSand) {
                EXPECT_EQ(ReadParameter(table, sand_col::kMethod, 0), 3);
                EXPECT_EQ(ReadParameter(table, sand_col::kMethod, 1), 3);
            }
        }
    }
}

TEST_F(SoilsDialogTest, SiLabelsShowMetricUnits)
{
    auto rock = open(kStrongRockEitherOr, 2);
    EXPECT_TRUE(rock->ParamLabel(0)->text().endsWith(QStringLiteral("(kN/m^3)"))) << rock->ParamLabel(0)->text().toStdString();
    EXPECT_TRUE(rock->ParamLabel(5)->text().endsWith(QStringLiteral("(m)"))) << rock->ParamLabel(5)->text().toStdString();
    auto english = open(kStrongRockEitherOr, 1);
    EXPECT_TRUE(english->ParamLabel(5)->text().endsWith(QStringLiteral("(ft)"))) << english->ParamLabel(5)->text().toStdString();
}

TEST_F(SoilsDialogTest, SandMethodsShowTheirEntriesAndClearTheOthers)
{
    TGridTable& table = layer(kSand);
    for (int c = 0; c < table.ColCount(); ++c)
        for (int r = 0; r < 2; ++r)
            WriteParameter(table, c, r, c == sand_col::kMethod ? 1 : 5);
    auto dialog = open(kSand);
    // The loaded layer had the Ko method.
    EXPECT_TRUE(dialog->MethodButton(kKoMethod)->isChecked());
    EXPECT_TRUE(dialog->TopEdit(sand_param::kKo)->isVisible());
    EXPECT_FALSE(dialog->TopEdit(sand_param::kBeta)->isVisible());
    EXPECT_TRUE(dialog->TopEdit(sand_param::kInterfaceAngle)->isVisible());
    EXPECT_TRUE(dialog->Note("Label81")->isVisible());
    EXPECT_FALSE(dialog->Note("Label11")->isVisible());

    dialog->MethodButton(kBetaMethod)->click();
    EXPECT_FALSE(dialog->TopEdit(sand_param::kKo)->isVisible());
    EXPECT_TRUE(dialog->TopEdit(sand_param::kBeta)->isVisible());
    EXPECT_FALSE(dialog->TopEdit(sand_param::kExponent)->isVisible());
    EXPECT_FALSE(dialog->TopEdit(sand_param::kInterfaceAngle)->isVisible());
    EXPECT_TRUE(dialog->Note("SptNote")->isVisible());
    EXPECT_TRUE(dialog->Note("EstimateNote")->isVisible());
    EXPECT_TRUE(dialog->Note("Label11")->isVisible());
    EXPECT_FALSE(dialog->Note("ExponentNote")->isVisible());
    EXPECT_EQ(dialog->ParamLabel(sand_param::kBlowCounts)->text(), QStringLiteral("5. Blow Counts from SPT (**)"));
    ASSERT_TRUE(dialog->CommitEntries());
    const TGridTable& after = *D.Data(kLayerDataCol, 0).Data();
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(ReadParameter(after, sand_col::kMethod, r), 2);
        for (int col : {sand_col::kKo, sand_col::kInterfaceAngle, sand_col::kOcr})
            EXPECT_EQ(ReadParameter(after, col, r), 0) << col;
        for (int col : {sand_col::kBeta, sand_col::kUnitWeight, sand_col::kFrictionAngle, sand_col::kBlowCounts})
            EXPECT_EQ(ReadParameter(after, col, r), 5) << col;
    }
    // The page shows what is stored.
    EXPECT_EQ(dialog->TopEdit(sand_param::kKo)->text(), QStringLiteral("0"));
    EXPECT_GT(marks, 0);

    dialog->MethodButton(kChenKulhawyMethod)->click();
    EXPECT_TRUE(dialog->TopEdit(sand_param::kExponent)->isVisible());
    EXPECT_TRUE(dialog->TopEdit(sand_param::kInterfaceAngle)->isVisible());
    EXPECT_TRUE(dialog->Note("ExponentNote")->isVisible());
    EXPECT_EQ(dialog->ParamLabel(sand_param::kBlowCounts)->text(), QStringLiteral("5. Blow Counts from SPT"));
}

TEST_F(SoilsDialogTest, SandCloseRefusesWithoutKo)
{
    auto dialog = open(kSand);
    dialog->MethodButton(kKoMethod)->click();
    dialog->TopEdit(sand_param::kKo)->setText(QStringLiteral("0"));
    dialog->BottomEdit(sand_param::kKo)->setText(QStringLiteral("0"));
    dialog->CloseButton()->click();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0], kKoMessage);
    EXPECT_TRUE(dialog->isVisible());
    dialog->TopEdit(sand_param::kKo)->setText(QStringLiteral("0.5"));
    dialog->CloseButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ReadParameter(*D.Data(kLayerDataCol, 0).Data(), sand_col::kKo, 0), 0.5L);
    // The system button writes without the check.
    auto other = open(kSand);
    other->TopEdit(sand_param::kKo)->setText(QStringLiteral("0"));
    other->BottomEdit(sand_param::kKo)->setText(QStringLiteral("0"));
    other->reject();
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(messages.Shown.size(), 1u);
}

// The refusal of the top and of the bottom value of one line names which of the two it is.
TEST_F(SoilsDialogTest, ARefusalNamesTheTopOrTheBottomValue)
{
    auto dialog = open(kSand);
    for (TDataEdit* edit : {dialog->TopEdit(0), dialog->BottomEdit(0)}) {
        edit->setText(QStringLiteral("abc"));
        EXPECT_FALSE(edit->CloseQuery());
        ASSERT_TRUE(QTest::qWaitFor([] { return !RefusalPending(); }, 3000));
        edit->setText(QStringLiteral("120"));
    }
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_NE(messages.Shown[0].find("\rField: 1. Total Unit Weight (lbs/ft^3), value at the top of the layer"),
              std::string::npos)
        << messages.Shown[0];
    EXPECT_NE(messages.Shown[1].find("\rField: 1. Total Unit Weight (lbs/ft^3), value at the bottom of the layer"),
              std::string::npos)
        << messages.Shown[1];
}

TEST_F(SoilsDialogTest, CopyTopToBottomOnTheWeakRockPageCopiesTheCondition)
{
    auto dialog = open(kWeakRock);
    dialog->TopCondition()->setCurrentIndex(3);
    dialog->TopEdit(0)->setText(QStringLiteral("130"));
    dialog->TopEdit(4)->setText(QStringLiteral("2*15"));
    dialog->CopyButton()->click();
    EXPECT_EQ(dialog->BottomCondition()->currentIndex(), 3);
    EXPECT_EQ(dialog->BottomEdit(0)->text(), QStringLiteral("130"));
    EXPECT_EQ(dialog->BottomEdit(4)->text(), QStringLiteral("30"));
    ASSERT_TRUE(dialog->CommitEntries());
    const TGridTable& table = *D.Data(kLayerDataCol, 0).Data();
    EXPECT_EQ(ReadParameter(table, weak_rock_col::kInterfaceCondition, 1), 4);
    EXPECT_EQ(ReadParameter(table, weak_rock_col::kInterfaceAngle, 1), 30);
}

TEST_F(SoilsDialogTest, ARefusedEntryWritesNothing)
{
    TGridTable& table = layer(kClay);
    WriteParameter(table, clay_col::kCohesion, 0, 1500);
    auto dialog = open(kClay);
    dialog->TopEdit(1)->setText(QStringLiteral("2500"));
    dialog->BottomEdit(3)->setText(QStringLiteral("1/0"));
    EXPECT_FALSE(dialog->CommitEntries());
    QApplication::processEvents();
    dialog->accept();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ReadParameter(*D.Data(kLayerDataCol, 0).Data(), clay_col::kCohesion, 0), 1500);
    ASSERT_EQ(messages.Shown.size(), 2u);
    // A blow count beyond the column's range is refused, not rounded into it.
    dialog->BottomEdit(3)->setText(QStringLiteral("0.5"));
    dialog->TopEdit(2)->setText(QStringLiteral("1e12"));
    EXPECT_FALSE(dialog->CommitEntries());
    EXPECT_EQ(ReadParameter(*D.Data(kLayerDataCol, 0).Data(), clay_col::kBlowCounts, 0), 0);
    dialog->TopEdit(2)->setText(QStringLiteral("12"));
    EXPECT_TRUE(dialog->CommitEntries());
    EXPECT_EQ(ReadParameter(*D.Data(kLayerDataCol, 0).Data(), clay_col::kCohesion, 0), 2500);
    EXPECT_EQ(ReadParameter(*D.Data(kLayerDataCol, 0).Data(), clay_col::kBlowCounts, 0), 12);
}

// Opening and closing every layer's dialog of the examples leaves the project file as it was;
// each layer passes the checks of the dialog's Close button (a sand layer's Ko among them).
TEST(SoilsDialogExamples, OpenAndCloseWithoutEditsChangeNothing)
{
    TRecordingMessages messages;
    for (const char* name : {"sand_clay_english.qn8d", "clay_rock_si.qn8d", "belled_clay_design_load.qn8d",
                             "gravels_multiple_lengths.qn8d"}) {
        TLayerHost host;
        auto project = ReadExampleProject(host, name);
        const std::string before = ProjectFileText(*project);
        TGridTable& D = *host.tables.D;
        for (int r = 0; r < D.RowCount(); ++r) {
            SCOPED_TRACE(std::string(name) + " layer " + std::to_string(r + 1));
            const int type = D.Data(kSoilTypeCol, r).Int();
            TDlgSoils dialog(*D.Data(kLayerDataCol, r).Data(), r + 1, type, project->Units(), [] {}, nullptr,
                         &messages);
            dialog.show();
            // The window's own close button: no Ko check.
            dialog.reject();
            EXPECT_FALSE(dialog.isVisible());
            // The page's Close button checks the layer first.
            TDlgSoils checked(*D.Data(kLayerDataCol, r).Data(), r + 1, type, project->Units(), [] {}, nullptr,
                              &messages);
            checked.show();
            checked.CloseButton()->click();
            EXPECT_FALSE(checked.isVisible());
            EXPECT_EQ(checked.result(), QDialog::Accepted);
        }
        EXPECT_EQ(ProjectFileText(*project), before);
        EXPECT_TRUE(messages.Shown.empty());
    }
}

TEST(SoilsDialogScreens, OnePageOfEachFamily)
{
    TRecordingMessages messages;
    auto shoot = [&](const char* example, int type, const char* file) {
        TLayerHost host;
        auto project = ReadExampleProject(host, example);
        TGridTable& D = *host.tables.D;
        int row = -1;
        for (int r = D.RowCount() - 1; r >= 0; --r)
            if (D.Data(kSoilTypeCol, r).Int() == type)
                row = r;
        ASSERT_GE(row, 0) << example << " has no layer of type " << type;
        TDlgSoils dialog(*D.Data(kLayerDataCol, row).Data(), row + 1, type, project->Units(), [] {}, nullptr,
                         &messages);
        dialog.show();
        dialog.adjustSize();
        EXPECT_TRUE(SaveScreenshot(dialog, file));
    };
    shoot("sand_clay_english.qn8d", kSand, "layer_sand.png");
    shoot("sand_clay_english.qn8d", kClay, "layer_clay.png");
    shoot("clay_rock_si.qn8d", kStrongRockBoth, "layer_rock.png");
}

}  // namespace
}  // namespace quarn::test
