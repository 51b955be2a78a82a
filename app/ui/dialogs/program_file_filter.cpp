#include "app/ui/dialogs/program_file_filter.h"

#include <QFileInfo>
#include <QFileSystemModel>

namespace quarn {

bool ListedAsProgram(const QFileInfo& info)
{
    if (info.isDir())
        return true;
    return info.isFile() && info.isExecutable();
}

void TProgramFileFilter::SetProgramsOnly(bool programsOnly)
{
    if (programsOnly == fProgramsOnly)
        return;
    fProgramsOnly = programsOnly;
    invalidateFilter();
}

bool TProgramFileFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!fProgramsOnly)
        return true;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files)
        return true;
    const QModelIndex index = files->index(sourceRow, 0, sourceParent);
    // The drives and the root above the listed folder are the way there, not entries.
    if (!index.isValid() || !sourceParent.isValid())
        return true;
    return ListedAsProgram(files->fileInfo(index));
}

}  // namespace quarn
