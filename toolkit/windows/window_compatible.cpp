// Frames made elsewhere filed as toolkit windows ("compatible" windows).
#include <map>

#include "lpx/messages.h"
#include "pm/frame.h"
#include "windows/window_internal.h"

using namespace pm;

namespace {

// The procedures adopted frames had before the toolkit's took over: everything the toolkit
// does not handle still goes there, so the frame keeps drawing and laying itself out.
std::map<HWND, PFNWP>& Previous() {
  static std::map<HWND, PFNWP> previous;
  return previous;
}

}  // namespace

namespace lpxwin {

PFNWP PreviousProc(HWND hwnd) {
  // find is used because operator[] would add an empty entry for each unknown handle; null means
  // no earlier procedure is recorded.
  const auto it = Previous().find(hwnd);
  return it == Previous().end() ? nullptr : it->second;
}

void ForgetPreviousProc(HWND hwnd) { Previous().erase(hwnd); }

}  // namespace lpxwin

extern "C" {

// Returns the new window number, or -1 when the instance, the frame's client or a free slot is
// lacking. The frame is not created or moved here, only filed.
int16_t Li_Create_Compatible_LPX_Window(int16_t instance, HWND frame, int16_t subclass) {
  LpxInstance* record = Li_get_global_variables(instance);
  const HWND client = frame ? WinWindowFromID(frame, FID_CLIENT) : 0;
  if (!record || !client) return -1;
  const int16_t window = Li_new_window(instance);
  if (window < 0) {
    Li_Message(instance, 1, lpxwin::kCannotAdopt);
    return -1;
  }
  LpxWindow* w = L_get_wind_ptr(window);
  w->slotKind = LPX_SLOT_WINDOW;
  w->frame = frame;
  w->client = client;
  int16_t x = 0, y = 0;
  Li_WindowOrigin(frame, &x, &y);
  SWP pos{};
  WinQueryWindowPos(frame, &pos);
  // The origin is limited for the calculation below only; the frame itself stays where it is.
  if (x < 0) x = 0;
  if (record->deskH > 0 && y > record->deskH) y = record->deskH;
  w->kind = Li_frame_flags_to_kind(WinQueryWindowULong(frame, QWL_STYLE));
  const bool visible = WinIsWindowVisible(frame);
  // Keeps the state bit in step with the frame, since L_Show_Window does nothing for a window
  // without it.
  if (!visible) w->state |= LPX_WSTATE_HIDDEN;
  L_Wind_Calc(1, w->kind, x, y, lpxwin::Narrow(pos.cx), lpxwin::Narrow(pos.cy), &w->workX,
              &w->workY, &w->workW, &w->workH);
  // Counting first makes the new window the highest open number: with three open it becomes 4.
  record->windowCount = static_cast<int16_t>(record->windowCount + 1);
  w->openNumber = record->windowCount;
  if (w->kind & (LPX_WKIND_VSLIDER | LPX_WKIND_HSLIDER)) {
    w->vScrollBar = WinWindowFromID(frame, FID_VERTSCROLL);
    w->hScrollBar = WinWindowFromID(frame, FID_HORZSCROLL);
  }
  w->clientX = w->workX;
  w->clientY = w->workY;
  w->clientW = w->workW;
  w->clientH = w->workH;
  w->controls = nullptr;
  w->controlCount = 0;
  if (visible) {
    WinShowWindow(frame, TRUE);
    WinSetActiveWindow(HWND_DESKTOP, frame);
    WinInvalidateRect(frame, nullptr, TRUE);
  }
  Lo_Set_Front_Wind(window);
  if (subclass) {
    // A frame that already runs Li_window_proc must be skipped: the map would otherwise name that
    // procedure as its own predecessor, and messages passed on would come back to it endlessly.
    if (WinQueryWindowProc(frame) != Li_window_proc) {
      Previous()[frame] = WinSubclassWindow(frame, Li_window_proc);
    }
  }
  return window;
}

int16_t L_Create_Compatible_LPX_Window(HWND frame, int16_t subclass) {
  return Li_Create_Compatible_LPX_Window(Li_get_current_instance(), frame, subclass);
}

}  // extern "C"
