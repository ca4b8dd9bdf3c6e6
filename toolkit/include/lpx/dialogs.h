// Dialog windows: a dialog tree (lpx/dialog_tree.h) shown as a system dialog.
//
// A showing is a system dialog made from a tree and registered in the tree's list of showings
// under a window number: LPX_MODAL_WINDOW (160) for the modal showing, otherwise the number of
// the toolkit window that holds it. Its controls are made by object type; a control's window
// id is its object number, and the dialog and its controls keep the tree in window word 0.
//
// The dialog frames come from the program's dialog templates 100 (modal) and 200 (inside a
// window). The toolkit library registers both as module resources of the program when it is
// loaded, unless the program carries its own; so every program linking LPXDLL has them.
//
// Exits: activating an exit object (flag 0x0008), a push button or a user-draw area reads the
// controls back into the tree and reports the object: a modal dialog ends its loop with it, a
// showing in a window posts WM_USER (mp1 = object, mp2 = tree) to the instance's main frame.
#pragma once

#include <cstdint>

#include "lpx/dialog_tree.h"
#include "lpx/helpers.h"
#include "pm/types.h"

// The deepest nesting of modal dialogs.
constexpr int16_t LPX_MAX_MODAL_DEPTH = 5;

// Asks for the topmost modal dialog (the dialog procedure handles it): mp2 = the window to
// focus; the mouse capture is released.
constexpr pm::ULONG LPX_WM_FOCUS_RELEASE = 0x1000 + 2;
// A user-draw area reports its object (mp1) as an exit.
constexpr pm::ULONG LPX_WM_USERDRAW_EXIT = 0x1000 + 3;

// Called with (-1, exit object) after each exit of L_Modal_Dialog; non-zero ends the dialog.
using LpxModalFunc = int16_t (*)(int16_t mode, int16_t exitObject);

extern "C" {

// Builds a showing of the tree and registers it under the window number. parent 0 makes the
// modal showing (on the desktop, template 100, left hidden for L_Start_Dialog); otherwise the
// showing is made in the client window `parent` (template 200) and shown. Returns the dialog,
// 0 on failure (after the message box "Fehler 2 bei Dialogerzeugung!").
pm::HWND Li_lpx_init_object(LpxDialogTree* tree, int16_t window, pm::HWND parent);
// Destroys the window's showing and detaches the list controls; 0 when there is none.
int16_t Li_lpx_kill(LpxDialogTree* tree, int16_t window);

// Starts a modal dialog of the tree; the start object (0: none) gets the focus. Other windows
// of the instance (and an outer modal dialog) are disabled while it runs.
void L_Start_Dialog(LpxDialogTree* tree, int16_t startObject);
// Runs the modal loop until an exit and returns the exit object; -1 without a modal showing.
int16_t L_Redo_Dialog(LpxDialogTree* tree);
// Ends the modal dialog, enables what L_Start_Dialog disabled and destroys the showing.
void L_End_Dialog(LpxDialogTree* tree);
// L_Start_Dialog, then L_Redo_Dialog until function(-1, exit) is non-zero (a null function
// ends at the first exit), then L_End_Dialog. Returns the last exit object.
int16_t L_Modal_Dialog(LpxDialogTree* tree, int16_t startObject, LpxModalFunc function);
// The number of modal dialogs running (above 5 only after "Dialogverschatelung zu tief!").
int16_t Li_modal_depth(void);

// Redraws the object's control (object 0: the whole dialog) in the window's showing, or only
// the given rectangle (screen, top-left origin). For the current window the objects' states
// are applied first. 0 when the window has no showing.
int16_t L_Draw_Control(LpxDialogTree* tree, int16_t object, int16_t window, const LpxRect* rect);
// L_Draw_Control for the tree's current window without a rectangle.
int16_t L_Fulldraw_Control(LpxDialogTree* tree, int16_t object);
// Gives the focus to the object's control in the current showing; 0 when there is none.
int16_t L_Set_Focus(LpxDialogTree* tree, int16_t object);

// Selects characters start ... end of an edit field (type 5) in the window's showing and
// focuses it. Nothing without a showing.
void L_Set_Edit_Selection(LpxDialogTree* tree, int16_t object, int16_t window, int16_t start,
                          int16_t end);
// The selection of an edit field; *start = *end = 0 without a showing.
void L_Get_Edit_Selection(LpxDialogTree* tree, int16_t object, int16_t window, int16_t* start,
                          int16_t* end);
// Copies the selected text of an edit field into buffer: at most size bytes, NUL-terminated
// when it is shorter. The empty text without a showing.
void L_Copy_Edit_Selection(char* buffer, LpxDialogTree* tree, int16_t object, int16_t window,
                           int16_t size);

}  // extern "C"
