// The work area of a window (its client area less the docked dialogs) and the places of the
// dialogs attached to it.
#include <algorithm>

#include "lpx/dialog_tree.h"
#include "windows/window_internal.h"

using namespace pm;

namespace {

int16_t DialogHeight(const LpxDialogAttachment& a) { return a.tree->objects[0]->height; }

}  // namespace

namespace {

// The desktop window's client area is the instance's main client in its own coordinates: the
// windows opened inside it are placed relative to it, so its work area (the instance's desktop
// work area) is where they may go. Without a main window of its own it is the screen.
void ReadDesktopClient(LpxWindow* desk) {
  const LpxInstance* record = lpxwin::InstanceOf(desk);
  const HWND client = record && record->mainClient ? record->mainClient : HWND_DESKTOP;
  RECTL r{};
  WinQueryWindowRect(client, &r);
  desk->clientX = desk->clientY = 0;
  desk->clientW = lpxwin::Narrow(r.xRight - r.xLeft);
  desk->clientH = lpxwin::Narrow(r.yTop - r.yBottom);
}

}  // namespace

namespace lpxwin {

void ReadDesktopArea(LpxInstance* record) {
  if (record && L_get_wind_ptr(record->desktopWindow)) L_set_wind_work(record->desktopWindow);
}

}  // namespace lpxwin

extern "C" {

int16_t L_set_wind_work(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w) return -1;
  if (w->slotKind == LPX_SLOT_DESKTOP) ReadDesktopClient(w);
  int32_t y = w->clientY, h = w->clientH, width = w->clientW;
  for (const LpxDialogAttachment& a : w->dialogs) {
    if (!a.tree) continue;
    if (w->state & LPX_WSTATE_FIT_DIALOG) {
      // The dialog is the whole window: nothing is left to draw in.
      w->state |= LPX_WSTATE_DIALOG_SHARE;
      width = h = 0;
      break;
    }
    if (a.flags & LPX_ATTACH_TOP) {
      w->state |= LPX_WSTATE_DIALOG_SHARE;
      y += DialogHeight(a);
      h -= DialogHeight(a);
    } else if (a.flags & LPX_ATTACH_BOTTOM) {
      w->state |= LPX_WSTATE_DIALOG_SHARE;
      h -= DialogHeight(a);
    }
  }
  w->workX = w->clientX;
  w->workY = lpxwin::Narrow(y);
  w->workW = lpxwin::Narrow(width);
  w->workH = lpxwin::Narrow(std::max<int32_t>(h, 0));
  if (w->slotKind == LPX_SLOT_DESKTOP) {
    if (LpxInstance* record = lpxwin::InstanceOf(w)) {
      record->deskX = w->workX;
      record->deskY = w->workY;
      record->deskW = w->workW;
      record->deskH = w->workH;
    }
  }
  return 0;
}

int16_t L_set_dialog_koord(int16_t window, int16_t redraw) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w) return -1;
  for (const LpxDialogAttachment& a : w->dialogs) {
    if (!a.tree) continue;
    LpxObject* root = a.tree->objects[0];
    int32_t x = 0, y = 0;
    if (a.flags & LPX_ATTACH_TOP) {
      x = w->clientX;
      y = w->clientY;
      root->width = w->clientW;
    } else if (a.flags & LPX_ATTACH_BOTTOM) {
      // Flush with the client's bottom edge: exactly the rows the work area gave up.
      x = w->clientX;
      y = std::max<int32_t>(w->clientY + w->clientH - root->height, w->clientY);
      root->width = w->clientW;
    } else {
      x = w->workX + a.xOffset;
      y = w->workY + a.yOffset;
    }
    lpxwin::PlaceRoot(w, a.tree, x, y);
    Li_set_control_koor(a.tree, 0, window, redraw);
  }
  return 0;
}

}  // extern "C"
