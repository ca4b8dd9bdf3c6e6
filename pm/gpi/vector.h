// Drawing on targets whose surface is not an image (the PDF pages of printer contexts). There
// are no pixels to combine, so primitives become cairo paths in the target's user space (one
// unit per device pixel, rows top-down), text stays text, and images are placed as images.
// Mixes cannot be computed on such a page: FM_LEAVEALONE draws nothing and every other mix
// paints the colour, as on white paper; raster operations are worked out against white.
#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

#include "gpi/canvas.h"
#include "gpi/font_catalog.h"
#include "gpi/raster.h"

namespace pm::gpi {

// Whether a target is drawn with vectors.
bool IsVectorTarget(const DrawTarget& target);

// A cairo context on a vector target, clipped to its visible rectangles (and `extraClip`).
class VectorCanvas {
 public:
  VectorCanvas(const DrawTarget& target, const DeviceRect* extraClip);
  ~VectorCanvas();
  VectorCanvas(const VectorCanvas&) = delete;
  VectorCanvas& operator=(const VectorCanvas&) = delete;
  cairo_t* cr() const { return cr_; }
  // The bounding box of the visible rectangles.
  const DeviceRect& bounds() const { return bounds_; }
  int originX() const { return originX_; }
  int originY() const { return originY_; }

  // Fills the current path with the ink (its pattern and colours), or drops the path when the
  // mix leaves the page alone.
  void fill(const Ink& ink);
  // Strokes the current path in the ink's foreground colour.
  void stroke(const Ink& ink);

 private:
  bool source(const Ink& ink);
  cairo_t* cr_ = nullptr;
  DeviceRect bounds_;
  int originX_ = 0;
  int originY_ = 0;
};

// A polyline through device points (pixel centres), both ends included.
void VectorPolyline(VectorCanvas& v, const std::vector<DevPoint>& points, int pen, const std::vector<bool>& pattern,
                    long long stylePos, const Ink& ink);
// A (rounded) box, filled and/or outlined.
void VectorBox(VectorCanvas& v, const RoundBox& box, int pen, const Ink* fill, const Ink* outline);
// Closed figures filled by the even-odd or winding rule.
void VectorPolygons(VectorCanvas& v, const std::vector<std::vector<DevPoint>>& figures, bool winding, const Ink& ink);
// A rectangle of device pixels filled with the ink.
void VectorRect(VectorCanvas& v, const DeviceRect& r, const Ink& ink);
// Text: `count` code page 850 bytes starting at pen x `penX` on the baseline `baseline` (the
// device row just below the letters), the pen moving by `advances`.
void VectorText(VectorCanvas& v, FontInstance& font, const char* text, LONG count,
                const std::vector<long long>& advances, long long penX, long long baseline, const Ink& ink);
// An image of `w` x `h` pixels (top-down 0xRRGGBB, or PixelImage::kOutside where nothing is
// drawn) placed at device (x, y).
void VectorImage(VectorCanvas& v, int x, int y, int w, int h, const std::vector<Rgb>& pixels);

}  // namespace pm::gpi
