// The list box's state and the pieces its files share: the item model (listbox_items.cpp), the
// geometry and painting (listbox_paint.cpp) and the window procedure (listbox_window.cpp). The
// combo box drives its drop-down list through the private messages declared here.
#pragma once

#include <string>
#include <vector>

#include "pm/listbox.h"

namespace pm::detail {

// A private style bit: the list is the drop-down part of a combo box. It has a thin black frame,
// shows its cursor item highlighted instead of the selection, takes no input of its own (the
// combo box routes mouse and keys to it) and asks its owner to take the mouse back after its
// scroll bar was used.
constexpr ULONG kLsDropDown = 0x00008000;

// Private messages from the combo box to its list (the top of the LM_ range).
// mp1 = MPFROM2SHORT(x, y) in list coordinates: moves the cursor to the row under the point,
// scrolling by a row when the point is above or below the rows. Result: the cursor or LIT_NONE.
constexpr ULONG kLmTrackPoint = 0x016A;
// mp1 = index: puts the cursor there (LIT_NONE: on the top row) and scrolls it into view.
constexpr ULONG kLmSetCursor = 0x016B;
// Result: the cursor, LIT_NONE when the list is empty.
constexpr ULONG kLmQueryCursor = 0x016C;
// mp1, mp2 of a WM_CHAR: moves the cursor as the key says (navigation keys, type-ahead).
// Result TRUE when the key was one of those.
constexpr ULONG kLmCursorKey = 0x016D;
// From the drop-down list to its owner: the scroll bar let the mouse go.
constexpr ULONG kLmScrollDone = 0x016E;

struct ListItem {
  std::string text;
  bool selected = false;
  MPARAM handle = 0;
};

struct ListState {
  std::vector<ListItem> items;
  LONG top = 0;         // first row shown
  LONG cursor = 0;      // item with the keyboard cursor (0 when empty)
  LONG itemHeight = 16; // the font's character cell height
  bool multiple = false;
  bool dropDown = false;
  bool focused = false;
  bool dragging = false;  // button 1 held after a press on an item (single selection)
  HWND bar = 0;           // the vertical scroll bar
};

// ---- the item model (listbox_items.cpp). Indexes are checked; results as the LM_ messages.
LONG ItemCount(const ListState& s);
bool ValidIndex(const ListState& s, LONG i);
// Inserts at an index, LIT_END or LIT_SORT*; returns the index or LIT_ERROR.
LONG InsertItem(ListState& s, LONG where, const char* text);
// Returns the number of items left or LIT_ERROR.
LONG DeleteItem(ListState& s, LONG i);
void DeleteAll(ListState& s);
// Selects or deselects as LM_SELECTITEM; false for a bad index.
bool SelectItem(ListState& s, LONG i, bool select);
// The first selected item at or after start (LIT_FIRST: 0), or LIT_NONE.
LONG QuerySelection(const ListState& s, LONG start);
// As LM_SEARCHSTRING.
LONG SearchString(const ListState& s, USHORT flags, LONG start, const char* text);
// The next item after `from` whose text begins with c (case ignored), wrapping; LIT_NONE.
LONG NextWithInitial(const ListState& s, LONG from, unsigned char c);

// ---- geometry and painting (listbox_paint.cpp), in window coordinates.
// The rows' area: inside the frame, left of the scroll bar when it is needed.
RECTL RowsRect(HWND hwnd, const ListState& s);
// Whole rows that fit (at least 1 for paging, 0 when nothing fits).
LONG VisibleRows(HWND hwnd, const ListState& s);
// True when the items do not all fit, so the scroll bar is shown.
bool NeedsBar(HWND hwnd, const ListState& s);
// The item at a window point inside the rows (a row the bottom edge cuts included), or LIT_NONE.
LONG ItemAtPoint(HWND hwnd, const ListState& s, POINTL p);
// The rectangle of a row (index - top), which may lie outside the rows' area.
RECTL RowRect(HWND hwnd, const ListState& s, LONG index);
void PaintList(HWND hwnd, const ListState& s);

}  // namespace pm::detail
