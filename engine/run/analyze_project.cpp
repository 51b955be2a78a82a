#include "run/analyze_project.h"

#include "input/project_reader.h"
#include "input/si_conversion.h"
#include "text/free_reader.h"

namespace quarn::engine {

void AnalyzeProject(RunState& rs, Int& ISTAT)
{
    (void)ISTAT; // set by the load-settlement stage and the profile check of later phases

    FreeReader rd(rs.ch.input(Channel::Project));
    readTitleLine(rs, rd);
    // input echo: title block
    readRunLines(rs, rd);
    // input echo: load or depth line, uplift line, layer count, water table
    readLayerBlocks(rs, rd);
    readTzDepthLines(rs, rd);
    if (profileEndsAboveDesignDepth(rs))
        writeProfileWarning(rs);

    settleShaftDiameters(rs);
    convertSiInput(rs);
    // next: layer parameter correlations, the rest of the input echo, the cases
}

} // namespace quarn::engine
