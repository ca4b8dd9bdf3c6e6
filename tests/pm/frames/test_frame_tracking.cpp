// Moving, sizing, activating, maximising and minimising frames with the mouse.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

// Drives frames with simulated mouse input and checks the position, style and messages that
// result. A typical test makes a 300 by 200 frame at (100, 100), finds its target in screen
// coordinates, drags or clicks there, then compares the frame through ExpectPos and the message
// log through Got. Coordinates grow upwards from the bottom-left corner, so a drag with negative y
// moves a frame down. Where the log is read, ClearLog comes after MakeFrame and before the
// gesture, or messages from creation would be counted too.
class FrameTracking : public FrameTest {
 protected:
  static constexpr ULONG kStd = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
};

void ExpectPos(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy) {
  SWP s = FrameTest::Pos(hwnd);
  EXPECT_EQ(s.x, x);
  EXPECT_EQ(s.y, y);
  EXPECT_EQ(s.cx, cx);
  EXPECT_EQ(s.cy, cy);
}

}  // namespace

TEST_F(FrameTracking, TitleDragMovesTheFrameAndTellsTheClient) {
  HWND client = 0;
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200, &client);
  ClearLog();
  POINTL p = Center(ScreenRect(WinWindowFromID(frame, FID_TITLEBAR)));
  // The offset (40, -30) takes the origin from (100, 100) to (140, 70). The size stays the same,
  // which is why the client must get WM_MOVE but no WM_SIZE.
  Drag(p, POINTL{p.x + 40, p.y - 30});
  ExpectPos(frame, 140, 70, 300, 200);
  EXPECT_FALSE(Got(WM_MOVE, client).empty());
  EXPECT_TRUE(Got(WM_SIZE, client).empty());
  // Tracking has to give up the mouse capture at button up, or later mouse input would still go to
  // the tracking window.
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(FrameTracking, TitleStaysReachableWhenDraggedPastTheScreenTop) {
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200);
  POINTL p = Center(ScreenRect(WinWindowFromID(frame, FID_TITLEBAR)));
  // Without a limit the bottom edge would land at 500. It stops at 280, where the frame's top
  // meets the top of the 480 high screen.
  Drag(p, POINTL{p.x, p.y + 400});
  ExpectPos(frame, 100, 480 - 200, 300, 200);
}

TEST_F(FrameTracking, BorderDragsSizeTheFrame) {
  struct Case {
    const char* name;
    POINTL grab;  // relative to the frame's bottom-left corner
    LONG dx, dy;
    LONG x, y, cx, cy;
  };
  // A side uses only the movement across it: the left edge ignores dy 7, the bottom edge dx 5.
  // Dragging left or bottom changes origin and size together so that the opposite edge stays put:
  // x 100 - 30 = 70, cx 300 + 30 = 330. The last case grabs the right border 10 below the top and
  // still sizes both ways, so a corner reaches further along the edge than the border is thick.
  const Case cases[] = {
      {"right edge", {299, 100}, 50, 0, 100, 100, 350, 200},
      {"left edge", {1, 100}, -30, 7, 70, 100, 330, 200},
      {"top edge", {150, 198}, 0, 40, 100, 100, 300, 240},
      {"bottom edge", {150, 2}, 5, -20, 100, 80, 300, 220},
      {"bottom-left corner", {1, 1}, -20, -30, 80, 70, 320, 230},
      {"top-right corner, along the edge", {299, 190}, 10, 10, 100, 100, 310, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND client = 0;
    HWND frame = MakeFrame(kStd, 100, 100, 300, 200, &client);
    ClearLog();
    POINTL from{100 + c.grab.x, 100 + c.grab.y};
    Drag(from, POINTL{from.x + c.dx, from.y + c.dy});
    ExpectPos(frame, c.x, c.y, c.cx, c.cy);
    // A drag may send more than one WM_SIZE, so the last one is compared. The client loses two
    // borders of 4 in width and the 20 high title bar as well in height: 350 by 200 leaves 342 by
    // 172.
    auto sizes = Got(WM_SIZE, client);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(SHORT1FROMMP(sizes.back().mp2), c.cx - 8);
    EXPECT_EQ(SHORT2FROMMP(sizes.back().mp2), c.cy - 28);
    WinDestroyWindow(frame);
  }
}

TEST_F(FrameTracking, SizingStopsAtTheSmallestUsableFrame) {
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200);
  // Column 399 is the frame's last, 100 + 300 - 1. The pointer ends far beyond the left edge, yet
  // that edge must not be pushed along.
  Drag(POINTL{399, 200}, POINTL{0, 200});
  // Border, system menu, two buttons and room for two more title heights.
  EXPECT_EQ(Pos(frame).cx, 8 + 20 + 40 + 40);
  EXPECT_EQ(Pos(frame).x, 100);
  // The pointer keeps its x, so only the height can change. It stops at 29: borders, title bar and
  // one row of client.
  Drag(POINTL{200, 100}, POINTL{200, 470});
  EXPECT_EQ(Pos(frame).cy, 8 + 20 + 1);
}

TEST_F(FrameTracking, FramesWithoutSizingBorderDoNotSize) {
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_DLGBORDER, 100, 100, 300, 200);
  // On a sizing border the same grab would widen the frame by 51.
  Drag(POINTL{399, 200}, POINTL{450, 200});
  ExpectPos(frame, 100, 100, 300, 200);
}

TEST_F(FrameTracking, ClickActivatesTheInactiveFrameAndSwitchesTheTitleLook) {
  HWND ca = 0, cb = 0;
  HWND a = MakeFrame(kStd, 20, 20, 250, 150, &ca, "A");
  HWND b = MakeFrame(kStd, 320, 200, 250, 150, &cb, "B");
  // The frame made last starts active, so A is the one a click can activate.
  ASSERT_EQ(WinQueryActiveWindow(HWND_DESKTOP), b);
  const RECTL ta = ScreenRect(WinWindowFromID(a, FID_TITLEBAR));
  const RECTL tb = ScreenRect(WinWindowFromID(b, FID_TITLEBAR));
  EXPECT_EQ(pm::testing::ScreenPixel(ta.xLeft + 2, ta.yBottom + 2), kPaleGray);
  EXPECT_EQ(pm::testing::ScreenPixel(tb.xLeft + 2, tb.yBottom + 2), kDarkBlue);
  ClearLog();
  ClickAt(Center(ta));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), a);
  EXPECT_EQ(pm::testing::ScreenPixel(ta.xLeft + 2, ta.yBottom + 2), kDarkBlue);
  EXPECT_EQ(pm::testing::ScreenPixel(tb.xLeft + 2, tb.yBottom + 2), kPaleGray);
  auto acts = Got(WM_ACTIVATE);
  // Exactly two messages, in this order: the old client hears that it loses activation before the
  // new one hears that it gains it.
  ASSERT_EQ(acts.size(), 2u);
  EXPECT_EQ(acts[0].hwnd, cb);
  EXPECT_EQ(SHORT1FROMMP(acts[0].mp1), FALSE);
  EXPECT_EQ(acts[1].hwnd, ca);
  EXPECT_EQ(SHORT1FROMMP(acts[1].mp1), TRUE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ca);
  ExpectPos(a, 20, 20, 250, 150);  // a click is no drag
}

TEST_F(FrameTracking, MaximiseButtonFillsTheScreenAndRestoreBringsTheFrameBack) {
  HWND client = 0;
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200, &client);
  HWND mm = WinWindowFromID(frame, FID_MINMAX);
  ClickAt(Center(ItemScreenRect(mm, SC_MAXIMIZE)));
  ExpectPos(frame, 0, 0, 640, 480);
  EXPECT_TRUE(WinQueryWindowULong(frame, QWL_STYLE) & WS_MAXIMIZED);
  // The borders remain on a maximised frame: 640 - 8 = 632.
  EXPECT_EQ(Pos(client).cx, 632);
  // The maximise button became a restore button; a title drag does not move a maximised frame.
  POINTL t = Center(ScreenRect(WinWindowFromID(frame, FID_TITLEBAR)));
  Drag(t, POINTL{t.x - 50, t.y - 50});
  ExpectPos(frame, 0, 0, 640, 480);
  // The button has moved with the frame's top-right corner, so its rectangle is asked for again.
  // The minmax window itself is still the same one.
  ClickAt(Center(ItemScreenRect(mm, SC_RESTORE)));
  ExpectPos(frame, 100, 100, 300, 200);
  EXPECT_EQ(Pos(client).cx, 292);
}

TEST_F(FrameTracking, DoubleClickOnTheTitleMaximises) {
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200);
  POINTL t = Center(ScreenRect(WinWindowFromID(frame, FID_TITLEBAR)));
  pm::testing::DoubleClick(1, t.x, t.y);
  Pump();
  ExpectPos(frame, 0, 0, 640, 480);
}

TEST_F(FrameTracking, MinimiseLeavesTheTitleRowAndRestoreShowsTheClientAgain) {
  HWND client = 0;
  HWND frame = MakeFrame(kStd | FCF_MENU, 100, 100, 300, 200, &client);
  HWND mm = WinWindowFromID(frame, FID_MINMAX);
  ClickAt(Center(ItemScreenRect(mm, SC_MINIMIZE)));
  EXPECT_TRUE(WinQueryWindowULong(frame, QWL_STYLE) & WS_MINIMIZED);
  EXPECT_FALSE(WinIsWindowVisible(client));
  EXPECT_FALSE(WinIsWindowVisible(WinWindowFromID(frame, FID_MENU)));
  EXPECT_TRUE(WinIsWindowVisible(WinWindowFromID(frame, FID_TITLEBAR)));
  // Borders and title bar come to 28. A menu row still counted would make 48 and break the limit.
  EXPECT_LT(Pos(frame).cy, 40);
  ClearLog();
  ClickAt(Center(ItemScreenRect(mm, SC_RESTORE)));
  ExpectPos(frame, 100, 100, 300, 200);
  EXPECT_TRUE(WinIsWindowVisible(client));
  EXPECT_EQ(Pos(client).cy, 200 - 8 - 20 - 20);
}

TEST_F(FrameTracking, PointerShowsWhichEdgesTheBorderGrabs) {
  MakeFrame(kStd, 100, 100, 300, 200);
  struct Case {
    LONG x, y;
    LONG ptr;
  };
  // The diagonal pointers follow the line through opposite corners: bottom-left gives
  // SPTR_SIZENESW, while bottom-right and top-left share SPTR_SIZENWSE.
  const Case cases[] = {{399, 200, SPTR_SIZEWE},
                        {250, 299, SPTR_SIZENS},
                        {101, 101, SPTR_SIZENESW},
                        {398, 101, SPTR_SIZENWSE},
                        {101, 298, SPTR_SIZENWSE}};
  for (const Case& c : cases) {
    pm::testing::MouseMove(c.x, c.y);
    Pump();
    // FALSE asks for the shared system pointer instead of a copy, so the handles can be compared.
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), WinQuerySysPointer(HWND_DESKTOP, c.ptr, FALSE))
        << c.x << "," << c.y;
  }
}

TEST_F(FrameTracking, DoubleClickOnAMinimisedTitleRestores) {
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200);
  WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(SC_MINIMIZE)), 0);
  ASSERT_TRUE(WinQueryWindowULong(frame, QWL_STYLE) & WS_MINIMIZED);
  // Read after minimising, because the title bar may no longer be where it was. The double-click
  // that maximises a normal frame must here bring back the old rectangle.
  POINTL t = Center(ScreenRect(WinWindowFromID(frame, FID_TITLEBAR)));
  pm::testing::DoubleClick(1, t.x, t.y);
  Pump();
  ExpectPos(frame, 100, 100, 300, 200);
}
