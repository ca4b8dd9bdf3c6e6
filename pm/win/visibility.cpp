// Which pixels of the screen belong to which window, and invalidating what a change of the
// window tree uncovers.
#include <algorithm>

#include "win/internal.h"

namespace pm::detail {

bool IsShown(const Window* w) {
  for (; w; w = Win(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return false;
    if (IsDesktop(w)) return true;
  }
  return false;  // not under the desktop (an object window)
}

bool UpdateSuppressed(const Window* w) {
  HWND lock = Wm().lockWindow;
  for (; w; w = Win(w->parent))
    if (!w->updateEnabled || (lock && w->hwnd == lock)) return true;
  return false;
}

namespace {

// A window that covers what lies beneath it on the screen.
bool Covers(const Window* w) { return w && (w->style & WS_VISIBLE) && !(w->style & WS_SEETHROUGH); }

Region ComputeVisibleRegion(const Window* w, bool clipChildren) {
  if (!IsShown(w)) return {};
  IRect r = DeviceRectOf(w).intersect(IRect{0, 0, Wm().screenW, Wm().screenH});
  for (const Window* a = Win(w->parent); a && !IsDesktop(a); a = Win(a->parent))
    r = r.intersect(DeviceRectOf(a));
  Region reg(r);
  if (reg.empty()) return reg;
  // Siblings above this window and above each of its ancestors cover it, unless see-through.
  for (const Window* cur = w; cur && !IsDesktop(cur); cur = Win(cur->parent)) {
    const Window* p = Win(cur->parent);
    if (!p) break;
    for (HWND s : p->children) {
      if (s == cur->hwnd) break;
      if (const Window* sw = Win(s); Covers(sw)) reg.subtract(DeviceRectOf(sw));
    }
    if (reg.empty()) return reg;
  }
  if (clipChildren)
    for (HWND c : w->children)
      if (const Window* cw = Win(c); Covers(cw)) reg.subtract(DeviceRectOf(cw));
  return reg;
}

}  // namespace

const Region& VisibleRegion(const Window* w, bool clipChildren) {
  // Drawing asks for the region at every primitive; between geometry changes it stays the same.
  auto* m = const_cast<Window*>(w);
  int i = clipChildren ? 1 : 0;
  unsigned long long epoch = Wm().geometryEpoch;
  if (m->visEpoch[i] != epoch) {
    m->visCache[i] = ComputeVisibleRegion(w, clipChildren);
    m->visEpoch[i] = epoch;
  }
  return m->visCache[i];
}

const Region& PaintRegion(const Window* w) {
  // The desktop never paints over the windows on it.
  bool clip = IsDesktop(w) || (w->style & WS_CLIPCHILDREN);
  return VisibleRegion(w, clip);
}

namespace {

void ExposeIn(Window* w, const Region& area, const IRect& areaBounds) {
  if (!(w->style & WS_VISIBLE)) return;
  if (!IsDesktop(w) && DeviceRectOf(w).intersect(areaBounds).empty()) return;
  Region vis = PaintRegion(w);
  vis.intersect(area);
  for (const IRect& r : vis.rects()) w->update.add(DeviceToWindow(w, r));
  w->update.coarsen(32);
  std::vector<HWND> kids = w->children;
  for (HWND c : kids)
    if (Window* cw = Win(c)) ExposeIn(cw, area, areaBounds);
}

}  // namespace

void ExposeDeviceArea(const Region& area) {
  if (area.empty() || !Desktop()) return;
  ExposeIn(Desktop(), area, area.bounds());
}

void WithExposure(const std::vector<HWND>& windows, const std::function<void()>& change,
                  bool exposeOnlyLost) {
  auto covered = [&] {
    Region r;
    for (HWND h : windows)
      if (const Window* w = Win(h)) r.add(VisibleRegion(w, false));
    return r;
  };
  Region before = covered();
  change();
  Region after = covered();
  // See-through windows now above a changed window must draw over it again (a window lowered
  // below one keeps its pixels, but they belong under the see-through one's drawing now).
  for (HWND h : windows)
    if (const Window* w = Win(h); w && !after.empty())
      InvalidateSeeThroughAbove(w, VisibleRegion(w, false).bounds());
  // Pixels that changed owner: what the windows no longer cover goes to the windows beneath,
  // what they now cover to them and their descendants.
  Region lost = before;
  lost.subtract(after);
  if (!exposeOnlyLost) {
    Region gained = after;
    gained.subtract(before);
    lost.add(gained);
  }
  ExposeDeviceArea(lost);
}

void WithExposure(Window* w, const std::function<void()>& change, bool exposeOnlyLost) {
  WithExposure(std::vector<HWND>{w->hwnd}, change, exposeOnlyLost);
}

}  // namespace pm::detail
