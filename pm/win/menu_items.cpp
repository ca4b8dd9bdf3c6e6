/*
 * Keeps the item list of each menu window in one map keyed by window handle and carries out the
 * MM_ messages on it. A message finds its item by id, descending into submenus when asked, edits
 * the entry, and then has the menu laid out and painted again. Menu mode is told of structural
 * changes before that repaint. Submenu windows that an edit or a destroyed menu leaves behind are
 * destroyed last, once the lists no longer refer to them through that item.
 */
#include "win/menu_items.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "win/menu_internal.h"

namespace pm::detail {
namespace {

// Menu data by window. Entries are made at WM_CREATE (replacing whatever a handle of an ended
// session left) and dropped at WM_DESTROY.
std::unordered_map<HWND, MenuData>& Menus() {
  // Elements of an unordered_map keep their address while others are added or erased, so a
  // MenuData pointer survives changes to other menus, but not the erasing of its own entry.
  static std::unordered_map<HWND, MenuData> menus;
  return menus;
}

// Depth-first search; `path` holds the items leading to the menu searched, which also stops
// the search from going round menus that list each other as submenus.
bool FindPath(HWND menu, USHORT id, bool deep, std::vector<ItemRef>* path) {
  MenuData* d = MenuOf(menu);
  if (!d) return false;
  for (const ItemRef& r : *path)
    if (r.menu == menu) return false;
  // A menu's own items are checked before any submenu, so with duplicate ids an item here wins
  // over one nested under an earlier item.
  for (int i = 0; i < static_cast<int>(d->items.size()); ++i) {
    if (d->items[i].item.id == id) {
      path->push_back(ItemRef{menu, i});
      return true;
    }
  }
  if (!deep) return false;
  for (int i = 0; i < static_cast<int>(d->items.size()); ++i) {
    const MENUITEM& it = d->items[i].item;
    if (!(it.afStyle & MIS_SUBMENU) || it.hwndSubMenu == NULLHANDLE) continue;
    path->push_back(ItemRef{menu, i});
    if (FindPath(it.hwndSubMenu, id, true, path)) return true;
    // A failed branch is taken back, so on success `path` holds just the submenu items passed
    // through, then the item found.
    path->pop_back();
  }
  return false;
}

// Submenus belong to their item; one that is a descendant of the menu goes with it anyway.
void DestroySubmenu(HWND menu, HWND sub) {
  // Besides null and self, this skips handles without menu data, such as a submenu that is already
  // destroyed.
  if (sub == NULLHANDLE || sub == menu || !MenuOf(sub) || WinIsChild(sub, menu)) return;
  WinDestroyWindow(sub);
}

void AdoptSubmenu(HWND menu, const MENUITEM& it) {
  if ((it.afStyle & MIS_SUBMENU) && it.hwndSubMenu != NULLHANDLE && it.hwndSubMenu != menu)
    WinSetOwner(it.hwndSubMenu, menu);
}

// The item's style must be set before this call, because it decides whether the text is kept. raw
// and text change together, so what is drawn matches what queries return.
void SetText(MenuEntry& e, PCSZ text) {
  e.raw = (text && !(e.item.afStyle & MIS_SEPARATOR)) ? text : "";
  e.text = ParseMenuText(e.raw);
}

MRESULT Bool(bool b) { return b ? TRUE : FALSE; }
MRESULT Short(int v) { return MRFROMSHORT(static_cast<SHORT>(v)); }

}  // namespace

MenuData* MenuOf(HWND menu) {
  auto it = Menus().find(menu);
  return it == Menus().end() ? nullptr : &it->second;
}

MenuData& CreateMenuData(HWND menu, ULONG style) {
  MenuData& d = Menus()[menu];
  d = MenuData{};
  d.style = style;
  return d;
}

void DestroyMenuData(HWND menu) {
  auto it = Menus().find(menu);
  if (it == Menus().end()) return;
  std::vector<HWND> subs;
  for (const MenuEntry& e : it->second.items)
    if (e.item.afStyle & MIS_SUBMENU) subs.push_back(e.item.hwndSubMenu);
  // The handles are copied and the entry erased before any submenu is destroyed, since destroying
  // one comes back into this function. Menus that list each other then find the first entry gone,
  // and the recursion ends.
  Menus().erase(it);
  for (HWND sub : subs) DestroySubmenu(menu, sub);
}

ItemRef FindItem(HWND menu, USHORT id, bool deep) {
  std::vector<ItemRef> path;
  if (!FindPath(menu, id, deep, &path)) return {};
  return path.back();
}

// The pointer is good until that menu's item vector grows or shrinks; keep the ItemRef, not the
// pointer, across such changes.
MenuEntry* EntryAt(ItemRef ref) {
  MenuData* d = MenuOf(ref.menu);
  if (!d || ref.index < 0 || ref.index >= static_cast<int>(d->items.size())) return nullptr;
  return &d->items[ref.index];
}

void MenuChanged(HWND menu) {
  // The layout must be stale before the menu mode hook runs, or an open popup could be resized
  // from old measurements.
  if (MenuData* d = MenuOf(menu)) d->layoutValid = false;
  WinInvalidateRect(menu, nullptr, FALSE);
  MenuModeMenuChanged(menu);
}

// True means that the message was recognised, even if it failed; failure is reported through
// *result.
bool HandleItemMessage(HWND menu, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT* result) {
  MenuData* d = MenuOf(menu);
  if (!d) return false;
  const USHORT id = static_cast<USHORT>(SHORT1FROMMP(mp1));
  // Meaningful just for messages that pass a flag here. MM_INSERTITEM has a pointer in mp1 and
  // MM_QUERYITEMTEXT a buffer size, so the text messages search deep regardless.
  const bool deep = SHORT2FROMMP(mp1) != 0;
  switch (msg) {
    case MM_INSERTITEM: {
      auto* mi = static_cast<const MENUITEM*>(PVOIDFROMMP(mp1));
      if (!mi) {
        *result = Short(MIT_ERROR);
        return true;
      }
      MenuEntry e;
      e.item = *mi;
      SetText(e, static_cast<PCSZ>(PVOIDFROMMP(mp2)));
      int pos = mi->iPosition;
      // A negative or too large position appends: with three items, -1 and 7 both become 3.
      if (pos < 0 || pos > static_cast<int>(d->items.size()))
        pos = static_cast<int>(d->items.size());
      e.item.iPosition = static_cast<SHORT>(pos);
      AdoptSubmenu(menu, e.item);
      d->items.insert(d->items.begin() + pos, std::move(e));
      MenuModeStructureChanged(menu);
      MenuChanged(menu);
      *result = Short(pos);
      return true;
    }
    case MM_DELETEITEM:
    case MM_REMOVEITEM: {
      ItemRef ref = FindItem(menu, id, deep);
      MenuData* holder = MenuOf(ref.menu);
      if (!ref || !holder) {
        *result = Short(MIT_ERROR);
        return true;
      }
      MenuModeStructureChanged(ref.menu);
      // Copied because erasing destroys the entry, while its submenu handle is still needed below.
      const MENUITEM gone = holder->items[ref.index].item;
      holder->items.erase(holder->items.begin() + ref.index);
      const int left = static_cast<int>(holder->items.size());
      MenuChanged(ref.menu);
      // MM_REMOVEITEM leaves the submenu window alive, so it can be attached to another item.
      if ((gone.afStyle & MIS_SUBMENU) && msg == MM_DELETEITEM)
        DestroySubmenu(ref.menu, gone.hwndSubMenu);
      *result = Short(left);
      return true;
    }
    case MM_QUERYITEM: {
      auto* out = static_cast<MENUITEM*>(PVOIDFROMMP(mp2));
      ItemRef ref = FindItem(menu, id, deep);
      MenuEntry* e = EntryAt(ref);
      if (e && out) {
        *out = e->item;
        // The stored position goes stale when items before it come or go, so the real index is
        // reported.
        out->iPosition = static_cast<SHORT>(ref.index);
      }
      *result = Bool(e && out);
      return true;
    }
    case MM_SETITEM: {
      auto* in = static_cast<const MENUITEM*>(PVOIDFROMMP(mp2));
      // The id inside the structure selects the item and stays as it is; the text is kept too,
      // unless the item becomes a separator.
      ItemRef ref = in ? FindItem(menu, in->id, deep) : ItemRef{};
      MenuEntry* e = EntryAt(ref);
      if (!e) {
        *result = FALSE;
        return true;
      }
      MenuModeStructureChanged(ref.menu);
      const MENUITEM old = e->item;
      e->item.afStyle = in->afStyle;
      e->item.afAttribute = in->afAttribute;
      e->item.hwndSubMenu = in->hwndSubMenu;
      e->item.hItem = in->hItem;
      if (in->afStyle & MIS_SEPARATOR) SetText(*e, "");
      AdoptSubmenu(ref.menu, e->item);
      MenuChanged(ref.menu);
      // Destroyed after the new handle is in place, and spared when the item keeps the same
      // submenu.
      if ((old.afStyle & MIS_SUBMENU) && old.hwndSubMenu != in->hwndSubMenu)
        DestroySubmenu(ref.menu, old.hwndSubMenu);
      *result = TRUE;
      return true;
    }
    case MM_QUERYITEMCOUNT:
      *result = Short(static_cast<int>(d->items.size()));
      return true;
    case MM_QUERYITEMTEXT: {
      MenuEntry* e = EntryAt(FindItem(menu, id, true));
      char* buf = static_cast<char*>(PVOIDFROMMP(mp2));
      const int size = SHORT2FROMMP(mp1);
      if (!e || !buf || size <= 0) {
        *result = 0;
        return true;
      }
      // One byte is reserved for the terminator: a buffer of 5 receives "Opti" from "Options", and
      // the result is 4.
      const std::size_t n =
          std::min<std::size_t>(e->raw.size(), static_cast<std::size_t>(size - 1));
      std::memcpy(buf, e->raw.data(), n);
      buf[n] = 0;
      *result = Short(static_cast<int>(n));
      return true;
    }
    case MM_QUERYITEMTEXTLENGTH: {
      MenuEntry* e = EntryAt(FindItem(menu, id, true));
      *result = Short(e ? static_cast<int>(e->raw.size()) : 0);
      return true;
    }
    case MM_SETITEMHANDLE: {
      MenuEntry* e = EntryAt(FindItem(menu, id, true));
      if (e) e->item.hItem = static_cast<ULONG>(mp2);
      *result = Bool(e);
      return true;
    }
    case MM_SETITEMTEXT: {
      ItemRef ref = FindItem(menu, id, true);
      MenuEntry* e = EntryAt(ref);
      if (e) {
        SetText(*e, static_cast<PCSZ>(PVOIDFROMMP(mp2)));
        MenuChanged(ref.menu);
      }
      *result = Bool(e);
      return true;
    }
    case MM_ITEMPOSITIONFROMID: {
      // With a deep search the index counts within the submenu that holds the item, not within
      // `menu`.
      ItemRef ref = FindItem(menu, id, deep);
      *result = Short(ref ? ref.index : MIT_NONE);
      return true;
    }
    case MM_ITEMIDFROMPOSITION: {
      const int pos = SHORT1FROMMP(mp1);
      const bool ok = pos >= 0 && pos < static_cast<int>(d->items.size());
      *result = ok ? MRFROMSHORT(static_cast<SHORT>(d->items[pos].item.id)) : Short(MIT_ERROR);
      return true;
    }
    case MM_QUERYITEMATTR: {
      MenuEntry* e = EntryAt(FindItem(menu, id, deep));
      const USHORT mask = static_cast<USHORT>(SHORT1FROMMP(mp2));
      *result = MRFROMSHORT(static_cast<SHORT>(e ? (e->item.afAttribute & mask) : 0));
      return true;
    }
    case MM_SETITEMATTR: {
      ItemRef ref = FindItem(menu, id, deep);
      MenuEntry* e = EntryAt(ref);
      if (e) {
        const auto mask = static_cast<USHORT>(SHORT1FROMMP(mp2));
        const auto values = static_cast<USHORT>(SHORT2FROMMP(mp2));
        // Bits outside the mask survive: attributes 0x6 with mask 0x3 and values 0x1 become 0x5.
        e->item.afAttribute = static_cast<USHORT>((e->item.afAttribute & ~mask) | (values & mask));
        MenuChanged(ref.menu);
      }
      *result = Bool(e);
      return true;
    }
    case MM_ISITEMVALID: {
      std::vector<ItemRef> path;
      bool valid = FindPath(menu, id, deep, &path);
      // A disabled item anywhere on the way down makes the nested one invalid, even if that one is
      // enabled itself.
      for (const ItemRef& r : path) {
        const MenuEntry* e = EntryAt(r);
        if (!e || (e->item.afAttribute & MIA_DISABLED)) valid = false;
      }
      *result = Bool(valid);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace pm::detail
