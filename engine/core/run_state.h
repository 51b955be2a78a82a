#pragma once

#include "base/real.h"
#include "base/run_status.h"
#include "core/array1.h"
#include "core/layer_estimates.h"
#include "core/layers.h"
#include "core/mode_codes.h"
#include "core/results.h"
#include "core/tz_plot_sections.h"
#include "core/units.h"
#include "text/channels.h"

#include <functional>
#include <string>

namespace quarn::engine {

// The machine's local date and time, read once per run.
struct LocalDateTime {
    Int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
};
using Clock = std::function<LocalDateTime()>;
LocalDateTime systemLocalTime();

inline constexpr int kFileNames = 9;
inline constexpr int kMaxChartSettlements = 10;
inline constexpr int kMaxTzDepths = 50;
// The program writes at most 40 layers; the layer storage would hold 49.
inline constexpr int kMaxLayers = 40;

// Run status values: base/run_status.h. After kStatusFailed the message is in the run
// notes, the report (when open) and on standard error.

// Everything one analysis works on; created anew for every call of the export, so
// nothing carries over between runs. Member names are the engine's own short names.
// Initial values are those set at the start of the analysis; all else starts at zero.
struct RunState {
    Channels ch;
    Clock clock = systemLocalTime;

    // File list: VERSN from line 1 of names.dat, FNAME(1..9) from the lines after it:
    // project, report, plot data, run notes, t-z listing, Q-w scratch, t-z plot scratch,
    // Q-w plot scratch, load-distribution scratch.
    std::string VERSN;
    Array1<std::string, kFileNames> FNAME;
    // The first input/output failure of the run, as reported; empty when there was none.
    std::string failure;

    // Run values of the project file and those derived from it.
    std::string TITLE; // 72 characters
    Int IUNIT = 0;
    std::string UNITS; // "SI" or "EN"
    Int METHOD = 0;
    Int KCYCL = kCompression;
    Real RCYCL = 0.7f;
    Real PINC = 1.0f;
    Int IMOD = 1;
    Int NLRFD = 0;
    Int IPENT = 0;
    Int IChart = 0;
    Int UseElevation = 0;
    Real ValElevation = 0;
    Int PrintTZCurves = 0;
    Real DSTART = 0, DIALIM = 0, RATIO = 0, BELANGL = 0, TOPLENG = 0, BS = 0, EPILE = 0;
    Real WTD = 0, P = 0, DGH = 0, FST = 0, FSB = 0;
    Real PDMIN = 0, PDINCR = 0, DIAMINCR = 0;
    Int NPOINTPD = 0;
    Array1<Real, kMaxChartSettlements> PDSETT; // in the project file's unit, not converted
    Int NTZ = 0;
    Array1<Real, kMaxTzDepths> TZDEP;
    Int ITIP = 1;
    Int ILEN = 1, IDIA = 1;
    Real DIARAT = 1.0f;
    Real EISUM = 0;
    Int EICOUNT = 0, LDWARN = 0, ECWARN = 0, DSWARN = 0;

    // Layer storage; layers.NLAYER is the one layer count of the run.
    Layers layers;

    // Result areas shared by the case loop, the load-settlement stage and the writers.
    LoadSet LOADSET;
    Charts CHARTS;

    // Added with the layer correlations: what they estimated (the depth walk reads ICOEF
    // and ICNC), and the shaft modulus in tsf from the start of the cases on, EPILE
    // keeping the input value for the report.
    LayerEstimates estimates;
    Real shaftModulusTsf = 0;

    // Added for the case loop: the number of diameters per length it computed (the
    // design-chart block reads NDIA and ILEN, both counts of cases actually computed).
    Int NDIA = 0;

    // Added by the output writers: the status of a run that went on to its end although a
    // value bound for a file was not finite (written as 0.0 and noted in the run notes).
    Int endStatus = 0;

    // Added by the t-z stage: the counts of the appended plot sections written so far.
    TzPlotSections tzPlot;
};


} // namespace quarn::engine
