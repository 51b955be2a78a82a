#include "app/core/document/project_commands.h"

#include "app/core/document/project_document.h"

#include "app_support/stand_in_project_files.h"
#include "data/program_data.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>

namespace quarn {
namespace {

using test::TStandInProjectFiles;
using test::TTempFolder;

class TMemoryStore : public ISettingsStore {
public:
    std::map<std::string, std::string> values;
    int writes = 0;
    bool KeyExists() override { return !values.empty(); }
    std::string ReadString(const std::string& name) override { return values.count(name) ? values[name] : ""; }
    void WriteString(const std::string& name, const std::string& value) override
    {
        ++writes;
        values[name] = value;
    }
    void Flush() override {}
};

// The window that shows the document, with scripted answers.
class TFakeShell : public IShellView, public IShellDialogs {
public:
    int hideAlls = 0;
    int close3d = 0;
    std::string caption;
    TResultFlags results{true, true, true, true};
    std::deque<TSaveAnswer> answers;
    std::deque<std::optional<TOpenChoice>> opens;
    std::deque<std::optional<std::string>> saves;
    std::vector<std::string> messages;
    std::string saveTitle, saveProposed, initialFolder;
    std::function<void()> onHideAll;

    void SetCaption(const std::string& text) override { caption = text; }
    void ShowResultCommands(const TResultFlags& flags) override { results = flags; }
    // A data window that refuses to let go: the commit before a replacement, or its close.
    bool refuseRelease = false;
    bool refuseClose = false;
    int releases = 0;
    bool HideAll() override
    {
        ++hideAlls;
        if (onHideAll)
            onHideAll();
        return !refuseClose;
    }
    bool ReleaseChildWindows() override
    {
        ++releases;
        return !refuseRelease;
    }
    void Set3DViewCommandsVisible(bool visible) override
    {
        if (!visible)
            ++close3d;
    }
    void ReloadUnitDialogs() override {}
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    // The project commands never start an editor: no read-only question is asked.
    TChangedFileAnswer AskChangedFile(const std::string& fileName) override
    {
        ADD_FAILURE() << "unexpected question of a changed file: " << fileName;
        return TChangedFileAnswer::Cancel;
    }
    bool AskShowReadOnly(const std::string& text) override
    {
        ADD_FAILURE() << "unexpected read-only question: " << text;
        return false;
    }

    TSaveAnswer AskSaveChanges() override
    {
        EXPECT_FALSE(answers.empty()) << "unexpected save question";
        if (answers.empty())
            return TSaveAnswer::Cancel;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<TOpenChoice> ChooseProjectToOpen(const std::string& folder) override
    {
        initialFolder = folder;
        EXPECT_FALSE(opens.empty()) << "unexpected open dialog";
        if (opens.empty())
            return std::nullopt;
        auto choice = opens.front();
        opens.pop_front();
        return choice;
    }
    std::optional<std::string> ChooseProjectToSave(const std::string& title, const std::string& folder,
                                                   const std::string& proposed) override
    {
        saveTitle = title;
        saveProposed = proposed;
        initialFolder = folder;
        EXPECT_FALSE(saves.empty()) << "unexpected save dialog";
        if (saves.empty())
            return std::nullopt;
        auto choice = saves.front();
        saves.pop_front();
        return choice;
    }
};

class ProjectCommandsTest : public ::testing::Test {
protected:
    TTempFolder folder;
    TFakeShell shell;
    TStandInProjectFiles files;
    TMemoryStore store;
    TProjectDocument document{shell, shell, files, store};
    TProjectCommands& commands = document.Commands();

    void start(const std::string* argument = nullptr)
    {
        commands.ReadCreateSettings("editor", folder.Path().string());
        commands.Start(argument, folder.Path().string());
    }
    std::string project(const std::string& name, const std::string& title = "Pier", int nlrfd = 2)
    {
        const std::string path = folder.File(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        TStandInProjectFiles::WriteFile(path, title, 1, nlrfd);
        return path;
    }
    bool lrfdColumnsVisible() const
    {
        return document.Tables().D->Columns(kRFSideCol).Visible() && document.Tables().D->Columns(kRFTipCol).Visible();
    }
};

TEST_F(ProjectCommandsTest, StartsWithANewProjectWithoutArgument)
{
    start();
    EXPECT_EQ(commands.Project().FileName, "NewQuarn.qn8d");
    EXPECT_EQ(shell.caption, "QUARN 2017.8.12 - NewQuarn.qn8d");
    EXPECT_FALSE(lrfdColumnsVisible());  // a new project is ASD
    EXPECT_FALSE(document.DataChanged());
    EXPECT_EQ(commands.Settings.CurDir, folder.Path().string() + "/");
}

// The design method shows or hides the two resistance-factor columns; a code that is
// neither method leaves them as they are.
TEST_F(ProjectCommandsTest, LrfdColumnsFollowTheDesignMethod)
{
    start();
    struct Case {
        int NLRFD;
        bool visibleBefore;
        bool visibleAfter;
    };
    for (const Case c : {Case{1, false, true}, Case{1, true, true}, Case{2, true, false}, Case{2, false, false},
                         Case{0, true, true}, Case{0, false, false}, Case{3, true, true}}) {
        SCOPED_TRACE(testing::Message() << "NLRFD " << c.NLRFD << (c.visibleBefore ? " shown" : " hidden"));
        document.SetLrfdColumnsVisible(c.visibleBefore);
        commands.Project().NLRFD = c.NLRFD;
        commands.ApplyLrfdColumns();
        EXPECT_EQ(document.Tables().D->Columns(kRFSideCol).Visible(), c.visibleAfter);
        EXPECT_EQ(document.Tables().D->Columns(kRFTipCol).Visible(), c.visibleAfter);
    }
}

TEST_F(ProjectCommandsTest, CommandLineOpensCurrentAndOlderFilesRelativeToTheStartFolder)
{
    const std::string current = project("sub/bridge pier.qn8d", "Bridge", 1);
    project("sub/old.qnd", "Old");
    std::filesystem::current_path(folder.Path());

    const std::string relative = "sub/bridge pier";
    start(&relative);
    EXPECT_EQ(files.log.back(), "current " + current);
    EXPECT_EQ(shell.caption, "QUARN 2017.8.12 - Bridge pier.qn8d");
    EXPECT_EQ(commands.Project().Title, "Bridge");
    EXPECT_TRUE(lrfdColumnsVisible());
    EXPECT_EQ(commands.Settings.CurDir, folder.File("sub"));
    EXPECT_EQ(std::filesystem::current_path().string(), folder.File("sub"));
    EXPECT_EQ(commands.Settings.Recent.PrevFile(0), current);

    const std::string older = folder.File("sub/old.qnd");
    commands.Start(&older, folder.Path().string());
    EXPECT_EQ(files.log.back(), "older " + older + " previous");
    EXPECT_EQ(shell.caption, "QUARN 2017.8.12 - Old.qnd");
}

TEST_F(ProjectCommandsTest, SaveQuestionAnswers)
{
    start();
    const std::string saved = folder.File("saved.qn8d");
    struct Case {
        bool changed;
        std::vector<TSaveAnswer> answers;
        std::optional<std::string> saveAs;  // the Save As dialog's answer, when asked
        bool allows;
        bool written;
    } cases[] = {
        {false, {}, std::nullopt, true, false},
        {true, {TSaveAnswer::Cancel}, std::nullopt, false, false},
        {true, {TSaveAnswer::No}, std::nullopt, true, false},
        {true, {TSaveAnswer::Yes}, std::nullopt, false, false},  // Save As cancelled
        {true, {TSaveAnswer::Yes}, saved, true, true},
    };
    for (const auto& c : cases) {
        commands.OpenNewFile();
        files.log.clear();
        document.SetDataChanged(c.changed);
        shell.answers.assign(c.answers.begin(), c.answers.end());
        if (!c.answers.empty() && c.answers[0] == TSaveAnswer::Yes)
            shell.saves = {c.saveAs};
        EXPECT_EQ(commands.ConfirmAction(), c.allows);
        EXPECT_EQ(!files.log.empty(), c.written);
        EXPECT_EQ(document.DataChanged(), c.changed && !c.written);
        EXPECT_TRUE(shell.answers.empty() && shell.saves.empty());
    }
}

TEST_F(ProjectCommandsTest, CancelledSaveAsOfAnOlderFileKeepsTheChanges)
{
    start();
    commands.OpenFileName(project("old.qnd"), 2);
    document.SetDataChanged(true);
    shell.answers = {TSaveAnswer::Yes};
    shell.saves = {std::nullopt};
    commands.FileNew();
    EXPECT_EQ(shell.saveProposed, "old.qn8d");
    EXPECT_EQ(shell.saveTitle, "Save Old.qnd As");
    EXPECT_EQ(commands.Project().FileName, folder.File("old.qnd"));
    EXPECT_TRUE(document.DataChanged());
}

TEST_F(ProjectCommandsTest, NewAsksOnlyAboutChangesAndCancelChangesNothing)
{
    start();
    document.SetExists(TChildKind::Block, true);
    document.ShowResults({true, true, true, true});
    commands.FileNew();  // unchanged: no question, a new project without results
    EXPECT_EQ(shell.close3d, 1);
    EXPECT_FALSE(shell.results.ShowOutput || shell.results.ReportExists || shell.results.showtzcurves);

    commands.Project().Title = "Edited";
    document.SetDataChanged(true);
    document.ShowResults({true, true, true, true});
    document.SetExists(TChildKind::Block, true);
    for (const bool refuseClose : {false, true}) {
        // Cancelled at the question, or refused by a window that will not close.
        shell.refuseClose = refuseClose;
        shell.answers = {refuseClose ? TSaveAnswer::No : TSaveAnswer::Cancel};
        commands.FileNew();
        EXPECT_EQ(commands.Project().Title, "Edited") << refuseClose;
        EXPECT_TRUE(document.DataChanged()) << refuseClose;
        // The project keeps its results, its result commands and its 3-D view.
        EXPECT_TRUE(shell.results.ShowOutput && shell.results.ReportExists && shell.results.showtzcurves &&
                    shell.results.showloadcurves)
            << refuseClose;
        EXPECT_TRUE(document.Results().ShowOutput) << refuseClose;
        EXPECT_EQ(shell.close3d, 1) << refuseClose;
    }
}

TEST_F(ProjectCommandsTest, ChildWindowsCloseBeforeTheProjectGoes)
{
    start();
    // A closing dialog writes its entries back into the project it shows; it must find the
    // old project still there, and the new one must not keep what it wrote.
    std::vector<std::string> seen;
    shell.onHideAll = [&] {
        seen.push_back(commands.HasProject() ? commands.Project().Title : "<none>");
        if (commands.HasProject())
            commands.Project().Title = "written on close";
    };
    commands.Project().Title = "Old";
    commands.OpenNewFile();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Old");
    EXPECT_EQ(commands.Project().Title, "New Pile");

    seen.clear();
    commands.Project().Title = "Old again";
    commands.OpenFileName(project("a.qn8d", "From file"), 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Old again");
    EXPECT_EQ(commands.Project().Title, "From file");
}

TEST_F(ProjectCommandsTest, OpenDialogChoosesTheReaderAndRemembersTheFile)
{
    start();
    const std::string a = project("a.qn8d");
    const std::string b = project("b.qnd");
    const std::string c = project("c.qnd");
    const std::string d = project("d.qn8d");
    const std::string e = project("e.qnd");
    folder.Make("d.qn8p");
    folder.Make("d.qn8o");
    // Through "All Files" (4) the extension decides: a ".qn8d" is no older file.
    shell.opens = {TOpenChoice{a, 1}, TOpenChoice{b, 2}, TOpenChoice{c, 3}, TOpenChoice{e, 4}, TOpenChoice{d, 4}};
    for (int i = 0; i < 5; ++i)
        commands.FileOpen();
    EXPECT_EQ(files.log, (std::vector<std::string>{"current " + a, "older " + b + " previous",
                                                   "older " + c + " oldest", "older " + e + " previous",
                                                   "current " + d}));
    EXPECT_EQ(shell.initialFolder, folder.Path().string());
    // Only d has a report and plot data beside it; plot data that do not read leave the
    // plots off, without a message.
    EXPECT_TRUE(shell.results.ReportExists);
    EXPECT_FALSE(shell.results.ShowOutput);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(commands.Settings.Recent.NumberPrevFile(), 5);
    EXPECT_EQ(commands.Settings.Recent.PrevFile(0), d);
    EXPECT_EQ(store.values["File1"], d);

    commands.OpenFileName(a, 1);
    EXPECT_FALSE(shell.results.ShowOutput || shell.results.ReportExists);

    // The same file again: the list and the stored settings stay as they are.
    const int writes = store.writes;
    commands.OpenFileName(a, 1);
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(commands.Settings.Recent.PrevFile(1), d);
}

TEST_F(ProjectCommandsTest, OpeningReadsThePlotDataAndTellsThePlots)
{
    // The program's own reader, on a project whose run left its plot data beside it.
    TProjectFiles realFiles;
    TProjectDocument real{shell, shell, realFiles, store};
    real.Commands().ReadCreateSettings("editor", folder.Path().string());
    real.Commands().Start(nullptr, folder.Path().string());
    const std::string pier = folder.File("pier.qn8d");
    std::filesystem::copy_file(QUARN_SOURCE_DIR "/tests/fixtures/sampleA_english.qn8d", pier);
    std::filesystem::copy_file(QUARN_SOURCE_DIR "/tests/graphics/fixtures/english_asd_two_diameters.qn8p",
                               folder.File("pier.qn8p"));
    int notices = 0;
    real.Plots().Subscribe([&] { ++notices; });
    real.Commands().OpenFileName(pier, 1);
    EXPECT_TRUE(shell.results.ShowOutput);
    EXPECT_TRUE(shell.results.showtzcurves);
    EXPECT_FALSE(shell.results.ReportExists);
    EXPECT_EQ(real.Results().ShowOutput, shell.results.ShowOutput);
    EXPECT_EQ(real.Project().ID2, 3);
    EXPECT_EQ(notices, 1);

    // A run's results: the flags are shown and the plots told again.
    real.ApplyRunResults(TResultFlags{true, false, false, true});
    EXPECT_TRUE(shell.results.ReportExists);
    EXPECT_FALSE(shell.results.showtzcurves);
    EXPECT_EQ(notices, 2);
}

TEST_F(ProjectCommandsTest, EveryWayOfReplacingTheProjectForgetsTheResultsOfTheOneBefore)
{
    TProjectFiles realFiles;
    TProjectDocument real{shell, shell, realFiles, store};
    real.Commands().ReadCreateSettings("editor", folder.Path().string());
    real.Commands().Start(nullptr, folder.Path().string());
    const std::string pier = folder.File("pier.qn8d");
    std::filesystem::copy_file(QUARN_SOURCE_DIR "/tests/fixtures/sampleA_english.qn8d", pier);
    std::filesystem::copy_file(QUARN_SOURCE_DIR "/tests/graphics/fixtures/english_asd_two_diameters.qn8p",
                               folder.File("pier.qn8p"));
    // The same project under another name, never run.
    const std::string fresh = folder.File("fresh.qn8d");
    std::filesystem::copy_file(pier, fresh);

    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"open", [&] { real.Commands().OpenFileName(fresh, 1); }},
        {"new", [&] { real.Commands().OpenNewFile(); }},
        {"drop", [&] { real.Commands().FileDropped(fresh); }},
        {"batch",
         [&] {
             std::vector<std::string> messages;
             static_cast<IBatchHost&>(real).OpenProjectForBatch(fresh, messages);
         }},
    };
    for (const auto& [label, replace] : ways) {
        real.Commands().OpenFileName(pier, 1);
        TGraphPlot& combined = real.Plots().Plot(TPlotCatalogue::pltCombine);
        ASSERT_EQ(combined.LineCount(), 3) << label;
        combined.Lines(0).SetActive(false);  // "Skin Friction" switched off
        combined.WidthLine = 2;
        TGraphPlot& chart = real.Plots().Chart(0);
        chart.SetLineCount(3);  // as a design-chart run leaves it
        chart.SetCount(4);

        replace();
        EXPECT_FALSE(real.Results().ShowOutput) << label;
        for (int n = 1; n <= TPlotCatalogue::PlotCount; ++n)
            EXPECT_EQ(real.Plots().Plot(n).LineCount(), 0) << label << " plot " << n;
        EXPECT_EQ(combined.WidthLine, 2) << label;  // a display choice stays

        // Back to the project that was run: its curves again, every one of them active.
        real.Commands().OpenFileName(pier, 1);
        ASSERT_EQ(combined.LineCount(), 3) << label;
        EXPECT_TRUE(combined.Lines(0).Active()) << label;
        EXPECT_EQ(real.Plots().Chart(0).LineCount(), 0) << label;
    }
}

TEST_F(ProjectCommandsTest, TheBatchOpensThroughTheDocument)
{
    start();
    IBatchHost& batch = document;
    const std::string path = project("batch/pier.qn8d", "Batch pier");
    const int hides = shell.hideAlls;
    std::vector<std::string> readerMessages;
    EXPECT_TRUE(batch.OpenProjectForBatch(path, readerMessages));
    EXPECT_TRUE(readerMessages.empty());
    EXPECT_EQ(files.log.back(), "current " + path);
    EXPECT_EQ(shell.caption, "QUARN 2017.8.12 - Pier.qn8d");
    EXPECT_EQ(commands.Settings.CurDir, folder.File("batch"));
    EXPECT_GT(shell.hideAlls, hides);
    EXPECT_EQ(commands.Settings.Recent.NumberPrevFile(), 0);  // a batch file is no recent file
    EXPECT_EQ(batch.RunProject().FileName, path);

    // Nothing read: a new project is open.
    const std::string bad = folder.Make("batch/bad.qn8d", "throw\r\n");
    EXPECT_FALSE(batch.OpenProjectForBatch(bad, readerMessages));
    EXPECT_EQ(commands.Project().FileName, "NewQuarn.qn8d");
    // The batch logs the reader's message; nothing is shown.
    EXPECT_EQ(readerMessages, std::vector<std::string>{"Unexpected failure in " + bad});
    EXPECT_TRUE(shell.messages.empty());
    // Outside a batch the reader's messages are shown again.
    commands.OpenFileName(bad, 1);
    EXPECT_EQ(shell.messages, std::vector<std::string>{"Unexpected failure in " + bad});
}

// Every path that replaces the project lets the data windows go first: while one refuses, the
// project, its changes and the files stay and nothing is asked; a window that refuses to close
// once released also keeps the project.
TEST_F(ProjectCommandsTest, AWindowThatRefusesKeepsTheProjectOnEveryPath)
{
    start();
    const std::string pier = project("pier.qn8d", "Pier");
    const std::string other = project("other/other.qn8d", "Other");
    commands.OpenFileName(pier, 1);
    commands.UpdatePrevFile(other);
    IBatchHost& batch = document;
    struct Path {
        const char* what;
        std::function<bool()> replace;  // whether the path went on
    };
    const std::vector<Path> paths = {
        {"new", [&] { commands.FileNew(); return true; }},
        {"open", [&] { shell.opens = {TOpenChoice{other, 1}}; commands.FileOpen(); return true; }},
        {"recent", [&] { commands.OpenRecentFile(0); return true; }},
        {"drop", [&] { commands.FileDropped(other); return true; }},
        {"batch", [&] { return batch.ConfirmAction(); }},
    };
    for (const bool atClose : {false, true}) {
        for (const Path& path : paths) {
            SCOPED_TRACE(std::string(path.what) + (atClose ? ", refused at closing" : ", refused at release"));
            if (commands.Project().FileName != pier)
                commands.OpenFileName(pier, 1);
            commands.Project().Title = "Edited";
            document.SetDataChanged(true);
            shell.refuseRelease = !atClose;
            shell.refuseClose = atClose;
            const std::size_t reads = files.log.size();
            // Refused at closing, the save question comes first; cancelling it changes nothing.
            if (atClose)
                shell.answers = {TSaveAnswer::No};
            const bool wentOn = path.replace();
            EXPECT_EQ(commands.Project().FileName, pier);
            EXPECT_EQ(commands.Project().Title, "Edited");
            EXPECT_TRUE(document.DataChanged());
            EXPECT_EQ(files.log.size(), reads);
            if (std::string(path.what) == "batch") {
                EXPECT_FALSE(wentOn);
            }
            // Refused at release nothing is asked (an unscripted question fails); refused at
            // closing the question came first.
            EXPECT_TRUE(shell.answers.empty());
            shell.answers.clear();
            shell.opens.clear();
            shell.refuseRelease = shell.refuseClose = false;
        }
    }
    // Let go, each path replaces the project.
    shell.answers = {TSaveAnswer::No};
    commands.FileDropped(other);
    EXPECT_EQ(commands.Project().FileName, other);
    shell.answers.clear();
    EXPECT_TRUE(batch.ConfirmAction());
}

TEST_F(ProjectCommandsTest, OlderFilesGetTheDefaultSettlements)
{
    start();
    commands.Project().SetUnits(2);
    commands.OpenFileName(project("b.qnd"), 2);
    EXPECT_EQ(commands.Project().PDSETT[1], 0.25L);  // InitPDSET of an English project
}

TEST_F(ProjectCommandsTest, AnyReaderFailureLeavesAUsableNewProject)
{
    start();
    const std::string bad = folder.Make("bad.qn8d", "throw\r\n");
    commands.OpenFileName(bad, 1);
    ASSERT_TRUE(commands.HasProject());
    EXPECT_EQ(commands.Project().FileName, "NewQuarn.qn8d");
    EXPECT_EQ(shell.caption, "QUARN 2017.8.12 - NewQuarn.qn8d");
    EXPECT_EQ(shell.messages, std::vector<std::string>{"Unexpected failure in " + bad});
    EXPECT_EQ(commands.Settings.Recent.NumberPrevFile(), 0);

    // An input error is the reader's own: it shows it and keeps what it read.
    shell.messages.clear();
    const std::string truncated = folder.Make("short.qn8d", "Short\r\n1\r\n");
    commands.OpenFileName(truncated, 1);
    EXPECT_EQ(shell.messages,
              (std::vector<std::string>{"This file either invalid or incomplete.", PartialProjectMessage(truncated)}));
    EXPECT_EQ(shell.caption, "QUARN 2017.8.12 - Short.qn8d (read only in part)");
    EXPECT_EQ(commands.Project().FileName, truncated);
    EXPECT_EQ(commands.Project().Title, "Short");
    EXPECT_EQ(commands.Settings.Recent.PrevFile(0), truncated);

    // What was read is only part of the file: Save asks for a name before replacing it.
    shell.saves = {std::nullopt};
    EXPECT_FALSE(commands.FileSave());
    EXPECT_EQ(shell.saveProposed, "short.qn8d");
    EXPECT_EQ(files.log.back(), "current " + truncated);  // nothing written
    EXPECT_EQ(test::ReadWholeFile(truncated), "Short\r\n1\r\n");
}

// Save As of a project read only in part refuses the file it came from, by any spelling of
// its name, and writes elsewhere; the mark leaves the caption once the project is saved.
TEST_F(ProjectCommandsTest, PartialProjectIsNeverSavedOverItsFile)
{
    const std::string truncated = folder.Make("short.qn8d", "Short\r\n1\r\n");
    start(&truncated);
    // At start-up too the file is named.
    EXPECT_EQ(shell.messages.back(), PartialProjectMessage(truncated));
    shell.messages.clear();
    const std::string sameByAnotherName = folder.File("sub/../short.qn8d");
    std::filesystem::create_directories(folder.File("sub"));
    for (const std::string& chosen : {truncated, sameByAnotherName}) {
        shell.saves = {chosen};
        commands.filesaved = true;
        EXPECT_FALSE(commands.FileSaveAs()) << chosen;
        EXPECT_FALSE(commands.filesaved);
        EXPECT_EQ(shell.messages, std::vector<std::string>{PartialSaveRefusedMessage(truncated)}) << chosen;
        EXPECT_EQ(test::ReadWholeFile(truncated), "Short\r\n1\r\n");
        EXPECT_EQ(commands.Project().FileName, truncated);
        shell.messages.clear();
    }
    EXPECT_EQ(files.log, std::vector<std::string>{"current " + truncated});
    // Save goes through Save As too, with the same refusal.
    shell.saves = {truncated};
    EXPECT_FALSE(commands.FileSave());
    EXPECT_EQ(shell.messages.size(), 1u);

    const std::string other = folder.File("short copy.qn8d");
    shell.saves = {other};
    EXPECT_TRUE(commands.FileSaveAs());
    EXPECT_EQ(files.log.back(), "write " + other);
    EXPECT_EQ(shell.caption, "QUARN 2017.8.12 - Short copy.qn8d");
    EXPECT_EQ(test::ReadWholeFile(truncated), "Short\r\n1\r\n");
}

TEST_F(ProjectCommandsTest, SaveGoesThroughSaveAsForNewAndOlderProjects)
{
    start();
    shell.saves = {std::nullopt};
    commands.filesaved = true;
    EXPECT_FALSE(commands.FileSave());
    EXPECT_EQ(commands.Project().FileName, "NewQuarn.qn8d");
    EXPECT_TRUE(files.log.empty());
    EXPECT_FALSE(commands.filesaved);
    EXPECT_EQ(shell.saveTitle, "Save NewQuarn.qn8d As");

    const std::string target = folder.File("pier.qn8d");
    shell.saves = {target};
    const int hides = shell.hideAlls;
    shell.results = {true, true, true, true};
    const int writesBefore = store.writes;
    EXPECT_TRUE(commands.FileSave());
    EXPECT_EQ(files.log, std::vector<std::string>{"write " + target});
    EXPECT_EQ(shell.caption, "QUARN 2017.8.12 - Pier.qn8d");
    EXPECT_EQ(commands.Settings.Recent.PrevFile(0), target);
    EXPECT_GT(store.writes, writesBefore);
    EXPECT_GT(shell.hideAlls, hides);
    EXPECT_FALSE(shell.results.ShowOutput);

    // A current-version project is written in place, whatever the letter case of its
    // extension and even when it carries the default name in a folder.
    EXPECT_TRUE(commands.FileSave());
    EXPECT_EQ(files.log.back(), "write " + target);
    for (const char* name : {"upper.Qn8D", "NewQuarn.qn8d"}) {
        commands.OpenFileName(project(name), 1);
        EXPECT_TRUE(commands.FileSave());
        EXPECT_EQ(files.log.back(), "write " + folder.File(name));
    }

    const std::string older = project("old.qnd");
    commands.OpenFileName(older, 2);
    shell.saves = {folder.File("old.qn8d")};
    EXPECT_TRUE(commands.FileSave());
    EXPECT_EQ(shell.saveProposed, "old.qn8d");
    EXPECT_EQ(files.log.back(), "write " + folder.File("old.qn8d"));
    EXPECT_EQ(test::ReadWholeFile(older), "Pier\r\n1\r\n2\r\n1\r\n");  // never overwritten
}

TEST_F(ProjectCommandsTest, FileDialogsStartInTheProjectsFolderAndSaveAsMovesIt)
{
    start();
    const std::string home = folder.Path().string() + "/";
    // A project never saved: the last folder used.
    shell.opens = {std::nullopt};
    commands.FileOpen();
    EXPECT_EQ(shell.initialFolder, home);

    // Saved into another folder: that folder is the project's and the remembered one.
    std::filesystem::create_directories(folder.File("elsewhere"));
    const std::string moved = folder.File("elsewhere/pier.qn8d");
    shell.saves = {moved};
    EXPECT_TRUE(commands.FileSaveAs());
    EXPECT_EQ(shell.initialFolder, home);
    EXPECT_EQ(commands.Settings.CurDir, folder.File("elsewhere"));
    EXPECT_EQ(store.values["Directory"], folder.File("elsewhere"));
    shell.saves = {std::nullopt};
    commands.FileSaveAs();
    EXPECT_EQ(shell.initialFolder, folder.File("elsewhere"));
    shell.opens = {std::nullopt};
    commands.FileOpen();
    EXPECT_EQ(shell.initialFolder, folder.File("elsewhere"));

    // The project's folder wins over a remembered one elsewhere; a folder that is gone
    // gives way to the remembered one.
    commands.Settings.CurDir = home;
    shell.opens = {std::nullopt};
    commands.FileOpen();
    EXPECT_EQ(shell.initialFolder, folder.File("elsewhere"));
    std::filesystem::remove_all(folder.File("elsewhere"));
    shell.opens = {std::nullopt};
    commands.FileOpen();
    EXPECT_EQ(shell.initialFolder, home);
}

TEST_F(ProjectCommandsTest, WriteFailureReachesTheCaller)
{
    start();
    commands.OpenFileName(project("a.qn8d"), 1);
    files.failWrites = true;
    EXPECT_THROW(commands.FileSave(), EInOutError);
}

TEST_F(ProjectCommandsTest, RecentAndDroppedFilesOpenByExtension)
{
    start();
    const std::string a = project("one/a.qn8d");
    const std::string b = project("two/b.qnd");
    commands.OpenFileName(a, 1);
    commands.OpenFileName(b, 2);
    commands.OpenRecentFile(1);
    EXPECT_EQ(files.log.back(), "current " + a);
    EXPECT_EQ(commands.Settings.Recent.PrevFile(0), a);

    files.log.clear();
    const std::string text = folder.Make("three/notes.txt", "x");
    commands.FileDropped(text);
    EXPECT_TRUE(files.log.empty());
    EXPECT_EQ(commands.Settings.CurDir, folder.File("three"));

    commands.FileDropped(b);
    EXPECT_EQ(files.log.back(), "older " + b + " previous");
    EXPECT_EQ(commands.Settings.CurDir, folder.File("two"));

    // A dropped file while changes are pending and the user cancels: nothing moves.
    document.SetDataChanged(true);
    shell.answers = {TSaveAnswer::Cancel};
    commands.FileDropped(a);
    EXPECT_EQ(commands.Settings.CurDir, folder.File("two"));
}

}  // namespace
}  // namespace quarn
