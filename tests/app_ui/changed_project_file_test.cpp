// A project file changed on disk since the program read or wrote it (an editor's save, by a
// rename or in place) is never written over without a word: before Run, Save and Exit's save
// one question offers to take the file as it is now, to write over it, or to cancel. A file
// removed meanwhile is written again without one, and an unchanged file asks nothing.

#include "main_form_fixture.h"

#include "app/core/run/run_file_list.h"
#include "data/word_reader.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace quarn::test {
namespace {

namespace fs = std::filesystem;

std::string readWhole(const std::string& path)
{
    std::string text;
    ReadRegularFile(path, text);
    return text;
}

void writeWhole(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// The water table line of sand_clay_english: 10 ft, and the 12 ft an editor saved.
constexpr const char* kTenFeet = "\r\n3 10 60 2.5 3\r\n";
constexpr const char* kTwelveFeet = "\r\n3 12 60 2.5 3\r\n";

std::string withTwelveFeet(std::string text)
{
    const auto at = text.find(kTenFeet);
    if (at != std::string::npos)
        text.replace(at, std::string(kTenFeet).size(), kTwelveFeet);
    return text;
}

// The water table depth the report echoes, as printed ("12.0 FT."), empty without a report.
std::string reportedWaterTable(const std::string& report)
{
    const std::string text = readWhole(report);
    const auto at = text.find("WATER TABLE DEPTH =");
    if (at == std::string::npos)
        return std::string();
    const auto start = text.find_first_not_of(' ', at + 19);
    return text.substr(start, text.find('\r', start) - start);
}

enum class Change { Renamed, InPlace, Removed, None };
enum class Command { Run, Save, Exit };

class ChangedProjectFileTest : public MainFormTest {
protected:
    TRecordingRunUi ui;

    void SetUp() override
    {
        MainFormTest::SetUp();
        runUi = &ui;
        projectFiles = &realFiles;
    }

    // As editors save: a new file renamed over the old one, or the same file written again.
    static void change(const std::string& path, Change how)
    {
        const std::string text = withTwelveFeet(readWhole(path));
        switch (how) {
        case Change::Renamed:
            writeWhole(path + ".new", text);
            fs::rename(path + ".new", path);
            break;
        case Change::InPlace:
            writeWhole(path, text);
            break;
        case Change::Removed:
            fs::remove(path);
            break;
        case Change::None:
            break;
        }
    }

    // The command as the user gives it: from the event loop, which runs on until it is done.
    void give(Command command)
    {
        QEventLoop loop;
        QTimer::singleShot(0, form.get(), [&] {
            switch (command) {
            case Command::Run: trigger("CompRun"); break;
            case Command::Save: trigger("FileSave"); break;
            case Command::Exit: closed = form->close(); break;
            }
            loop.quit();
        });
        loop.exec();
    }
    bool closed = false;
};

TEST_F(ChangedProjectFileTest, ChangedFileAsksBeforeItIsWrittenByTable)
{
    using A = TChangedFileAnswer;
    const struct {
        const char* name;
        Command command;
        Change change;
        std::optional<A> answer;  // none: no question
        bool fileTwelve;          // the file holds the editor's 12 ft afterwards
        const char* reported;     // the report's water table, "" when no report
        bool titleKept;           // the program still shows its own edit
    } cases[] = {
        {"run, renamed, cancel", Command::Run, Change::Renamed, A::Cancel, true, "", true},
        {"run, renamed, take", Command::Run, Change::Renamed, A::TakeFile, true, "12.0 FT.", false},
        {"run, in place, take", Command::Run, Change::InPlace, A::TakeFile, true, "12.0 FT.", false},
        {"run, in place, write over", Command::Run, Change::InPlace, A::WriteOver, false, "10.0 FT.", true},
        {"run, removed", Command::Run, Change::Removed, std::nullopt, false, "10.0 FT.", true},
        {"run, unchanged", Command::Run, Change::None, std::nullopt, false, "10.0 FT.", true},
        {"save, renamed, write over", Command::Save, Change::Renamed, A::WriteOver, false, "", true},
        {"save, in place, cancel", Command::Save, Change::InPlace, A::Cancel, true, "", true},
        {"save, in place, take", Command::Save, Change::InPlace, A::TakeFile, true, "", false},
        {"save, removed", Command::Save, Change::Removed, std::nullopt, false, "", true},
        {"save, unchanged", Command::Save, Change::None, std::nullopt, false, "", true},
        {"exit, renamed, cancel", Command::Exit, Change::Renamed, A::Cancel, true, "", true},
        {"exit, in place, write over", Command::Exit, Change::InPlace, A::WriteOver, false, "", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "p" + std::to_string(++n) + "/sand.qn8d");
        make();
        form->Commands().OpenFileName(path, 1);
        form->show();
        QApplication::processEvents();
        // An edit of the program's own, unsaved.
        form->Project().Title = "Edited in the program";
        form->Document().SetDataChanged(true);
        change(path, c.change);
        dialogs.changedFiles.clear();
        dialogs.changedFileAnswers.clear();
        if (c.answer)
            dialogs.changedFileAnswers.push_back(*c.answer);
        // Exit asks whether to save the changes first.
        if (c.command == Command::Exit)
            dialogs.answers.push_back(TSaveAnswer::Yes);

        give(c.command);

        EXPECT_EQ(dialogs.changedFiles, c.answer ? std::vector<std::string>{path} : std::vector<std::string>{});
        const std::string text = readWhole(path);
        EXPECT_EQ(text.find(kTwelveFeet) != std::string::npos, c.fileTwelve);
        EXPECT_EQ(text.find("Edited in the program") != std::string::npos, !c.fileTwelve);
        EXPECT_EQ(reportedWaterTable(WithExtension(path, ".qn8o")), c.reported);
        if (c.command == Command::Exit) {
            EXPECT_EQ(closed, c.answer != A::Cancel);
        } else {
            EXPECT_EQ(form->Project().Title == "Edited in the program", c.titleKept);
            // Taken, the file is the project shown, with its 12 ft.
            EXPECT_EQ(form->Project().WTD, c.answer == A::TakeFile ? 12.0L : 10.0L);
        }
        // What was written or taken is what the program now knows: a second save asks nothing.
        if (c.command != Command::Exit && c.answer != A::Cancel) {
            dialogs.changedFiles.clear();
            give(Command::Save);
            EXPECT_TRUE(dialogs.changedFiles.empty());
        }
        ui.messages.clear();
        form->Document().SetDataChanged(false);
        form.reset();
    }
}

}  // namespace
}  // namespace quarn::test
