#pragma once
// What the input dialogs decide, apart from their widgets: the entries of each dialog with
// their captions, unit codes, bounds and project values, the rules that enable entries, how
// the loading group and the title are written back, and the design-charts settlement grid.

#include "data/entry/data_edit_logic.h"
#include "data/program_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// One numeric entry bound to a real value of the project.
struct TEntrySpec {
    const char* Caption;
    const char* UnitsString;         // unit codes; empty for a number without units
    Extended MaxVal;                 // kEntryLimit when open
    const char* Hint;                // empty for none
    Extended TProgramData::*Field;
    bool UnitsAsWritten = false;     // the unit text shown as written, whatever the system
};

// The seven entries of the drilled-shaft properties, in their order.
const std::vector<TEntrySpec>& ShaftPropertyEntries();
// The 13 lines of the read-only text beside the shaft properties.
const std::vector<std::string>& ShaftPropertiesText();
// The maximum diameter is entered unless the shaft length is given and several lengths are
// evaluated (METHOD 2 with IPENT 1).
bool MaxDiameterEnabled(const TProgramData& project);

// The loading group of the shaft-length and design-load dialogs as activation shows it:
// Uplift selected unless KCYCL is 1; the reduction entry then shows RCYCL.
struct TLoadingState {
    bool Uplift = false;
    std::optional<Extended> Reduction;  // none: the entry keeps what it shows
};
TLoadingState LoadingState(const TProgramData& project);
// A project keeps one of shaft length and design load (the file holds one): the one given
// last sets the other aside (TProgramData::SetAside), and turning to the other way of design
// again in the same session brings it back.
// Write-back of the shaft-length dialog: PD; above 0 it sets LPD aside (LPD 0). Then the loading.
void StoreShaftLength(TProgramData& project, Extended length, bool uplift, Extended reduction);
// Write-back of the design-load dialog: LPD; above 0 it sets PD aside with the multiple-lengths
// and design-chart ticks (PD 0). Then the loading.
void StoreDesignLoad(TProgramData& project, Extended load, bool uplift, Extended reduction);
// "Specify the shaft length": a project without a length gets back the length (and, with
// neither tick on, the ticks) that a design load set aside, converted to its units; its design
// load is set aside in turn. True when anything changed.
bool ReturnToShaftLength(TProgramData& project);
// "Specify the design load": the mirror, a project without a load gets back its load.
bool ReturnToDesignLoad(TProgramData& project);
// The note under the entry of the design-load dialog (designLoad) or of the shaft-length
// dialog while it holds value: what the value sets aside and how it comes back; empty when
// it sets nothing aside.
std::string SetAsideNote(const TProgramData& project, bool designLoad, Extended value);

// The title as the project keeps it: the first line of the text, at most 80 characters.
inline constexpr int kTitleLength = 80;
std::string CleanTitle(std::string_view text);
// Stores the cleaned text when it differs from the title; true when it did.
bool StoreTitle(TProgramData& project, std::string_view text);

// Design charts: the number of points is 1 to 10 (5 by default).
// The ticks of the two windows above the main window, as the Data menu offers their items:
// neither with a design load given, and multiple lengths and design charts exclude each other.
bool MultipleLengthsChoosable(const TProgramData& project);
bool DesignChartsChoosable(const TProgramData& project);

inline constexpr int kMinChartPoints = 1;
inline constexpr int kMaxChartPoints = 10;
inline constexpr int kDefaultChartPoints = 5;
// The number of points shown for a project's NPOINTPD: an older project without points (0)
// shows the default, so the grid always holds as many rows as the number says.
int ShownChartPoints(int NPOINTPD);
// The rows the grid gets for an entered number: the rounded number when it lies in 1 to 10.
std::optional<int> ChartPointRows(Extended number);
// The up and down buttons: one more while below 10, one fewer while above 1.
int StepChartPoints(int points, int step);
// The heading of the settlement column: inches in English projects, metres in SI ones.
std::string SettlementHeading(int units);
// A settlement in the default real-to-text form (15 significant digits).
std::string SettlementText(Extended value);
// A settlement cell checked as a numeric entry checks its text: an expression in the
// program's number format, of a size an analysis value holds, greater than 0; a refusal's
// message names the field (the column's heading in the project's units) and the row (from 1).
inline constexpr const char* kSettlementMinMessage = "Entry must be greater than 0";
TEntryCheck CheckSettlement(std::string_view text, int units, int row);
// The settlement a new row of the grid gets: 1 in, in the project's units (0.0254 m in SI).
Extended DefaultSettlement(int units);
// A grid cell's settlement as CheckSettlement reads it; none when it is refused.
std::optional<Extended> ReadSettlement(std::string_view text);

// Every scalar input of a project, to tell whether a write-back changed any.
struct TProjectValues {
    std::vector<Extended> Numbers;
    std::string Title;
    bool operator==(const TProjectValues&) const = default;
};
TProjectValues ProjectValues(const TProgramData& project);

}  // namespace quarn
