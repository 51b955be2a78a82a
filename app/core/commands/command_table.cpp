/*
 * Builds the main window's command table once, in the constructor. A TRowBuilder appends menu,
 * item, separator and tool-button rows to fRows in display order and tracks which menus are open,
 * so each item records the menu that lists it. indexRows then maps every TCommandKey and TMenuKey
 * to its row, and it throws when a key has no row or has two, so a table that leaves out or
 * repeats a key fails on construction. Windows then reach rows by key through Row, attach handlers
 * and enabled rules through SetHandler and SetEnabledRule (each change is reported through
 * OnChanged), and ask IsEnabled whether a row may be used. ToolBarLayout gives the tool bar's
 * order by key.
 */
#include "app/core/commands/command_table.h"

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace quarn {

namespace {

// Maps a 0-based index into a consecutive block of count keys that starts at first. For example,
// first RecentFile1 with index 2 gives the key two places after it, RecentFile3. An index outside
// 0 to count-1 throws std::out_of_range instead of giving a key from a neighbouring block.
TCommandKey numbered(TCommandKey first, int count, int index)
{
    if (index < 0 || index >= count)
        throw std::out_of_range("command index " + std::to_string(index) + " out of range");
    // The cast relies on the block being contiguous in TCommandKey, as the header's ...Last
    // enumerators lay it out.
    return static_cast<TCommandKey>(static_cast<int>(first) + index);
}

}  // namespace

// Each wrapper pairs its block's first key with that block's count from the header, so
// RecentFileKey(kRecentFileCount) throws.
TCommandKey RecentFileKey(int index) { return numbered(TCommandKey::RecentFile1, kRecentFileCount, index); }
TCommandKey DesignChartKey(int index) { return numbered(TCommandKey::DesignChart1, kDesignChartCount, index); }
TCommandKey WindowItemKey(int index) { return numbered(TCommandKey::WindowItem1, kWindowItemCount, index); }

namespace {

// Radio groups.
constexpr int kUnitsGroup = 1;
// Group numbers are only compared with each other, and 0 (the TCommand default) means no group, so
// every group here is nonzero.
constexpr int kMethodGroup = 2;
constexpr int kDragModeGroup = 3;

// Appends rows to the table's vector in call order and keeps a stack of the menus that are open
// now. Each item or separator is filed under the innermost open menu.
class TRowBuilder {
public:
    // Holds a reference to the vector, so the vector must outlive the builder. The builder never
    // removes rows.
    explicit TRowBuilder(std::vector<TCommand>& rows) : fRows(rows) {}

    // A menu of the menu bar or a submenu of the menu open now; its items follow until the
    // next menu opens.
    TCommand& menu(TMenuKey key, const std::string& name, const std::string& caption)
    {
        // inMenu runs before this menu is pushed, so a submenu is filed under the menu that
        // encloses it. A menu bar menu is added while the stack is empty after endTopMenu, so it
        // gets no Parent.
        TCommand& row = add(TCommandKind::Menu, name, caption);
        row.MenuKey = key;
        inMenu(row);
        // Items added after this go under this menu until endMenu or endTopMenu pops it.
        fMenus.push_back({key, name});
        return row;
    }
    // Ends a submenu: the items that follow belong to its parent again.
    void endMenu() { fMenus.pop_back(); }
    // Closes the menu bar menu together with any submenu still open. The next menu is then a top
    // menu, and tool-bar-only buttons added later get no menu.
    void endTopMenu() { fMenus.clear(); }

    TCommand& item(TCommandKey key, const std::string& name, const std::string& caption)
    {
        TCommand& row = add(TCommandKind::Command, name, caption);
        row.Key = key;
        inMenu(row);
        return row;
    }
    // An item that a tool button gives too.
    TCommand& shared(TCommandKey key, const std::string& name, const std::string& caption,
                     const std::string& button, const std::string& hint)
    {
        TCommand& row = item(key, name, caption);
        // Button holds the tool button's component name, which Find also matches; Name stays the
        // menu item's name.
        row.Button = button;
        row.ToolButton = true;
        row.Hint = hint;
        return row;
    }
    // A separator; shownWith: the first item of the group it sets apart, whose visibility it
    // takes.
    TCommand& separator(const std::string& name, std::optional<TCommandKey> shownWith = {})
    {
        // A separator has no key, so indexRows skips it, and its caption is empty.
        TCommand& row = add(TCommandKind::Separator, name, {});
        inMenu(row);
        row.ShownWith = shownWith;
        return row;
    }
    // A command found only on the tool bar.
    TCommand& button(TCommandKey key, const std::string& name, const std::string& hint)
    {
        // No inMenu call here: a tool-bar-only command has no Parent or Menu and keeps Button
        // empty. Its hint also serves as its caption.
        TCommand& row = add(TCommandKind::Command, name, hint);
        row.Key = key;
        row.ToolButton = true;
        row.Hint = hint;
        return row;
    }

private:
    // The returned reference points into fRows and stays valid only until the next row is added.
    // Callers must set its fields before the next builder call.
    TCommand& add(TCommandKind kind, const std::string& name, const std::string& caption)
    {
        TCommand row;
        row.Kind = kind;
        row.Name = name;
        row.Caption = caption;
        fRows.push_back(std::move(row));
        return fRows.back();
    }

    // Leaves Parent and Menu empty when no menu is open.
    void inMenu(TCommand& row) const
    {
        if (fMenus.empty())
            return;
        row.Parent = fMenus.back().first;
        row.Menu = fMenus.back().second;
    }

    std::vector<TCommand>& fRows;
    std::vector<std::pair<TMenuKey, std::string>> fMenus;
};

}  // namespace

// Rows come out in the order the header promises: each menu with its items and submenus in place,
// then the tool-bar-only buttons. The key index is built only after the last row, and Row lookups
// are valid only after that point.
TCommandTable::TCommandTable()
{
    using K = TCommandKey;
    using M = TMenuKey;
    TRowBuilder b(fRows);

    b.menu(M::File, "FileMenu", "&File");
    // Chained assignments such as .ShortCut act on the row just added, before the next call can
    // reallocate the vector.
    b.shared(K::FileNew, "FileNew", "&New", "SpeedButton2", "New File").ShortCut = "Ctrl+N";
    b.shared(K::FileOpen, "FileOpen", "&Open...", "SpeedButton1", "Open File").ShortCut = "Ctrl+O";
    b.shared(K::FileSave, "FileSave", "&Save", "SpeedButton3", "Save File").ShortCut = "Ctrl+S";
    b.item(K::FileSaveAs, "FileSaveAs", "Save &As...");
    b.separator("N1");
    // The recent file rows start hidden with empty captions. Their Commits flag is set here
    // because this loop creates them, rather than the key list at the end of the constructor.
    for (int i = 0; i < kRecentFileCount; ++i) {
        TCommand& recent = b.item(RecentFileKey(i), "RecentFile" + std::to_string(i + 1), {});
        recent.Visible = false;
        recent.Commits = true;
    }
    // Hidden at start and tied to RecentFile1 through ShownWith, so it appears only while the
    // first recent file does.
    b.separator("N14", RecentFileKey(0)).Visible = false;
    b.item(K::FileExit, "FileExit", "E&xit");
    b.endTopMenu();

    b.menu(M::Data, "DataMenu", "Da&ta");
    b.shared(K::Title, "DataTitle", "&Title", "SpeedButton13", "Title");
    // Opens a submenu inside Data; the endMenu below returns the following items to Data.
    b.menu(M::Units, "OptionsUnits", "&Units");
    // Both unit items share kUnitsGroup, whereas ASD and LRFD below are plain checkable items with
    // no group.
    b.item(K::EnglishUnits, "EnglishUnits", "&English Units (lbs, ft, in)").Group = kUnitsGroup;
    b.item(K::SIUnits, "SIUnits", "&SI Units (kN, m)").Group = kUnitsGroup;
    b.endMenu();
    b.menu(M::DesignMethod, "DesignMethod1", "Design &Method (ASD or LRFD)");
    b.item(K::ASD, "ASDAllowable1", "&ASD (Allowable Stress Design)").Checkable = true;
    b.item(K::LRFD, "LRFDLoad1", "&LRFD (Load Resistance Factor Design)").Checkable = true;
    b.endMenu();
    b.shared(K::ShaftProperties, "PileProperties1", "&Drilled-Shaft Properties", "SpeedButton12",
             "Drilled Shaft Properties");
    b.shared(K::SoilLayerData, "SoilLayerCoordinates1", "Soil &Layer Data", "SpeedButton7", "Soil Layer Data");
    // The button opens the dialog whatever the design method; the item only in ASD.
    b.item(K::FactorOfSafety, "SoilParameters1", "&Factor of Safety (Allowable Stress Design)");
    b.menu(M::ComputationMethods, "CompMethods", "&Computation Methods");
    b.item(K::SpecifyShaftLength, "shaftlength", "Specify the shaft length").Group = kMethodGroup;
    b.item(K::SpecifyDesignLoad, "shaftload", "Specify the design load").Group = kMethodGroup;
    b.endMenu();
    b.item(K::WaterTable, "PrintingIncrements1", "&Water Table");
    b.separator("N15");
    b.item(K::MultipleShaftLengths, "Penetration1", "&Evaluate Multiple Shaft Lengths").Checkable = true;
    b.item(K::DesignCharts, "DesignCharts1", "ASD/LRFD Desi&gn Charts").Checkable = true;
    b.separator("N4");
    b.item(K::ControlOptions, "OptionsControl", "Control &Options...");
    b.endTopMenu();

    b.menu(M::Computation, "ComputationMenu", "&Computation");
    b.shared(K::RunAnalysis, "CompRun", "&Run Analysis", "SpeedButton4", "Run Data File").Commits = true;
    b.separator("N2");
    b.item(K::EditInputText, "CompInput", "Edit I&nput Text");
    b.item(K::EditRunNotes, "CompKernel", "Edit &Processor-Run Notes");
    // "View Output" is enabled by the results, the item by the report file when the menu opens.
    b.item(K::EditOutputText, "CompOutput", "Edit &Output Text");
    b.separator("N6");
    b.shared(K::ViewShaftElevation, "ViewSoil", "&View Shaft Elevation", "SpeedButton6", "View Soil Profile");
    b.shared(K::View3D, "View3D", "3D View", "SpeedButton21", "3D View");
    // Hidden at start and tied to BatchRun, which also starts hidden.
    b.separator("N16", K::BatchRun).Visible = false;
    // The batch replaces the project: not while a data window refuses its entry.
    TCommand& batch = b.item(K::BatchRun, "BatchAnalysis1", "&Multi-File Analysis (Batch Run)");
    batch.Visible = false;
    batch.Commits = true;
    b.endTopMenu();

    // The plot buttons are enabled by the results, the items when the menu opens: each is
    // a command of its own.
    b.menu(M::Graphics, "GraphicsMenu", "&Graphics");
    b.item(K::UltimateSkinPlot, "mSkin", "Ultimate &Skin Friction vs Depth");
    b.item(K::UltimateTipPlot, "mTip", "Ultimate &Tip Resistance vs Depth");
    b.item(K::UltimateTotalPlot, "mTotal", "Ultimate Total &Capacity vs Depth");
    b.item(K::UltimateCombinedPlot, "mCombine", "Combined Plots vs Depth (Initial Diameter)");
    b.separator("N8");
    b.item(K::DesignSkinPlot, "fsmSkin", "ASD/LRFD Skin Friction vs Depth ");
    b.item(K::DesignTipPlot, "fsmTip", "ASD/LRFD Tip Resistance vs Depth ");
    b.item(K::DesignTotalPlot, "fsmTotal", "ASD/LRFD Total Capacity vs Depth");
    b.item(K::DesignCombinedPlot, "dCombine", "ASD/LRFD Combined Plots vs Depth (Initial Diameter)");
    b.separator("N7");
    b.item(K::SettlementAveragedPlot, "mAxial", "Axial Load vs Settlement (averaged)");
    b.item(K::SettlementUpperBoundPlot, "AxialLoadvsSettlementupperbound1", "Axial Load vs Settlement (upper bound)");
    b.item(K::SettlementLowerBoundPlot, "AxialLoadvsSettlementlowerbound1", "Axial Load vs Settlement (lower bound)");
    b.item(K::SettlementCombinedPlot, "CombinedSettlement1",
           "Combined Plots of Load vs Settlement (Initial Diameter)");
    b.separator("N10");
    b.item(K::TzCurvesPlot, "Tzcurvesaveraged", "t-z curves (averaged, initial diameter)");
    b.item(K::QwCurvesPlot, "Qwcurvesaveraged", "Q-w curves (averaged)");
    b.item(K::AdditionalTzCurvesPlot, "AddTzcurvesaveraged", "Additional t-z curves (averaged, initial diameter)");
    b.item(K::LoadDistributionPlot, "mload", "Load Distribution (averaged, initial diameter)");
    // Above the design charts, shown with the first.
    b.separator("N13", DesignChartKey(0)).Visible = false;
    for (int k = 0; k < kDesignChartCount; ++k) {
        const std::string number = std::to_string(k + 1);
        // The second item's component name has a small c.
        const std::string name = (k == 1 ? "Designchart" : "DesignChart") + number;
        // These captions are placeholders; GraphicsMenuStates rewrites them when it works out the
        // Graphics menu.
        b.item(DesignChartKey(k), name, "Design Chart " + number).Visible = false;
    }
    b.separator("N11");
    b.item(K::ExportExcel, "ExportExcel", "Export Plots to Excel");
    b.endTopMenu();

    b.menu(M::Window, "WindowMenu", "&Window");
    b.item(K::WindowCascade, "WindowCascade", "&Cascade");
    b.item(K::WindowArrange, "WindowArrange", "&Arrange Icons");
    b.separator("WindowSeparator", WindowItemKey(0)).Visible = false;
    // Adds kWindowItemCount hidden window items, WindowItem1 to WindowItem50 by name, all with
    // empty captions.
    for (int i = 0; i < kWindowItemCount; ++i)
        b.item(WindowItemKey(i), "WindowItem" + std::to_string(i + 1), {}).Visible = false;
    b.endTopMenu();

    // A menu bar menu of its own, hidden at start; endTopMenu emptied the stack just before it, so
    // it has no parent.
    b.menu(M::View3D, "Show3DView", "Show 3D View").Visible = false;
    struct TOption {
        TCommandKey key;
        const char* name;
        const char* caption;
    };
    for (const TOption& option : {TOption{K::ShowShaft, "Shaft1", "Shaft"},
                                  {K::ShowWaterLevel, "WaterLevel1", "Water Level"},
                                  {K::ShowSoilLayers, "SoilLayers1", "Soil Layers"},
                                  {K::ShowLayerLabels, "LayerLabels1", "Layer Labels"},
                                  {K::ShowLayerDepths, "LayerDepths1", "Layer Depths"},
                                  {K::ShowGlobalAxes, "GlobalAxes1", "Global Axes"}})
        b.item(option.key, option.name, option.caption).Checkable = true;
    b.separator("N12");
    b.item(K::ShowCombinedPlots, "UltimateEffects1", "Combined Plots").Checkable = true;
    b.endTopMenu();

    b.menu(M::Help, "HelpMenu", "&Help");
    b.item(K::UsersManual, "HelpUser", "&User's Manual");
    b.item(K::TechnicalManual, "HelpTechnical", "&Technical Manual");
    b.separator("N5");
    b.item(K::About, "HelpAbout", "&About...");
    b.endTopMenu();

    // Tool-bar-only commands, added after the last endTopMenu so they carry no menu.
    b.button(K::FactorOfSafetyButton, "SpeedButton11", "Factor of Safety (ASD)");
    b.button(K::ViewOutputButton, "SpeedButton5", "View Output");
    b.button(K::UltimateCombinedButton, "SpeedButton8", "Combined Plot (Ultimate)");
    b.button(K::DesignCombinedButton, "SpeedButton9", "Combined Plot (LRFD/ASD)");
    b.button(K::LoadSettlementButton, "SpeedButton10", "Load vs. Settlement");
    b.button(K::TzCurvesButton, "SpeedButton22", "t-z curves");
    b.button(K::QwCurvesButton, "SpeedButton23", "Q-w curves");
    // The four drag modes form radio group kDragModeGroup and start hidden, as do the zoom buttons
    // after them.
    for (const auto& [key, name, hint] :
         {std::tuple{K::PanningMode, "SpeedButton14", "Panning"}, {K::ZoomingMode, "SpeedButton15", "Zooming"},
          {K::RotatingMode, "SpeedButton16", "Rotating"}, {K::ZoomWindowMode, "SpeedButton17", "Zoom Window"}}) {
        TCommand& mode = b.button(key, name, hint);
        mode.Group = kDragModeGroup;
        mode.Visible = false;
    }
    for (const auto& [key, name, hint] : {std::tuple{K::ZoomIn, "SpeedButton18", "Zoom In"},
                                          {K::ZoomOut, "SpeedButton19", "Zoom Out"},
                                          {K::RestartView, "SpeedButton20", "Restart View"}})
        b.button(key, name, hint).Visible = false;

    // Must run before the Row calls below, which read fCommandRows. It also throws if the rows
    // above miss or repeat a key.
    indexRows();
    // Exit and the unit switch too: what an open window shows is what is kept and converted.
    for (const K key : {K::FileNew, K::FileOpen, K::FileSave, K::FileSaveAs, K::FileExit, K::EnglishUnits, K::SIUnits})
        Row(key).Commits = true;
}

// Records each keyed row's position in fCommandRows or fMenuRows. It throws std::logic_error on
// the second row with the same key and, after the scan, on any key left without a row. This means
// no entry of the zero-filled arrays is left to point at row 0 by default.
void TCommandTable::indexRows()
{
    // Every key names exactly one row.
    std::array<bool, kCommandKeyCount> commandSeen{};
    std::array<bool, kMenuKeyCount> menuSeen{};
    for (std::size_t row = 0; row < fRows.size(); ++row) {
        const TCommand& command = fRows[row];
        // A row may carry a command key, a menu key, or neither (separators).
        if (command.Key) {
            if (commandSeen[index(*command.Key)])
                throw std::logic_error("two command rows have the key of " + command.Name);
            commandSeen[index(*command.Key)] = true;
            fCommandRows[index(*command.Key)] = row;
        }
        if (command.MenuKey) {
            if (menuSeen[index(*command.MenuKey)])
                throw std::logic_error("two menus have the key of " + command.Name);
            menuSeen[index(*command.MenuKey)] = true;
            fMenuRows[index(*command.MenuKey)] = row;
        }
    }
    // The missing-key check runs after the whole scan and reports the key by its number, for
    // example "command key 5 has no row".
    for (std::size_t key = 0; key < kCommandKeyCount; ++key)
        if (!commandSeen[key])
            throw std::logic_error("command key " + std::to_string(key) + " has no row");
    for (std::size_t key = 0; key < kMenuKeyCount; ++key)
        if (!menuSeen[key])
            throw std::logic_error("menu key " + std::to_string(key) + " has no row");
}

// Linear scan that returns the first row whose Name, or whose non-empty Button, equals name. A
// shared command is therefore found both as "FileNew" and as "SpeedButton2". The emptiness check
// stops rows without a button from matching an empty name through that field.
const TCommand* TCommandTable::Find(std::string_view name) const
{
    for (const TCommand& row : fRows)
        if (row.Name == name || (!row.Button.empty() && row.Button == name))
            return &row;
    return nullptr;
}

// Row(key) indexes the arrays by the key's value, so key must be a real key below Count. The
// handler is stored first and then reported, so OnChanged sees the new value; if OnChanged is
// unset, nothing is notified.
void TCommandTable::SetHandler(TCommandKey key, std::function<void()> handler)
{
    TCommand& row = Row(key);
    row.Handler = std::move(handler);
    if (OnChanged)
        OnChanged(row);
}

// Same order as SetHandler: store the rule, then report the change.
void TCommandTable::SetEnabledRule(TCommandKey key, std::function<bool()> rule)
{
    TCommand& row = Row(key);
    row.Enabled = std::move(rule);
    if (OnChanged)
        OnChanged(row);
}

// Menus and separators always count as enabled. A command first needs a handler; after that, a
// missing rule allows it and a present rule decides. A command whose rule returns true but which
// has no handler stays disabled.
bool TCommandTable::IsEnabled(const TCommand& command)
{
    if (command.Kind != TCommandKind::Command)
        return true;
    return command.Handler && (!command.Enabled || command.Enabled());
}

const std::vector<std::optional<TCommandKey>>& TCommandTable::ToolBarLayout()
{
    using K = TCommandKey;
    // Built once on the first call and shared afterwards; nullopt entries are separators between
    // button groups. The list uses FactorOfSafetyButton and ViewOutputButton rather than the menu
    // items' keys, because those buttons are rows of their own.
    static const std::vector<std::optional<TCommandKey>> layout = {
        K::FileNew, K::FileOpen, K::FileSave, std::nullopt,
        K::Title, K::ShaftProperties, K::SoilLayerData, K::FactorOfSafetyButton, std::nullopt,
        K::RunAnalysis, K::ViewOutputButton, K::ViewShaftElevation, K::View3D, std::nullopt,
        K::UltimateCombinedButton, K::DesignCombinedButton, K::LoadSettlementButton, K::TzCurvesButton,
        K::QwCurvesButton, std::nullopt,
        K::PanningMode, K::ZoomingMode, K::RotatingMode, K::ZoomWindowMode, K::ZoomIn, K::ZoomOut, K::RestartView};
    return layout;
}

}  // namespace quarn
