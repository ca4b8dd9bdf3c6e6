// Presentation spaces of windows and of the screen: what the graphics engine draws on, clipped
// to the window's visible area and, while painting, to its update region.
#include "pm/gpi.h"
#include "gpi/target.h"
#include "win/internal.h"

namespace pm {

using namespace detail;

namespace {

void FillTarget(DrawTarget& t, const Window* w, const Region& clip) {
  WmState& s = Wm();
  t.surface = s.screen;
  POINTL o = ScreenOrigin(w);
  t.originX = o.x;
  t.originY = s.screenH - 1 - o.y;
  t.width = w->cx;
  t.height = w->cy;
  t.clip.clear();
  t.clip.reserve(clip.rects().size());
  for (const IRect& r : clip.rects()) t.clip.push_back(DeviceRect{r.x0, r.y0, r.x1, r.y1});
  t.changed = [](const DeviceRect& r) { ScreenChanged(IRect{r.x0, r.y0, r.x1, r.y1}); };
}

HPS MakeSpace(HWND hwnd, TargetResolver resolver) {
  if (Wm().habs.empty()) return 0;
  HPS hps = CreateTargetPS(Wm().habs.front(), hwnd, std::move(resolver));
  if (hps) Wm().spaces[hps] = hwnd;
  return hps;
}

}  // namespace

HPS WinGetPS(HWND hwnd) {
  if (!WmActive() || !Win(hwnd)) return 0;
  return MakeSpace(hwnd, [hwnd](DrawTarget& t) {
    const Window* w = Win(hwnd);
    if (!w) return false;
    static const Region nothing;
    FillTarget(t, w, UpdateSuppressed(w) ? nothing : PaintRegion(w));
    return true;
  });
}

HPS WinGetScreenPS(HWND) {
  if (!WmActive()) return 0;
  return MakeSpace(HWND_DESKTOP, [](DrawTarget& t) {
    WmState& s = Wm();
    FillTarget(t, Desktop(), Region(IRect{0, 0, s.screenW, s.screenH}));
    return true;
  });
}

BOOL WinReleasePS(HPS hps) {
  if (!WmActive()) return FALSE;
  auto it = Wm().spaces.find(hps);
  if (it == Wm().spaces.end()) return FALSE;
  Wm().spaces.erase(it);
  DestroyTargetPS(hps);
  return TRUE;
}

HPS WinBeginPaint(HWND hwnd, HPS, RECTL* prclPaint) {
  Window* w = Win(hwnd);
  if (!w) return 0;
  Region update = w->update;
  update.intersect(IRect{0, 0, w->cx, w->cy});
  w->update.clear();
  ++w->paintBegun;
  IRect b = update.bounds();
  if (prclPaint) *prclPaint = RECTL{b.x0, b.y0, b.x1, b.y1};
  // A window that does not clip its children paints over them: whatever it is about to paint
  // the children paint again afterwards, even where their own update regions moved on since
  // (a child scrolled after its parent was invalidated).
  if (!(w->style & WS_CLIPCHILDREN))
    for (HWND c : w->children)
      if (Window* cw = Win(c))
        for (const IRect& r : update.rects()) InvalidateWindowRect(cw, r.offset(-cw->x, -cw->y), false);
  return MakeSpace(hwnd, [hwnd, update](DrawTarget& t) {
    const Window* win = Win(hwnd);
    if (!win) return false;
    Region clip;
    if (!UpdateSuppressed(win)) {
      // The update region was taken in window coordinates, so a window that moves while it
      // paints still paints the right pixels.
      for (const IRect& r : update.rects()) clip.add(WindowToDevice(win, r));
      clip.intersect(PaintRegion(win));
    }
    FillTarget(t, win, clip);
    return true;
  });
}

BOOL WinEndPaint(HPS hps) { return WinReleasePS(hps); }

BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor) {
  if (!prcl) return FALSE;
  if (prcl->xRight <= prcl->xLeft || prcl->yTop <= prcl->yBottom) return TRUE;
  // A box includes both corners, a RECTL excludes its right and top edges.
  LONG saved = GpiSavePS(hps);
  if (saved == GPI_ERROR) return FALSE;
  GpiSetColor(hps, lColor);
  GpiSetMix(hps, FM_OVERPAINT);
  GpiSetPattern(hps, PATSYM_SOLID);
  POINTL a{prcl->xLeft, prcl->yBottom};
  POINTL b{prcl->xRight - 1, prcl->yTop - 1};
  GpiMove(hps, &a);
  LONG ok = GpiBox(hps, DRO_FILL, &b, 0, 0);
  GpiRestorePS(hps, saved);
  return ok != GPI_ERROR ? TRUE : FALSE;
}

}  // namespace pm
