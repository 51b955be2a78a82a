#pragma once
// A file written over an existing one goes to a temporary file beside it first and replaces
// it by a rename, so a failed or killed write never leaves the old file half overwritten; the
// new file is on disk before the rename and the rename before the commit returns, so a power
// loss leaves the old file or the new one. Every file the program writes over a user's file
// goes through TReplacingFile.

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// What a replacing file does with a target that is a symbolic link.
enum class TLinkTarget {
    Follow,  // the file the link names is replaced (a project the user saves through a link)
    Refuse,  // refused: a run never writes through a link it did not make
};

class TReplacingFile {
public:
    // Opens a temporary file beside target (through a link: beside the file it names, unless
    // links are refused); IsOpen tells whether that worked, Failure why not. A target that
    // is there but is not a file (a folder) is refused. A relative target is taken against
    // the current directory of now: the file replaced is the same when the directory has
    // moved on by the commit.
    explicit TReplacingFile(std::string target, TLinkTarget links = TLinkTarget::Follow);
    // Discards what was written when it was neither committed nor discarded: a caller left
    // by an exception puts nothing over the target.
    ~TReplacingFile();
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    bool IsOpen() const { return fFd >= 0; }
    // The file that is replaced, a full path: the target, or the file its link names.
    const std::string& Target() const { return fTarget; }
    void Write(std::string_view text);
    // Writes the line and CR LF, at once to the system.
    void WriteLine(std::string_view line);
    // Gives the temporary file the access rights of the target there now (through the open
    // file, never by name), writes it to disk and closes it; false when a write, the flush to
    // disk or the close failed (the temporary file is then gone). The target is not touched.
    bool Finish();
    // Finishes, renames the new file over the target and writes the folder to disk; false
    // when anything failed (the target is then as it was and the temporary file gone).
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Discard();
    // After Finish: the temporary file, whole on disk, is the caller's from now on (it is no
    // longer removed by Discard or the destructor); its full name, empty when it was not
    // finished.
    std::string Release();
    // Why the last step failed ("" while none did), and the same with what was being done:
    // "cannot replace P: not a file", "cannot replace P: a symbolic link", "cannot write
    // beside P: ...", "cannot write T: ...", "cannot replace P: ...".
    const std::string& Reason() const { return fReason; }
    const std::string& Failure() const { return fFailure; }

private:
    void fail(const std::string& doing, const std::string& reason);

    std::string fTarget;
    std::string fTemporary;
    int fFd = -1;
    bool fDone = false;
    bool fFinished = false;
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

// Creates a new temporary file beside target, in its folder, with a short name of its own
// whatever the length of the target's: ".qtmp.", eight hex digits of the target's name, ".",
// the process id, "." and a number. Never one that exists already (O_EXCL: whatever files lie
// there, a name is found). Made with the access rights of the target where it is a file (so
// a private file's new text is never readable by others on the way), else the usual ones.
// Returns the open descriptor for writing with the full name in temporary; -1 with errno set
// when the folder refuses a new file. Temporary files of the same target left by a process
// that no longer runs (a save that was killed) are removed first, so they never pile up.
int CreateTemporaryBeside(const std::string& target, std::string& temporary);

// The process id in the name of a temporary file beside base (base without its folder):
// ".qtmp.<hash of base>.<pid>.<n>", or the older "<base>.<pid>.<n>.tmp"; 0 when the name is
// none.
long TemporaryOwner(const std::string& name, const std::string& base);

// The longest name a temporary file of this process takes, whatever its target.
std::size_t TemporaryNameLength();

// Writes the folder holding path to disk (a rename or removal in it made lasting); false when
// it could not be opened or written.
bool SyncFolderOf(const std::string& path);

// Whether the process of this number may still run on this machine: it does, it is this
// process, or the system cannot say. What a dead process left (a temporary file, a scratch
// folder, a lock) may be cleared only when this is false.
bool ProcessMayRun(long pid);

} // namespace quarn
