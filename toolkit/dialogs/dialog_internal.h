// Toolkit-wide state of the dialog windows and the pieces shared by building, the dialog
// procedure and the modal loop.
#pragma once

#include "lpx/dialogs.h"
#include "lpx/instance.h"
#include "pm/win.h"

namespace lpxdlg {

// Per process: the showing being built and the modal dialogs running.
struct State {
  // Exits are ignored while a showing is built; the tree being built is kept by
  // Li_set_building_tree (lpx/controls.h), where the control classes take it from.
  bool buildingFlag = false;
  bool radioGroup = true;             // the next radio button starts a tab stop group
  pm::LONG border = 0;                // 4 for a modal showing, else 0
  pm::LONG dialogHeight = 0;          // of the showing being built, for control positions
  int16_t startObject = 0;            // focused when a modal dialog starts
  int16_t depth = 0;                  // modal dialogs running (beyond 5 only counted)
  // Entry 0: the window active before the first modal dialog; 1 ... depth: the dialogs.
  pm::HWND modalWindows[LPX_MAX_MODAL_DEPTH + 1] = {};
  bool loopRunning = true;            // the modal loop runs while this is set
  int16_t exitObject = -1;            // what L_Redo_Dialog returns
};

State& Dialogs();

// The two variants of the dialog procedure.
pm::MRESULT ModalDialogProc(pm::HWND dialog, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);
pm::MRESULT WindowDialogProc(pm::HWND dialog, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);

// Reads the controls back and reports the exit object: the modal loop ends with it, a showing
// in a window posts WM_USER to the main frame. Ignored while a showing is built.
void ReportExit(bool modal, pm::HWND dialog, LpxDialogTree* tree, int16_t object);
// Activates the default object (Enter): a list box is reported with the list exit flag set,
// anything else is clicked. False when the tree has no default object.
bool ActivateDefault(bool modal, pm::HWND dialog, LpxDialogTree* tree);
// Clicks the cancel object (Esc), if there is one.
void ActivateCancel(pm::HWND dialog, LpxDialogTree* tree);
// Focuses the object's control; an edit field gets its whole text selected.
void FocusObject(LpxDialogTree* tree, pm::HWND dialog, int16_t object);
// True for an edit field with several lines.
bool IsMultiLineEdit(LpxDialogTree* tree, int16_t object);
// The instance record of the tree (the current one when the tree has none registered).
LpxInstance* InstanceOf(const LpxDialogTree* tree);

}  // namespace lpxdlg
