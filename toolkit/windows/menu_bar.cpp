// The menu bar of the main frame, built from a loaded menu tree.
//
// Every entry becomes a menu item whose id is the entry's position in the tree, so a menu
// command names its entry directly. The first title of a tree is the program's own menu: it is
// not shown in the bar; its one entry goes to the end of the last menu, after a separator.
#include <algorithm>

#include "lpx/events.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "pm/frame.h"
#include "pm/menu.h"
#include "windows/menu_bar_text.h"

namespace {

constexpr const char* kMenuFailed = "[2][ |  Menü kann nicht | gezeigt werden |][OK]";
// The id of the separator in front of the program's entry: above every entry position.
constexpr pm::USHORT kSeparatorId = 0xFFFF;
// Submenus nested deeper than this (only a broken file has them) are left out with their
// entries, so that the recursion stays small.
constexpr int kMaxDepth = 16;

int16_t EntryTotal(const LpxMenuTree* menu) { return menu->titleCount + menu->entryCount; }

bool HasEntries(const LpxMenuTree* menu) {
  return menu != nullptr && menu->entries != nullptr && EntryTotal(menu) > 0;
}

// The record of the instance that loaded the menu (the current one for a bad number).
LpxInstance* RecordOf(const LpxMenuTree* menu) {
  if (menu->instance >= 0 && menu->instance < LPX_MAX_INSTANCES)
    if (LpxInstance* r = Li_get_global_variables(menu->instance)) return r;
  return Li_get_current_record();
}

int16_t InstanceOf(const LpxMenuTree* menu) {
  if (menu->instance >= 0 && menu->instance < LPX_MAX_INSTANCES) return menu->instance;
  return Li_get_current_instance();
}

bool InsertItem(pm::HWND into, pm::USHORT style, pm::USHORT attributes, int16_t id,
                pm::HWND submenu, const char* text) {
  pm::MENUITEM item;
  item.iPosition = pm::MIT_END;
  item.afStyle = style;
  item.afAttribute = attributes;
  item.id = static_cast<pm::USHORT>(id);
  item.hwndSubMenu = submenu;
  const pm::MRESULT r =
      pm::WinSendMsg(into, pm::MM_INSERTITEM, pm::MPFROMP(&item), pm::MPFROMP(text));
  return static_cast<pm::SHORT>(r) != pm::MIT_ERROR;
}

pm::USHORT Attributes(const LpxMenuEntry* e) {
  pm::USHORT a = 0;
  if (e->flags & LPX_MENU_DISABLED) a |= pm::MIA_DISABLED;
  if (e->flags & LPX_MENU_CHECKED) a |= pm::MIA_CHECKED;
  return a;
}

// Inserts the entries first ... first + count - 1 into the menu `into`, submenus with their own
// entries; depth counts the submenus around them. False when a submenu could not be created.
bool InsertEntries(LpxMenuTree* menu, int16_t first, int16_t count, pm::HWND into, int depth) {
  const int16_t end = static_cast<int16_t>(std::min<int>(first + std::max<int>(count, 0),
                                                         EntryTotal(menu)));
  for (int16_t i = first; i < end;) {
    LpxMenuEntry* e = menu->entries[i];
    const lpx::MenuItemText item = lpx::ConvertMenuText(e->text);
    if (e->flags & LPX_MENU_SUBMENU) {
      const int16_t nested = std::max<int16_t>(e->count, 0);
      if (depth < kMaxDepth) {
        const pm::HWND sub = pm::WinCreateMenu(pm::HWND_OBJECT, nullptr);
        if (!sub) return false;
        InsertItem(into, pm::MIS_TEXT | pm::MIS_SUBMENU, Attributes(e) & pm::MIA_DISABLED, i,
                   sub, item.text.c_str());
        e->submenu = sub;
        if (!InsertEntries(menu, static_cast<int16_t>(i + 1), nested, sub, depth + 1))
          return false;
      }
      i = static_cast<int16_t>(std::min<int>(i + 1 + nested, end));
      continue;
    }
    const bool separator = item.separator || (e->flags & LPX_MENU_SEPARATOR);
    if (separator) {
      InsertItem(into, pm::MIS_SEPARATOR, Attributes(e), i, 0, "");
      e->count = 0;
    } else {
      InsertItem(into, pm::MIS_TEXT, Attributes(e), i, 0, item.text.c_str());
      // While the bar exists the count word of a plain entry holds its shortcut.
      e->count = item.shortcut;
    }
    ++i;
  }
  return true;
}

// Forgets the handles (and shortcuts) the tree holds for its bar.
void ForgetBar(LpxMenuTree* menu) {
  menu->menuBar = 0;
  if (!HasEntries(menu)) return;
  for (int16_t i = 0; i < EntryTotal(menu); ++i) {
    LpxMenuEntry* e = menu->entries[i];
    e->submenu = 0;
    if (!(e->flags & (LPX_MENU_TITLE | LPX_MENU_SUBMENU))) e->count = 0;
  }
}

// Builds the items of the bar; false when a menu could not be created.
bool BuildBar(LpxMenuTree* menu, pm::HWND bar) {
  const int16_t total = EntryTotal(menu);
  pm::HWND lastMenu = 0;
  int16_t index = 2;
  for (int16_t title = 1; title < menu->titleCount && index < total; ++title) {
    // A first title with more than one entry: its further entries are not shown.
    while (index < total && !(menu->entries[index]->flags & LPX_MENU_TITLE)) ++index;
    if (index >= total) break;
    LpxMenuEntry* t = menu->entries[index];
    const pm::HWND sub = pm::WinCreateMenu(pm::HWND_OBJECT, nullptr);
    if (!sub) return false;
    InsertItem(bar, pm::MIS_TEXT | pm::MIS_SUBMENU, Attributes(t) & pm::MIA_DISABLED, index,
               sub, t->text ? t->text : "");
    t->submenu = sub;
    lastMenu = sub;
    const int16_t count = std::max<int16_t>(t->count, 0);
    if (!InsertEntries(menu, static_cast<int16_t>(index + 1), count, sub, 1)) return false;
    index = static_cast<int16_t>(std::min<int>(index + 1 + count, total));
  }
  if (lastMenu && total > 1 && !(menu->entries[1]->flags & LPX_MENU_TITLE)) {
    InsertItem(lastMenu, pm::MIS_SEPARATOR, 0, static_cast<int16_t>(kSeparatorId), 0, "");
    if (!InsertEntries(menu, 1, 1, lastMenu, 1)) return false;
  }
  return true;
}

// Makes the frame lay itself out again around its new menu bar.
void RelayoutFrame(pm::HWND frame) {
  pm::SWP pos;
  if (!pm::WinQueryWindowPos(frame, &pos)) return;
  pm::WinSetWindowPos(frame, pm::HWND_TOP, 0, 0, pos.cx, pos.cy + 1,
                      pm::SWP_SIZE | pm::SWP_ZORDER | pm::SWP_NOREDRAW);
  pm::WinSetWindowPos(frame, pm::HWND_TOP, 0, 0, pos.cx, pos.cy,
                      pm::SWP_SIZE | pm::SWP_ZORDER | pm::SWP_ACTIVATE);
}

void SetEntryState(LpxMenuTree* menu, int16_t entry, uint16_t flag, pm::USHORT attribute,
                   bool on) {
  if (!HasEntries(menu) || entry < 0 || entry >= EntryTotal(menu)) return;
  // The tree keeps the state too, so that shortcuts honour it and a bar built later shows it.
  LpxMenuEntry* e = menu->entries[entry];
  e->flags = static_cast<uint16_t>(on ? (e->flags | flag) : (e->flags & ~flag));
  if (menu->menuBar)
    pm::WinSendMsg(menu->menuBar, pm::MM_SETITEMATTR, pm::MPFROM2SHORT(entry, pm::TRUE),
                   pm::MPFROM2SHORT(static_cast<pm::SHORT>(attribute),
                                    static_cast<pm::SHORT>(on ? attribute : 0)));
}

}  // namespace

extern "C" {

int16_t L_Show_Menu(LpxMenuTree* menu) {
  if (!HasEntries(menu)) return 0;
  LpxInstance* record = RecordOf(menu);
  if (record == nullptr) return 0;
  if (record->shownMenu && record->shownMenu != menu) L_Hide_Menu(record->shownMenu);
  if (menu->menuBar) L_Hide_Menu(menu);
  record->shownMenu = menu;
  // Without a main window of its own the instance has no frame to carry a bar.
  const pm::HWND bar = record->mainFrame != pm::HWND_DESKTOP
                           ? pm::WinCreateMenu(record->mainFrame, nullptr)
                           : 0;
  if (!bar) {
    Li_Message(InstanceOf(menu), 1, kMenuFailed);
    return 0;
  }
  pm::WinSetWindowUShort(bar, pm::QWS_ID, pm::FID_MENU);
  menu->menuBar = bar;
  const bool complete = BuildBar(menu, bar);
  RelayoutFrame(record->mainFrame);
  if (!complete) {
    Li_Message(InstanceOf(menu), 1, kMenuFailed);
    return 0;
  }
  return 1;
}

void L_Hide_Menu(LpxMenuTree* menu) {
  if (menu == nullptr) return;
  LpxInstance* record = RecordOf(menu);
  const pm::HWND bar = menu->menuBar;
  ForgetBar(menu);
  if (record && record->shownMenu == menu) record->shownMenu = nullptr;
  if (!bar) return;
  pm::WinDestroyWindow(bar);
  if (record && record->mainFrame != pm::HWND_DESKTOP)
    pm::WinSendMsg(record->mainFrame, pm::WM_UPDATEFRAME, pm::MPFROMLONG(pm::FCF_MENU), 0);
}

void L_Disable_Menu(LpxMenuTree* menu, int16_t entry) {
  SetEntryState(menu, entry, LPX_MENU_DISABLED, pm::MIA_DISABLED, true);
}

void L_Enable_Menu(LpxMenuTree* menu, int16_t entry) {
  SetEntryState(menu, entry, LPX_MENU_DISABLED, pm::MIA_DISABLED, false);
}

void L_Check_Menu(LpxMenuTree* menu, int16_t entry) {
  SetEntryState(menu, entry, LPX_MENU_CHECKED, pm::MIA_CHECKED, true);
}

void L_Uncheck_Menu(LpxMenuTree* menu, int16_t entry) {
  SetEntryState(menu, entry, LPX_MENU_CHECKED, pm::MIA_CHECKED, false);
}

}  // extern "C"
