// Clicks in the main loop: which presses the window procedures count themselves and which the
// loop counts with timer 2 of the main frame, and where a counted click is delivered.
#include "lpx/dialog_tree.h"
#include "lpx/events.h"
#include "lpx/helpers.h"
#include "lpx/instance.h"
#include "lpx/mouse.h"
#include "lpx/windows.h"
#include "pm/win.h"
#include "windows/loop_state.h"

namespace lpx {

namespace {

LpxWindow* Record(int16_t window) { return window >= 1 ? L_get_wind_ptr(window) : nullptr; }

// The attachment of the window whose dialog holds hwnd, or -1.
int AttachmentHolding(int16_t window, const LpxWindow* w, pm::HWND hwnd) {
  for (int i = 0; i < LPX_DIALOG_ATTACHMENTS; ++i) {
    LpxDialogTree* tree = w->dialogs[i].tree;
    if (tree == nullptr) continue;
    const pm::HWND dialog = Li_get_tree_handle(tree, window);
    if (dialog && pm::WinIsChild(hwnd, dialog)) return i;
  }
  return -1;
}

// Converts a screen point (top-left) to the work area of a window inside the main client.
// Work areas are kept relative to the main client, so the point is taken there first (for a
// client without a main window of its own the two are the same).
void ScreenToWork(const LoopState& st, int16_t window, int16_t* x, int16_t* y) {
  if (st.record->mainClient != pm::HWND_DESKTOP) Li_ScreenXYToWindow(st.record->mainClient, x, y);
  L_GlobalXYLocal(window, x, y);
}

bool IsClientWindow(pm::HWND hwnd) {
  return pm::WinQueryWindowUShort(hwnd, pm::QWS_ID) == pm::FID_CLIENT;
}

// Whether the press goes to its window (whose procedure counts it) rather than to the loop.
bool PressGoesToWindow(int16_t found, const pm::QMSG& msg) {
  if (const LpxWindow* w = Record(found)) {
    const int attachment = AttachmentHolding(found, w, msg.hwnd);
    if (attachment >= 0)
      return !(w->dialogs[attachment].flags & LPX_ATTACH_CLICKS) &&
             !(w->state & LPX_WSTATE_DIALOG_CLICKS);
  }
  // A press on a client with no toolkit window there is the main client's background.
  return !(IsClientWindow(msg.hwnd) && found < 1);
}

}  // namespace

bool LoopButtonDown(LoopState& st, const pm::QMSG& msg) {
  int16_t x = 0, y = 0;
  LoopPointer(st, &x, &y, 1);
  const int16_t found = Li_Find_Wind(st.instance, x, y);
  if (PressGoesToWindow(found, msg)) {
    st.suppress = false;
    LoopDispatch(st, msg);
    return false;
  }
  st.clicks = 1;
  // Delivered where it was pressed, wherever the pointer is when the count ends.
  st.press = msg.ptl;
  if (found >= 1 && found != st.front) L_Bring_Front(found);
  pm::WinSetActiveWindow(pm::HWND_DESKTOP, st.record->mainFrame);
  pm::WinStartTimer(st.record->hab, st.record->mainFrame, LPX_TIMER_CLICK,
                    static_cast<pm::ULONG>(
                        pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_DBLCLKTIME)));
  st.pending = true;
  st.suppress = true;
  return true;
}

void LoopDeliverClick(LoopState& st) {
  st.pending = false;
  int16_t x = 0, y = 0;
  LoopScreenPoint(st, st.press, &x, &y, 0);
  pm::WinStopTimer(st.record->hab, st.record->mainFrame, LPX_TIMER_CLICK);
  const int16_t found = Li_Find_Wind(st.instance, x, y);
  const LpxWindow* w = Record(found);
  if (w && w->click) {
    ScreenToWork(st, found, &x, &y);
    w->click(found, x, y, st.button, st.clicks);
  } else if (st.record->clickFunc) {
    st.record->clickFunc(x, y, st.button, st.clicks);
  }
  st.button = 1;
}

void LoopMouseMove(LoopState& st) {
  // What the callback was told last, for the whole process.
  static int16_t lastWindow = -32768;
  static int16_t lastForm = -32768;
  int16_t x = 0, y = 0;
  LoopPointer(st, &x, &y, 0);
  int16_t window = st.record->desktopWindow;
  const int16_t found = Li_Find_Wind(st.instance, x, y);
  if (const LpxWindow* w = Record(found)) {
    ScreenToWork(st, found, &x, &y);
    if (x >= 0 && y >= 0 && x < w->workW && y < w->workH) window = found;
  }
  const int16_t form = L_Get_Mouse();
  if (window == lastWindow && form == lastForm) return;
  lastWindow = window;
  lastForm = form;
  st.record->mouseMoveFunc(window, form);
}

}  // namespace lpx
