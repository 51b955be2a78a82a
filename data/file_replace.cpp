#include "data/file_replace.h"

#include "data/errors.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace quarn {

namespace {

[[noreturn]] void raiseWriteError(const std::string& FileName, const std::string& reason)
{
    throw EInOutError("Cannot write file \"" + FileName + "\": " + reason);
}

} // namespace

namespace {

constexpr const char* kTemporaryPrefix = ".qtmp.";

// Eight hex digits of a name (FNV-1a): what ties a short temporary name to its target.
std::string nameHash(const std::string& base)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : base) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    static const char* const hex = "0123456789abcdef";
    std::string text(8, '0');
    for (int k = 7; k >= 0; --k, hash >>= 4)
        text[static_cast<std::size_t>(k)] = hex[hash & 15];
    return text;
}

// The process id of "<pid>.<n>" (both whole numbers, the pid at most 9 digits), 0 otherwise.
long pidAndNumber(const std::string& middle)
{
    const auto dot = middle.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == middle.size() || dot > 9)
        return 0;
    for (std::size_t k = 0; k < middle.size(); ++k)
        if (k != dot && (middle[k] < '0' || middle[k] > '9'))
            return 0;
    return std::stol(middle.substr(0, dot));
}

} // namespace

long TemporaryOwner(const std::string& name, const std::string& base)
{
    const std::string prefix = kTemporaryPrefix + nameHash(base) + ".";
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
        return pidAndNumber(name.substr(prefix.size()));
    // The older naming, from the target's name.
    const std::string older = base + ".";
    const std::string suffix = ".tmp";
    if (name.size() <= older.size() + suffix.size() || name.compare(0, older.size(), older) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    return pidAndNumber(name.substr(older.size(), name.size() - older.size() - suffix.size()));
}

namespace {

// Left-overs of killed saves of target: their process is gone, and they are old enough
// not to be a save of a process of the same number on another machine sharing the folder.
void removeLeftOvers(const fs::path& target)
{
    std::error_code ec;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string base = target.filename().string();
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long pid = TemporaryOwner(name, base);
        if (pid <= 0 || ProcessMayRun(pid))
            continue;
        std::error_code ignored;
        const auto written = fs::last_write_time(it->path(), ignored);
        if (ignored || now - written < std::chrono::minutes(1))
            continue;
        if (fs::is_regular_file(fs::symlink_status(it->path(), ignored)))
            fs::remove(it->path(), ignored);
    }
}

std::atomic<unsigned long> temporaryCounter{0};

// The folder of a full path, with its trailing "/".
std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

bool ProcessMayRun(long pid)
{
    return pid == static_cast<long>(getpid()) || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

std::size_t TemporaryNameLength()
{
    // The widest number this process will reach is far off: room for twenty digits.
    return std::string(kTemporaryPrefix).size() + 8 + 1 + std::to_string(getpid()).size() + 1 + 20;
}

bool SyncFolderOf(const std::string& path)
{
    const fs::path named(path);
    const std::string folder = named.has_parent_path() ? named.parent_path().string() : std::string(".");
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot write a folder to disk on request; what they hold is then as
    // lasting as they make it.
    const bool synced = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    close(fd);
    return synced;
}

int CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    removeLeftOvers(fs::path(target));
    struct stat old {};
    const mode_t mode = lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 0777) : 0666;
    const std::string base = target.substr(folderOf(target).size());
    const std::string stem = folderOf(target) + kTemporaryPrefix + nameHash(base) + "." + std::to_string(getpid()) + ".";
    for (;;) {
        temporary = stem + std::to_string(temporaryCounter++);
        // O_EXCL: never one of the user's files, never another save's.
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

TReplacingFile::TReplacingFile(std::string target, TLinkTarget links) : fTarget(std::move(target))
{
    std::error_code ec;
    // Fixed now: a relative name would name another file once the current directory moves.
    const fs::path full = fs::absolute(fTarget, ec);
    if (ec) {
        fail("cannot write beside " + fTarget, ec.message());
        return;
    }
    fTarget = full.string();
    if (fs::is_symlink(fs::symlink_status(fTarget, ec))) {
        if (links == TLinkTarget::Refuse) {
            fail("cannot replace " + fTarget, "a symbolic link");
            return;
        }
        // Through a link the file it names is replaced, not the link.
        const fs::path named = fs::weakly_canonical(fTarget, ec);
        if (ec) {
            fail("cannot replace " + fTarget, ec.message());
            return;
        }
        fTarget = named.string();
    }
    const fs::file_status old = fs::status(fTarget, ec);
    if (fs::exists(old) && !fs::is_regular_file(old)) {
        fail("cannot replace " + fTarget, "not a file");
        return;
    }
    fFd = CreateTemporaryBeside(fTarget, fTemporary);
    if (fFd < 0)
        fail("cannot write beside " + fTarget, std::strerror(errno));
}

TReplacingFile::~TReplacingFile()
{
    Discard();
}

void TReplacingFile::fail(const std::string& doing, const std::string& reason)
{
    fReason = reason;
    fFailure = doing + ": " + reason;
}

void TReplacingFile::Write(std::string_view text)
{
    while (fFd >= 0 && !fWriteFailed && !text.empty()) {
        const ssize_t n = ::write(fFd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fWriteFailed = true;
            fWriteError = n < 0 ? errno : ENOSPC;
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void TReplacingFile::WriteLine(std::string_view line)
{
    std::string text(line);
    text += "\r\n";
    Write(text);
}

bool TReplacingFile::Finish()
{
    if (fDone)
        return false;
    if (fFd < 0)
        return fFinished;
    // The new file keeps the access rights the user gave the old one: set on the open file.
    struct stat old {};
    if (!fWriteFailed && lstat(fTarget.c_str(), &old) == 0 && S_ISREG(old.st_mode) && fchmod(fFd, old.st_mode & 07777) != 0) {
        fWriteFailed = true;
        fWriteError = errno;
    }
    if (!fWriteFailed && fsync(fFd) != 0) {
        fWriteFailed = true;
        fWriteError = errno;
    }
    const bool closed = ::close(fFd) == 0;
    const int closeError = errno;
    fFd = -1;
    if (fWriteFailed || !closed) {
        fail("cannot write " + fTarget, std::strerror(fWriteFailed ? fWriteError : closeError));
        Discard();
        return false;
    }
    fFinished = true;
    return true;
}

bool TReplacingFile::Commit()
{
    if (fDone || !Finish())
        return false;
    fDone = true;
    if (std::rename(fTemporary.c_str(), fTarget.c_str()) != 0) {
        fail("cannot replace " + fTarget, std::strerror(errno));
        unlink(fTemporary.c_str());
        return false;
    }
    SyncFolderOf(fTarget);
    return true;
}

void TReplacingFile::Discard()
{
    if (fFd >= 0) {
        ::close(fFd);
        fFd = -1;
    }
    if (!fTemporary.empty() && !fDone)
        unlink(fTemporary.c_str());
    fDone = true;
}

std::string TReplacingFile::Release()
{
    if (fDone || !fFinished)
        return std::string();
    fDone = true;
    return fTemporary;
}

void ReplaceFileContents(const std::string& FileName, std::string_view contents)
{
    std::error_code ec;
    const fs::file_status old = fs::status(FileName, ec);
    // A read-only project file is refused, as opening it for writing would be.
    if (fs::is_regular_file(old) && (old.permissions() & fs::perms::owner_write) == fs::perms::none)
        raiseWriteError(FileName, "the file is read-only");
    TReplacingFile file(FileName);
    file.Write(contents);
    if (!file.Commit())
        raiseWriteError(FileName, file.Reason());
}

void WriteLinesReplacing(const std::string& path, const std::vector<std::string>& lines)
{
    TReplacingFile file(path);
    for (const auto& line : lines)
        file.WriteLine(line);
    if (!file.Commit())
        throw EInOutError("Cannot write the file " + path);
}

} // namespace quarn
