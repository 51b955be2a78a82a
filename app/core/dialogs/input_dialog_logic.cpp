/*
 * Holds the input dialogs' rules apart from their widgets. These are the fixed entry tables and
 * text of the shaft properties, the rules that enable entries, the write-back of the loading,
 * shaft length and design load, title trimming, and the checks of the design-chart settlement
 * grid. Shaft length (PD) and design load (LPD) exclude each other. Storing one above 0 moves the
 * other into project.SetAside along with the units in force. The Return functions later restore
 * it, converted to the current units, and SetAsideNote reads the same state to describe it.
 * ProjectValues flattens every scalar input so a caller can compare a project before and after a
 * write-back.
 */
#include "app/core/dialogs/input_dialog_logic.h"

#include "data/format_settings.h"
#include "data/number_text.h"
#include "data/unit_codes.h"
#include "data/entry/data_edit_logic.h"

#include <cmath>

namespace quarn {

const std::vector<TEntrySpec>& ShaftPropertyEntries()
{
    // A function-local static built on the first call, so the returned reference stays valid for
    // the whole run. Each entry binds a caption and its unit codes to a member pointer of
    // TProgramData, which lets one dialog read and write every field the same way. Only BELANGL
    // shows its unit text as written.
    static const std::vector<TEntrySpec> entries = {
        {"Minimum Shaft Diameter, B, to be Considered", "L2", 30.0L, "Practical minimum value is 2 ft or 0.6 m",
         &TProgramData::DSTART},
        {"Maximum Shaft Diameter, B, to be Considered", "L2", 30.0L, "Practical maximum is 12 ft or 3.6 m",
         &TProgramData::DIALIM},
        {"&Ratio of Base Diameter to Shaft Diameter,  Bb/B", "", 10.0L, "Usual value for belled shafts is 3",
         &TProgramData::RATIO},
        {"&Angle of Bell with Respect to Vertical,  Ang ", "deg", 90.0L, "Usual value for belled shafts is 45 degrees",
         &TProgramData::BELANGL, true},
        {"Length of &Upper Exclusion Zone without Skin Friction, Lue", "L2", kEntryLimit, "", &TProgramData::TOPLENG},
        {"Length of Bottom Portion of Shaft without Skin Friction, Lle", "L2", 100.0L,
         "From top of bell for belled shafts or from base for straight shafts", &TProgramData::BS},
        {"&Modulus of Elasticity of Drilled Shaft ", "F/L\u00b2", 300000000.0L, "", &TProgramData::EPILE},
    };
    return entries;
}

const std::vector<std::string>& ShaftPropertiesText()
{
    static const std::vector<std::string> lines = {
        "Shaft diameter, B, is automatically incremented in 6-inch or 0.15 m increments between the specified "
        "minimum ",
        "and maximum diameters.",
        "* This default increment can be changed while using Design Charts.",
        "",
        "For shafts in cohesive soils, the upper exclusion zone, Lue, is used to eliminate side resistance lost due "
        "to ",
        "desiccation cracking and the lower exclusion zone, Lle, is used to account for side resistance lost due to "
        "horizontal ",
        "stress loss under loading.  ",
        "",
        "For shafts in cohesive soils, a lower exclusion zone for side resistance is usually not reccomended for "
        "uplift loading. ",
        "",
        "No exclusion zones are recommended for shafts in cohesionless soils.",
        "",
        "Bells should not be specified for shafts in cohesionless soils or rock.",
    };
    return lines;
}

bool MaxDiameterEnabled(const TProgramData& project)
{
    // Disabled only in the one case named. A design load given with IPENT 1, for example, still
    // enables the maximum diameter.
    return !(project.METHOD == kShaftLengthGiven && project.IPENT == 1);
}

TLoadingState LoadingState(const TProgramData& project)
{
    TLoadingState state;
    // Any KCYCL other than kCompression counts as uplift. For compression Reduction stays empty,
    // so the entry keeps what it shows.
    state.Uplift = project.KCYCL != kCompression;
    if (state.Uplift)
        state.Reduction = project.RCYCL;
    return state;
}

namespace {

// Compression resets RCYCL to 1, so an earlier reduction does not survive a switch back to
// compression.
void storeLoading(TProgramData& project, bool uplift, Extended reduction)
{
    if (uplift) {
        project.KCYCL = kUplift;
        project.RCYCL = reduction;
    } else {
        project.KCYCL = kCompression;
        project.RCYCL = 1.0L;
    }
}

// Only a positive PD is moved; zero, a negative value or NaN fails the negated test and leaves the
// older aside length untouched. The units are recorded so that a later return can convert the
// length, and the ticks are copied while the project keeps its own.
void setLengthAside(TProgramData& project)
{
    if (!(project.PD > 0.0L))
        return;
    TSetAside& aside = project.SetAside;
    aside.Length = project.PD;
    aside.IPENT = project.IPENT;
    aside.IChart = project.IChart;
    aside.LengthUnits = project.Units();
    project.PD = 0.0L;
}

void setLoadAside(TProgramData& project)
{
    if (!(project.LPD > 0.0L))
        return;
    project.SetAside.Load = project.LPD;
    project.SetAside.LoadUnits = project.Units();
    project.LPD = 0.0L;
}

// The length set aside in the project's units now.
Extended asideLength(const TProgramData& project)
{
    // lengthSwitchFactor converts from the units in force when the length was set aside to the
    // project's units now. A length stored in an English project therefore comes back in metres
    // after a switch to SI.
    return project.SetAside.Length * lengthSwitchFactor(project.SetAside.LengthUnits, project.Units());
}

Extended asideLoad(const TProgramData& project)
{
    return project.SetAside.Load * loadSwitchFactor(project.SetAside.LoadUnits, project.Units());
}

std::string noteNumber(Extended value) { return FormatGeneral(value, 8, kProgramFormat.DecimalSeparator); }

}  // namespace

// PD is stored even when it is 0. Only a positive length sends LPD aside, and it clears the older
// aside length so a later ReturnToShaftLength finds nothing to restore. The loading is written
// last in either case.
void StoreShaftLength(TProgramData& project, Extended length, bool uplift, Extended reduction)
{
    project.PD = length;
    if (length > 0.0L) {
        setLoadAside(project);
        // A length given again replaces the one set aside.
        project.SetAside.Length = 0.0L;
    }
    storeLoading(project, uplift, reduction);
}

// The mirror of StoreShaftLength: a positive load sends PD and its ticks aside and drops any load
// set aside earlier.
void StoreDesignLoad(TProgramData& project, Extended load, bool uplift, Extended reduction)
{
    project.LPD = load;
    if (load > 0.0L) {
        setLengthAside(project);
        project.SetAside.Load = 0.0L;
    }
    storeLoading(project, uplift, reduction);
}

// False when a length is already held or none is aside. LPD goes aside first, while it still holds
// the current load. The ticks are restored only when both are 0, so ticks chosen since then are
// not overwritten.
bool ReturnToShaftLength(TProgramData& project)
{
    if (project.PD > 0.0L || !(project.SetAside.Length > 0.0L))
        return false;
    setLoadAside(project);
    project.PD = asideLength(project);
    if (project.IPENT == 0 && project.IChart == 0) {
        project.IPENT = project.SetAside.IPENT;
        project.IChart = project.SetAside.IChart;
    }
    project.SetAside.Length = 0.0L;
    return true;
}

// Unlike the length, the load carries no ticks, so only LPD is restored in the current units.
bool ReturnToDesignLoad(TProgramData& project)
{
    if (project.LPD > 0.0L || !(project.SetAside.Load > 0.0L))
        return false;
    setLengthAside(project);
    project.LPD = asideLoad(project);
    project.SetAside.Load = 0.0L;
    return true;
}

// Empty for a value not above 0, or when there is neither a held nor an aside value to describe.
// For example, a held PD of 40 in an English project with IPENT 1 and IChart 0 reads "...the shaft
// length of 40 ft aside, with multiple shaft lengths, until "Specify the shaft length" brings them
// back."
std::string SetAsideNote(const TProgramData& project, bool designLoad, Extended value)
{
    if (!(value > 0.0L))
        return {};
    const bool english = project.Units() == kEnglishUnits;
    const std::string lead = "A project keeps either a shaft length or a design load: ";
    if (designLoad) {
        const bool held = project.PD > 0.0L;
        if (!held && !(project.SetAside.Length > 0.0L))
            return {};
        const Extended length = held ? project.PD : asideLength(project);
        const int IPENT = held ? project.IPENT : project.SetAside.IPENT;
        const int IChart = held ? project.IChart : project.SetAside.IChart;
        std::string ticks;
        if (IPENT != 0)
            ticks = "multiple shaft lengths";
        if (IChart != 0)
            ticks += std::string(ticks.empty() ? "" : " and ") + "the design charts";
        return lead + "the design load sets the shaft length of " + noteNumber(length) + (english ? " ft" : " m") +
               " aside" + (ticks.empty() ? "" : ", with " + ticks + ",") +
               " until \"Specify the shaft length\" brings " + (ticks.empty() ? "it" : "them") + " back.";
    }
    const bool held = project.LPD > 0.0L;
    if (!held && !(project.SetAside.Load > 0.0L))
        return {};
    const Extended load = held ? project.LPD : asideLoad(project);
    return lead + "the shaft length sets the design load of " + noteNumber(load) + (english ? " tons" : " kN") +
           " aside until \"Specify the design load\" brings it back.";
}

// Cuts the text at the first CR or LF and then keeps at most kTitleLength characters. The inner
// loop moves past continuation bytes (10xxxxxx), so a multi-byte sequence counts once and is never
// split. When the 81st character begins, the loop breaks with end at the close of the 80th; 85
// ASCII characters therefore keep 80 bytes.
std::string CleanTitle(std::string_view text)
{
    const std::size_t lineEnd = text.find_first_of("\r\n");
    if (lineEnd != std::string_view::npos)
        text = text.substr(0, lineEnd);
    // Counted in characters: a UTF-8 sequence is one character.
    int characters = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        if (++characters > kTitleLength)
            break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

// Comparing the cleaned text rather than the raw one means a pasted second line or overlong tail
// alone reports no change.
bool StoreTitle(TProgramData& project, std::string_view text)
{
    std::string title = CleanTitle(text);
    if (title == project.Title)
        return false;
    project.Title = std::move(title);
    return true;
}

// A given design load rules out both ticks, and each tick is unavailable while the other is set.
bool MultipleLengthsChoosable(const TProgramData& project)
{
    return project.METHOD != kDesignLoadGiven && project.IChart == 0;
}

bool DesignChartsChoosable(const TProgramData& project)
{
    return project.METHOD != kDesignLoadGiven && project.IPENT == 0;
}

// Old projects with 0 points, and any value below 1, show 5; values above 10 show 10. So 0 gives
// 5, 12 gives 10 and 7 stays 7.
int ShownChartPoints(int NPOINTPD)
{
    if (NPOINTPD < kMinChartPoints)
        return kDefaultChartPoints;
    return NPOINTPD > kMaxChartPoints ? kMaxChartPoints : NPOINTPD;
}

std::optional<int> ChartPointRows(Extended number)
{
    if (!std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    const Extended rounded = std::round(number);
    if (rounded < kMinChartPoints || rounded > kMaxChartPoints)
        return std::nullopt;
    return static_cast<int>(rounded);
}

// Only the sign of step counts. At either limit the count is returned unchanged, as it is for a
// step of 0.
int StepChartPoints(int points, int step)
{
    if (step > 0 && points < kMaxChartPoints)
        return points + 1;
    if (step < 0 && points > kMinChartPoints)
        return points - 1;
    return points;
}

std::string SettlementHeading(int units) { return units == kSIUnits ? "Settlement (m)" : "Settlement (in)"; }

std::string SettlementText(Extended value) { return FormatGeneral(value, 15, kProgramFormat.DecimalSeparator); }

TEntryCheck CheckSettlement(std::string_view text, int units, int row)
{
    TDataEditLogic entry;
    entry.SetText(std::string(text));
    // The field name counts rows from 1: row 2 of an English grid is "Settlement (in), row 3".
    const std::string field = SettlementHeading(units) + ", row " + std::to_string(row + 1);
    entry.SetFieldName(field);
    TEntryCheck check = entry.Validate();
    // A chart's load is read at a settlement the shaft head reaches: 0 or less has none.
    if (check.OK() && !(check.Value > 0)) {
        check.Failure = TEntryFailure::Min;
        check.Message = EntryRefusalMessage(kSettlementMinMessage, check.Failure, std::string(text), field, false,
                                            entry.DecimalSeparator());
    }
    return check;
}

Extended DefaultSettlement(int units)
{
    // 1 in, in the project's units.
    return units == kSIUnits ? 0.0254L : 1;
}

std::optional<Extended> ReadSettlement(std::string_view text)
{
    // The units and row passed here only shape a refusal message, which this function drops, so
    // the value read is the same for any grid.
    const TEntryCheck check = CheckSettlement(text, 1, 0);
    if (!check.OK())
        return std::nullopt;
    return check.Value;
}

TProjectValues ProjectValues(const TProgramData& p)
{
    TProjectValues values;
    values.Title = p.Title;
    // The order is fixed, so == is meaningful only between two results of this function.
    values.Numbers = {static_cast<Extended>(p.Units()),
                      p.PINC,
                      static_cast<Extended>(p.PrintTZCurves),
                      static_cast<Extended>(p.METHOD),
                      static_cast<Extended>(p.KCYCL),
                      p.RCYCL,
                      p.DSTART,
                      p.DIALIM,
                      p.RATIO,
                      p.BELANGL,
                      p.TOPLENG,
                      p.BS,
                      p.EPILE,
                      p.WTD,
                      p.PD,
                      p.PDMIN,
                      p.PDINCR,
                      p.DIAMINCR,
                      static_cast<Extended>(p.NPOINTPD),
                      p.FST,
                      p.FSB,
                      p.LPD,
                      p.ValElevation,
                      static_cast<Extended>(p.UseElevation),
                      static_cast<Extended>(p.IPENT),
                      static_cast<Extended>(p.IChart),
                      static_cast<Extended>(p.IMOD),
                      static_cast<Extended>(p.NLRFD)};
    // The settlements come last, so adding or removing a point also changes the vector's length.
    values.Numbers.insert(values.Numbers.end(), p.PDSETT.begin(), p.PDSETT.end());
    return values;
}

}  // namespace quarn
