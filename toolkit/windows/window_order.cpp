// Z-order of an instance's windows: the open numbers 1 ... window counter (the front window
// has the counter's value), activation, cycling and finding windows.
#include "windows/window_internal.h"

using namespace pm;

namespace {

// The window the instance's toolkit frames live in.
HWND MainClient(const LpxInstance* record) {
  return record && record->mainClient ? record->mainClient : HWND_DESKTOP;
}

}  // namespace

extern "C" {

int16_t Li_Front_Wind(int16_t instance) {
  const LpxInstance* record = Li_get_global_variables(instance);
  if (!record) return -1;
  // PM's active window among the main client's children is preferred. The desktop window does not
  // count as a front window here.
  const HWND active = WinQueryActiveWindow(MainClient(record));
  if (active) {
    const int16_t window = Li_Get_Wind_Index(instance, active);
    if (window > 0 && window != record->desktopWindow) return window;
  }
  // Without a usable active window the highest open number decides. A counter of 0 fails the range
  // check there, and the desktop window is returned.
  const int16_t top = Li_Get_Wind_From_Order(instance, record->windowCount);
  return top > 0 ? top : record->desktopWindow;
}

int16_t L_Front_Wind(void) { return Li_Front_Wind(Li_get_current_instance()); }

int16_t L_Bring_Front(int16_t window) {
  const LpxWindow* w = L_get_wind_ptr(window);
  if (!w || !w->frame) return -1;
  // A window outside the open order, such as the desktop window, is only activated; its open
  // number is not touched.
  WinSetActiveWindow(HWND_DESKTOP, w->frame);
  // Activation re-sorts through WM_ACTIVATE; a frame that was active already gets none.
  if (lpxwin::IsOrdinary(w) && w->openNumber != 0) L_sort_by_top(window);
  return 0;
}

void L_sort_by_top(int16_t window) {
  LpxWindow* w = lpxwin::OpenWindow(window);
  LpxInstance* record = lpxwin::InstanceOf(w);
  if (!record) return;
  for (int16_t i = lpxwin::NextOrdinary(w->instance, 0); i > 0;
       i = lpxwin::NextOrdinary(w->instance, i)) {
    LpxWindow* other = L_get_wind_ptr(i);
    // Windows above the raised one move down by one to close the gap. Raising A from A1 B2 C3
    // gives B1 C2 and then A3; raising C changes nothing. The window's own number must stay
    // unchanged until the loop ends, because each comparison uses it.
    if (other->openNumber > w->openNumber) --other->openNumber;
  }
  w->openNumber = record->windowCount;
}

int16_t Li_Cycle_Wind(int16_t instance) {
  const LpxInstance* record = Li_get_global_variables(instance);
  if (!record || record->windowCount < 2) return -1;
  // Raising the lowest window each time makes repeated calls rotate through the whole order: from
  // A1 B2 C3 they raise A, then B, then C.
  const int16_t bottom = Li_Get_Wind_From_Order(instance, 1);
  if (bottom <= 0) return -1;
  L_Bring_Front(bottom);
  return bottom;
}

int16_t L_Cycle_Wind(void) { return Li_Cycle_Wind(Li_get_current_instance()); }

int16_t Li_Get_Wind_From_Order(int16_t instance, int16_t n) {
  const LpxInstance* record = Li_get_global_variables(instance);
  // Open number 0 marks a window that is not open, so n below 1 must never reach the comparison.
  if (!record || n < 1 || n > record->windowCount) return -1;
  for (int16_t i = lpxwin::NextOrdinary(instance, 0); i > 0; i = lpxwin::NextOrdinary(instance, i)) {
    if (L_get_wind_ptr(i)->openNumber == n) return i;
  }
  return -1;
}

int16_t L_Get_Wind_From_Order(int16_t n) {
  return Li_Get_Wind_From_Order(Li_get_current_instance(), n);
}

int16_t Li_Find_Wind(int16_t instance, int16_t x, int16_t y) {
  const LpxInstance* record = Li_get_global_variables(instance);
  if (!record) return -1;
  RECTL screen{};
  WinQueryWindowRect(HWND_DESKTOP, &screen);
  // Top-left pixel row y is bottom-up row height - 1 - y.
  POINTL pt{x, screen.yTop - 1 - y};
  const HWND client = MainClient(record);
  // WinWindowFromPoint expects the point in the coordinates of the window it searches.
  WinMapWindowPoints(HWND_DESKTOP, client, &pt, 1);
  // FALSE limits the search to the client's immediate children, which gives the frame rather than
  // a control inside it. A point outside the client gives 0 and ends in -1.
  const HWND child = WinWindowFromPoint(client, &pt, FALSE);
  return child ? Li_Get_Wind_Index(instance, child) : -1;
}

int16_t L_Find_Wind(int16_t x, int16_t y) {
  return Li_Find_Wind(Li_get_current_instance(), x, y);
}

}  // extern "C"
