// Closing toolkit windows: the closer decides, then the window's records and its slot go.
#include "lpx/dialogs.h"
#include "lpx/bitmap.h"
#include "lpx/memory.h"
#include "windows/window_internal.h"

using namespace pm;
using lpxwin::Windows;

extern "C" {

int16_t Li_close_window(int16_t window) {
  LpxWindow* w = lpxwin::OpenWindow(window);
  if (!w) return Windows().closeResult = 0;
  // Closing from the front keeps the open numbers of the others without a gap.
  LpxInstance* record = lpxwin::InstanceOf(w);
  if (record && w->openNumber != record->windowCount) L_Bring_Front(window);
  if (w->closer && w->closer(window) == 0) return Windows().closeResult = 0;
  // A closer that closed the window itself leaves nothing to do here.
  if (lpxwin::OpenWindow(window) != w) return Windows().closeResult = 1;

  const int16_t instance = w->instance;
  Li_Free(instance, w->settings);
  w->settings = nullptr;
  for (LpxDialogAttachment& a : w->dialogs) {
    if (a.tree) Li_lpx_kill(a.tree, window);
    a = LpxDialogAttachment{};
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
  lpxwin::ForgetClicks(window);
  if (Windows().lastOpened == window) Windows().lastOpened = 0;
  Li_delete_window(window);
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
