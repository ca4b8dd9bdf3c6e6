// The toolkit-wide window state and the small helpers every window operation shares.
#include <algorithm>

#include "windows/window_internal.h"

using namespace pm;

namespace lpxwin {

// Built on the first call, so it can be used whatever order the files' static objects are
// initialised in.
State& Windows() {
  static State state;
  return state;
}

LpxWindow* AnyWindow(int16_t window) { return L_get_wind_ptr(window); }

// Accepts null, so callers can pass the result of a slot lookup straight in.
bool IsOrdinary(const LpxWindow* w) {
  return w && (w->slotKind == LPX_SLOT_WINDOW || w->slotKind == LPX_SLOT_BITMAP);
}

// Gives null for the desktop's slot too, and for an ordinary slot whose openNumber is 0.
LpxWindow* OpenWindow(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  return IsOrdinary(w) && w->openNumber != 0 ? w : nullptr;
}

// Passing each result back as after walks an instance's open windows in slot order: after 3 starts
// at slot 4, anything below 1 starts at slot 1. Returns -1 at the end.
int16_t NextOrdinary(int16_t instance, int16_t after) {
  for (int16_t i = static_cast<int16_t>(after < 1 ? 1 : after + 1); i < LPX_WINDOW_SLOTS; ++i) {
    const LpxWindow* w = L_get_wind_ptr(i);
    if (IsOrdinary(w) && w->instance == instance && w->openNumber != 0) return i;
  }
  return -1;
}

LpxInstance* InstanceOf(const LpxWindow* w) {
  return w ? Li_get_global_variables(w->instance) : nullptr;
}

void MakeCurrent(const LpxWindow* w) {
  if (w) Li_set_current_instance(w->instance);
}

// Clamps instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
int16_t Narrow(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

LONG ParentHeight(HWND frame) {
  RECTL r{};
  WinQueryWindowRect(WinQueryWindow(frame, QW_PARENT), &r);
  return r.yTop - r.yBottom;
}

void ParentScreenOrigin(HWND frame, int16_t* x, int16_t* y) {
  const HWND parent = WinQueryWindow(frame, QW_PARENT);
  RECTL r{}, screen{};
  WinQueryWindowRect(parent, &r);
  WinQueryWindowRect(HWND_DESKTOP, &screen);
  // Presentation Manager counts y upwards from the bottom, the toolkit downwards from the top. On
  // a screen 768 high, a parent whose top edge maps to 700 gets y = 68.
  POINTL topLeft{0, r.yTop};
  WinMapWindowPoints(parent, HWND_DESKTOP, &topLeft, 1);
  *x = Narrow(topLeft.x);
  *y = Narrow(screen.yTop - topLeft.y);
}

void PlaceFrame(HWND frame, int32_t x, int32_t y, int32_t w, int32_t h, ULONG extraFlags) {
  // The y passed in is the distance from the parent's top to the frame's top, while the system
  // wants the bottom edge: parent height 600, y 50 and h 200 give 350.
  WinSetWindowPos(frame, 0, x, ParentHeight(frame) - y - h, w, h,
                  SWP_SIZE | SWP_MOVE | extraFlags);
}

void ReadClientArea(LpxWindow* w, HWND frame, HWND client) {
  SWP pos{};
  // On failure the record keeps its former client area.
  if (!WinQueryWindowPos(client, &pos)) return;
  const HWND parent = WinQueryWindow(frame, QW_PARENT);
  POINTL topLeft{0, pos.cy};
  WinMapWindowPoints(client, parent, &topLeft, 1);
  w->clientX = Narrow(topLeft.x);
  w->clientY = Narrow(ParentHeight(frame) - topLeft.y);
  w->clientW = Narrow(pos.cx);
  w->clientH = Narrow(pos.cy);
}

// The work area's top edge in the client's upward coordinates: clientH 400 with a 30-high dialog
// docked at the top gives 370.
int32_t WorkTop(const LpxWindow* w) { return w->clientH - (w->workY - w->clientY); }

// A null tree finds the first entry that has no dialog attached.
LpxDialogAttachment* AttachmentOf(LpxWindow* w, const LpxDialogTree* tree) {
  if (!w) return nullptr;
  for (LpxDialogAttachment& a : w->dialogs) {
    if (a.tree == tree) return &a;
  }
  return nullptr;
}

}  // namespace lpxwin

extern "C" {

void Lo_Set_Front_Wind(int16_t window) { lpxwin::Windows().lastOpened = window; }

int16_t Lo_Get_Front_Wind(void) { return lpxwin::Windows().lastOpened; }

}  // extern "C"
