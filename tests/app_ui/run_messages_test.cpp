// Run Analysis in the main window with the analysis library and the program's own message
// boxes: a shaft the library would refuse is refused by the checks before the run, naming the
// field and its value; a run that the library ends with a status other than 0 says why.
// Each box is pictured (build/screenshots) and answered as it shows.

#include "main_form_fixture.h"

#include "app/core/batch/batch_run.h"
#include "data/main_tables.h"
#include "ui_support/screenshots.h"

#include <QMessageBox>
#include <QTimer>

#include <fstream>
#include <functional>

namespace quarn::test {
namespace {

class RunMessagesTest : public MainFormTest {
protected:
    struct TBox {
        QString title;
        QString text;
    };
    std::vector<TBox> boxes;
    std::vector<std::string> pictureNames;

    void SetUp() override
    {
        MainFormTest::SetUp();
        projectFiles = &realFiles;
    }
    // The project of the example with lines of its file replaced (from 0), run.
    std::string example(const std::string& name, const std::vector<std::pair<int, std::string>>& lines)
    {
        const std::string path = folder.File("runs/" + name);
        std::filesystem::create_directories(folder.File("runs"));
        std::string text = ReadWholeFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d");
        std::vector<std::string> all;
        for (std::size_t start = 0;;) {
            const auto end = text.find("\r\n", start);
            all.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
        for (const auto& [index, line] : lines)
            all[static_cast<std::size_t>(index)] = line;
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] != "-")
                out << all[i] << (i + 1 < all.size() ? "\r\n" : "");
        return path;
    }
    // Runs the project; every box shown is pictured under the next name and answered.
    void runAnalysis(const std::string& path, std::vector<std::string> names)
    {
        pictureNames = std::move(names);
        dialogs.opens = {TOpenChoice{path, 1}};
        dialogs.answers = {TSaveAnswer::No, TSaveAnswer::No};
        trigger("FileOpen");
        ASSERT_EQ(form->Project().FileName, path);
        form->EngineBinding().LibraryFile = QUARN_BIN_DIR "/libQuarn2017_DLL.so";
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxes.push_back({box->windowTitle(), box->text()});
            if (!pictureNames.empty()) {
                SaveScreenshot(*box, pictureNames.front());
                pictureNames.erase(pictureNames.begin());
            }
            box->accept();
        });
        answer.start(20);
        trigger("CompRun");
        answer.stop();
    }
};

TEST_F(RunMessagesTest, ImpossibleShaftsAreRefusedBeforeTheRunAndARunEndSaysWhy)
{
    make();
    form->resize(900, 600);
    form->show();

    // A diameter of 0: refused, nothing run.
    const std::string zero = example("zero.qn8d", {{3, "0 3 0 0 5 3 4000000"}});
    runAnalysis(zero, {"run_refused_diameter_0.png"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Minimum Shaft Diameter, B, to be Considered should be greater than 0.\n"
                                            "Defined: 0 ft\nPlease check !\n"
                                            "The project was not saved and the analysis was not run."));
    EXPECT_FALSE(std::filesystem::exists(folder.File("runs/zero.qn8o")));

    // A last layer down to 100000 ft: refused, nothing run.
    boxes.clear();
    const std::string deep = example("deep.qn8d", {{15, "1 100000"}});
    runAnalysis(deep, {"run_refused_length_100000_ft.png"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(
        QStringLiteral("The analysis holds shaft lengths of 1 to 504 ft (153.6 m) only.\n"
                       "Depth of Bottom Layer, 100000 ft, gives a shaft length of 100003 ft")))
        << boxes[0].text.toStdString();
    EXPECT_FALSE(std::filesystem::exists(folder.File("runs/deep.qn8o")));

    // A given length of 60 ft under an upper exclusion zone of 70 ft, with 3 ft of bottom
    // portion, in a profile to 80 ft: the first row of the table is 74 ft; its last row is the
    // deepest length filed (the bottom + 3 ft) less 3 ft, the 6 ft of two diameters and one
    // more: the bottom - 7 ft, so the profile must reach 74 + 7 = 81 ft as the walk rounds it
    // (halves up): 80.5 ft passes and is named.
    // The library would stop with status 7: refused, with the depth needed.
    boxes.clear();
    const std::string excluded =
        example("excluded.qn8d", {{2, "2 1 1 1 1 2 0 0 0 0 1"}, {3, "3 3 0 0 70 3 4000000"}, {5, "-"}});
    runAnalysis(excluded, {"run_refused_profile_depth.png"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Depth of Bottom Layer, 80 ft\nshould be at least 80.5 ft for the shaft "
                                            "length of 60 ft:\nthe analysis needs two base diameters below the "
                                            "shaft's tip to compute the tip resistance.\nPlease check !\n"
                                            "The project was not saved and the analysis was not run."));
    EXPECT_FALSE(std::filesystem::exists(folder.File("runs/excluded.qn8o")));

    // A design load no length of the profile carries: the library runs and stops with status
    // 7; the message gives its reason.
    boxes.clear();
    const std::string heavy =
        example("heavy.qn8d", {{2, "1 1 1 1 1 2 0 0 0 0 1"}, {4, "3 10 600000 2.5 3"}, {5, "-"}});
    runAnalysis(heavy, {"run_end_with_reason.png"});
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Information"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Computations are completed, but there may be errors.\n"
                                            "Please, check output file for results or error messages.\n"
                                            "Reason: NEED ANOTHER SOIL LAYER: no shaft length within the soil "
                                            "profile reaches the design load"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("runs/heavy.qn8r")));
}

// Run Analysis checks the window's data before it saves them: refused, the project file keeps
// its bytes and the window its entries, still marked changed; a project whose layers were all
// deleted is refused the same way, and once saved it reopens without layers.
TEST_F(RunMessagesTest, ARefusedRunWritesNothingAndAProfileWithoutLayersStaysWithout)
{
    make();
    form->resize(900, 600);
    form->show();
    const std::string path = example("kept.qn8d", {});
    const std::string before = ReadWholeFile(path);
    dialogs.opens = {TOpenChoice{path, 1}};
    dialogs.answers = {TSaveAnswer::No};
    trigger("FileOpen");
    ASSERT_EQ(form->Project().FileName, path);

    struct TCase {
        const char* name;
        std::function<void()> change;
        QString startsWith;
    };
    const std::vector<TCase> cases = {
        {"a minimum diameter of -3", [this] { form->Project().DSTART = -3; },
         QStringLiteral("Minimum Shaft Diameter, B, to be Considered should be greater than 0.\nDefined: -3 ft")},
        {"every layer deleted", [this] { form->Project().Host().Tables().D->SetRowCount(0); },
         QStringLiteral("The project has no soil layers.\nPlease enter at least one layer in Soil Layer Data")},
    };
    for (const TCase& c : cases) {
        c.change();
        form->Document().SetDataChanged(true);
        boxes.clear();
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back({box->windowTitle(), box->text()});
                box->accept();
            }
        });
        answer.start(20);
        trigger("CompRun");
        answer.stop();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].title, QStringLiteral("Warning")) << c.name;
        EXPECT_TRUE(boxes[0].text.startsWith(c.startsWith)) << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("\nThe project was not saved and the analysis was not run.")))
            << boxes[0].text.toStdString();
        EXPECT_EQ(ReadWholeFile(path), before) << c.name;
        EXPECT_TRUE(form->Document().DataChanged()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder.File("runs/kept.qn8o"))) << c.name;
    }
    EXPECT_EQ(form->Project().DSTART, -3);

    // Saved without layers, the project reopens without layers: no sand layer at 0 ft.
    form->Project().DSTART = 3;
    trigger("FileSave");
    dialogs.opens = {TOpenChoice{path, 1}};
    trigger("FileOpen");
    EXPECT_EQ(form->Project().Host().Tables().D->RowCount(), 0);
    EXPECT_FALSE(form->Document().DataChanged());

    // The batch gives that file the same one reason.
    struct TNoView : IBatchView {
        void logCleared() override {}
        void lineLogged(const std::string&) override {}
        void progressChanged(int, int) override {}
    } view;
    struct TFixedLocale : INumericLocale {
        std::string Current() override { return "C"; }
        void Apply(const std::string&) override {}
    } locale;
    TRecordingRunUi batchUi;
    TBatchRun batch(form->Document(), batchUi, view, form->EngineBinding(), locale);
    const std::vector<TBatchFileResult> results = batch.RunAllAnalyses({path}, "");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, TBatchOutcome::CheckFailed);
    EXPECT_EQ(results[0].reason.rfind("The project has no soil layers. ", 0), 0u) << results[0].reason;
}

}  // namespace
}  // namespace quarn::test
