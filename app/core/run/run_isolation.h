#pragma once
// What keeps runs apart. A run of the command line works in a private scratch folder of its
// own, so that any number of them may run at once, even of projects in one folder; a lock
// beside the project refuses a second run of the same project (the program's and the command
// line's) while one is going on.

#include <string>
#include <vector>

namespace quarn {

// Puts the current directory back on every path out of the scope.
class TCurrentFolderScope {
public:
    TCurrentFolderScope();
    ~TCurrentFolderScope();
    TCurrentFolderScope(const TCurrentFolderScope&) = delete;
    TCurrentFolderScope& operator=(const TCurrentFolderScope&) = delete;

private:
    std::string fFolder;
};

// A new empty folder under the system's temporary folder, removed with everything in it
// when the object goes. Its name carries the process id; folders of runs whose process has
// ended (a killed run) are removed when a new one is made.
class TPrivateRunFolder {
public:
    TPrivateRunFolder();
    ~TPrivateRunFolder();
    TPrivateRunFolder(const TPrivateRunFolder&) = delete;
    TPrivateRunFolder& operator=(const TPrivateRunFolder&) = delete;

    bool Made() const { return !fFolder.empty(); }
    // With its trailing "/".
    const std::string& Folder() const { return fFolder; }

private:
    std::string fFolder;
};

// The prefix of the scratch folders' names under the temporary folder.
inline constexpr const char* kRunFolderPrefix = "quarn-run-";

// Removes the scratch folders under base left by runs whose process no longer runs and that
// are older than a minute (a folder of a process of the same number elsewhere is younger).
void RemoveDeadRunFolders(const std::string& base);

// The file name with each control character (a line feed, a tab, ...) shown in words
// ("<line feed>"); empty when it has none. Such a name cannot be handed to the library.
std::string ControlCharactersShown(const std::string& fileName);

// The name of the lock of a project file: beside it, its name and ".lock".
std::string RunLockFileName(const std::string& projectFile);

// Holds the lock of a project for the life of the object: the lock file beside it, locked by
// this process (a file left by a run that was killed does not hold the lock) and removed when
// the object goes.
class TProjectRunLock {
public:
    explicit TProjectRunLock(const std::string& projectFile);
    ~TProjectRunLock();
    TProjectRunLock(const TProjectRunLock&) = delete;
    TProjectRunLock& operator=(const TProjectRunLock&) = delete;

    bool Held() const { return fHeld; }
    // The lock file could not be made (a read-only folder...): no other run holds it.
    bool NotMade() const { return fNotMade; }
    // Why the lock was not taken, for the user; empty when it is held.
    const std::string& Refusal() const { return fRefusal; }

private:
    std::string fFile;
    int fFd = -1;
    bool fHeld = false;
    bool fNotMade = false;
    std::string fRefusal;
};

// The results of a run (report, plot data, run notes, t-z data) written in a scratch folder,
// put beside the project when the run has completed: each goes to a temporary file beside its
// place, and only when all are there are they renamed over the earlier ones, so a failure
// leaves the earlier results as they were. A result the run did not write is left as it is.
// Returns why they could not be placed, empty when they were.
std::string PlaceRunResults(const std::vector<std::string>& staged, const std::vector<std::string>& places);

}  // namespace quarn
