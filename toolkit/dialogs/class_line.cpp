// "LPXLineControl": an etched line through the middle of the control, a white line and a
// dark grey one a pixel below it (right of it for a vertical line). The selected flag makes
// the line vertical.
#include "dialogs/class_common.h"

using namespace pm;

namespace {

void paint(HWND hwnd) {
  lpxctl::Paint p(hwnd);
  if (!p.hps()) return;
  const LpxObject* o = lpxctl::ObjectOf(hwnd);
  if (!o) return;
  const LONG w = p.width(), h = p.height();
  if (o->flags & LPX_OF_SELECTED) {
    const LONG x = w / 2;
    p.Line(x, 0, x, h - 1, CLR_WHITE);
    p.Line(x + 1, 0, x + 1, h - 1, CLR_DARKGRAY);
  } else {
    const LONG y = h / 2;
    p.Line(0, y, w - 1, y, CLR_WHITE);
    p.Line(0, y + 1, w - 1, y + 1, CLR_DARKGRAY);
  }
}

}  // namespace

extern "C" MRESULT Li_line_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (lpxctl::CreateOrPaint(hwnd, msg, &paint)) return 0;
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
