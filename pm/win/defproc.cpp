// The default window procedure, and the desktop window's own.
#include "win/internal.h"

namespace pm {

using namespace detail;

namespace detail {

MRESULT DefWindowParams(HWND hwnd, ULONG msg, WNDPARAMS* wp);

// The screen background where no window is.
constexpr double kDesktopRed = 0.0, kDesktopGreen = 0.5, kDesktopBlue = 0.5;

// Fills the desktop's invalid pixels; they are never covered by a top-level window, because the
// desktop clips its children.
MRESULT DesktopProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  Window* d = Desktop();
  WmState& s = Wm();
  Region area = PaintRegion(d);
  Region upd;
  for (const IRect& r : d->update.rects()) upd.add(WindowToDevice(d, r));
  d->update.clear();
  ++d->paintBegun;
  area.intersect(upd);
  if (area.empty()) return 0;
  cairo_t* cr = cairo_create(s.screen);
  cairo_set_source_rgb(cr, kDesktopRed, kDesktopGreen, kDesktopBlue);
  for (const IRect& r : area.rects()) cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.screen);
  for (const IRect& r : area.rects()) ScreenChanged(r);
  return 0;
}

}  // namespace detail

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Window* w = Win(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_CLOSE:
      WinPostMsg(0, WM_QUIT, 0, 0);
      return 0;
    case WM_CHAR:
    case WM_HELP:
      // Keys nobody handled travel up the owner chain (how Enter and Esc reach a dialog).
      if (Win(w->owner)) return WinSendMsg(w->owner, msg, mp1, mp2);
      return FALSE;
    case WM_ERASEBACKGROUND:
      return FALSE;
    case WM_PAINT:
      // Nothing is drawn, so the update region is simply validated.
      w->update.clear();
      ++w->paintBegun;
      return 0;
    case WM_SYSCOMMAND:
      if (SHORT1FROMMP(mp1) == static_cast<SHORT>(SC_CLOSE)) WinPostMsg(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_SETWINDOWPARAMS:
    case WM_QUERYWINDOWPARAMS:
      return DefWindowParams(hwnd, msg, static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1)));
    case WM_MOUSEMOVE:
      WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
      return TRUE;
    case WM_HITTEST:
      return MRFROMSHORT(InputDisabled(w) ? HT_ERROR : HT_NORMAL);
    case WM_CONTROLPOINTER:
      return mp2;
  }
  return 0;
}

}  // namespace pm
