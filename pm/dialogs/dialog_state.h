// What pm keeps about each dialog window besides the window itself (not public): the modal
// loop's state, the first focus and the cancel item.
#pragma once

#include "pm/dialogs.h"

namespace pm::detail {

struct DialogState {
  HWND hwnd = 0;
  USHORT idFocus = 0;      // control focused when the dialog itself gets the focus first
  USHORT idCancel = 0;     // control that Esc and WM_CLOSE click (0: none)
  int modalDepth = 0;      // WinProcessDlg loops running for this dialog
  bool dismissed = false;  // WinDismissDlg was called since the loop started
  ULONG result = DID_ERROR;
};

// The state of a dialog window, or null when hwnd is none (or was destroyed).
DialogState* FindDialog(HWND hwnd);
// Makes (or resets) the state of a new dialog window.
DialogState* AddDialog(HWND hwnd);
// Forgets a dialog (at its WM_DESTROY).
void RemoveDialog(HWND hwnd);

// Default processing of a key that reached the dialog: navigation, mnemonics, Enter and Esc.
// True when the key was used.
bool DialogKey(HWND dlg, MPARAM mp1, MPARAM mp2);
// The dialog code a control answers to WM_QUERYDLGCODE.
ULONG DialogCode(HWND control);
// A control that is visible and enabled by its own style bits (the dialog around it may still
// be hidden or disabled).
bool ItemAvailable(HWND control);
// Clicks a button as the mouse would.
void ClickControl(HWND control);

}  // namespace pm::detail
