// The PNG writer: rows arrive top first and come back exactly; failures leave no file; the
// screenshot goes through the same writer and shows the screen.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pm/gpi.h"
#include "pm/png.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace {

using pm::LONG;
using pm::ULONG;

// Writes PNG files from a row callback or from the screen, reads them back with cairo and compares
// every pixel. File names contain the process id, so test processes running at the same time do
// not share a file. Pixels are compared as 0xRRGGBB with the top row first, while screen
// coordinates count from the bottom, so the screenshot test flips the rows. Failure cases check
// the result and, for most of them, that no file is left.
std::string TempPng(const std::string& name) {
  return ::testing::TempDir() + "pngw_" + std::to_string(getpid()) + "_" + name + ".png";
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The pixels of a PNG as 0xRRGGBB, top row first; empty when it cannot be read.
std::vector<ULONG> ReadPng(const std::string& path, int* width, int* height) {
  // On failure cairo returns a surface in an error state, not null, so the status decides and the
  // surface is destroyed either way. Width and height are then left alone, which is why callers
  // start them at 0.
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  std::vector<ULONG> out;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    *width = cairo_image_surface_get_width(s);
    *height = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // The stride is in bytes and can be more than four times the width, so each row is found by
    // byte offset before its pixels are read as 32-bit values.
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < *height; ++y)
      for (int x = 0; x < *width; ++x)
        out.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(s);
  return out;
}

// Every pixel a different colour, so a swapped row, column or channel shows.
ULONG Pattern(LONG x, LONG y) { return ULONG(x * 0x010307 + y * 0x0B0500 + 0x112233) & 0xFFFFFF; }

TEST(PngWriter, RowsComeBackExactlyTopFirst) {
  const LONG w = 37, h = 23;
  std::string path = TempPng("pattern");
  // The writer must ask for rows 0 to 22 in order and once each; the pixels alone would not show a
  // row asked for twice.
  std::vector<LONG> asked;
  ASSERT_TRUE(pm::WritePng(path, w, h, [&](LONG row, ULONG* rgb) {
    asked.push_back(row);
    for (LONG x = 0; x < w; ++x) rgb[x] = Pattern(x, row);
    return true;
  }));
  for (LONG y = 0; y < h; ++y) ASSERT_EQ(asked[size_t(y)], y);
  EXPECT_EQ(asked.size(), size_t(h));
  int rw = 0, rh = 0;
  std::vector<ULONG> px = ReadPng(path, &rw, &rh);
  ASSERT_EQ(rw, w);
  ASSERT_EQ(rh, h);
  for (LONG y = 0; y < h; ++y)
    for (LONG x = 0; x < w; ++x) ASSERT_EQ(px[size_t(y * w + x)], Pattern(x, y)) << x << "," << y;
  std::remove(path.c_str());
}

TEST(PngWriter, FailuresLeaveNoFile) {
  auto fill = [](LONG, ULONG*) { return true; };
  struct Case {
    const char* what;
    LONG w, h;
    bool giveUp;
  } cases[] = {
      {"zero-width", 0, 5, false},
      {"negative-height", 5, -1, false},
      {"source-gives-up", 8, 8, true},
  };
  for (const Case& c : cases) {
    std::string path = TempPng(c.what);
    bool ok = pm::WritePng(path, c.w, c.h, [&](LONG row, ULONG* rgb) {
      // Rows 0 to 2 are supplied and row 3 is refused, so the writer has to give up in the middle
      // of an image.
      return c.giveUp ? row < 3 : fill(row, rgb);
    });
    EXPECT_FALSE(ok) << c.what;
    EXPECT_FALSE(Exists(path)) << c.what;
  }
  EXPECT_FALSE(pm::WritePng("/nonexistent-dir/x.png", 4, 4, fill));
  // An empty row source is refused without being called.
  EXPECT_FALSE(pm::WritePng(TempPng("nosource"), 4, 4, pm::PngRowSource()));
}

pm::MRESULT FillBlue(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2) {
  if (msg != pm::WM_PAINT) return pm::WinDefWindowProc(hwnd, msg, mp1, mp2);
  pm::RECTL r;
  pm::HPS ps = pm::WinBeginPaint(hwnd, 0, &r);
  pm::WinFillRect(ps, &r, pm::CLR_BLUE);
  pm::WinEndPaint(ps);
  return 0;
}

TEST(PngWriter, ScreenshotShowsTheScreen) {
  pm::testing::Session session(64, 48);
  pm::WinRegisterClass(session.hab(), "BlueBox", FillBlue, 0, 0);
  pm::WinCreateWindow(pm::HWND_DESKTOP, "BlueBox", "", pm::WS_VISIBLE, 10, 5, 20, 10, 0, pm::HWND_TOP,
                      0, nullptr, nullptr);
  // The window paints only when its WM_PAINT is handled, so messages must run before the picture
  // is taken.
  pm::testing::PumpUntilIdle();
  std::string path = TempPng("screen");
  ASSERT_TRUE(pm::testing::SaveScreenshot(path));
  int w = 0, h = 0;
  std::vector<ULONG> px = ReadPng(path, &w, &h);
  ASSERT_EQ(w, 64);
  ASSERT_EQ(h, 48);
  // Image rows run top down, the screen's bottom up.
  for (LONG y = 0; y < h; ++y)
    for (LONG x = 0; x < w; ++x)
      ASSERT_EQ(px[size_t(y * w + x)], pm::testing::ScreenPixel(x, h - 1 - y)) << x << "," << y;
  // Screen point (15, 7) lies in the box, which covers x 10 to 29 and y 5 to 14. Its image row is
  // 48 - 1 - 7 = 40, so the index is 40 * 64 + 15 = 2575.
  EXPECT_EQ(px[size_t((h - 1 - 7) * w + 15)], 0x0000FFu);
  std::remove(path.c_str());
}

}  // namespace
