// List boxes (class WC_LISTBOX): a column of text items in code page 850, one item per character
// cell row (the height of the window's font, 16 pixels with the default font), with a vertical
// scroll bar that appears when there are more items than rows. Single selection (the default:
// selecting an item deselects the others) or multiple selection (LS_MULTIPLESEL).
//
// Mouse: a press selects the item under the pointer (multiple selection: toggles it) and
// dragging moves a single selection along; a double click reports LN_ENTER. Keyboard: Up, Down,
// Page up, Page down, Home and End move the cursor (and a single selection with it); Space
// selects the cursor item (multiple selection: toggles it); Enter reports LN_ENTER; a letter
// moves to the next item beginning with it. Other keys go on to the owner.
//
// Notifications go to the owner as WM_CONTROL with mp1 = MPFROM2SHORT(id, LN_*) and mp2 = the
// list box. Only the user's actions notify; the LM_ messages never do.
#pragma once

#include "pm/win.h"

namespace pm {

// Styles (low word of the window style). LS_MULTIPLESEL has the value callers pass as a plain
// number for "several items may be selected" (1024).
constexpr ULONG LS_MULTIPLESEL = 0x00000400;

// Special item indexes (as SHORTs in mp1).
constexpr SHORT LIT_END = -1;             // LM_INSERTITEM: after the last item
constexpr SHORT LIT_SORTASCENDING = -2;   // LM_INSERTITEM: in ascending order (case ignored)
constexpr SHORT LIT_SORTDESCENDING = -3;  // LM_INSERTITEM: in descending order (case ignored)
constexpr SHORT LIT_FIRST = -1;           // LM_QUERYSELECTION: search from the first item
constexpr SHORT LIT_NONE = -1;            // result: no item; LM_SELECTITEM: all items
constexpr SHORT LIT_MEMERROR = -2;        // result: the item could not be stored
constexpr SHORT LIT_ERROR = -3;           // result: bad index or argument

// Messages. Indexes are SHORTs in mp1; texts are NUL-terminated code page 850 strings, copied.
// Result: the number of items.
constexpr ULONG LM_QUERYITEMCOUNT = 0x0140;
// mp1 = index, LIT_END or LIT_SORT*; mp2 = text. Result: the new item's index, LIT_ERROR for a
// null text or an index beyond the end.
constexpr ULONG LM_INSERTITEM = 0x0141;
// mp1 = index: scrolls so that the item is the first row shown (as far as the list allows).
// Result TRUE, FALSE for a bad index.
constexpr ULONG LM_SETTOPINDEX = 0x0142;
// mp1 = index. Result: the number of items left, LIT_ERROR for a bad index.
constexpr ULONG LM_DELETEITEM = 0x0143;
// mp1 = index, mp2 = TRUE to select, FALSE to deselect. In a single-selection box selecting an
// item deselects the others. mp1 = LIT_NONE with FALSE deselects every item. The cursor moves to
// a newly selected item and it is scrolled into view. Result TRUE, FALSE for a bad index.
constexpr ULONG LM_SELECTITEM = 0x0144;
// mp1 = LIT_FIRST or a start index. Result: the first selected item at or after the start
// (LIT_FIRST: from item 0), or LIT_NONE. So every selected item is reported once by
//   for (i = query(LIT_FIRST); i != LIT_NONE; i = query(i + 1))
// and query(n) == n tells whether item n is selected.
constexpr ULONG LM_QUERYSELECTION = 0x0145;
// mp1 = index, mp2 = text. Result TRUE, FALSE for a bad index or a null text.
constexpr ULONG LM_SETITEMTEXT = 0x0146;
// mp1 = index. Result: the length of the item's text, LIT_ERROR for a bad index.
constexpr ULONG LM_QUERYITEMTEXTLENGTH = 0x0147;
// mp1 = MPFROM2SHORT(index, buffer size), mp2 = buffer. Copies at most size - 1 bytes and a NUL.
// Result: the number of bytes copied (0 for a bad index, a null buffer or size 0).
constexpr ULONG LM_QUERYITEMTEXT = 0x0148;
// mp1 = index, mp2 = a pointer-wide value kept with the item. Result TRUE, FALSE for a bad index.
constexpr ULONG LM_SETITEMHANDLE = 0x0149;
// mp1 = index. Result: the value set with LM_SETITEMHANDLE (0 when none or a bad index).
constexpr ULONG LM_QUERYITEMHANDLE = 0x014A;
// mp1 = MPFROM2SHORT(LSS_* flags, start index or LIT_FIRST), mp2 = text. Searches the items
// after the start (LIT_FIRST: from item 0), wrapping round. Result: the index found, LIT_NONE.
constexpr ULONG LM_SEARCHSTRING = 0x014B;
// Result: the index of the first row shown (LIT_NONE when the list is empty).
constexpr ULONG LM_QUERYTOPINDEX = 0x014C;
// Removes every item. Result TRUE.
constexpr ULONG LM_DELETEALL = 0x014E;

// LM_SEARCHSTRING flags: the text must equal the item (default), begin it, or occur in it.
constexpr USHORT LSS_CASESENSITIVE = 0x0001;
constexpr USHORT LSS_PREFIX = 0x0002;
constexpr USHORT LSS_SUBSTRING = 0x0004;

// Notification codes (SHORT2 of mp1 of WM_CONTROL). The numbers are part of the interface:
// 1 = the user selected (or deselected) an item, 5 = double click or Enter.
constexpr USHORT LN_SELECT = 1;
constexpr USHORT LN_SETFOCUS = 2;
constexpr USHORT LN_KILLFOCUS = 3;
constexpr USHORT LN_SCROLL = 4;  // the user scrolled the list (the top index changed)
constexpr USHORT LN_ENTER = 5;

// Answer of list boxes and combo boxes to WM_QUERYDLGCODE: the control uses Up, Down, Page up,
// Page down, Home and End itself, so dialog navigation must leave those keys to it.
constexpr ULONG DLGC_WANTARROWS = 0x00001000;

}  // namespace pm
