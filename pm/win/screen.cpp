// The screen surface: telling the display backend which pixels changed, and giving the screen
// a new size when the host window that shows it is resized.
#include <algorithm>

#include "win/internal.h"

namespace pm::detail {

void ScreenChanged(const IRect& r) {
  WmState& s = Wm();
  IRect c = r.intersect(IRect{0, 0, s.screenW, s.screenH});
  if (c.empty() || !s.backend) return;
  s.backend->invalidate(c.x0, c.y0, c.x1, c.y1);
}

namespace {

// The top-level windows follow the new desktop as on a desktop system whose screen changed
// size: maximised frames fill it again, minimised ones go back to its bottom, the others keep
// their distance from its top-left corner (pm counts bottom-up, so they move by the change in
// height), as do the places restored frames return to.
void FollowDesktop(int heightChange) {
  const std::vector<HWND> tops = Desktop()->children;
  for (HWND t : tops) {
    Window* w = Win(t);
    if (!w || w->destroying || t == HWND_OBJECT) continue;
    if (w->haveRestore) w->restore.y += heightChange;
    if (w->style & WS_MAXIMIZED)
      WinSetWindowPos(t, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
    else if (w->style & WS_MINIMIZED)
      WinSetWindowPos(t, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
    else if (heightChange != 0)
      WinSetWindowPos(t, NULLHANDLE, w->x, w->y + heightChange, 0, 0, SWP_MOVE | SWP_NOADJUST);
  }
}

}  // namespace

bool ResizeScreen(int width, int height) {
  WmState& s = Wm();
  if (!s.screen || !Desktop()) return false;
  if (width < kMinScreenSide || height < kMinScreenSide || width > kMaxScreenSide ||
      height > kMaxScreenSide)
    return false;
  if (width == s.screenW && height == s.screenH) return true;
  cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(fresh) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(fresh);
    return false;
  }
  // What was shown stays at the top left until it is painted again.
  cairo_t* cr = cairo_create(fresh);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, s.screen, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(fresh);
  const int heightChange = height - s.screenH;
  cairo_surface_t* old = s.screen;
  s.screen = fresh;
  s.screenW = width;
  s.screenH = height;
  if (s.backend) s.backend->screenResized(fresh);
  cairo_surface_destroy(old);
  Window* desk = Desktop();
  desk->cx = width;
  desk->cy = height;
  GeometryChanged();
  s.pointer.x = std::clamp<LONG>(s.pointer.x, 0, width - 1);
  s.pointer.y = std::clamp<LONG>(s.pointer.y + heightChange, 0, height - 1);
  FollowDesktop(heightChange);
  WinInvalidateRect(HWND_DESKTOP, nullptr, TRUE);
  ScreenChanged(IRect{0, 0, width, height});
  return true;
}

}  // namespace pm::detail
