// Menu commands from the keyboard (Ctrl + the shortcut letter of an entry) and the title a
// menu command belongs to.
#include <algorithm>
#include <cctype>

#include "lpx/events.h"
#include "lpx/instance.h"

namespace {

int16_t EntryTotal(const LpxMenuTree* menu) { return menu->titleCount + menu->entryCount; }

// As deep as the menu bar shows submenus.
constexpr int kMaxDepth = 16;

int16_t Lower(int16_t c) {
  return c >= 0 && c < 0x80 ? static_cast<int16_t>(std::tolower(c)) : c;
}

// Looks for the shortcut among the entries first ... first + count - 1 (submenus included,
// depth counting the submenus around them); the entry index found, or -1. Entries under a
// disabled submenu entry cannot be chosen.
int16_t FindShortcut(const LpxMenuTree* menu, int16_t first, int16_t count, int16_t character,
                     int depth) {
  const int16_t end = static_cast<int16_t>(std::min<int>(first + std::max<int>(count, 0),
                                                         EntryTotal(menu)));
  for (int16_t i = first; i < end;) {
    const LpxMenuEntry* e = menu->entries[i];
    if (e->flags & LPX_MENU_SUBMENU) {
      const int16_t nested = std::max<int16_t>(e->count, 0);
      if (!(e->flags & LPX_MENU_DISABLED) && depth < kMaxDepth) {
        const int16_t found =
            FindShortcut(menu, static_cast<int16_t>(i + 1), nested, character, depth + 1);
        if (found >= 0) return found;
      }
      i = static_cast<int16_t>(std::min<int>(i + 1 + nested, end));
      continue;
    }
    if (!(e->flags & (LPX_MENU_DISABLED | LPX_MENU_SEPARATOR | LPX_MENU_TITLE)) &&
        e->count != 0 && Lower(e->count) == character)
      return i;
    ++i;
  }
  return -1;
}

}  // namespace

extern "C" {

int16_t Li_Found_Menu_From_Shortcut(int16_t instance, int16_t character) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr || record->menuFunc == nullptr || character == 0) return 0;
  const LpxMenuTree* menu = record->shownMenu;
  if (menu == nullptr || menu->entries == nullptr || menu->menuBar == 0) return 0;
  const int16_t wanted = Lower(character);
  const int16_t total = EntryTotal(menu);
  for (int16_t i = 0; i < total;) {
    const LpxMenuEntry* title = menu->entries[i];
    if (!(title->flags & LPX_MENU_TITLE)) {
      ++i;
      continue;
    }
    const int16_t count = std::max<int16_t>(title->count, 0);
    if (!(title->flags & LPX_MENU_DISABLED)) {
      const int16_t found = FindShortcut(menu, static_cast<int16_t>(i + 1), count, wanted, 1);
      if (found >= 0) {
        record->menuFunc(i, found);
        return 1;
      }
    }
    i = static_cast<int16_t>(std::min<int>(i + 1 + count, total));
  }
  return 0;
}

int16_t Li_menu_title_of(const LpxMenuTree* menu, int16_t entry) {
  if (menu == nullptr || menu->entries == nullptr || entry < 0) return 0;
  for (int16_t i = std::min<int16_t>(entry, static_cast<int16_t>(EntryTotal(menu) - 1)); i >= 0;
       --i)
    if (menu->entries[i]->flags & LPX_MENU_TITLE) return i;
  return 0;
}

}  // extern "C"
