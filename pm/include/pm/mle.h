// Multi-line edits (class WC_MLE): editable text of several lines, with word wrap, a border
// and scroll bars.
//
// The window text is the whole text. WinSetWindowText takes lines separated by "\n" or
// "\r\n"; WinQueryWindowText returns them separated by "\n". Offsets in MLM_ messages count
// characters of that form (a line break is one character). There is no limit unless
// MLM_SETTEXTLIMIT sets one; a longer text is cut to it.
//
// Styles: MLS_WORDWRAP breaks lines at spaces (or anywhere in a word wider than the view) to fit
// the width; without it lines are as long as the text says and the view scrolls sideways.
// MLS_BORDER draws a sunken 3-D border (without it a thin grey frame shows where the edit is);
// MLS_VSCROLL / MLS_HSCROLL add scroll bars inside it.
// MLS_READONLY: the user cannot change the text.
//
// Keyboard: as an entry field (pm/entryfield.h), plus Enter for a line break, Up/Down and
// PageUp/PageDown by lines, Ctrl+Home/Ctrl+End to the start and end of the text; Tab and Esc go
// on to the owner. Mouse: press, drag and double click as in an entry field.
//
// Notifications to the owner (or the parent when it has none), WM_CONTROL with
// MPFROM2SHORT(id, code) and mp2 = the edit: MLN_SETFOCUS, MLN_KILLFOCUS, MLN_CHANGE and
// MLN_OVERFLOW, whose values are the entry field's EN_SETFOCUS, EN_KILLFOCUS, EN_CHANGE and
// EN_OVERFLOW, so an owner that reads back text on EN_KILLFOCUS serves both kinds.
// WM_QUERYDLGCODE answers DLGC_MLE.
#pragma once

#include "pm/dlgcodes.h"
#include "pm/entryfield.h"
#include "pm/win.h"

namespace pm {

constexpr ULONG MLS_WORDWRAP = 0x0001;
constexpr ULONG MLS_BORDER = 0x0002;
constexpr ULONG MLS_VSCROLL = 0x0004;
constexpr ULONG MLS_HSCROLL = 0x0008;
constexpr ULONG MLS_READONLY = 0x0010;

// mp1 = the limit in characters (> 0), or -1 (or 0) for none; a longer text is cut. Result TRUE.
constexpr ULONG MLM_SETTEXTLIMIT = 0x01B0;
// Result: the limit, -1 when there is none.
constexpr ULONG MLM_QUERYTEXTLIMIT = 0x01B1;
// mp1 = anchor, mp2 = cursor (character offsets, clamped to the text; -1 = the end). Result TRUE.
constexpr ULONG MLM_SETSEL = 0x01B2;
// mp1 = MLFQS_*: MLFQS_MINMAXSEL gives MRFROM2SHORT(smaller offset, larger offset) (offsets
// above 65535 read as 65535); the others give that one offset.
constexpr ULONG MLM_QUERYSEL = 0x01B3;
constexpr ULONG MLFQS_MINMAXSEL = 0;
constexpr ULONG MLFQS_MINSEL = 1;
constexpr ULONG MLFQS_MAXSEL = 2;
constexpr ULONG MLFQS_ANCHORSEL = 3;
constexpr ULONG MLFQS_CURSORSEL = 4;
// mp1 = buffer (or 0): copies the selected text (line breaks as "\n") and a NUL into the buffer,
// which must hold its length + 1 bytes. Result: the length of the selected text.
constexpr ULONG MLM_QUERYSELTEXT = 0x01B4;
// mp1 = TRUE / FALSE: read-only or editable. Result: the previous state.
constexpr ULONG MLM_SETREADONLY = 0x01B5;
constexpr ULONG MLM_QUERYREADONLY = 0x01B6;
// Result: the number of lines as shown (after wrapping).
constexpr ULONG MLM_QUERYLINECOUNT = 0x01B7;
// Result: the length of the text as WinQueryWindowText returns it.
constexpr ULONG MLM_QUERYTEXTLENGTH = 0x01B8;
// mp1 = SHORT1 the line (as shown) to scroll to the top. Result TRUE.
constexpr ULONG MLM_SETFIRSTLINE = 0x01B9;
// Result: the line shown at the top.
constexpr ULONG MLM_QUERYFIRSTLINE = 0x01BA;
// mp1 = a NUL-terminated text: replaces the selection (line breaks "\n" or "\r\n"). Result TRUE.
constexpr ULONG MLM_INSERT = 0x01BB;
// Clipboard operations on the selection, as the entry field's EM_CUT ... EM_PASTE.
constexpr ULONG MLM_CUT = 0x01BC;
constexpr ULONG MLM_COPY = 0x01BD;
constexpr ULONG MLM_CLEAR = 0x01BE;
constexpr ULONG MLM_PASTE = 0x01BF;
// Result TRUE when the text changed since the last MLM_QUERYCHANGED (or creation).
constexpr ULONG MLM_QUERYCHANGED = 0x01C0;

constexpr USHORT MLN_SETFOCUS = EN_SETFOCUS;
constexpr USHORT MLN_KILLFOCUS = EN_KILLFOCUS;
constexpr USHORT MLN_CHANGE = EN_CHANGE;
constexpr USHORT MLN_OVERFLOW = EN_OVERFLOW;

}  // namespace pm
