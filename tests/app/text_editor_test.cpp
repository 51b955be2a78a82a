// The text editor when none is set (the desktop's handler of plain text when graphical, else
// a common editor on the PATH), the setting as a program and its arguments, the failure box
// and the Windows-1252 text of the read-only window.

#include "app/core/commands/menu_rules.h"
#include "app/core/shell/text_editor.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quarn {
namespace {

const char* const kMousepadEntry = "[Desktop Entry]\nName=Mousepad\nExec=mousepad %U\nTerminal=false\nType=Application\n";
const char* const kVimEntry = "[Desktop Entry]\nName=Vim\nExec=vim %F\nTerminal=true\n";
// Exec with an option, a quoted path and the actions' own Exec lines after the main group.
const char* const kKateEntry = "[Desktop Entry]\r\nExec=\"/opt/kde apps/kate\" -b %U\r\n"
                               "[Desktop Action new]\r\nExec=kate --new\r\nTerminal=true\r\n";

struct TEditorCase {
    const char* what;
    std::string handler;                         // the answer of the desktop's query
    std::map<std::string, std::string> entries;  // desktop entries by file name
    std::set<std::string> onPath;                // programs found (by name, or by path)
    std::string expected;
};

TEST(TextEditorChoice, DesktopHandlerWhenGraphicalElseFirstCommonEditor)
{
    const std::vector<TEditorCase> cases = {
        {"handler graphical", "mousepad.desktop\n", {{"mousepad.desktop", kMousepadEntry}}, {"mousepad", "gedit"},
         "/usr/bin/mousepad"},
        {"handler with options and a path", "kate.desktop", {{"kate.desktop", kKateEntry}}, {"/opt/kde apps/kate"},
         "\"/opt/kde apps/kate\" -b"},
        {"handler in a terminal", "vim.desktop", {{"vim.desktop", kVimEntry}}, {"vim", "geany", "pluma"},
         "/usr/bin/pluma"},
        {"handler whose program is gone", "mousepad.desktop", {{"mousepad.desktop", kMousepadEntry}}, {"kwrite"},
         "/usr/bin/kwrite"},
        {"handler without an entry", "gone.desktop", {}, {"leafpad"}, "/usr/bin/leafpad"},
        {"no handler, list in order", "", {}, {"geany", "gedit", "xed"}, "/usr/bin/gedit"},
        {"none found", "vim.desktop", {{"vim.desktop", kVimEntry}}, {"vim", "nano"}, ""},
        {"nothing at all", "", {}, {}, ""},
    };
    for (const TEditorCase& c : cases) {
        TEditorDesktop desktop;
        desktop.TextHandler = [&] { return c.handler; };
        desktop.ReadDesktopEntry = [&](const std::string& file) {
            const auto it = c.entries.find(file);
            return it == c.entries.end() ? std::string() : it->second;
        };
        desktop.FindProgram = [&](const std::string& program) {
            if (!c.onPath.count(program))
                return std::string();
            return program.front() == '/' ? program : "/usr/bin/" + program;
        };
        EXPECT_EQ(ChooseTextEditor(desktop), c.expected) << c.what;
    }
    // A desktop that answers nothing at all.
    EXPECT_EQ(ChooseTextEditor(TEditorDesktop{}), "");
}

TEST(TextEditorChoice, DesktopEntryKeysOfTheMainGroupOnly)
{
    const TDesktopEntry kate = ParseDesktopEntry(kKateEntry);
    EXPECT_FALSE(kate.Terminal);
    EXPECT_EQ(kate.Exec, (std::vector<std::string>{"/opt/kde apps/kate", "-b"}));
    EXPECT_TRUE(ParseDesktopEntry(kVimEntry).Terminal);
    // "%%" is a percent sign; a field code inside a word goes; comments are skipped.
    const TDesktopEntry odd = ParseDesktopEntry("# Exec=no\n[Desktop Entry]\nExec=ed --mark=50%% --file=%f\n");
    EXPECT_EQ(odd.Exec, (std::vector<std::string>{"ed", "--mark=50%", "--file="}));
    EXPECT_TRUE(ParseDesktopEntry("Exec=ed\n").Exec.empty());  // outside any group
}

TEST(TextEditorSetting, SplitIntoProgramAndArguments)
{
    const auto isFile = [](const std::string& path) { return path == "/opt/My Editor/edit"; };
    struct TCase {
        std::string setting;
        std::vector<std::string> expected;
    };
    const std::vector<TCase> cases = {
        {"/usr/bin/mousepad", {"/usr/bin/mousepad"}},
        {"/opt/My Editor/edit", {"/opt/My Editor/edit"}},  // an existing path with a blank
        {" kate  -b ", {"kate", "-b"}},
        {"\"/opt/My Editor/edit\" --read \"a \\\"b\\\"\"", {"/opt/My Editor/edit", "--read", "a \"b\""}},
        {"ed \"\"", {"ed", ""}},
        {"", {}},
        {"   ", {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SplitEditorCommand(c.setting, isFile), c.expected) << c.setting;
    // What JoinEditorCommand writes reads back the same.
    const std::vector<std::string> arguments = {"/opt/kde apps/kate", "-b", "say \"hi\"", "back\\slash", ""};
    EXPECT_EQ(SplitEditorCommand(JoinEditorCommand(arguments), {}), arguments);
}

TEST(TextEditorMessages, PartMessageFirstThenFileReasonAndWhereTheEditorIsSet)
{
    for (const TEditorFailure failure : {TEditorFailure::NotSet, TEditorFailure::NotStarted, TEditorFailure::Failed}) {
        const std::string text = EditorFailureText("/p/sand.qn8o", "/usr/bin/gedit", failure);
        EXPECT_EQ(text.rfind("An error occurred in running the Word Processor\r", 0), 0u) << text;
        EXPECT_NE(text.find("/p/sand.qn8o"), std::string::npos);
        EXPECT_NE(text.find("Data > Control Options"), std::string::npos);
        EXPECT_EQ(text.find("/usr/bin/gedit") != std::string::npos, failure != TEditorFailure::NotSet) << text;
    }
    EXPECT_NE(EditorFailureText("a", "", TEditorFailure::NotSet).find("No text editor"), std::string::npos);
    EXPECT_NE(EditorFailureText("a", "e", TEditorFailure::Failed).find("stopped at once"), std::string::npos);
    const std::string manual = ManualNotOpenedText("/opt/quarn/Quarn 2017 Users Manual.pdf");
    EXPECT_NE(manual.find("\"/opt/quarn/Quarn 2017 Users Manual.pdf\""), std::string::npos) << manual;
}

TEST(TextEditorWindowText, Windows1252Decoded)
{
    EXPECT_EQ(Windows1252ToUtf8("Plain 1.5 ft\r\n"), "Plain 1.5 ft\r\n");
    EXPECT_EQ(Windows1252ToUtf8("\xB0 \xB2 \xE9 \xFF"), "\u00B0 \u00B2 \u00E9 \u00FF");
    EXPECT_EQ(Windows1252ToUtf8("\x80\x93x\x94\x96\x99\x9F"), "\u20AC\u201Cx\u201D\u2013\u2122\u0178");
    // The five bytes without a character.
    EXPECT_EQ(Windows1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Windows1252ToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace quarn
