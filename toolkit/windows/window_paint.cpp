// WM_PAINT of a toolkit window: the instance's paint space is set for the drawing functions,
// the window's dialogs are brought up to date and the redraw handler paints the update
// rectangle in work-area coordinates.
#include "graphics/draw_text.h"
#include "lpx/dialog_tree.h"
#include "lpx/draw.h"
#include "windows/window_internal.h"

using namespace pm;

namespace lpxwin {

void Paint(int16_t window, HWND hwnd) {
  LpxWindow* w = L_get_wind_ptr(window);
  LpxInstance* record = InstanceOf(w);
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, 0, &update);
  if (!w || !record || !hps) {
    if (hps) WinEndPaint(hps);
    return;
  }
  // A paint may start inside another one (a redraw handler that updates a window).
  const HPS outerPs = record->paintPs;
  const int16_t outerWindow = record->paintWindow;
  record->paintPs = hps;
  record->paintWindow = window;
  Li_reset_settingsflags(window);
  for (const LpxDialogAttachment& a : w->dialogs) {
    if (HWND dialog = a.tree ? Li_get_tree_handle(a.tree, window) : 0) WinUpdateWindow(dialog);
  }
  if (LpxRedrawHandler redraw = w->redraw) {
    const int32_t top = WorkTop(w);
    LpxRect area{Narrow(update.xLeft), Narrow(top - update.yTop), Narrow(update.xRight),
                 Narrow(top - update.yBottom)};
    redraw(window, &area, -w->hPosition, -w->vPosition);
  }
  Lpx_Release_Font(hps);
  record->paintPs = outerPs;
  record->paintWindow = outerWindow;
  WinEndPaint(hps);
}

}  // namespace lpxwin
