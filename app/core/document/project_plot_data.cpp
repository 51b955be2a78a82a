#include "app/core/document/project_plot_data.h"

#include "data/main_tables.h"
#include "data/program_data.h"

namespace quarn {

TPlotDataProject PlotDataProjectOf(const TProgramData& project, const TGridTable& D)
{
    TPlotDataProject p;
    p.fUnits = project.Units();
    p.Yesnewversion = project.Yesnewversion;
    p.NLRFD = project.NLRFD;
    p.KCYCL = project.KCYCL;
    p.FST = project.FST;
    p.FSB = project.FSB;
    p.IPENT = project.IPENT;
    p.IChart = project.IChart;
    p.DSTART = project.DSTART;
    p.DIAMINCR = project.DIAMINCR;
    p.PrintTZCurves = project.PrintTZCurves;
    p.bands.UseElevation = project.UseElevation;
    p.bands.ValElevation = project.ValElevation;
    p.bands.layers.reserve(static_cast<std::size_t>(D.RowCount()));
    for (int r = 0; r < D.RowCount(); ++r)
        p.bands.layers.push_back({D.Data(kSoilTypeCol, r).Int(), D.Data(kBottomDepthCol, r).Float()});
    // A file that fails before its case header leaves the project's value as it was.
    p.ID2 = project.ID2;
    return p;
}

bool ReadProjectPlotData(const std::string& plotFile, bool reportErrors, TPlotCatalogue& plots,
                         TProgramData& project, TResultFlags& state,
                         const std::function<void(const std::string&)>& showInformation)
{
    TPlotDataProject view = PlotDataProjectOf(project, *project.Host().Tables().D);
    TPlotResultFlags flags{state.showtzcurves, state.showloadcurves};
    const bool whole = ReadPlotData(plotFile, reportErrors, plots, view, flags, showInformation);
    project.ID2 = view.ID2;
    state.showtzcurves = flags.showtzcurves;
    state.showloadcurves = flags.showloadcurves;
    return whole;
}

}  // namespace quarn
