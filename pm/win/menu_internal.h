// What the menu windows, menu mode and frames share inside pm (not public).
#pragma once

#include "pm/menu.h"

namespace pm::detail {

// The window procedure of class WC_MENU.
MRESULT MenuWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- menu mode (menu_mode.cpp): at most one menu is in menu mode at a time.
bool MenuModeActive();
// The menu bar (or title-button menu) whose menus are open; 0 outside menu mode.
HWND MenuModeRoot();
// Enters menu mode on `root` from the keyboard: its first item selected, and with `open` its
// submenu opened. False when the menu has nothing to select.
bool MenuModeStartKeyboard(HWND root, bool open);
// Enters menu mode on `root` with the item at `index` selected and its submenu open.
bool MenuModeStartAt(HWND root, int index);
// Leaves menu mode without a choice (the open popups close, focus and capture go back).
void MenuModeEnd();
// Mouse and keyboard messages that reach the root window in menu mode. True when consumed.
bool MenuModeMouse(HWND root, ULONG msg, MPARAM mp1);
bool MenuModeChar(HWND root, MPARAM mp1, MPARAM mp2);
// A press on a menu outside menu mode; starts menu mode when it hits an item.
void MenuModePressOutsideMode(HWND menu, MPARAM mp1);
// Hooks from the item code: an open menu's items changed (repaint and resize what is open);
// items were added or removed (menu mode ends when that menu is open).
void MenuModeMenuChanged(HWND menu);
void MenuModeStructureChanged(HWND menu);
// A menu is going away: menu mode ends when it is involved.
void MenuModeMenuDestroyed(HWND menu);
// A new menu window: a menu mode left over from an ended session with a window of the same
// handle is dropped without touching any window.
void MenuModeMenuCreated(HWND menu);

// ---- layout and drawing (menu_draw.cpp)
// Lays the items out when needed; the extent is what a popup needs, the rectangles are in the
// menu window's coordinates at its current size.
void EnsureMenuLayout(HWND menu);
// The height a menu bar needs at a width: one SV_CYMENU row per row of items.
LONG MenuBarHeight(HWND bar, LONG width);
// The item under a point of the menu window, -1 for none.
int MenuItemAt(HWND menu, POINTL pt);
void PaintMenu(HWND menu);

// The index of the first item whose mnemonic is c (folded), -1 for none.
int MenuMnemonicIndex(HWND menu, unsigned char c);

}  // namespace pm::detail
