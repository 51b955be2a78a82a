#pragma once

#include <string>
#include <string_view>

namespace quarn {

// Writes contents to a new file beside FileName, then renames it over FileName, so the old
// file stays whole until the new one is complete. A file that is read-only, a folder that
// refuses the new file, a failed write or a failed rename raises EInOutError naming the file;
// the old file is then untouched and no temporary file is left behind.
void ReplaceFileContents(const std::string& FileName, std::string_view contents);

} // namespace quarn
