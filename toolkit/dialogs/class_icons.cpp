// "LPXIcons": bit images, icons and colour icons. A picture that is an exit object (without
// flag 0x0010) is a button: pressing it captures the mouse and shows it pressed while the
// pointer stays on it; releasing it there sends WM_COMMAND to the dialog.
#include "dialogs/class_picture.h"

using namespace pm;

namespace {

// The button-like picture that holds the mouse capture (0: none); the capture flag.
HWND g_captured = 0;

bool holdsCapture(HWND hwnd) {
  return g_captured == hwnd && WinQueryCapture(HWND_DESKTOP) == hwnd;
}

void setPressed(HWND hwnd, LpxObject* o, bool pressed) {
  const bool was = o->flags & LPX_OF_SELECTED;
  if (pressed) {
    o->flags |= LPX_OF_SELECTED;
  } else {
    o->flags &= static_cast<uint16_t>(~LPX_OF_SELECTED);
  }
  if (was != pressed) lpxctl::RedrawControl(hwnd);
}

MRESULT press(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  LpxObject* o = lpxctl::ObjectOf(hwnd);
  if (!lpxctl::ActsAsButton(o)) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  o->flags |= LPX_OF_SELECTED;
  WinSetCapture(HWND_DESKTOP, hwnd);
  g_captured = hwnd;
  lpxctl::RedrawControl(hwnd);
  return 1;
}

MRESULT release(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  LpxObject* o = lpxctl::ObjectOf(hwnd);
  if (!holdsCapture(hwnd) || !o) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  g_captured = 0;
  o->flags &= static_cast<uint16_t>(~LPX_OF_SELECTED);
  lpxctl::RedrawControl(hwnd);
  if (lpxctl::PointOnControl(hwnd, mp1)) {
    HWND dialog = WinQueryWindow(hwnd, QW_OWNER);
    if (!dialog) dialog = WinQueryWindow(hwnd, QW_PARENT);
    const auto id = static_cast<SHORT>(WinQueryWindowUShort(hwnd, QWS_ID));
    WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
  }
  return 1;
}

void paint(HWND hwnd) {
  lpxctl::Paint paint(hwnd);
  const LpxObject* o = lpxctl::ObjectOf(hwnd);
  if (paint.hps() && o) lpxctl::PaintPicture(paint, *o);
}

}  // namespace

extern "C" int16_t Li_icon_capture_flag(void) { return g_captured ? 1 : 0; }

extern "C" MRESULT Li_icons_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (lpxctl::CreateOrPaint(hwnd, msg, &paint)) return 0;
  switch (msg) {
    case WM_DESTROY:
      if (g_captured == hwnd) g_captured = 0;
      return 0;
    case WM_BUTTON1DOWN:
      return press(hwnd, msg, mp1, mp2);
    case WM_MOUSEMOVE:
      if (LpxObject* o = lpxctl::ObjectOf(hwnd); o && holdsCapture(hwnd)) {
        setPressed(hwnd, o, lpxctl::PointOnControl(hwnd, mp1));
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1UP:
      return release(hwnd, msg, mp1, mp2);
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
