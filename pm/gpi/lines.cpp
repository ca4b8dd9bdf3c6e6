// Current position, lines, polylines and single pels.
#include <cstdlib>
#include <vector>

#include "gpi/draw.h"
#include "gpi/raster.h"

namespace pm {
namespace {

using gpi::DevPoint;
using gpi::DeviceRect;
using gpi::FindPS;
using gpi::PresentationSpace;

// Draws the polyline current position -> pts[0] -> ... with the line attributes as one mask,
// so a pixel shared by two segments is drawn once.
LONG DrawPolyline(PresentationSpace& ps, const POINTL* pts, LONG count) {
  // Inside an area nothing is painted. The points join the last figure, which begins at the
  // current position if no GpiMove has opened one, and GpiEndArea fills the figures later. count
  // must be at least 1, because pts[count - 1] is read on both paths; GpiPolyLine returns early
  // for 0.
  if (ps.inArea) {
    if (ps.figures.empty()) ps.figures.push_back({ps.state.current});
    ps.figures.back().insert(ps.figures.back().end(), pts, pts + count);
    ps.state.current = pts[count - 1];
    return GPI_OK;
  }
  const int pen = gpi::PenPixels(ps.state.lineWidth);
  const std::vector<bool>& pattern = gpi::LinePattern(ps.state.lineType);
  // Both callbacks read this copy and write it back, and the state takes it over after Draw. If no
  // callback runs, the pattern position stays as it was.
  long long stylePos = ps.state.stylePos;
  const gpi::Ink ink = gpi::MakeInk(ps, ps.state.line);
  auto devicePoints = [&](const gpi::DrawTarget& target) {
    std::vector<DevPoint> dev;
    dev.push_back(gpi::ToDevice(ps, target, ps.state.current));
    for (LONG i = 0; i < count; ++i) dev.push_back(gpi::ToDevice(ps, target, pts[i]));
    return dev;
  };
  auto advance = [&](const std::vector<DevPoint>& dev) {
    long long pos = stylePos;
    for (std::size_t i = 1; i < dev.size(); ++i) {
      // A segment is as long as its larger extent: from (0, 0) to (10, 4) the pattern moves on by
      // 10. The shared end point is thus not counted twice where the next segment begins.
      pos += std::max(std::llabs(dev[i].x - dev[i - 1].x), std::llabs(dev[i].y - dev[i - 1].y));
    }
    return pos;
  };
  gpi::Draw(
      ps,
      [&](gpi::Canvas& canvas, const gpi::DrawTarget& target) {
        const std::vector<DevPoint> dev = devicePoints(target);
        DeviceRect box;
        for (std::size_t i = 1; i < dev.size(); ++i) box = gpi::Union(box, gpi::LineBounds(dev[i - 1], dev[i], pen));
        // Only a single segment may skip the mask. With more, the pixel at each joint would be
        // painted twice, which shows in mixes that depend on what is already there.
        if (dev.size() == 2 && pattern.empty() && (dev[0].x == dev[1].x || dev[0].y == dev[1].y)) {
          // One solid horizontal or vertical line: the pen's squares along it make a rectangle,
          // painted row by row (borders and rules of pages).
          const long long lo = (pen - 1) / 2;
          // DeviceRect leaves out its right and bottom edges. With pen 3, lo is 1, so a line from
          // x 10 to 20 at y 5 covers columns 9 to 21 and rows 4 to 6, that is {9, 4, 22, 7}.
          const DeviceRect r{gpi::ClampCoord(std::min(dev[0].x, dev[1].x) - lo),
                             gpi::ClampCoord(std::min(dev[0].y, dev[1].y) - lo),
                             gpi::ClampCoord(std::max(dev[0].x, dev[1].x) - lo + pen),
                             gpi::ClampCoord(std::max(dev[0].y, dev[1].y) - lo + pen)};
          gpi::PaintRect(canvas, r, ink);
          canvas.changed(box);
          stylePos = advance(dev);
          return;
        }
        // The mask is cut to the canvas, so a line reaching far outside it needs no more memory
        // than its visible part.
        gpi::Mask mask(gpi::Intersect(box, canvas.bounds()));
        long long pos = stylePos;
        for (std::size_t i = 1; i < dev.size(); ++i) {
          gpi::RasterLine(mask, dev[i - 1], dev[i], pen, pattern, pos);
          // This is the same step as in `advance`, so the next call goes on in the pattern exactly
          // where the last segment drawn here ended.
          pos += std::max(std::llabs(dev[i].x - dev[i - 1].x), std::llabs(dev[i].y - dev[i - 1].y));
        }
        gpi::PaintMask(canvas, mask, ink);
        stylePos = advance(dev);
      },
      [&](gpi::VectorCanvas& canvas, const gpi::DrawTarget& target) {
        const std::vector<DevPoint> dev = devicePoints(target);
        gpi::VectorPolyline(canvas, dev, pen, pattern, stylePos, ink);
        stylePos = advance(dev);
      });
  ps.state.stylePos = stylePos;
  ps.state.current = pts[count - 1];
  return GPI_OK;
}

}  // namespace

// Starts a new line: the line-type pattern begins again at 0, and inside an area a new figure is
// opened at the point while the earlier figures are kept.
BOOL GpiMove(HPS hps, const POINTL* pptlPoint) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pptlPoint == nullptr) return FALSE;
  ps->state.current = *pptlPoint;
  ps->state.stylePos = 0;
  if (ps->inArea) ps->figures.push_back({*pptlPoint});
  return TRUE;
}

BOOL GpiSetCurrentPosition(HPS hps, const POINTL* pptlPoint) { return GpiMove(hps, pptlPoint); }

BOOL GpiQueryCurrentPosition(HPS hps, POINTL* pptlPoint) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pptlPoint == nullptr) return FALSE;
  *pptlPoint = ps->state.current;
  return TRUE;
}

LONG GpiLine(HPS hps, const POINTL* pptlEndPoint) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pptlEndPoint == nullptr) return GPI_ERROR;
  return DrawPolyline(*ps, pptlEndPoint, 1);
}

LONG GpiPolyLine(HPS hps, LONG lCount, const POINTL* aptlPoints) {
  PresentationSpace* ps = FindPS(hps);
  // A null array is accepted when the count is 0; such a call succeeds and changes nothing.
  if (ps == nullptr || lCount < 0 || (lCount > 0 && aptlPoints == nullptr)) return GPI_ERROR;
  if (lCount == 0) return GPI_OK;
  return DrawPolyline(*ps, aptlPoints, lCount);
}

LONG GpiSetPel(HPS hps, const POINTL* pptlPoint) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pptlPoint == nullptr) return GPI_ERROR;
  // A pel takes the colour and mix of the line attributes. Neither the current position nor the
  // pattern position is moved by it.
  const gpi::Ink ink = gpi::MakeInk(*ps, ps->state.line);
  auto pixel = [&](const gpi::DrawTarget& target) {
    const DevPoint d = gpi::ToDevice(*ps, target, *pptlPoint);
    return DeviceRect{gpi::ClampCoord(d.x), gpi::ClampCoord(d.y), gpi::ClampCoord(d.x + 1), gpi::ClampCoord(d.y + 1)};
  };
  gpi::Draw(
      *ps,
      [&](gpi::Canvas& canvas, const gpi::DrawTarget& target) {
        const DeviceRect one = pixel(target);
        gpi::Mask mask(gpi::Intersect(one, canvas.bounds()));
        mask.set(one.x0, one.y0);
        gpi::PaintMask(canvas, mask, ink);
      },
      [&](gpi::VectorCanvas& canvas, const gpi::DrawTarget& target) { gpi::VectorRect(canvas, pixel(target), ink); });
  return GPI_OK;
}

}  // namespace pm
