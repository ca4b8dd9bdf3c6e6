// Click counting of the toolkit window procedure: the presses of one button within the
// double-click time make one click with a count, delivered when timer 2 of the window fires.
// One count runs at a time, for the whole process. The click is where its first press was:
// the pointer may have moved on by the time the count is delivered.
#include "windows/window_internal.h"

using namespace pm;

namespace {

struct Count {
  bool pending = false;
  int16_t window = 0;
  HWND hwnd = 0;
  int16_t button = 1;
  int16_t clicks = 0;
  POINTL press{};  // screen point of the first press
};

Count g_count;

HAB AnchorOf(HWND hwnd) {
  const HAB hab = WinQueryAnchorBlock(hwnd);
  return hab ? hab : 1;
}

}  // namespace

namespace lpxwin {

void CountPress(int16_t window, HWND hwnd, int16_t button, MPARAM position) {
  if (g_count.pending) {
    if (button == g_count.button) ++g_count.clicks;
    return;
  }
  g_count.pending = true;
  g_count.window = window;
  g_count.hwnd = hwnd;
  g_count.button = button;
  g_count.clicks = 1;
  // The message carries the point in the window's own (bottom-up) coordinates.
  g_count.press = POINTL{SHORT1FROMMP(position), SHORT2FROMMP(position)};
  WinMapWindowPoints(hwnd, HWND_DESKTOP, &g_count.press, 1);
  WinStartTimer(AnchorOf(hwnd), hwnd, LPX_TIMER_CLICK,
                static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME)));
}

void CountDoubleClick(int16_t window, HWND hwnd, int16_t button, MPARAM position) {
  // pm turns a second press within the double-click time into a double click; when the count
  // has been delivered already it starts a count of its own.
  if (!g_count.pending) {
    CountPress(window, hwnd, button, position);
    return;
  }
  if (button == g_count.button) g_count.clicks = 2;
}

void DeliverClick(int16_t window, HWND hwnd) {
  WinStopTimer(AnchorOf(hwnd), hwnd, LPX_TIMER_CLICK);
  if (!g_count.pending) return;
  const Count count = g_count;
  g_count.pending = false;
  g_count.button = 1;
  const POINTL pointer = count.press;
  const LpxWindow* w = L_get_wind_ptr(window);
  if (w && w->click) {
    POINTL local = pointer;
    WinMapWindowPoints(HWND_DESKTOP, hwnd, &local, 1);
    RECTL r{};
    WinQueryWindowRect(hwnd, &r);
    // Bottom-up row y is top-left row height - 1 - y.
    w->click(window, Narrow(local.x), Narrow(r.yTop - 1 - local.y), count.button, count.clicks);
    return;
  }
  const LpxInstance* record = InstanceOf(w);
  if (record && record->clickFunc) {
    record->clickFunc(Narrow(pointer.x), Narrow(pointer.y), count.button, count.clicks);
  }
}

void ForgetClicks(int16_t window) {
  if (g_count.pending && g_count.window == window) g_count = Count{};
}

}  // namespace lpxwin
