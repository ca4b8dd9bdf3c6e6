// Closing toolkit windows: the closer decides, then the window's records and its slot go.
#include "lpx/dialogs.h"
#include "lpx/bitmap.h"
#include "lpx/memory.h"
#include "windows/window_internal.h"

using namespace pm;
using lpxwin::Windows;

namespace {

// An open toolkit window of the instance whose frame lies inside the window's frame, 0 for none.
int16_t WindowInside(const LpxWindow* w) {
  for (int16_t i = lpxwin::NextOrdinary(w->instance, 0); i > 0;
       i = lpxwin::NextOrdinary(w->instance, i)) {
    const LpxWindow* c = L_get_wind_ptr(i);
    if (c != w && c->frame && c->frame != w->frame && WinIsChild(c->frame, w->frame)) return i;
  }
  return 0;
}

// Closes the toolkit windows inside the window, each through the whole closing path (its closer,
// its own inner windows, its frame). False when one of them stays open.
bool CloseWindowsInside(int16_t window) {
  for (;;) {
    const LpxWindow* w = lpxwin::OpenWindow(window);
    if (!w) return true;
    const int16_t inner = WindowInside(w);
    if (inner == 0) return true;
    const LpxWindow* before = L_get_wind_ptr(inner);
    if (L_Close_Wind(inner) == 0 && lpxwin::OpenWindow(inner) == before) return false;
  }
}

}  // namespace

namespace lpxwin {

void ReleaseWindow(int16_t window, LpxWindow* w) {
  const int16_t instance = w->instance;
  LpxInstance* record = InstanceOf(w);
  Li_Free(instance, w->settings);
  w->settings = nullptr;
  for (LpxDialogAttachment& a : w->dialogs) {
    if (a.tree) Li_lpx_kill(a.tree, window);
    a = LpxDialogAttachment{};
  }
  // The windows above it move down one place, so the open numbers stay 1 ... window counter.
  for (int16_t i = NextOrdinary(instance, 0); i > 0; i = NextOrdinary(instance, i)) {
    LpxWindow* other = L_get_wind_ptr(i);
    if (other != w && other->openNumber > w->openNumber) --other->openNumber;
  }
  w->openNumber = 0;
  Li_Free(instance, w->controls);
  w->controls = nullptr;
  w->controlCount = 0;
  if (record && record->windowCount > 0) {
    record->windowCount = static_cast<int16_t>(record->windowCount - 1);
  }
  if (w->description && w->description->openCount > 0) {
    w->description->openCount = static_cast<int16_t>(w->description->openCount - 1);
  }
  if (w->slotKind == LPX_SLOT_BITMAP) L_Disconnect_Wind_from_BMP(window, 0);
  ForgetClicks(window);
  if (Windows().lastOpened == window) Windows().lastOpened = 0;
  Li_delete_window(window);
}

}  // namespace lpxwin

extern "C" {

int16_t Li_close_window(int16_t window) {
  LpxWindow* w = lpxwin::OpenWindow(window);
  if (!w) return Windows().closeResult = 0;
  // The windows inside go first (their frames would go with this one's); one that refuses
  // keeps this window open too.
  if (!CloseWindowsInside(window)) return Windows().closeResult = 0;
  // An inner window's closer may have closed this one.
  if (lpxwin::OpenWindow(window) != w) return Windows().closeResult = 1;
  // Closing from the front keeps the open numbers of the others without a gap.
  const LpxInstance* record = lpxwin::InstanceOf(w);
  if (record && w->openNumber != record->windowCount) L_Bring_Front(window);
  if (w->closer && w->closer(window) == 0) return Windows().closeResult = 0;
  // A closer that closed the window itself leaves nothing to do here.
  if (lpxwin::OpenWindow(window) != w) return Windows().closeResult = 1;
  lpxwin::ReleaseWindow(window, w);
  return Windows().closeResult = 1;
}

int16_t Li_get_close_result(void) { return Windows().closeResult; }

int16_t L_Close_Wind(int16_t window) {
  const LpxWindow* w = lpxwin::OpenWindow(window);
  if (!w) return 0;
  const LpxInstance* record = lpxwin::InstanceOf(w);
  if (record && w->openNumber != record->windowCount) L_Bring_Front(window);
  Windows().closeResult = 0;
  WinSendMsg(w->frame, WM_CLOSE, 0, 0);
  return Windows().closeResult;
}

int16_t Li_Close_All_Wind(int16_t instance) {
  for (;;) {
    const int16_t front = Li_Front_Wind(instance);
    if (front <= 0 || !lpxwin::IsOrdinary(L_get_wind_ptr(front))) return 1;
    if (L_Close_Wind(front) == 0) return 0;
  }
}

int16_t L_Close_All_Wind(void) { return Li_Close_All_Wind(Li_get_current_instance()); }

int16_t L_Standard_Exit(int16_t) { return 1; }

}  // extern "C"
