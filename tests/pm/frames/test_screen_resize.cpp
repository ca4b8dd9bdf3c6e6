// The screen given a new size, as when the host window that shows it is resized: the desktop
// takes the size, maximised frames fill it, the other top-level windows keep their place seen
// from the top-left corner, and the screen is painted anew.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

class ScreenResize : public FrameTest {
 protected:
  void SetUp() override {
    const ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
    normal = MakeFrame(fcf, 100, 100, 300, 200, &normalClient, "Normal");
    maxed = MakeFrame(fcf, 20, 20, 200, 150, &maxedClient, "Gross");
    WinSetWindowPos(maxed, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
    Pump();
    ClearLog();
  }
  HWND normal = 0, normalClient = 0, maxed = 0, maxedClient = 0;
};

TEST_F(ScreenResize, TheDesktopGrowsAndTheFramesFollowIt) {
  const SWP maxedBefore = Pos(maxed), clientBefore = Pos(maxedClient);
  ASSERT_TRUE(pm::testing::ResizeScreen(900, 700));
  Pump();
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 900);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 700);
  RECTL desk{};
  WinQueryWindowRect(HWND_DESKTOP, &desk);
  EXPECT_EQ(desk.xRight, 900);
  EXPECT_EQ(desk.yTop, 700);
  // The maximised frame fills the new desktop as it filled the old one, borders outside.
  const SWP m = Pos(maxed);
  EXPECT_EQ(m.x, maxedBefore.x);
  EXPECT_EQ(m.y, maxedBefore.y);
  EXPECT_EQ(m.cx, maxedBefore.cx + 260);
  EXPECT_EQ(m.cy, maxedBefore.cy + 220);
  EXPECT_EQ(Pos(maxedClient).cx, clientBefore.cx + 260);
  EXPECT_FALSE(Got(WM_SIZE, maxedClient).empty()) << "the client hears of its new size";
  // The other frame keeps its distance from the top: 480 - (100 + 200) = 180 pixels.
  const SWP n = Pos(normal);
  EXPECT_EQ(n.x, 100);
  EXPECT_EQ(700 - (n.y + n.cy), 180);
  EXPECT_EQ(n.cx, 300);
  EXPECT_EQ(n.cy, 200);
  // Restored, the maximised frame goes back to where it was, seen from the top.
  WinSetWindowPos(maxed, 0, 0, 0, 0, 0, SWP_RESTORE);
  const SWP r = Pos(maxed);
  EXPECT_EQ(r.x, 20);
  EXPECT_EQ(700 - (r.y + r.cy), 480 - (20 + 150));
}

TEST_F(ScreenResize, TheScreenIsPaintedAnewToItsNewEdges) {
  WinSetWindowPos(maxed, 0, 0, 0, 0, 0, SWP_MINIMIZE);
  Pump();
  const ULONG desktop = pm::testing::ScreenPixel(630, 470);
  const RECTL titleBefore = ScreenRect(WinWindowFromID(normal, FID_TITLEBAR));
  const LONG titleFromTop = 480 - titleBefore.yTop;
  const ULONG titleInk = pm::testing::ScreenPixel(titleBefore.xLeft + 3, titleBefore.yBottom + 3);
  ASSERT_NE(titleInk, desktop);
  ASSERT_TRUE(pm::testing::ResizeScreen(800, 600));
  Pump();
  // The desktop's own colour in the new part of the screen, and the normal frame's title bar
  // as far from the top as before.
  EXPECT_EQ(pm::testing::ScreenPixel(790, 590), desktop);
  EXPECT_EQ(pm::testing::ScreenPixel(790, 10), desktop);
  const RECTL title = ScreenRect(WinWindowFromID(normal, FID_TITLEBAR));
  EXPECT_EQ(600 - title.yTop, titleFromTop);
  EXPECT_EQ(pm::testing::ScreenPixel(title.xLeft + 3, title.yBottom + 3), titleInk);
  // A minimised frame stays at the bottom of the screen.
  EXPECT_LT(ScreenRect(maxed).yBottom, 100);
}

TEST_F(ScreenResize, SizesOutOfRangeChangeNothing) {
  for (auto [cx, cy] : {std::pair<LONG, LONG>{63, 600}, {800, 10}, {9000, 600}}) {
    EXPECT_FALSE(pm::testing::ResizeScreen(cx, cy)) << cx << "x" << cy;
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 640);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 480);
  }
  // The same size is no change at all.
  EXPECT_TRUE(pm::testing::ResizeScreen(640, 480));
  Pump();
  EXPECT_TRUE(Got(WM_SIZE, maxedClient).empty());
}

}  // namespace
