#pragma once
// Keys of the main window's child windows. Escape and Ctrl+F4 close the window as its close
// box does: a data window writes its entries back first and stays open when one is refused.
// They act only when the control with the focus leaves the key alone (a list that drops
// down, a cell being edited). In a top-level child window the menu bar's Alt+letters open
// the main window's menus and the main window's short cuts start its commands, as they do in
// the main window's work area.

class QMenuBar;
class QWidget;

namespace quarn {

// window: a frame of the work area, or a top-level window. Installed once however often called.
void InstallCloseKeys(QWidget& window);
// Each Alt+letter of bar's menus, pressed in window, brings owner forward with that menu
// open (when the menu is visible and enabled).
void ForwardMenuKeys(QWidget& window, QMenuBar& bar, QWidget& owner);
// Each short cut of owner's own actions, pressed in window, triggers that action (when it is
// visible and enabled), as the short cut does in owner.
void ForwardCommandKeys(QWidget& window, QWidget& owner);

}  // namespace quarn
