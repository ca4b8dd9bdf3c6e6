/*
 * Puts a real pm window and a toolkit slot describing it under the image tests. SetUp must
 * register the window class before openWindow uses it, and then pumps the messages so that the
 * window is settled before a test draws. pm counts y from the bottom and the slot from the top, so
 * both openWindow and workPixel convert.
 */
#include "window_test_support.h"

#include "pm/win.h"

namespace imagetest {
namespace {

pm::MRESULT plainProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2) {
  return pm::WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void WindowTest::SetUp() {
  ImageTest::SetUp();
  record_.screenWidth = kScreenW;
  record_.screenHeight = kScreenH;
  record_.hab = session_.hab();
  ASSERT_TRUE(pm::WinRegisterClass(session_.hab(), "ImageTestWindow", plainProc, 0, 0));
  window_ = openWindow(kWinX, kWinY, 0);
  pm::testing::PumpUntilIdle();
}

int16_t WindowTest::openWindow(int x, int y, int docked) {
  const pm::HWND hwnd = pm::WinCreateWindow(pm::HWND_DESKTOP, "ImageTestWindow", "", pm::WS_VISIBLE, x, y,
                                            kWinW, kWinH, pm::NULLHANDLE, pm::HWND_TOP, 0, nullptr, nullptr);
  EXPECT_NE(hwnd, pm::NULLHANDLE);
  const int16_t number = Li_new_window(instance_);
  LpxWindow* w = L_get_wind_ptr(number);
  w->frame = w->client = hwnd;
  w->slotKind = LPX_SLOT_WINDOW;
  w->clientX = static_cast<int16_t>(x);
  // For the default window 300 - 40 - 80 = 180 rows lie above it.
  w->clientY = static_cast<int16_t>(kScreenH - y - kWinH);
  w->clientW = kWinW;
  w->clientH = kWinH;
  w->workX = w->clientX;
  w->workY = static_cast<int16_t>(w->clientY + docked);
  w->workW = kWinW;
  w->workH = static_cast<int16_t>(kWinH - docked);
  return number;
}

uint32_t WindowTest::workPixel(int x, int y, int docked) {
  // Work position (7, 5) with nothing docked is screen position (57, 114), from 40 + 80 - 1 - 0 -
  // 5.
  return pm::testing::ScreenPixel(kWinX + x, kWinY + kWinH - 1 - docked - y);
}

}  // namespace imagetest
