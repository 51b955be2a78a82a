#pragma once
// A file written over an existing one goes to a temporary file beside it first and replaces
// it by a rename, so a failed or killed write never leaves the old file half overwritten.
// Every file the program writes over a user's file goes through TReplacingFile.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

class TReplacingFile {
public:
    // Opens a temporary file beside target (through a link: beside the file it names);
    // IsOpen tells whether that worked, Failure why not. A target that is there but is not
    // a file (a folder) is refused.
    explicit TReplacingFile(std::string target);
    // Commits what was written when it was neither committed nor discarded.
    ~TReplacingFile();
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    bool IsOpen() const { return fFile != nullptr; }
    // The file that is replaced: the target, or the file its link names.
    const std::string& Target() const { return fTarget; }
    void Write(std::string_view text);
    // Writes the line and CR LF, at once on disk.
    void WriteLine(std::string_view line);
    // Closes the temporary file; false when a write or the close failed (the temporary file
    // is then gone). The target is not touched yet.
    bool Finish();
    // Finishes, gives the new file the access rights of the old one and renames it over the
    // target; false when anything failed (the target is then as it was and the temporary
    // file gone).
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Discard();
    // Why the last step failed ("" while none did), and the same with what was being done:
    // "cannot replace P: not a file", "cannot write beside P: ...", "cannot write T: ...",
    // "cannot replace P: ...".
    const std::string& Reason() const { return fReason; }
    const std::string& Failure() const { return fFailure; }

private:
    void fail(const std::string& doing, const std::string& reason);

    std::string fTarget;
    std::string fTemporary;
    std::FILE* fFile = nullptr;
    bool fDone = false;
    bool fWriteFailed = false;
    int fWriteError = 0;
    std::string fReason;
    std::string fFailure;
};

// Writes contents over FileName (a project file). A file that is read-only or not a file, a
// folder that refuses the new file, a failed write or a failed rename raises EInOutError
// naming the file and why; the old file is then untouched and no temporary file is left.
void ReplaceFileContents(const std::string& FileName, std::string_view contents);

// Writes lines, each ended by CR LF, over path; raises EInOutError naming the file when it
// could not be written.
void WriteLinesReplacing(const std::string& path, const std::vector<std::string>& lines);

// Creates a new temporary file beside target, named target + "." + the process id + "." + a
// number + ".tmp", never one that exists already (whatever files lie there, a name is found),
// and returns it open for binary writing with its name in temporary; nullptr with errno set
// when the folder refuses a new file. Temporary files of the same target left by a process
// that no longer runs (a save that was killed) are removed first, so they never pile up.
std::FILE* CreateTemporaryBeside(const std::string& target, std::string& temporary);

// Whether the process of this number may still run on this machine: it does, it is this
// process, or the system cannot say. What a dead process left (a temporary file, a scratch
// folder, a lock) may be cleared only when this is false.
bool ProcessMayRun(long pid);

} // namespace quarn
