#include "app/core/commands/command_table.h"

#include <string>

namespace quarn {

namespace {

// Radio groups.
constexpr int kUnitsGroup = 1;
constexpr int kMethodGroup = 2;
constexpr int kDragModeGroup = 3;

class TRowBuilder {
public:
    explicit TRowBuilder(std::vector<TCommand>& rows) : fRows(rows) {}

    // A menu of the menu bar (parent empty) or a submenu; its items follow until the next
    // menu opens.
    TCommand& menu(const std::string& name, const std::string& caption, const std::string& parent = {})
    {
        TCommand& row = add(TCommandKind::Menu, name, caption);
        row.Menu = parent;
        fMenus.push_back(name);
        return row;
    }
    // Ends a submenu: the items that follow belong to its parent again.
    void endMenu() { fMenus.pop_back(); }
    void endTopMenu() { fMenus.clear(); }

    TCommand& item(const std::string& name, const std::string& caption)
    {
        TCommand& row = add(TCommandKind::Command, name, caption);
        row.Menu = fMenus.empty() ? std::string() : fMenus.back();
        return row;
    }
    // An item that a tool button gives too.
    TCommand& shared(const std::string& name, const std::string& caption, const std::string& button,
                     const std::string& hint)
    {
        TCommand& row = item(name, caption);
        row.Button = button;
        row.Picture = button;
        row.Hint = hint;
        return row;
    }
    TCommand& separator(const std::string& name)
    {
        TCommand& row = add(TCommandKind::Separator, name, {});
        row.Menu = fMenus.back();
        return row;
    }
    // A command found only on the tool bar.
    TCommand& button(const std::string& name, const std::string& hint)
    {
        TCommand& row = add(TCommandKind::Command, name, hint);
        row.Picture = name;
        row.Hint = hint;
        return row;
    }

private:
    TCommand& add(TCommandKind kind, const std::string& name, const std::string& caption)
    {
        TCommand row;
        row.Kind = kind;
        row.Name = name;
        row.Caption = caption;
        fRows.push_back(std::move(row));
        return fRows.back();
    }

    std::vector<TCommand>& fRows;
    std::vector<std::string> fMenus;
};

}  // namespace

TCommandTable::TCommandTable()
{
    TRowBuilder b(fRows);

    b.menu("FileMenu", "&File");
    b.shared("FileNew", "&New", "SpeedButton2", "New File").ShortCut = "Ctrl+N";
    b.shared("FileOpen", "&Open...", "SpeedButton1", "Open File").ShortCut = "Ctrl+O";
    b.shared("FileSave", "&Save", "SpeedButton3", "Save File").ShortCut = "Ctrl+S";
    b.item("FileSaveAs", "Save &As...");
    for (const char* name : {"FileNew", "FileOpen", "FileSave", "FileSaveAs"})
        Find(name)->Commits = true;
    b.separator("N1");
    for (int i = 1; i <= RecentFileItems; ++i) {
        TCommand& recent = b.item("RecentFile" + std::to_string(i), {});
        recent.Visible = false;
        recent.Commits = true;
    }
    b.separator("N14").Visible = false;
    b.item("FileExit", "E&xit");
    b.endTopMenu();

    b.menu("DataMenu", "Da&ta");
    b.shared("DataTitle", "&Title", "SpeedButton13", "Title");
    b.menu("OptionsUnits", "&Units", "DataMenu");
    b.item("EnglishUnits", "&English Units (lbs, ft, in)").Group = kUnitsGroup;
    b.item("SIUnits", "&SI Units (kN, m)").Group = kUnitsGroup;
    b.endMenu();
    b.menu("DesignMethod1", "Design &Method (ASD or LRFD)", "DataMenu");
    b.item("ASDAllowable1", "&ASD (Allowable Stress Design)").Checkable = true;
    b.item("LRFDLoad1", "&LRFD (Load Resistance Factor Design)").Checkable = true;
    b.endMenu();
    b.shared("PileProperties1", "&Drilled-Shaft Properties", "SpeedButton12", "Drilled Shaft Properties");
    b.shared("SoilLayerCoordinates1", "Soil &Layer Data", "SpeedButton7", "Soil Layer Data");
    // The button opens the dialog whatever the design method; the item only in ASD.
    b.item("SoilParameters1", "&Factor of Safety (Allowable Stress Design)");
    b.menu("CompMethods", "&Computation Methods", "DataMenu");
    b.item("shaftlength", "Specify the shaft length").Group = kMethodGroup;
    b.item("shaftload", "Specify the design load").Group = kMethodGroup;
    b.endMenu();
    b.item("PrintingIncrements1", "&Water Table");
    b.separator("N15");
    b.item("Penetration1", "&Evaluate Multiple Shaft Lengths").Checkable = true;
    b.item("DesignCharts1", "ASD/LRFD Desi&gn Charts").Checkable = true;
    b.separator("N4");
    b.item("OptionsControl", "Control &Options...");
    b.endTopMenu();

    b.menu("ComputationMenu", "&Computation");
    b.shared("CompRun", "&Run Analysis", "SpeedButton4", "Run Data File").Commits = true;
    b.separator("N2");
    b.item("CompInput", "Edit I&nput Text");
    b.item("CompKernel", "Edit &Processor-Run Notes");
    // "View Output" is enabled by the results, the item by the report file when the menu opens.
    b.item("CompOutput", "Edit &Output Text");
    b.separator("N6");
    b.shared("ViewSoil", "&View Shaft Elevation", "SpeedButton6", "View Soil Profile");
    b.shared("View3D", "3D View", "SpeedButton21", "3D View");
    b.separator("N16").Visible = false;
    // The batch replaces the project: not while a data window refuses its entry.
    TCommand& batch = b.item("BatchAnalysis1", "&Multi-File Analysis (Batch Run)");
    batch.Visible = false;
    batch.Commits = true;
    b.endTopMenu();

    // The plot buttons are enabled by the results, the items when the menu opens: each is
    // a command of its own.
    b.menu("GraphicsMenu", "&Graphics");
    b.item("mSkin", "Ultimate &Skin Friction vs Depth");
    b.item("mTip", "Ultimate &Tip Resistance vs Depth");
    b.item("mTotal", "Ultimate Total &Capacity vs Depth");
    b.item("mCombine", "Combined Plots vs Depth (Initial Diameter)");
    b.separator("N8");
    b.item("fsmSkin", "ASD/LRFD Skin Friction vs Depth ");
    b.item("fsmTip", "ASD/LRFD Tip Resistance vs Depth ");
    b.item("fsmTotal", "ASD/LRFD Total Capacity vs Depth");
    b.item("dCombine", "ASD/LRFD Combined Plots vs Depth (Initial Diameter)");
    b.separator("N7");
    b.item("mAxial", "Axial Load vs Settlement (averaged)");
    b.item("AxialLoadvsSettlementupperbound1", "Axial Load vs Settlement (upper bound)");
    b.item("AxialLoadvsSettlementlowerbound1", "Axial Load vs Settlement (lower bound)");
    b.item("CombinedSettlement1", "Combined Plots of Load vs Settlement (Initial Diameter)");
    b.separator("N10");
    b.item("Tzcurvesaveraged", "t-z curves (averaged, initial diameter)");
    b.item("Qwcurvesaveraged", "Q-w curves (averaged)");
    b.item("AddTzcurvesaveraged", "Additional t-z curves (averaged, initial diameter)");
    b.item("mload", "Load Distribution (averaged, initial diameter)");
    b.separator("N13").Visible = false;
    for (const char* name : {"DesignChart1", "Designchart2", "DesignChart3", "DesignChart4", "DesignChart5",
                             "DesignChart6", "DesignChart7", "DesignChart8", "DesignChart9", "DesignChart10"}) {
        const std::string number = std::string(name).substr(std::string("DesignChart").size());
        b.item(name, "Design Chart " + number).Visible = false;
    }
    b.separator("N11");
    b.item("ExportExcel", "Export Plots to Excel");
    b.endTopMenu();

    b.menu("WindowMenu", "&Window");
    b.item("WindowCascade", "&Cascade");
    b.item("WindowArrange", "&Arrange Icons");
    b.separator("WindowSeparator").Visible = false;
    for (int i = 1; i <= WindowItems; ++i)
        b.item("WindowItem" + std::to_string(i), {}).Visible = false;
    b.endTopMenu();

    b.menu("Show3DView", "Show 3D View").Visible = false;
    for (const auto& [name, caption] : {std::pair{"Shaft1", "Shaft"}, {"WaterLevel1", "Water Level"},
                                        {"SoilLayers1", "Soil Layers"}, {"LayerLabels1", "Layer Labels"},
                                        {"LayerDepths1", "Layer Depths"}, {"GlobalAxes1", "Global Axes"}})
        b.item(name, caption).Checkable = true;
    b.separator("N12");
    b.item("UltimateEffects1", "Combined Plots").Checkable = true;
    b.endTopMenu();

    b.menu("HelpMenu", "&Help");
    b.item("HelpUser", "&User's Manual");
    b.item("HelpTechnical", "&Technical Manual");
    b.separator("N5");
    b.item("HelpAbout", "&About...");
    b.endTopMenu();

    b.button("SpeedButton11", "Factor of Safety (ASD)");
    b.button("SpeedButton5", "View Output");
    b.button("SpeedButton8", "Combined Plot (Ultimate)");
    b.button("SpeedButton9", "Combined Plot (LRFD/ASD)");
    b.button("SpeedButton10", "Load vs. Settlement");
    b.button("SpeedButton22", "t-z curves");
    b.button("SpeedButton23", "Q-w curves");
    for (const auto& [name, hint] : {std::pair{"SpeedButton14", "Panning"}, {"SpeedButton15", "Zooming"},
                                     {"SpeedButton16", "Rotating"}, {"SpeedButton17", "Zoom Window"}}) {
        TCommand& mode = b.button(name, hint);
        mode.Group = kDragModeGroup;
        mode.Visible = false;
    }
    for (const auto& [name, hint] :
         {std::pair{"SpeedButton18", "Zoom In"}, {"SpeedButton19", "Zoom Out"}, {"SpeedButton20", "Restart View"}})
        b.button(name, hint).Visible = false;
}

TCommand* TCommandTable::Find(std::string_view name)
{
    for (TCommand& row : fRows)
        if (row.Name == name || (!row.Button.empty() && row.Button == name))
            return &row;
    return nullptr;
}

const TCommand* TCommandTable::Find(std::string_view name) const
{
    return const_cast<TCommandTable*>(this)->Find(name);
}

bool TCommandTable::SetHandler(std::string_view name, std::function<void()> handler)
{
    TCommand* row = Find(name);
    if (!row || row->Kind != TCommandKind::Command)
        return false;
    row->Handler = std::move(handler);
    if (OnChanged)
        OnChanged(*row);
    return true;
}

bool TCommandTable::SetEnabledRule(std::string_view name, std::function<bool()> rule)
{
    TCommand* row = Find(name);
    if (!row || row->Kind != TCommandKind::Command)
        return false;
    row->Enabled = std::move(rule);
    if (OnChanged)
        OnChanged(*row);
    return true;
}

bool TCommandTable::IsEnabled(const TCommand& command)
{
    if (command.Kind != TCommandKind::Command)
        return true;
    return command.Handler && (!command.Enabled || command.Enabled());
}

const std::vector<std::string>& TCommandTable::ToolBarLayout()
{
    static const std::vector<std::string> layout = {
        "SpeedButton2",  "SpeedButton1",  "SpeedButton3",  "",
        "SpeedButton13", "SpeedButton12", "SpeedButton7",  "SpeedButton11", "",
        "SpeedButton4",  "SpeedButton5",  "SpeedButton6",  "SpeedButton21", "",
        "SpeedButton8",  "SpeedButton9",  "SpeedButton10", "SpeedButton22", "SpeedButton23", "",
        "SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton19",
        "SpeedButton20"};
    return layout;
}

}  // namespace quarn
