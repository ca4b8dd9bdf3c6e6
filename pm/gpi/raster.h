// Rasterisation of lines and shapes into masks, in device pixels.
#pragma once

#include <vector>

#include "gpi/canvas.h"
#include "gpi/ps.h"

namespace pm::gpi {

// The on/off pattern of a line type, one entry per pixel; empty for solid lines.
const std::vector<bool>& LinePattern(LONG lineType);
// Pen size in pixels for a line width: 1 below 2 x LINEWIDTH_NORMAL, else its integer part.
int PenPixels(FIXED lineWidth);

// Sets the pixels of the line from a to b (both ends included) in `mask`, each as a square
// pen of `pen` pixels, skipping the off pixels of `pattern` counted from `stylePos`.
void RasterLine(Mask& mask, DevPoint a, DevPoint b, int pen, const std::vector<bool>& pattern,
                long long stylePos);
// The device rectangle a line from a to b with a pen of `pen` pixels can touch.
DeviceRect LineBounds(DevPoint a, DevPoint b, int pen);

// A box with rounded corners: columns left ... right and rows top ... bottom (device rows,
// top < bottom), both included; corner rounding diameters in pixels.
struct RoundBox {
  long long left = 0, top = 0, right = 0, bottom = 0;
  long long hRound = 0, vRound = 0;
  DeviceRect bounds() const;
  // The columns [x0, x1] the box covers in row y; false when the row is outside it.
  bool rowSpan(long long y, long long& x0, long long& x1) const;
  bool contains(long long x, long long y) const;
};
// Fills `fill` with the pixels of the box and `outline` with its boundary pixels (those with a
// horizontal or vertical neighbour outside the box), `pen` rings deep. Either may be null.
void RasterBox(const RoundBox& box, int pen, Mask* fill, Mask* outline);

// A polygon fill: pixels whose centres are inside the closed figures (even-odd or winding),
// plus the pixels of their edges.
void RasterPolygons(Mask& mask, const std::vector<std::vector<DevPoint>>& figures, bool winding);

// Clamps a device coordinate to the int range the masks use.
int ClampCoord(long long v);

}  // namespace pm::gpi
