// Coordinate helpers on window handles: rectangles and points between windows and the screen,
// between top-left and bottom-up coordinates, and between toolkit and PM rectangles.
#include "windows/window_internal.h"

using namespace pm;

namespace {

// The rectangle starts zeroed, so a query that fails without filling it gives a height of 0.
LONG HeightOf(HWND hwnd) {
  RECTL r{};
  WinQueryWindowRect(hwnd, &r);
  return r.yTop - r.yBottom;
}

}  // namespace

extern "C" {

void Li_MapRect(HWND from, HWND to, RECTL* rect) {
  if (!rect) return;
  // PM rectangles are bottom-up, so the lower-left and upper-right corners are enough to carry the
  // rectangle through the mapping.
  POINTL corners[2] = {{rect->xLeft, rect->yBottom}, {rect->xRight, rect->yTop}};
  WinMapWindowPoints(from, to, corners, 2);
  *rect = RECTL{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void L_ClientRectScreen(HWND window, RECTL* rect) { Li_MapRect(window, HWND_DESKTOP, rect); }

void Li_ScreenRectToWindow(HWND window, RECTL* rect) { Li_MapRect(HWND_DESKTOP, window, rect); }

void Li_ScreenXYToWindow(HWND window, int16_t* x, int16_t* y) {
  // Turns a top-left y into a bottom-up one before PM maps it, and back afterwards with the
  // window's own height. On a 768-high screen y 100 becomes 668; in a 400-high window whose lower
  // edge is at 300 that maps to 368, and the result is 400 - 368 = 32.
  POINTL p{*x, HeightOf(HWND_DESKTOP) - *y};
  WinMapWindowPoints(HWND_DESKTOP, window, &p, 1);
  *x = lpxwin::Narrow(p.x);
  *y = lpxwin::Narrow(HeightOf(window) - p.y);
}

void Li_WindowXYToScreen(HWND window, int16_t* x, int16_t* y) {
  POINTL p{*x, HeightOf(window) - *y};
  WinMapWindowPoints(window, HWND_DESKTOP, &p, 1);
  *x = lpxwin::Narrow(p.x);
  *y = lpxwin::Narrow(HeightOf(HWND_DESKTOP) - p.y);
}

void Li_WindowOrigin(HWND window, int16_t* x, int16_t* y) {
  SWP pos{};
  // pos.y is the lower edge measured up from the parent's bottom, so pos.cy is needed to reach the
  // top edge: parent height 600, y 100 and cy 200 give 300.
  WinQueryWindowPos(window, &pos);
  *x = lpxwin::Narrow(pos.x);
  *y = lpxwin::Narrow(HeightOf(WinQueryWindow(window, QW_PARENT)) - pos.y - pos.cy);
}

void Li_WindowOriginInGrandparent(HWND window, int16_t* x, int16_t* y) {
  const HWND grandparent = WinQueryWindow(WinQueryWindow(window, QW_PARENT), QW_PARENT);
  // In the window's own bottom-up coordinates its top-left corner is (0, height).
  POINTL p{0, HeightOf(window)};
  WinMapWindowPoints(window, grandparent, &p, 1);
  *x = lpxwin::Narrow(p.x);
  *y = lpxwin::Narrow(HeightOf(grandparent) - p.y);
}

// The flip swaps the edges: with height 200, y1 10 becomes yTop 190 and y2 50 becomes yBottom 150.
void Li_LpxRectToPm(const LpxRect* in, int32_t height, RECTL* out) {
  *out = RECTL{in->x1, height - in->y2, in->x2, height - in->y1};
}

void Li_PmRectToLpx(const RECTL* in, int32_t height, LpxRect* out) {
  *out = LpxRect{lpxwin::Narrow(in->xLeft), lpxwin::Narrow(height - in->yTop),
                 lpxwin::Narrow(in->xRight), lpxwin::Narrow(height - in->yBottom)};
}

}  // extern "C"
