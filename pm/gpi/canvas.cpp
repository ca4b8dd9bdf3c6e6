/*
 * Draws rectangles, glyph coverage and masks straight into the 32-bit pixels of a cairo image
 * surface. The Canvas constructor flushes the surface and cuts the target's clip rectangles down
 * to it. The painters then narrow their area to bounds(), walk it row by row through forEachRun,
 * and write through rowPtr. PaintRect and PaintMask add their box to the canvas's dirty rectangle,
 * which the destructor hands to cairo and to the target's callback, so changes are reported once
 * the canvas ends.
 */
#include "gpi/canvas.h"

#include <algorithm>
#include <climits>

#include "gpi/pixel_rows.h"

namespace pm::gpi {

DeviceRect Intersect(const DeviceRect& a, const DeviceRect& b) {
  DeviceRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  // Disjoint inputs give crossed edges: x ranges 0 to 10 and 20 to 30 yield x0 = 20, x1 = 10.
  // Returning the default rectangle keeps such inverted values away from callers.
  if (r.empty()) return {};
  return r;
}

DeviceRect Union(const DeviceRect& a, const DeviceRect& b) {
  // An empty rectangle adds nothing, so bounds_ and dirty_ can start empty and grow without being
  // stretched to include the origin.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Canvas::Canvas(const DrawTarget& target, const DeviceRect* extraClip) : target_(&target) {
  cairo_surface_t* s = target.surface;
  // Each early return leaves clips_ and bounds_ empty, so forEachRun finds no runs and the
  // painters return without touching data_.
  if (s == nullptr || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return;
  const cairo_format_t format = cairo_image_surface_get_format(s);
  // Both formats keep a pixel in one native-endian 32-bit word, which rowPtr's cast depends on.
  if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return;
  // Cairo requires a flush before its pixels are accessed directly, so that pending drawing is not
  // lost or applied later.
  cairo_surface_flush(s);
  data_ = cairo_image_surface_get_data(s);
  if (data_ == nullptr) return;
  stride_ = cairo_image_surface_get_stride(s);
  width_ = cairo_image_surface_get_width(s);
  height_ = cairo_image_surface_get_height(s);

  const DeviceRect surfaceRect{0, 0, width_, height_};
  clips_.reserve(target.clip.size());
  for (const DeviceRect& c : target.clip) {
    // rowPtr checks nothing; the painters stay inside the pixel buffer because their runs come
    // from rectangles confined here.
    DeviceRect r = Intersect(c, surfaceRect);
    if (extraClip != nullptr) r = Intersect(r, *extraClip);
    if (!r.empty()) {
      clips_.push_back(r);
      bounds_ = Union(bounds_, r);
    }
  }
}

const std::vector<Canvas::Run>& Canvas::runsOfRow(int y) const {
  // The cached range starts as [0, 0), so the first call always computes the runs.
  if (y >= runsFrom_ && y < runsTo_) return runs_;
  // The rows around y that the same rectangles cover share its runs: primitives go row by row
  // (and a line of text glyph by glyph over the same rows), so the runs are merged once for
  // the band.
  runsFrom_ = INT_MIN;
  // The band starts unlimited and each clip rectangle trims it. With rectangles on rows 0 to 10
  // and 5 to 20, y = 7 gives the band [5, 10), and y = 12 gives [10, 20).
  runsTo_ = INT_MAX;
  runs_.clear();
  std::vector<Run>& row = rowRuns_;
  row.clear();
  for (const DeviceRect& c : clips_) {
    if (y >= c.y0 && y < c.y1) {
      row.push_back({c.x0, c.x1});
      runsFrom_ = std::max(runsFrom_, c.y0);
      runsTo_ = std::min(runsTo_, c.y1);
    } else if (c.y1 <= y) {
      runsFrom_ = std::max(runsFrom_, c.y1);
    } else {
      runsTo_ = std::min(runsTo_, c.y0);
    }
  }
  // With runs ordered by left edge, each one need only be compared with the last merged run.
  std::sort(row.begin(), row.end(), [](const Run& a, const Run& b) { return a.x0 < b.x0; });
  for (const Run& r : row) {
    // Touching runs join too: [0, 10) and [10, 20) become [0, 20). The max matters when a run lies
    // inside the previous one, as [5, 10) in [0, 20), which must not shorten it.
    if (!runs_.empty() && r.x0 <= runs_.back().x1) {
      runs_.back().x1 = std::max(runs_.back().x1, r.x1);
    } else {
      runs_.push_back(r);
    }
  }
  return runs_;
}

Canvas::~Canvas() {
  if (dirty_.empty() || target_->surface == nullptr) return;
  // Cairo must be told about pixels written behind its back before it uses the surface again; the
  // callback follows, so it sees a surface already marked.
  cairo_surface_mark_dirty_rectangle(target_->surface, dirty_.x0, dirty_.y0, dirty_.x1 - dirty_.x0,
                                     dirty_.y1 - dirty_.y0);
  if (target_->changed) target_->changed(dirty_);
}

bool Canvas::visible(int x, int y) const {
  bool found = false;
  forEachRun(y, x, x + 1, [&](int, int) { found = true; });
  return found;
}

// An inverted box is replaced by an empty one, since a negative width cast to size_t would ask for
// an enormous buffer.
Mask::Mask(const DeviceRect& box) : box_(box.empty() ? DeviceRect{} : box) {
  cov_.assign(static_cast<std::size_t>(box_.x1 - box_.x0) * static_cast<std::size_t>(box_.y1 - box_.y0), 0);
}

void Mask::span(int y, long long x0, long long x1, std::uint8_t v) {
  if (y < box_.y0 || y >= box_.y1) return;
  // Clamping happens in 64 bits, so the casts to int below only see columns within the box.
  const long long a = std::max<long long>(x0, box_.x0);
  const long long b = std::min<long long>(x1, box_.x1);
  if (a >= b) return;
  std::fill(cov_.begin() + static_cast<std::ptrdiff_t>(index(static_cast<int>(a), y)),
            cov_.begin() + static_cast<std::ptrdiff_t>(index(static_cast<int>(a), y)) + (b - a), v);
}

Rgb ApplyMix(LONG mix, Rgb s, Rgb d) {
  constexpr Rgb kAll = 0xFFFFFF;
  Rgb r;
  switch (mix) {
    case FM_DEFAULT:
    case FM_OVERPAINT: r = s; break;
    case FM_OR: r = s | d; break;
    case FM_XOR: r = s ^ d; break;
    case FM_LEAVEALONE: r = d; break;
    case FM_AND: r = s & d; break;
    case FM_SUBTRACT: r = ~s & d; break;
    case FM_MASKSRCNOT: r = s & ~d; break;
    case FM_ZERO: r = 0; break;
    case FM_NOTMERGESRC: r = ~(s | d); break;
    case FM_NOTXORSRC: r = ~(s ^ d); break;
    case FM_INVERT: r = ~d; break;
    case FM_MERGESRCNOT: r = s | ~d; break;
    case FM_NOTCOPYSRC: r = ~s; break;
    case FM_MERGENOTSRC: r = ~s | d; break;
    case FM_NOTMASKSRC: r = ~(s & d); break;
    case FM_ONE: r = kAll; break;
    // An unknown mix leaves the destination as it was.
    default: r = d; break;
  }
  // The complements also set the top byte, which is cut off here. FM_SUBTRACT with s = 0xFF0000
  // and d = 0xFFFF00 gives 0x00FF00.
  return r & kAll;
}

namespace {

// The remainder in C++ takes the dividend's sign, so -1 % 4 is -1; this returns 3, keeping
// patterns regular across the origin.
long long Mod(long long a, long long m) {
  const long long r = a % m;
  return r < 0 ? r + m : r;
}

// A 4 x 4 ordered-dither matrix for the DENSE patterns.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

bool PatternBit(LONG pattern, long long px, long long py) {
  switch (pattern) {
    case PATSYM_NOSHADE:
    case PATSYM_BLANK: return false;
    case PATSYM_HALFTONE: return Mod(px + py, 2) == 0;
    case PATSYM_VERT: return Mod(px, 4) == 0;
    case PATSYM_HORIZ: return Mod(py, 4) == 0;
    case PATSYM_DIAG1: return Mod(px + py, 4) == 0;
    case PATSYM_DIAG2: return Mod(px - py, 4) == 0;
    case PATSYM_DIAG3: return Mod(px + py, 8) < 2;
    case PATSYM_DIAG4: return Mod(px - py, 8) < 2;
    case PATSYM_HATCH: return Mod(px, 4) == 0 || Mod(py, 4) == 0;
    case PATSYM_DIAGHATCH: return Mod(px + py, 4) == 0 || Mod(px - py, 4) == 0;
    default:
      if (pattern >= PATSYM_DENSE1 && pattern <= PATSYM_DENSE8) {
        // The level is how many of the 16 matrix cells are set: pattern value 1 gives 16 * 8 / 9 =
        // 14, and value 8 gives 1.
        const int level = 16 * (9 - static_cast<int>(pattern)) / 9;
        return kBayer[Mod(py, 4)][Mod(px, 4)] < level;
      }
      return true;  // PATSYM_DEFAULT, PATSYM_SOLID
  }
}

void PaintRect(Canvas& canvas, const DeviceRect& rect, const Ink& ink) {
  const DeviceRect box = Intersect(rect, canvas.bounds());
  if (box.empty()) return;
  const bool solid = ink.pattern == PATSYM_DEFAULT || ink.pattern == PATSYM_SOLID;
  const LONG backMix = ink.backMix == BM_DEFAULT ? BM_LEAVEALONE : ink.backMix;
  const bool overpaint = ink.mix == FM_OVERPAINT || ink.mix == FM_DEFAULT;
  const std::uint32_t opaque = 0xFF000000u | ink.fg;
  for (int y = box.y0; y < box.y1; ++y) {
    std::uint32_t* row = canvas.rowPtr(y);
    canvas.forEachRun(y, box.x0, box.x1, [&](int x0, int x1) {
      if (solid && overpaint) {
        FillPixels(row + x0, static_cast<std::size_t>(x1 - x0), opaque);
        return;
      }
      for (int x = x0; x < x1; ++x) {
        // Patterns are anchored to the canvas origin rather than to the rectangle, so adjacent
        // shapes line up. Device rows run downwards, hence the reversed y: with origin (10, 100),
        // pixel (12, 97) is pattern position (2, 3).
        const bool fore = solid || PatternBit(ink.pattern, static_cast<long long>(x) - canvas.originX(),
                                              static_cast<long long>(canvas.originY()) - y);
        // The mix sees only the 24 colour bits; the top byte is forced to 0xFF so ARGB32 pixels
        // stay opaque.
        row[x] = 0xFF000000u | (fore ? ApplyMix(ink.mix, ink.fg, row[x] & 0xFFFFFF)
                                     : ApplyMix(backMix, ink.bg, row[x] & 0xFFFFFF));
      }
    });
  }
  canvas.changed(box);
}

// Does not call canvas.changed(), so reporting the touched area is left to the caller.
void PaintGlyph(Canvas& canvas, long long x, long long y, int width, int rows, const std::uint8_t* coverage,
                Rgb color) {
  const DeviceRect& bounds = canvas.bounds();
  const long long left = std::max<long long>(x, bounds.x0);
  const long long right = std::min<long long>(x + width, bounds.x1);
  if (left >= right) return;
  for (int r = 0; r < rows; ++r) {
    const long long py = y + r;
    if (py < bounds.y0 || py >= bounds.y1) continue;
    const std::uint8_t* line = coverage + static_cast<std::ptrdiff_t>(r) * width;
    std::uint32_t* row = canvas.rowPtr(static_cast<int>(py));
    canvas.forEachRun(static_cast<int>(py), static_cast<int>(left), static_cast<int>(right), [&](int x0, int x1) {
      // The offset skips clipped columns: a glyph at x = -3 whose first run starts at 0 reads from
      // coverage column 3.
      BlendCoverage(row + x0, line + (x0 - x), static_cast<std::size_t>(x1 - x0), color);
    });
  }
}

void PaintMask(Canvas& canvas, const Mask& mask, const Ink& ink) {
  const DeviceRect box = Intersect(mask.box(), canvas.bounds());
  if (box.empty()) return;
  const bool solid = ink.pattern == PATSYM_DEFAULT || ink.pattern == PATSYM_SOLID;
  const LONG backMix = ink.backMix == BM_DEFAULT ? BM_LEAVEALONE : ink.backMix;
  const bool overpaint = ink.mix == FM_OVERPAINT || ink.mix == FM_DEFAULT;
  for (int y = box.y0; y < box.y1; ++y) {
    const std::uint8_t* cov = mask.row(y);  // indexed by x - mx0
    const int mx0 = mask.box().x0;
    std::uint32_t* row = canvas.rowPtr(y);
    canvas.forEachRun(y, box.x0, box.x1, [&](int x0, int x1) {
      if (solid && overpaint) {
        // The common case, kept tight: plain colour, blended only at glyph edges.
        BlendCoverage(row + x0, cov + (x0 - mx0), static_cast<std::size_t>(x1 - x0), ink.fg);
        return;
      }
      for (int x = x0; x < x1; ++x) {
        const unsigned c = cov[x - mx0];
        if (c == 0) continue;
        const Rgb d = row[x] & 0xFFFFFF;
        const bool fore = solid || PatternBit(ink.pattern, static_cast<long long>(x) - canvas.originX(),
                                              static_cast<long long>(canvas.originY()) - y);
        Rgb r;
        if (fore) {
          // Only overpainting can blend. Under FM_XOR a coverage of 200 applies the whole mix,
          // while 100 leaves the pixel alone.
          if (c < 255 && overpaint) {
            r = BlendRgb(d, ink.fg, c);
          } else if (c >= 128) {
            r = ApplyMix(ink.mix, ink.fg, d);
          } else {
            continue;
          }
        } else {
          // Background pixels are never blended, whatever the mix, so they use the half-coverage
          // threshold.
          if (c < 128) continue;
          r = ApplyMix(backMix, ink.bg, d);
        }
        row[x] = 0xFF000000u | r;
      }
    });
  }
  canvas.changed(box);
}

}  // namespace pm::gpi
