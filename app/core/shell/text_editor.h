#pragma once
// The text editor that opens the project file, the report and the run notes: which one the
// desktop offers when the user has set none, how its setting becomes a program and its
// arguments (never a shell command), and how a Windows-1252 text is shown when no editor
// could open it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// The messages of the text-editor and manual commands.
inline constexpr const char* kEditorFailedMessage = "An error occurred in running the Word Processor";
// "The file ... does not exist." naming the file.
std::string MissingFileMessage(const std::string& path);
// The editor's failure box, naming the file it was to open.
std::string EditorFailedMessage(const std::string& path);

// What a desktop entry (a ".desktop" file) says about its program.
struct TDesktopEntry {
    bool Terminal = false;           // runs in a terminal ("Terminal=true")
    std::vector<std::string> Exec;   // the "Exec" line's program and arguments, field codes removed
};
// The [Desktop Entry] group's Terminal and Exec keys of an entry's text.
TDesktopEntry ParseDesktopEntry(std::string_view text);

// The graphical text editors looked for on the PATH, in this order, when the desktop's
// handler of plain text is not a graphical program.
const std::vector<std::string>& CommonTextEditors();

// What the desktop answers; each empty when it does not know.
struct TEditorDesktop {
    // The desktop entry's file name of the handler of text/plain ("mousepad.desktop").
    std::function<std::string()> TextHandler;
    // The text of a desktop entry found by its file name.
    std::function<std::string(const std::string& desktopFile)> ReadDesktopEntry;
    // The full path of a program found on the PATH (or given with a path and executable).
    std::function<std::string(const std::string& program)> FindProgram;
};

// The editor to use when none is set: the desktop's handler of plain text when it is a
// graphical program, else the first common editor found on the PATH; empty when none.
// The answer is a command as the setting holds it (program path, then arguments).
std::string ChooseTextEditor(const TEditorDesktop& desktop);

// The editor setting as a program and its arguments: the whole text when it names an
// existing file (a path may hold blanks), else split at blanks with double quotes grouping.
std::vector<std::string> SplitEditorCommand(const std::string& setting,
                                            const std::function<bool(const std::string&)>& isFile);
// One command text of a program and its arguments, as SplitEditorCommand reads it back.
std::string JoinEditorCommand(const std::vector<std::string>& arguments);

// Where the user sets the editor.
inline constexpr const char* kEditorSettingPlace = "The text editor is set in Data > Control Options (Text Editor).";
// Why the editor did not open a file.
enum class TEditorFailure { NotSet, NotStarted, Failed };
// The failure box: the message "An error occurred in running the Word Processor", the
// file, what went wrong and where the editor is set.
std::string EditorFailureText(const std::string& path, const std::string& editor, TEditorFailure failure);
// The question that follows it: show the file in the program's own read-only window?
inline constexpr const char* kShowReadOnlyQuestion = "Show the file in a read-only window of the program?";

// The question that follows a manual that no viewer opened (or that is missing): show it
// in the program's own window?
inline constexpr const char* kShowManualQuestion = "Show the manual in a window of the program?";
// The box of a manual that no viewer opened, naming the file.
std::string ManualNotOpenedText(const std::string& path);

// A Windows-1252 text as UTF-8; the five bytes that code page leaves undefined become U+FFFD.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace quarn
