// The window procedure of the class "LPXFenster" (and of adopted frames that were subclassed):
// it turns the window system's messages into calls of the window's handler slots.
#include <string_view>

#include "pm/buttons.h"
#include "pm/combobox.h"
#include "pm/entryfield.h"
#include "pm/listbox.h"
#include "pm/frame.h"
#include "windows/window_internal.h"

using namespace pm;
using lpxwin::Windows;

namespace {

// The window a message is for: found by handle, or the window being opened (its slot does not
// know its handles yet).
int16_t WindowOf(HWND hwnd) {
  const int16_t window = L_Get_Wind_Index(hwnd);
  if (window > 0) return window;
  return Windows().creating;
}

MRESULT Default(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (PFNWP previous = lpxwin::PreviousProc(hwnd)) return previous(hwnd, msg, mp1, mp2);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The client and the frame around it, for the client or for a subclassed frame.
void Handles(HWND hwnd, HWND* frame, HWND* client) {
  if (lpxwin::PreviousProc(hwnd)) {
    *frame = hwnd;
    *client = WinWindowFromID(hwnd, FID_CLIENT);
  } else {
    *client = hwnd;
    *frame = WinQueryWindow(hwnd, QW_PARENT);
  }
}

void DrawDockedDialogs(int16_t window, const LpxWindow* w) {
  for (const LpxDialogAttachment& a : w->dialogs) {
    if (!a.tree || !(a.flags & (LPX_ATTACH_TOP | LPX_ATTACH_BOTTOM))) continue;
    if (HWND dialog = Li_get_tree_handle(a.tree, window)) {
      WinInvalidateRect(dialog, nullptr, TRUE);
      WinUpdateWindow(dialog);
    }
  }
}

// Takes the client's place and size into the record and lays out the work area and the
// dialogs again. Returns the client, 0 when there is none.
HWND Relayout(int16_t window, LpxWindow* w, HWND hwnd, int16_t redraw) {
  HWND frame = 0, client = 0;
  Handles(hwnd, &frame, &client);
  if (!client) return 0;
  lpxwin::ReadClientArea(w, frame, client);
  L_set_wind_work(window);
  L_set_dialog_koord(window, redraw);
  return client;
}

void OnMove(int16_t window, LpxWindow* w, HWND hwnd) {
  if (Relayout(window, w, hwnd, 0)) lpxwin::ReadDesktopArea(lpxwin::InstanceOf(w));
}

void OnSize(int16_t window, LpxWindow* w, HWND hwnd) {
  // The system keeps child windows at their distance from the client's bottom; inserted
  // controls keep theirs from the top of the work area.
  const int32_t top = lpxwin::WorkTop(w);
  const HWND client = Relayout(window, w, hwnd, 1);
  if (!client) return;
  lpxwin::ShiftInsertedControls(w, 0, lpxwin::WorkTop(w) - top);
  DrawDockedDialogs(window, w);
  if (LpxSizerHandler sizer = w->sizer) {
    // The toolkit neither fills nor reads the two values; they are the handler's.
    int16_t width = 0, height = 0;
    sizer(window, &width, &height);
  }
  // The sizer may have closed the window.
  if (L_get_wind_ptr(window) != w || !WinIsWindow(0, client)) return;
  WinInvalidateRect(client, nullptr, TRUE);
  WinUpdateWindow(client);
}

void OnClose(int16_t window, HWND hwnd) {
  const LpxWindow* w = L_get_wind_ptr(window);
  if (!w) return;
  const HWND frame = w->frame ? w->frame : WinQueryWindow(hwnd, QW_PARENT);
  if (Li_close_window(window) == 0) return;
  lpxwin::ForgetPreviousProc(frame);
  WinDestroyWindow(frame);
}

// WM_DESTROY reaching a window that is still open: its frame was destroyed without the toolkit
// closing it (the frame of a window it lies in went, or the program destroyed it). The slot is
// released, so no open window is left without a frame. At shutdown, when the instance's main
// frame goes, a window whose closer refused keeps its slot until the slots are freed.
bool MainFrameGoing(const LpxWindow* w) {
  const LpxInstance* record = lpxwin::InstanceOf(w);
  return record && record->mainFrame && record->mainFrame != HWND_DESKTOP &&
         WinIsWindowDestroying(record->mainFrame);
}

MRESULT OnDestroy(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const int16_t window = L_Get_Wind_Index(hwnd);
  LpxWindow* w = window > 0 ? lpxwin::OpenWindow(window) : nullptr;
  const bool keep = w && MainFrameGoing(w);
  const MRESULT result = Default(hwnd, msg, mp1, mp2);
  if (w && !keep && L_get_wind_ptr(window) == w) lpxwin::ReleaseWindow(window, w);
  lpxwin::ForgetPreviousProc(hwnd);
  return result;
}

// Check boxes and radio buttons report clicks, entry fields (one line or several) changes, list
// boxes and combo boxes a new selection:
// they reach the controls handler like commands, so that controls inserted into a window can
// be reacted to. The notification carries the control in mp2.
bool IsControlChange(HWND client, MPARAM mp1, MPARAM mp2) {
  const HWND control = HWNDFROMMP(mp2);
  if (!control || WinQueryWindow(control, QW_PARENT) != client ||
      WinQueryWindowUShort(control, QWS_ID) != static_cast<USHORT>(SHORT1FROMMP(mp1))) {
    return false;
  }
  char cls[16] = {};
  WinQueryClassName(control, sizeof cls, cls);
  const USHORT code = static_cast<USHORT>(SHORT2FROMMP(mp1));
  const std::string_view name(cls);
  if (name == WC_ENTRYFIELD || name == WC_MLE) return code == EN_CHANGE;
  if (name == WC_LISTBOX) return code == LN_SELECT;
  if (name == WC_COMBOBOX) return code == CBN_LBSELECT;
  if (name != WC_BUTTON || code != BN_CLICKED) return false;
  switch (WinQueryWindowULong(control, QWL_STYLE) & BS_PRIMARYSTYLES) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE: return true;
    default: return false;
  }
}

void OnMouseMove(const LpxWindow* w) {
  const LpxInstance* record = lpxwin::InstanceOf(w);
  if (record && record->currentPointer &&
      WinQueryPointer(HWND_DESKTOP) != record->currentPointer) {
    WinSetPointer(HWND_DESKTOP, record->currentPointer);
  }
}

// Messages of an adopted frame: the toolkit takes closing, commands and scrolling; the rest
// goes to the frame's own procedure first.
MRESULT FrameMessage(int16_t window, LpxWindow* w, HWND hwnd, ULONG msg, MPARAM mp1,
                     MPARAM mp2) {
  MRESULT result = 0;
  switch (msg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
      result = Default(hwnd, msg, mp1, mp2);
      if (msg == WM_ACTIVATE) {
        if (SHORT1FROMMP(mp1)) L_sort_by_top(window);
      } else if (msg == WM_MOVE) {
        OnMove(window, w, hwnd);
      } else {
        OnSize(window, w, hwnd);
      }
      return result;
    default:
      return Default(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

extern "C" {

MRESULT Li_window_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const int16_t window = WindowOf(hwnd);
  LpxWindow* w = window > 0 ? L_get_wind_ptr(window) : nullptr;
  if (!w) return Default(hwnd, msg, mp1, mp2);
  lpxwin::MakeCurrent(w);
  const bool frame = lpxwin::PreviousProc(hwnd) != nullptr;
  switch (msg) {
    case WM_CREATE:
      return frame ? Default(hwnd, msg, mp1, mp2) : 0;
    case WM_COMMAND:
      if (w->controlsHandler) w->controlsHandler(window, SHORT1FROMMP(mp1));
      return 0;
    case WM_CONTROL:
      if (w->controlsHandler && IsControlChange(w->client ? w->client : hwnd, mp1, mp2)) {
        w->controlsHandler(window, SHORT1FROMMP(mp1));
        return 0;
      }
      return Default(hwnd, msg, mp1, mp2);
    case WM_CLOSE:
      OnClose(window, hwnd);
      return 0;
    case WM_DESTROY:
      return OnDestroy(hwnd, msg, mp1, mp2);
    case WM_HSCROLL:
    case WM_VSCROLL:
      lpxwin::OnScrollMessage(window, msg == WM_VSCROLL, mp2);
      return 0;
    case WM_CHAR:
      if (!(CharMsg(mp1, mp2).fs & KC_KEYUP) && lpxwin::OnScrollKey(window, mp1, mp2)) return TRUE;
      return Default(hwnd, msg, mp1, mp2);
    default:
      break;
  }
  if (frame) return FrameMessage(window, w, hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_MOVE:
      OnMove(window, w, hwnd);
      return 0;
    case WM_SIZE:
      OnSize(window, w, hwnd);
      return 0;
    case WM_ACTIVATE:
      if (SHORT1FROMMP(mp1)) L_sort_by_top(window);
      return 0;
    case WM_PAINT:
      lpxwin::Paint(window, hwnd);
      return 0;
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) == static_cast<SHORT>(LPX_TIMER_CLICK)) {
        lpxwin::DeliverClick(window, hwnd);
        return 0;
      }
      if (SHORT1FROMMP(mp1) == static_cast<SHORT>(LPX_TIMER_INSTANCE)) {
        if (const LpxInstance* record = lpxwin::InstanceOf(w); record && record->timerFunc) {
          record->timerFunc();
        }
      }
      return Default(hwnd, msg, mp1, mp2);
    case WM_MOUSEMOVE:
      OnMouseMove(w);
      return 0;
    case WM_BUTTON1DOWN:
    case WM_BUTTON2DOWN:
      lpxwin::CountPress(window, hwnd, msg == WM_BUTTON1DOWN ? 1 : 2, mp1);
      return TRUE;
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON2DBLCLK:
      lpxwin::CountDoubleClick(window, hwnd, msg == WM_BUTTON1DBLCLK ? 1 : 2, mp1);
      return TRUE;
    default:
      return Default(hwnd, msg, mp1, mp2);
  }
}

int16_t Li_register_window_class(HAB hab) {
  return WinRegisterClass(hab, LPX_CLASS_WINDOW, Li_window_proc, CS_SIZEREDRAW, 0) ? 1 : 0;
}

int16_t Lo_MOUSEMOVE_event(HWND hwnd, MPARAM, MPARAM) {
  const int16_t window = WindowOf(hwnd);
  const LpxWindow* w = window > 0 ? L_get_wind_ptr(window) : nullptr;
  if (!w) return 0;
  OnMouseMove(w);
  return 1;
}

}  // extern "C"
