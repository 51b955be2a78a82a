#include "run/analyze_project.h"

#include "input/echo_header.h"
#include "input/echo_layers.h"
#include "input/echo_shaft.h"
#include "input/echo_storage.h"
#include "input/layer_preparation.h"
#include "input/project_reader.h"
#include "input/si_conversion.h"
#include "run/case_loop.h"
#include "text/free_reader.h"

namespace quarn::engine {

Int AnalyzeProject(RunState& rs)
{
    FreeReader rd(rs.ch.input(Channel::Project));
    readTitleLine(rs, rd);
    echoTitle(rs);
    readRunLines(rs, rd);
    echoRunLines(rs);
    readLayerBlocks(rs, rd);
    readTzDepthLines(rs, rd);
    if (profileEndsAboveDesignDepth(rs))
        writeProfileWarning(rs);

    settleShaftDiameters(rs);
    convertSiInput(rs);

    completeLayerCorrelations(rs);
    echoFactorsOfSafety(rs);

    echoSoilInformation(rs);
    settleLayersAfterEcho(rs);
    echoShaftInformation(rs);
    echoResultsHeading(rs);
    return RunCases(rs);
}

} // namespace quarn::engine
