// Replacing the project (New, Open, a recent file, a dropped file, a batch) while a data window
// holds an entry it refuses: the replacement does not happen, the refusal is shown once, and
// neither project file gets the other's values. Once the entry is mended the replacement goes
// on, the window closes first, and a Save writes the new project as it was read.

#include "main_form_fixture.h"
#include "app_dialogs/dialog_test_support.h"

#include "app/core/batch/batch_run.h"
#include "app/ui/dialogs/shaft_properties_dialog.h"
#include "app/ui/dialogs/soil_layers_dialog.h"
#include "data/project_file_reader.h"
#include "widgets/data_edit.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <fstream>
#include <sstream>

namespace quarn::test {
namespace {

enum class TPath { Open, New, Recent, Drop, Batch };

const char* pathName(TPath path)
{
    switch (path) {
    case TPath::Open: return "open";
    case TPath::New: return "new";
    case TPath::Recent: return "recent file";
    case TPath::Drop: return "dropped file";
    case TPath::Batch: return "batch";
    }
    return "";
}

struct TNoView : IBatchView {
    void logCleared() override {}
    void lineLogged(const std::string&) override {}
    void progressChanged(int, int) override {}
};

struct TFixedLocale : INumericLocale {
    std::string Current() override { return "C"; }
    void Apply(const std::string&) override {}
};

class ProjectReplacementTest : public MainFormTest {
protected:
    TScriptedPrompts prompts;
    TRecordingRunUi run;
    std::string pier;
    std::string other;

    void SetUp() override
    {
        MainFormTest::SetUp();
        projectFiles = &realFiles;
        runUi = &run;
        dialogPrompts = &prompts;
        make();
        pier = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "pier.qn8d");
        // The other project: a shaft of 2.5 ft with Lue 3 ft and Lle 1 ft, its last layer
        // ending at 70 ft.
        other = folder.File("other/other.qn8d");
        std::filesystem::create_directories(folder.File("other"));
        std::string text = ReadWholeFile(pier);
        replace(text, "\r\n3 3 0 0 5 3 4000000\r\n", "\r\n2.5 3 0 0 3 1 4000000\r\n");
        replace(text, "\r\n1 80 \r\n", "\r\n1 70 \r\n");
        std::ofstream(other, std::ios::binary) << text;
        dialogs.opens = {TOpenChoice{pier, 1}};
        trigger("FileOpen");
        ASSERT_EQ(form->Project().FileName, pier);
        form->show();
        QApplication::processEvents();
    }
    static void replace(std::string& text, const std::string& what, const std::string& by)
    {
        const auto at = text.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        text.replace(at, what.size(), by);
    }
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        edit->del();
        edit->insert(text);
    }
    TfrmShaftpeneta* openShaftDialog()
    {
        trigger("PileProperties1");
        QMdiSubWindow* frame = form->MdiArea()->currentSubWindow();
        return frame ? qobject_cast<TfrmShaftpeneta*>(frame->widget()) : nullptr;
    }
    // The path taken; the save question, when asked, answered by answer.
    void replaceBy(TPath path, TSaveAnswer answer = TSaveAnswer::No)
    {
        dialogs.answers = {answer};
        switch (path) {
        case TPath::Open:
            dialogs.opens = {TOpenChoice{other, 1}};
            trigger("FileOpen");
            break;
        case TPath::New:
            trigger("FileNew");
            break;
        case TPath::Recent:
            form->Commands().UpdatePrevFile(other);
            openMenu("FileMenu");
            trigger("RecentFile1");
            break;
        case TPath::Drop:
            form->OpenDroppedFile(QString::fromStdString(other));
            break;
        case TPath::Batch: {
            TNoView view;
            TFixedLocale locale;
            TBatchRun batch(form->Document(), run, view, form->EngineBinding(), locale);
            batch.RunAllAnalyses({other}, "");
            break;
        }
        }
        QApplication::processEvents();
        dialogs.answers.clear();
        dialogs.opens.clear();
    }
    std::unique_ptr<TProgramData> reread(const std::string& path)
    {
        reReadHost = std::make_unique<TTestHost>();
        return CreateFromFile(*reReadHost, path, kCurrentVersionFilter);
    }
    std::vector<Extended> bottoms() const
    {
        std::vector<Extended> depths;
        for (int r = 0; r < reReadHost->tables.D->RowCount(); ++r)
            depths.push_back(reReadHost->tables.D->Data(kBottomDepthCol, r).Float());
        return depths;
    }
    std::unique_ptr<TTestHost> reReadHost;
};

TEST_F(ProjectReplacementTest, ARefusedShaftEntryKeepsTheProjectOnEveryPath)
{
    const std::string pierText = ReadWholeFile(pier);
    for (const TPath path : {TPath::Open, TPath::New, TPath::Recent, TPath::Drop, TPath::Batch}) {
        SCOPED_TRACE(pathName(path));
        if (form->Project().FileName != pier) {
            dialogs.opens = {TOpenChoice{pier, 1}};
            dialogs.answers = {TSaveAnswer::No};
            trigger("FileOpen");
            ASSERT_EQ(form->Project().FileName, pier);
        }
        TfrmShaftpeneta* shaft = openShaftDialog();
        ASSERT_NE(shaft, nullptr);
        type(shaft->Entries()[0], QStringLiteral("abc"));
        prompts.information.clear();
        const int questions = dialogs.questions;
        run.messages.clear();

        replaceBy(path);
        EXPECT_EQ(form->Project().FileName, pier);
        EXPECT_EQ(prompts.information.size(), 1u);
        EXPECT_EQ(dialogs.questions, questions);
        EXPECT_TRUE(form->Exists(TChildKind::DSP));
        EXPECT_EQ(shaft->Entries()[0]->text(), QStringLiteral("abc"));
        EXPECT_EQ(form->Project().DSTART, 3.0L);
        // A batch does not start at all: no file read, no closing box.
        if (path == TPath::Batch) {
            EXPECT_TRUE(run.messages.empty());
        }

        // Mended, the entry is taken into this project before the other one replaces it.
        type(shaft->Entries()[0], QStringLiteral("3.5"));
        replaceBy(path, TSaveAnswer::No);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(form->Exists(TChildKind::DSP));
        if (path == TPath::New) {
            EXPECT_EQ(form->Project().FileName, "NewQuarn.qn8d");
            EXPECT_EQ(form->Project().DSTART, TProgramData(form->Document()).DSTART);
        } else if (path == TPath::Batch) {
            // The batch ends with a new project; the file it ran keeps its own values.
            EXPECT_EQ(form->Project().FileName, "NewQuarn.qn8d");
        } else {
            ASSERT_EQ(form->Project().FileName, other);
            const TProgramData& p = form->Project();
            EXPECT_EQ(p.DSTART, 2.5L);
            EXPECT_EQ(p.TOPLENG, 3.0L);
            EXPECT_EQ(p.BS, 1.0L);
            // A Save writes the other project as it was read.
            form->Document().SetDataChanged(true);
            trigger("FileSave");
            const auto saved = reread(other);
            EXPECT_EQ(saved->DSTART, 2.5L);
            EXPECT_EQ(saved->TOPLENG, 3.0L);
            EXPECT_EQ(saved->BS, 1.0L);
            EXPECT_EQ(bottoms(), (std::vector<Extended>{20, 45, 70}));
        }
        EXPECT_EQ(ReadWholeFile(pier), pierText);
    }
}

// The Computation menu's commit refused: "Multi-File Analysis (Batch Run)" picked from it
// does not run, and the refusal was shown once, as the menu opened.
TEST_F(ProjectReplacementTest, TheBatchCommandDoesNotRunPastARefusedMenuCommit)
{
    int batches = 0;
    form->SetHandler(TCommandKey::BatchRun, [&] { ++batches; });
    NamedAction(*form, QStringLiteral("BatchAnalysis1"))->setVisible(true);
    TfrmShaftpeneta* shaft = openShaftDialog();
    ASSERT_NE(shaft, nullptr);
    type(shaft->Entries()[0], QStringLiteral("abc"));
    prompts.information.clear();
    openMenu("ComputationMenu");
    trigger("BatchAnalysis1");
    QApplication::processEvents();
    EXPECT_EQ(batches, 0);
    EXPECT_EQ(prompts.information.size(), 1u);
    // Mended, the same pick runs it.
    type(shaft->Entries()[0], QStringLiteral("3"));
    openMenu("ComputationMenu");
    trigger("BatchAnalysis1");
    EXPECT_EQ(batches, 1);
}

// The soil-layer editor left with a refused depth (another window became active) keeps a
// dropped file out; mended, its rows go into its own project and the dropped one keeps its
// layers.
TEST_F(ProjectReplacementTest, ASoilLayerEditorLeftWithARefusedEntryKeepsItsProject)
{
    ASSERT_NE(openShaftDialog(), nullptr);
    QMdiSubWindow* shaftFrame = form->MdiArea()->currentSubWindow();
    trigger("SoilLayerCoordinates1");
    QApplication::processEvents();
    auto* editor = qobject_cast<TDlgSoilLayers*>(form->Child(TChildKind::SoilLayers));
    ASSERT_NE(editor, nullptr);
    type(editor->Entry(2, 0), QStringLiteral("abc"));
    // The user clicks the other window: the editor's commit refuses as it is left.
    form->MdiArea()->setActiveSubWindow(shaftFrame);
    QApplication::processEvents();
    prompts.information.clear();

    replaceBy(TPath::Drop);
    EXPECT_EQ(form->Project().FileName, pier);
    // The editor's refusal (the focus it takes back may have it refuse its leaving again).
    EXPECT_GE(prompts.information.size(), 1u);
    EXPECT_TRUE(form->Exists(TChildKind::SoilLayers));
    EXPECT_EQ(form->MdiArea()->currentSubWindow()->widget(), editor);
    EXPECT_EQ(editor->Entry(2, 0)->text(), QStringLiteral("abc"));

    type(editor->Entry(2, 0), QStringLiteral("90"));
    replaceBy(TPath::Drop, TSaveAnswer::Yes);
    ASSERT_EQ(form->Project().FileName, other);
    form->Document().SetDataChanged(true);
    trigger("FileSave");
    reread(other);
    EXPECT_EQ(bottoms(), (std::vector<Extended>{20, 45, 70}));
    reread(pier);
    EXPECT_EQ(bottoms(), (std::vector<Extended>{20, 45, 90}));
}

}  // namespace
}  // namespace quarn::test
