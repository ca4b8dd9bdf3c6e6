/*
 * Sets up and clears away a toolkit instance around each window test, and holds the helpers that
 * open windows and look at the result. SetUp makes the instance, points its main window and
 * desktop slot at the desktop, registers the window classes and then loads the data file; TearDown
 * closes the instance's open windows before releasing it. Windows opened with OpenPlain paint
 * through RedRedraw unless told otherwise, which logs its calls in the list behind Redraws. Pixel
 * checks go from work-area points through ScreenPoint to the screen.
 */
#include "windows/windows_fixture.h"

#include <string>

#include "lpx/controls.h"
#include "lpx/dialogs.h"
#include "lpx/draw.h"
#include "support/toolkit_session.h"

namespace wintest {

std::vector<RedrawCall>& Redraws() {
  // One list serves the whole program, since the redraw handler gets no pointer to the test; SetUp
  // therefore empties it.
  static std::vector<RedrawCall> calls;
  return calls;
}

void RedRedraw(int16_t window, LpxRect* area, int32_t xOffset, int32_t yOffset) {
  // The rectangle is copied, so the record does not depend on the caller's storage after the
  // handler returns.
  Redraws().push_back({window, *area, xOffset, yOffset});
  L_Fill_Settings(window, 2, 0, 0, 0);
  L_Rect(window, area);
}

void WindowsTest::SetUp() {
  Redraws().clear();
  instance_ = Li_init_lpx(&record_);
  ASSERT_GE(instance_, 0);
  // What the start-up of a program without a main window of its own fills in.
  tksupport::FillRecord(&record_, session_.hab());
  record_.mainFrame = pm::HWND_DESKTOP;
  record_.mainClient = pm::HWND_DESKTOP;
  LpxWindow* desk = L_get_wind_ptr(record_.desktopWindow);
  ASSERT_NE(desk, nullptr);
  desk->frame = desk->client = pm::HWND_DESKTOP;
  ASSERT_EQ(L_Init_STClass(), 1);
  ASSERT_EQ(Li_register_window_class(session_.hab()), 1);
  ASSERT_TRUE(tksupport::LoadDataFile(instance_, "windows/windows.lpxt"));
  ASSERT_EQ(record_.dialogCount, 4);
  ASSERT_EQ(record_.windowDescCount, 2);
  messages_.clear();
}

void WindowsTest::TearDown() {
  // TearDown also runs when SetUp stopped early; a negative number means that no instance was made
  // and there is nothing to release.
  if (instance_ < 0) return;
  // Closers may refuse; the windows go anyway.
  for (int16_t i = 1; i < LPX_WINDOW_SLOTS; ++i) {
    LpxWindow* w = L_get_wind_ptr(i);
    // Slots of other instances and unused slots are passed over, and so is the desktop slot, whose
    // frame is the desktop itself.
    if (w && w->instance == instance_ && w->openNumber != 0 && w->frame != pm::HWND_DESKTOP) {
      w->closer = nullptr;
      L_Close_Wind(i);
    }
  }
  tksupport::ReleaseInstance(instance_);
}

LpxWindow* WindowsTest::rec(int16_t window) const {
  LpxWindow* w = window > 0 ? L_get_wind_ptr(window) : nullptr;
  // A missing window is reported but does not end the test, so the caller still gets the null
  // pointer.
  EXPECT_NE(w, nullptr) << "window " << window;
  return w;
}

int16_t WindowsTest::OpenPlain(int16_t x, int16_t y, int16_t w, int16_t h,
                               LpxRedrawHandler redraw) {
  const int16_t window = L_Open_Wind(x, y, w, h, kPlainKind, 0, redraw, nullptr, nullptr);
  EXPECT_GT(window, 0);
  Pump();
  return window;
}

pm::POINTL WindowsTest::ScreenPoint(const LpxWindow* w, int x, int y) {
  return pm::POINTL{w->workX + x, 480 - 1 - (w->workY + y)};
}

uint32_t WindowsTest::WorkPixel(const LpxWindow* w, int x, int y) {
  const pm::POINTL p = ScreenPoint(w, x, y);
  return pm::testing::ScreenPixel(p.x, p.y);
}

std::vector<int16_t> WindowsTest::OpenNumbers() const {
  std::vector<int16_t> numbers;
  for (int16_t i = 1; i < LPX_WINDOW_SLOTS; ++i) {
    const LpxWindow* w = L_get_wind_ptr(i);
    if (w && w->instance == instance_ && w->slotKind == LPX_SLOT_WINDOW && w->openNumber != 0) {
      numbers.push_back(w->openNumber);
    }
  }
  return numbers;
}

}  // namespace wintest
