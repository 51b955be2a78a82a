#pragma once
// What the runs need of the main window, which holds the project, its tables and the plots.

#include <string>
#include <vector>

#include "app/core/checks/check_data.h"
#include "app/core/run/result_flags.h"
#include "graphics/model/plot_catalogue.h"
#include "graphics/model/plot_data_reader.h"

namespace quarn {

// The project as a run reads it.
struct TRunProject {
    // The project file's full path, or the default name of a project never saved.
    std::string FileName;
    TCheckDataInput check;
};

// Shared by the interactive and the batch run.
class IProjectRunHost {
public:
    virtual ~IProjectRunHost() = default;
    virtual TRunProject RunProject() = 0;
    // The remembered project folder.
    virtual void SetCurDir(const std::string& folder) = 0;
};

// The interactive run.
class IRunHost : public virtual IProjectRunHost {
public:
    // The project of the window as the Save command would write it (its design control
    // settled), for the checks before the save.
    virtual TRunProject ProjectToSave() = 0;
    // The Save command: false when the user cancelled its file dialog; raises an Exception
    // when the project could not be saved.
    virtual bool FileSaveClick() = 0;
    virtual TPlotCatalogue& Plots() = 0;
    // What the plot-data reader reads of the project and its layers, ID2 as it is now.
    virtual TPlotDataProject PlotDataProject() = 0;
    // The ID2 the reader wrote back.
    virtual void SetID2(int ID2) = 0;
    virtual void ApplyRunResults(const TResultFlags& results) = 0;
    // Closes every child window.
    virtual void HideAll() = 0;
};

// The batch run.
class IBatchHost : public virtual IProjectRunHost {
public:
    // The save prompt for the project open now, after its data windows let it go; false
    // cancels the batch.
    virtual bool ConfirmAction() = 0;
    // Replaces the project by the one in path, read as the current version; the reader's
    // messages (its input/output errors) go to messages, for the log, and are not shown: the
    // batch waits for no answer. False when the project could not be read whole: a project
    // read only in part is not run (its checks would judge the part that was read).
    virtual bool OpenProjectForBatch(const std::string& path, std::vector<std::string>& messages) = 0;
    // A new empty project, with the result commands reset.
    virtual void OpenNewFile() = 0;
};

}  // namespace quarn
