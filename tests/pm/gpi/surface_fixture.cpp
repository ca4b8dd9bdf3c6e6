/*
 * Gives drawing tests a presentation space whose target is a cairo image in memory, and reads the
 * result back pixel by pixel. The space asks a callback for its surface, origin, clip and size,
 * and the callback answers from the object's current members, so a changed clip or a destroyed
 * window shows at the next call. Window points count from the bottom up, surface rows from the top
 * down; at() converts, and the counting and bounds methods build on it.
 */
#include "surface_fixture.h"

#include <algorithm>

namespace gpitest {

TestWindow::TestWindow(int w, int h, int sw, int sh, int left, int top)
    : w_(w), h_(h), left_(left), top_(top) {
  if (sw == 0) sw = w;
  if (sh == 0) sh = h;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sw, sh);
  fill(kWhite);
  clip_ = {DeviceRect{left, top, left + w, top + h}};
  // The callback keeps `this`, so the object must stay in place and outlive the space.
  hps_ = pm::detail::CreateTargetPS(1, 100, [this](pm::detail::DrawTarget& t) {
    if (!alive_) return false;
    t.surface = surface_;
    t.originX = left_;
    // Device row of the window's bottom line: with top 5 and height 10 the window covers rows 5 to
    // 14, and the origin is 14.
    t.originY = top_ + h_ - 1;
    t.clip = clip_;
    t.width = w_;
    t.height = h_;
    t.changed = [this](const DeviceRect& r) { changes_.push_back(r); };
    return true;
  });
}

TestWindow::~TestWindow() {
  // Goes first, while the surface the callback hands out still exists.
  pm::detail::DestroyTargetPS(hps_);
  cairo_surface_destroy(surface_);
}

std::uint32_t TestWindow::device(int x, int y) const {
  // Cairo requires a flush before its pixels are accessed directly, and mark_dirty after they are
  // written, as in setDevice.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
}

void TestWindow::setDevice(int x, int y, std::uint32_t rgb) {
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = 0xFF000000u | rgb;
  cairo_surface_mark_dirty(surface_);
}

std::uint32_t TestWindow::at(int x, int y) const { return device(left_ + x, top_ + h_ - 1 - y); }

int TestWindow::count(std::uint32_t rgb, int x0, int y0, int x1, int y1) const {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += at(x, y) == rgb;
  return n;
}

int TestWindow::ink() const { return w_ * h_ - count(kWhite); }

// Leaves the four outputs untouched when it returns false.
bool TestWindow::inkBounds(int& x0, int& y0, int& x1, int& y1) const {
  bool any = false;
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      if (at(x, y) == kWhite) continue;
      if (!any) {
        x0 = x1 = x;
        y0 = y1 = y;
        any = true;
      }
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  return any;
}

std::vector<std::uint32_t> TestWindow::snapshot() const {
  std::vector<std::uint32_t> px;
  const int sw = cairo_image_surface_get_width(surface_);
  const int sh = cairo_image_surface_get_height(surface_);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) px.push_back(device(x, y));
  return px;
}

void TestWindow::fill(std::uint32_t rgb) {
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void TestWindow::save(const std::string& path) const { cairo_surface_write_to_png(surface_, path.c_str()); }

}  // namespace gpitest
