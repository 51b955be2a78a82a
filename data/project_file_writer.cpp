/*
 * Builds the project file text in memory, always in the current version's layout, which is the one
 * the current-version reader takes apart. ProjectFileText first settles the design control and
 * stores it back into the project. It then emits the title, units, options, shaft, load, length
 * and chart lines, one block per layer of the host's layer table with its sub-table, and the t-z
 * depths. TFileText joins items with single blanks and ends lines with CR LF. Save hands the
 * finished text to ReplaceFileContents and marks the project saved. NeedsSaveAs tells when a name
 * must be asked first.
 */
#include "data/project_file_writer.h"

#include "data/file_replace.h"
#include "data/format_settings.h"
#include "data/number_text.h"
#include "data/project_file_names.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quarn {

namespace {

// Collects the file line by line; every item but the last of a line is followed by a blank.
class TFileText {
public:
    TFileText& real(Extended value)
    {
        // The throw leaves ProjectFileText before Save can call ReplaceFileContents, so the file
        // on disk is not touched.
        if (!std::isfinite(value))
            throw EInOutError("The project holds a value that is not a number; the file was not written.");
        return word(FormatProjectFloat(value));
    }
    TFileText& integer(int value) { return word(std::to_string(value)); }
    TFileText& word(std::string_view text)
    {
        // open_ marks a line that already has an item: the first item gets no leading blank, each
        // later one gets exactly one.
        if (open_)
            text_ += ' ';
        text_ += text;
        open_ = true;
        return *this;
    }
    // Ends the line; a trailing blank where the layout has one.
    void end(bool trailingBlank = false)
    {
        if (trailingBlank)
            text_ += ' ';
        // Lines always end with CR LF, whatever the platform.
        text_ += "\r\n";
        open_ = false;
    }
    // Moves the text out; a second call returns whatever the moved-from string holds.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
    bool open_ = false;
};

// A cell of the layer table or of a layer's sub-table.
Extended realCell(const TGridTable& table, int col, int row) { return table.Data(col, row).Float(); }
int intCell(const TGridTable& table, int col, int row) { return table.Data(col, row).Int(); }

// The values kept once per layer in D and repeated on both parameter lines.
void layerLimits(TFileText& out, const TGridTable& D, int r)
{
    // Four items: two limits, then two resistance factors. These bring sand, clay and
    // decomposed-rock lines to 9 items and gravel lines to 7, the counts at which the reader takes
    // the factors.
    out.real(realCell(D, kMaxSideFrictionCol, r)).real(realCell(D, kMaxEndBearingCol, r));
    out.real(realCell(D, kRFSideCol, r)).real(realCell(D, kRFTipCol, r));
}

// Sand method as written: 1 Ko, 2 Beta, anything else Chen-Kulhawy (OCR).
int writtenSandMethod(int method) { return method == 1 || method == 2 ? method : 3; }
// Same choice as the reader's readSandMethod, so a method written as 3 reads back into the OCR
// column.
int sandCoefficientCol(int method)
{
    return method == 1 ? sand_col::kKo : method == 2 ? sand_col::kBeta : sand_col::kOcr;
}

void writeParameterLine(TFileText& out, int soilType, const TGridTable& S, const TGridTable& D,
                        int r, int k)
{
    switch (soilType) {
    case kSand:
        // "0.0" holds the place of the sand Nc, which the reader skips.
        out.word("0.0").real(realCell(S, sand_col::kUnitWeight, k)).real(realCell(S, sand_col::kFrictionAngle, k));
        out.real(realCell(S, sand_col::kInterfaceAngle, k)).integer(intCell(S, sand_col::kBlowCounts, k));
        layerLimits(out, D, r);
        break;
    case kClay:
    case kShale:
        // "0.0" holds the friction angle's place, which the reader skips for cohesive soil.
        out.real(realCell(S, clay_col::kNc, k)).real(realCell(S, clay_col::kUnitWeight, k)).word("0.0");
        out.real(realCell(S, clay_col::kCohesion, k)).integer(intCell(S, clay_col::kBlowCounts, k));
        layerLimits(out, D, r);
        break;
    case kStrongRockEitherOr:
    case kStrongRockBoth:
    case kWeakRock:
        // The weak-rock columns share the strong-rock places (see the reader).
        out.real(realCell(S, strong_rock_col::kRockStrength, k));
        if (soilType == kWeakRock) {
            out.integer(intCell(S, weak_rock_col::kInterfaceCondition, k));
            out.real(realCell(S, weak_rock_col::kSlump, k)).real(realCell(S, weak_rock_col::kInterfaceAngle, k));
        } else {
            out.real(realCell(S, strong_rock_col::kConcreteStrength, k));
            out.real(realCell(S, strong_rock_col::kDiscontinuitySpacing, k));
            out.real(realCell(S, strong_rock_col::kDiscontinuityThickness, k));
        }
        out.real(realCell(S, strong_rock_col::kSocketDiameter, k));
        out.real(realCell(D, kMaxSideFrictionCol, r));
        out.real(realCell(S, strong_rock_col::kModulus, k)).real(realCell(S, strong_rock_col::kRqd, k));
        // The unit weight and both factors are always written, giving a 12-item line, the count at
        // which the reader takes the unit weight.
        out.real(realCell(S, strong_rock_col::kUnitWeight, k));
        out.real(realCell(D, kMaxEndBearingCol, r));
        out.real(realCell(D, kRFSideCol, r)).real(realCell(D, kRFTipCol, r));
        break;
    case kDecomposedRock:
        out.real(realCell(S, decomposed_rock_col::kUnitWeight, k));
        out.integer(intCell(S, decomposed_rock_col::kBlowCounts, k));
        out.real(realCell(S, decomposed_rock_col::kPoissonRatio, k));
        out.real(realCell(S, decomposed_rock_col::kModulus, k));
        out.real(realCell(S, decomposed_rock_col::kSocketDiameter, k));
        layerLimits(out, D, r);
        break;
    case kGravellySand:
    case kGravel:
        out.real(realCell(S, gravel_col::kUnitWeight, k)).integer(intCell(S, gravel_col::kBlowCounts, k));
        out.real(realCell(S, gravel_col::kBeta, k));
        layerLimits(out, D, r);
        break;
    }
    out.end(true);
}

void writeLayer(TFileText& out, TProgramData& data, const TGridTable& D, int r)
{
    const int soilType = intCell(D, kSoilTypeCol, r);
    // The head line is written for every layer, even one whose code has no parameters.
    out.integer(soilType).real(realCell(D, kBottomDepthCol, r)).end(true);
    const TGridTable* S = D.Data(kLayerDataCol, r).Data();
    if (soilType < kSand || soilType > kGravel || !S)
        return;  // a code without parameters has its head line only
    // Writing changes the project itself: a strong-rock layer clears ID2, which is why data is not
    // const here.
    if (soilType >= kStrongRockEitherOr && soilType <= kStrongRockBoth)
        data.ID2 = 0;  // no load-settlement bounds for rock tips
    writeParameterLine(out, soilType, *S, D, r, kLayerTopRow);
    writeParameterLine(out, soilType, *S, D, r, kLayerBottomRow);
    if (soilType == kSand) {
        // Only the bottom row's method is written; the reader stores that one value on both rows.
        const int method = writtenSandMethod(intCell(*S, sand_col::kMethod, kLayerBottomRow));
        out.integer(method).end(true);
        const int col = sandCoefficientCol(method);
        out.real(realCell(*S, col, kLayerTopRow)).real(realCell(*S, col, kLayerBottomRow)).end(true);
    } else if (soilType == kClay || soilType == kShale) {
        out.real(realCell(*S, clay_col::kAlpha, kLayerTopRow)).real(realCell(*S, clay_col::kAlpha, kLayerBottomRow)).end();
    }
}

} // namespace

// Uses kFileFormat's decimal separator, the settings the reader's TWordReader is built with, so
// numbers read back.
std::string FormatProjectFloat(Extended x)
{
    return FormatGeneral(x, 8, kFileFormat.DecimalSeparator);
}

// PD 40 with LPD 200 becomes shaft-length-given with LPD 0. PD 0 with LPD 200 becomes
// design-load-given. PD 0 and LPD 0 under shaft-length-given stays so, keeping IPENT and IChart.
TDesignControl SettledDesignControl(const TProgramData& data)
{
    TDesignControl c{data.METHOD, data.PD, data.LPD, data.IPENT, data.IChart, data.DIALIM};
    // The design control follows from what is given: a length, or else a load. With neither
    // (a new project, say) the project keeps its own control, so that a save does not turn a
    // project without a length yet into a design-load project behind the user's back.
    if (c.PD > 0)
        c.METHOD = kShaftLengthGiven;
    else if (c.LPD > 0 || c.METHOD != kShaftLengthGiven)
        c.METHOD = kDesignLoadGiven;
    // IPENT and IChart gate the length and chart lines in ProjectFileText, so a design-load
    // project writes neither.
    if (c.METHOD == kDesignLoadGiven) {
        c.PD = 0;
        c.IPENT = 0;
        c.IChart = 0;
    } else {
        c.LPD = 0;
    }
    if (c.IPENT == 1)
        c.DIALIM = data.DSTART;  // multiple lengths run one diameter
    return c;
}

std::string ProjectFileText(TProgramData& data)
{
    const TMainTables& tables = data.Host().Tables();
    const TGridTable& D = *tables.D;
    TFileText out;

    out.word(data.Title).end();
    out.integer(data.Units()).end(true);

    // The settled control is stored into the open project before it is written, so the file and
    // the project agree even if writing later fails.
    const TDesignControl control = SettledDesignControl(data);
    data.METHOD = control.METHOD;
    data.PD = control.PD;
    data.LPD = control.LPD;
    data.IPENT = control.IPENT;
    data.IChart = control.IChart;
    out.integer(data.METHOD).integer(data.KCYCL).real(data.RCYCL).real(data.PINC);
    out.integer(data.IMOD).integer(data.NLRFD).integer(data.IPENT).integer(data.IChart);
    out.integer(data.UseElevation).real(data.ValElevation).integer(data.PrintTZCurves).end();

    // The text is always the current version, so the project now counts as one.
    data.Yesnewversion = 1;
    data.DIALIM = control.DIALIM;
    out.real(data.DSTART).real(data.DIALIM).real(data.RATIO).real(data.BELANGL);
    out.real(data.TOPLENG).real(data.BS).real(data.EPILE).end();

    // The layer count here sizes the reader's layer loop, and the one design value follows the
    // METHOD just settled.
    out.integer(D.RowCount()).real(data.WTD).real(data.METHOD == kDesignLoadGiven ? data.LPD : data.PD);
    out.real(data.FST).real(data.FSB).end();
    if (data.IPENT > 0)
        out.real(data.PDMIN).real(data.PDINCR).end();
    if (data.IChart > 0) {
        // Clamped to the range the reader accepts, so the written count always reads back:
        // NPOINTPD 12 writes 10 settlements.
        const int settlements = std::clamp(data.NPOINTPD, 0, kSettlementCount);
        out.real(data.PDMIN).real(data.PDINCR).real(data.DIAMINCR).integer(settlements).end();
        for (int i = 0; i < settlements; ++i)
            out.real(data.PDSETT[static_cast<std::size_t>(i)]);
        // With no settlements the line is empty; otherwise it ends with a blank.
        out.end(settlements > 0);
    }

    for (int r = 0; r < D.RowCount(); ++r)
        writeLayer(out, data, D, r);

    // Written only when PrintTZCurves is 1, the only case in which the reader reads them.
    if (data.PrintTZCurves == 1) {
        const TGridTable& depths = *tables.TblTZDepth;
        out.integer(depths.RowCount()).end();
        for (int r = 0; r < depths.RowCount(); ++r)
            out.real(realCell(depths, 0, r)).end();
    }
    return out.take();
}

void Save(TProgramData& data)
{
    // The whole text is built first. If building throws, nothing is written and neither flag below
    // changes.
    ReplaceFileContents(data.FileName, ProjectFileText(data));
    // Cleared only after the contents were replaced, so a failed write leaves a partly read
    // project still asking for a name.
    data.ReadIncomplete = false;
    data.Host().SetDataChanged(false);
}

bool NeedsSaveAs(const TProgramData& data)
{
    // A new project still named NewQuarn.qn8d, one opened from a ".qnd" file, or one whose read
    // stopped early all need a name before saving.
    return data.FileName == kDefaultFileName || !HasCurrentVersionExtension(data.FileName)
           || data.ReadIncomplete;
}

} // namespace quarn
