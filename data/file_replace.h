#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quarn {

// Writes contents to a new file beside FileName, then renames it over FileName, so the old
// file stays whole until the new one is complete. A file that is read-only, a folder that
// refuses the new file, a failed write or a failed rename raises EInOutError naming the file;
// the old file is then untouched and no temporary file is left behind.
void ReplaceFileContents(const std::string& FileName, std::string_view contents);

// Creates a new temporary file beside target, named target + "." + the process id + "." + a
// number + ".tmp", never one that exists already (whatever files lie there, a name is found),
// and returns it open for binary writing with its name in temporary; nullptr with errno set
// when the folder refuses a new file. Temporary files of the same target left by a process
// that no longer runs (a save that was killed) are removed first, so they never pile up.
std::FILE* CreateTemporaryBeside(const std::string& target, std::string& temporary);

} // namespace quarn
