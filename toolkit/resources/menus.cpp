// Menu trees: cleaning entries at load, editing entry texts and finding where an entry sits.
// Entries lie in designer order: a title, then its entries; an entry with a submenu, then the
// submenu's entries (its count covers them, nested ones included).
#include <cstring>

#include "lpx/memory.h"
#include "lpx/texts.h"

namespace {

int16_t EntryTotal(const LpxMenuTree* menu) { return menu->titleCount + menu->entryCount; }

}  // namespace

extern "C" {

void L_Kill_Spaces(char* text) {
  if (!text) return;
  std::size_t start = 0, n = std::strlen(text);
  while (start < n && text[start] == ' ') ++start;
  while (n > start && text[n - 1] == ' ') --n;
  std::memmove(text, text + start, n - start);
  text[n - start] = '\0';
}

void Li_Test_Menu_Entry(LpxMenuEntry* entry) {
  if (!entry || !entry->text) return;
  L_Kill_Spaces(entry->text);
  if (entry->flags & LPX_MENU_TITLE) return;
  const char* p = entry->text;
  while (*p == '-') ++p;
  if (*p == '\0') entry->flags |= LPX_MENU_SEPARATOR;
}

void Li_Test_Menu(LpxMenuTree* menu) {
  if (!menu || !menu->entries) return;
  for (int16_t i = 0; i < EntryTotal(menu); ++i) Li_Test_Menu_Entry(menu->entries[i]);
}

LpxMenuEntry* Li_set_menu_entry(int16_t instance, LpxMenuEntry* entry, const char* text) {
  if (!entry) return nullptr;
  if (!text) text = "";
  std::size_t len = std::strlen(text);
  auto* fresh = static_cast<LpxMenuEntry*>(
      Li_Calloc(instance, static_cast<int32_t>(sizeof(LpxMenuEntry) + len + 1)));
  if (!fresh) return nullptr;
  *fresh = *entry;
  fresh->text = reinterpret_cast<char*>(fresh + 1);
  std::memcpy(fresh->text, text, len + 1);
  fresh->textLength = static_cast<int16_t>(len + 1);
  Li_Free(instance, entry);
  return fresh;
}

LpxMenuEntry* Li_set_menu_text(LpxMenuTree* menu, int16_t index, const char* text) {
  if (!menu || !menu->entries || index < 0 || index >= EntryTotal(menu)) return nullptr;
  if (!text) text = "";
  LpxMenuEntry* entry = menu->entries[index];
  if (entry->text && std::strlen(entry->text) == std::strlen(text)) {
    std::memcpy(entry->text, text, std::strlen(text) + 1);
    return entry;
  }
  LpxMenuEntry* fresh = Li_set_menu_entry(menu->instance, entry, text);
  if (fresh) menu->entries[index] = fresh;
  return fresh;
}

int16_t Li_find_menu_parent(LpxMenuTree* menu, int16_t index) {
  if (!menu || !menu->entries || index < 0 || index >= EntryTotal(menu)) return 0;
  int16_t i = index;
  while (i > 0 && !(menu->entries[i]->flags & LPX_MENU_TITLE)) {
    --i;
    const LpxMenuEntry* e = menu->entries[i];
    if ((e->flags & LPX_MENU_SUBMENU) && i + e->count >= index) break;
  }
  return i;
}

// The submenus between the owner and the entry are skipped whole: their entries are not
// positions of the owner's menu, and a nested submenu is already inside its parent's count.
int16_t Li_find_menu_pos(LpxMenuTree* menu, int16_t index, int16_t* parent) {
  int16_t owner = Li_find_menu_parent(menu, index);
  if (parent) *parent = owner;
  if (!menu || !menu->entries || index <= owner) return 0;
  int16_t pos = 0;
  for (int16_t j = owner + 1; j < index; ++j) {
    ++pos;
    const LpxMenuEntry* e = menu->entries[j];
    if ((e->flags & LPX_MENU_SUBMENU) && e->count > 0) j += e->count;
  }
  return pos;
}

}  // extern "C"
