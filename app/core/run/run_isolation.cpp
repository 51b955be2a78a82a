#include "app/core/run/run_isolation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <cstring>
#include <chrono>
#include <system_error>

#include "app/core/run/run_folder.h"
#include "data/file_replace.h"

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

// The process and machine a lock file names; false when it names none.
bool lockOwner(const std::string& file, long& pid, std::string& host)
{
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (!in || !std::getline(in, text))
        return false;
    std::istringstream words(text);
    return static_cast<bool>(words >> pid >> host) && pid > 0;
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

std::string ControlCharactersShown(const std::string& fileName)
{
    bool found = false;
    std::string shown;
    for (const char c : fileName) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            shown += c;
            continue;
        }
        found = true;
        switch (u) {
        case '\n': shown += "<line feed>"; break;
        case '\r': shown += "<carriage return>"; break;
        case '\t': shown += "<tab>"; break;
        default: {
            static const char* const hex = "0123456789ABCDEF";
            shown += std::string("<control character 0x") + hex[u >> 4] + hex[u & 15] + ">";
        }
        }
    }
    return found ? shown : std::string();
}

TCurrentFolderScope::TCurrentFolderScope() : fFolder(CurrentFolder()) {}

TCurrentFolderScope::~TCurrentFolderScope() { MakeCurrentFolder(fFolder); }

TPrivateRunFolder::TPrivateRunFolder()
{
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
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
    return projectFile + ".lock";
}

TProjectRunLock::TProjectRunLock(const std::string& projectFile) : fFile(RunLockFileName(projectFile))
{
    // flock: the system drops the lock of a process that ends, even when it is killed, so a
    // lock file left behind never blocks a run.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = open(fFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            fNotMade = true;
            fRefusal = "The lock file " + fFile + " could not be created: " + std::strerror(errno) +
                       ".\rThe analysis was not run. Please check that the project's folder can be written.";
            return;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            long pid = 0;
            std::string owner;
            const bool named = lockOwner(fFile, pid, owner);
            fRefusal = "The project " + projectFile + " is being analysed by another run" +
                       (named ? " (process " + std::to_string(pid) + " on " + owner + ")" : std::string()) +
                       ".\rThe analysis was not run. Please run it again when the other run has ended.";
            return;
        }
        // The file may have been removed by the run that held it just before: lock the one
        // that is there now.
        struct stat held {}, named {};
        if (fstat(fd, &held) != 0 || stat(fFile.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
            held.st_dev != named.st_dev) {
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
    unlink(fFile.c_str());
    close(fFd);
}

namespace {

bool readWhole(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

}  // namespace

std::string PlaceRunResults(const std::vector<std::string>& staged, const std::vector<std::string>& places)
{
    // Every new file is written beside its place before any is replaced. Whatever way this
    // is left, the files not committed are dropped (a committed one is left alone).
    std::vector<std::unique_ptr<TReplacingFile>> ready;
    struct TDropUncommitted {
        std::vector<std::unique_ptr<TReplacingFile>>& files;
        ~TDropUncommitted()
        {
            for (const auto& file : files)
                file->Discard();
        }
    } dropUncommitted{ready};
    for (std::size_t k = 0; k < staged.size() && k < places.size(); ++k) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(staged[k], ec)))
            continue;
        std::string text;
        if (!readWhole(staged[k], text))
            return "the run's " + fs::path(places[k]).filename().string() + " could not be read back";
        ready.push_back(std::make_unique<TReplacingFile>(places[k]));
        TReplacingFile& file = *ready.back();
        if (!file.IsOpen())
            return file.Failure();
        file.Write(text);
        if (!file.Finish())
            return file.Failure();
    }
    for (const auto& file : ready)
        if (!file->Commit())
            return file->Failure();
    return std::string();
}

}  // namespace quarn
