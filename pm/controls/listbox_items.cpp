// The list box's items: inserting (at a place or sorted), deleting, selecting and searching.
// The top row and the cursor follow the items they were on when items come and go.
#include <algorithm>
#include <cstring>

#include "controls/listbox_internal.h"

namespace pm::detail {
namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Compares code page 850 texts with ASCII letters folded, as a user expects of a sorted list.
int CompareFolded(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int d = Fold(static_cast<unsigned char>(a[i])) - Fold(static_cast<unsigned char>(b[i]));
    if (d) return d;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool Matches(const std::string& item, const std::string& text, USHORT flags) {
  std::string a = item, b = text;
  if (!(flags & LSS_CASESENSITIVE)) {
    for (char& c : a) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
    for (char& c : b) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
  }
  if (flags & LSS_SUBSTRING) return a.find(b) != std::string::npos;
  if (flags & LSS_PREFIX) return a.compare(0, b.size(), b) == 0;
  return a == b;
}

// Where a sorted insert goes: after the items that sort before it or equal it, so equal texts
// keep the order they were inserted in.
LONG SortedPlace(const ListState& s, const std::string& text, bool ascending) {
  auto it = std::upper_bound(s.items.begin(), s.items.end(), text,
                             [ascending](const std::string& t, const ListItem& item) {
                               const int d = CompareFolded(t, item.text);
                               return ascending ? d < 0 : d > 0;
                             });
  return static_cast<LONG>(it - s.items.begin());
}

}  // namespace

LONG ItemCount(const ListState& s) { return static_cast<LONG>(s.items.size()); }

bool ValidIndex(const ListState& s, LONG i) { return i >= 0 && i < ItemCount(s); }

LONG InsertItem(ListState& s, LONG where, const char* text) {
  if (!text) return LIT_ERROR;
  // SHORT indexes: a list cannot grow past what LM_ messages can address.
  if (ItemCount(s) >= 0x7FFF) return LIT_MEMERROR;
  const std::string copy(text);
  LONG at;
  if (where == LIT_END)
    at = ItemCount(s);
  else if (where == LIT_SORTASCENDING || where == LIT_SORTDESCENDING)
    at = SortedPlace(s, copy, where == LIT_SORTASCENDING);
  else if (where >= 0 && where <= ItemCount(s))
    at = where;
  else
    return LIT_ERROR;
  const bool wasEmpty = s.items.empty();
  s.items.insert(s.items.begin() + at, ListItem{copy, false, 0});
  if (!wasEmpty && at <= s.cursor) ++s.cursor;
  if (at < s.top) ++s.top;
  return at;
}

LONG DeleteItem(ListState& s, LONG i) {
  if (!ValidIndex(s, i)) return LIT_ERROR;
  s.items.erase(s.items.begin() + i);
  if (i < s.cursor || s.cursor >= ItemCount(s)) --s.cursor;
  if (i < s.top) --s.top;
  s.cursor = std::max<LONG>(s.cursor, 0);
  s.top = std::max<LONG>(s.top, 0);
  return ItemCount(s);
}

void DeleteAll(ListState& s) {
  s.items.clear();
  s.top = 0;
  s.cursor = 0;
}

bool SelectItem(ListState& s, LONG i, bool select) {
  if (i == LIT_NONE && !select) {
    for (ListItem& it : s.items) it.selected = false;
    return true;
  }
  if (!ValidIndex(s, i)) return false;
  if (select && !s.multiple)
    for (ListItem& it : s.items) it.selected = false;
  s.items[i].selected = select;
  if (select) s.cursor = i;
  return true;
}

LONG QuerySelection(const ListState& s, LONG start) {
  if (start == LIT_FIRST) start = 0;
  if (start < 0) return LIT_NONE;
  for (LONG i = start; i < ItemCount(s); ++i)
    if (s.items[i].selected) return i;
  return LIT_NONE;
}

LONG SearchString(const ListState& s, USHORT flags, LONG start, const char* text) {
  const LONG n = ItemCount(s);
  if (!text || n == 0) return LIT_NONE;
  if (start != LIT_FIRST && !ValidIndex(s, start)) return LIT_ERROR;
  const std::string wanted(text);
  const LONG first = start == LIT_FIRST ? 0 : start + 1;
  for (LONG k = 0; k < n; ++k) {
    const LONG i = (first + k) % n;
    if (Matches(s.items[i].text, wanted, flags)) return i;
  }
  return LIT_NONE;
}

LONG NextWithInitial(const ListState& s, LONG from, unsigned char c) {
  const char initial[2] = {static_cast<char>(c), 0};
  return SearchString(s, LSS_PREFIX, ValidIndex(s, from) ? from : LIT_FIRST, initial);
}

}  // namespace pm::detail
