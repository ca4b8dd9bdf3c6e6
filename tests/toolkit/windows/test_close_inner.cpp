// Windows opened inside other windows: closing the outer one closes them first through their
// closers, one that refuses keeps the outer one open, and a window whose frame was destroyed
// without the toolkit closing it gives its slot up.
#include <algorithm>

#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

std::vector<int16_t> g_closed;
int16_t g_refusing = 0;  // the window whose closer says no, 0 for none

int16_t Closer(int16_t window) {
  if (window == g_refusing) return 0;
  g_closed.push_back(window);
  return 1;
}

class CloseInner : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    g_closed.clear();
    g_refusing = 0;
  }
  void TearDown() override {
    g_refusing = 0;
    WindowsTest::TearDown();
  }
  // Opens a visible window inside `parent` (0: on the screen) with the recording closer.
  int16_t Open(int16_t parent, int16_t x, int16_t y) {
    const int16_t window =
        Li_Open_Wind(instance_, parent, x, y, 200, 150, kPlainKind, 0, nullptr, nullptr, nullptr);
    EXPECT_GT(window, 0);
    if (window > 0) L_Set_Hdl_Closer(window, Closer);
    Pump();
    return window;
  }
  // The open numbers, sorted: 1 ... window counter when nothing is out of step.
  std::vector<int16_t> SortedNumbers() const {
    std::vector<int16_t> numbers = OpenNumbers();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
};

TEST_F(CloseInner, ClosingAWindowClosesTheWindowsInsideItFirst) {
  const int16_t other = Open(0, 400, 10);
  const int16_t outer = Open(0, 10, 10);
  const int16_t inner = Open(outer, 5, 5);
  const int16_t innermost = Open(inner, 5, 5);
  const HWND innerFrame = rec(inner)->frame;
  ASSERT_EQ(record_.windowCount, 4);

  EXPECT_EQ(L_Close_Wind(outer), 1);
  EXPECT_EQ(g_closed, std::vector<int16_t>({innermost, inner, outer}));
  for (int16_t w : {outer, inner, innermost}) EXPECT_EQ(L_get_wind_ptr(w), nullptr) << w;
  EXPECT_FALSE(WinIsWindow(0, innerFrame));
  EXPECT_EQ(record_.windowCount, 1);
  EXPECT_EQ(rec(other)->openNumber, 1);
}

TEST_F(CloseInner, AnInnerWindowThatRefusesKeepsTheOuterOneOpen) {
  const int16_t outer = Open(0, 10, 10);
  const int16_t first = Open(outer, 5, 5);
  const int16_t second = Open(outer, 60, 60);
  g_refusing = second;

  EXPECT_EQ(L_Close_Wind(outer), 0);
  EXPECT_EQ(Li_get_close_result(), 0);
  // The outer window's closer is not asked while something inside stays open.
  EXPECT_EQ(std::count(g_closed.begin(), g_closed.end(), outer), 0);
  ASSERT_NE(L_get_wind_ptr(outer), nullptr);
  ASSERT_NE(L_get_wind_ptr(second), nullptr);
  EXPECT_TRUE(WinIsWindow(0, rec(outer)->frame));
  EXPECT_TRUE(WinIsWindow(0, rec(second)->frame));
  // The one that agreed is closed.
  EXPECT_EQ(L_get_wind_ptr(first), nullptr);
  EXPECT_EQ(record_.windowCount, 2);
  EXPECT_EQ(SortedNumbers(), std::vector<int16_t>({1, 2}));

  g_refusing = 0;
  EXPECT_EQ(L_Close_Wind(outer), 1);
  EXPECT_EQ(L_get_wind_ptr(outer), nullptr);
  EXPECT_EQ(L_get_wind_ptr(second), nullptr);
  EXPECT_EQ(record_.windowCount, 0);
}

TEST_F(CloseInner, CloseAllClosesAnOuterWindowWithItsInnerOnes) {
  const int16_t outer = Open(0, 10, 10);
  const int16_t inner = Open(outer, 5, 5);
  Open(0, 300, 200);
  EXPECT_EQ(L_Close_All_Wind(), 1);
  EXPECT_EQ(L_get_wind_ptr(outer), nullptr);
  EXPECT_EQ(L_get_wind_ptr(inner), nullptr);
  EXPECT_EQ(record_.windowCount, 0);
  EXPECT_TRUE(OpenNumbers().empty());
}

TEST_F(CloseInner, AFrameDestroyedBehindTheToolkitsBackGivesItsSlotUp) {
  struct Case {
    const char* what;
    bool destroyOuter;  // destroy the outer frame (the inner one goes with it) or the inner one
  } cases[] = {{"outer frame", true}, {"inner frame", false}};
  for (const Case& c : cases) {
    const int16_t outer = Open(0, 10, 10);
    const int16_t inner = Open(outer, 5, 5);
    const int16_t front = Open(0, 300, 200);
    ASSERT_EQ(record_.windowCount, 3) << c.what;
    g_closed.clear();

    WinDestroyWindow(rec(c.destroyOuter ? outer : inner)->frame);
    Pump();
    // No closer is asked: the frame is gone already.
    EXPECT_TRUE(g_closed.empty()) << c.what;
    EXPECT_EQ(L_get_wind_ptr(inner), nullptr) << c.what;
    EXPECT_EQ(L_get_wind_ptr(outer) == nullptr, c.destroyOuter) << c.what;
    const int16_t left = c.destroyOuter ? 1 : 2;
    EXPECT_EQ(record_.windowCount, left) << c.what;
    EXPECT_EQ(rec(front)->openNumber, left) << c.what;
    EXPECT_EQ(static_cast<int>(SortedNumbers().size()), left) << c.what;

    // Nothing is left over to stop closing everything.
    EXPECT_EQ(L_Close_All_Wind(), 1) << c.what;
    EXPECT_EQ(record_.windowCount, 0) << c.what;
    EXPECT_TRUE(OpenNumbers().empty()) << c.what;
  }
}

}  // namespace
}  // namespace wintest
