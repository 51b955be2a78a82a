#pragma once
// The main window's commands in one table: the menus, their items and the tool buttons,
// each row with its component name, caption, short cut, picture, hint, handler and enabled
// rule. The window makes one action per command row, shared by its menu item and its tool
// button. A command without a handler is disabled whatever its rule says; the windows that
// carry a command out attach its handler by its key when they are built. Every menu and
// command row has a key of its own (TMenuKey, TCommandKey), so a misspelt command does not
// compile; the component names stay the rows' object names. The windows find a row, an
// action or a menu by its key only: the names are for the objects and the tests.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

inline constexpr int kRecentFileCount = 10;  // "RecentFile1" to "RecentFile10"
inline constexpr int kDesignChartCount = 10; // "DesignChart1" to "DesignChart10"
inline constexpr int kWindowItemCount = 50;      // "WindowItem1" to "WindowItem50"

// The menus of the menu bar and their submenus.
enum class TMenuKey {
    File,
    Data,
    Units,
    DesignMethod,
    ComputationMethods,
    Computation,
    Graphics,
    Window,
    View3D,  // "Show 3D View", shown while a 3-D view exists
    Help,
    Count
};

// The commands: menu items, tool buttons or both; a command given by an item and a button
// has one key.
enum class TCommandKey {
    // File.
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    RecentFile1,
    RecentFileLast = RecentFile1 + kRecentFileCount - 1,
    FileExit,
    // Data.
    Title,
    EnglishUnits,
    SIUnits,
    ASD,
    LRFD,
    ShaftProperties,
    SoilLayerData,
    FactorOfSafety,      // the menu item, enabled in ASD only
    FactorOfSafetyButton,  // the tool button, whatever the design method
    SpecifyShaftLength,
    SpecifyDesignLoad,
    WaterTable,
    MultipleShaftLengths,
    DesignCharts,
    ControlOptions,
    // Computation.
    RunAnalysis,
    EditInputText,
    EditRunNotes,
    EditOutputText,
    ViewOutputButton,
    ViewShaftElevation,
    View3D,
    BatchRun,
    // Graphics: the plots by their items, then the result buttons.
    UltimateSkinPlot,
    UltimateTipPlot,
    UltimateTotalPlot,
    UltimateCombinedPlot,
    DesignSkinPlot,
    DesignTipPlot,
    DesignTotalPlot,
    DesignCombinedPlot,
    SettlementAveragedPlot,
    SettlementUpperBoundPlot,
    SettlementLowerBoundPlot,
    SettlementCombinedPlot,
    TzCurvesPlot,
    QwCurvesPlot,
    AdditionalTzCurvesPlot,
    LoadDistributionPlot,
    DesignChart1,
    DesignChartLast = DesignChart1 + kDesignChartCount - 1,
    ExportExcel,
    UltimateCombinedButton,
    DesignCombinedButton,
    LoadSettlementButton,
    TzCurvesButton,
    QwCurvesButton,
    // Window.
    WindowCascade,
    WindowArrange,
    WindowItem1,
    WindowItemLast = WindowItem1 + kWindowItemCount - 1,
    // The 3-D view: its menu's items and its tool buttons.
    ShowShaft,
    ShowWaterLevel,
    ShowSoilLayers,
    ShowLayerLabels,
    ShowLayerDepths,
    ShowGlobalAxes,
    ShowCombinedPlots,
    PanningMode,
    ZoomingMode,
    RotatingMode,
    ZoomWindowMode,
    ZoomIn,
    ZoomOut,
    RestartView,
    // Help.
    UsersManual,
    TechnicalManual,
    About,
    Count
};

inline constexpr std::size_t kMenuKeyCount = static_cast<std::size_t>(TMenuKey::Count);
inline constexpr std::size_t kCommandKeyCount = static_cast<std::size_t>(TCommandKey::Count);

// The keys of the numbered items, by their index from 0.
TCommandKey RecentFileKey(int index);
TCommandKey DesignChartKey(int index);
TCommandKey WindowItemKey(int index);

enum class TCommandKind {
    Menu,       // a menu of the menu bar (no parent menu) or a submenu
    Command,    // a menu item, a tool button, or both
    Separator,  // a dividing line of a menu
};

struct TCommand {
    TCommandKind Kind = TCommandKind::Command;
    // The key of a menu row or of a command row; separators have none.
    std::optional<TMenuKey> MenuKey;
    std::optional<TCommandKey> Key;
    // Component name: the menu item's ("FileNew"), or the button's for a command found only
    // on the tool bar ("SpeedButton14").
    std::string Name;
    // The menu that lists it (its key and component name); none for the menu bar's menus
    // and for commands found only on the tool bar.
    std::optional<TMenuKey> Parent;
    std::string Menu;
    // The tool button that gives the same command ("SpeedButton2"); empty when none.
    std::string Button;
    std::string Caption;   // the menu caption as stored ("&New"); may be set when the menu opens
    std::string ShortCut;  // "Ctrl+N"; empty for none
    bool ToolButton = false;  // on the tool bar, with its picture (chosen by the key)
    std::string Hint;      // the tool button's hint
    // A separator shown exactly while this command's item is: the first item of the group
    // the separator sets apart (the recent files, the batch, the design charts, the windows).
    std::optional<TCommandKey> ShownWith;
    int Group = 0;         // radio group: one item of the group is checked; 0 for none
    bool Checkable = false;
    bool Visible = true;   // at start
    // The command first lets every open data window write its entries back and does not run
    // when one refuses (New, Open, Save, Save As, the recent files, Exit, the two units, Run,
    // the batch).
    bool Commits = false;
    std::function<void()> Handler;
    // When the command may be used, beside having a handler; none: whenever it has one.
    std::function<bool()> Enabled;
};

class TCommandTable {
public:
    // The rows of the main window: the menus in their order, each followed by its items,
    // then the commands found only on the tool bar.
    TCommandTable();

    const std::vector<TCommand>& Rows() const { return fRows; }
    // By component name, of the command or of its tool button; none when unknown. For the
    // tests, which speak of the items by name: the windows use the keys.
    const TCommand* Find(std::string_view name) const;

    // The row of a command or of a menu.
    TCommand& Row(TCommandKey key) { return fRows[fCommandRows[index(key)]]; }
    const TCommand& Row(TCommandKey key) const { return fRows[fCommandRows[index(key)]]; }
    const TCommand& Row(TMenuKey key) const { return fRows[fMenuRows[index(key)]]; }
    // The component name of a command's row ("FileNew", "SpeedButton5") or of a menu's.
    const std::string& Name(TCommandKey key) const { return Row(key).Name; }
    const std::string& Name(TMenuKey key) const { return Row(key).Name; }

    // Attach a handler or an enabled rule to a command. OnChanged tells the window.
    void SetHandler(TCommandKey key, std::function<void()> handler);
    void SetEnabledRule(TCommandKey key, std::function<bool()> rule);
    std::function<void(const TCommand&)> OnChanged;

    // A handler, and the rule allows it.
    static bool IsEnabled(const TCommand& command);

    // The tool bar from left to right by the buttons' commands; none is a separator.
    static const std::vector<std::optional<TCommandKey>>& ToolBarLayout();

    static constexpr int RecentFileItems = kRecentFileCount;
    static constexpr int WindowItems = kWindowItemCount;

private:
    void indexRows();
    static std::size_t index(TCommandKey key) { return static_cast<std::size_t>(key); }
    static std::size_t index(TMenuKey key) { return static_cast<std::size_t>(key); }

    std::vector<TCommand> fRows;
    // The row of each key.
    std::array<std::size_t, kCommandKeyCount> fCommandRows{};
    std::array<std::size_t, kMenuKeyCount> fMenuRows{};
};

}  // namespace quarn
