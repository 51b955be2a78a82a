#pragma once
// What keeps runs apart. Every run works in a private scratch folder of its own, so that any
// number of them may run at once, even of projects in one folder, and none writes a file of
// the project's folder but its lock and, once it has completed, its results; a lock beside
// the project refuses a second run of the same project (the program's and the command line's)
// while one is going on.

#include <sys/stat.h>

#include <functional>
#include <optional>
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

// A relative TMPDIR ("tmp", a folder of the current one) made absolute against the current
// directory: the programs call this at their start, before a project's folder or a run's
// scratch folder is made current, where the same name would mean another folder.
void MakeTemporaryFolderAbsolute();

// The prefix of the scratch folders' names under the temporary folder.
inline constexpr const char* kRunFolderPrefix = "quarn-run-";

// Removes the scratch folders under base left by runs whose process no longer runs and that
// are older than a minute (a folder of a process of the same number elsewhere is younger).
void RemoveDeadRunFolders(const std::string& base);

// Whether the text holds a control character: a C0 one (a line feed, a tab, ESC...), DEL, or
// a C1 one in its UTF-8 form.
bool HoldsControlCharacter(const std::string& text);
// A name (or a line holding names) as printed: each run of control characters shown as the
// shell writes it and as ls quotes it, $'\n' for a line feed, $'\t' a tab, $'\r' a carriage
// return, $'\NNN' (octal) for the others, ESC as $'\033', so "x<LF>y" prints as x$'\n'y; the
// rest as it is. A text without one is returned as it is. The files are still found by their
// real names: this is for the user's eyes only (quarn's lines, the batch log).
std::string ShownName(const std::string& text);
// The file name as ShownName shows it when it holds a control character; empty when it has
// none. Such a name cannot be handed to the library.
std::string ControlCharactersShown(const std::string& fileName);

// The name of the lock of a project file: beside it, its name without its extension, as the
// results are named, and ".qn8d.lock" (PROJECT.qn8d.lock; p.QN8D, whose results are those of
// p.qn8d, takes the same lock).
std::string RunLockFileName(const std::string& projectFile);
// The name of the marker beside a project while its results are being placed: as the lock's,
// with ".qn8d.placing".
std::string ResultsPlacingFileName(const std::string& projectFile);

// Why a run of the project cannot make its files beside it: the longest name it makes there
// (a temporary file beside a result, the lock, the placing marker) is longer than the folder
// allows; nothing when every one fits. results are the places of the run's results.
std::optional<std::string> RunFileNameTooLong(const std::string& projectFile, const std::vector<std::string>& results);

// Why a run may not change a file it finds in a place of its own (its lock, its placing marker,
// a marked temporary file): it is no regular file, it has other names (a hard link, whose other
// names would change too), or it belongs to another user. What follows the file's name in a
// message ("is not a file", "belongs to another user (NAME)") and what the user can do;
// nothing when the run may change it.
struct TChangeRefusal {
    std::string What;
    std::string Remedy;
};
std::optional<TChangeRefusal> RefusedForChange(const struct stat& info);

// Holds the lock of a project for the life of the object: the lock file beside it, locked by
// this process (a file left by a run that was killed does not hold the lock) and removed when
// the object goes. The lock file is never opened through a link, and one that is no file (a
// link, a FIFO, a folder), a file with other names (a hard link) or a file of another user is
// refused: it is never truncated or written. What the lock writes goes through the open file.
class TProjectRunLock {
public:
    explicit TProjectRunLock(const std::string& projectFile);
    ~TProjectRunLock();
    TProjectRunLock(const TProjectRunLock&) = delete;
    TProjectRunLock& operator=(const TProjectRunLock&) = delete;

    bool Held() const { return fHeld; }
    // The lock file could not be made or locked (a read-only folder, a link in its place...):
    // no other run holds it.
    bool NotMade() const { return fNotMade; }
    // Why the lock was not taken, for the user; nothing when it is held.
    const std::optional<std::string>& Refusal() const { return fRefusal; }

private:
    std::string fFile;
    int fFd = -1;
    bool fHeld = false;
    bool fNotMade = false;
    std::optional<std::string> fRefusal;
};

// Called after each step of the placing that the disk keeps (a new file whole beside its
// place, the marker, a rename, the marker removed); a test stops the process there.
using TPlacingStep = std::function<void()>;

// The results of a run (report, plot data, run notes, t-z data, the kept fixed-name files)
// written in a scratch folder, put beside the project when the run has completed: each goes
// to a temporary file beside its place; when all are whole on disk, a marker beside the
// project names them, they are renamed over the earlier ones and the marker is removed. A
// run killed before the marker leaves the earlier results, one killed after it a marked set
// that CompleteResultsPlacing finishes. A place that is a link or no file is refused; a
// result the run did not write is left as it is. The marker names each temporary file and its
// place; it is refused when it is a link, no file, a file with other names or another user's.
// Returns why they could not be placed, nothing when they were.
std::optional<std::string> PlaceRunResults(const std::string& projectFile, const std::vector<std::string>& staged,
                                           const std::vector<std::string>& places, const TPlacingStep& step = {});

// Finishes a placing of the project's results that was stopped (its marker is there): the
// temporary files it names that are still there are renamed over their places, among
// places only, and the marker is removed. A temporary file takes its place's access rights
// through the open file; one that is a link, another user's or has other names is left. The
// caller holds the project's lock. Returns why it could not be finished (the marker then
// stays), nothing when it was or none was pending.
std::optional<std::string> CompleteResultsPlacing(const std::string& projectFile,
                                                  const std::vector<std::string>& places,
                                                  const TPlacingStep& step = {});

// At the opening of a project: a stopped placing of its results is completed when no run of
// the project is going on (which would complete it itself), so the results read are one run's.
void CompleteStoppedPlacing(const std::string& projectFile);

}  // namespace quarn
