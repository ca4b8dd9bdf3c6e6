// Reading a screen row at once gives what reading it pixel by pixel gives, zero outside.
#include <gtest/gtest.h>

#include <vector>

#include "pm/gpi.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace {

pm::MRESULT Stripes(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2) {
  if (msg != pm::WM_PAINT) return pm::WinDefWindowProc(hwnd, msg, mp1, mp2);
  pm::RECTL r;
  pm::HPS ps = pm::WinBeginPaint(hwnd, 0, &r);
  // Stripes are one pixel wide and start at 0, 3, 6 and so on: even starts are blue, odd ones red.
  for (pm::LONG x = 0; x < 30; x += 3) {
    pm::RECTL stripe{x, 0, x + 1, 20};
    pm::WinFillRect(ps, &stripe, x % 2 ? pm::CLR_RED : pm::CLR_BLUE);
  }
  pm::WinEndPaint(ps);
  return 0;
}

TEST(ScreenRow, MatchesScreenPixelAndIsZeroOutside) {
  pm::testing::Session session(40, 30);
  pm::WinRegisterClass(session.hab(), "Stripes", Stripes, 0, 0);
  pm::WinCreateWindow(pm::HWND_DESKTOP, "Stripes", "", pm::WS_VISIBLE, 5, 4, 30, 20, 0, pm::HWND_TOP, 0,
                      nullptr, nullptr);
  // The stripes are painted while messages are dispatched, so this must come before the screen is
  // read.
  pm::testing::PumpUntilIdle();
  // The cases cover the full width, a row running past both sides, one past the right side, the
  // rows just below and above the screen, and a single pixel.
  struct Case {
    pm::LONG x, y, cx;
  } cases[] = {{0, 10, 40}, {-7, 10, 60}, {30, 4, 20}, {0, -1, 5}, {0, 30, 5}, {3, 23, 1}};
  for (const Case& c : cases) {
    // The start value is neither zero nor a stripe colour, so an entry left unwritten shows up.
    std::vector<pm::ULONG> row(size_t(c.cx), 0xDEAD);
    pm::testing::ScreenRow(c.x, c.y, c.cx, row.data());
    for (pm::LONG i = 0; i < c.cx; ++i)
      ASSERT_EQ(row[size_t(i)], pm::testing::ScreenPixel(c.x + i, c.y)) << c.x << "," << c.y << " +" << i;
  }
  std::vector<pm::ULONG> row(40);
  pm::testing::ScreenRow(0, 10, 40, row.data());
  // The window starts at screen x 5, so 5 is its column 0 (blue) and 8 its column 3 (red).
  EXPECT_EQ(row[5], 0x0000FFu);  // the first stripe
  EXPECT_EQ(row[8], 0xFF0000u);
}

}  // namespace
