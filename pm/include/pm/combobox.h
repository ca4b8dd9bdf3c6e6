// Combo boxes (class WC_COMBOBOX) of the drop-down list kind: a field showing the chosen item
// with a button beside it, and a list of the items that drops down below the field.
//
// Every combo box is a drop-down list (CBS_DROPDOWNLIST; other kinds are made the same way).
// The rectangle a program gives it includes the drop-down area: the field takes the top
// (its character cell height + 6 pixels, 22 with the default font) and the list the rest. While
// the list is closed the window covers only the field, keeping the top edge, so the drop-down
// area neither paints over the windows below nor takes their clicks; WinQueryWindowPos then
// reports the field, whose top edge is the rectangle's. Positions and sizes set with
// WinSetWindowPos (without SWP_NOADJUST) describe the whole rectangle, as at creation: a move
// to y puts the top edge at y + the whole height. Under SWP_NOADJUST a move moves the window as
// it is, and a size is the whole rectangle's with its bottom at the y given.
//
// It takes the LM_ messages of pm/listbox.h (they go to its list) and answers WM_QUERYDLGCODE
// with DLGC_WANTARROWS. Its window text (WinQueryWindowText) is the chosen item's text. Opening sends CBN_SHOWLIST to the owner first, so the owner may still
// size the combo box then; the open list lies above its siblings until it closes.
//
// Mouse: a press on the field opens the list (releasing on an item after dragging there chooses
// it); a click on an item chooses it and closes; a press on the field or outside the combo box
// closes without a change. Keyboard: Alt+Down or F4 opens and closes; Up, Down, Page up, Page
// down, Home, End and letters change the choice while closed and move in the open list; Enter
// chooses, Esc closes without a change. A change of choice by the user notifies CBN_LBSELECT.
#pragma once

#include "pm/listbox.h"

namespace pm {

// Styles (low word of the window style).
constexpr ULONG CBS_DROPDOWNLIST = 0x00000004;

// The window id of the combo box's list (a WC_LISTBOX child).
constexpr USHORT CBID_LIST = 0x029A;

// mp1 = TRUE to open the list, FALSE to close it (keeping the choice). Result TRUE.
constexpr ULONG CBM_SHOWLIST = 0x0170;
// Result TRUE while the list is open.
constexpr ULONG CBM_ISLISTSHOWING = 0x0171;

// Notification codes (SHORT2 of mp1 of WM_CONTROL to the owner; mp2 = the combo box). The
// numbers are part of the interface: 1 = the user chose another item, 6 = the list is about to
// open.
constexpr USHORT CBN_LBSELECT = 1;
constexpr USHORT CBN_SHOWLIST = 6;

}  // namespace pm
