/*
 * Works out the state each menu's items should show, from the project's settings, the files that
 * exist and the last run's results. Each *MenuStates function returns a list of TItemState
 * entries, one per command key it decides on, and sets only the fields it has a rule for.
 * FindItemState looks up an entry by key. GraphicsPlotItems pairs each graphics item with its
 * plot, and the text helpers build design chart captions and strip accelerator marks from
 * captions.
 */
#include "app/core/commands/menu_rules.h"

#include "data/unit_codes.h"

#include "graphics/model/plot_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace quarn {

namespace {

using K = TCommandKey;

// Appends an entry with only the key set. The returned reference stays valid only until the next
// entry is pushed.
TItemState& add(TMenuStates& states, TCommandKey key)
{
    states.push_back(TItemState{key, {}, {}, {}, {}});
    return states.back();
}

}  // namespace

TMenuStates DataMenuStates(const TMenuProject& project)
{
    TMenuStates states;
    add(states, K::FactorOfSafety).Enabled = project.NLRFD == kAsd;
    TItemState lengths{K::MultipleShaftLengths, {}, {}, {}, {}};
    TItemState charts{K::DesignCharts, {}, {}, {}, {}};
    if (project.METHOD == kDesignLoadGiven) {
        // Their check marks stay as they were.
        lengths.Enabled = false;
        charts.Enabled = false;
    } else {
        // Multiple lengths and design charts exclude each other.
        lengths.Checked = project.IPENT != 0;
        // Example: IPENT 1 with IChart 0 leaves lengths checked and enabled, and charts unchecked
        // and disabled. With both values 0, both items are enabled and unchecked.
        lengths.Enabled = project.IChart == 0;
        charts.Checked = project.IChart != 0;
        charts.Enabled = project.IPENT == 0;
    }
    states.push_back(lengths);
    states.push_back(charts);
    // Each radio item is checked by equality, so a Units value matching neither code leaves both
    // items unchecked.
    add(states, K::EnglishUnits).Checked = project.Units == kEnglishUnits;
    add(states, K::SIUnits).Checked = project.Units == kSIUnits;
    add(states, K::LRFD).Checked = project.NLRFD == kLrfd;
    add(states, K::ASD).Checked = project.NLRFD == kAsd;
    add(states, K::SpecifyDesignLoad).Checked = project.METHOD == kDesignLoadGiven;
    add(states, K::SpecifyShaftLength).Checked = project.METHOD == kShaftLengthGiven;
    return states;
}

TMenuStates ComputationMenuStates(const TMenuFiles& files)
{
    TMenuStates states;
    add(states, K::EditInputText).Enabled = files.InputExists;
    add(states, K::EditRunNotes).Enabled = files.KernelExists;
    add(states, K::EditOutputText).Enabled = files.OutputExists;
    // The batch item is shown only when BatchNumber is exactly 1.
    add(states, K::BatchRun).Visible = files.BatchNumber == 1;
    return states;
}

const std::vector<TPlotItem>& GraphicsPlotItems()
{
    using P = TPlotCatalogue;
    // Built once on the first call: sixteen named plots, then ten design charts, with chart k
    // paired with the plot PltChart1 + k.
    static const std::vector<TPlotItem> items = [] {
        std::vector<TPlotItem> list = {
            {K::UltimateSkinPlot, P::pltSkin},
            {K::UltimateTipPlot, P::pltTip},
            {K::UltimateTotalPlot, P::pltTotal},
            {K::UltimateCombinedPlot, P::pltCombine},
            {K::DesignSkinPlot, P::FSpltSkin},
            {K::DesignTipPlot, P::FSpltTip},
            {K::DesignTotalPlot, P::FSpltTotal},
            {K::DesignCombinedPlot, P::pltCombineD},
            {K::SettlementAveragedPlot, P::pltAxial},
            {K::SettlementUpperBoundPlot, P::pltUpper},
            {K::SettlementLowerBoundPlot, P::pltLower},
            {K::SettlementCombinedPlot, P::pltCombinedSettle},
            {K::TzCurvesPlot, P::pltTz},
            {K::QwCurvesPlot, P::pltQw},
            {K::AdditionalTzCurvesPlot, P::pltTzAdd},
            {K::LoadDistributionPlot, P::pltLoad},
        };
        for (int k = 0; k < 10; ++k)
            list.push_back({DesignChartKey(k), P::PltChart1 + k});
        return list;
    }();
    return items;
}

TMenuStates GraphicsMenuStates(const TMenuProject& project, const TMenuResults& results)
{
    TMenuStates states;
    // Every plot item and ExportExcel is first given Enabled = any. The later at() calls therefore
    // find existing entries, and dereferencing Enabled reads a value that has been set.
    const bool any = results.Flags.ShowOutput && results.PlotFileExists;
    for (const TPlotItem& item : GraphicsPlotItems())
        add(states, item.Key).Enabled = any;
    add(states, K::ExportExcel).Enabled = any;
    // Returns the entry for key and appends one only when none exists. A reference it returns is
    // valid only until the next append.
    const auto at = [&](TCommandKey key) -> TItemState& {
        for (TItemState& state : states)
            if (state.Key == key)
                return state;
        return add(states, key);
    };
    // When ID2 is 0, the upper-bound, lower-bound and combined settlement plots are disabled.
    if (project.ID2 == 0)
        for (const K key : {K::SettlementUpperBoundPlot, K::SettlementLowerBoundPlot, K::SettlementCombinedPlot})
            at(key).Enabled = false;
    // These checks only ever disable: each item stays enabled only if it already was and its own
    // result flag also holds.
    at(K::LoadDistributionPlot).Enabled = *at(K::LoadDistributionPlot).Enabled && results.Flags.showloadcurves;
    for (const K key : {K::TzCurvesPlot, K::QwCurvesPlot})
        at(key).Enabled = *at(key).Enabled && results.Flags.showtzcurves;
    at(K::AdditionalTzCurvesPlot).Enabled =
        *at(K::AdditionalTzCurvesPlot).Enabled && project.PrintTZCurves == 1 && results.AdditionalTzCurves > 0;

    const bool lengths = project.IPENT == 1;
    const std::string depth =
        lengths ? "Combined Plots vs Depth (Initial Length)" : "Combined Plots vs Depth (Initial Diameter)";
    // Captions change only when IPENT is 0 or 1; any other value leaves them unset. Example: IPENT
    // 1 gives "ASD/LRFD Combined Plots vs Depth (Initial Length)".
    if (project.IPENT == 0 || lengths) {
        at(K::UltimateCombinedPlot).Caption = depth;
        // The ASD/LRFD one is told from the ultimate one as the other items of its group are.
        at(K::DesignCombinedPlot).Caption = "ASD/LRFD " + depth;
        at(K::SettlementCombinedPlot).Caption = lengths ? "Combined Plots of Load vs Settlement (Initial Length)"
                                                    : "Combined Plots of Load vs Settlement (Initial Diameter)";
    }

    // The separator above the charts is shown with the first (TCommand::ShownWith).
    for (int k = 1; k <= kDesignChartCount; ++k)
        at(DesignChartKey(k - 1)).Caption = "Design Chart " + std::to_string(k);
    // Example: with results available and 3 captions, charts 1 to 3 are shown and enabled with the
    // run's captions, and charts 4 to 10 are hidden and disabled, keeping "Design Chart k". More
    // than ten captions are cut to ten.
    const std::size_t runCharts = any ? std::min<std::size_t>(results.ChartCaptions.size(), 10) : 0;
    if (runCharts > 0) {
        // The charts of the last run, named and counted as it gave them: settlements edited
        // since then name nothing until the next run.
        for (std::size_t k = 0; k < 10; ++k) {
            TItemState& chart = at(DesignChartKey(static_cast<int>(k)));
            chart.Visible = k < runCharts;
            chart.Enabled = k < runCharts;
            if (k < runCharts)
                chart.Caption = results.ChartCaptions[k];
        }
    } else if (project.IChart == 0) {
        for (int k = 0; k < kDesignChartCount; ++k) {
            at(DesignChartKey(k)).Visible = false;
            at(DesignChartKey(k)).Enabled = false;
        }
    } else if (project.IChart == 1) {
        // Asked for but not computed: listed as the project asks for them, none enabled.
        for (int k = 1; k <= kDesignChartCount; ++k) {
            TItemState& chart = at(DesignChartKey(k - 1));
            chart.Visible = project.NPOINTPD >= k;
            chart.Enabled = false;
            // A missing settlement is read as 0. For example, NPOINTPD 2 with PDSETT {0.5} in SI
            // units lists "Design Chart (0.5-m movement)" and "Design Chart (0-m movement)".
            const double settlement =
                static_cast<std::size_t>(k - 1) < project.PDSETT.size() ? project.PDSETT[static_cast<std::size_t>(k - 1)] : 0.0;
            chart.Caption = DesignChartCaption(settlement, project.Units);
        }
    }
    return states;
}

// Linear search for the first entry with the given key; returns nullptr when no rule set anything
// for it.
const TItemState* FindItemState(const TMenuStates& states, TCommandKey key)
{
    for (const TItemState& state : states)
        if (state.Key == key)
            return &state;
    return nullptr;
}

std::string ShortestNumberText(double value)
{
    char text[40];
    // %.15G keeps up to 15 significant digits and drops trailing zeros: 1.0 gives "1", 0.25 gives
    // "0.25", and very small values switch to exponent form such as "1E-07".
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

std::string PlotItemTitle(const std::string& caption)
{
    std::string title;
    // Drops each single "&" accelerator mark and turns "&&" into "&": "&Save" gives "Save", and "A
    // && B" gives "A & B".
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                title += '&';
                ++i;
            }
            continue;
        }
        title += caption[i];
    }
    // Then trims spaces at both ends, so "ASD/LRFD Skin Friction vs Depth " loses its trailing
    // space. An empty or all-space caption gives an empty title.
    const std::size_t first = title.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return title.substr(first, title.find_last_not_of(' ') - first + 1);
}

std::string DesignChartCaption(double settlement, int units)
{
    // Any units code other than kSIUnits gets the inch suffix.
    return "Design Chart (" + ShortestNumberText(settlement) + (units == kSIUnits ? "-m" : "-in") + " movement)";
}

}  // namespace quarn
