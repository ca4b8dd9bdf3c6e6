// Buttons (class WC_BUTTON): push buttons, check boxes and radio buttons, plain and automatic.
//
// The window text is the label; a "~" before a letter makes it the mnemonic, drawn underlined
// and matched by WM_MATCHMNEMONIC (case-insensitive); "~~" shows one tilde.
//
// A button is clicked by a press of mouse button 1 released inside it (the button captures the
// mouse meanwhile and shows the pressed look while the pointer is over it), by the Space bar
// while it has the focus (pressed on key down, clicked on key up), and by BM_CLICK. A click
//  - of a push button posts WM_COMMAND(id, MPFROM2SHORT(CMDSRC_PUSHBUTTON, by pointer)) to the
//    owner (BS_HELP: WM_HELP, BS_SYSCOMMAND: WM_SYSCOMMAND instead);
//  - of an automatic check box toggles it (3-state: unchecked, checked, indeterminate);
//  - of an automatic radio button checks it and unchecks the automatic radio buttons of its
//    group: the siblings in z-order from the nearest window at or above it with WS_GROUP down
//    to (not including) the next window with WS_GROUP;
//  - of any check box or radio button then sends WM_CONTROL(MPFROM2SHORT(id, BN_CLICKED),
//    button) to the owner; plain ones change nothing themselves.
// The owner is the button's owner window, or its parent when it has none.
//
// Keys other than Space go on to the owner (WinDefWindowProc), so a dialog sees Tab, arrows,
// Enter and Esc. WM_QUERYDLGCODE answers DLGC_BUTTON with DLGC_PUSHBUTTON (and DLGC_DEFAULT for
// a default push button), DLGC_CHECKBOX or DLGC_RADIOBUTTON (pm/dlgcodes.h).
#pragma once

#include "pm/dlgcodes.h"
#include "pm/win.h"

namespace pm {

// Primary styles (the low four bits of the style).
constexpr ULONG BS_PUSHBUTTON = 0;
constexpr ULONG BS_CHECKBOX = 1;
constexpr ULONG BS_AUTOCHECKBOX = 2;
constexpr ULONG BS_RADIOBUTTON = 3;
constexpr ULONG BS_AUTORADIOBUTTON = 4;
constexpr ULONG BS_3STATE = 5;
constexpr ULONG BS_AUTO3STATE = 6;
constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
// Push-button options.
constexpr ULONG BS_HELP = 0x0100;       // a click sends WM_HELP instead of WM_COMMAND
constexpr ULONG BS_SYSCOMMAND = 0x0200; // a click sends WM_SYSCOMMAND instead of WM_COMMAND
constexpr ULONG BS_DEFAULT = 0x0400;    // the default push button: drawn with a heavy border
// A press of the mouse does not move the focus to the button.
constexpr ULONG BS_NOPOINTERFOCUS = 0x0800;

// Acts as if the button were clicked (by the keyboard). Result TRUE; FALSE (and nothing done)
// for a disabled button.
constexpr ULONG BM_CLICK = 0x0100;
// Result: the index (0, 1, ...) of the checked radio button among the radio buttons of this
// button's group, -1 when none is checked.
constexpr ULONG BM_QUERYCHECKINDEX = 0x0101;
// Result TRUE while the button shows the pressed look.
constexpr ULONG BM_QUERYHILITE = 0x0102;
// mp1 = TRUE / FALSE: shows or removes the pressed look. Result: the previous state.
constexpr ULONG BM_SETHILITE = 0x0103;
// Result: the check state (0 unchecked, 1 checked, 2 indeterminate). A push button's check
// state is shown as a lasting pressed look.
constexpr ULONG BM_QUERYCHECK = 0x0104;
// mp1 = the new check state (0, 1, or 2 for 3-state buttons). Result: the previous state.
constexpr ULONG BM_SETCHECK = 0x0105;
// mp1 = TRUE / FALSE: adds or removes BS_DEFAULT on a push button. Result TRUE.
constexpr ULONG BM_SETDEFAULT = 0x0106;

// Notification codes (WM_CONTROL SHORT2 of mp1).
constexpr USHORT BN_CLICKED = 1;
constexpr USHORT BN_DBLCLICKED = 2;  // a double click on a check box or radio button

}  // namespace pm
