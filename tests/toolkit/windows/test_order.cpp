// Z-order by open numbers: activation, the front window, cycling and finding windows.
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

using Order = WindowsTest;

// Open numbers run from 1 at the bottom up to the number of open windows at the top. Opening a, b,
// c gives them 1, 2, 3. Activating a lifts it to 3 and moves the windows that were above it down
// by one, so b gets 1 and c gets 2.
TEST_F(Order, ActivationMovesAWindowToTheTop) {
  const int16_t a = OpenPlain(10, 10, 200, 100);
  const int16_t b = OpenPlain(60, 60, 200, 100);
  const int16_t c = OpenPlain(110, 110, 200, 100);
  EXPECT_EQ(L_Front_Wind(), c);
  WinSetActiveWindow(HWND_DESKTOP, rec(a)->frame);
  EXPECT_EQ(rec(a)->openNumber, 3);
  EXPECT_EQ(rec(b)->openNumber, 1);
  EXPECT_EQ(rec(c)->openNumber, 2);
  EXPECT_EQ(L_Front_Wind(), a);
  EXPECT_EQ(L_Get_Wind_From_Order(1), b);
  EXPECT_EQ(L_Get_Wind_From_Order(3), a);
  // With three windows open the valid orders are 1 to 3; a number on either side of that range
  // gives -1.
  EXPECT_EQ(L_Get_Wind_From_Order(4), -1);
  EXPECT_EQ(L_Get_Wind_From_Order(0), -1);
}

TEST_F(Order, ClickOnAWindowBehindBringsItToTheFront) {
  const int16_t a = OpenPlain(10, 10, 200, 100);
  const int16_t b = OpenPlain(300, 10, 200, 100);
  // The point must not be covered by b: a ends at x = 210 and b starts at 300, so the click
  // reaches a although b is in front.
  const POINTL p = ScreenPoint(rec(a), 20, 20);
  pm::testing::Click(1, p.x, p.y);
  Pump();
  EXPECT_EQ(L_Front_Wind(), a);
  EXPECT_EQ(rec(a)->openNumber, 2);
  EXPECT_EQ(rec(b)->openNumber, 1);
}

TEST_F(Order, CycleBringsTheBottomWindowUp) {
  const int16_t a = OpenPlain(10, 10, 200, 100);
  // A single window has nothing to change places with, so the result is -1 and it stays in front.
  EXPECT_EQ(L_Cycle_Wind(), -1);
  EXPECT_EQ(L_Front_Wind(), a);
  const int16_t b = OpenPlain(60, 60, 200, 100);
  const int16_t c = OpenPlain(110, 110, 200, 100);
  // Bottom to top the order is a, b, c. The cycles give b, c, a, then c, a, b, then a, b, c again,
  // each returning the window it lifted.
  EXPECT_EQ(L_Cycle_Wind(), a);
  EXPECT_EQ(L_Front_Wind(), a);
  EXPECT_EQ(L_Cycle_Wind(), b);
  EXPECT_EQ(L_Cycle_Wind(), c);
  EXPECT_EQ(L_Front_Wind(), c);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), rec(c)->frame);
}

TEST_F(Order, FrontWindowWithoutWindowsIsTheDesktop) {
  EXPECT_EQ(L_Front_Wind(), record_.desktopWindow);
  const int16_t a = OpenPlain(10, 10, 200, 100);
  // Another frame active: the toolkit window with the top open number is in front.
  const HWND other = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", WS_VISIBLE, 400, 300, 100, 80,
                                     0, HWND_TOP, 0, nullptr, nullptr);
  WinSetActiveWindow(HWND_DESKTOP, other);
  EXPECT_EQ(L_Front_Wind(), a);
  // The frame was made without the toolkit, so TearDown does not find it in a window slot and it
  // has to go here.
  WinDestroyWindow(other);
}

TEST_F(Order, SortByTopKeepsTheNumbersDense) {
  const int16_t a = OpenPlain(10, 10, 200, 100);
  const int16_t b = OpenPlain(60, 60, 200, 100);
  const int16_t c = OpenPlain(110, 110, 200, 100);
  // b goes from 2 to 3 and c drops from 3 to 2; a lies below b and keeps 1.
  L_sort_by_top(b);
  EXPECT_EQ(std::vector<int16_t>({rec(a)->openNumber, rec(b)->openNumber, rec(c)->openNumber}),
            std::vector<int16_t>({1, 3, 2}));
  L_sort_by_top(a);
  EXPECT_EQ(std::vector<int16_t>({rec(a)->openNumber, rec(b)->openNumber, rec(c)->openNumber}),
            std::vector<int16_t>({3, 2, 1}));
}

TEST_F(Order, FindWindowUnderAScreenPoint) {
  const int16_t a = OpenPlain(10, 10, 200, 100);
  const int16_t b = OpenPlain(100, 50, 200, 100);
  // Points count from the top left. a covers x 10 to 210 and y 10 to 110, b covers x 100 to 300
  // and y 50 to 150.
  EXPECT_EQ(L_Find_Wind(20, 20), a);
  // Where they overlap the one in front is found.
  EXPECT_EQ(L_Find_Wind(150, 80), b);
  EXPECT_EQ(L_Find_Wind(150, 140), b);
  EXPECT_EQ(L_Find_Wind(600, 400), -1);
}

TEST_F(Order, FrontWindowOfTheLastOpened) {
  const int16_t a = OpenPlain(10, 10, 200, 100);
  EXPECT_EQ(Lo_Get_Front_Wind(), a);
  // The number is stored unchecked: 77 comes back although no window was opened under it here.
  Lo_Set_Front_Wind(77);
  EXPECT_EQ(Lo_Get_Front_Wind(), 77);
}

}  // namespace
}  // namespace wintest
