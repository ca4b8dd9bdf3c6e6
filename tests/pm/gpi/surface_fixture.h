// A window presentation space over a cairo image surface of the test's own, standing in for
// the window manager: the window lies at (left, top) of the surface with its own size and
// visible rectangles, and every change notification is recorded.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gpi/target.h"
#include "pm/gpi.h"

namespace gpitest {

using pm::detail::DeviceRect;

class TestWindow {
 public:
  // A surface of sw x sh pixels, all white, holding a window of w x h at (left, top).
  TestWindow(int w, int h, int sw = 0, int sh = 0, int left = 0, int top = 0);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  pm::HPS hps() const { return hps_; }
  cairo_surface_t* surface() const { return surface_; }
  // Limits drawing to these device rectangles (default: the whole window).
  void setClip(std::vector<DeviceRect> clip) { clip_ = std::move(clip); }
  // Makes the resolver report that the window is gone.
  void destroyWindow() { alive_ = false; }

  // The pixel (0xRRGGBB) at window point (x, y), bottom-up.
  std::uint32_t at(int x, int y) const;
  // The pixel at device (surface) position (x, y), top-down.
  std::uint32_t device(int x, int y) const;
  void setDevice(int x, int y, std::uint32_t rgb);
  // Number of window pixels of colour `rgb` in the window rectangle [x0, x1) x [y0, y1).
  int count(std::uint32_t rgb, int x0, int y0, int x1, int y1) const;
  int count(std::uint32_t rgb) const { return count(rgb, 0, 0, w_, h_); }
  // Pixels that are not white in the window.
  int ink() const;
  // Bounding box (window coordinates, inclusive) of the non-white pixels; false if none.
  bool inkBounds(int& x0, int& y0, int& x1, int& y1) const;
  // A copy of all pixels of the surface, for before/after comparisons.
  std::vector<std::uint32_t> snapshot() const;
  void fill(std::uint32_t rgb);
  // Writes the surface to a PNG file (for looking at a failure).
  void save(const std::string& path) const;

  const std::vector<DeviceRect>& changes() const { return changes_; }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  int w_, h_, left_, top_;
  cairo_surface_t* surface_ = nullptr;
  pm::HPS hps_ = pm::NULLHANDLE;
  std::vector<DeviceRect> clip_;
  std::vector<DeviceRect> changes_;
  bool alive_ = true;
};

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kPaleGray = 0xCCCCCC;

inline pm::POINTL P(pm::LONG x, pm::LONG y) { return pm::POINTL{x, y}; }

}  // namespace gpitest
