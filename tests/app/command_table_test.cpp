#include "app/core/commands/command_table.h"

#include "app/core/commands/menu_rules.h"
#include "app/core/shell/recent_files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace quarn {
namespace {

TEST(CommandTable, ToolButtonsWithTheirHintsAndTheMenuItemsTheyShare)
{
    const TCommandTable table;
    struct Button {
        const char* button;
        const char* hint;
        const char* item;  // the menu item of the same command; none when apart
    } buttons[] = {
        {"SpeedButton2", "New File", "FileNew"},
        {"SpeedButton1", "Open File", "FileOpen"},
        {"SpeedButton3", "Save File", "FileSave"},
        {"SpeedButton13", "Title", "DataTitle"},
        {"SpeedButton12", "Drilled Shaft Properties", "PileProperties1"},
        {"SpeedButton7", "Soil Layer Data", "SoilLayerCoordinates1"},
        {"SpeedButton11", "Factor of Safety (ASD)", nullptr},
        {"SpeedButton4", "Run Data File", "CompRun"},
        {"SpeedButton5", "View Output", nullptr},
        {"SpeedButton6", "View Soil Profile", "ViewSoil"},
        {"SpeedButton21", "3D View", "View3D"},
        {"SpeedButton8", "Combined Plot (Ultimate)", nullptr},
        {"SpeedButton9", "Combined Plot (LRFD/ASD)", nullptr},
        {"SpeedButton10", "Load vs. Settlement", nullptr},
        {"SpeedButton22", "t-z curves", nullptr},
        {"SpeedButton23", "Q-w curves", nullptr},
        {"SpeedButton14", "Panning", nullptr},
        {"SpeedButton15", "Zooming", nullptr},
        {"SpeedButton16", "Rotating", nullptr},
        {"SpeedButton17", "Zoom Window", nullptr},
        {"SpeedButton18", "Zoom In", nullptr},
        {"SpeedButton19", "Zoom Out", nullptr},
        {"SpeedButton20", "Restart View", nullptr},
    };
    std::vector<std::string> layout;
    for (const Button& b : buttons) {
        const TCommand* command = table.Find(b.button);
        ASSERT_NE(command, nullptr) << b.button;
        EXPECT_EQ(command->Hint, b.hint);
        EXPECT_TRUE(command->ToolButton) << b.button;
        EXPECT_EQ(command->Name, b.item ? b.item : b.button);
        // The seven 3-D buttons show only while a 3-D view exists.
        const int number = std::stoi(std::string(b.button).substr(std::string("SpeedButton").size()));
        EXPECT_EQ(command->Visible, number < 14 || number > 20) << b.button;
    }
    for (const std::optional<TCommandKey>& key : TCommandTable::ToolBarLayout())
        if (key)
            layout.push_back(table.Row(*key).Button.empty() ? table.Name(*key) : table.Row(*key).Button);
    ASSERT_EQ(layout.size(), std::size(buttons));
    // The tool bar's order is the table's above, with a separator between two groups.
    for (std::size_t i = 0; i < layout.size(); ++i)
        EXPECT_EQ(layout[i], buttons[i].button);
    EXPECT_EQ(TCommandTable::ToolBarLayout().size(), layout.size() + 4);
}

TEST(CommandTable, MenusCaptionsAndShortCuts)
{
    const TCommandTable table;
    std::vector<std::string> bar;
    std::set<std::string> names;
    for (const TCommand& row : table.Rows()) {
        EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
        if (!row.Button.empty()) {
            EXPECT_TRUE(names.insert(row.Button).second) << row.Button;
        }
        if (row.Kind == TCommandKind::Menu && row.Menu.empty())
            bar.push_back(row.Caption);
        // No command can be used before its window attaches a handler.
        EXPECT_EQ(TCommandTable::IsEnabled(row), row.Kind != TCommandKind::Command) << row.Name;
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "Da&ta", "&Computation", "&Graphics", "&Window",
                                             "Show 3D View", "&Help"}));
    struct Item {
        const char* name;
        const char* menu;
        const char* caption;
        const char* shortCut;
    } items[] = {
        {"FileNew", "FileMenu", "&New", "Ctrl+N"},
        {"FileOpen", "FileMenu", "&Open...", "Ctrl+O"},
        {"FileSave", "FileMenu", "&Save", "Ctrl+S"},
        {"FileSaveAs", "FileMenu", "Save &As...", ""},
        {"FileExit", "FileMenu", "E&xit", ""},
        {"EnglishUnits", "OptionsUnits", "&English Units (lbs, ft, in)", ""},
        {"LRFDLoad1", "DesignMethod1", "&LRFD (Load Resistance Factor Design)", ""},
        {"ASDAllowable1", "DesignMethod1", "&ASD (Allowable Stress Design)", ""},
        {"DesignMethod1", "DataMenu", "Design &Method (ASD or LRFD)", ""},
        {"SoilParameters1", "DataMenu", "&Factor of Safety (Allowable Stress Design)", ""},
        {"shaftload", "CompMethods", "Specify the design load", ""},
        {"OptionsControl", "DataMenu", "Control &Options...", ""},
        {"CompKernel", "ComputationMenu", "Edit &Processor-Run Notes", ""},
        {"BatchAnalysis1", "ComputationMenu", "&Multi-File Analysis (Batch Run)", ""},
        {"fsmTip", "GraphicsMenu", "ASD/LRFD Tip Resistance vs Depth ", ""},
        {"Designchart2", "GraphicsMenu", "Design Chart 2", ""},
        {"ExportExcel", "GraphicsMenu", "Export Plots to Excel", ""},
        {"GlobalAxes1", "Show3DView", "Global Axes", ""},
        {"UltimateEffects1", "Show3DView", "Combined Plots", ""},
        {"HelpUser", "HelpMenu", "&User's Manual", ""},
        {"HelpAbout", "HelpMenu", "&About...", ""},
    };
    for (const Item& item : items) {
        const TCommand* command = table.Find(item.name);
        ASSERT_NE(command, nullptr) << item.name;
        EXPECT_EQ(command->Menu, item.menu) << item.name;
        EXPECT_EQ(command->Caption, item.caption) << item.name;
        EXPECT_EQ(command->ShortCut, item.shortCut) << item.name;
    }
    EXPECT_EQ(table.Find("SIUnits")->Group, table.Find("EnglishUnits")->Group);
    EXPECT_NE(table.Find("shaftlength")->Group, table.Find("EnglishUnits")->Group);
    EXPECT_FALSE(table.Find("Show3DView")->Visible);
    EXPECT_FALSE(table.Find("N13")->Visible);
    // The separators that come and go with the first item of the group they set apart.
    for (const auto& [separator, item] : {std::pair{"N14", "RecentFile1"}, {"N16", "BatchAnalysis1"},
                                          {"N13", "DesignChart1"}, {"WindowSeparator", "WindowItem1"}}) {
        ASSERT_TRUE(table.Find(separator)->ShownWith) << separator;
        EXPECT_EQ(table.Name(*table.Find(separator)->ShownWith), item) << separator;
    }
    EXPECT_FALSE(table.Find("N1")->ShownWith);
    EXPECT_TRUE(table.Find("FileNew")->Commits && table.Find("CompRun")->Commits);
    EXPECT_FALSE(table.Find("DataTitle")->Commits);
}

namespace {

// The letter after the "&" that marks a caption's accelerator ("&&" is an "&" shown), lower
// case; 0 for none.
char acceleratorOf(const std::string& caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

}  // namespace

TEST(CommandTable, NoTwoItemsOfOneMenuShareAnAcceleratorLetter)
{
    const TCommandTable table;
    // The recent files get their captions when the File menu opens.
    std::map<std::string, std::string> captions;
    for (int i = 0; i < TCommandTable::RecentFileItems; ++i)
        captions["RecentFile" + std::to_string(i + 1)] = RecentFileCaption(i, "/p/&a" + std::to_string(i), "/q/");
    std::map<std::string, std::map<char, std::string>> letters;  // menu (empty: the bar) -> letter -> item
    for (const TCommand& row : table.Rows()) {
        if (row.Kind == TCommandKind::Separator || (row.Menu.empty() && row.Kind != TCommandKind::Menu))
            continue;
        const auto given = captions.find(row.Name);
        const char letter = acceleratorOf(given == captions.end() ? row.Caption : given->second);
        if (letter == 0)
            continue;
        const auto [at, added] = letters[row.Menu].emplace(letter, row.Name);
        EXPECT_TRUE(added) << row.Name << " and " << at->second << " share '" << letter << "' in "
                           << (row.Menu.empty() ? "the menu bar" : row.Menu);
    }
    // The items that had none before each have one now.
    for (const char* name : {"DesignMethod1", "ASDAllowable1", "LRFDLoad1", "BatchAnalysis1", "Penetration1",
                             "DesignCharts1"})
        EXPECT_NE(acceleratorOf(table.Find(name)->Caption), 0) << name;
    EXPECT_EQ(letters["DesignMethod1"].size(), 2u);
    EXPECT_EQ(letters["FileMenu"].size(), 5u + TCommandTable::RecentFileItems);
}

TEST(CommandTable, HandlersAndRulesAttachByKey)
{
    TCommandTable table;
    std::vector<std::string> told;
    table.OnChanged = [&](const TCommand& command) { told.push_back(command.Name); };
    bool allowed = false;
    table.SetHandler(TCommandKey::RunAnalysis, [] {});
    table.SetEnabledRule(TCommandKey::RunAnalysis, [&] { return allowed; });
    EXPECT_EQ(told, (std::vector<std::string>{"CompRun", "CompRun"}));
    // The item and its tool button are one row.
    EXPECT_EQ(table.Find("SpeedButton4"), &table.Row(TCommandKey::RunAnalysis));
    EXPECT_FALSE(TCommandTable::IsEnabled(table.Row(TCommandKey::RunAnalysis)));
    allowed = true;
    EXPECT_TRUE(TCommandTable::IsEnabled(table.Row(TCommandKey::RunAnalysis)));
}

TEST(CommandTable, EveryMenuAndCommandRowHasAKeyOfItsOwn)
{
    const TCommandTable table;
    std::set<TCommandKey> commands;
    std::set<TMenuKey> menus;
    for (const TCommand& row : table.Rows()) {
        EXPECT_EQ(row.Key.has_value(), row.Kind == TCommandKind::Command) << row.Name;
        EXPECT_EQ(row.MenuKey.has_value(), row.Kind == TCommandKind::Menu) << row.Name;
        if (row.Key) {
            EXPECT_TRUE(commands.insert(*row.Key).second) << row.Name;
            EXPECT_EQ(&table.Row(*row.Key), &row) << row.Name;
        }
        if (row.MenuKey) {
            EXPECT_TRUE(menus.insert(*row.MenuKey).second) << row.Name;
            EXPECT_EQ(&table.Row(*row.MenuKey), &row) << row.Name;
        }
    }
    EXPECT_EQ(commands.size(), kCommandKeyCount);
    EXPECT_EQ(menus.size(), kMenuKeyCount);

    // Some keys and the component names the windows and the tests know them by.
    const std::pair<TCommandKey, const char*> named[] = {
        {TCommandKey::FileNew, "FileNew"},
        {TCommandKey::FactorOfSafety, "SoilParameters1"},
        {TCommandKey::FactorOfSafetyButton, "SpeedButton11"},
        {TCommandKey::ViewOutputButton, "SpeedButton5"},
        {TCommandKey::ShowCombinedPlots, "UltimateEffects1"},
        {TCommandKey::RestartView, "SpeedButton20"},
        {RecentFileKey(0), "RecentFile1"},
        {RecentFileKey(kRecentFileCount - 1), "RecentFile10"},
        {DesignChartKey(1), "Designchart2"},
        {DesignChartKey(kDesignChartCount - 1), "DesignChart10"},
        {WindowItemKey(kWindowItemCount - 1), "WindowItem50"},
        {TCommandKey::About, "HelpAbout"},
    };
    for (const auto& [key, name] : named)
        EXPECT_EQ(table.Name(key), name);
    EXPECT_EQ(table.Name(TMenuKey::View3D), "Show3DView");
    EXPECT_EQ(table.Name(TMenuKey::DesignMethod), "DesignMethod1");
    // A numbered item beyond its range is refused, not another command.
    EXPECT_THROW(RecentFileKey(kRecentFileCount), std::out_of_range);
    EXPECT_THROW(WindowItemKey(-1), std::out_of_range);
    EXPECT_THROW(DesignChartKey(kDesignChartCount), std::out_of_range);
}

TEST(CommandTable, ThePlotItemsOfTheMenuRulesAreTheRowsOfTheirKeys)
{
    const TCommandTable table;
    std::set<int> plots;
    for (const TPlotItem& item : GraphicsPlotItems()) {
        EXPECT_EQ(table.Row(item.Key).Menu, "GraphicsMenu") << table.Name(item.Key);
        EXPECT_TRUE(plots.insert(item.Plot).second) << table.Name(item.Key);
    }
    EXPECT_EQ(plots.size(), 26u);
}

}  // namespace
}  // namespace quarn
