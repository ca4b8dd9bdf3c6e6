// The drawing window of a user-draw area (class "LPXUserDraw"): it paints through the client's
// paint routine and counts clicks for its click routine.
#include "dialogs/userdraw_internal.h"
#include "graphics/draw_surface.h"
#include "graphics/draw_text.h"
#include "lpx/controls.h"
#include "lpx/dialogs.h"
#include "lpx/draw.h"
#include "lpx/instance.h"

using namespace pm;

namespace {

// The timer of a pending click on the drawing window.
constexpr ULONG kClickTimer = 3;

// The click being counted (one at a time, for the process).
struct Click {
  bool pending = false;
  HWND window = 0;
  int16_t button = 1;
  int16_t count = 0;
};
Click g_click;

HAB AnchorOf(HWND hwnd) {
  const HAB hab = WinQueryAnchorBlock(hwnd);
  return hab ? hab : 1;
}

void Paint(HWND hwnd) {
  const lpxud::Area a = lpxud::AreaOf(hwnd);
  LpxInstance* record = a.tree ? Li_get_global_variables(a.tree->instance) : nullptr;
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, 0, &update);
  if (!hps) return;
  if (!a.record || !record) {
    WinFillRect(hps, &update, CLR_WHITE);
    WinEndPaint(hps);
    return;
  }
  Li_set_current_instance(a.tree->instance);
  RECTL window{};
  WinQueryWindowRect(hwnd, &window);
  // A paint may start inside another one: the outer paint's space and height come back after.
  const HPS outerPs = record->paintPs;
  const int16_t outerWindow = record->paintWindow;
  const int32_t outerHeight = Lpx_Get_Userdraw_Height();
  record->paintPs = hps;
  record->paintWindow = record->userDrawWindow;
  Li_reset_settingsflags(record->userDrawWindow);
  Lpx_Set_Userdraw_Height(window.yTop);
  WinFillRect(hps, &update, CLR_WHITE);
  if (LpxUserDrawPaint paint = a.record->paint) {
    LpxRect area{static_cast<int16_t>(update.xLeft), static_cast<int16_t>(window.yTop - update.yTop),
                 static_cast<int16_t>(update.xRight), static_cast<int16_t>(window.yTop - update.yBottom)};
    paint(a.tree, a.object, &area, -a.record->hPosition, -a.record->vPosition);
  }
  Lpx_Release_Font(hps);
  record->paintPs = outerPs;
  record->paintWindow = outerWindow;
  Lpx_Set_Userdraw_Height(outerHeight);
  WinEndPaint(hps);
}

void Press(HWND hwnd, int16_t button, bool doubleClick) {
  if (g_click.pending) {
    if (button == g_click.button && g_click.window == hwnd) {
      g_click.count = doubleClick ? 2 : static_cast<int16_t>(g_click.count + 1);
    }
    return;
  }
  // A double click whose first press was delivered already starts a click of its own.
  g_click = Click{true, hwnd, button, 1};
  WinStartTimer(AnchorOf(hwnd), hwnd, kClickTimer,
                static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME)));
}

void Deliver(HWND hwnd) {
  WinStopTimer(AnchorOf(hwnd), hwnd, kClickTimer);
  if (!g_click.pending || g_click.window != hwnd) return;
  const Click click = g_click;
  g_click = Click{};
  const lpxud::Area a = lpxud::AreaOf(hwnd);
  if (!a.record || !a.record->click) return;
  Li_set_current_instance(a.tree->instance);
  POINTL pointer{};
  WinQueryPointerPos(HWND_DESKTOP, &pointer);
  WinMapWindowPoints(HWND_DESKTOP, hwnd, &pointer, 1);
  RECTL window{};
  WinQueryWindowRect(hwnd, &window);
  const HWND frame = WinQueryWindow(hwnd, QW_PARENT);
  const HWND dialog = WinQueryWindow(frame, QW_PARENT);
  const int16_t result = a.record->click(a.tree, a.object, static_cast<int16_t>(pointer.x),
                                         static_cast<int16_t>(window.yTop - 1 - pointer.y),
                                         click.button, click.count);
  // The routine may have ended the dialog: the exit is reported only while the area is shown.
  if (result == 0 || !WinIsWindow(0, hwnd) || !WinIsWindow(0, dialog)) return;
  const lpxud::Area after = lpxud::AreaOf(hwnd);
  if (after.record != a.record || after.record->client != hwnd) return;
  WinSendMsg(dialog, LPX_WM_USERDRAW_EXIT, MPFROMSHORT(a.object), 0);
}

}  // namespace

namespace lpxud {

MRESULT AreaProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      WinSetWindowPtr(hwnd, QWL_USER, Li_get_building_tree());
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_BUTTON1DOWN:
    case WM_BUTTON2DOWN:
      Press(hwnd, msg == WM_BUTTON2DOWN ? 2 : 1, false);
      return TRUE;
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON2DBLCLK:
      Press(hwnd, msg == WM_BUTTON2DBLCLK ? 2 : 1, true);
      return TRUE;
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) == static_cast<SHORT>(kClickTimer)) {
        Deliver(hwnd);
        return 0;
      }
      break;
    case WM_DESTROY:
      // A click pending for a window that goes is forgotten, so the next one is counted.
      if (g_click.pending && g_click.window == hwnd) {
        WinStopTimer(AnchorOf(hwnd), hwnd, kClickTimer);
        g_click = Click{};
      }
      break;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace lpxud

extern "C" {

MRESULT Li_userdraw_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return lpxud::AreaProc(hwnd, msg, mp1, mp2);
}

}  // extern "C"
