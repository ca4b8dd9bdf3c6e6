// The window tree: parent, owner, z-order among siblings, and lookups in it.
#include <algorithm>

#include "win/internal.h"

namespace pm {

using namespace detail;

namespace detail {

// Keeps the parent and owner links and answers questions about them. A parent's children list is
// the z-order, front topmost and back lowest, so hit tests walk it forwards and QW_NEXT means one
// lower. Links are stored as handles and looked up with Win() at each step, so a window that has
// gone ends a walk or is skipped. Code here that changes a list calls GeometryChanged, as visible
// regions are cached between changes. WinSetParent and WinSetOwner refuse cycles, which keeps the
// upward walks finite.
bool IsAncestorOrSelf(HWND ancestor, HWND hwnd) {
  for (Window* w = Win(hwnd); w; w = Win(w->parent))
    if (w->hwnd == ancestor) return true;
  return false;
}

void CollectSubtree(const Window* w, std::vector<HWND>& out) {
  out.push_back(w->hwnd);
  for (HWND c : w->children)
    if (Window* cw = Win(c)) CollectSubtree(cw, out);
}

void UnlinkFromParent(Window* w) {
  GeometryChanged();
  if (Window* p = Win(w->parent)) {
    auto& ch = p->children;
    ch.erase(std::remove(ch.begin(), ch.end(), w->hwnd), ch.end());
    // The parent must not go on naming a window that is no longer its child.
    if (p->activeChild == w->hwnd) p->activeChild = 0;
  }
  w->parent = 0;
}

void LinkToParent(Window* w, Window* parent, HWND insertBehind) {
  GeometryChanged();
  w->parent = parent->hwnd;
  auto& ch = parent->children;
  if (insertBehind == HWND_BOTTOM) {
    ch.push_back(w->hwnd);
    return;
  }
  auto it = std::find(ch.begin(), ch.end(), insertBehind);
  // A sibling that is not found puts the window on top, whereas Reorder leaves the order alone in
  // that case.
  if (insertBehind == HWND_TOP || it == ch.end())
    ch.insert(ch.begin(), w->hwnd);
  else
    ch.insert(it + 1, w->hwnd);
}

void Reorder(Window* w, HWND insertBehind) {
  Window* p = Win(w->parent);
  if (!p || insertBehind == w->hwnd) return;
  if (insertBehind != HWND_TOP && insertBehind != HWND_BOTTOM) {
    Window* b = Win(insertBehind);
    if (!b || b->parent != p->hwnd) return;  // not a sibling: leave the order alone
  }
  GeometryChanged();
  auto& ch = p->children;
  ch.erase(std::remove(ch.begin(), ch.end(), w->hwnd), ch.end());
  if (insertBehind == HWND_TOP) {
    ch.insert(ch.begin(), w->hwnd);
  } else if (insertBehind == HWND_BOTTOM) {
    ch.push_back(w->hwnd);
  } else {
    // Searched only after w is erased, since erasing shifts positions: in A, B, C, moving A behind
    // C first leaves B, C and then gives B, C, A.
    auto it = std::find(ch.begin(), ch.end(), insertBehind);
    ch.insert(it + 1, w->hwnd);
  }
}

// A disabled ancestor disables everything below it; the desktop's own style is not looked at.
bool InputDisabled(const Window* w) {
  for (; w && !IsDesktop(w); w = Win(w->parent))
    if (w->style & WS_DISABLED) return true;
  return false;
}

namespace {

// The right and top edges are outside: x 10 with cx 5 covers 10 to 14, so adjoining windows do not
// both claim a point.
bool ContainsPoint(const Window* w, LONG x, LONG y) {
  return x >= w->x && x < w->x + w->cx && y >= w->y && y < w->y + w->cy;
}

// The child of `parent` under (x, y) in parent coordinates, skipping hidden and transparent ones.
Window* ChildAt(Window* parent, LONG x, LONG y) {
  // Copy: a WM_HITTEST handler may change the tree.
  std::vector<HWND> kids = parent->children;
  for (HWND h : kids) {
    Window* c = Win(h);
    if (!c || !(c->style & WS_VISIBLE) || !ContainsPoint(c, x, y)) continue;
    MRESULT ht = WinSendMsg(h, WM_HITTEST, MPFROM2SHORT(static_cast<SHORT>(x - c->x),
                                                       static_cast<SHORT>(y - c->y)), 0);
    // The handler may have destroyed the window, so the pointer from before the call cannot be
    // relied on.
    c = Win(h);
    if (!c) continue;
    if (static_cast<SHORT>(ht & 0xFFFF) == HT_TRANSPARENT) continue;
    return c;
  }
  return nullptr;
}

}  // namespace

// Goes down one level per turn, shifting the point into the found child's coordinates: (120, 90)
// over a child at (100, 50) becomes (20, 40). Where no child takes the point, the window reached
// so far is the answer, if need be the desktop itself.
HWND WindowUnderScreenPoint(POINTL pt) {
  Window* w = Desktop();
  if (!w) return 0;
  LONG x = pt.x, y = pt.y;
  while (Window* c = ChildAt(w, x, y)) {
    x -= c->x;
    y -= c->y;
    w = c;
  }
  return w->hwnd;
}

}  // namespace detail

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
  Window* w = Win(hwnd);
  if (!w) return 0;
  auto sibling = [&](int delta) -> HWND {
    Window* p = Win(w->parent);
    if (!p) return 0;
    auto it = std::find(p->children.begin(), p->children.end(), hwnd);
    if (it == p->children.end()) return 0;
    long i = (it - p->children.begin()) + delta;
    if (i < 0 || i >= static_cast<long>(p->children.size())) return 0;
    return p->children[static_cast<std::size_t>(i)];
  };
  switch (cmd) {
    case QW_NEXT: return sibling(1);
    case QW_PREV: return sibling(-1);
    case QW_TOP: return w->children.empty() ? 0 : w->children.front();
    case QW_BOTTOM: return w->children.empty() ? 0 : w->children.back();
    case QW_OWNER:
    case QW_FRAMEOWNER: return Win(w->owner) ? w->owner : 0;
    case QW_PARENT: return w->parent;
    case QW_NEXTTOP:
    case QW_PREVTOP: {
      // The next / previous top-level window in z-order, wrapping around.
      Window* d = Desktop();
      HWND top = hwnd;
      while (Window* t = Win(top)) {
        if (t->parent == HWND_DESKTOP) break;
        top = t->parent;
      }
      auto& ch = d->children;
      auto it = std::find(ch.begin(), ch.end(), top);
      // A window under the object window has no top-level ancestor in this list, and a lone one
      // has no neighbour; both give 0.
      if (it == ch.end() || ch.size() < 2) return 0;
      long n = static_cast<long>(ch.size());
      long i = (it - ch.begin()) + (cmd == QW_NEXTTOP ? 1 : -1);
      // Adding n before the remainder keeps the index from going negative: with 3 windows, the one
      // before index 0 is (-1 + 3) % 3 = 2.
      return ch[static_cast<std::size_t>((i + n) % n)];
    }
  }
  return 0;
}

BOOL WinIsChild(HWND hwnd, HWND hwndParent) {
  if (!Win(hwnd) || !Win(hwndParent)) return FALSE;
  return IsAncestorOrSelf(hwndParent, hwnd) ? TRUE : FALSE;
}

HWND WinWindowFromID(HWND hwndParent, ULONG id) {
  Window* p = Win(hwndParent);
  if (!p) return 0;
  // Direct children only; when ids repeat, the topmost wins.
  for (HWND c : p->children)
    if (Window* w = Win(c); w && w->id == id) return c;
  return 0;
}

BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner) {
  Window* w = Win(hwnd);
  if (!w || IsDesktop(w)) return FALSE;
  if (hwndNewOwner && !Win(hwndNewOwner)) return FALSE;
  // Keys nobody handles travel up the owner chain, so a cycle would never end.
  for (Window* o = Win(hwndNewOwner); o; o = Win(o->owner))
    if (o == w) return FALSE;
  w->owner = hwndNewOwner;
  return TRUE;
}

BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL fRedraw) {
  Window* w = Win(hwnd);
  Window* np = Win(hwndNewParent);
  if (!w || !np || IsDesktop(w) || hwnd == HWND_OBJECT) return FALSE;
  if (IsAncestorOrSelf(hwnd, hwndNewParent)) return FALSE;  // would make a cycle
  if (w->parent == hwndNewParent) return TRUE;
  // Taken before the move, because x and y are relative to the parent: they stay the same while
  // the place on the screen may change.
  POINTL before = ScreenOrigin(w);
  auto change = [&] {
    UnlinkFromParent(w);
    LinkToParent(w, np, HWND_TOP);
  };
  if (fRedraw) {
    WithExposure(w, change);
    // Its children moved on the screen with it; pixels are not carried along.
    POINTL after = ScreenOrigin(w);
    if (before.x != after.x || before.y != after.y)
      InvalidateWindowRect(w, IRect{0, 0, w->cx, w->cy}, true);
  } else {
    change();
  }
  NotifyMoves(hwnd);
  return TRUE;
}

BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, POINTL* pptl, LONG cwpt) {
  Window* from = Win(hwndFrom);
  Window* to = Win(hwndTo);
  if (!from || !to || (!pptl && cwpt > 0) || cwpt < 0) return FALSE;
  // Both origins are screen positions, so their difference converts the points: from (100, 50) to
  // (30, 20) adds (70, 30), turning (5, 5) into (75, 35).
  POINTL a = ScreenOrigin(from), b = ScreenOrigin(to);
  for (LONG i = 0; i < cwpt; ++i) {
    pptl[i].x += a.x - b.x;
    pptl[i].y += a.y - b.y;
  }
  return TRUE;
}

HWND WinWindowFromPoint(HWND hwndParent, const POINTL* pptl, BOOL fChildren) {
  Window* w = Win(hwndParent);
  if (!w || !pptl) return 0;
  LONG x = pptl->x, y = pptl->y;
  if (x < 0 || y < 0 || x >= w->cx || y >= w->cy) return 0;
  while (Window* c = ChildAt(w, x, y)) {
    x -= c->x;
    y -= c->y;
    w = c;
    if (!fChildren) break;
  }
  return w->hwnd;
}

HWND WinQueryDesktopWindow(HAB, HDC) { return HWND_DESKTOP; }
HWND WinQueryObjectWindow(HWND) { return HWND_OBJECT; }

BOOL WinIsWindow(HAB, HWND hwnd) {
  // Still TRUE while the window handles WM_DESTROY.
  return Win(hwnd) ? TRUE : FALSE;
}

BOOL WinIsWindowDestroying(HWND hwnd) {
  const Window* w = Win(hwnd);
  return w && w->destroying ? TRUE : FALSE;
}

}  // namespace pm
