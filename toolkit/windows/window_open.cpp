// Opening toolkit windows: plain ones, from a window description.
#include <algorithm>

#include "lpx/dialogs.h"
#include "lpx/messages.h"
#include "pm/frame.h"
#include "windows/window_internal.h"

using namespace pm;
using lpxwin::Windows;

namespace {

// The client window the new window is placed in: the instance's main client, or the client of
// the parent window.
HWND ParentClient(const LpxInstance* record, int16_t parent) {
  // A result of 0 means the parent has no usable client, and Li_Open_Wind then refuses to open.
  // HWND_DESKTOP is a valid result: without a main client the window becomes a top-level one.
  if (parent == 0) return record->mainClient ? record->mainClient : HWND_DESKTOP;
  const LpxWindow* p = L_get_wind_ptr(parent);
  return p && p->client ? p->client : 0;
}

// The common way out of a failed open. A slot of 0 or below means none was taken, so nothing is
// freed. Clearing `creating` stops the window procedure from routing messages of unknown handles
// to the dead slot.
int16_t Refuse(int16_t instance, int16_t slot) {
  if (slot > 0) Li_delete_window(slot);
  Windows().creating = 0;
  Li_Message(instance, 1, lpxwin::kNoMoreWindows);
  return -1;
}

// Shows the tree as the window's first dialog; a window fitted to its dialog takes the root's
// size as its work area.
void ShowFirstDialog(int16_t window, LpxWindow* w, uint16_t state, LpxDialogTree* tree,
                     LpxDialogExitHandler exitHandler) {
  lpxwin::PlaceRoot(w, tree, w->workX, w->workY);
  const HWND dialog = lpxwin::BuildShowing(window, tree, Windows().pendingStartObject);
  // The window itself stays open without a dialog; only the message tells the user.
  if (!dialog) {
    Li_Message(w->instance, 1, lpxwin::kDialogFailed);
    return;
  }
  LpxDialogAttachment& a = w->dialogs[0];
  a.tree = tree;
  a.exitHandler = exitHandler;
  a.flags = LPX_ATTACH_OPENED;
  // Runs once the dialog is attached but before it is shown, so the callback can still change it
  // unseen.
  if (LpxWindOpenFunc open = Windows().pendingOpenFunc) open(window);
  WinShowWindow(dialog, TRUE);
  if ((state & LPX_WSTATE_FIT_DIALOG) && (tree->cellWidth != 0 || tree->cellHeight != 0)) {
    const LpxObject* root = tree->objects[0];
    int16_t fx = 0, fy = 0, fw = 0, fh = 0;
    // Direction 0 adds the frame elements around the root's size, giving the outer size the frame
    // needs.
    L_Wind_Calc(0, w->kind, w->workX, w->workY, root->width, root->height, &fx, &fy, &fw, &fh);
    SWP frame{};
    WinQueryWindowPos(w->frame, &frame);
    // Keeps the frame's top-left corner where it is.
    const LONG top = frame.y + frame.cy;
    // Window positions count from the bottom, so a new height also needs a new y. With y 100 and
    // height 200 the top is 300; a new height of 150 gives y 150, and the top stays at 300.
    WinSetWindowPos(w->frame, 0, frame.x, top - fh, fw, fh, SWP_SIZE | SWP_MOVE);
  }
  L_set_wind_work(window);
}

}  // namespace

extern "C" {

// Takes the outer frame rectangle, top-left based, and returns the window number or -1. The title,
// open callback and start object come from the pending fields of the shared state.
int16_t Li_Open_Wind(int16_t instance, int16_t parent, int16_t x, int16_t y, int16_t w,
                     int16_t h, uint16_t kind, uint16_t state, LpxRedrawHandler redraw,
                     LpxDialogTree* tree, LpxDialogExitHandler exitHandler) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (!record) return -1;
  const HWND parentClient = ParentClient(record, parent);
  const int16_t window = Li_new_window(instance);
  if (window < 0 || !parentClient) return Refuse(instance, window);
  LpxWindow* rec = L_get_wind_ptr(window);
  // Direction 1 takes the frame off again. With a title bar of 20 and borders of 4, y 10 and
  // height 200 become a work area at y 34 with height 172.
  L_Wind_Calc(1, kind, x, y, w, h, &rec->workX, &rec->workY, &rec->workW, &rec->workH);
  rec->kind = kind;
  rec->slotKind = LPX_SLOT_WINDOW;

  x = std::max<int16_t>(x, 0);
  if (record->deskH > 0) y = std::min(y, record->deskH);

  // Creating the frame already sends messages to the client, before the record holds its handles.
  // WindowOf falls back on this number for them.
  Windows().creating = window;
  ULONG flags = Li_kind_to_frame_flags(kind);
  const ULONG style = (state & LPX_WSTATE_HIDDEN) ? 0 : WS_VISIBLE;
  HWND client = 0;
  const HWND frame = WinCreateStdWindow(parentClient, style, &flags, LPX_CLASS_WINDOW,
                                        Windows().pendingTitle, style, 0, lpxwin::kFrameIcon,
                                        &client);
  if (!frame) return Refuse(instance, window);
  // Keys the window does not take go on to the window it sits in, as a control's go to its
  // dialog: the frame's owner is the client it was opened in.
  if (parentClient != HWND_DESKTOP) WinSetOwner(frame, parentClient);

  rec->frame = frame;
  rec->client = client;
  // Counted up first, so the count before the open plus one becomes this window's open number.
  record->windowCount = static_cast<int16_t>(record->windowCount + 1);
  rec->openNumber = record->windowCount;
  rec->clientX = rec->workX;
  rec->clientY = rec->workY;
  rec->clientW = rec->workW;
  rec->clientH = rec->workH;
  rec->state = state;
  lpxwin::PlaceFrame(frame, x, y, w, h, 0);
  // The creation flags contain no scroll bars, so both handles normally start as 0;
  // L_Set_Slider_Size creates the bars when the extent exceeds the work area.
  rec->vScrollBar = WinWindowFromID(frame, FID_VERTSCROLL);
  rec->hScrollBar = WinWindowFromID(frame, FID_HORZSCROLL);
  rec->redraw = redraw;
  L_Set_Wind_Name(window, Windows().pendingTitle);

  if (tree) ShowFirstDialog(window, rec, state, tree, exitHandler);

  if (!(state & LPX_WSTATE_HIDDEN)) {
    WinShowWindow(frame, TRUE);
    WinSetActiveWindow(HWND_DESKTOP, frame);
    WinInvalidateRect(client, nullptr, TRUE);
  }
  // Hidden windows become the front window too.
  Lo_Set_Front_Wind(window);
  Windows().creating = 0;
  return window;
}

int16_t L_Open_Wind(int16_t x, int16_t y, int16_t w, int16_t h, uint16_t kind, uint16_t state,
                    LpxRedrawHandler redraw, LpxDialogTree* tree,
                    LpxDialogExitHandler exitHandler) {
  return Li_Open_Wind(Li_get_current_instance(), 0, x, y, w, h, kind, state, redraw, tree,
                      exitHandler);
}

int16_t L_Open_LPX_Wind(LpxWindowDesc* d, uint16_t extraState, LpxDialogTree* tree,
                        LpxDialogExitHandler exitHandler) {
  if (!d) return -1;
  // Each successful open shifts the next window by one step: x 10, step 20 and two earlier opens
  // give 50.
  int16_t x = lpxwin::Narrow(d->x + d->openCount * d->xStep);
  int16_t y = lpxwin::Narrow(d->y + d->openCount * d->yStep);
  int16_t w = d->w, h = d->h;
  // Converts the description's rectangle in place to the outer frame rectangle that Li_Open_Wind
  // expects.
  Li_Calc_Frame_Rect(d->instance, d->kind, d->positionMode, &x, &y, &w, &h);
  const int16_t window = Li_Open_Wind(d->instance, 0, x, y, w, h, d->kind,
                                      static_cast<uint16_t>(d->state | extraState), d->redraw,
                                      tree, exitHandler);
  // The open count stays unchanged on failure, so the next attempt uses the same position.
  if (window < 0) return -1;
  // These handlers are set only after the window is open, so messages sent during opening do not
  // reach them; the redraw handler is passed in and is in place earlier.
  L_Set_Hdl(window, d->closer, d->top, d->move, d->sizer, d->slider);
  L_Set_Hdl_Click(window, d->click);
  // The record keeps the pointer itself, so the description must outlive its use by the window.
  L_get_wind_ptr(window)->description = d;
  d->openCount = static_cast<int16_t>(d->openCount + 1);
  return window;
}

int16_t L_ExOpen_Wind(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                      int16_t, int16_t) {
  return -1;
}

}  // extern "C"
