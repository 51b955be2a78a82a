// The menus' opening rules as tables of project states and the items' expected states.

#include "app/core/commands/menu_rules.h"

#include "app/core/commands/command_table.h"
#include "app/core/shell/batch_switch.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn {
namespace {

// Expected state of one item by component name. Enabled and Checked are compared even when left
// empty, so an empty one requires that the rules left that part undecided. Visible and Caption are
// checked only when given.
struct TExpect {
    // The defaults let a table row give only what it needs: {"LRFDLoad1", {}, true} expects no
    // Enabled state and a check mark.
    TExpect(const char* name, std::optional<bool> enabled = {}, std::optional<bool> checked = {},
            std::optional<bool> visible = {}, std::optional<std::string> caption = {})
        : Name(name), Enabled(enabled), Checked(checked), Visible(visible), Caption(std::move(caption))
    {
    }
    // Looked up through the command table's Find; a name that matches no item or separator makes
    // stateOf throw.
    const char* Name;
    std::optional<bool> Enabled;
    std::optional<bool> Checked;
    std::optional<bool> Visible;
    std::optional<std::string> Caption;
};

// One command table, built on its first use and shared by every test. It is a function-local
// static, so its initialisation runs once, even across threads.
const TCommandTable& table()
{
    static const TCommandTable commands;
    return commands;
}

// The state the rules give the item of a component name; a separator shown with an item
// shows as that item does. A name of no item throws.
const TItemState* stateOf(const TMenuStates& states, const std::string& name)
{
    // A row counts only if it has its own Key or is a separator tied to an item through ShownWith;
    // any other row is reported as no item.
    const TCommand* row = table().Find(name);
    if (!row || !(row->Key || row->ShownWith))
        throw std::invalid_argument("no item is named " + name);
    // Key comes first, so a separator is looked up under the item it is shown with and reports
    // that item's state.
    return FindItemState(states, row->Key ? *row->Key : *row->ShownWith);
}

// Checks each expected item against the computed states; label plus the item name tells a reader
// which case and item failed.
void expectStates(const TMenuStates& states, const std::vector<TExpect>& expected, const std::string& label)
{
    for (const TExpect& e : expected) {
        SCOPED_TRACE(label + " / " + e.Name);
        const TItemState* state = stateOf(states, e.Name);
        // ASSERT_NE returns from expectStates on the first missing state, so the rest of that
        // case's items go unchecked.
        ASSERT_NE(state, nullptr);
        // Both sides are std::optional<bool>, so {} against a set value fails. An expectation of
        // "untouched" is checked as strictly as true or false.
        EXPECT_EQ(state->Enabled, e.Enabled);
        EXPECT_EQ(state->Checked, e.Checked);
        if (e.Visible) {
            EXPECT_EQ(state->Visible, e.Visible);
        }
        if (e.Caption) {
            EXPECT_EQ(state->Caption, e.Caption);
        }
    }
}

// Each row sets five project fields and leaves the rest at their defaults. For example, in row two
// NLRFD 1 disables SoilParameters1 and checks LRFDLoad1, and Units 2 checks SIUnits. In row three
// METHOD 1 disables Penetration1 and DesignCharts1 while their Checked stays empty.
TEST(DataMenuRules, ByDesignMethodComputationMethodLengthsAndCharts)
{
    struct TCase {
        const char* label;
        int NLRFD, METHOD, IPENT, IChart, Units;
        std::vector<TExpect> expected;
    };
    const std::vector<TCase> cases = {
        {"ASD, length given, neither",
         2, 2, 0, 0, 1,
         {{"SoilParameters1", true, {}}, {"Penetration1", true, false}, {"DesignCharts1", true, false},
          {"ASDAllowable1", {}, true}, {"LRFDLoad1", {}, false}, {"shaftlength", {}, true}, {"shaftload", {}, false},
          {"EnglishUnits", {}, true}, {"SIUnits", {}, false}}},
        {"LRFD: the factor-of-safety item is disabled",
         1, 2, 0, 0, 2,
         {{"SoilParameters1", false, {}}, {"LRFDLoad1", {}, true}, {"ASDAllowable1", {}, false},
          {"EnglishUnits", {}, false}, {"SIUnits", {}, true}}},
        {"design load given: both disabled, check marks untouched",
         2, 1, 1, 1, 1,
         {{"Penetration1", false, {}}, {"DesignCharts1", false, {}}, {"shaftload", {}, true},
          {"shaftlength", {}, false}}},
        {"multiple lengths exclude the charts",
         2, 2, 1, 0, 1,
         {{"Penetration1", true, true}, {"DesignCharts1", false, false}}},
        {"charts exclude multiple lengths",
         2, 2, 0, 1, 1,
         {{"Penetration1", false, false}, {"DesignCharts1", true, true}}},
    };
    // A fresh TMenuProject for each case, so no field set by an earlier row carries into the next.
    for (const TCase& c : cases) {
        TMenuProject project;
        project.NLRFD = c.NLRFD;
        project.METHOD = c.METHOD;
        project.IPENT = c.IPENT;
        project.IChart = c.IChart;
        project.Units = c.Units;
        expectStates(DataMenuStates(project), c.expected, c.label);
    }
}

// With both files present, CompKernel is still disabled. BatchNumber 1 shows BatchAnalysis1 and
// the separator N16; changing only BatchNumber to 2 hides both.
TEST(ComputationMenuRules, FilesAndBatchNumber)
{
    TMenuFiles files;
    files.InputExists = true;
    files.OutputExists = true;
    files.BatchNumber = 1;
    expectStates(ComputationMenuStates(files),
                 {{"CompInput", true, {}}, {"CompKernel", false, {}}, {"CompOutput", true, {}},
                  {"BatchAnalysis1", {}, {}, true}, {"N16", {}, {}, true}},
                 "batch shown");
    files.BatchNumber = 2;
    expectStates(ComputationMenuStates(files), {{"BatchAnalysis1", {}, {}, false}, {"N16", {}, {}, false}},
                 "batch hidden");
}

TEST(ComputationMenuRules, BatchInFirstItem)
{
    // The number is the first whitespace-separated token after any blank lines. "+1" reads as 1,
    // "1x" and "text" give 0, and empty text gives 0.
    const std::vector<std::pair<const char*, int>> cases = {
        {"1\r\n", 1}, {"  1 2", 1}, {"2", 2}, {"text", 0}, {"1x", 0}, {"", 0}, {"\r\n\r\n1", 1}, {"+1", 1}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(BatchInNumber(text), number) << text;

    test::TTempFolder folder;
    // A batch.in that does not exist gives 0, the same as unreadable text.
    EXPECT_EQ(ReadBatchInNumber(folder.File("batch.in")), 0);
    folder.Make("batch.in", "1\r\n");
    EXPECT_EQ(ReadBatchInNumber(folder.File("batch.in")), 1);
}

TEST(GraphicsMenuRules, WithoutResultsEverythingIsDisabled)
{
    // Design charts asked for but never computed (a project never run, or one whose plot
    // data went) enable nothing either; the asked-for charts stay listed.
    TMenuProject charts;
    // ID2 set so that the only difference between the two projects is the charts request.
    charts.ID2 = 1;
    charts.IChart = 1;
    charts.NPOINTPD = 5;
    charts.PDSETT = {0.1, 0.2, 0.3, 0.4, 0.5};
    TMenuProject plain;
    plain.ID2 = 1;
    // Two projects times three result sets. The enabling cases elsewhere pass the first flag and
    // the following bool both true; each set here lacks at least one of them. The third set is all
    // false with a count of 0.
    for (const TMenuProject& project : {plain, charts})
        for (const TMenuResults& results : {TMenuResults{{true, true, true, true}, false, 3, {}},
                                            TMenuResults{{false, true, true, true}, true, 3, {}},
                                            TMenuResults{{false, false, false, false}, false, 0, {}}}) {
            const TMenuStates states = GraphicsMenuStates(project, results);
            for (const TPlotItem& item : GraphicsPlotItems())
                EXPECT_FALSE(*FindItemState(states, item.Key)->Enabled)
                    << table().Name(item.Key) << " IChart " << project.IChart;
            EXPECT_FALSE(*stateOf(states, "ExportExcel")->Enabled);
        }
    // Without results, the chart items come from the project: NPOINTPD 5 shows DesignChart5
    // captioned from PDSETT[4] = 0.5 and hides DesignChart6.
    const TMenuStates states = GraphicsMenuStates(charts, TMenuResults{});
    EXPECT_EQ(stateOf(states, "DesignChart5")->Visible, true);
    EXPECT_EQ(stateOf(states, "DesignChart5")->Caption, "Design Chart (0.5-in movement)");
    EXPECT_EQ(stateOf(states, "DesignChart6")->Visible, false);
}

// ID2 0 leaves only one bound, so the bound plots and mload are disabled. IPENT chooses "Initial
// Diameter" (0) or "Initial Length" (1) in the combined captions. AddTzcurvesaveraged needs both
// PrintTZCurves and a nonzero count of additional curves, as the last two rows show.
TEST(GraphicsMenuRules, ByBoundsCurvesAndLengths)
{
    struct TCase {
        const char* label;
        int ID2, PrintTZCurves, additional, IPENT;
        bool tz, load;
        std::vector<TExpect> expected;
    };
    const std::vector<TCase> cases = {
        {"one bound, no curves", 0, 0, 0, 0, false, false,
         {{"mSkin", true, {}}, {"mAxial", true, {}}, {"AxialLoadvsSettlementupperbound1", false, {}},
          {"AxialLoadvsSettlementlowerbound1", false, {}},
          {"CombinedSettlement1", false, {}, {}, "Combined Plots of Load vs Settlement (Initial Diameter)"},
          {"mload", false, {}}, {"Tzcurvesaveraged", false, {}}, {"Qwcurvesaveraged", false, {}},
          {"AddTzcurvesaveraged", false, {}}, {"ExportExcel", true, {}},
          {"mCombine", true, {}, {}, "Combined Plots vs Depth (Initial Diameter)"},
          {"dCombine", true, {}, {}, "ASD/LRFD Combined Plots vs Depth (Initial Diameter)"}}},
        {"bounds, curves, additional curves, lengths", 1, 1, 2, 1, true, true,
         {{"AxialLoadvsSettlementupperbound1", true, {}},
          {"CombinedSettlement1", true, {}, {}, "Combined Plots of Load vs Settlement (Initial Length)"},
          {"mload", true, {}}, {"Tzcurvesaveraged", true, {}}, {"Qwcurvesaveraged", true, {}},
          {"AddTzcurvesaveraged", true, {}}, {"mCombine", true, {}, {}, "Combined Plots vs Depth (Initial Length)"},
          {"dCombine", true, {}, {}, "ASD/LRFD Combined Plots vs Depth (Initial Length)"}}},
        {"additional curves asked but none read", 1, 1, 0, 0, true, true, {{"AddTzcurvesaveraged", false, {}}}},
        {"additional curves read but not asked", 1, 0, 2, 0, true, true, {{"AddTzcurvesaveraged", false, {}}}},
    };
    for (const TCase& c : cases) {
        TMenuProject project;
        project.ID2 = c.ID2;
        project.PrintTZCurves = c.PrintTZCurves;
        project.IPENT = c.IPENT;
        // The second and third flags come from the row; the count of additional curves is the
        // third member of the results.
        TMenuResults results{{true, c.tz, c.load, true}, true, c.additional, {}};
        expectStates(GraphicsMenuStates(project, results), c.expected, c.label);
    }
}

TEST(GraphicsMenuRules, DesignChartsByCountAndUnits)
{
    TMenuProject project;
    project.ID2 = 1;
    const TMenuResults results{{true, true, true, true}, true, 0, {}};

    // IChart 0 hides N13 and the chart items; Designchart2 keeps its plain caption "Design Chart
    // 2".
    project.IChart = 0;
    TMenuStates states = GraphicsMenuStates(project, results);
    EXPECT_EQ(stateOf(states, "N13")->Visible, false);
    EXPECT_EQ(stateOf(states, "DesignChart1")->Visible, false);
    EXPECT_EQ(stateOf(states, "DesignChart1")->Enabled, false);
    EXPECT_EQ(stateOf(states, "Designchart2")->Caption, "Design Chart 2");

    // Asked for, but the results hold no charts (the run was made without them): listed by
    // the project's settlements, none enabled.
    project.IChart = 1;
    project.NPOINTPD = 3;
    // Four settlements but NPOINTPD 3: only the first three are used. 0.25 shows as "0.25" and 1.0
    // as "1" through the shortest number text.
    project.PDSETT = {0.1, 0.25, 1.0, 2.0};
    // Units 1 gives the "-in" suffix and Units 2 gives "-m", in the same caption pattern.
    for (const auto& [units, suffix] : {std::pair{1, "-in"}, {2, "-m"}}) {
        project.Units = units;
        states = GraphicsMenuStates(project, results);
        EXPECT_EQ(stateOf(states, "N13")->Visible, true);
        EXPECT_EQ(stateOf(states, "DesignChart1")->Caption, std::string("Design Chart (0.1") + suffix + " movement)");
        EXPECT_EQ(stateOf(states, "Designchart2")->Caption, std::string("Design Chart (0.25") + suffix + " movement)");
        EXPECT_EQ(stateOf(states, "DesignChart3")->Caption, std::string("Design Chart (1") + suffix + " movement)");
        EXPECT_EQ(stateOf(states, "DesignChart3")->Visible, true);
        EXPECT_EQ(stateOf(states, "DesignChart3")->Enabled, false);
        // Beyond the count the items are hidden and disabled, whatever they showed before.
        for (const char* beyond : {"DesignChart4", "DesignChart5", "DesignChart10"}) {
            EXPECT_EQ(stateOf(states, beyond)->Visible, false) << beyond;
            EXPECT_EQ(stateOf(states, beyond)->Enabled, false) << beyond;
        }
    }
    // With NPOINTPD 0 there are no charts to list, so N13 is hidden even though IChart is still 1.
    project.NPOINTPD = 0;
    EXPECT_EQ(stateOf(GraphicsMenuStates(project, results), "N13")->Visible, false);
}

TEST(GraphicsMenuRules, DesignChartsAreThoseOfTheLastRunNotOfTheEditedSettlements)
{
    // Five charts computed; then the points set to 3 and the first settlement to 0.3, or the
    // charts switched off, without a new run.
    TMenuResults results{{true, true, true, true}, true, 0, {}};
    for (const char* settlement : {"0.1", "0.2", "0.3", "0.4", "0.5"})
        results.ChartCaptions.push_back(std::string("Design Chart (") + settlement + "-in movement)");
    TMenuProject edited;
    edited.ID2 = 1;
    edited.IChart = 1;
    edited.NPOINTPD = 3;
    edited.PDSETT = {0.3, 0.2, 0.3};
    // The same edits with charts switched off; the results' five charts still show and stay
    // enabled.
    TMenuProject switchedOff = edited;
    switchedOff.IChart = 0;
    for (const TMenuProject& project : {edited, switchedOff}) {
        const TMenuStates states = GraphicsMenuStates(project, results);
        EXPECT_EQ(stateOf(states, "N13")->Visible, true);
        int k = 0;
        for (const char* name : {"DesignChart1", "Designchart2", "DesignChart3", "DesignChart4", "DesignChart5"}) {
            EXPECT_EQ(stateOf(states, name)->Visible, true) << name;
            EXPECT_EQ(stateOf(states, name)->Enabled, true) << name;
            EXPECT_EQ(stateOf(states, name)->Caption, results.ChartCaptions[static_cast<std::size_t>(k++)]) << name;
        }
        for (const char* beyond : {"DesignChart6", "DesignChart10"}) {
            EXPECT_EQ(stateOf(states, beyond)->Visible, false) << beyond;
            EXPECT_EQ(stateOf(states, beyond)->Enabled, false) << beyond;
        }
    }
    // The results' charts count only while the results show.
    results.Flags.ShowOutput = false;
    const TMenuStates states = GraphicsMenuStates(edited, results);
    EXPECT_EQ(stateOf(states, "DesignChart1")->Caption, "Design Chart (0.3-in movement)");
    EXPECT_EQ(stateOf(states, "DesignChart1")->Enabled, false);
    EXPECT_EQ(stateOf(states, "DesignChart4")->Visible, false);
}

TEST(MenuRules, ShortestNumberText)
{
    // Trailing zeros are dropped (2.0 gives "2"). 1/3 shows with 15 significant digits, not the 17
    // a round trip would need.
    EXPECT_EQ(ShortestNumberText(0.1), "0.1");
    EXPECT_EQ(ShortestNumberText(2.0), "2");
    EXPECT_EQ(ShortestNumberText(0.0254), "0.0254");
    EXPECT_EQ(ShortestNumberText(1.0 / 3.0), "0.333333333333333");
}

TEST(MenuRules, PlotItemTitleDropsMnemonicsAndEndBlanks)
{
    // A single & is dropped as a mnemonic marker and && becomes one &. Trailing blanks are
    // trimmed, so a caption of only blanks becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Ultimate &Skin Friction vs Depth", "Ultimate Skin Friction vs Depth"},
        {"ASD/LRFD Skin Friction vs Depth ", "ASD/LRFD Skin Friction vs Depth"},
        {"Combined Plots vs Depth (Initial Length)", "Combined Plots vs Depth (Initial Length)"},
        {"Tip && Side", "Tip & Side"},
        {"  ", ""},
        {"", ""},
    };
    for (const auto& [caption, title] : cases)
        EXPECT_EQ(PlotItemTitle(caption), title) << caption;
}

// Each menu's rules give states to items of that menu only (its submenus included), each
// once, so that no rule can set an item of another menu while its own stays untouched.
TEST(MenuRules, EveryStateIsOfAnItemOfItsMenuOnceAndTheEnabledOnesAlwaysDecided)
{
    // Walks up the Parent chain from the item until it reaches menu or runs out of parents. It is
    // true only when menu is an ancestor, so items in submenus count too.
    const auto inMenu = [](TCommandKey key, TMenuKey menu) {
        std::optional<TMenuKey> parent = table().Row(key).Parent;
        while (parent && *parent != menu)
            parent = table().Row(*parent).Parent;
        return parent.has_value();
    };
    TMenuProject charts;
    charts.IChart = 1;
    charts.NPOINTPD = 2;
    TMenuProject designLoad;
    designLoad.METHOD = 1;
    TMenuFiles files;
    files.BatchNumber = 1;
    TMenuResults results{{true, true, true, true}, true, 1, {"Design Chart (0.1-in movement)"}};
    // Several state sets per menu, made from different inputs, so a rule that fires only in some
    // cases is still checked.
    const std::pair<TMenuKey, TMenuStates> menus[] = {
        {TMenuKey::Data, DataMenuStates(TMenuProject{})},
        {TMenuKey::Data, DataMenuStates(charts)},
        {TMenuKey::Data, DataMenuStates(designLoad)},
        {TMenuKey::Computation, ComputationMenuStates(files)},
        {TMenuKey::Graphics, GraphicsMenuStates(TMenuProject{}, TMenuResults{})},
        {TMenuKey::Graphics, GraphicsMenuStates(charts, TMenuResults{})},
        {TMenuKey::Graphics, GraphicsMenuStates(charts, results)},
    };
    for (const auto& [menu, states] : menus) {
        // Duplicates are counted within one state set; the same key in two sets of one menu is
        // expected.
        std::set<TCommandKey> seen;
        for (const TItemState& state : states) {
            EXPECT_TRUE(inMenu(state.Key, menu)) << table().Name(state.Key) << " in " << table().Name(menu);
            EXPECT_TRUE(seen.insert(state.Key).second) << table().Name(state.Key) << " twice";
        }
    }
    for (const TPlotItem& item : GraphicsPlotItems())
        EXPECT_TRUE(inMenu(item.Key, TMenuKey::Graphics)) << table().Name(item.Key);

    // The items whose enabled rule the window takes from these states get an enabled state
    // in every case: none is left enabled by a state missing.
    using K = TCommandKey;
    // Items whose Enabled the window takes only from these states. The plot items are appended to
    // the Graphics entry, which is the last in the list.
    std::vector<std::pair<std::vector<TCommandKey>, TMenuKey>> decided = {
        {{K::FactorOfSafety, K::MultipleShaftLengths, K::DesignCharts}, TMenuKey::Data},
        {{K::EditInputText, K::EditRunNotes, K::EditOutputText}, TMenuKey::Computation},
        {{K::ExportExcel}, TMenuKey::Graphics}};
    for (const TPlotItem& item : GraphicsPlotItems())
        decided.back().first.push_back(item.Key);
    for (const auto& [menu, states] : menus)
        for (const auto& [keys, of] : decided)
            if (of == menu)
                for (const TCommandKey key : keys) {
                    const TItemState* state = FindItemState(states, key);
                    // state->Enabled is a std::optional, so this tests that an enabled state is
                    // present, not that it is true.
                    EXPECT_TRUE(state && state->Enabled) << table().Name(key);
                }
}

}  // namespace
}  // namespace quarn
