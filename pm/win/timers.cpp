// Timers: WM_TIMER on the session clock, at most one pending per timer.
#include <algorithm>

#include "win/internal.h"

namespace pm {

using namespace detail;

namespace detail {

void StopTimersFor(const std::vector<HWND>& windows) {
  auto& t = Wm().timers;
  t.erase(std::remove_if(t.begin(), t.end(),
                         [&](const Timer& x) {
                           return x.hwnd && std::find(windows.begin(), windows.end(), x.hwnd) !=
                                                windows.end();
                         }),
          t.end());
}

}  // namespace detail

ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG idTimer, ULONG dtTimeout) {
  if (!WmActive() || hab == 0) return 0;
  if (hwnd && !Win(hwnd)) return 0;
  WmState& s = Wm();
  if (hwnd == 0) {
    idTimer = s.nextSystemTimer++;
  } else if (idTimer == 0 || idTimer > TID_USERMAX) {
    return 0;
  }
  // An interval of 0 would make a timer due at every idle point, so a headless program could
  // never become idle; the shortest interval is 1 ms.
  ULONG interval = dtTimeout == 0 ? 1 : dtTimeout;
  for (Timer& t : s.timers)
    if (t.hwnd == hwnd && t.id == idTimer) {
      t.interval = interval;
      t.due = Now() + interval;
      return idTimer;
    }
  s.timers.push_back(Timer{hwnd, idTimer, interval, Now() + interval});
  return idTimer;
}

BOOL WinStopTimer(HAB, HWND hwnd, ULONG idTimer) {
  if (!WmActive()) return FALSE;
  auto& t = Wm().timers;
  auto it = std::find_if(t.begin(), t.end(),
                         [&](const Timer& x) { return x.hwnd == hwnd && x.id == idTimer; });
  if (it == t.end()) return FALSE;
  t.erase(it);
  return TRUE;
}

}  // namespace pm
