#include "app/core/run/run_isolation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <cstring>
#include <chrono>
#include <system_error>

#include "app/core/run/run_file_list.h"
#include "app/core/run/run_folder.h"
#include "data/file_replace.h"
#include "data/word_reader.h"

namespace fs = std::filesystem;

namespace quarn {

namespace {

std::string hostName()
{
    char name[HOST_NAME_MAX + 1] = "";
    if (gethostname(name, sizeof name) != 0 || name[0] == '\0')
        return "-";
    name[HOST_NAME_MAX] = '\0';
    return name;
}

// The process and machine an open lock file names; false when it names none.
bool lockOwner(int fd, long& pid, std::string& host)
{
    char text[512] = "";
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return false;
    text[n] = '\0';
    std::istringstream words(std::string(text, static_cast<std::size_t>(n)));
    return static_cast<bool>(words >> pid >> host) && pid > 0;
}

// Whose a file is, for a message: the user's name, or their number when it has none.
std::string ownerName(uid_t uid)
{
    if (const struct passwd* entry = getpwuid(uid); entry && entry->pw_name && entry->pw_name[0] != '\0')
        return entry->pw_name;
    return "user " + std::to_string(uid);
}

// The same file: the one open and the one of that name now.
bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// The base name of a path, what follows its last "/".
std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process id in a scratch folder's name "quarn-run-<pid>-XXXXXX", 0 when it is none.
long runFolderOwner(const std::string& name)
{
    const std::string prefix = kRunFolderPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const std::size_t dash = name.find('-', prefix.size());
    if (dash == std::string::npos || dash == prefix.size() || dash - prefix.size() > 9 || dash + 7 != name.size())
        return 0;
    long pid = 0;
    for (std::size_t k = prefix.size(); k < dash; ++k) {
        if (name[k] < '0' || name[k] > '9')
            return 0;
        pid = pid * 10 + (name[k] - '0');
    }
    return pid;
}

}  // namespace

void RemoveDeadRunFolders(const std::string& base)
{
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const long pid = runFolderOwner(it->path().filename().string());
        if (pid <= 0 || ProcessMayRun(pid))
            continue;
        std::error_code ignored;
        if (!fs::is_directory(fs::symlink_status(it->path(), ignored)))
            continue;
        // Untouched for a minute, the folder and every file in it: a run of a process of the
        // same number elsewhere (another machine or container sharing the folder) writes on.
        const auto recent = [&now](const fs::path& p) {
            std::error_code e;
            const auto written = fs::last_write_time(p, e);
            return e || now - written < std::chrono::minutes(1);
        };
        bool young = recent(it->path());
        for (fs::recursive_directory_iterator in(it->path(), ignored), last; !young && !ignored && in != last;
             in.increment(ignored))
            young = recent(in->path());
        if (young || ignored)
            continue;
        fs::remove_all(it->path(), ignored);
    }
}

namespace {

// The length of the UTF-8 character that starts at text[k] (2 to 4), 0 when none does.
std::size_t utf8CharacterAt(const std::string& text, std::size_t k)
{
    const auto u = static_cast<unsigned char>(text[k]);
    const std::size_t length = u >= 0xc2 && u <= 0xdf ? 2 : u >= 0xe0 && u <= 0xef ? 3 : u >= 0xf0 && u <= 0xf4 ? 4 : 0;
    if (length == 0 || k + length > text.size())
        return 0;
    for (std::size_t b = 1; b < length; ++b)
        if ((static_cast<unsigned char>(text[k + b]) & 0xc0) != 0x80)
            return 0;
    return length;
}

// What starts at text[k]: the length of a control character (a C0 one, DEL, a C1 one in its
// UTF-8 form, or a byte 0x80 to 0x9f that is no part of a UTF-8 character, which a terminal
// takes for a C1 one), in control; else the length of the character or byte to pass over.
std::size_t unitAt(const std::string& text, std::size_t k, bool& control)
{
    const auto u = static_cast<unsigned char>(text[k]);
    control = true;
    if (u < 0x20 || u == 0x7f)
        return 1;
    if (const std::size_t length = utf8CharacterAt(text, k); length > 0) {
        const auto next = static_cast<unsigned char>(text[k + 1]);
        control = u == 0xc2 && next <= 0x9f;
        return length;
    }
    control = u >= 0x80 && u <= 0x9f;
    return 1;
}

// The length of the control character at text[k], 0 when none starts there.
std::size_t controlAt(const std::string& text, std::size_t k)
{
    bool control = false;
    const std::size_t length = unitAt(text, k, control);
    return control ? length : 0;
}

void appendEscaped(std::string& shown, unsigned char u)
{
    switch (u) {
    case '\n': shown += "\\n"; return;
    case '\r': shown += "\\r"; return;
    case '\t': shown += "\\t"; return;
    default: break;
    }
    shown += '\\';
    shown += static_cast<char>('0' + ((u >> 6) & 7));
    shown += static_cast<char>('0' + ((u >> 3) & 7));
    shown += static_cast<char>('0' + (u & 7));
}

}  // namespace

bool HoldsControlCharacter(const std::string& text)
{
    for (std::size_t k = 0; k < text.size();) {
        bool control = false;
        k += unitAt(text, k, control);
        if (control)
            return true;
    }
    return false;
}

std::string ShownName(const std::string& text)
{
    if (!HoldsControlCharacter(text))
        return text;
    std::string shown;
    for (std::size_t k = 0; k < text.size();) {
        bool control = false;
        if (const std::size_t length = unitAt(text, k, control); !control) {
            shown.append(text, k, length);
            k += length;
            continue;
        }
        shown += "$'";
        for (std::size_t length; k < text.size() && (length = controlAt(text, k)) > 0; k += length)
            for (std::size_t b = 0; b < length; ++b)
                appendEscaped(shown, static_cast<unsigned char>(text[k + b]));
        shown += "'";
    }
    return shown;
}

std::string ControlCharactersShown(const std::string& fileName)
{
    return HoldsControlCharacter(fileName) ? ShownName(fileName) : std::string();
}

std::optional<TChangeRefusal> RefusedForChange(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return TChangeRefusal{"is not a file", "Please remove it."};
    if (info.st_nlink != 1)
        return TChangeRefusal{"has other names (a hard link to another file)", "Please remove it."};
    if (info.st_uid != geteuid())
        return TChangeRefusal{"belongs to another user (" + ownerName(info.st_uid) + ")",
                              "Please have it removed (by its owner or an administrator), or copy the project to a "
                              "folder of your own and run it there."};
    return std::nullopt;
}

void MakeTemporaryFolderAbsolute()
{
    const char* folder = std::getenv("TMPDIR");
    if (!folder || folder[0] == '\0' || folder[0] == '/')
        return;
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    if (!ec)
        setenv("TMPDIR", absolute.lexically_normal().c_str(), 1);
}

TCurrentFolderScope::TCurrentFolderScope() : fFolder(CurrentFolder()) {}

TCurrentFolderScope::~TCurrentFolderScope() { MakeCurrentFolder(fFolder); }

TPrivateRunFolder::TPrivateRunFolder()
{
    std::error_code ec;
    // Made absolute now: the run changes into the folder, where a relative TMPDIR would name
    // another.
    const fs::path base = fs::absolute(fs::temp_directory_path(ec), ec);
    if (ec)
        return;
    RemoveDeadRunFolders(base.string());
    std::string pattern = (base / (kRunFolderPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()))
        fFolder = pattern + "/";
}

TPrivateRunFolder::~TPrivateRunFolder()
{
    if (fFolder.empty())
        return;
    std::error_code ec;
    fs::remove_all(fFolder, ec);
}

std::string RunLockFileName(const std::string& projectFile)
{
    // The results are named from the name without its extension, so the lock is too: the
    // names that share the results (p.qn8d, p.QN8D) share the lock.
    return WithExtension(projectFile, ".qn8d.lock");
}

std::string ResultsPlacingFileName(const std::string& projectFile)
{
    return WithExtension(projectFile, ".qn8d.placing");
}

std::optional<std::string> RunFileNameTooLong(const std::string& projectFile, const std::vector<std::string>& results)
{
    std::string longest = baseName(RunLockFileName(projectFile));
    const auto consider = [&longest](const std::string& name) {
        if (name.size() > longest.size())
            longest = name;
    };
    consider(baseName(ResultsPlacingFileName(projectFile)));
    // The temporary files beside the results have short names of their own.
    consider(std::string(TemporaryNameLength(), 'n'));
    for (const std::string& place : results)
        consider(baseName(place));
    const std::string folder = FolderOf(projectFile);
    const long limit = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t allowed = limit > 0 ? static_cast<std::size_t>(limit) : 255;
    if (longest.size() <= allowed)
        return std::nullopt;
    return "The name of the project file " + projectFile + " is too long for the files its run makes beside it: " +
           "they need names of up to " + std::to_string(longest.size()) + " characters, and the folder allows " +
           std::to_string(allowed) + ".\rThe analysis was not run. Please save the project under a name at least " +
           std::to_string(longest.size() - allowed) + " characters shorter.";
}

TProjectRunLock::TProjectRunLock(const std::string& projectFile) : fFile(RunLockFileName(projectFile))
{
    const auto refuse = [this](const std::string& why) {
        fNotMade = true;
        fRefusal = "The lock file " + fFile + " " + why + ".\rThe analysis was not run.";
    };
    const auto refuseFile = [&refuse, this](const struct stat& info, const TChangeRefusal& why) {
        refuse(why.What + (S_ISREG(info.st_mode) ? "; a run writes no file it did not make" : ""));
        *fRefusal += " " + why.Remedy;
    };
    // flock: the system drops the lock of a process that ends, even when it is killed, so a
    // lock file left behind never blocks a run.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Never through a link (it would have the run write the file it names), and without
        // waiting on a FIFO.
        const int fd = open(fFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            const int error = errno;
            struct stat there {};
            if (error == ELOOP) {
                refuse("is a symbolic link; a run writes no file through a link");
                *fRefusal += " Please remove the link.";
            } else if ((error == EACCES || error == EPERM) && lstat(fFile.c_str(), &there) == 0) {
                // There, but not to be opened (another user's file, one without write access):
                // said of the file, not of the folder.
                if (const std::optional<TChangeRefusal> why = RefusedForChange(there))
                    refuseFile(there, *why);
                else
                    refuse(std::string("could not be opened: ") + std::strerror(error) +
                           ". Please check that it can be written, or remove it");
            } else {
                refuse(std::string("could not be created: ") + std::strerror(error));
                if (error == EACCES || error == EPERM || error == EROFS)
                    *fRefusal += " Please check that the project's folder can be written.";
            }
            return;
        }
        struct stat held {};
        if (fstat(fd, &held) != 0) {
            close(fd);
            refuse(std::string("could not be read: ") + std::strerror(errno));
            return;
        }
        // No file, a hard link to another file, or a file of another user is not a lock this
        // program made: it is never truncated or written.
        if (const std::optional<TChangeRefusal> why = RefusedForChange(held)) {
            close(fd);
            refuseFile(held, *why);
            return;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error != EWOULDBLOCK) {
                close(fd);
                refuse(std::string("could not be locked: ") + std::strerror(error));
                return;
            }
            long pid = 0;
            std::string owner;
            const bool named = lockOwner(fd, pid, owner);
            close(fd);
            fRefusal = "The project " + projectFile + " is being analysed by another run" +
                       (named ? " (process " + std::to_string(pid) + " on " + owner + ")" : std::string()) +
                       ".\rThe analysis was not run. Please run it again when the other run has ended.";
            return;
        }
        // The file may have been removed by the run that held it just before: lock the one
        // that is there now.
        struct stat named {};
        if (lstat(fFile.c_str(), &named) != 0 || !sameFile(held, named)) {
            close(fd);
            continue;
        }
        const std::string text = std::to_string(getpid()) + " " + hostName() + "\n";
        if (ftruncate(fd, 0) != 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            // Only the message of a refused run reads it.
        }
        fFd = fd;
        fHeld = true;
        return;
    }
    fRefusal = "The lock file " + fFile + " could not be taken.\rThe analysis was not run.";
}

TProjectRunLock::~TProjectRunLock()
{
    if (!fHeld)
        return;
    // Only the lock file this run holds, not what another put under its name.
    struct stat held {}, named {};
    if (fstat(fFd, &held) == 0 && lstat(fFile.c_str(), &named) == 0 && sameFile(held, named))
        unlink(fFile.c_str());
    close(fFd);
}

namespace {

bool readWhole(const std::string& path, std::string& text)
{
    return ReadRegularFile(path, text) == TFileRead::Read;
}

}  // namespace

namespace {

void stepDone(const TPlacingStep& step)
{
    if (step)
        step();
}

// Writes the marker naming each temporary file and its place (without their folder, a tab
// between them), whole on disk; a marker already there is not written over. Why it could not
// be written, nothing when it was.
std::optional<std::string> writePlacingMarker(const std::string& marker, const std::vector<std::string>& temporaries,
                                              const std::vector<std::string>& places)
{
    std::string text;
    for (std::size_t k = 0; k < temporaries.size() && k < places.size(); ++k)
        text += baseName(temporaries[k]) + "\t" + baseName(places[k]) + "\r\n";
    const int fd = open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return "cannot write " + marker + ": " + std::strerror(errno);
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    const int error = errno;
    if (close(fd) != 0 || !written || !SyncFolderOf(marker)) {
        unlink(marker.c_str());
        return "cannot write " + marker + ": " + std::strerror(written ? errno : error);
    }
    return std::nullopt;
}

// A marker the run did not make: read, and removed, it would have the run rename files on
// another's word.
std::string markerRefusal(const std::string& marker, const TChangeRefusal& why)
{
    return "the placing marker " + marker + " " + why.What + "; a run reads and removes no marker it did not make. " +
           why.Remedy;
}

// What a placing marker holds: the names, one a line, or why it was not read.
struct TPlacingMarker {
    std::vector<std::string> names;
    // A marker that is a link, no file, a file with other names or another user's is not
    // read; nothing when it was read.
    std::optional<std::string> refusal;
};

// The marker; nothing when there is none.
std::optional<TPlacingMarker> readPlacingMarker(const std::string& marker)
{
    TPlacingMarker held;
    const int fd = open(marker.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return std::nullopt;
        struct stat there {};
        std::optional<TChangeRefusal> why;
        if (error != ELOOP && lstat(marker.c_str(), &there) == 0)
            why = RefusedForChange(there);
        if (error == ELOOP)
            held.refusal = "the placing marker " + marker + " is a symbolic link; a run reads no marker through a " +
                           "link. Please remove the link.";
        else if (why)
            held.refusal = markerRefusal(marker, *why);
        else
            held.refusal = "cannot read " + marker + ": " + std::strerror(error);
        return held;
    }
    struct stat info {};
    std::string text;
    if (fstat(fd, &info) != 0) {
        held.refusal = "cannot read " + marker + ": " + std::strerror(errno);
    } else if (const std::optional<TChangeRefusal> why = RefusedForChange(info)) {
        // A run removes the marker it completes: one it did not make is left as it is.
        held.refusal = markerRefusal(marker, *why);
    } else {
        // A marker names a dozen files: what is longer is not one of a run.
        char buffer[4096];
        for (ssize_t n; text.size() < 65536 && (n = read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            held.names.push_back(line);
    }
    return held;
}

}  // namespace

namespace {

// The temporary file of a marker's line and the place it goes to, among places; false when
// the line names none of the run's own: a temporary of one of its places, in the project's
// folder. A line of the older form names the temporary alone, which is named after its place.
bool markedPair(const std::string& line, const std::string& folder, const std::vector<std::string>& places,
                std::string& temporary, std::string& place)
{
    const auto tab = line.find('\t');
    const std::string name = line.substr(0, tab);
    const auto found = std::find_if(places.begin(), places.end(), [&](const std::string& p) {
        if (FolderOf(p) != folder)
            return false;
        if (tab != std::string::npos && line.substr(tab + 1) != baseName(p))
            return false;
        return TemporaryOwner(name, baseName(p)) > 0;
    });
    if (found == places.end())
        return false;
    temporary = folder + name;
    place = *found;
    return true;
}

// The temporary file takes the access rights of its place, through the open file: never a
// file of another user, one with other names, a link or no file. False when it is not the
// run's (gone, renamed before the placing stopped, or put there by another).
bool readyForPlace(const std::string& temporary, const std::string& place)
{
    struct stat named {};
    if (lstat(temporary.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    const int fd = open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool own = fstat(fd, &info) == 0 && !RefusedForChange(info) && sameFile(info, named);
    // Made with them as a rule: set only when the place's changed meanwhile.
    struct stat old {};
    if (own && lstat(place.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        (old.st_mode & 07777) != (info.st_mode & 07777))
        fchmod(fd, old.st_mode & 07777);
    close(fd);
    return own;
}

}  // namespace

std::optional<std::string> CompleteResultsPlacing(const std::string& projectFile,
                                                  const std::vector<std::string>& places, const TPlacingStep& step)
{
    const std::string marker = ResultsPlacingFileName(projectFile);
    const std::optional<TPlacingMarker> pending = readPlacingMarker(marker);
    if (!pending)
        return std::nullopt;
    if (pending->refusal)
        return pending->refusal;
    const std::string folder = FolderOf(projectFile);
    for (const std::string& line : pending->names) {
        std::string temporary;
        std::string place;
        if (!markedPair(line, folder, places, temporary, place) || !readyForPlace(temporary, place))
            continue;
        if (std::rename(temporary.c_str(), place.c_str()) != 0)
            return "cannot replace " + place + ": " + std::strerror(errno) + "; the results beside the project are " +
                   "marked by " + marker + " and completed by the next run";
        stepDone(step);
    }
    SyncFolderOf(marker);
    unlink(marker.c_str());
    SyncFolderOf(marker);
    stepDone(step);
    return std::nullopt;
}

void CompleteStoppedPlacing(const std::string& projectFile)
{
    struct stat info {};
    if (lstat(ResultsPlacingFileName(projectFile).c_str(), &info) != 0)
        return;
    const TProjectRunLock lock(projectFile);
    if (lock.Held())
        CompleteResultsPlacing(projectFile, RunResultFiles(projectFile, std::string(), true));
}

std::optional<std::string> PlaceRunResults(const std::string& projectFile, const std::vector<std::string>& staged,
                                           const std::vector<std::string>& places, const TPlacingStep& step)
{
    // A placing that was stopped is finished first: the set beside the project is then whole.
    if (std::optional<std::string> why = CompleteResultsPlacing(projectFile, places, step))
        return why;
    // Every new file is whole on disk beside its place before the marker is written. Whatever
    // way this is left before that, the new files are dropped (the destructors discard them).
    std::vector<std::unique_ptr<TReplacingFile>> ready;
    for (std::size_t k = 0; k < staged.size() && k < places.size(); ++k) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(staged[k], ec)))
            continue;
        std::string text;
        if (!readWhole(staged[k], text))
            return "the run's " + fs::path(places[k]).filename().string() + " could not be read back";
        ready.push_back(std::make_unique<TReplacingFile>(places[k], TLinkTarget::Refuse));
        TReplacingFile& file = *ready.back();
        if (!file.IsOpen())
            return file.Failure();
        file.Write(text);
        if (!file.Finish())
            return file.Failure();
        stepDone(step);
    }
    std::vector<std::string> temporaries;
    std::vector<std::string> targets;
    for (const auto& file : ready) {
        targets.push_back(file->Target());
        temporaries.push_back(file->Release());
    }
    const std::string marker = ResultsPlacingFileName(projectFile);
    if (std::optional<std::string> why = writePlacingMarker(marker, temporaries, targets)) {
        for (const std::string& temporary : temporaries)
            unlink(temporary.c_str());
        return why;
    }
    stepDone(step);
    return CompleteResultsPlacing(projectFile, places, step);
}

}  // namespace quarn
