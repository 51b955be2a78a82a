#pragma once
// What each menu of the main window shows when it opens, as plain functions of the project
// state and of the result files: every item's enabled, checked and visible state and its
// computed caption, each by the key of its command's row. The window applies them when a
// menu opens and evaluates the enabled states again before a short cut or a tool button
// acts. A separator that such an item shows or hides follows it (TCommand::ShownWith).

#include "app/core/commands/command_table.h"
#include "app/core/run/result_flags.h"
#include "data/mode_codes.h"
#include "data/unit_codes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// What an item shows; a value left empty is not changed by the rule.
struct TItemState {
    TCommandKey Key;
    std::optional<bool> Enabled;
    std::optional<bool> Checked;
    std::optional<bool> Visible;
    std::optional<std::string> Caption;
};
using TMenuStates = std::vector<TItemState>;

// The project values the menus read.
struct TMenuProject {
    int Units = kEnglishUnits;
    int NLRFD = kAsd;
    int METHOD = kShaftLengthGiven;
    int IPENT = 0;
    int IChart = 0;
    int NPOINTPD = 0;
    std::vector<double> PDSETT;  // the design-chart settlements, in | m
    int ID2 = 0;
    int PrintTZCurves = 0;
};

// The state of the results the Graphics menu reads.
struct TMenuResults {
    TResultFlags Flags;
    bool PlotFileExists = false;    // the project's ".qn8p"
    int AdditionalTzCurves = 0;     // curves of the additional t-z plot
    // The captions of the design charts the last run gave, in order ("Design Chart (0.1-in
    // movement)"); empty when its results hold none.
    std::vector<std::string> ChartCaptions;
};

// The files the Computation menu reads.
struct TMenuFiles {
    bool InputExists = false;   // the project file
    bool KernelExists = false;  // ".qn8r"
    bool OutputExists = false;  // ".qn8o"
    int BatchNumber = 0;        // the first item of "batch.in"
};

// The Data menu with its three submenus (units, design method, computation methods).
TMenuStates DataMenuStates(const TMenuProject& project);
TMenuStates ComputationMenuStates(const TMenuFiles& files);
TMenuStates GraphicsMenuStates(const TMenuProject& project, const TMenuResults& results);

// The state of one item among states; none when the rules leave it alone.
const TItemState* FindItemState(const TMenuStates& states, TCommandKey key);

// The Graphics menu's items that show a plot, in menu order, with the plot's number in the
// plot catalogue (the design charts are DesignChart1 .. DesignChart10).
struct TPlotItem {
    TCommandKey Key;
    int Plot;
};
const std::vector<TPlotItem>& GraphicsPlotItems();

// A window's title from the menu item that opens it: the item's caption without its
// "&" marks ("&&" stays one "&") and without blanks at either end.
std::string PlotItemTitle(const std::string& caption);

// The caption of design chart k (from 1) of the Graphics menu before a run gave the charts:
// "Design Chart (0.1-in movement)" from its settlement in the project's units.
std::string DesignChartCaption(double settlement, int units);
// A number in its shortest general form with up to 15 significant digits.
std::string ShortestNumberText(double value);

// The Computation menu's batch switch ("batch.in"): app/core/shell/batch_switch.h; the
// manuals' file names and the editor's messages: app/core/shell/manual_text.h, text_editor.h.

}  // namespace quarn
