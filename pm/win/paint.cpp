// Update regions: invalidation, validation, synchronous update and window-update locking.
#include "win/internal.h"

namespace pm {

using namespace detail;

namespace detail {

namespace {

void Invalidate(Window* w, const IRect& r, bool includeChildren, bool fromParent);

// Invalidates the part of `device` where the see-through window h shows.
void RedrawSeeThrough(HWND h, const IRect& device) {
  Window* x = Win(h);
  if (!x || !(x->style & WS_VISIBLE) || !(x->style & WS_SEETHROUGH)) return;
  IRect d = device.intersect(DeviceRectOf(x));
  if (!d.empty()) Invalidate(x, DeviceToWindow(x, d), false, true);
}

}  // namespace

void InvalidateSeeThroughAbove(const Window* w, const IRect& device) {
  for (const Window* cur = w; cur && !IsDesktop(cur); cur = Win(cur->parent)) {
    const Window* p = Win(cur->parent);
    if (!p) break;
    // Invalidating changes no window tree, so the list can be walked as it is.
    for (HWND h : p->children) {
      if (h == cur->hwnd) break;
      RedrawSeeThrough(h, device);
    }
  }
}

namespace {

// See-through windows paint after the windows they show through: what w paints again in
// `device` they must draw on top again. Those are the see-through siblings above w and above its
// ancestors, and, when w clips its children (so does not invalidate them all), its see-through
// children. When the parent invalidates all its children, the siblings come along anyway.
void InvalidateSeeThroughOver(const Window* w, const IRect& device, bool fromParent) {
  if (w->style & WS_CLIPCHILDREN) {
    std::vector<HWND> kids = w->children;
    for (HWND h : kids) RedrawSeeThrough(h, device);
  }
  if (!fromParent) InvalidateSeeThroughAbove(w, device);
}

void Invalidate(Window* w, const IRect& r, bool includeChildren, bool fromParent) {
  if (!(w->style & WS_VISIBLE)) return;
  IRect c = r.intersect(IRect{0, 0, w->cx, w->cy});
  if (c.empty()) return;
  w->update.add(c);
  w->update.coarsen(32);
  // A parent that does not clip its children paints over them, so they must paint again after it.
  if (includeChildren || !(w->style & WS_CLIPCHILDREN)) {
    std::vector<HWND> kids = w->children;
    for (HWND h : kids)
      if (Window* k = Win(h)) Invalidate(k, c.offset(-k->x, -k->y), includeChildren, true);
  }
  InvalidateSeeThroughOver(w, WindowToDevice(w, c), fromParent);
}

}  // namespace

void InvalidateWindowRect(Window* w, const IRect& r, bool includeChildren) {
  Invalidate(w, r, includeChildren, false);
}

namespace {

HWND FindInvalidIn(Window* w) {
  if (!(w->style & WS_VISIBLE)) return 0;
  if (!w->update.empty() && !UpdateSuppressed(w)) return w->hwnd;
  // Lower siblings first, so that windows on top paint last.
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (Window* c = Win(*it))
      if (HWND h = FindInvalidIn(c)) return h;
  return 0;
}

void CollectInvalid(Window* w, std::vector<HWND>& out) {
  if (!(w->style & WS_VISIBLE)) return;
  if (!w->update.empty() && !UpdateSuppressed(w)) out.push_back(w->hwnd);
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (Window* c = Win(*it)) CollectInvalid(c, out);
}

}  // namespace

HWND FindInvalidWindow(HWND hwndFilter) {
  Window* root = hwndFilter ? Win(hwndFilter) : Desktop();
  if (!root || !IsShown(root)) return 0;
  return FindInvalidIn(root);
}

void SendPaint(HWND hwnd) {
  Window* w = Win(hwnd);
  if (!w) return;
  // A window may be painted again from inside its own WM_PAINT (WinUpdateWindow there).
  int outerBegun = w->paintBegun;
  w->paintBegun = 0;
  CallProc(hwnd, WM_PAINT, 0, 0);
  if (Window* after = Win(hwnd)) {
    // A procedure that ignored WM_PAINT would otherwise get it again at every idle point.
    if (after->paintBegun == 0) after->update.clear();
    after->paintBegun = outerBegun;
  }
}

void PaintEverythingPending() {
  // A paint may invalidate other windows (a layout that adds a scroll bar); a window that
  // invalidates itself at every paint ends the passes after a few.
  for (int pass = 0; pass < 8 && FindInvalidWindow(0); ++pass) WinUpdateWindow(HWND_DESKTOP);
}

}  // namespace detail

BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren) {
  Window* w = Win(hwnd);
  if (!w) return FALSE;
  IRect r = prcl ? IRect{prcl->xLeft, prcl->yBottom, prcl->xRight, prcl->yTop}
                 : IRect{0, 0, w->cx, w->cy};
  InvalidateWindowRect(w, r, fIncludeChildren != FALSE);
  return TRUE;
}

namespace {
void ValidateIn(Window* w, const IRect& r, bool includeChildren) {
  w->update.subtract(r);
  if (!includeChildren) return;
  for (HWND h : w->children)
    if (Window* k = Win(h)) ValidateIn(k, r.offset(-k->x, -k->y), true);
}
}  // namespace

BOOL WinValidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren) {
  Window* w = Win(hwnd);
  if (!w) return FALSE;
  IRect r = prcl ? IRect{prcl->xLeft, prcl->yBottom, prcl->xRight, prcl->yTop}
                 : IRect{0, 0, w->cx, w->cy};
  ValidateIn(w, r, fIncludeChildren != FALSE);
  return TRUE;
}

BOOL WinQueryUpdateRect(HWND hwnd, RECTL* prcl) {
  Window* w = Win(hwnd);
  if (!w) return FALSE;
  IRect b = w->update.bounds();
  if (prcl) *prcl = RECTL{b.x0, b.y0, b.x1, b.y1};
  return w->update.empty() ? FALSE : TRUE;
}

BOOL WinUpdateWindow(HWND hwnd) {
  Window* w = Win(hwnd);
  if (!w) return FALSE;
  if (!IsShown(w)) return TRUE;
  // One pass over the windows that are invalid now, in paint order; a window that invalidates
  // itself again while painting is painted at the next idle point, not in a loop here.
  std::vector<HWND> order;
  CollectInvalid(w, order);
  for (HWND h : order) {
    Window* x = Win(h);
    if (x && !x->update.empty() && IsShown(x) && !UpdateSuppressed(x)) SendPaint(h);
  }
  return TRUE;
}

BOOL WinLockWindowUpdate(HWND, HWND hwndLock) {
  WmState& s = Wm();
  if (hwndLock && !Win(hwndLock)) return FALSE;
  HWND old = s.lockWindow;
  if (old == hwndLock) return TRUE;
  s.lockWindow = hwndLock;
  // What was drawn (or not) while locked is shown again by a repaint.
  if (Window* o = Win(old)) InvalidateWindowRect(o, IRect{0, 0, o->cx, o->cy}, true);
  return TRUE;
}

BOOL WinEnableWindowUpdate(HWND hwnd, BOOL fEnable) {
  Window* w = Win(hwnd);
  if (!w) return FALSE;
  bool enable = fEnable != FALSE;
  if (w->updateEnabled == enable) return TRUE;
  w->updateEnabled = enable;
  if (enable) InvalidateWindowRect(w, IRect{0, 0, w->cx, w->cy}, true);
  return TRUE;
}

BOOL WinIsWindowShowing(HWND hwnd) {
  Window* w = Win(hwnd);
  return w && !VisibleRegion(w, false).empty() ? TRUE : FALSE;
}

}  // namespace pm
