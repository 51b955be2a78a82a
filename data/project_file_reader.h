#pragma once
// The readers of the project file: the current version (".qn8d") and the two older
// versions (".qnd"). They fill a blank project and the host's tables; an input problem is
// shown to the user and the project keeps what was read.

#include "data/program_data.h"

#include <memory>
#include <string>

namespace quarn {

enum class TFileVersion { Current, Previous, Oldest };

// Open-dialog filter indexes: one per version, then "All Files".
inline constexpr int kCurrentVersionFilter = 1;
inline constexpr int kPreviousVersionFilter = 2;
inline constexpr int kOldestVersionFilter = 3;

// The version a filter index names; any other index (all files, the command line) goes by
// the extension: ".qn8d" the current version, anything else the previous one.
TFileVersion VersionForFilter(int filter, const std::string& FName);

// Fills a blank project (TProgramData::TBlank) from a current-version file: child windows
// closed, the host's tables emptied, then every item read in file order. An EInOutError on
// the way is shown in the host's information box; what was read stays. Whatever happens,
// the tables end with at least their minimum rows, the host unchanged and the separators
// restored; a read that did not reach the end leaves ReadIncomplete set. A name that is there
// but is no regular file (a FIFO, a device) raises ENotAFileError, "Cannot open file "P": not a
// file", without waiting: the caller refuses it whole.
void ReadVersion8(TProgramData& data, const std::string& FName);

// As ReadVersion8 for the previous version (IsNewVer) or the oldest version.
void ReadPrevVersions(TProgramData& data, const std::string& FName, bool IsNewVer);

// A project read from FName by the reader of the filter's version; after an older version
// the settlements are the defaults. A name that is no regular file is shown as the other
// input problems are, and the project is ReadIncomplete.
std::unique_ptr<TProgramData> CreateFromFile(TProjectHost& host, const std::string& FName, int filter);

} // namespace quarn
