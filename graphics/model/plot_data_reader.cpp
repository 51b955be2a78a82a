#include "graphics/model/plot_data_reader.h"

#include <cmath>
#include <string>
#include <vector>

#include "data/errors.h"
#include "data/format_settings.h"
#include "data/number_text.h"
#include "data/unit_codes.h"
#include "data/word_reader.h"

namespace quarn {

namespace {

// The engine's storage bounds every count in the file; anything beyond is a damaged file.
constexpr int maxCases = 100;            // the longest length or diameter series
constexpr int maxDepthPoints = 504 + 2;  // depth rows of a case and the two zero rows
constexpr int settlementPoints = 15;
constexpr int maxCharts = 10;            // chart settlements
constexpr int maxChartDiameters = 20;
constexpr int maxChartLengths = 100;
constexpr int maxAdditionalTz = 50;      // rows of the t-z depth table
constexpr int maxSideTz = 5 * 40;        // five curves for each of at most 40 layers
constexpr int curvePoints = 10;          // points of every t-z and Q-w curve

enum Plot : int {
    pltSkin = TPlotCatalogue::pltSkin, pltTip, pltTotal, FSpltSkin, FSpltTip, FSpltTotal, pltCombine,
    pltCombineD, pltAxial, pltUpper, pltLower, pltCombinedSettle, pltTz, pltQw, pltTzAdd, pltLoad
};

std::string realText(Extended value)
{
    return FormatGeneral(value, 15, kProgramFormat.DecimalSeparator);
}

// A count that sizes curves or points; outside low..high the file is not one the engine writes.
int readCount(TWordReader& reader, int low, int high)
{
    const int count = reader.ReadInteger();
    if (count < low || count > high)
        throw EInOutError("This file either invalid or incomplete.");
    return count;
}

// Blank lines between sections carry nothing; the end of the file is where no word is left.
bool atEnd(TWordReader& reader)
{
    while (!reader.Eof() && reader.CurrentLineWordCount() == 0)
        reader.ReadLine();
    return reader.Eof();
}

class PlotDataReader {
public:
    PlotDataReader(TWordReader& reader, TPlotCatalogue& plots, TPlotDataProject& project, TPlotResultFlags& flags)
        : r(reader), plots(plots), pd(project), flags(flags), u(project.fUnits)
    {
    }

    void read()
    {
        setDepthAxes();
        NL = readCount(r, 0, maxCases);
        caseLengths.assign(static_cast<std::size_t>(NL), 0);
        for (int p : caseCurvePlots)
            P(p).SetLineCount(NL);
        P(pltLoad).SetLineCount(settlementPoints);
        for (int p : {pltCombine, pltCombineD, pltCombinedSettle})
            P(p).SetLineCount(3);
        setResistanceCaptions();
        setCombinedNames();

        NP = readCount(r, 1, maxDepthPoints);
        for (int p = pltSkin; p <= pltCombineD; ++p)
            P(p).SetCount(NP);
        for (int p = pltAxial; p <= pltCombinedSettle; ++p)
            P(p).SetCount(settlementPoints + 1);
        P(pltLoad).SetCount(NP - 2);

        pd.ID2 = r.ReadInteger();
        for (int p = pltSkin; p <= pltCombinedSettle; ++p)
            P(p).SetUnits(u);
        P(pltLoad).SetUnits(u);

        readCases();
        // The charts of this run only: a run that asks for fewer (or none) leaves none of
        // the run before.
        for (int n = 0; n < maxCharts; ++n)
            plots.Chart(n).SetLineCount(0);
        if (pd.IChart > 0) // as the engine writes the block
            readCharts();
        setCaseNames();
        copyCombined();
        for (int p : {FSpltSkin, FSpltTip, FSpltTotal, pltSkin, pltTip, pltTotal, pltCombine, pltCombineD})
            AddLayersGraphPlot(P(p), pd.bands);
        readAppendedSections();
        for (int p = 1; p <= TPlotCatalogue::PlotCount; ++p)
            P(p).SetUnits(u);
    }

private:
    static constexpr int caseCurvePlots[] = {pltSkin, pltTip, pltTotal, FSpltSkin, FSpltTip, FSpltTotal,
                                             pltAxial, pltUpper, pltLower};

    TGraphPlot& P(int number) { return plots.Plot(number); }

    bool elevation() const { return pd.bands.UseElevation == 1; }
    Extended storedDepth(Extended d) const { return elevation() ? pd.bands.ValElevation - d : d; }
    const char* lengthUnit() const { return u == kEnglishUnits ? " ft" : " m"; }

    void setDepthAxes()
    {
        for (int p = pltSkin; p <= pltCombineD; ++p) {
            P(p).YCaption = elevation() ? "Elevation" : "Depth";
            P(p).Yreversed = elevation();
        }
    }

    void setResistanceCaptions()
    {
        const char* lrfd[] = {"LRFD Side Resistance ", "LRFD Tip Resistance ", "LRFD Total Resistance ",
                              "LRFD Resistance "};
        const char* asd[] = {"Side Resistance/F.S. ", "Tip Resistance/F.S. ", "Total Resistance/F.S. ",
                             "Resistance/F.S. "};
        const int targets[] = {FSpltSkin, FSpltTip, FSpltTotal, pltCombineD};
        if (pd.NLRFD == kLrfd || pd.NLRFD == kAsd)
            for (int k = 0; k < 4; ++k)
                P(targets[k]).XCaption = pd.NLRFD == kLrfd ? lrfd[k] : asd[k];
        if (pd.KCYCL > kCompression)
            P(FSpltTip).XCaption = "Self-Weight";
    }

    void setCombinedNames()
    {
        const char* tipName = pd.KCYCL == kCompression ? "  Tip Resistance" : "  Self-Weight";
        for (int p : {pltCombine, pltCombineD}) {
            P(p).Lines(0).SetLineName("  Skin Friction");
            P(p).Lines(1).SetLineName(tipName);
            P(p).Lines(2).SetLineName("  Total Capacity");
        }
        P(pltCombinedSettle).Lines(0).SetLineName("  Trend (Averaged)");
        P(pltCombinedSettle).Lines(1).SetLineName("  Upper Bound");
        P(pltCombinedSettle).Lines(2).SetLineName("  Lower Bound");
    }

    void readDepthRow(int i, int j)
    {
        const Extended depth = r.ReadFloat();
        const Extended y = storedDepth(depth);
        // The rows go down the shaft: the last one read is the case's length.
        caseLengths[static_cast<std::size_t>(i)] = depth;
        Extended x[6];
        if (pd.Yesnewversion != 0) {
            for (Extended& v : x)
                v = r.ReadFloat();
            if (pd.KCYCL > kCompression)
                x[4] = x[1];
        } else {
            for (int k = 0; k < 3; ++k)
                x[k] = r.ReadFloat();
            r.ReadFloat();
            x[3] = x[0] / pd.FST;
            x[4] = pd.KCYCL == kCompression ? x[1] / pd.FSB : x[1];
            x[5] = x[3] + x[4];
        }
        for (int k = 0; k < 6; ++k)
            P(pltSkin + k).Data(i, j) = TFloatPoint{x[k], y};
    }

    void readSettlementCurve(int plot, int i)
    {
        P(plot).Data(i, 0) = TFloatPoint{};
        for (int k = 1; k <= settlementPoints; ++k) {
            TFloatPoint& point = P(plot).Data(i, k);
            point.x = r.ReadFloat();
            point.y = r.ReadFloat();
            r.ReadFloat();
            r.ReadFloat();
        }
    }

    void readCases()
    {
        int rows = NP;
        // Each block says for itself whether three bounds follow (3 for a tip in soil), so soil
        // and rock tips may mix.
        int bounds = pd.ID2;
        for (int i = 0; i < NL; ++i) {
            for (int j = 0; j < NP; ++j) {
                if (j < rows) {
                    readDepthRow(i, j);
                } else {
                    for (int p = pltSkin; p <= FSpltTotal; ++p)
                        P(p).Data(i, j) = P(p).Data(i, j - 1);
                }
            }
            // A tip that ends at nothing (or below) shows at the smallest value.
            Extended& lastTip = P(pltTip).Data(i, NP - 1).x;
            if (lastTip < 0.0001L)
                lastTip = 0.00001L;
            readSettlementCurve(pltAxial, i);
            if (bounds > 2) {
                readSettlementCurve(pltUpper, i);
                readSettlementCurve(pltLower, i);
            }
            if (i < NL - 1) {
                r.ReadInteger();
                // More rows than the first case would be misread as settlement rows.
                rows = readCount(r, 1, NP);
                bounds = r.ReadInteger();
            }
        }
    }

    void readCharts()
    {
        const int ntry = readCount(r, 0, maxCharts);
        const int ntop = readCount(r, 0, maxChartDiameters);
        const int ndata = readCount(r, 0, maxChartLengths);
        for (int n = 0; n < maxCharts; ++n) {
            ReadPltChart(plots.Chart(n), ntop, ndata, ntry, n, r, pd.fUnits);
            // The charts plot shaft lengths, which are not the elevations the depth plots show.
            plots.Chart(n).YCaption = elevation() ? "Length" : "Depth";
        }
    }

    void setCaseNames()
    {
        for (int i = 0; i < NL; ++i) {
            std::string name;
            if (pd.IPENT != 0) {
                // The shaft's length, also where the curves are drawn against elevations.
                name = "L =" + realText(caseLengths[static_cast<std::size_t>(i)]) + lengthUnit();
            } else {
                const Extended step = pd.IChart > 0 ? pd.DIAMINCR : (u == kEnglishUnits ? 0.5L : 0.152L);
                name = "Dia=" + realText(pd.DSTART + i * step) + lengthUnit();
            }
            for (int p : caseCurvePlots)
                P(p).Lines(i).SetLineName(name);
        }
    }

    void copyCombined()
    {
        // Without cases the combined plots keep three curves with no points.
        if (NL == 0) {
            for (int p : {pltCombine, pltCombineD, pltCombinedSettle})
                P(p).SetCount(0);
            return;
        }
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < NP; ++j) {
                P(pltCombine).Data(k, j) = P(pltSkin + k).Data(0, j);
                P(pltCombineD).Data(k, j) = P(FSpltSkin + k).Data(0, j);
            }
            for (int j = 0; j <= settlementPoints; ++j)
                P(pltCombinedSettle).Data(k, j) = P(pltAxial + k).Data(0, j);
        }
    }

    void readTzCurves(TGraphPlot& plot, int count)
    {
        plot.SetLineCount(count);
        plot.SetCount(curvePoints);
        for (int i = 0; i < count; ++i) {
            r.ReadInteger();
            r.ReadInteger();
            plot.Lines(i).SetLineName("H=" + realText(r.ReadFloat()) + lengthUnit());
            for (int j = 0; j < curvePoints; ++j) {
                plot.Data(i, j).y = r.ReadFloat();
                plot.Data(i, j).x = r.ReadFloat();
            }
        }
    }

    void readQwCurves(TGraphPlot& plot, int count)
    {
        plot.SetLineCount(count);
        plot.SetCount(curvePoints);
        for (int i = 0; i < count; ++i) {
            r.ReadInteger();
            plot.Lines(i).SetLineName("Dia=" + realText(r.ReadFloat()) + lengthUnit());
            r.ReadInteger();
            for (int j = 0; j < curvePoints; ++j) {
                plot.Data(i, j).y = r.ReadFloat();
                plot.Data(i, j).x = r.ReadFloat();
            }
        }
    }

    void readAppendedSections()
    {
        r.ReadLine();
        // The library writes every count of these sections once any of them is written: after a
        // first case with its tip in rock the t-z counts are 0 and the Q-w curves of later
        // cases with their tips in soil follow.
        if (atEnd(r))
            return;
        if (pd.PrintTZCurves == 1)
            readTzCurves(P(pltTzAdd), readCount(r, 0, maxAdditionalTz));
        readTzCurves(P(pltTz), readCount(r, 0, maxSideTz));
        readQwCurves(P(pltQw), readCount(r, 0, maxCases));
        // Counts of 0 alone (no case gave a curve) offer no plots.
        flags.showtzcurves = P(pltTz).LineCount() > 0 || P(pltQw).LineCount() > 0 || P(pltTzAdd).LineCount() > 0;

        r.ReadLine();
        if (atEnd(r))
            return;
        TGraphPlot& load = P(pltLoad);
        for (int i = 0; i < settlementPoints; ++i) {
            for (int j = 0; j < NP - 2; ++j) {
                load.Data(i, j).y = r.ReadFloat();
                load.Data(i, j).x = r.ReadFloat();
                r.ReadFloat();
            }
        }
        flags.showloadcurves = true;
    }

    TWordReader& r;
    TPlotCatalogue& plots;
    TPlotDataProject& pd;
    TPlotResultFlags& flags;
    const int u;
    int NL = 0;
    int NP = 0;
    std::vector<Extended> caseLengths;  // of each case, from its depth rows
};

}  // namespace

void ReadPltChart(TGraphPlot& pltChart, int ntop, int ndata, int ntry, int n, TWordReader& reader, int fUnits)
{
    if (n >= ntry)
        return;
    pltChart.SetLineCount(ntop);
    pltChart.SetCount(ndata);
    const std::string settlement = realText(reader.ReadFloat());
    pltChart.Caption = "Design Chart (" + settlement + (fUnits == kSIUnits ? "-m" : "-in") + " movement)";
    pltChart.UserCaption = pltChart.Caption;
    for (int i = 0; i < ntop; ++i) {
        TLine& curve = pltChart.Lines(i);
        const Extended d = reader.ReadFloat();
        // The file gives English diameters in inches and SI ones in metres.
        curve.SetLineName(fUnits == kSIUnits ? "Dia=" + realText(d) + " m" : "Dia=" + realText(d / 12) + " ft");
        for (int j = 0; j < ndata; ++j) {
            curve[j].y = reader.ReadFloat();
            curve[j].x = reader.ReadFloat();
        }
        // Lengths and loads come in inches and pounds. The lengths are the given ones, to the
        // report's two decimals (472.4352 in is 12 m, not 11.99988 m).
        for (int j = 0; j < ndata; ++j) {
            if (fUnits == kEnglishUnits) {
                curve[j].y /= 12;
                curve[j].x /= 2000;
            } else if (fUnits == kSIUnits) {
                curve[j].y /= 39.37L;
                curve[j].x /= 224.82014388489208633L;
            }
            if (std::isfinite(curve[j].y) && std::fabs(curve[j].y) < 1e15L)
                curve[j].y = std::round(curve[j].y * 100) / 100;
        }
    }
}

bool ReadPlotData(const std::string& plotFile, bool reportErrors, TPlotCatalogue& plots, TPlotDataProject& project,
                  TPlotResultFlags& flags, const std::function<void(const std::string&)>& showInformation)
{
    try {
        TWordReader reader(plotFile, kFileFormat);
        PlotDataReader(reader, plots, project, flags).read();
        return true;
    } catch (const Exception&) {
        // Any word that does not fit ends the read; what was read stays.
    }
    if (reportErrors && showInformation)
        showInformation(PlotDataErrorMessage);
    return false;
}

}  // namespace quarn
