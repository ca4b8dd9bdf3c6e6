// Boxes, full arcs, areas, erasing, reading pels and the clip rectangle.
#include <algorithm>
#include <cmath>

#include "gpi/draw.h"
#include "gpi/raster.h"

namespace pm {
namespace {

using gpi::DevPoint;
using gpi::DeviceRect;
using gpi::FindPS;
using gpi::PresentationSpace;

// Draws a (rounded) box in pixels: the interior in the area attributes and pattern, the
// outline in the line attributes. With both, the interior excludes the outline pixels.
// A box with square corners: the interior is the box less `pen` pixels all round, the outline
// the rest (bands along the top and bottom, pieces of the sides between them), each painted
// row by row.
void RasterSquareBox(PresentationSpace& ps, gpi::Canvas& canvas, const gpi::RoundBox& box, int pen, bool fill,
                     bool outline) {
  // Without an outline the interior is the whole box; with one it shrinks by the pen on each side.
  const DeviceRect all = box.bounds();
  DeviceRect inner = all;
  if (outline) {
    // RoundBox includes its right and bottom pixels while DeviceRect excludes them, hence the + 1.
    // Columns 0 to 9 with pen 1 give an interior from 1 up to but not including 9, that is columns
    // 1 to 8.
    inner = DeviceRect{gpi::ClampCoord(box.left + pen), gpi::ClampCoord(box.top + pen),
                       gpi::ClampCoord(box.right + 1 - pen), gpi::ClampCoord(box.bottom + 1 - pen)};
    if (inner.empty()) inner = DeviceRect{};
  }
  if (fill) gpi::PaintRect(canvas, inner, gpi::MakeInk(ps, ps.state.area, ps.state.pattern));
  if (!outline) return;
  const gpi::Ink line = gpi::MakeInk(ps, ps.state.line);
  // A box too thin to have an interior is all outline, for example one 3 pixels wide with pen 2.
  if (inner.empty()) {
    gpi::PaintRect(canvas, all, line);
    return;
  }
  // The top and bottom bands take the corners and the side pieces lie between them, so the four do
  // not overlap and no outline pixel is painted twice.
  gpi::PaintRect(canvas, DeviceRect{all.x0, all.y0, all.x1, inner.y0}, line);
  gpi::PaintRect(canvas, DeviceRect{all.x0, inner.y1, all.x1, all.y1}, line);
  gpi::PaintRect(canvas, DeviceRect{all.x0, inner.y0, inner.x0, inner.y1}, line);
  gpi::PaintRect(canvas, DeviceRect{inner.x1, inner.y0, all.x1, inner.y1}, line);
}

// Paints a box on a pixel canvas. If either rounding is 0 the corners are square and the cheaper
// row fills are used; otherwise the parts go through masks.
void RasterBox(PresentationSpace& ps, gpi::Canvas& canvas, const gpi::RoundBox& box, LONG control) {
  const bool fill = control == DRO_FILL || control == DRO_OUTLINEFILL;
  const bool outline = control == DRO_OUTLINE || control == DRO_OUTLINEFILL;
  const DeviceRect area = gpi::Intersect(box.bounds(), canvas.bounds());
  if (area.empty()) return;
  const int pen = gpi::PenPixels(ps.state.lineWidth);
  if (box.hRound <= 0 || box.vRound <= 0) {
    RasterSquareBox(ps, canvas, box, pen, fill, outline);
    return;
  }
  // A part that was not asked for gets an empty mask here and a null pointer below, so no work is
  // spent on it.
  gpi::Mask inside(fill ? area : DeviceRect{});
  gpi::Mask edge(outline ? area : DeviceRect{});
  gpi::RasterBox(box, pen, fill ? &inside : nullptr, outline ? &edge : nullptr);
  if (fill && outline) {
    for (int y = area.y0; y < area.y1; ++y) {
      for (int x = area.x0; x < area.x1; ++x) {
        // Outline pixels are taken out of the interior so that each pixel is painted by one of the
        // two inks; otherwise a mix would act on the outline twice.
        if (edge.at(x, y) != 0) inside.clear(x, y);
      }
    }
  }
  if (fill) gpi::PaintMask(canvas, inside, gpi::MakeInk(ps, ps.state.area, ps.state.pattern));
  if (outline) gpi::PaintMask(canvas, edge, gpi::MakeInk(ps, ps.state.line));
}

// Draws the box that `boxOf(target)` gives on whatever the space draws on.
template <typename BoxOf>
void DrawBox(PresentationSpace& ps, LONG control, BoxOf&& boxOf) {
  gpi::Draw(
      ps, [&](gpi::Canvas& canvas, const gpi::DrawTarget& target) { RasterBox(ps, canvas, boxOf(target), control); },
      [&](gpi::VectorCanvas& canvas, const gpi::DrawTarget& target) {
        const gpi::Ink fill = gpi::MakeInk(ps, ps.state.area, ps.state.pattern);
        const gpi::Ink line = gpi::MakeInk(ps, ps.state.line);
        // A null ink stands for a part to leave out: DRO_OUTLINE passes no fill and DRO_FILL no
        // line. The other two cases of each pass theirs.
        gpi::VectorBox(canvas, boxOf(target), gpi::PenPixels(ps.state.lineWidth),
                       control == DRO_OUTLINE ? nullptr : &fill, control == DRO_FILL ? nullptr : &line);
      });
}

// One range check is enough if DRO_FILL, DRO_OUTLINE and DRO_OUTLINEFILL are consecutive values in
// that order.
bool ValidControl(LONG control) { return control >= DRO_FILL && control <= DRO_OUTLINEFILL; }

}  // namespace

// The box runs from the current position to the given point, and the current position is not
// moved.
LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pptlPoint == nullptr || !ValidControl(lControl) || lHRound < 0 || lVRound < 0) {
    return GPI_ERROR;
  }
  // The box is worked out inside the callback because device coordinates depend on the origin of
  // the target being drawn on.
  DrawBox(*ps, lControl, [&](const gpi::DrawTarget& target) {
    const DevPoint a = gpi::ToDevice(*ps, target, ps->state.current);
    const DevPoint b = gpi::ToDevice(*ps, target, *pptlPoint);
    gpi::RoundBox box;
    // The corners may come in either order. They are sorted after the conversion, since page y and
    // device rows run in opposite directions.
    box.left = std::min(a.x, b.x);
    box.right = std::max(a.x, b.x);
    box.top = std::min(a.y, b.y);
    box.bottom = std::max(a.y, b.y);
    box.hRound = gpi::ToPixelsX(*ps, lHRound);
    box.vRound = gpi::ToPixelsY(*ps, lVRound);
    return box;
  });
  return GPI_OK;
}

BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* parcpArcParams) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || parcpArcParams == nullptr) return FALSE;
  ps->state.arc = *parcpArcParams;
  return TRUE;
}

BOOL GpiQueryArcParams(HPS hps, ARCPARAMS* parcpArcParams) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || parcpArcParams == nullptr) return FALSE;
  *parcpArcParams = ps->state.arc;
  return TRUE;
}

// Draws an ellipse round the current position, using only lP and lQ of the arc parameters as its
// half axes. It does so as a box whose corners are rounded all the way.
LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidControl(lControl) || fxMultiplier < 0) return GPI_ERROR;
  DrawBox(*ps, lControl, [&](const gpi::DrawTarget& target) {
    const DevPoint c = gpi::ToDevice(*ps, target, ps->state.current);
    // The multiplier is 16.16 fixed point: 131072 is 2.0, so an lP of 10 gives a radius of 20
    // units.
    const double m = fxMultiplier / 65536.0;
    // Arc parameters may be negative; only their size matters here.
    const long long rx = std::llabs(gpi::ToPixelsX(*ps, std::llround(ps->state.arc.lP * m)));
    const long long ry = std::llabs(gpi::ToPixelsY(*ps, std::llround(ps->state.arc.lQ * m)));
    // The rounding diameters are twice the radii, so the corners meet and no straight side
    // remains. The box is 2 * rx + 1 pixels wide with the centre in the middle column. A radius
    // that rounds to 0 gives a rounding of 0 and so a square box.
    return gpi::RoundBox{c.x - rx, c.y - ry, c.x + rx, c.y + ry, 2 * rx, 2 * ry};
  });
  return GPI_OK;
}

// Areas do not nest. From here until GpiEndArea, GpiMove opens figures and GpiLine and GpiPolyLine
// add points to them instead of drawing.
BOOL GpiBeginArea(HPS hps, ULONG flOptions) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || ps->inArea) return FALSE;
  ps->inArea = true;
  ps->areaOptions = flOptions;
  ps->figures.clear();
  return TRUE;
}

LONG GpiEndArea(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ps->inArea) return GPI_ERROR;
  ps->inArea = false;
  std::vector<std::vector<POINTL>> figures;
  // The swap takes the figures out and leaves the space with an empty list, ready for the next
  // area.
  figures.swap(ps->figures);
  // Colours, pattern and pen are those in force now, at the end of the area, and not those at
  // GpiBeginArea.
  const gpi::Ink fill = gpi::MakeInk(*ps, ps->state.area, ps->state.pattern);
  const gpi::Ink line = gpi::MakeInk(*ps, ps->state.line);
  const bool winding = (ps->areaOptions & BA_WINDING) != 0;
  const bool boundary = (ps->areaOptions & BA_BOUNDARY) != 0;
  const int pen = gpi::PenPixels(ps->state.lineWidth);
  auto devicePolygons = [&](const gpi::DrawTarget& target) {
    std::vector<std::vector<DevPoint>> dev;
    for (const auto& fig : figures) {
      // A figure of one point comes from a GpiMove with no line after it and encloses nothing.
      if (fig.size() < 2) continue;
      dev.emplace_back();
      for (const POINTL& p : fig) dev.back().push_back(gpi::ToDevice(*ps, target, p));
    }
    return dev;
  };
  gpi::Draw(
      *ps,
      [&](gpi::Canvas& canvas, const gpi::DrawTarget& target) {
        const std::vector<std::vector<DevPoint>> dev = devicePolygons(target);
        DeviceRect box;
        for (const auto& fig : dev) {
          for (const DevPoint& p : fig) box = gpi::Union(box, gpi::LineBounds(p, p, 1));
        }
        if (dev.empty()) return;
        const DeviceRect area = gpi::Intersect(box, canvas.bounds());
        gpi::Mask inside(area);
        gpi::RasterPolygons(inside, dev, winding);
        // The interior is painted before the boundary, so the boundary lies on top where they
        // share pixels.
        gpi::PaintMask(canvas, inside, fill);
        if (!boundary) return;
        gpi::Mask edge(area);
        for (const auto& fig : dev) {
          for (std::size_t i = 0; i < fig.size(); ++i) {
            // The modulo closes the figure: with three points the edges are 0-1, 1-2 and 2-0. The
            // line-type pattern starts at 0 on each edge.
            gpi::RasterLine(edge, fig[i], fig[(i + 1) % fig.size()], pen, gpi::LinePattern(ps->state.lineType), 0);
          }
        }
        gpi::PaintMask(canvas, edge, line);
      },
      [&](gpi::VectorCanvas& canvas, const gpi::DrawTarget& target) {
        std::vector<std::vector<DevPoint>> dev = devicePolygons(target);
        if (dev.empty()) return;
        gpi::VectorPolygons(canvas, dev, winding, fill);
        if (!boundary) return;
        for (auto& fig : dev) {
          // Repeating the first point closes the outline. This changes the list, so it happens
          // after the fill has used it. Here the whole figure is one polyline, with the pattern
          // starting at 0 once.
          fig.push_back(fig.front());
          gpi::VectorPolyline(canvas, fig, pen, gpi::LinePattern(ps->state.lineType), 0, line);
        }
      });
  return GPI_OK;
}

BOOL GpiErase(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return FALSE;
  gpi::Ink white;
  const gpi::ColorTable& t = ps->state.colors;
  // In RGB mode the background is plain white; otherwise it comes from the space's colour table,
  // so a loaded table can change what erasing paints.
  white.fg = t.rgb ? 0xFFFFFF : gpi::ResolveColor(t, CLR_BACKGROUND, true);
  gpi::Draw(
      *ps,
      [&](gpi::Canvas& canvas, const gpi::DrawTarget&) {
        gpi::PaintRect(canvas, canvas.bounds(), white);
      },
      [&](gpi::VectorCanvas& canvas, const gpi::DrawTarget&) { gpi::VectorRect(canvas, canvas.bounds(), white); });
  return TRUE;
}

LONG GpiQueryPel(HPS hps, const POINTL* pptlPoint) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pptlPoint == nullptr) return GPI_ALTERROR;
  gpi::DrawTarget target;
  if (!gpi::ResolveTarget(*ps, target)) return GPI_ALTERROR;
  gpi::Canvas canvas(target, nullptr);
  const DevPoint d = gpi::ToDevice(*ps, target, *pptlPoint);
  // The test is made on the 64-bit values, before the casts to int below could turn a far-away
  // point into one on the canvas. A point outside is an error, not a colour.
  if (d.x < 0 || d.y < 0 || d.x >= canvas.width() || d.y >= canvas.height()) return GPI_ALTERROR;
  const gpi::Rgb c = canvas.pixel(static_cast<int>(d.x), static_cast<int>(d.y));
  // The pixel's RGB value goes through GpiQueryColorIndex, so the caller gets that function's
  // answer for the colour and not the raw pixel.
  return GpiQueryColorIndex(hps, 0, static_cast<LONG>(c));
}

LONG GpiIntersectClipRectangle(HPS hps, const RECTL* prclRectangle) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || prclRectangle == nullptr) return RGN_ERROR;
  RECTL r = *prclRectangle;
  if (ps->state.clip) {
    const RECTL& c = *ps->state.clip;
    // The clip can only shrink: 0 to 100 intersected with 50 to 150 leaves 50 to 100.
    r = RECTL{std::max(r.xLeft, c.xLeft), std::max(r.yBottom, c.yBottom), std::min(r.xRight, c.xRight),
              std::min(r.yTop, c.yTop)};
  }
  // An empty result is stored as a zero rectangle and stays set, so it clips everything instead of
  // lifting the clip. Any further intersection with it is empty again, until
  // GpiResetClipRectangle.
  if (r.xLeft >= r.xRight || r.yBottom >= r.yTop) r = RECTL{0, 0, 0, 0};
  ps->state.clip = r;
  // Testing x alone is enough, because an empty result has just been made zero in both directions.
  return r.xLeft >= r.xRight ? RGN_NULL : RGN_RECT;
}

LONG GpiResetClipRectangle(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return RGN_ERROR;
  ps->state.clip.reset();
  return RGN_RECT;
}

// Reports the clip as it is set, without cutting it to the device. With no clip the answer is the
// whole target in page units from (0, 0), or a zero rectangle and RGN_NULL when the space draws
// nowhere.
LONG GpiQueryClipBox(HPS hps, RECTL* prclBound) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || prclBound == nullptr) return RGN_ERROR;
  if (ps->state.clip) {
    *prclBound = *ps->state.clip;
  } else {
    gpi::DrawTarget target;
    if (!gpi::ResolveTarget(*ps, target)) {
      *prclBound = RECTL{};
      return RGN_NULL;
    }
    *prclBound = RECTL{0, 0, static_cast<LONG>(std::lround(target.width / gpi::PageScaleX(*ps))),
                       static_cast<LONG>(std::lround(target.height / gpi::PageScaleY(*ps)))};
  }
  return prclBound->xLeft >= prclBound->xRight || prclBound->yBottom >= prclBound->yTop ? RGN_NULL : RGN_RECT;
}

}  // namespace pm
