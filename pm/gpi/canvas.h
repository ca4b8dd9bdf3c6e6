// The pixel layer of the graphics engine. A Canvas is one drawing call's view of a DrawTarget:
// the surface's pixels, the visible rectangles (merged per row so no pixel is visited twice)
// and the rectangle changed so far. A Mask holds what a primitive covers (0 ... 255 per
// pixel); PaintMask combines it with the destination through the colours, pattern and mixes
// of an Ink. Every primitive draws this way, so mixes and clipping behave alike everywhere.
#pragma once

#include <cstdint>
#include <vector>

#include "gpi/target.h"
#include "pm/gpi.h"

namespace pm::gpi {

using detail::DeviceRect;
using detail::DrawTarget;

// 0xRRGGBB.
using Rgb = std::uint32_t;

DeviceRect Intersect(const DeviceRect& a, const DeviceRect& b);
DeviceRect Union(const DeviceRect& a, const DeviceRect& b);

class Canvas {
 public:
  // `target` must hold an image surface and outlive the canvas (it is not copied: a canvas is
  // made for every primitive); `extraClip` (device pixels) narrows the visible area.
  Canvas(const DrawTarget& target, const DeviceRect* extraClip);
  Canvas(DrawTarget&&, const DeviceRect*) = delete;
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Surface size and the bounding box of what may be drawn (empty: nothing visible).
  int width() const { return width_; }
  int height() const { return height_; }
  const DeviceRect& bounds() const { return bounds_; }
  int originX() const { return target_->originX; }
  int originY() const { return target_->originY; }

  // Calls f(x0, x1) for each visible run [x0, x1) of row y within [from, to). Overlapping
  // visible rectangles are merged, so a pixel is visited once even when an inverting mix
  // would otherwise undo itself.
  template <typename F>
  void forEachRun(int y, int from, int to, F&& f) const {
    if (y < bounds_.y0 || y >= bounds_.y1) return;
    if (clips_.size() == 1) {
      const int a = clips_[0].x0 > from ? clips_[0].x0 : from;
      const int b = clips_[0].x1 < to ? clips_[0].x1 : to;
      if (a < b) f(a, b);
      return;
    }
    for (const Run& r : runsOfRow(y)) {
      const int a = r.x0 > from ? r.x0 : from;
      const int b = r.x1 < to ? r.x1 : to;
      if (a < b) f(a, b);
    }
  }
  bool visible(int x, int y) const;

  Rgb pixel(int x, int y) const { return rowPtr(y)[x] & 0xFFFFFF; }
  void setPixel(int x, int y, Rgb c) { rowPtr(y)[x] = 0xFF000000u | c; }
  std::uint32_t* rowPtr(int y) const { return reinterpret_cast<std::uint32_t*>(data_ + y * stride_); }

  // Notes that pixels of `r` changed; reported to the target when the canvas ends.
  void changed(const DeviceRect& r) { dirty_ = Union(dirty_, Intersect(r, bounds_)); }

 private:
  struct Run {
    int x0, x1;
  };
  // The merged visible runs of row y (for more than one clip rectangle), kept for the band of
  // rows that the same rectangles cover.
  const std::vector<Run>& runsOfRow(int y) const;
  const DrawTarget* target_;
  unsigned char* data_ = nullptr;
  int stride_ = 0;
  int width_ = 0;
  int height_ = 0;
  DeviceRect bounds_;
  std::vector<DeviceRect> clips_;  // visible rectangles within the surface
  mutable int runsFrom_ = 0;       // the rows [runsFrom_, runsTo_) whose runs are in runs_
  mutable int runsTo_ = 0;
  mutable std::vector<Run> runs_;
  mutable std::vector<Run> rowRuns_;  // the row's rectangles before merging (kept for its storage)
  DeviceRect dirty_;
};

// Coverage of a primitive over a device rectangle (0 = untouched, 255 = fully covered).
class Mask {
 public:
  explicit Mask(const DeviceRect& box);
  const DeviceRect& box() const { return box_; }
  bool empty() const { return box_.empty(); }
  bool inside(int x, int y) const { return x >= box_.x0 && x < box_.x1 && y >= box_.y0 && y < box_.y1; }
  void set(int x, int y, std::uint8_t v = 255) {
    if (inside(x, y)) cov_[index(x, y)] = v;
  }
  // Keeps the larger coverage (overlapping glyphs, joints of lines).
  void add(int x, int y, std::uint8_t v) {
    if (inside(x, y) && cov_[index(x, y)] < v) cov_[index(x, y)] = v;
  }
  void clear(int x, int y) {
    if (inside(x, y)) cov_[index(x, y)] = 0;
  }
  // Sets [x0, x1) of row y, clipped to the box.
  void span(int y, long long x0, long long x1, std::uint8_t v = 255);
  std::uint8_t at(int x, int y) const { return inside(x, y) ? cov_[index(x, y)] : 0; }
  // The coverage of row y from column box().x0 on (y inside the box).
  const std::uint8_t* row(int y) const { return cov_.data() + index(box_.x0, y); }
  std::uint8_t* row(int y) { return cov_.data() + index(box_.x0, y); }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y - box_.y0) * static_cast<std::size_t>(box_.x1 - box_.x0) +
           static_cast<std::size_t>(x - box_.x0);
  }
  DeviceRect box_;
  std::vector<std::uint8_t> cov_;
};

// How covered pixels are drawn: the foreground colour with the foreground mix where the
// pattern is set, the background colour with the background mix elsewhere.
struct Ink {
  Rgb fg = 0;
  Rgb bg = 0xFFFFFF;
  LONG mix = FM_OVERPAINT;
  LONG backMix = BM_LEAVEALONE;
  LONG pattern = PATSYM_SOLID;
};

// S mixed into D by a foreground mix (FM_*); background mixes use the same numbers.
Rgb ApplyMix(LONG mix, Rgb s, Rgb d);
// Whether a pattern has its foreground at pattern position (px, py) (PS coordinates, y up).
bool PatternBit(LONG pattern, long long px, long long py);
// Draws the covered pixels of `mask` onto the canvas. Partial coverage blends with the
// destination under FM_OVERPAINT; with other mixes a pixel counts as covered from 128 on.
void PaintMask(Canvas& canvas, const Mask& mask, const Ink& ink);
// What PaintMask draws for a mask that covers the rectangle fully, written row by row.
void PaintRect(Canvas& canvas, const DeviceRect& rect, const Ink& ink);
// Draws a glyph's coverage (width x rows, 0 ... 255) with its top-left pixel at (x, y) in the
// plain foreground colour, blended at the edges: PaintMask of a mask holding just the glyph,
// for solid overpainting ink.
void PaintGlyph(Canvas& canvas, long long x, long long y, int width, int rows, const std::uint8_t* coverage,
                Rgb color);

}  // namespace pm::gpi
