#include "run/case_loop.h"

#include "base/reused_storage.h"
#include "capacity/capacity_table.h"
#include "capacity/case_checks.h"
#include "capacity/case_geometry.h"
#include "capacity/case_plan.h"
#include "capacity/igm_granular.h"
#include "capacity/igm_weak_rock.h"
#include "core/mode_codes.h"
#include "core/soil_type.h"
#include "core/units.h"
#include "input/layer_preparation.h"
#include "output/plot_data_writer.h"
#include "run/capacity_table_stage.h"
#include "run/case_messages.h"
#include "run/case_notes.h"
#include "run/case_report.h"
#include "run/load_settlement_stage.h"

#include <memory>

namespace quarn::engine {

namespace {

constexpr Real kSoftRockPsi = 1000.0f;

// A case starts from nothing but the t-z layer records, which live for the whole run.
void startCase(CaseContext& cs)
{
    TzLayerRecords kept = cs.tzRecords;
    cs = CaseContext{};
    cs.tzRecords = kept;
}

void setGeometry(CaseContext& cs, const CaseGeometry& g, Real DSTART)
{
    cs.DIAM = g.D;
    cs.BASE = g.Bb;
    cs.AREA = g.A;
    cs.HBELL = g.H;
    cs.VBELL = g.V0;
    cs.N2B = g.N2B;
    cs.steelArea = g.steelArea;
    cs.perimeter = g.perimeter;
    cs.stemArea = g.stemArea;
    // The scale comes from this case's own diameter, also at the first diameter of a length.
    cs.DIARAT = g.D / DSTART;
}

DepthWalkHooks walkHooks(RunState& rs, CaseContext& cs)
{
    DepthWalkHooks h;
    h.message = [&rs](const WalkMessage& m) { printWalkMessage(rs.ch, m, isEnglish(rs.UNITS)); };
    h.decomposedRock = [&rs](const IgmPoint& p) {
        GranularIgmInput in;
        in.layer = p.layer;
        in.ZDEP = p.S;
        in.ZPOINT = p.z;
        in.SVPOINT = p.sv;
        in.DGH = p.DGH;
        in.DIARAT = p.DIARAT;
        in.DSTART = rs.DSTART;
        in.WTD = rs.WTD;
        const GranularIgmResult r = GranularIgmResistance(rs.layers, in);
        return IgmValues{r.SBASE, r.QTIP};
    };
    h.weakRock = [&rs, &cs](const IgmPoint& p) {
        WeakRockSideInput in;
        in.layer = p.layer;
        in.ZDEP = p.z; // the weak-rock method measures from the ground surface
        in.DGH = p.DGH;
        in.DIAM = p.DIAM;
        in.DIARAT = p.DIARAT;
        in.EPILE = cs.EPILE;
        in.UNITS = rs.UNITS;
        const WeakRockSideResult r = WeakRockSideResistance(rs.layers, in, cs.weakRock);
        printSocketWarnings(rs.ch, r.warnings);
        return IgmValues{r.SBASE, r.QTIP};
    };
    return h;
}

// The run's copies of the weak-rock values, for stages that read them there.
void copyWeakRockState(RunState& rs, const WeakRockCaseState& w)
{
    rs.EISUM = w.EISUM;
    rs.EICOUNT = static_cast<Int>(w.EICOUNT);
    rs.LDWARN = w.LDWARN;
    rs.ECWARN = w.ECWARN;
    rs.DSWARN = w.DSWARN;
}

// One case; a status other than kStatusFinished ends the run with it.
Int runCase(RunState& rs, CaseContext& cs, const CasePlan& plan, const CaseSpec& c, Int caseNumber,
            bool firstBlock, Real EPILEtsf)
{
    rs.ILEN = c.ILEN;
    rs.IDIA = c.IDIA;
    rs.DGH = c.L;
    startCase(cs);
    const CaseGeometry g = caseGeometry(c.D, rs.RATIO, rs.BELANGL);
    rs.BELANGL = g.BELANGL;
    setGeometry(cs, g, rs.DSTART);
    rs.DIARAT = cs.DIARAT;
    cs.caseNumber = caseNumber;
    cs.caseLength = c.L;
    cs.EPILE = EPILEtsf;
    cs.BS = rs.BS;
    cs.writePlotBlock = c.plotBlock;
    cs.NCASE = plotCaseCount(plan, c, firstBlock, rs.IPENT);

    writeCaseHeadings(rs, {caseNumber, c.ILEN, c.IDIA, g.D, g.Bb, g.H, rs.BELANGL, rs.TOPLENG, rs.BS,
                           g.steelArea, rs.EPILE, g.V0, rs.DGH});
    openCaseMessages(rs.ch);

    const DepthWalkHooks hooks = walkHooks(rs, cs);
    cs.walk = runDepthWalk(rs.layers, rs.estimates, depthWalkInput(rs, cs), cs.tzRecords, hooks);
    if (cs.walk.status != 0) {
        rs.ch.close(Channel::RockMsgWrite);
        return cs.walk.status;
    }
    cs.BS = cs.walk.BS;
    cs.TZBELL = cs.HBELL + cs.walk.BS;
    cs.weakRock.firstWeakRockSide = cs.walk.QSWR;
    copyWeakRockState(rs, cs.weakRock);
    // With a design load the walk measures intermediate-geomaterial sockets to a depth of
    // its own; the later stages of the case read it where the run keeps DGH.
    if (rs.METHOD == kDesignLoadGiven)
        rs.DGH = cs.walk.DGH;

    const CapacityTableStop stop = CapacityTableStage(rs, cs);
    if (stop != CapacityTableStop::Complete)
        return capacityTableStatus(stop);

    if (const Int status = LoadSettlementStage(rs, cs); status > 0)
        return status;
    WriteCasePlotData(rs, cs);
    return kStatusFinished;
}

} // namespace

DepthWalkInput depthWalkInput(const RunState& rs, const CaseContext& cs)
{
    DepthWalkInput in;
    in.DIAM = cs.DIAM;
    in.DSTART = rs.DSTART;
    in.DIARAT = cs.DIARAT;
    in.BASE = cs.BASE;
    in.AREA = cs.AREA;
    in.N2B = cs.N2B;
    in.HBELL = cs.HBELL;
    in.VBELL = cs.VBELL;
    in.TOPLENG = rs.TOPLENG;
    in.BS = rs.BS;
    in.WTD = rs.WTD;
    in.METHOD = rs.METHOD;
    in.KCYCL = rs.KCYCL;
    in.IMOD = rs.IMOD;
    in.RCYCL = rs.RCYCL;
    in.RATIO = rs.RATIO;
    in.DGH = rs.DGH;
    return in;
}

Int RunCases(RunState& rs)
{
    const CaseInputValues values = caseInputValuesFor(rs);
    const CaseInputProblem problem = caseInputProblem(values);
    if (problem != CaseInputProblem::None) {
        writeCaseInputRefusal(rs.ch, problem, values);
        return kStatusFailed;
    }
    settleReportIncrement(rs);

    convertStiffnessToTsf(rs);
    const Real EPILEtsf = rs.shaftModulusTsf;

    const CasePlan plan = planCases({rs.DSTART, rs.DIALIM, rs.DIAMINCR, rs.IPENT, rs.IChart, rs.DGH, rs.PDMIN,
                                     rs.PDINCR});
    rs.NDIA = plan.NDIA;
    if (plan.limited)
        writeCaseLimitWarning(rs.ch);

    static ReusedStorage<CaseContext> storage;
    const auto cs = storage.acquire();
    cs->tzRecords.resetForRun(rs.layers);
    Int caseNumber = 0;
    bool firstBlock = true;
    for (const CaseSpec& c : plan.cases) {
        if (const Int status = runCase(rs, *cs, plan, c, ++caseNumber, firstBlock, EPILEtsf);
            status != kStatusFinished)
            return status;
        firstBlock = firstBlock && !c.plotBlock;
    }
    rs.ILEN = plan.NLEN;

    const Layers& l = rs.layers;
    if (!plan.limited && l.NLAYER >= 1 && soilCode(l.KSOIL(l.NLAYER + 1)) == kShale &&
        cs->walk.ROCKPSI < kSoftRockPsi)
        writeSoftShaleNote(rs);
    if (rs.IChart >= 1)
        WriteDesignCharts(rs);
    rs.ch.close(Channel::Project);
    rs.ch.close(Channel::Report);
    return kStatusFinished;
}

} // namespace quarn::engine
