// The headless backend: the screen lives only in memory, time is virtual and input comes from the
// test interface or an input script.
#include "display/backend.h"

#include <cstdint>

#include "pm/png.h"
#include "win/internal.h"

namespace pm::detail {

namespace {

// Keeps the screen as a borrowed surface pointer and the time as a millisecond counter that starts
// at 0 and moves when advanceClock() adds to it. Device, pointer and clipboard calls do nothing or
// return false, and wait() returns at once. resizeHost() passes the size straight to
// ResizeScreen(). Screenshots read the surface itself, so screenResized() has to replace the
// pointer before the old surface is used again.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(cairo_surface_t* screen) : screen_(screen) {}
  bool headless() const override { return true; }
  ULONG now() override { return clock_; }
  void advanceClock(ULONG ms) override { clock_ += ms; }
  void pump() override {}
  bool wait(long) override { return false; }
  void invalidate(int, int, int, int) override {}
  void flush() override {}
  void setPointer(const PointerShape*) override {}
  void showPointer(bool) override {}
  void pointerDestroyed(const PointerShape*) override {}
  void warpPointer(LONG, LONG) override {}
  void screenResized(cairo_surface_t* screen) override { screen_ = screen; }
  void resizeHost(int width, int height) override { ResizeScreen(width, height); }
  bool screenshot(const std::string& path) override { return WriteSurfacePng(screen_, path); }
  bool setClipboardText(const std::string&) override { return false; }
  bool clipboardText(std::string*) override { return false; }

 private:
  cairo_surface_t* screen_;
  ULONG clock_ = 0;
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend(cairo_surface_t* screen) {
  return std::make_unique<HeadlessBackend>(screen);
}

bool WriteSurfacePng(cairo_surface_t* surface, const std::string& path) {
  // Only image surfaces expose their pixels in memory, which the row callback below reads
  // directly.
  if (!surface || path.empty() || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
    return false;
  // Completes pending cairo drawing, so the memory read next holds the finished picture.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  int width = cairo_image_surface_get_width(surface);
  if (!data) return false;
  // Screen surfaces are RGB24: each pixel a native 32-bit word 0x??RRGGBB.
  return WritePng(path, width, cairo_image_surface_get_height(surface), [&](LONG row, ULONG* rgb) {
    const auto* px = reinterpret_cast<const std::uint32_t*>(data + row * stride);
    // The top byte of an RGB24 pixel is undefined, so it is masked off: 0xFF123456 becomes
    // 0x123456.
    for (int x = 0; x < width; ++x) rgb[x] = px[x] & 0xFFFFFF;
    return true;
  });
}

}  // namespace pm::detail
