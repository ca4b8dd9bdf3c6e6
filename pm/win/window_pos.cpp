// Position, size, z-order and visibility changes, and the WM_SIZE / WM_MOVE they cause.
#include "win/internal.h"

namespace pm {

using namespace detail;

namespace detail {

void NotifyMoves(HWND root) {
  Window* w = Win(root);
  if (!w) return;
  std::vector<HWND> subtree;
  CollectSubtree(w, subtree);
  for (HWND h : subtree) {
    Window* x = Win(h);
    if (!x || !x->created || x->destroying) continue;
    POINTL p = ScreenOrigin(x);
    if (x->havePosNotified && p.x == x->posNotified.x && p.y == x->posNotified.y) continue;
    x->havePosNotified = true;
    x->posNotified = p;
    CallProc(h, WM_MOVE, 0, 0);
  }
}

void RaiseWindow(Window* w) {
  Window* p = Win(w->parent);
  if (!p || (!p->children.empty() && p->children.front() == w->hwnd)) return;
  WithExposure(w, [w] { Reorder(w, HWND_TOP); });
}

}  // namespace detail

namespace {

// Where a minimised window goes: a small bar along the bottom of its parent, one slot per
// minimised sibling.
void MinimizedPlace(Window* w, SWP& swp) {
  LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) +
            2 * WinQuerySysValue(HWND_DESKTOP, SV_CYDLGFRAME);
  int slot = 0;
  if (Window* p = Win(w->parent))
    for (HWND s : p->children)
      if (Window* sw = Win(s); sw && sw != w && (sw->style & WS_MINIMIZED)) ++slot;
  swp.cx = 160;
  swp.cy = cy;
  swp.x = slot * 164;
  swp.y = 0;
}

void SaveRestore(Window* w) {
  if (w->style & (WS_MINIMIZED | WS_MAXIMIZED)) return;
  w->restore = SWP{0, w->cy, w->cx, w->y, w->x, 0, w->hwnd, 0, 0};
  w->haveRestore = true;
}

// Turns SWP_MAXIMIZE / SWP_MINIMIZE / SWP_RESTORE into a position and the state bits.
void ApplyMinMax(Window* w, SWP& swp) {
  ULONG state = swp.fl & (SWP_MAXIMIZE | SWP_MINIMIZE | SWP_RESTORE);
  if (!state) return;
  if (swp.fl & SWP_MAXIMIZE) {
    SaveRestore(w);
    Window* p = Win(w->parent);
    swp.x = 0;
    swp.y = 0;
    swp.cx = p ? p->cx : Wm().screenW;
    swp.cy = p ? p->cy : Wm().screenH;
    w->style = (w->style & ~WS_MINIMIZED) | WS_MAXIMIZED;
  } else if (swp.fl & SWP_MINIMIZE) {
    SaveRestore(w);
    MinimizedPlace(w, swp);
    w->style = (w->style & ~WS_MAXIMIZED) | WS_MINIMIZED;
  } else {
    if (!(w->style & (WS_MINIMIZED | WS_MAXIMIZED))) return;
    if (w->haveRestore) {
      swp.x = w->restore.x;
      swp.y = w->restore.y;
      swp.cx = w->restore.cx;
      swp.cy = w->restore.cy;
    }
    w->style &= ~(WS_MINIMIZED | WS_MAXIMIZED);
  }
  swp.fl |= SWP_MOVE | SWP_SIZE;
  // The frame may adjust the rectangle (borders outside the screen, its own minimised look).
  WinSendMsg(w->hwnd, WM_MINMAXFRAME, MPFROMP(&swp), 0);
}

}  // namespace

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy,
                     ULONG fl) {
  Window* w = Win(hwnd);
  if (!w || IsDesktop(w) || hwnd == HWND_OBJECT || w->destroying) return FALSE;
  SWP swp{fl, cy, cx, y, x, hwndInsertBehind, hwnd, 0, 0};
  ApplyMinMax(w, swp);
  if (!(w = Win(hwnd))) return FALSE;
  if (!(swp.fl & SWP_NOADJUST) && (swp.fl & (SWP_SIZE | SWP_MOVE))) {
    WinSendMsg(hwnd, WM_ADJUSTWINDOWPOS, MPFROMP(&swp), 0);
    if (!(w = Win(hwnd))) return FALSE;
  }
  fl = swp.fl;

  LONG nx = (fl & SWP_MOVE) ? swp.x : w->x;
  LONG ny = (fl & SWP_MOVE) ? swp.y : w->y;
  LONG ncx = (fl & SWP_SIZE) ? (swp.cx < 0 ? 0 : swp.cx) : w->cx;
  LONG ncy = (fl & SWP_SIZE) ? (swp.cy < 0 ? 0 : swp.cy) : w->cy;
  LONG ocx = w->cx, ocy = w->cy;
  POINTL oldScreen = ScreenOrigin(w);
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool show = (fl & SWP_SHOW) && !wasVisible;
  bool hide = (fl & SWP_HIDE) && wasVisible;
  bool sizeChanged = ncx != ocx || ncy != ocy;

  if (hide) {
    std::vector<HWND> subtree;
    CollectSubtree(w, subtree);
    ForgetSubtree(subtree, false);
    // Keys should not go on into a window nobody sees: the focus goes to the parent (or, for a
    // top-level window, to the window activated next).
    if (Wm().focus && IsAncestorOrSelf(hwnd, Wm().focus)) {
      WinSetFocus(HWND_DESKTOP, w->parent != HWND_DESKTOP ? w->parent : 0);
      if (!(w = Win(hwnd))) return FALSE;
    }
  }
  HWND parent = w->parent;
  bool wasActive = Win(parent) && Win(parent)->activeChild == hwnd;

  auto change = [&] {
    GeometryChanged();
    w->x = nx;
    w->y = ny;
    w->cx = ncx;
    w->cy = ncy;
    if (fl & SWP_ZORDER) Reorder(w, swp.hwndInsertBehind);
    if (show) w->style |= WS_VISIBLE;
    if (hide) w->style &= ~WS_VISIBLE;
  };
  bool noRedraw = (fl & SWP_NOREDRAW) != 0;
  WithExposure(w, change, noRedraw);
  POINTL newScreen = ScreenOrigin(w);
  bool movedOnScreen = newScreen.x != oldScreen.x || newScreen.y != oldScreen.y;
  // Moved pixels are not carried along: a moved window paints itself again. So does a resized
  // window of a CS_SIZEREDRAW class; otherwise only its new area (from the exposure) is invalid.
  if (!noRedraw && IsShown(w) && !show &&
      (movedOnScreen || (sizeChanged && (w->classStyle & CS_SIZEREDRAW))))
    InvalidateWindowRect(w, IRect{0, 0, w->cx, w->cy}, true);

  if (sizeChanged)
    CallProc(hwnd, WM_SIZE, MPFROM2SHORT(static_cast<SHORT>(ocx), static_cast<SHORT>(ocy)),
             MPFROM2SHORT(static_cast<SHORT>(ncx), static_cast<SHORT>(ncy)));
  if (Win(hwnd)) NotifyMoves(hwnd);
  if ((show || hide) && Win(hwnd)) CallProc(hwnd, WM_SHOW, show ? TRUE : FALSE, 0);
  if (!Win(hwnd)) return TRUE;

  if (fl & SWP_ACTIVATE) {
    ActivateChain(hwnd, true);
  } else if (((fl & SWP_DEACTIVATE) || hide) && wasActive) {
    PassActivationOn(parent, hwnd);
  }
  return TRUE;
}

BOOL WinSetMultWindowPos(HAB, const SWP* pswp, ULONG cswp) {
  if (!pswp) return FALSE;
  BOOL ok = TRUE;
  for (ULONG i = 0; i < cswp; ++i) {
    const SWP& s = pswp[i];
    if (!WinSetWindowPos(s.hwnd, s.hwndInsertBehind, s.x, s.y, s.cx, s.cy, s.fl)) ok = FALSE;
  }
  return ok;
}

BOOL WinQueryWindowPos(HWND hwnd, SWP* pswp) {
  Window* w = Win(hwnd);
  if (!w || !pswp) return FALSE;
  *pswp = SWP{};
  pswp->x = w->x;
  pswp->y = w->y;
  pswp->cx = w->cx;
  pswp->cy = w->cy;
  pswp->hwnd = hwnd;
  pswp->fl = (w->style & WS_VISIBLE) ? SWP_SHOW : SWP_HIDE;
  if (w->style & WS_MINIMIZED) pswp->fl |= SWP_MINIMIZE;
  if (w->style & WS_MAXIMIZED) pswp->fl |= SWP_MAXIMIZE;
  HWND above = WinQueryWindow(hwnd, QW_PREV);
  pswp->hwndInsertBehind = above ? above : HWND_TOP;
  return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, RECTL* prcl) {
  Window* w = Win(hwnd);
  if (!w || !prcl) return FALSE;
  *prcl = RECTL{0, 0, w->cx, w->cy};
  return TRUE;
}

}  // namespace pm
