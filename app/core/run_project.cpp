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
    c.IChart = data.IChart;
    c.METHOD = data.METHOD;
    c.NLRFD = data.NLRFD;
    c.RATIO = data.RATIO;
    c.BELANGL = data.BELANGL;
    c.FST = data.FST;
    c.FSB = data.FSB;
    for (int r = 0; r < D.RowCount(); ++r)
        c.bottomDepths.push_back(D.Data(kBottomDepthCol, r).Float());
    return project;
}

}  // namespace quarn
