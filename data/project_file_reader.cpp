/*
 * Reads a project file, item by item, into a blank TProgramData and into the host's layer,
 * layer-parameter and t-z depth tables. readProject prepares the host: it closes child windows,
 * empties every table, switches to English units and marks the read incomplete.
 * TProjectReader::read then walks the file in a fixed order: title, units, options line, shaft and
 * load lines, length and chart lines (current version only), one block per layer, and the t-z
 * depths. Which optional items are read depends on the version and on how many items the current
 * line holds. TReadCleanup's destructor runs on every exit, and ReadIncomplete is cleared only
 * once read returns.
 */
#include "data/project_file_reader.h"

#include "data/format_settings.h"
#include "data/project_file_names.h"
#include "data/word_reader.h"

namespace quarn {

namespace {

// Whatever stops a read, the tables are usable and the project counts as unchanged. A
// project read whole keeps the layers its file gives, none included: a profile saved without
// layers reopens without layers.
class TReadCleanup {
public:
    explicit TReadCleanup(TProgramData& data) : data_(data) {}
    ~TReadCleanup()
    {
        const TGridTable* layers = data_.Host().Tables().D.get();
        for (TGridTable* table : data_.Host().Tables().All()) {
            // After a whole read the layer table is left as read, so a file with zero layers keeps
            // zero rows; after a partial read it is topped up like the other tables.
            if (table == layers && !data_.ReadIncomplete)
                continue;
            // Only raises row counts: a table already holding its minimum or more keeps every row
            // that was read.
            if (table->RowCount() < table->MinRows())
                table->SetRowCount(table->MinRows());
        }
        // Runs even while an exception is leaving readProject, such as the rethrown
        // ENotAFileError, so the host always ends unchanged.
        data_.Host().SetDataChanged(false);
    }
    TReadCleanup(const TReadCleanup&) = delete;
    TReadCleanup& operator=(const TReadCleanup&) = delete;

private:
    TProgramData& data_;
};

class TProjectReader {
public:
    TProjectReader(TProgramData& data, const std::string& FName, TFileVersion version)
        : data_(data), tables_(data.Host().Tables()), words_(FName, kFileFormat), version_(version)
    {
    }

    // Each call consumes the next word of the file, so moving any call shifts every later item
    // onto the wrong field.
    void read()
    {
        data_.Title = words_.ReadLine();
        // Set before any value is read: the switch converts only the still-zero scalars, so the
        // values read after it stay as the file gives them, in its own units.
        data_.SetUnits(words_.ReadInteger());
        readOptions();
        readShaftAndLoads();
        if (version_ == TFileVersion::Current)
            readLengthsAndCharts();
        TGridTable& D = *tables_.D;
        // D was sized by readShaftAndLoads from the file's layer count, so this loop reads exactly
        // that many layer blocks.
        for (int r = 0; r < D.RowCount(); ++r)
            readLayer(D, r);
        if (version_ == TFileVersion::Current && data_.PrintTZCurves == 1)
            readTZDepths();
    }

private:
    bool current() const { return version_ == TFileVersion::Current; }
    // Items on the line of the item read last, which decides whether an optional item follows.
    int lineItems() const { return words_.CurrentLineWordCount(); }
    Extended real() { return words_.ReadFloat(); }
    int integer() { return words_.ReadInteger(); }

    // A count or code outside what the project can hold is refused before anything is sized.
    int integerIn(int low, int high, const std::string& expected)
    {
        const int value = integer();
        if (value < low || value > high)
            throw EInOutError("Error on Line " + std::to_string(words_.Line() + 1) + " Item "
                              + std::to_string(words_.Item()) + "\r" + expected);
        return value;
    }

    // The options line grows with the version. The oldest holds METHOD, KCYCL, RCYCL and PINC,
    // plus an optional IMOD (5 items). The previous version always has IMOD and NLRFD. The current
    // version adds IPENT, IChart, UseElevation and ValElevation, plus an optional PrintTZCurves
    // (11 items).
    void readOptions()
    {
        data_.METHOD = integer();
        data_.KCYCL = integer();
        data_.RCYCL = real();
        data_.PINC = real();
        // The default of 1 holds for an oldest-version line of only four items.
        data_.IMOD = 1;
        data_.Yesnewversion = version_ == TFileVersion::Oldest ? 0 : 1;
        if (version_ == TFileVersion::Oldest) {
            // The count is taken after PINC; a fifth item on that line is IMOD.
            if (lineItems() == 5)
                data_.IMOD = integer();
            return;
        }
        data_.IMOD = integer();
        data_.NLRFD = integer();
        // The previous version stops after NLRFD; IPENT, IChart and the elevation fields keep
        // their blank zeros.
        if (!current())
            return;
        data_.IPENT = integer();
        data_.IChart = integer();
        data_.UseElevation = integer();
        data_.ValElevation = real();
        // With 10 items PrintTZCurves stays 0, and read then skips the t-z depths at the end.
        if (lineItems() == 11)
            data_.PrintTZCurves = integer();
    }

    // Reads seven shaft reals, then the layer count, the water table depth, one design value whose
    // meaning follows the METHOD just read, and the two factors of safety.
    void readShaftAndLoads()
    {
        for (Extended* value : {&data_.DSTART, &data_.DIALIM, &data_.RATIO, &data_.BELANGL,
                                &data_.TOPLENG, &data_.BS, &data_.EPILE})
            *value = real();
        // Checked and applied to D before any layer is read; read's layer loop relies on
        // D.RowCount().
        const int layers = integerIn(0, tables_.D->MaxRows(),
                                     "A number of layers from 0 to " + std::to_string(tables_.D->MaxRows())
                                         + " was expected but not found.");
        tables_.D->SetRowCount(layers);
        data_.WTD = real();
        // The file holds only one of LPD and PD; the other is zeroed so the project holds a single
        // way of design.
        if (data_.METHOD == kDesignLoadGiven) {
            data_.LPD = real();
            data_.PD = 0;
        } else {
            data_.PD = real();
            data_.LPD = 0;
        }
        data_.FST = real();
        data_.FSB = real();
    }

    // The multiple-lengths line (IPENT) and the chart line (IChart) both carry PDMIN and PDINCR;
    // when both are set, the chart line's values replace the first.
    void readLengthsAndCharts()
    {
        if (data_.IPENT > 0) {
            data_.PDMIN = real();
            data_.PDINCR = real();
        }
        // Defaults come first, so any settlement beyond NPOINTPD, or every one when no chart line
        // follows, holds its default in the units set at the start of read.
        data_.InitPDSET();
        if (data_.IChart > 0) {
            data_.PDMIN = real();
            data_.PDINCR = real();
            data_.DIAMINCR = real();
            // With 3, three settlements are read and the other seven keep their defaults; 11
            // throws before PDSETT is touched.
            data_.NPOINTPD = integerIn(0, kSettlementCount,
                                       "A number of settlements from 0 to "
                                           + std::to_string(kSettlementCount) + " was expected but not found.");
            for (int i = 0; i < data_.NPOINTPD; ++i)
                data_.PDSETT[static_cast<std::size_t>(i)] = real();
        }
    }

    // Sizes TblTZDepth from the checked count, then fills its column 0 with that many depths.
    void readTZDepths()
    {
        TGridTable& depths = *tables_.TblTZDepth;
        const int count = integerIn(0, depths.MaxRows(),
                                    "A number of t-z depths from 0 to " + std::to_string(depths.MaxRows())
                                        + " was expected but not found.");
        depths.SetRowCount(count);
        for (int r = 0; r < count; ++r)
            depths.Data(0, r).SetFloat(real());
    }

    // A layer block is a head with soil type and bottom depth, then two parameter lines for the
    // top and bottom rows, then for sand a method and its two coefficients, or for clay and shale
    // two alpha values.
    void readLayer(TGridTable& D, int r)
    {
        const int soilType = integerIn(kSand, kGravel, "A soil type from 1 to 9 was expected but not found.");
        D.Data(kSoilTypeCol, r).SetInt(soilType);  // a new type gets its own parameter table
        D.Data(kBottomDepthCol, r).SetFloat(real());
        // The sub-table belongs to the soil type set just above. Without one the block ends at its
        // head, as writeLayer writes it.
        TGridTable* S = D.Data(kLayerDataCol, r).Data();
        if (!S)
            return;
        // Gives the sub-table the number r + 1 of its layer.
        S->SetID(r + 1);
        // Sized to its minimum before the parameter rows are filled.
        S->SetRowCount(S->MinRows());
        for (int k : {kLayerTopRow, kLayerBottomRow})
            readParameterLine(soilType, *S, D, r, k);
        if (soilType == kSand)
            readSandMethod(*S);
        if (soilType == kClay || soilType == kShale) {
            for (int k : {kLayerTopRow, kLayerBottomRow})
                S->Data(clay_col::kAlpha, k).SetFloat(real());
        }
    }

    // Maximum side friction and end bearing, then the resistance factors on a full line.
    void readLimits(TGridTable& D, int r, int fullLine)
    {
        D.Data(kMaxSideFrictionCol, r).SetFloat(real());
        D.Data(kMaxEndBearingCol, r).SetFloat(real());
        // fullLine is the item count of a line carrying the two resistance factors: 9 for sand,
        // clay, shale and decomposed rock, 7 for gravels. A shorter line leaves the factors
        // untouched.
        if (lineItems() == fullLine)
            readResistanceFactors(D, r);
    }

    void readResistanceFactors(TGridTable& D, int r)
    {
        D.Data(kRFSideCol, r).SetFloat(real());
        D.Data(kRFTipCol, r).SetFloat(real());
    }

    void readParameterLine(int soilType, TGridTable& S, TGridTable& D, int r, int k)
    {
        auto toReal = [&](int col) { S.Data(col, k).SetFloat(real()); };
        auto toInt = [&](int col) { S.Data(col, k).SetInt(integer()); };
        switch (soilType) {
        case kSand:
            real();  // Nc of sand is never used
            toReal(sand_col::kUnitWeight);
            toReal(sand_col::kFrictionAngle);
            if (current())
                toReal(sand_col::kInterfaceAngle);
            else
                real();  // the older versions hold no interface angle here
            toInt(sand_col::kBlowCounts);
            readLimits(D, r, 9);
            break;
        case kClay:
        case kShale:
            toReal(clay_col::kNc);
            toReal(clay_col::kUnitWeight);
            real();  // no friction angle for cohesive soil
            toReal(clay_col::kCohesion);
            toInt(clay_col::kBlowCounts);
            // The shale blow count is still consumed, so later items stay aligned, but a
            // current-version file stores 0.
            if (soilType == kShale && current())
                S.Data(clay_col::kBlowCounts, k).SetInt(0);
            readLimits(D, r, 9);
            break;
        case kStrongRockEitherOr:
        case kStrongRockBoth:
        case kWeakRock:
            // The weak-rock template has the strong-rock layout with its own columns 1 to 3.
            static_assert(weak_rock_col::kRockStrength == strong_rock_col::kRockStrength
                          && weak_rock_col::kSocketDiameter == strong_rock_col::kSocketDiameter
                          && weak_rock_col::kModulus == strong_rock_col::kModulus
                          && weak_rock_col::kRqd == strong_rock_col::kRqd
                          && weak_rock_col::kUnitWeight == strong_rock_col::kUnitWeight);
            toReal(strong_rock_col::kRockStrength);
            if (soilType == kWeakRock) {
                toInt(weak_rock_col::kInterfaceCondition);
                toReal(weak_rock_col::kSlump);
                toReal(weak_rock_col::kInterfaceAngle);
            } else {
                toReal(strong_rock_col::kConcreteStrength);
                toReal(strong_rock_col::kDiscontinuitySpacing);
                toReal(strong_rock_col::kDiscontinuityThickness);
            }
            toReal(strong_rock_col::kSocketDiameter);
            D.Data(kMaxSideFrictionCol, r).SetFloat(real());
            toReal(strong_rock_col::kModulus);
            toReal(strong_rock_col::kRqd);
            // Strength, three rock items, socket diameter, side friction, modulus and RQD make
            // eight items. A current line of 12 puts the unit weight ninth, before the end
            // bearing.
            if (current() && lineItems() == 12)
                toReal(strong_rock_col::kUnitWeight);
            D.Data(kMaxEndBearingCol, r).SetFloat(real());
            // Without a unit weight the end bearing is ninth, so 11 items means two resistance
            // factors follow. A current line also takes them at 12, when the unit weight is
            // present.
            if (current() ? lineItems() > 10 : lineItems() == 11)
                readResistanceFactors(D, r);
            break;
        case kDecomposedRock:
            toReal(decomposed_rock_col::kUnitWeight);
            toInt(decomposed_rock_col::kBlowCounts);
            toReal(decomposed_rock_col::kPoissonRatio);
            toReal(decomposed_rock_col::kModulus);
            toReal(decomposed_rock_col::kSocketDiameter);
            readLimits(D, r, 9);
            break;
        case kGravellySand:
        case kGravel:
            toReal(gravel_col::kUnitWeight);
            toInt(gravel_col::kBlowCounts);
            toReal(gravel_col::kBeta);
            readLimits(D, r, 7);
            break;
        }
    }

    void readSandMethod(TGridTable& S)
    {
        int method = integer();
        // The older versions know Ko and Beta only, and take every method but 1 as Beta.
        if (!current() && method != 1)
            method = 2;
        // One method value is stored on both rows.
        for (int k : {kLayerTopRow, kLayerBottomRow})
            S.Data(sand_col::kMethod, k).SetInt(method);
        // Same mapping as the writer's sandCoefficientCol: 1 Ko, 2 Beta, anything else OCR. A
        // current-version 3 therefore fills the OCR column.
        const int col = method == 1 ? sand_col::kKo : method == 2 ? sand_col::kBeta : sand_col::kOcr;
        for (int k : {kLayerTopRow, kLayerBottomRow})
            S.Data(col, k).SetFloat(real());
    }

    TProgramData& data_;
    TMainTables& tables_;
    TWordReader words_;
    TFileVersion version_;
};

// Resets the host and the project, then runs one reader under the cleanup guard.
void readProject(TProgramData& data, const std::string& FName, TFileVersion version)
{
    TProjectHost& host = data.Host();
    host.CloseChildWindows();
    data.FileName = FName;
    for (TGridTable* table : host.Tables().All())
        table->SetRowCount(0);
    data.SetUnits(1);  // the tables too, so that a read failing early leaves them English
    // Lowered only after read returns, so any thrown error leaves it set and NeedsSaveAs then asks
    // for a new name.
    data.ReadIncomplete = true;

    // Built after the tables are emptied, so its destructor is the last step on every path out of
    // this function.
    const TReadCleanup cleanup(data);
    try {
        TProjectReader(data, FName, version).read();
        data.ReadIncomplete = false;
    } catch (const ENotAFileError&) {
        // Nothing of it can be read: refused whole, not kept as a project read in part.
        throw;
    } catch (const EInOutError& e) {
        // The read ends at the failing item: the message is shown, ReadIncomplete stays set, and
        // whatever was read remains in the project.
        host.ShowMessage(e.Message());
    }
}

} // namespace

TFileVersion VersionForFilter(int filter, const std::string& FName)
{
    switch (filter) {
    case kCurrentVersionFilter:
        return TFileVersion::Current;
    case kPreviousVersionFilter:
        return TFileVersion::Previous;
    case kOldestVersionFilter:
        return TFileVersion::Oldest;
    default:
        // "pile.QN8D" from the command line reads as the current version and "pile.qnd" as the
        // previous one; the oldest version is chosen only by its own filter.
        return HasCurrentVersionExtension(FName) ? TFileVersion::Current : TFileVersion::Previous;
    }
}

void ReadVersion8(TProgramData& data, const std::string& FName)
{
    readProject(data, FName, TFileVersion::Current);
}

void ReadPrevVersions(TProgramData& data, const std::string& FName, bool IsNewVer)
{
    readProject(data, FName, IsNewVer ? TFileVersion::Previous : TFileVersion::Oldest);
}

std::unique_ptr<TProgramData> CreateFromFile(TProjectHost& host, const std::string& FName, int filter)
{
    // Starts from the blank state, so any field a version's file lacks stays zero.
    auto data = std::make_unique<TProgramData>(host, TProgramData::TBlank{});
    const TFileVersion version = VersionForFilter(filter, FName);
    try {
        if (version == TFileVersion::Current) {
            ReadVersion8(*data, FName);
        } else {
            ReadPrevVersions(*data, FName, version == TFileVersion::Previous);
            // Older files have no chart line, so the defaults are set after the read, in the units
            // the file chose.
            data->InitPDSET();
        }
    } catch (const ENotAFileError& e) {
        // Shown here instead of leaving the function, and the project is still returned; its
        // ReadIncomplete flag makes the next save ask for a name.
        host.ShowMessage(e.Message());
        data->ReadIncomplete = true;
    }
    return data;
}

} // namespace quarn
