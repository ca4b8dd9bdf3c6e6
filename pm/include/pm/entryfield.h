// Entry fields (class WC_ENTRYFIELD): one line of editable code page 850 text.
//
// The window text is the field's text (WinSetWindowText / WinQueryWindowText; a password field
// is queried in clear). Text longer than the limit (default 32767 characters, EM_SETTEXTLIMIT)
// is cut to it; typing or pasting beyond the limit inserts what fits and sends EN_OVERFLOW.
//
// Keyboard: characters are inserted at the cursor (replacing the selection; with Insert
// toggled off they overwrite); Left/Right (Ctrl: by words), Home/End move the cursor, with
// Shift extending the selection; Backspace/Delete remove the selection or one character;
// Ctrl+A selects all; Ctrl+C / Ctrl+Ins copy, Ctrl+X / Shift+Del cut, Ctrl+V / Shift+Ins paste
// (clipboard text, up to its first line break). Other keys (Tab, Enter, Esc, Up, Down ...) go
// on to the owner. Mouse: a press places the cursor (Shift: extends the selection), dragging
// selects, a double click selects a word. The view scrolls sideways to keep the cursor shown.
//
// Notifications to the owner (or the parent when it has none): WM_CONTROL with
// MPFROM2SHORT(id, code) and mp2 = the field. The codes are distinct from the button and list
// codes 1, 5 and 6, and a multi-line edit sends the same values.
#pragma once

#include "pm/dlgcodes.h"
#include "pm/win.h"

namespace pm {

constexpr ULONG ES_LEFT = 0x0000;
constexpr ULONG ES_CENTER = 0x0001;     // text centred while it fits
constexpr ULONG ES_RIGHT = 0x0002;      // text right-aligned while it fits
constexpr ULONG ES_AUTOSCROLL = 0x0004; // accepted: the field always scrolls to the cursor
constexpr ULONG ES_MARGIN = 0x0008;     // a sunken 3-D border instead of the thin frame
constexpr ULONG ES_READONLY = 0x0020;   // the user cannot change the text (selecting and copying work)
constexpr ULONG ES_UNREADABLE = 0x0080; // password field: every character shown as '*', no copy or cut

constexpr LONG kEntryFieldDefaultLimit = 32767;

// Result TRUE when the text changed since the last EM_QUERYCHANGED (or creation).
constexpr ULONG EM_QUERYCHANGED = 0x0110;
// Result MRFROM2SHORT(first, last): the selection as character offsets, first <= last.
constexpr ULONG EM_QUERYSEL = 0x0111;
// mp1 = MPFROM2SHORT(anchor, cursor) as unsigned offsets, each clamped to the text length
// (so 0 ... 255 selects a text of up to 255 characters). Result TRUE.
constexpr ULONG EM_SETSEL = 0x0112;
// mp1 = SHORT1 the new limit (1 ... 32767; other values count as 32767); a longer text is cut.
// Result TRUE.
constexpr ULONG EM_SETTEXTLIMIT = 0x0113;
// Clipboard operations on the selection; EM_CLEAR deletes it. Result TRUE when done.
constexpr ULONG EM_CUT = 0x0114;
constexpr ULONG EM_COPY = 0x0115;
constexpr ULONG EM_CLEAR = 0x0116;
constexpr ULONG EM_PASTE = 0x0117;
// Result TRUE for a read-only field / mp1 = TRUE or FALSE makes it read-only or editable.
constexpr ULONG EM_QUERYREADONLY = 0x011A;
constexpr ULONG EM_SETREADONLY = 0x011B;

// Notification codes (SHORT2 of mp1 of WM_CONTROL).
constexpr USHORT EN_SETFOCUS = 0x0010;   // the field got the focus
constexpr USHORT EN_KILLFOCUS = 0x0020;  // the field lost the focus
constexpr USHORT EN_CHANGE = 0x0040;     // the text changed (by the user or by a program)
constexpr USHORT EN_SCROLL = 0x0080;     // the view scrolled sideways
constexpr USHORT EN_OVERFLOW = 0x0100;   // typed or pasted text did not fit the limit

}  // namespace pm
