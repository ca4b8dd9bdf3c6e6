// Scrolling a window: its visible pixels move, the pending update region moves with them, and
// what is uncovered becomes invalid; optionally the child windows move along.
#include <cstring>
#include <vector>

#include "win/internal.h"

namespace pm {

using namespace detail;

namespace {

// Copies the pixels of `dest` (device rectangles) from `dest` shifted back by (dx, dy), through a
// copy of the source so overlapping moves do not smear.
void MovePixels(const Region& dest, int dx, int dy) {
  if (dest.empty()) return;
  cairo_surface_t* screen = Wm().screen;
  cairo_surface_flush(screen);
  unsigned char* data = cairo_image_surface_get_data(screen);
  int stride = cairo_image_surface_get_stride(screen);
  IRect src = dest.bounds().offset(-dx, -dy);
  int w = src.x1 - src.x0, h = src.y1 - src.y0;
  std::vector<std::uint32_t> copy(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(&copy[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)],
                data + (src.y0 + y) * stride + src.x0 * 4, static_cast<std::size_t>(w) * 4);
  for (const IRect& r : dest.rects()) {
    for (int y = r.y0; y < r.y1; ++y) {
      int sy = y - dy - src.y0, sx = r.x0 - dx - src.x0;
      std::memcpy(data + y * stride + r.x0 * 4,
                  &copy[static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) +
                        static_cast<std::size_t>(sx)],
                  static_cast<std::size_t>(r.x1 - r.x0) * 4);
    }
    ScreenChanged(r);
  }
  cairo_surface_mark_dirty(screen);
}

IRect FromRectl(const RECTL& r) { return IRect{r.xLeft, r.yBottom, r.xRight, r.yTop}; }

// Moves the children inside prclScroll (all without one) by (dx, dy) in one change, so a page
// with hundreds of form controls is not exposed control by control. Moved children paint
// again; each hears WM_MOVE.
void MoveChildren(Window* w, LONG dx, LONG dy, const RECTL* prclScroll) {
  std::vector<HWND> moving;
  for (HWND c : w->children) {
    Window* cw = Win(c);
    if (!cw) continue;
    IRect cr{cw->x, cw->y, cw->x + cw->cx, cw->y + cw->cy};
    if (prclScroll && cr.intersect(FromRectl(*prclScroll)).empty()) continue;
    moving.push_back(c);
  }
  if (moving.empty()) return;
  WithExposure(moving, [&] {
    GeometryChanged();
    for (HWND c : moving) {
      Window* cw = Win(c);
      cw->x += dx;
      cw->y += dy;
    }
  });
  for (HWND c : moving)
    if (Window* cw = Win(c)) InvalidateWindowRect(cw, IRect{0, 0, cw->cx, cw->cy}, true);
  for (HWND c : moving) NotifyMoves(c);
}

}  // namespace

LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, const RECTL* prclScroll, const RECTL* prclClip,
                     HRGN hrgnUpdate, RECTL* prclUpdate, ULONG fsScroll) {
  Window* w = Win(hwnd);
  if (!w || hrgnUpdate) return 0;
  IRect area{0, 0, w->cx, w->cy};
  if (prclScroll) area = area.intersect(FromRectl(*prclScroll));
  if (prclClip) area = area.intersect(FromRectl(*prclClip));

  // Pixels move only where the window shows itself (never its children's pixels) and stay
  // inside the area; in device coordinates y runs the other way.
  Region moved;
  if (!area.empty() && !UpdateSuppressed(w) && (dx || dy)) {
    Region vis = VisibleRegion(w, true);
    vis.intersect(WindowToDevice(w, area));
    moved = vis;
    moved.offset(dx, -dy);
    moved.intersect(vis);
    MovePixels(moved, dx, -dy);
  }

  // The pending update region inside the area moves with the pixels.
  Region inside = w->update;
  inside.intersect(area);
  w->update.subtract(area);
  inside.offset(dx, dy);
  inside.intersect(area);
  w->update.add(inside);

  Region uncovered(area);
  for (const IRect& r : moved.rects()) uncovered.subtract(DeviceToWindow(w, r));
  if (fsScroll & SW_INVALIDATERGN)
    for (const IRect& r : uncovered.rects()) InvalidateWindowRect(w, r, false);
  if (prclUpdate) {
    IRect b = uncovered.bounds();
    *prclUpdate = RECTL{b.x0, b.y0, b.x1, b.y1};
  }
  LONG complexity = uncovered.empty() ? 1 : uncovered.rects().size() == 1 ? 2 : 3;

  if (fsScroll & SW_SCROLLCHILDREN) MoveChildren(w, dx, dy, prclScroll);
  return complexity;
}

}  // namespace pm
