// WinAlarm: the alarm is recorded in the session, where tests and scripted runs can see it.
// Neither backend has a sound device of its own, so nothing is heard.
#include "pm/win.h"
#include "win/internal.h"

namespace pm {

BOOL WinAlarm(HWND /*hwndDesktop*/, ULONG rgfType) {
  if (rgfType > WA_ERROR || !detail::WmActive()) return FALSE;
  detail::Wm().alarms.push_back(rgfType);
  return TRUE;
}

}  // namespace pm
