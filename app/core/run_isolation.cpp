#include "app/core/run_isolation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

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

}  // namespace

TCurrentFolderScope::TCurrentFolderScope()
{
    std::error_code ec;
    fFolder = fs::current_path(ec).string();
}

TCurrentFolderScope::~TCurrentFolderScope()
{
    if (fFolder.empty())
        return;
    std::error_code ec;
    fs::current_path(fFolder, ec);
}

TPrivateRunFolder::TPrivateRunFolder()
{
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec)
        return;
    std::string pattern = (base / "quarn-run-XXXXXX").string();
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
            fRefusal = "The lock file " + fFile + " could not be created.\rThe analysis was not run.";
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

}  // namespace quarn
