// The item lists of menu windows and the MM_ messages that read and change them.
#pragma once

#include <string>
#include <vector>

#include "pm/menu.h"
#include "win/menu_text.h"

namespace pm::detail {

struct MenuEntry {
  MENUITEM item;    // iPosition is not kept; the index in MenuData::items is the position
  std::string raw;  // the text as set
  MenuText text;    // the text split for drawing
  RECTL rect;       // where the item is laid out, in the menu window's coordinates
};

struct MenuData {
  ULONG style = 0;  // MS_*
  std::vector<MenuEntry> items;
  bool layoutValid = false;
  SIZEL extent;              // the size the laid-out items need (popups are made this size)
  LONG accelX = 0;           // popups: where the accelerator column starts
  SIZEL laidOutFor{-1, -1};  // window size the layout was made for (bars, title buttons)
  int selected = -1;         // the item highlighted in menu mode
};

// The data of a menu window, made at WM_CREATE; null for windows that are no menus.
MenuData* MenuOf(HWND menu);
MenuData& CreateMenuData(HWND menu, ULONG style);
// Forgets the data of a menu being destroyed and destroys the submenus it owns.
void DestroyMenuData(HWND menu);

struct ItemRef {
  HWND menu = NULLHANDLE;  // the menu that holds the item, 0 when not found
  int index = -1;
  explicit operator bool() const { return menu != NULLHANDLE; }
};
// Finds the item with `id` in `menu`, and with `deep` in its submenus too (depth first, in
// item order).
ItemRef FindItem(HWND menu, USHORT id, bool deep);
MenuEntry* EntryAt(ItemRef ref);

// Handles the MM_ item messages; false for messages that are not among them.
bool HandleItemMessage(HWND menu, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT* result);

// Marks the menu's layout stale and repaints it.
void MenuChanged(HWND menu);

}  // namespace pm::detail
