/*
 * Turns lines, rounded boxes and polygons into sets of mask pixels, leaving colour and mixing to
 * whoever paints the mask. Coordinates arrive as 64-bit device pixels and may lie far outside the
 * mask, so loops are cut down to the mask's box before pixels are walked. Rectangles and spans
 * exclude their right and bottom ends, while RoundBox and line ends include theirs, which explains
 * the + 1 at the crossings between the two. The polygon fill ends by running its edges through the
 * line routine. Nothing is kept between calls except the constant line patterns.
 */
#include "gpi/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pm::gpi {
namespace {

// Half the positive int range, so adding a pen width to a clamped coordinate still fits in an int.
constexpr long long kCoordLimit = 1LL << 30;

// Lines may span the whole 32-bit coordinate range, so products of two such lengths need
// 128 bits.
long long FloorDiv(__int128 a, __int128 b) {
  // C++ division cuts towards zero; the correction makes it round down. For -3 / 2 the quotient is
  // -1 with a remainder, the signs differ, and the result becomes -2. The divisor must not be 0.
  __int128 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<long long>(q);
}

// Run lengths alternate on and off, beginning with on: {1, 2} gives one on pixel and two off. A
// leading 0 starts with off.
std::vector<bool> Pattern(std::initializer_list<int> runs) {
  std::vector<bool> p;
  bool on = true;
  for (int n : runs) {
    p.insert(p.end(), static_cast<std::size_t>(n), on);
    on = !on;
  }
  return p;
}

void Pen(Mask& mask, long long x, long long y, int pen) {
  if (pen <= 1) {
    if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX) {
      mask.set(static_cast<int>(x), static_cast<int>(y));
    }
    return;
  }
  // An odd pen is centred on the pixel; an even one reaches one further right and down. A pen of 4
  // has lo = 1 and covers x - 1 to x + 2.
  const long long lo = (pen - 1) / 2;
  for (long long yy = y - lo; yy < y - lo + pen; ++yy) {
    if (yy < mask.box().y0 || yy >= mask.box().y1) continue;
    mask.span(static_cast<int>(yy), x - lo, x - lo + pen);
  }
}

}  // namespace

int ClampCoord(long long v) {
  return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

const std::vector<bool>& LinePattern(LONG lineType) {
  static const std::vector<bool> kSolid;
  static const std::vector<bool> kDot = Pattern({1, 2});
  static const std::vector<bool> kShortDash = Pattern({4, 4});
  static const std::vector<bool> kDashDot = Pattern({8, 3, 1, 3});
  static const std::vector<bool> kDoubleDot = Pattern({1, 2, 1, 5});
  static const std::vector<bool> kLongDash = Pattern({12, 4});
  static const std::vector<bool> kDashDoubleDot = Pattern({8, 3, 1, 2, 1, 3});
  static const std::vector<bool> kAlternate = Pattern({1, 1});
  // A single off entry suppresses every pixel. It must not be empty, because an empty pattern
  // means solid.
  static const std::vector<bool> kInvisible = Pattern({0, 1});
  switch (lineType) {
    case LINETYPE_DOT: return kDot;
    case LINETYPE_SHORTDASH: return kShortDash;
    case LINETYPE_DASHDOT: return kDashDot;
    case LINETYPE_DOUBLEDOT: return kDoubleDot;
    case LINETYPE_LONGDASH: return kLongDash;
    case LINETYPE_DASHDOUBLEDOT: return kDashDoubleDot;
    case LINETYPE_ALTERNATE: return kAlternate;
    case LINETYPE_INVISIBLE: return kInvisible;
    default: return kSolid;
  }
}

int PenPixels(FIXED lineWidth) {
  if (lineWidth < 2 * LINEWIDTH_NORMAL) return 1;
  // Integer division drops the fraction, so 2.5 times the normal width gives a pen of 2. The cap
  // of 256 bounds the work per step.
  return std::min(lineWidth / LINEWIDTH_NORMAL, 256);
}

DeviceRect LineBounds(DevPoint a, DevPoint b, int pen) {
  // The margin is a whole pen on each side, more than the pen needs, and + 1 makes the far ends
  // exclusive. From (10, 5) to (20, 5) with pen 1 the columns are 9 to 21 and the rows 4 to 6.
  return DeviceRect{ClampCoord(std::min(a.x, b.x) - pen), ClampCoord(std::min(a.y, b.y) - pen),
                    ClampCoord(std::max(a.x, b.x) + pen + 1), ClampCoord(std::max(a.y, b.y) + pen + 1)};
}

void RasterLine(Mask& mask, DevPoint a, DevPoint b, int pen, const std::vector<bool>& pattern,
                long long stylePos) {
  if (mask.empty()) return;
  const long long dx = b.x - a.x;
  const long long dy = b.y - a.y;
  const long long adx = std::llabs(dx);
  const long long ady = std::llabs(dy);
  // The longer axis advances one pixel per step, so the line has no gaps; the other coordinate is
  // computed from the step number.
  const bool xMajor = adx >= ady;
  const long long steps = xMajor ? adx : ady;
  const long long major0 = xMajor ? a.x : a.y;
  const long long dir = (xMajor ? dx : dy) < 0 ? -1 : 1;
  // Only the steps whose major coordinate lies in the mask (widened by the pen) are walked, so
  // a line of any length costs what its visible part costs.
  const long long lo = xMajor ? mask.box().x0 - pen : mask.box().y0 - pen;
  const long long hi = xMajor ? mask.box().x1 + pen : mask.box().y1 + pen;
  // Converts the visible range into step numbers, counted from a in the direction of travel. With
  // a mask starting at column 0, pen 1 and a line going right from x = -1000000, walking begins at
  // t = 999999.
  long long t0 = dir > 0 ? lo - major0 : major0 - hi;
  long long t1 = dir > 0 ? hi - major0 : major0 - lo;
  t0 = std::max(t0, 0LL);
  t1 = std::min(t1, steps);
  const long long minorDelta = xMajor ? dy : dx;
  for (long long t = t0; t <= t1; ++t) {
    // The index counts from the line's true start, not the first visible step, so clipping does
    // not shift the dashes. `stylePos` must not be negative, as a negative remainder would become
    // a huge index.
    if (!pattern.empty() && !pattern[static_cast<std::size_t>((stylePos + t) % static_cast<long long>(pattern.size()))]) {
      continue;
    }
    // This is floor(t * minorDelta / steps + 1/2) in exact integers, so halves round up whatever
    // the slope's sign. From (0, 0) to (4, 2), t = 1 gives (4 + 4) / 8 = 1. A line of one point
    // has steps = 0 and avoids the division.
    const long long minor = steps == 0 ? 0 : FloorDiv(static_cast<__int128>(2) * t * minorDelta + steps, static_cast<__int128>(2) * steps);
    const long long x = xMajor ? a.x + dir * t : a.x + minor;
    const long long y = xMajor ? a.y + minor : a.y + dir * t;
    Pen(mask, x, y, pen);
  }
}

DeviceRect RoundBox::bounds() const {
  return DeviceRect{ClampCoord(left), ClampCoord(top), ClampCoord(right + 1), ClampCoord(bottom + 1)};
}

bool RoundBox::rowSpan(long long y, long long& x0, long long& x1) const {
  if (y < top || y > bottom) return false;
  // The shape lies between the pixel edges (left - 0.5 ... right + 0.5); a pixel belongs to it
  // when its centre does. The corners are quarter ellipses whose axes are the rounding
  // diameters plus one pixel, so a rounding equal to the extent gives the inscribed ellipse.
  const long long ex = right - left;
  const long long ey = bottom - top;
  // Semi-axes of the corner ellipse, with the rounding limited to the box's extent. If either
  // rounding is 0 the corners are square.
  const double a = hRound > 0 && vRound > 0 ? (static_cast<double>(std::min(hRound, ex)) + 1) / 2 : 0;
  const double b = hRound > 0 && vRound > 0 ? (static_cast<double>(std::min(vRound, ey)) + 1) / 2 : 0;
  x0 = left;
  x1 = right;
  if (a <= 0 || b <= 0) return true;
  const double fromTop = static_cast<double>(y - top) + 0.5;
  const double fromBottom = static_cast<double>(bottom - y) + 0.5;
  const double d = std::max(b - fromTop, b - fromBottom);  // into a corner zone, > 0 inside
  if (d <= 0) return true;
  const double r = d / b;
  const double dxh = r >= 1 ? 0 : a * std::sqrt(1 - r * r);
  // For columns and rows 0 to 4 with rounding 4, a = b = 2.5. In row 0, d = 2 and r = 0.8, so dxh
  // = 1.5 and the span is ceil(0.5) = 1 to floor(3.5) = 3. The 1e-9 keeps a pixel whose centre
  // lies on the curve despite floating-point error.
  x0 = static_cast<long long>(std::ceil(static_cast<double>(left) - 0.5 + a - dxh - 1e-9));
  x1 = static_cast<long long>(std::floor(static_cast<double>(right) + 0.5 - a + dxh + 1e-9));
  return x0 <= x1;
}

bool RoundBox::contains(long long x, long long y) const {
  long long x0, x1;
  return rowSpan(y, x0, x1) && x >= x0 && x <= x1;
}

void RasterBox(const RoundBox& box, int pen, Mask* fill, Mask* outline) {
  if (fill != nullptr) {
    for (int y = fill->box().y0; y < fill->box().y1; ++y) {
      long long x0, x1;
      if (box.rowSpan(y, x0, x1)) fill->span(y, x0, x1 + 1);
    }
  }
  if (outline == nullptr) return;
  RoundBox ring = box;
  for (int k = 0; k < pen && ring.left <= ring.right && ring.top <= ring.bottom; ++k) {
    const DeviceRect area = outline->box();
    for (int y = area.y0; y < area.y1; ++y) {
      long long x0, x1;
      if (!ring.rowSpan(y, x0, x1)) continue;
      // Columns are cut to the mask, but the edge test below uses the unclipped x0 and x1, so the
      // mask's border is not taken for an outline.
      const long long from = std::max<long long>(x0, area.x0);
      const long long to = std::min<long long>(x1, area.x1 - 1);
      for (long long x = from; x <= to; ++x) {
        if (x == x0 || x == x1 || !ring.contains(x, y - 1) || !ring.contains(x, y + 1)) {
          outline->set(static_cast<int>(x), y);
        }
      }
    }
    ring.left += 1;
    ring.right -= 1;
    ring.top += 1;
    ring.bottom -= 1;
    // Each side moves in by one, so the diameters shrink by two and the corner centres stay put.
    // An inscribed ellipse stays one in the next ring.
    ring.hRound = std::max<long long>(ring.hRound - 2, 0);
    ring.vRound = std::max<long long>(ring.vRound - 2, 0);
  }
}

void RasterPolygons(Mask& mask, const std::vector<std::vector<DevPoint>>& figures, bool winding) {
  struct Crossing {
    double x;
    int dir;
  };
  const DeviceRect area = mask.box();
  std::vector<Crossing> xs;
  for (int y = area.y0; y < area.y1; ++y) {
    xs.clear();
    const double cy = y;
    for (const auto& fig : figures) {
      const std::size_t n = fig.size();
      for (std::size_t i = 0; i < n && n >= 2; ++i) {
        const DevPoint& p = fig[i];
        const DevPoint& q = fig[(i + 1) % n];
        if (p.y == q.y) continue;
        const DevPoint& lo = p.y < q.y ? p : q;
        const DevPoint& hi = p.y < q.y ? q : p;
        // An edge owns its upper end but not its lower one. Where edges covering rows 0 to 5 and 5
        // to 10 meet, row 5 is counted once, which keeps the inside test right; horizontal edges
        // are skipped above for the same reason.
        if (cy < static_cast<double>(lo.y) || cy >= static_cast<double>(hi.y)) continue;
        const double t = (cy - static_cast<double>(lo.y)) / static_cast<double>(hi.y - lo.y);
        xs.push_back({static_cast<double>(lo.x) + t * static_cast<double>(hi.x - lo.x), p.y < q.y ? 1 : -1});
      }
    }
    std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int count = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      count += winding ? xs[i].dir : 1;
      const bool inside = winding ? count != 0 : (count % 2) == 1;
      if (inside && i + 1 < xs.size()) {
        // Takes the pixel centres between two crossings: 2.3 and 7.8 give columns 3 to 7.
        const long long x0 = static_cast<long long>(std::ceil(xs[i].x));
        const long long x1 = static_cast<long long>(std::floor(xs[i + 1].x));
        if (x0 <= x1) mask.span(y, x0, x1 + 1);
      }
    }
  }
  // Drawing the edges afterwards adds what the scan leaves out, such as the bottom row, and keeps
  // shapes thinner than a pixel visible.
  static const std::vector<bool> kSolid;
  for (const auto& fig : figures) {
    for (std::size_t i = 0; i < fig.size(); ++i) {
      RasterLine(mask, fig[i], fig[(i + 1) % fig.size()], 1, kSolid, 0);
    }
  }
}

}  // namespace pm::gpi
