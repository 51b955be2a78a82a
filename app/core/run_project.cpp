#include "app/core/run_project.h"

#include "data/main_tables.h"

namespace quarn {

TRunProject RunProjectOf(const TProgramData& data, const TGridTable& D)
{
    TRunProject project;
    project.FileName = data.FileName;
    TCheckDataInput& c = project.check;
    c.fUnits = data.Units();
    c.DSTART = data.DSTART;
    c.PD = data.PD;
    c.TOPLENG = data.TOPLENG;
    c.BS = data.BS;
    c.IPENT = data.IPENT;
    for (int r = 0; r < D.RowCount(); ++r)
        c.bottomDepths.push_back(D.Data(kBottomDepthCol, r).Float());
    return project;
}

TPlotDataProject PlotDataProjectOf(const TProgramData& data, const TGridTable& D)
{
    TPlotDataProject p;
    p.fUnits = data.Units();
    p.Yesnewversion = data.Yesnewversion;
    p.NLRFD = data.NLRFD;
    p.KCYCL = data.KCYCL;
    p.FST = data.FST;
    p.FSB = data.FSB;
    p.IPENT = data.IPENT;
    p.IChart = data.IChart;
    p.DSTART = data.DSTART;
    p.DIAMINCR = data.DIAMINCR;
    p.PrintTZCurves = data.PrintTZCurves;
    p.ID2 = data.ID2;
    p.bands.UseElevation = data.UseElevation;
    p.bands.ValElevation = data.ValElevation;
    for (int r = 0; r < D.RowCount(); ++r)
        p.bands.layers.push_back({D.Data(kSoilTypeCol, r).Int(), D.Data(kBottomDepthCol, r).Float()});
    return p;
}

}  // namespace quarn
