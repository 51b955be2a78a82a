#pragma once
// The main window's project commands: New, Open, Save, Save As, the save-changes guard,
// opening by name (command line, recent files, dropped files) and the remembered settings.

#include "app/core/document/project_files.h"
#include "app/core/shell/shell_settings.h"

#include <optional>
#include <string>

namespace quarn {

class TProgramData;
class TProjectDocument;

// Follows the caption of a project read only in part.
inline constexpr const char* kPartialProjectCaptionMark = " (read only in part)";
// Shown after a project was read only in part, naming its file.
std::string PartialProjectMessage(const std::string& fileName);
// Shown when Save As is given the file that a project read only in part came from.
std::string PartialSaveRefusedMessage(const std::string& fileName);

// The commands work on the document that carries them: its project, tables and result
// flags, its window (caption, result buttons, child windows) and its dialogs.
class TProjectCommands {
public:
    TProjectCommands(TProjectDocument& document, IProjectFiles& files, ISettingsStore& store);
    TProjectCommands(const TProjectCommands&) = delete;
    TProjectCommands& operator=(const TProjectCommands&) = delete;

    // The document's project; valid from Start on.
    TProgramData& Project() const;
    bool HasProject() const;

    TShellSettings Settings;
    // Set by the run before it saves, cleared when a Save As is cancelled.
    bool filesaved = false;

    // Creation: the editor and the folder (defaults when not stored); then showing: the
    // recent files, the project of the first argument (resolved against startFolder) or a
    // new one, the caption and the LRFD columns.
    void ReadCreateSettings(const std::string& defaultWordProcessor, const std::string& programFolder);
    void Start(const std::string* firstArgument, const std::string& startFolder);

    // False when the user cancelled: either at the question, or in a Save As that the
    // answer Yes led to.
    bool ConfirmAction();
    // Before the project is replaced (New, Open, a recent or dropped file, a batch): the data
    // windows write their entries back, then the save-changes guard. False, the project and
    // its windows staying, while a window refuses its entry (its message shown once) or when
    // the user cancelled.
    bool ReleaseProject();
    void FileNew();
    // A new project without asking (after a batch run).
    void OpenNewFile();
    void FileOpen();
    // Replaces the project by the one read from fileName with the reader of filter: an
    // open-dialog filter index, where "All Files" reads by the file's extension. True when
    // the file's project is open (read whole or in part).
    bool OpenFileName(const std::string& fileName, int filter);
    // A project of a batch run, read as the current version: its folder becomes the
    // current one, the caption names it. False when the file could not be read whole (a new
    // project is open when nothing could be read).
    bool OpenFileBatch(const std::string& fileName);
    // True when the project was written; false when a Save As was cancelled. A project never
    // saved, read from an older version or read only in part goes through Save As. When the
    // file changed on disk since it was last read or written here (an editor's save), the
    // user is asked first: taking the file reads it again (true when it was read whole: the
    // file then holds the project), writing over it saves, cancelling returns false. A file
    // removed meanwhile is written again without a question.
    bool FileSave();
    // Refuses, with a message, the file that a project read only in part was read from.
    bool FileSaveAs();

    // Where a file dialog starts: the folder of the project's file when it has one that
    // exists, else the last folder used (CurDir).
    std::string DialogFolder() const;

    // Recent file index (from 0) of the File menu.
    void OpenRecentFile(int index);
    // A file dropped on the main window: its folder becomes the current one.
    void FileDropped(const std::string& path);
    // Closing the main window: the save-changes guard.
    bool CloseQuery() { return ConfirmAction(); }
    // Closing: the settings are written.
    void Closing() { UpdateRegister(); }

    void UpdatePrevFile(const std::string& newfile);
    void UpdateRegister();

    // Result commands reset, shared with the run.
    void ResetResultCommands();
    // The layer table's two LRFD resistance-factor columns by the project's design method:
    // shown for LRFD (NLRFD 1), hidden for ASD (2), left as they are for any other value.
    // The design-method command and every replacement of the project go through it.
    void ApplyLrfdColumns();

private:
    // The main window's caption, marked when the project was read only in part.
    std::string caption() const;
    // False when a child window refused to close: the project stays.
    bool replaceByNewProject();
    // Read: the file's project is open; Failed: the reader failed outright (a new project is
    // open); Kept: a child window refused to close and the project stays.
    enum class TReplaced { Read, Failed, Kept };
    TReplaced replaceByFile(const std::string& path, int filter);
    void readProject(const std::string& fileName, int filter);
    void afterReplace();
    void changeFolder(const std::string& folder);

    // The project file's bytes once it has been read or written here; nothing for a project
    // that has none (new, or its file unread).
    void rememberFile();
    // Whether the project's file still holds what it held when it was last read or written.
    bool fileChangedOnDisk() const;
    bool takeChangedFile();

    TProjectDocument& fDocument;
    IProjectFiles& fFiles;
    ISettingsStore& fStore;
    // What the project's file held when it was last read or written, and its name then.
    std::optional<std::string> fFileText;
    std::string fFileTextOf;
    // The file the project was read from when it was read only in part.
    std::string fReadInPartFrom;
};

}  // namespace quarn
