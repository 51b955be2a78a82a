/*
 * Tests of the main window driven the way a user drives it: each test builds the form with make(),
 * optionally with command-line arguments, and then triggers commands by the object names of their
 * actions and menus. The fixture's fake dialogs take queued answers (opens, saves, save questions)
 * and record messages, so each queue is filled before the command that uses it. The fake file
 * service logs each read and write in files.log, and errors caught by the program are collected in
 * reported. restart() closes the window and makes a new one on the same settings, which is how
 * persistence is checked.
 */
#include "main_form_fixture.h"

#include "graphics/ui/plot_form.h"

#include <QDate>
#include <QDropEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QToolBar>
#include <QUrl>

namespace quarn::test {
namespace {

// A fresh start has the default project: the file commands are usable, and the result buttons are
// disabled because there are no results yet.
TEST_F(MainFormTest, NewProjectShowsItsCaptionMenusAndToolBar)
{
    make();
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - NewQuarn.qn8d");
    EXPECT_EQ(form->Project().FileName, "NewQuarn.qn8d");

    QStringList titles;
    for (QAction* menu : form->menuBar()->actions())
        if (menu->isVisible())
            titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&File", "Da&ta", "&Computation", "&Graphics", "&Window", "&Help"}));
    // The 3-D view menu stays hidden until a 3-D view exists, as the later tests show.
    EXPECT_FALSE(NamedMenu(*form, "Show3DView")->menuAction()->isVisible());

    for (const char* name : {"SpeedButton2", "SpeedButton1", "SpeedButton3"})
        EXPECT_TRUE(NamedAction(*form, name)->isEnabled()) << name;
    for (const char* name : {"SpeedButton5", "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton22",
                             "SpeedButton23"})
        EXPECT_FALSE(NamedAction(*form, name)->isEnabled()) << name;
    // Buttons 14 through 20, seven in all, are hidden. In later tests 14 shows with the 3-D view
    // commands and 20 hides again when the view closes.
    for (int n = 14; n <= 20; ++n)
        EXPECT_FALSE(NamedAction(*form, QStringLiteral("SpeedButton%1").arg(n))->isVisible()) << n;
    EXPECT_EQ(NamedAction(*form, "SpeedButton10")->toolTip(), "Load vs. Settlement");
    EXPECT_EQ(text("FileSaveAs"), "Save &As...");
    EXPECT_EQ(NamedAction(*form, "FileNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(text("fsmSkin"), "ASD/LRFD Skin Friction vs Depth ");

    // An ASD project hides the two LRFD columns of the layer table.
    EXPECT_FALSE(form->Document().Tables().D->Columns(kRFSideCol).Visible());
    EXPECT_FALSE(form->Document().Tables().D->Columns(kRFTipCol).Visible());
}

// Made with 1 as its third argument, the project shows the LRFD side column, which is checked
// after it is read.
TEST_F(MainFormTest, CommandLineOpensCurrentAndOlderProjects)
{
    const std::string lrfd = project("work/bridge.qn8d", "Bridge", 1);
    std::filesystem::current_path(folder.File("work"));
    // The bare name "bridge" is resolved against the working directory and given the current
    // extension, so the log shows the full path of bridge.qn8d.
    make({"bridge"});
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - Bridge.qn8d");
    EXPECT_EQ(files.log, std::vector<std::string>{"current " + lrfd});
    EXPECT_TRUE(form->Document().Tables().D->Columns(kRFSideCol).Visible());

    const std::string older = project("work/old.qnd", "Old");
    make({QString::fromStdString(older)});
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - Old.qnd");
    // A .qnd file goes through the older reader, which the log marks with the version it took.
    EXPECT_EQ(files.log.back(), "older " + older + " previous");

    // A name that does not exist leaves the default new project.
    make({"missing.qn8d"});
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - NewQuarn.qn8d");
}

TEST_F(MainFormTest, OpenSaveSaveAsAndReopenGiveTheSameFile)
{
    make();
    const std::string first = project("a.qn8d", "Shaft A");
    dialogs.opens = {TOpenChoice{first, 1}};
    trigger("FileOpen");
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - A.qn8d");
    trigger("FileSave");
    const std::string saved = ReadWholeFile(first);
    // This is the fake service's serialisation, one CRLF-ended line per field, so a save in place
    // rewrites exactly what was read.
    EXPECT_EQ(saved, "Shaft A\r\n1\r\n2\r\n1\r\n");

    const std::string second = folder.File("b.qn8d");
    dialogs.saves = {second};
    trigger("FileSaveAs");
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - B.qn8d");
    EXPECT_EQ(ReadWholeFile(second), saved);

    dialogs.opens = {TOpenChoice{second, 1}};
    // SpeedButton1 and SpeedButton3 are the tool-bar open and save. They take their answers from
    // the same dialog queue as the menu items.
    trigger("SpeedButton1");
    EXPECT_EQ(form->Project().Title, "Shaft A");
    trigger("SpeedButton3");
    EXPECT_EQ(ReadWholeFile(second), saved);
    EXPECT_EQ(form->Settings().Recent.PrevFile(0), second);
    // The most recent file comes first: the second name is at 0 and the first at 1.
    EXPECT_EQ(form->Settings().Recent.PrevFile(1), first);
}

TEST_F(MainFormTest, RecentFilesMoveDropCapAndSurviveARestart)
{
    make();
    std::vector<std::string> paths;
    // Eleven opens overflow the ten-entry list, so f1, the oldest, falls off. After the loop the
    // list is f11 down to f2.
    for (int i = 1; i <= 11; ++i) {
        paths.push_back(project("p/f" + std::to_string(i) + ".qn8d"));
        form->Commands().OpenFileName(paths.back(), 1);
    }
    EXPECT_EQ(form->Settings().Recent.NumberPrevFile(), 10);
    // paths[6] is f7, at index 4 (f11, f10, f9, f8, f7). Reopening moves it to the top and shifts
    // f11 through f8 down one place, giving f7, f11, f10, f9, f8, f6, f5, f4, f3, f2.
    form->Commands().OpenFileName(paths[6], 1);  // the fifth of the list moves up

    restart();
    const TRecentFiles& recent = form->Settings().Recent;
    ASSERT_EQ(recent.NumberPrevFile(), 10);
    EXPECT_EQ(recent.PrevFile(0), paths[6]);
    EXPECT_EQ(recent.PrevFile(1), paths[10]);
    EXPECT_EQ(recent.PrevFile(4), paths[7]);
    EXPECT_EQ(recent.PrevFile(5), paths[5]);
    EXPECT_EQ(recent.PrevFile(9), paths[1]);  // f1 dropped
    // The current directory follows the last file opened.
    EXPECT_EQ(form->Settings().CurDir, folder.File("p"));

    openMenu("FileMenu");
    // Because f7 lies in the current directory, the menu shows only its name after the "&1"
    // accelerator.
    EXPECT_EQ(text("RecentFile1"), "&1 f7.qn8d");  // inside the remembered folder
    EXPECT_TRUE(NamedAction(*form, "RecentFile10")->isVisible());
    EXPECT_TRUE(NamedAction(*form, "N14")->isVisible());

    // RecentFile3 is index 2, which is f10 (paths[9]). The caption capitalises the name's first
    // letter.
    NamedAction(*form, "RecentFile3")->trigger();
    EXPECT_EQ(files.log.back(), "current " + paths[9]);
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - F10.qn8d");
}

TEST_F(MainFormTest, FirstStartHasDefaultsAndNoRecentFiles)
{
    int lookups = 0;
    desktopEditor = [&lookups] {
        ++lookups;
        return std::string("/usr/bin/mousepad");
    };
    make();
    // The desktop is not asked at start; its editor is looked for when first needed, once,
    // and becomes the setting.
    EXPECT_EQ(lookups, 0);
    EXPECT_EQ(form->Settings().WordProcessor, "");
    EXPECT_EQ(form->TextEditor(), "/usr/bin/mousepad");
    EXPECT_EQ(form->DesktopEditor(), "/usr/bin/mousepad");
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(form->Settings().WordProcessor, "/usr/bin/mousepad");
    // Without stored settings, the directory defaults to the program's folder, with a trailing
    // slash.
    EXPECT_EQ(form->Settings().CurDir, folder.File("program") + "/");
    openMenu("FileMenu");
    // With an empty list, the recent-file items and the separator N14 are hidden.
    EXPECT_FALSE(NamedAction(*form, "RecentFile1")->isVisible());
    EXPECT_FALSE(NamedAction(*form, "N14")->isVisible());

    // Closing writes the settings, so the next start finds the key.
    restart();
    // Settings are stored as INI under the version as group name. The tenth slot is present even
    // though the list was empty.
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Tamrix", "QUARN");
    EXPECT_TRUE(stored.childGroups().contains("2017.8.12"));
    EXPECT_EQ(stored.value("2017.8.12/Directory").toString().toStdString(), folder.File("program") + "/");
    EXPECT_TRUE(stored.contains("2017.8.12/File10"));
}

// No editor found is not kept: one installed while the program runs is found the next time an
// editor is needed, so "no graphical text editor was found" stays true.
TEST_F(MainFormTest, AnEditorInstalledMeanwhileIsFoundNextTime)
{
    int lookups = 0;
    std::string installed;
    desktopEditor = [&] {
        ++lookups;
        return installed;
    };
    make();
    // An empty answer is not stored, so each of these two calls asks the desktop again, and the
    // count reaches 2.
    EXPECT_EQ(form->TextEditor(), "");
    EXPECT_EQ(form->TextEditor(), "");
    EXPECT_EQ(lookups, 2);
    installed = "/usr/bin/mousepad";
    // The third lookup finds the editor. It is written into WordProcessor, so DesktopEditor()
    // answers without a fourth lookup.
    EXPECT_EQ(form->TextEditor(), "/usr/bin/mousepad");
    EXPECT_EQ(form->Settings().WordProcessor, "/usr/bin/mousepad");
    // Found, it is kept.
    EXPECT_EQ(form->DesktopEditor(), "/usr/bin/mousepad");
    EXPECT_EQ(lookups, 3);
}

TEST_F(MainFormTest, AmpersandsInRecentFilesAreNotMnemonics)
{
    make();
    const std::string path = project("r&d/a&b.qn8d");
    form->Commands().OpenFileName(path, 1);
    // Moving the current directory elsewhere makes the menu show the full path.
    form->Settings().CurDir = folder.File("elsewhere");
    openMenu("FileMenu");
    // Every ampersand of the path is doubled so that Qt shows it literally. The "&1" accelerator
    // is the only single one.
    EXPECT_EQ(text("RecentFile1").toStdString(), "&1 " + folder.File("r&&d/a&&b.qn8d"));
}

TEST_F(MainFormTest, DroppedFileOpens)
{
    make();
    const std::string path = project("drop/pier.qn8d");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // The drag must be accepted on entry, or the drop that follows would not count as taken.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    // processEvents lets any work posted by the drop run before the caption and directory are
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - Pier.qn8d");
    EXPECT_EQ(form->Settings().CurDir, folder.File("drop"));
}

TEST_F(MainFormTest, ExitAsksToSaveChanges)
{
    make();
    form->show();
    form->Document().SetDataChanged(true);
    dialogs.answers = {TSaveAnswer::Cancel};
    // Cancel on the save question refuses the close, so close() returns false and the window stays
    // visible.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());

    // Yes on a never-saved project, then a cancelled Save As: the window stays.
    dialogs.answers = {TSaveAnswer::Yes};
    dialogs.saves = {std::nullopt};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->Document().DataChanged());

    const std::string target = folder.File("kept.qn8d");
    dialogs.answers = {TSaveAnswer::Yes};
    dialogs.saves = {target};
    EXPECT_TRUE(form->close());
    // With a target given, Yes saves through Save As and the close goes ahead.
    EXPECT_EQ(files.log.back(), "write " + target);

    make();
    form->show();
    // A changed flag on the layer table alone is enough to raise the question.
    form->Document().Tables().D->SetChanged(true);  // a change in a table counts as well
    dialogs.answers = {TSaveAnswer::No};
    EXPECT_TRUE(form->close());
    // Four questions in all, one for each close attempt: Cancel, Yes, Yes and No.
    EXPECT_EQ(dialogs.questions, 4);
}

TEST_F(MainFormTest, ChildWindowsCloseOnNewAndOpenAndAreRaisedWhenOpenedAgain)
{
    make();
    form->show();
    TTestChild* title = openChild(TChildKind::Title, "Title");
    openChild(TChildKind::DSP, "Drilled Shaft Properties");
    TTestChild* lengths = openChild(TChildKind::ncvary, "Multiple lengths");
    EXPECT_EQ(openChild(TChildKind::Title, "Another"), title);  // raised, not made again
    // There are two subwindows, not three, because the multiple-lengths window is top-level and
    // lives outside the work area.
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(form->MdiArea()->currentSubWindow()->widget(), title);

    openMenu("WindowMenu");
    EXPECT_EQ(text("WindowItem1"), "Title");
    EXPECT_EQ(text("WindowItem2"), "Drilled Shaft Properties");
    // Then the window of its own above the main window.
    EXPECT_EQ(text("WindowItem3"), "Multiple lengths");
    EXPECT_FALSE(NamedAction(*form, "WindowItem4")->isVisible());

    trigger("FileNew");
    EXPECT_FALSE(form->Exists(TChildKind::Title));
    EXPECT_FALSE(form->Exists(TChildKind::DSP));
    EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
    // New closes only the work-area children. The top-level window and its flag survive.
    EXPECT_TRUE(form->Exists(TChildKind::ncvary));  // a top-level window stays open
    EXPECT_TRUE(lengths->isVisible());

    openChild(TChildKind::SoilLayers, "Soil Layer Data");
    dialogs.opens = {TOpenChoice{project("a.qn8d"), 1}};
    // Opening a project clears the work area just as New does.
    trigger("FileOpen");
    EXPECT_FALSE(form->Exists(TChildKind::SoilLayers));
    EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
}

TEST_F(MainFormTest, APlotShowsItsWindowInTheWorkAreaUntilTheProjectIsReplaced)
{
    make();
    form->show();
    TGraphPlot& plot = form->Document().Plots().Plot(TPlotCatalogue::pltSkin);
    plot.SetLineCount(1);
    plot.SetCount(2);
    plot.Data(0, 1) = {120, 43.7L};
    plot.Show();
    // A second Show reuses the existing frame, so the work area still holds one subwindow.
    plot.Show();  // brought forward, not made again
    ASSERT_EQ(form->MdiArea()->subWindowList().size(), 1);
    QMdiSubWindow* frame = form->MdiArea()->subWindowList().front();
    EXPECT_NE(qobject_cast<TPlotForm*>(frame->widget()), nullptr);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(plot.FormExists());

    trigger("FileNew");
    EXPECT_FALSE(plot.FormExists());
    EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
    // Left open, the window goes with the main window.
    plot.Show();
    EXPECT_TRUE(plot.FormExists());
}

TEST_F(MainFormTest, ARefusingDialogStopsTheCommand)
{
    make();
    form->show();
    bool accept = false;
    // Passing &accept lets the test decide whether the child's commit succeeds. Each refused
    // commit stops the command before it changes anything.
    TTestChild* child = openChild(TChildKind::Title, "Title", &accept);
    form->Project().Title = "Kept";
    for (const char* name : {"FileNew", "SpeedButton2", "FileOpen", "FileSave", "FileSaveAs"})
        trigger(name);  // no dialog is asked for: each stops at the commit
    // There is one commit per command, five in all. Closing the main window is refused the same
    // way.
    EXPECT_EQ(child->commits, 5);
    EXPECT_EQ(form->Project().Title, "Kept");
    EXPECT_TRUE(form->Exists(TChildKind::Title));
    EXPECT_FALSE(form->close());

    accept = true;
    trigger("FileNew");
    // "New Pile" is the default title of a new project.
    EXPECT_EQ(form->Project().Title, "New Pile");
    EXPECT_FALSE(form->Exists(TChildKind::Title));
}

TEST_F(MainFormTest, ShortCutsCommitTheActiveDialogToo)
{
    make();
    form->show();
    form->activateWindow();
    // The shortcut reaches the window only when it is active, so the test waits for activation
    // before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    bool accept = false;
    TTestChild* child = openChild(TChildKind::Title, "Title", &accept);
    form->Project().Title = "Kept";
    // Ctrl+N typed into the child still goes through the child's commit first.
    QTest::keyClick(child, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(child->commits, 1);
    EXPECT_EQ(form->Project().Title, "Kept");

    accept = true;
    QTest::keyClick(child, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form->Project().Title, "New Pile");
}

TEST_F(MainFormTest, ANewProjectCancelledChangesNothing)
{
    make();
    form->show();
    attachResultHandlers();
    openChild(TChildKind::Block, "3D View");
    form->Set3DViewCommandsVisible(true);
    // Turning on all four result flags is what enables the result buttons checked below.
    form->Document().ShowResults(TResultFlags{true, true, true, true});
    form->Project().Title = "Kept";
    EXPECT_TRUE(NamedAction(*form, "SpeedButton8")->isEnabled());
    form->Document().SetDataChanged(true);
    dialogs.answers = {TSaveAnswer::Cancel};
    // A cancelled save question aborts New before anything is reset.
    trigger("FileNew");
    EXPECT_EQ(form->Project().Title, "Kept");
    EXPECT_TRUE(form->Document().DataChanged());
    // The result buttons, the 3-D view and its commands stay as they were.
    for (const char* button : {"SpeedButton5", "SpeedButton8", "SpeedButton9", "SpeedButton10"})
        EXPECT_TRUE(NamedAction(*form, button)->isEnabled()) << button;
    EXPECT_TRUE(form->Document().Results().ShowOutput);
    EXPECT_TRUE(form->Document().BlockExists());
    EXPECT_TRUE(NamedMenu(*form, "Show3DView")->menuAction()->isVisible());
    EXPECT_TRUE(NamedAction(*form, "SpeedButton14")->isVisible());

    // Answered No, the new project starts without the results of the one before.
    dialogs.answers = {TSaveAnswer::No};
    trigger("FileNew");
    EXPECT_NE(form->Project().Title, "Kept");
    // After No, the result buttons, the 3-D view and its menu are all cleared with the old
    // project.
    EXPECT_FALSE(NamedAction(*form, "SpeedButton8")->isEnabled());
    EXPECT_FALSE(NamedAction(*form, "SpeedButton5")->isEnabled());
    EXPECT_FALSE(form->Document().BlockExists());
    EXPECT_FALSE(NamedMenu(*form, "Show3DView")->menuAction()->isVisible());
}

TEST_F(MainFormTest, OneActionPerCommandSharedByMenuAndToolBar)
{
    make();
    // A menu item and the tool button that give the same command share one action.
    EXPECT_EQ(NamedAction(*form, "FileNew"), NamedAction(*form, "SpeedButton2"));
    EXPECT_EQ(NamedAction(*form, "CompRun"), NamedAction(*form, "SpeedButton4"));
    EXPECT_TRUE(form->ToolBar()->actions().contains(NamedAction(*form, "FileNew")));
    EXPECT_TRUE(NamedMenu(*form, "FileMenu")->actions().contains(NamedAction(*form, "FileNew")));
    EXPECT_EQ(NamedAction(*form, "FileNew")->toolTip(), "New File");
    // The shared action keeps its tool-bar tooltip and shows no icon in the menu.
    EXPECT_FALSE(NamedAction(*form, "FileNew")->isIconVisibleInMenu());
    // A menu item and a tool button with rules of their own in the command table stay
    // two actions.
    EXPECT_NE(NamedAction(*form, "SoilParameters1"), NamedAction(*form, "SpeedButton11"));
    EXPECT_NE(NamedAction(*form, "CompOutput"), NamedAction(*form, "SpeedButton5"));

    // A command without its window is disabled, whatever its rule; a handler attached by
    // its key enables it, and the rule still decides.
    EXPECT_TRUE(NamedAction(*form, "CompRun")->isEnabled());
    // An empty handler counts as no handler, and it disables the command.
    form->SetHandler(TCommandKey::RunAnalysis, {});
    EXPECT_FALSE(NamedAction(*form, "CompRun")->isEnabled());
    int runs = 0;
    bool allowed = false;
    form->SetEnabledRule(TCommandKey::RunAnalysis, [&] { return allowed; });
    form->SetHandler(TCommandKey::RunAnalysis, [&] { ++runs; });
    EXPECT_FALSE(NamedAction(*form, "CompRun")->isEnabled());
    allowed = true;
    // The rule now says yes; the enabled state is checked after the Computation menu has been
    // opened.
    openMenu("ComputationMenu");
    EXPECT_TRUE(NamedAction(*form, "CompRun")->isEnabled());
    trigger("SpeedButton4");
    trigger("CompRun");
    // The tool button and the menu item fire the one handler, so two triggers give two runs.
    EXPECT_EQ(runs, 2);
}

TEST_F(MainFormTest, EveryCommandRowHasItsHandlerAndItsAction)
{
    make();
    for (const TCommand& row : form->CommandTable().Rows()) {
        // Separator rows have no handler or action. Menu rows need only their menu.
        if (row.Kind == TCommandKind::Separator)
            continue;
        if (row.Kind == TCommandKind::Menu) {
            EXPECT_NE(form->Menu(*row.MenuKey), nullptr) << row.Name;
            continue;
        }
        EXPECT_TRUE(row.Handler) << row.Name;
        ASSERT_NE(form->Action(*row.Key), nullptr) << row.Name;
        // Each action's object name is its row's name, which is why the tests can find actions by
        // name.
        EXPECT_EQ(form->Action(*row.Key)->objectName().toStdString(), row.Name);
    }
}

TEST_F(MainFormTest, AWindowClosedByTheUserIsDeletedLaterAndClearsItsFlag)
{
    make();
    form->show();
    QPointer<TTestChild> title = openChild(TChildKind::Title, "Title");
    ASSERT_TRUE(form->Exists(TChildKind::Title));
    title->parentWidget()->close();
    // A QPointer shows the window is still alive right after its close, because deletion is
    // deferred.
    EXPECT_FALSE(title.isNull());  // not deleted inside its own close
    // Delivering the posted deferred deletes runs the deletion, and the deletion clears the
    // document's flag.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(title.isNull());
    EXPECT_FALSE(form->Exists(TChildKind::Title));

    // The 3-D view's going hides its menu and buttons.
    QPointer<TTestChild> view = openChild(TChildKind::Block, "3D View");
    form->Set3DViewCommandsVisible(true);
    // Closing the 3-D view, rather than New, is what hides its menu and buttons.
    view->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form->Document().BlockExists());
    EXPECT_FALSE(NamedMenu(*form, "Show3DView")->menuAction()->isVisible());
    EXPECT_FALSE(NamedAction(*form, "SpeedButton20")->isVisible());

    // Closed with the others on New, a window is gone at once for the document and deleted
    // later; a new one of its kind is then a new window.
    QPointer<TTestChild> first = openChild(TChildKind::DSP, "Drilled Shaft Properties");
    trigger("FileNew");
    EXPECT_FALSE(form->Exists(TChildKind::DSP));
    TTestChild* second = openChild(TChildKind::DSP, "Drilled Shaft Properties");
    // The new window is a different object from the one New closed, even though the old one has
    // not been deleted yet.
    EXPECT_NE(second, first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The old window's deferred deletion must not clear the flag that now belongs to the new
    // window.
    EXPECT_TRUE(form->Exists(TChildKind::DSP));  // the old window's end leaves the new one's flag
}

TEST_F(MainFormTest, AFailingCommandIsReportedAndTheProgramGoesOn)
{
    make();
    form->Commands().OpenFileName(project("a.qn8d"), 1);
    // With failWrites set, the fake service's write fails with "Disk full". The error is caught
    // and reported rather than ending the program.
    files.failWrites = true;
    trigger("FileSave");
    EXPECT_EQ(reported, std::vector<std::string>{"Disk full"});
    files.failWrites = false;
    trigger("FileSave");
    // The second save succeeds, so no further report is added.
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(MainFormTest, AReaderFailureLeavesANewProject)
{
    make();
    // The fake reader fails on a file whose first line is "throw".
    const std::string bad = folder.Make("bad.qn8d", "throw\r\n");
    dialogs.opens = {TOpenChoice{bad, 1}};
    trigger("FileOpen");
    // The failure is shown with the file's path, and the default project is put back.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Unexpected failure in " + bad});
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - NewQuarn.qn8d");
    trigger("FileNew");  // the project is usable
    EXPECT_EQ(form->Project().Title, "New Pile");
}

// An object whose event handler throws, as a command's slot might.
class TThrowingObject : public QObject {
public:
    // This stands in for a slot that throws from inside event delivery.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw EInOutError("File not found");
        return QObject::event(event);
    }
};

TEST_F(MainFormTest, ExceptionsNeverLeaveTheEventLoop)
{
    TThrowingObject object;
    QEvent event(QEvent::User);
    // The exception is caught inside event delivery and added to reported instead of leaving
    // sendEvent.
    EXPECT_NO_THROW(QApplication::sendEvent(&object, &event));
    EXPECT_EQ(reported, std::vector<std::string>{"File not found"});
}

TEST_F(MainFormTest, ReleaseDateIsInTheLongDateFormat)
{
    // The release date is shown in the current locale's long date format, so the expected text is
    // built the same way rather than written out.
    EXPECT_EQ(TMainForm::GetReleaseDate(), QLocale().toString(QDate(2022, 6, 15), QLocale::LongFormat));
}

}  // namespace
}  // namespace quarn::test
