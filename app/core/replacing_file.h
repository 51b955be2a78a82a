#pragma once
// A text file written over an existing one goes to a temporary file beside it first and
// replaces it by a rename, so a failed write never leaves the old file half overwritten.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

class TReplacingFile {
public:
    // Opens the temporary file; IsOpen tells whether that worked.
    explicit TReplacingFile(std::string target);
    // Commits what was written when it was not committed yet.
    ~TReplacingFile();
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    bool IsOpen() const { return fFile != nullptr; }
    // Writes the line and CR LF, at once on disk.
    void WriteLine(std::string_view line);
    // Closes the temporary file and renames it over the target; false when any write, the
    // close or the rename failed (the target is then as it was and the temporary file gone).
    bool Commit();

private:
    std::string fTarget;
    std::string fTemporary;
    std::FILE* fFile = nullptr;
    bool fFailed = false;
};

// Writes lines, each ended by CR LF, over path; raises EInOutError naming the file when it
// could not be written.
void WriteLinesReplacing(const std::string& path, const std::vector<std::string>& lines);

}  // namespace quarn
