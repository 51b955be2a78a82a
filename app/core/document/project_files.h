#pragma once
// The project file formats as the project commands see them. The readers fill a blank
// project; the writer replaces the project's file.

#include <string>

namespace quarn {

class TProgramData;

class IProjectFiles {
public:
    virtual ~IProjectFiles() = default;
    // Fills a blank project (fields, FileName and the host's tables) from a current-version
    // file. An input problem is shown by the reader, which keeps what it read, fills the
    // tables up to their minimum rows, leaves the project unchanged-flagged and marks it
    // ReadIncomplete.
    virtual void ReadCurrent(TProgramData& project, const std::string& fileName) = 0;
    // The same for an older version: the previous one when previousVersion, else the oldest.
    virtual void ReadOlder(TProgramData& project, const std::string& fileName, bool previousVersion) = 0;
    // Writes the current version to the project's FileName, replacing it, and clears the
    // changed state; a failure raises and leaves any earlier file as it was.
    virtual void Write(TProgramData& project) = 0;
};

// The program's project files: the readers and the writer of the data library.
class TProjectFiles : public IProjectFiles {
public:
    void ReadCurrent(TProgramData& project, const std::string& fileName) override;
    void ReadOlder(TProgramData& project, const std::string& fileName, bool previousVersion) override;
    void Write(TProgramData& project) override;
};

}  // namespace quarn
