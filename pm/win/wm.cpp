/*
 * Holds the one window-manager state, and the lookups and coordinate conversions built on it. The
 * state comes into being on the first Wm() call, but counts as active only once it has a screen.
 * Windows name each other by handle, and Win() turns a handle into its record or null, so a
 * destroyed window shows up at the next lookup.
 */
#include "win/wm.h"

#include "win/script.h"

namespace pm::detail {

namespace {
std::unique_ptr<WmState> g_state;
}

WmState::~WmState() {
  for (auto& [h, p] : pointers)
    if (p->image) cairo_surface_destroy(p->image);
  delete script;
  backend.reset();
  if (screen) cairo_surface_destroy(screen);
}

WmState& Wm() {
  if (!g_state) g_state = std::make_unique<WmState>();
  return *g_state;
}

void ResetWm() { g_state.reset(); }

bool WmActive() { return g_state && g_state->screen; }

void GeometryChanged() {
  if (g_state) ++g_state->geometryEpoch;
}

Window* Win(HWND hwnd) {
  if (!g_state || hwnd == 0) return nullptr;
  auto it = g_state->windows.find(hwnd);
  return it == g_state->windows.end() ? nullptr : it->second.get();
}

Window* Desktop() { return Win(HWND_DESKTOP); }

bool IsDesktop(const Window* w) { return w && w->hwnd == HWND_DESKTOP; }

POINTL ScreenOrigin(const Window* w) {
  POINTL p;
  while (w && !IsDesktop(w) && w->hwnd != HWND_OBJECT) {
    p.x += w->x;
    p.y += w->y;
    w = Win(w->parent);
  }
  return p;
}

IRect DeviceRectOf(const Window* w) {
  return WindowToDevice(w, IRect{0, 0, w->cx, w->cy});
}

IRect WindowToDevice(const Window* w, const IRect& r) {
  POINTL o = ScreenOrigin(w);
  int h = Wm().screenH;
  // Flipping the axis swaps the edges: on a 768-row screen, a window at y 100 and 50 high gets
  // device rows 618 to 668.
  return IRect{o.x + r.x0, h - (o.y + r.y1), o.x + r.x1, h - (o.y + r.y0)};
}

IRect DeviceToWindow(const Window* w, const IRect& r) {
  POINTL o = ScreenOrigin(w);
  int h = Wm().screenH;
  return IRect{r.x0 - o.x, h - r.y1 - o.y, r.x1 - o.x, h - r.y0 - o.y};
}

MRESULT CallProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Window* w = Win(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, msg, mp1, mp2);
}

}  // namespace pm::detail
