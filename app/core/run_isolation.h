#pragma once
// What keeps runs apart. A run of the command line works in a private scratch folder of its
// own, so that any number of them may run at once, even of projects in one folder; a lock
// beside the project refuses a second run of the same project (the program's and the command
// line's) while one is going on.

#include <string>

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
// when the object goes.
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
    // Why the lock was not taken, for the user; empty when it is held.
    const std::string& Refusal() const { return fRefusal; }

private:
    std::string fFile;
    int fFd = -1;
    bool fHeld = false;
    std::string fRefusal;
};

}  // namespace quarn
