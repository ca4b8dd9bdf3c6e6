// A headless screen with a toolkit window slot over a real pm window, for tests that draw
// into windows and read the screen back.
#pragma once

#include "image_test_support.h"
#include "pm/testing.h"

namespace imagetest {

constexpr int kScreenW = 400, kScreenH = 300;
// The test window: bottom-left corner (50, 40) on the screen, 120 x 80 pixels.
constexpr int kWinX = 50, kWinY = 40, kWinW = 120, kWinH = 80;

class WindowTest : public ImageTest {
 protected:
  void SetUp() override;

  // A toolkit window slot over a new pm window at (x, y) (bottom-up screen position);
  // `docked` rows at the top of the client area belong to a docked dialog, the work area lies
  // below them.
  int16_t openWindow(int x, int y, int docked);

  // The screen pixel (0xRRGGBB) at work-area position (x, y) of a window at (kWinX, kWinY)
  // whose work area starts `docked` rows below the client top.
  static uint32_t workPixel(int x, int y, int docked = 0);

  pm::testing::Session session_{kScreenW, kScreenH};
  int16_t window_ = -1;
};

}  // namespace imagetest
