#pragma once
// The main window's commands in one table: the menus, their items and the tool buttons,
// each row with its component name, caption, short cut, picture, hint, handler and enabled
// rule. The window makes one action per command row, shared by its menu item and its tool
// button. A command without a handler is disabled whatever its rule says; the windows that
// carry a command out attach its handler by name when they are built.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

enum class TCommandKind {
    Menu,       // a menu of the menu bar (no parent menu) or a submenu
    Command,    // a menu item, a tool button, or both
    Separator,  // a dividing line of a menu
};

struct TCommand {
    TCommandKind Kind = TCommandKind::Command;
    // Component name: the menu item's ("FileNew"), or the button's for a command found only
    // on the tool bar ("SpeedButton14").
    std::string Name;
    // The menu (component name) that lists it; empty for the menu bar's menus and for
    // commands found only on the tool bar.
    std::string Menu;
    // The tool button that gives the same command ("SpeedButton2"); empty when none.
    std::string Button;
    std::string Caption;   // the menu caption as stored ("&New"); may be set when the menu opens
    std::string ShortCut;  // "Ctrl+N"; empty for none
    std::string Picture;   // the tool button's picture (by the button's name); empty off the tool bar
    std::string Hint;      // the tool button's hint
    int Group = 0;         // radio group: one item of the group is checked; 0 for none
    bool Checkable = false;
    bool Visible = true;   // at start
    // The command first lets the active child window write its entries back and does not
    // run when it refuses (New, Open, Save, Save As, the recent files, Run, the batch).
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
    // By component name, of the command or of its tool button; none when unknown.
    TCommand* Find(std::string_view name);
    const TCommand* Find(std::string_view name) const;

    // Attach a handler or an enabled rule to a command by name; false when no command has
    // that name. OnChanged tells the window.
    bool SetHandler(std::string_view name, std::function<void()> handler);
    bool SetEnabledRule(std::string_view name, std::function<bool()> rule);
    std::function<void(const TCommand&)> OnChanged;

    // A handler, and the rule allows it.
    static bool IsEnabled(const TCommand& command);

    // The tool bar from left to right by button names; an empty name is a separator.
    static const std::vector<std::string>& ToolBarLayout();

    static constexpr int RecentFileItems = 10;  // "RecentFile1" to "RecentFile10"
    static constexpr int WindowItems = 50;      // "WindowItem1" to "WindowItem50"

private:
    std::vector<TCommand> fRows;
};

}  // namespace quarn
