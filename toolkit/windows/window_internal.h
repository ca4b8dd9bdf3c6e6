// Toolkit-wide state of the toolkit windows and the pieces shared by opening, closing, the
// work-area calculations and the window procedure.
#pragma once

#include <cstdint>

#include "lpx/instance.h"
#include "lpx/windows.h"
#include "pm/win.h"

namespace lpxwin {

// Alert texts (code page 850: 0x81 u-umlaut, 0x94 o-umlaut).
constexpr const char* kNoMoreWindows = "[3][ | Keine weiteren Fenster |     mehr verf\x81gbar! | ][Ok]";
constexpr const char* kDialogFailed =
    "[2][ | Fataler Fehler: | Dialog konnte nicht|  erzeugt werden!][Weiter]";
constexpr const char* kTooManyDialogs = "[3][ Programmier-Fehler: | Max. 3 Dialoge  im Fenster! | ][Ok]";
constexpr const char* kCannotAdopt = "[3][ | Fenster konnte | nicht ge\x94" "ffnet werden! | ][Ok]";

// The icon every toolkit frame carries (resource of the program's own module).
constexpr pm::ULONG kFrameIcon = 42;

// Per process.
struct State {
  int16_t creating = 0;       // the window being opened, 0 for none
  int16_t lastOpened = 0;     // Lo_Set_Front_Wind / Lo_Get_Front_Wind
  const char* pendingTitle = nullptr;       // title of the next window (L_Open_Wind_Dial_Extend)
  LpxWindOpenFunc pendingOpenFunc = nullptr;  // called when a window with a dialog is open
  int16_t pendingStartObject = 0;           // focused in the dialog of the next window
  int16_t closeResult = 0;    // of the last WM_CLOSE
};

State& Windows();

// The record of an open toolkit window (slot kind 4 or 5, open number set), else null.
LpxWindow* OpenWindow(int16_t window);
// The record of any used slot, without the message for a bad number; null for none.
LpxWindow* AnyWindow(int16_t window);
// The instance record of a window record (null for none).
LpxInstance* InstanceOf(const LpxWindow* w);
// True for slot kinds 4 and 5 (windows with a frame of their own).
bool IsOrdinary(const LpxWindow* w);

// The next open ordinary window (slot kinds 4 and 5) of the instance above slot `after` (0
// starts at slot 1); -1 at the end.
int16_t NextOrdinary(int16_t instance, int16_t after);

// Narrows to the 16-bit fields of the records, saturating.
int16_t Narrow(int32_t v);

// Height of the frame's parent window (the screen for top-level frames).
pm::LONG ParentHeight(pm::HWND frame);
// The top-left corner of a window's parent on the screen (top-left origin). Work areas are
// kept relative to the frame's parent, dialog roots on the screen.
void ParentScreenOrigin(pm::HWND frame, int16_t* x, int16_t* y);
// Places a frame with its top-left corner at (x, y) in its parent (top-left origin).
void PlaceFrame(pm::HWND frame, int32_t x, int32_t y, int32_t w, int32_t h, pm::ULONG extraFlags);
// Reads the client's position (relative to the frame's parent, top-left) and size into the
// record's client area.
void ReadClientArea(LpxWindow* w, pm::HWND frame, pm::HWND client);
// Recomputes the desktop window's client area from the instance's main client, its work area
// and with it the instance's desktop work area.
void ReadDesktopArea(LpxInstance* record);
// The work-area top of the record: the client's bottom-up y of the work area's top edge.
int32_t WorkTop(const LpxWindow* w);

// Puts the tree's root at (x, y) of the window's area coordinates (top-left: the frame's parent
// for ordinary windows, the main client for the desktop window); roots are kept on the screen,
// so that space's screen origin is added.
void PlaceRoot(const LpxWindow* w, LpxDialogTree* tree, int32_t x, int32_t y);
// Builds the showing of the tree inside the window's client and focuses the start object
// (0: none). Returns the dialog, 0 when it could not be built.
pm::HWND BuildShowing(int16_t window, LpxDialogTree* tree, int16_t startObject);
// The attachment of the window that holds the tree (a null tree: the first free one), null if
// none.
LpxDialogAttachment* AttachmentOf(LpxWindow* w, const LpxDialogTree* tree);

// Frees the records of an open window (drawing settings, dialog showings, inserted controls),
// takes it out of the window counter and the open numbers and releases its slot. The frame is
// left to the caller (window_close.cpp).
void ReleaseWindow(int16_t window, LpxWindow* w);

// Makes the instance of the window current (number and record).
void MakeCurrent(const LpxWindow* w);

// Click counting of the window procedure (window_clicks.cpp); position is the message's
// first parameter, the point in the window's coordinates.
void CountPress(int16_t window, pm::HWND hwnd, int16_t button, pm::MPARAM position);
void CountDoubleClick(int16_t window, pm::HWND hwnd, int16_t button, pm::MPARAM position);
void DeliverClick(int16_t window, pm::HWND hwnd);
// Forgets a count pending for a window that closes.
void ForgetClicks(int16_t window);

// WM_PAINT of a toolkit window (window_paint.cpp).
void Paint(int16_t window, pm::HWND hwnd);

// Moves the window's inserted controls by (dx, dy) in the client's bottom-up coordinates
// (inserted_table.cpp).
void ShiftInsertedControls(const LpxWindow* w, pm::LONG dx, pm::LONG dy);

// How far the window can scroll in one direction (window_scroll.cpp).
int32_t ScrollLimit(const LpxWindow* w, bool vertical);

// WM_HSCROLL / WM_VSCROLL and the scrolling keys (window_scroll_input.cpp).
void OnScrollMessage(int16_t window, bool vertical, pm::MPARAM mp2);
// True when the key was a scrolling key and went to a scroll bar.
bool OnScrollKey(int16_t window, pm::MPARAM mp1, pm::MPARAM mp2);

// The procedure an adopted frame had before it was subclassed, or null (window_compatible.cpp).
pm::PFNWP PreviousProc(pm::HWND hwnd);
void ForgetPreviousProc(pm::HWND hwnd);

}  // namespace lpxwin
