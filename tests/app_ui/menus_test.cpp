// The menus, the run and the batch in the window: the real library runs an example, every
// enabled command then shows something, and a refused entry stops the commands.

#include "main_form_fixture.h"
#include "ui_support/screenshots.h"

#include "app/core/batch/batch_file_list.h"
#include "app/core/commands/menu_rules.h"
#include "app/core/shell/manual_text.h"
#include "app/core/run/run_file_list.h"
#include "app/core/document/table_comments.h"
#include "app/ui/batch_dialog.h"
#include "graphics/model/plot_catalogue.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolBar>

#include <sys/stat.h>

#include <functional>

#include <fstream>
#include <set>
#include <sstream>

namespace quarn::test {
namespace {

// Converts the screenshot location for the given file name into a QString for QPixmap::save;
// ScreenshotPath picks the folder.
QString picturePath(const std::string& name)
{
    return QString::fromStdString(ScreenshotPath(name).string());
}

// Reads a text file into lines and drops a trailing carriage return from each, so CRLF files
// compare equal to log vectors. A file that is not there yields an empty vector, which editorLines
// relies on while it polls.
std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Batch file dialogs that answer from preset fields instead of asking; each Choose method ignores
// its parent and caption and returns the field, so a test sets the field before it clicks the
// matching dialog button.
class TScriptedBatchFiles : public IBatchFileDialogs {
public:
    QStringList projects;
    QString listToOpen, listToSave, messagesToSave, messagesToOpen;
    QStringList ChooseProjects(QWidget*, const QString&) override { return projects; }
    QString ChooseListToOpen(QWidget*, const QString&) override { return listToOpen; }
    QString ChooseListToSave(QWidget*, const QString&) override { return listToSave; }
    QString ChooseMessagesToSave(QWidget*, const QString&) override { return messagesToSave; }
    QString ChooseMessagesToOpen(QWidget*, const QString&) override { return messagesToOpen; }
};

// Fixture that points the form's run UI, batch dialogs, document opener and file access at members
// of this class, so a test can drive commands and then read ui.messages, the batch fields and
// documents.
class MenusTest : public MainFormTest {
protected:
    TRecordingRunUi ui;
    TScriptedBatchFiles batch;
    std::vector<QString> documents;
    std::string editorLog;

    void SetUp() override
    {
        MainFormTest::SetUp();
        runUi = &ui;
        batchFiles = &batch;
        // Documents sent to the viewer are recorded, not opened, and reported as opened; tests
        // count them to see which commands opened one.
        openDocument = [this](const QString& path) {
            documents.push_back(path);
            return true;
        };
        // realFiles touches the disk, so runs write their result files next to the copied
        // examples.
        projectFiles = &realFiles;
    }

    // A stand-in editor: a script that appends its one argument to a log.
    void useStandInEditor()
    {
        // The script appends its first argument and a newline to the log, so each editor launch
        // adds one line naming the file it was given.
        editorLog = folder.File("editor.log");
        const std::string script = folder.Make("editor.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + editorLog + "'\n");
        // owner_all includes execute permission, which the launcher needs to start the script.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        form->Settings().WordProcessor = script;
    }
    // Waits for the stand-in editor to have logged count lines.
    std::vector<std::string> editorLines(std::size_t count)
    {
        // The editor is a separate process, so its line appears later; this polls up to 200 times
        // at 20 ms (about 4 s) and returns whatever is there, so a caller compares the size with
        // count to learn whether the launch happened.
        for (int i = 0; i < 200 && readLines(editorLog).size() < count; ++i)
            QTest::qWait(20);
        return readLines(editorLog);
    }

    // Copies the example under name, builds the form, opens the copy, shows the window at a fixed
    // size and runs the computation; returns the copy's path, beside which the run writes its
    // .qn8o and .qn8p files.
    std::string runExample(const char* example, const std::string& name)
    {
        const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/" + std::string(example), name);
        make();
        form->Commands().OpenFileName(path, 1);
        form->resize(1000, 680);
        form->show();
        // Lets the window show and lay out before the run starts.
        QApplication::processEvents();
        trigger("CompRun");
        QApplication::processEvents();
        return path;
    }

    // Pops the menu up under its menu-bar title, grabs its rendering and hides it. processEvents
    // after popup lets it lay out and paint before the grab; the one after hide leaves it closed
    // before the next menu opens.
    QPixmap menuPicture(const char* name)
    {
        QMenu* menu = NamedMenu(*form, QString::fromLatin1(name));
        menu->popup(form->mapToGlobal(form->menuBar()->actionGeometry(menu->menuAction()).bottomLeft()));
        QApplication::processEvents();
        QPixmap picture = menu->grab();
        menu->hide();
        QApplication::processEvents();
        return picture;
    }
};

// After a run there must be a completion message, both result files, output shown and the result
// buttons enabled. Then each enabled, visible command not handled elsewhere is triggered and must
// cause a change the loop can observe.
TEST_F(MenusTest, RunAnalysisThenEveryEnabledCommandShowsSomething)
{
    const std::string path = runExample("sand_clay_english.qn8d", "run/sand.qn8d");
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().rfind("Computations are completed", 0), 0u) << ui.messages.back();
    EXPECT_GE(ui.waits, 1);
    EXPECT_TRUE(std::filesystem::exists(WithExtension(path, ".qn8o")));
    EXPECT_TRUE(std::filesystem::exists(WithExtension(path, ".qn8p")));
    EXPECT_TRUE(form->Document().Results().ShowOutput);
    for (const char* button : {"SpeedButton5", "SpeedButton8", "SpeedButton9", "SpeedButton10"})
        EXPECT_TRUE(NamedAction(*form, button)->isEnabled()) << button;

    // Each menu is opened so its items are brought up to date before their enabled state is read.
    for (const char* name : {"FileMenu", "DataMenu", "ComputationMenu", "GraphicsMenu", "HelpMenu"})
        openMenu(name);
    EXPECT_TRUE(NamedAction(*form, "mSkin")->isEnabled());
    EXPECT_TRUE(NamedAction(*form, "CompOutput")->isEnabled());
    EXPECT_TRUE(NamedAction(*form, "CompKernel")->isEnabled());

    // The manuals beside the program (the test's program folder holds copies of the built ones).
    QDir().mkpath(form->ProgramFolder());
    for (const char* manual : {kUsersManualFile, kTechnicalManualFile})
        QFile::copy(QStringLiteral(QUARN_BIN_DIR "/") + QString::fromLatin1(manual),
                    QDir(form->ProgramFolder()).filePath(QString::fromLatin1(manual)));

    useStandInEditor();
    // Commands whose effect is on the project or the file system, tried elsewhere.
    const std::set<std::string> elsewhere = {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FileExit", "CompRun",
                                             "EnglishUnits", "SIUnits", "ASDAllowable1", "LRFDLoad1",
                                             "shaftlength", "shaftload", "WindowCascade", "WindowArrange",
                                             // acting on the 3-D view's picture (view3d_command_test)
                                             "Shaft1", "WaterLevel1", "SoilLayers1", "LayerLabels1", "LayerDepths1",
                                             "GlobalAxes1", "SpeedButton14", "SpeedButton15", "SpeedButton16",
                                             "SpeedButton17", "SpeedButton18", "SpeedButton19", "SpeedButton20"};
    std::vector<std::string> tried;
    std::size_t editorCalls = 0;
    // Walks the command table and skips entries that are not commands, the listed ones, the
    // numbered RecentFile and WindowItem entries, and any action that is disabled or hidden.
    for (const TCommand& command : form->CommandTable().Rows()) {
        if (command.Kind != TCommandKind::Command || elsewhere.count(command.Name))
            continue;
        if (command.Name.rfind("RecentFile", 0) == 0 || command.Name.rfind("WindowItem", 0) == 0)
            continue;
        QAction* action = NamedAction(*form, QString::fromStdString(command.Name));
        if (!action->isEnabled() || !action->isVisible())
            continue;
        SCOPED_TRACE(command.Name);
        tried.push_back(command.Name);
        // Snapshot of observable state: sub-window count, visible top-level count, active
        // sub-window, message count and document count. Any of these that differs after the
        // trigger counts as an effect.
        const auto frames = form->MdiArea()->subWindowList().size();
        const auto visibleTopLevels = [] {
            const auto widgets = QApplication::topLevelWidgets();
            return std::count_if(widgets.begin(), widgets.end(), [](QWidget* w) { return w->isVisible(); });
        };
        const auto topLevels = visibleTopLevels();
        QMdiSubWindow* active = form->MdiArea()->activeSubWindow();
        const std::size_t messages = dialogs.messages.size();
        const std::size_t docs = documents.size();
        // A modal dialog (the export) is closed once it shows; having shown is its effect.
        bool modal = false;
        // trigger() does not return while a modal dialog runs its own event loop. This timer fires
        // every 20 ms inside that loop, closes the active modal widget so trigger returns, and
        // records in modal that one was shown.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                modal = true;
                dialog->close();
            }
        });
        closer.start(20);
        action->trigger();
        closer.stop();
        QApplication::processEvents();
        bool effect = modal || form->MdiArea()->subWindowList().size() != frames || form->MdiArea()->activeSubWindow() != active ||
                      dialogs.messages.size() != messages || documents.size() != docs ||
                      visibleTopLevels() != topLevels;
        // These four commands only pass a file to the external editor, which leaves a log line and
        // nothing else. editorCalls counts launches so far, so the nth such command must bring the
        // log to n lines; for example, the second must make the log two lines long.
        const bool editor = command.Name == "CompInput" || command.Name == "CompKernel" ||
                            command.Name == "CompOutput" || command.Name == "SpeedButton5";
        if (editor) {
            ++editorCalls;
            effect = editorLines(editorCalls).size() == editorCalls;
        }
        EXPECT_TRUE(effect);
        // No command may add a message box, even one that also counts as its effect.
        EXPECT_TRUE(dialogs.messages.size() == messages) << dialogs.messages.back();
    }
    // Commands that must have been among those tried, so a change that disables them fails here
    // rather than passing silently.
    for (const char* expected : {"mSkin", "mTotal", "mAxial", "CompOutput", "SpeedButton5", "SpeedButton8", "HelpUser",
                                 "HelpTechnical"})
        EXPECT_NE(std::find(tried.begin(), tried.end(), expected), tried.end()) << expected;
    const std::vector<std::string> edited = readLines(editorLog);
    // Both the output report and the project file itself must have reached the editor.
    EXPECT_NE(std::find(edited.begin(), edited.end(), WithExtension(path, ".qn8o")), edited.end());
    EXPECT_NE(std::find(edited.begin(), edited.end(), path), edited.end());
    // Exactly two triggered commands sent a document through openDocument.
    EXPECT_EQ(documents.size(), 2u);

    // The window after the run with a plot open.
    trigger("SpeedButton8");
    QApplication::processEvents();
    // grab renders the form itself, so the picture does not depend on which window is on top of
    // the screen.
    EXPECT_TRUE(form->grab().save(picturePath("main_window_after_run.png")));
    EXPECT_TRUE(menuPicture("GraphicsMenu").save(picturePath("menu_graphics.png")));
    EXPECT_TRUE(menuPicture("ComputationMenu").save(picturePath("menu_computation.png")));
    EXPECT_TRUE(menuPicture("FileMenu").save(picturePath("menu_file.png")));
    EXPECT_TRUE(menuPicture("DataMenu").save(picturePath("menu_data.png")));
    EXPECT_TRUE(menuPicture("HelpMenu").save(picturePath("menu_help.png")));
}

// After one project has run, opening an unrun copy must disable every plot item and the export,
// keep the chart items listed, and empty all ten chart slots.
TEST_F(MenusTest, AProjectNeverRunShowsNoResultsOfTheOneRunBefore)
{
    runExample("clay_rock_si.qn8d", "run/clay.qn8d");
    ASSERT_TRUE(form->Document().Results().ShowOutput);
    openMenu("GraphicsMenu");
    ASSERT_TRUE(NamedAction(*form, "DesignChart1")->isEnabled());
    // A chart with lines here proves the run filled slot 0, so the zero counts later show the
    // slots were cleared.
    ASSERT_GT(form->Document().Plots().Chart(0).LineCount(), 0);

    // The same project under another name, never run: its charts are listed, none enabled,
    // and the charts of the run before are gone.
    const std::string other = copyFile(QUARN_SOURCE_DIR "/examples/clay_rock_si.qn8d", "run/other.qn8d");
    form->Commands().OpenFileName(other, 1);
    QApplication::processEvents();
    openMenu("GraphicsMenu");
    for (const TPlotItem& item : GraphicsPlotItems())
        EXPECT_FALSE(form->Action(item.Key)->isEnabled()) << form->CommandTable().Name(item.Key);
    EXPECT_FALSE(NamedAction(*form, "ExportExcel")->isEnabled());
    // A listed item is visible even while disabled; DesignChart6 stays hidden for this project.
    for (const char* chart : {"DesignChart1", "DesignChart5"})
        EXPECT_TRUE(NamedAction(*form, QString::fromLatin1(chart))->isVisible()) << chart;
    EXPECT_FALSE(NamedAction(*form, "DesignChart6")->isVisible());
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(form->Document().Plots().Chart(n).LineCount(), 0) << n;
    EXPECT_TRUE(menuPicture("GraphicsMenu").save(picturePath("menu_graphics_never_run.png")));
}

// Chart items keep the captions of the run even after the point count and first settlement are
// edited; only the next run replaces them.
TEST_F(MenusTest, DesignChartItemsNameTheChartsOfTheRunNotTheEditedSettlements)
{
    runExample("clay_rock_si.qn8d", "run/clay.qn8d");
    ASSERT_TRUE(form->Document().Results().ShowOutput);
    TPlotCatalogue& plots = form->Document().Plots();
    // Counts the leading slots that have lines, stopping at the first empty one or at the tenth
    // slot.
    int charts = 0;
    while (charts < 10 && plots.Chart(charts).LineCount() > 0)
        ++charts;
    ASSERT_GE(charts, 2);
    const std::string first = plots.Chart(0).Caption;
    // Fewer points and another first settlement, not yet run.
    TProgramData& p = form->Project();
    // Edits the project data directly, not through a window, so nothing is recomputed until the
    // run below.
    p.NPOINTPD = 1;
    p.PDSETT[0] = p.PDSETT[0] * 3;
    openMenu("GraphicsMenu");
    EXPECT_EQ(NamedAction(*form, "DesignChart1")->text().toStdString(), first);
    // The second item's action is named with a lower-case c, as in the command table.
    EXPECT_TRUE(NamedAction(*form, "Designchart2")->isVisible());
    EXPECT_EQ(NamedAction(*form, "Designchart2")->text().toStdString(), plots.Chart(1).Caption);
    // Exactly the first charts items are visible. For example, with charts = 3, items 0 to 2 are
    // shown and items 3 to 9 are hidden.
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(form->Action(DesignChartKey(n))->isVisible(),
                  n < charts)
            << n;

    // The next run gives one chart: the others of the run before go.
    trigger("CompRun");
    QApplication::processEvents();
    openMenu("GraphicsMenu");
    // With one point the run yields one chart, so slot 1 empties and its item hides, and the first
    // caption changes because the settlement changed.
    EXPECT_EQ(plots.Chart(1).LineCount(), 0);
    EXPECT_TRUE(NamedAction(*form, "DesignChart1")->isVisible());
    EXPECT_NE(NamedAction(*form, "DesignChart1")->text().toStdString(), first);
    EXPECT_FALSE(NamedAction(*form, "Designchart2")->isVisible());
}

// A missing report produces MissingFileMessage. An editor that cannot start produces a read-only
// question beginning with EditorFailedMessage. A manual missing from the program folder is named
// with its full path and offered instead, and no document is opened.
TEST_F(MenusTest, MissingFilesAndEditorsAreNamed)
{
    const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "p/sand.qn8d");
    make();
    form->Commands().OpenFileName(path, 1);
    openMenu("ComputationMenu");
    // No run yet, so there is no report: View Output is disabled while the input can still be
    // edited.
    EXPECT_FALSE(NamedAction(*form, "CompOutput")->isEnabled());
    EXPECT_TRUE(NamedAction(*form, "CompInput")->isEnabled());
    // A report that is not there (as for "View Output" after the report was deleted).
    form->OpenInEditor(QString::fromStdString(WithExtension(path, ".qn8o")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.back(), MissingFileMessage(WithExtension(path, ".qn8o")));

    // An editor path that does not exist makes the launch fail.
    form->Settings().WordProcessor = folder.File("no such editor");
    trigger("CompInput");
    ASSERT_EQ(dialogs.readOnlyQuestions.size(), 1u);
    EXPECT_EQ(dialogs.readOnlyQuestions.back().rfind(EditorFailedMessage(path), 0), 0u) << dialogs.readOnlyQuestions.back();

    // A manual missing beside the program: named, and offered in the program's own window.
    trigger("HelpUser");
    // The message count stays at one: the missing manual is reported as a question, not a message.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    ASSERT_EQ(dialogs.readOnlyQuestions.size(), 2u);
    EXPECT_NE(dialogs.readOnlyQuestions.back().find(kUsersManualFile), std::string::npos);
    // The expected path is the program folder inside the test folder plus the manual's name;
    // rfind(text, 0) == 0 checks that the question starts with that text.
    EXPECT_EQ(dialogs.readOnlyQuestions.back().rfind(MissingFileMessage(folder.File("program/") + kUsersManualFile), 0), 0u)
        << dialogs.readOnlyQuestions.back();
    EXPECT_TRUE(documents.empty());
}

TEST_F(MenusTest, DataCommandsMarkTheProjectChangedAndReloadTheWindows)
{
    const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "p/sand.qn8d");
    make();
    form->Commands().OpenFileName(path, 1);
    ASSERT_FALSE(form->Document().DataChanged());
    // A child that counts its LoadEntries calls, so the test sees each data command reload the
    // open windows.
    struct TLoading : TTestChild {
        using TTestChild::TTestChild;
        void LoadEntries() override { ++loads; }
        int loads = 0;
    };
    // The factory builds a TLoading, and the cast relies on that.
    auto* child = static_cast<TLoading*>(
        form->OpenChild(TChildKind::DSP, [](QWidget* parent) -> QWidget* { return new TLoading(parent, "DSP"); }));
    const int units = form->Project().Units();
    // Flips the units: 1 goes to SIUnits, which gives 2; any other value goes to EnglishUnits,
    // which gives 1.
    trigger(units == 1 ? "SIUnits" : "EnglishUnits");
    EXPECT_EQ(form->Project().Units(), units == 1 ? 2 : 1);
    EXPECT_TRUE(form->Document().DataChanged());
    EXPECT_GE(child->loads, 1);

    // The flag is cleared so that the next command's own change is what sets it.
    form->Document().SetDataChanged(false);
    const int loads = child->loads;
    trigger("LRFDLoad1");
    EXPECT_EQ(form->Project().NLRFD, 1);
    EXPECT_TRUE(form->Document().DataChanged());
    // LRFD switches the layer table comments to the LRFD text, and ASDAllowable1 below switches
    // them back.
    EXPECT_EQ(form->Document().Tables().D->Comments, kLayerTableCommentsLrfd);
    EXPECT_GT(child->loads, loads);
    openMenu("DataMenu");
    // With LRFD chosen, the soil parameters item is disabled.
    EXPECT_FALSE(NamedAction(*form, "SoilParameters1")->isEnabled());
    EXPECT_TRUE(NamedAction(*form, "LRFDLoad1")->isChecked());
    trigger("ASDAllowable1");
    EXPECT_EQ(form->Document().Tables().D->Comments, kLayerTableComments);

    form->Document().SetDataChanged(false);
    // shaftload sets METHOD to 1 and, as the menu then shows, disables the Penetration and
    // DesignCharts items.
    trigger("shaftload");
    EXPECT_EQ(form->Project().METHOD, 1);
    EXPECT_TRUE(form->Document().DataChanged());
    openMenu("DataMenu");
    EXPECT_FALSE(NamedAction(*form, "Penetration1")->isEnabled());
    EXPECT_FALSE(NamedAction(*form, "DesignCharts1")->isEnabled());
    form->Document().SetDataChanged(false);
}

// While the title window refuses its entry, Ctrl+S, the save button, Ctrl+N and the editor button
// each ask it to commit and do nothing more: no write, no message, no question, and focus stays in
// the entry.
TEST_F(MenusTest, ARefusedEntryStopsShortCutsAndButtons)
{
    const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "p/sand.qn8d");
    make();
    form->Commands().OpenFileName(path, 1);
    form->show();
    form->activateWindow();
    // Keyboard shortcuts reach only an active window, so the test waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    bool accept = false;
    // accept is false, so the child refuses every commit until it is set to true at the end.
    TTestChild* child = openChild(TChildKind::Title, "Title", &accept);
    auto* entry = new QLineEdit(child);
    entry->show();
    entry->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), entry);
    // The timestamp and contents prove that neither save route wrote the file.
    const auto written = std::filesystem::last_write_time(path);
    const std::string before = ReadWholeFile(path);
    form->Project().Title = "changed";
    form->Document().SetDataChanged(true);

    const int commits = child->commits;
    QTest::keyClick(entry, Qt::Key_S, Qt::ControlModifier);
    trigger("SpeedButton4");
    QTest::keyClick(entry, Qt::Key_N, Qt::ControlModifier);
    trigger("SpeedButton5");
    QApplication::processEvents();
    // Four attempts were made; GE allows extra commits, such as ones caused by focus changes.
    EXPECT_GE(child->commits, commits + 3);
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dialogs.questions, 0);
    EXPECT_EQ(form->Project().Title, "changed");
    EXPECT_EQ(QApplication::focusWidget(), entry);
    // The child accepts again so the window can close when the form is torn down.
    accept = true;
    form->Document().SetDataChanged(false);
}

// If the plot data is deleted after a run, picking mSkin opens no frame and disables both that
// item and the export.
TEST_F(MenusTest, AResultCommandWhoseFileWentIsRefusedAsItActs)
{
    runExample("sand_clay_english.qn8d", "gone/sand.qn8d");
    openMenu("GraphicsMenu");
    ASSERT_TRUE(NamedAction(*form, "mSkin")->isEnabled());
    // The plot data deleted after the run: the item no longer shows its plot.
    std::filesystem::remove(folder.File("gone/sand.qn8p"));
    const auto frames = form->MdiArea()->subWindowList().size();
    // Emitting triggered reaches the handler the same way a menu pick does.
    emit NamedAction(*form, "mSkin")->triggered();
    QApplication::processEvents();
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), frames);
    EXPECT_FALSE(NamedAction(*form, "mSkin")->isEnabled());
    EXPECT_FALSE(NamedAction(*form, "ExportExcel")->isEnabled());
}

// batch.in that is no file: a FIFO would hold the window back for ever, a link to /dev/zero
// fill the memory. Neither is read, and the batch item stays hidden.
TEST_F(MenusTest, BatchInThatIsNoFileHidesTheBatchItem)
{
    // The form's program folder, where it looks for batch.in.
    const std::string program = folder.File("program");
    std::filesystem::create_directories(program);
    const std::string batchIn = program + "/batch.in";
    // Each lambda makes batch.in a different non-regular entry: a FIFO, a symlink to /dev/zero, or
    // a directory.
    const std::vector<std::function<void()>> kinds = {
        [&] { ASSERT_EQ(mkfifo(batchIn.c_str(), 0644), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", batchIn); },
        [&] { std::filesystem::create_directory(batchIn); },
    };
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        // remove_all also deletes a directory left by the previous kind.
        std::filesystem::remove_all(batchIn);
        kinds[k]();
        make();
        openMenu("ComputationMenu");
        EXPECT_FALSE(NamedAction(*form, "BatchAnalysis1")->isVisible()) << k;
        // The form is destroyed so the next make reads batch.in afresh.
        form.reset();
    }
    // A file of a thousand blanks before its 1 is read far enough.
    std::filesystem::remove_all(batchIn);
    folder.Make("program/batch.in", std::string(1000, ' ') + "1\r\n");
    make();
    openMenu("ComputationMenu");
    EXPECT_TRUE(NamedAction(*form, "BatchAnalysis1")->isVisible());
}

TEST_F(MenusTest, BatchRunsTwoExamplesAndWritesItsLog)
{
    folder.Make("program/batch.in", "1\r\n");
    const std::string first = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "b/one.qn8d");
    const std::string second = copyFile(QUARN_SOURCE_DIR "/examples/clay_rock_si.qn8d", "b/two.qn8d");
    make();
    openMenu("ComputationMenu");
    EXPECT_TRUE(NamedAction(*form, "BatchAnalysis1")->isVisible());
    EXPECT_TRUE(NamedAction(*form, "N16")->isVisible());

    TDlgBatch& dialog = form->BatchDialog();
    dialog.show();
    // first is listed twice, but the list keeps two entries, so the duplicate is dropped.
    batch.projects = {QString::fromStdString(first), QString::fromStdString(second), QString::fromStdString(first)};
    dialog.Button("Add File(s) To List")->click();
    EXPECT_EQ(dialog.ListBox()->count(), 2);
    EXPECT_EQ(dialog.NumberLabel()->text(), "Number of Files: 2");

    const std::string list = folder.File("b/list.kxb");
    batch.listToSave = QString::fromStdString(list);
    // The list is saved before the run; the run log is then expected beside it under the same name
    // with .kxm.
    dialog.Button("Save File List")->click();
    dialog.Button("Run All Analyses")->click();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), kBatchCompletedBox);
    for (const std::string& project : {first, second})
        EXPECT_TRUE(std::filesystem::exists(WithExtension(project, ".qn8o"))) << project;
    const std::vector<std::string>& log = dialog.Run().Log();
    EXPECT_EQ(log.front(), "* Start Multi-File Analysis *");
    EXPECT_NE(std::find(log.begin(), log.end(), "  * Computation completed."), log.end());
    // The log file next to the list holds the same lines as the in-memory log.
    EXPECT_EQ(readLines(WithExtension(list, ".kxm")), log);
    // The memo shows one line per log line.
    EXPECT_EQ(dialog.Memo()->toPlainText().split('\n').size(), static_cast<qsizetype>(log.size()));
    dialog.resize(760, 600);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(picturePath("batch_dialog.png")));

    // Saved messages, the list reopened, the log cleared.
    batch.messagesToSave = QString::fromStdString(folder.File("b/saved.kxm"));
    dialog.Button("Save Run Messages")->click();
    std::vector<std::string> saved = readLines(folder.File("b/saved.kxm"));
    ASSERT_FALSE(saved.empty());
    // The saved file ends with an empty last line that the log does not have; it is dropped before
    // the two are compared.
    EXPECT_EQ(saved.back(), "");
    saved.pop_back();
    EXPECT_EQ(saved, log);
    // "Open Run Messages" hands the chosen file to the editor.
    useStandInEditor();
    batch.messagesToOpen = QString::fromStdString(folder.File("b/saved.kxm"));
    dialog.Button("Open Run Messages")->click();
    const std::vector<std::string> edited = editorLines(1);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited.front(), folder.File("b/saved.kxm"));
    dialog.Button("Clear All File List")->click();
    EXPECT_EQ(dialog.ListBox()->count(), 0);
    batch.listToOpen = QString::fromStdString(list);
    dialog.Button("Open a File List")->click();
    // The reopened list brings back both projects, in their saved order.
    ASSERT_EQ(dialog.ListBox()->count(), 2);
    EXPECT_EQ(dialog.ListBox()->item(0)->text().toStdString(), first);
    EXPECT_EQ(dialog.ListBox()->item(1)->text().toStdString(), second);
    dialog.Button("Clear Run Messages")->click();
    EXPECT_TRUE(dialog.Memo()->toPlainText().isEmpty());
    dialog.Button("Check Files")->click();
    // Check Files starts a new log with its own header.
    EXPECT_EQ(dialog.Run().Log().front(), "* Start Multi-File Check *");
    dialog.Button("Close")->click();
    EXPECT_FALSE(dialog.isVisible());
    // Shown again: the list stays.
    dialog.show();
    EXPECT_EQ(dialog.ListBox()->count(), 2);
    dialog.hide();
    // Resizing below the minimum is clamped, so the dialog stays at least 640 by 500.
    dialog.resize(300, 200);
    EXPECT_GE(dialog.width(), 640);
    EXPECT_GE(dialog.height(), 500);

    // Content that does not start with a 1 hides the item again the next time the menu opens.
    folder.Make("program/batch.in", "text");
    openMenu("ComputationMenu");
    EXPECT_FALSE(NamedAction(*form, "BatchAnalysis1")->isVisible());
}

}  // namespace
}  // namespace quarn::test
