// Dialog codes: what a control answers to WM_QUERYDLGCODE, so that default dialog processing
// can tell the kinds of control apart (where the focus may go, which buttons take BM_CLICK,
// which push button is the default) without knowing their classes.
//
// Keys a control does not use itself (Tab, Backtab, Enter, Esc, and the arrows of a button or
// a static) go on to its owner through WinDefWindowProc, which is how the dialog sees them; a
// control that uses a key (an entry field's left and right arrows, a multi-line edit's Enter)
// keeps it.
#pragma once

#include "pm/types.h"

namespace pm {

constexpr ULONG DLGC_ENTRYFIELD = 0x0001;   // an entry field (select its text when tabbed to)
constexpr ULONG DLGC_BUTTON = 0x0002;       // any button: takes BM_CLICK
constexpr ULONG DLGC_RADIOBUTTON = 0x0004;  // a radio button
constexpr ULONG DLGC_STATIC = 0x0008;       // a static: never takes the focus
constexpr ULONG DLGC_DEFAULT = 0x0010;      // a push button that is the default now
constexpr ULONG DLGC_PUSHBUTTON = 0x0020;   // a push button
constexpr ULONG DLGC_CHECKBOX = 0x0040;     // a check box
constexpr ULONG DLGC_SCROLLBAR = 0x0080;    // a scroll bar
constexpr ULONG DLGC_MENU = 0x0100;         // a menu
constexpr ULONG DLGC_TABONCLICK = 0x0200;   // moves on to the next tab stop after a click
constexpr ULONG DLGC_MLE = 0x0400;          // a multi-line edit

}  // namespace pm
