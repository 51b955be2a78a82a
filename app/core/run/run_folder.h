#pragma once
// The process's current directory, which a run makes the project's folder: the analysis
// library writes its fixed-name files there.

#include <string>

namespace quarn {

// False when the folder cannot be made current; an empty folder name leaves it as it is.
bool MakeCurrentFolder(const std::string& folder);
// The current directory as the system reports it; empty when it cannot say.
std::string CurrentFolder();
// Deletes a file when it is there; a file that cannot be deleted is left.
void DeleteFileIfExists(const std::string& path);
bool FileExists(const std::string& path);

}  // namespace quarn
