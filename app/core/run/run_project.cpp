/*
 * Builds what a run takes of a project. RunProjectOf copies the design settings and settlement
 * points from the program data. From the soil-layer table it takes each row's bottom depth, and
 * for strong-rock layers the first two parameter rows. SavedRunProjectOf starts from that result
 * and replaces five design-control fields with SettledDesignControl's values, as a save would
 * write them.
 */
#include "app/core/run/run_project.h"

#include "data/main_tables.h"
#include "data/project_file_writer.h"
#include "data/soil_types.h"

namespace quarn {

TRunProject RunProjectOf(const TProgramData& data, const TGridTable& D)
{
    TRunProject project;
    project.FileName = data.FileName;
    TCheckDataInput& c = project.check;
    c.fUnits = data.Units();
    c.DSTART = data.DSTART;
    c.DIALIM = data.DIALIM;
    c.DIAMINCR = data.DIAMINCR;
    c.PD = data.PD;
    c.TOPLENG = data.TOPLENG;
    c.BS = data.BS;
    c.IPENT = data.IPENT;
    c.IChart = data.IChart;
    // A negative count takes no settlements, and the copy also stops at PDSETT's end, so NPOINTPD
    // 5 with 3 values gives 3.
    const int points = data.NPOINTPD < 0 ? 0 : data.NPOINTPD;
    for (int k = 0; k < points && k < static_cast<int>(data.PDSETT.size()); ++k)
        c.settlements.push_back(data.PDSETT[static_cast<std::size_t>(k)]);
    c.METHOD = data.METHOD;
    c.NLRFD = data.NLRFD;
    c.RATIO = data.RATIO;
    c.BELANGL = data.BELANGL;
    c.FST = data.FST;
    c.FSB = data.FSB;
    c.KCYCL = data.KCYCL;
    for (int r = 0; r < D.RowCount(); ++r) {
        // The depth is taken before the rock test, so bottomDepths has one entry per row, rock or
        // not.
        c.bottomDepths.push_back(D.Data(kBottomDepthCol, r).Float());
        const int type = D.Data(kSoilTypeCol, r).Int();
        const TGridTable* parameters = D.Data(kLayerDataCol, r).Data();
        // A rock layer needs one of the two strong-rock types and a parameter table with two rows
        // and a socket-diameter column; any other row is skipped here.
        if ((type != kStrongRockEitherOr && type != kStrongRockBoth) || !parameters ||
            parameters->ColCount() <= strong_rock_col::kSocketDiameter || parameters->RowCount() < 2)
            continue;
        TCheckDataInput::TRockLayer rock;
        rock.layer = r;
        rock.type = type;
        // Rows 0 and 1 of the parameter table fill the two entries of each rock array.
        for (int end = 0; end < 2; ++end) {
            rock.spacing[end] = parameters->Data(strong_rock_col::kDiscontinuitySpacing, end).Float();
            rock.rockStrength[end] = parameters->Data(strong_rock_col::kRockStrength, end).Float();
            rock.concreteStrength[end] = parameters->Data(strong_rock_col::kConcreteStrength, end).Float();
            rock.socketDiameter[end] = parameters->Data(strong_rock_col::kSocketDiameter, end).Float();
        }
        c.rockLayers.push_back(rock);
    }
    return project;
}

TRunProject SavedRunProjectOf(const TProgramData& data, const TGridTable& D)
{
    TRunProject project = RunProjectOf(data, D);
    const TDesignControl control = SettledDesignControl(data);
    project.check.METHOD = control.METHOD;
    project.check.PD = control.PD;
    project.check.IPENT = control.IPENT;
    project.check.IChart = control.IChart;
    project.check.DIALIM = control.DIALIM;
    return project;
}

}  // namespace quarn
