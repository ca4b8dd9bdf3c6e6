// The headless backend: the screen lives only in memory, time is virtual and input comes from the
// test interface or an input script.
#include "display/backend.h"

namespace pm::detail {

namespace {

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
  if (!surface || path.empty()) return false;
  cairo_surface_flush(surface);
  return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace pm::detail
