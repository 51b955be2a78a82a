#pragma once
// What the project document asks of the window that shows it (its caption, result
// buttons, child windows and 3-D commands) and of the user (prompts and file dialogs).

#include "app/core/run/result_flags.h"

#include <optional>
#include <string>

namespace quarn {

enum class TSaveAnswer { Yes, No, Cancel };

// The answer to a project file changed on disk since the program last read or wrote it: take
// the file as it is now (read again, the windows show it), write the project over it, or
// cancel the command.
enum class TChangedFileAnswer { TakeFile, WriteOver, Cancel };

// The question of a project file changed on disk, and its three buttons.
inline std::string ChangedFileQuestion(const std::string& fileName)
{
    return "The project file " + fileName + " was changed on disk since the program last read or saved it.\r"
           "Take the file as it is now (the changes made here since are dropped), write this project over it, "
           "or cancel?";
}
inline constexpr const char* kTakeFileButton = "Take the File";
inline constexpr const char* kWriteOverButton = "Write Over It";

// The open dialog's answer: the file and the filter index (from 1) it was chosen through.
struct TOpenChoice {
    std::string FileName;
    int FilterIndex = 1;
};

class IShellView {
public:
    virtual ~IShellView() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    // Enables "View Output" by ReportExists, the result plots by ShowOutput and the t-z
    // and Q-w buttons by ShowOutput and showtzcurves.
    virtual void ShowResultCommands(const TResultFlags& flags) = 0;
    // Closes every child window; false when one refused to close (it stays, after its own
    // message).
    virtual bool HideAll() = 0;
    // Before the project is replaced: the active child window writes its entries back and
    // every other one checks its own; false while one refuses, after that window's one
    // message (it is brought forward).
    virtual bool ReleaseChildWindows() = 0;
    // Shows or hides the "Show 3D View" menu and the seven 3-D tool buttons.
    virtual void Set3DViewCommandsVisible(bool visible) = 0;
    // Open dialogs that show unit-dependent values load them again.
    virtual void ReloadUnitDialogs() = 0;
    // Another project is open (New, Open, a batch's file, the new project after a batch):
    // the windows still open show it.
    virtual void ProjectReplaced() {}
};

// The main window's prompts and file dialogs; tests answer them from a script.
class IShellDialogs {
public:
    virtual ~IShellDialogs() = default;
    // "Do you want to save any changes?" with Yes, No and Cancel.
    virtual TSaveAnswer AskSaveChanges() = 0;
    virtual std::optional<TOpenChoice> ChooseProjectToOpen(const std::string& initialFolder) = 0;
    // The chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> ChooseProjectToSave(const std::string& title, const std::string& initialFolder,
                                                           const std::string& proposedName) = 0;
    // An information box with OK.
    virtual void ShowMessage(const std::string& text) = 0;
    // Before the project is written over its file, when the file changed on disk since the
    // program last read or wrote it: ChangedFileQuestion with kTakeFileButton,
    // kWriteOverButton and Cancel.
    virtual TChangedFileAnswer AskChangedFile(const std::string& fileName) = 0;
    // After a text editor or the PDF viewer did not open a file: text, then the question
    // whether to show the file in the program's read-only window, with Yes and No (true: Yes).
    virtual bool AskShowReadOnly(const std::string& text) = 0;
};

}  // namespace quarn
