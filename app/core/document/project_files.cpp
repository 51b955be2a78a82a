#include "app/core/document/project_files.h"

#include "data/project_file_reader.h"
#include "data/project_file_writer.h"

namespace quarn {

void TProjectFiles::ReadCurrent(TProgramData& project, const std::string& fileName)
{
    ReadVersion8(project, fileName);
}

void TProjectFiles::ReadOlder(TProgramData& project, const std::string& fileName, bool previousVersion)
{
    ReadPrevVersions(project, fileName, previousVersion);
}

void TProjectFiles::Write(TProgramData& project)
{
    Save(project);
}

}  // namespace quarn
