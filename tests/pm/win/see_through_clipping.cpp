// See-through windows: they do not clip the siblings below them or their parent, and they paint
// after them wherever those paint again, so what they draw stays on top. Opaque windows still
// clip as before.
#include <gtest/gtest.h>

#include <map>

#include "pm/gpi.h"
#include "pm/testing.h"
#include "pm/win.h"

using namespace pm;

namespace {

constexpr ULONG kRed = 0xFF0000;
constexpr ULONG kGreen = 0x00FF00;
constexpr ULONG kBlue = 0x0000FF;
constexpr ULONG kWhite = 0xFFFFFF;

// Windows of class "Solid" fill themselves with their colour; windows of class "Outline" draw
// only a one-pixel blue frame. Every WM_PAINT is counted, in order.
std::map<HWND, LONG>& Colors() {
  static std::map<HWND, LONG> c;
  return c;
}
std::vector<HWND>& Paints() {
  static std::vector<HWND> p;
  return p;
}

MRESULT SolidProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  Paints().push_back(hwnd);
  RECTL r;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
  WinFillRect(hps, &r, Colors()[hwnd]);
  WinEndPaint(hps);
  return 0;
}

MRESULT OutlineProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  Paints().push_back(hwnd);
  RECTL r;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
  WinQueryWindowRect(hwnd, &r);
  const RECTL edges[] = {{r.xLeft, r.yBottom, r.xRight, r.yBottom + 1},
                         {r.xLeft, r.yTop - 1, r.xRight, r.yTop},
                         {r.xLeft, r.yBottom, r.xLeft + 1, r.yTop},
                         {r.xRight - 1, r.yBottom, r.xRight, r.yTop}};
  for (const RECTL& e : edges) WinFillRect(hps, &e, CLR_BLUE);
  WinEndPaint(hps);
  return 0;
}

class SeeThrough : public ::testing::Test {
 protected:
  SeeThrough() {
    Colors().clear();
    Paints().clear();
    WinRegisterClass(session_.hab(), "Solid", SolidProc, 0, 0);
    WinRegisterClass(session_.hab(), "Outline", OutlineProc, 0, 0);
    parent = Solid(HWND_DESKTOP, CLR_WHITE, 0, 0, 400, 300, WS_CLIPCHILDREN);
  }
  HWND Solid(HWND p, LONG color, LONG x, LONG y, LONG cx, LONG cy, ULONG style = 0) {
    HWND h = WinCreateWindow(p, "Solid", "", WS_VISIBLE | style, x, y, cx, cy, 0, HWND_TOP, 0,
                             nullptr, nullptr);
    Colors()[h] = color;
    Pump();
    return h;
  }
  // A see-through outline on top of its siblings.
  HWND Outline(LONG x, LONG y, LONG cx, LONG cy) {
    HWND h = WinCreateWindow(parent, "Outline", "", WS_VISIBLE | WS_SEETHROUGH, x, y, cx, cy, 0,
                             HWND_TOP, 0, nullptr, nullptr);
    Pump();
    return h;
  }
  static void Pump() { EXPECT_GE(pm::testing::PumpUntilIdle(), 0); }
  static ULONG At(LONG x, LONG y) { return pm::testing::ScreenPixel(x, y); }

  pm::testing::Session session_{400, 300};
  HWND parent = 0;
};

TEST_F(SeeThrough, LowerSiblingShowsAndTheOutlineStaysOnTop) {
  HWND low = Solid(parent, CLR_RED, 50, 50, 100, 100);
  HWND box = Outline(40, 40, 200, 150);
  EXPECT_EQ(At(100, 100), kRed);    // inside both
  EXPECT_EQ(At(200, 100), kWhite);  // the parent shows inside the box
  EXPECT_EQ(At(40, 100), kBlue);
  EXPECT_TRUE(WinIsWindowShowing(low));

  // The lower window repaints where the box's edge runs over it: the box paints again, after it.
  HWND crossing = Solid(parent, CLR_GREEN, 20, 80, 60, 20, 0);
  WinSetWindowPos(crossing, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER);
  Pump();
  EXPECT_EQ(At(40, 90), kBlue);
  Paints().clear();
  WinInvalidateRect(crossing, nullptr, FALSE);
  RECTL upd;
  EXPECT_TRUE(WinQueryUpdateRect(box, &upd));
  Pump();
  ASSERT_EQ(Paints(), (std::vector<HWND>{crossing, box}));
  EXPECT_EQ(At(40, 90), kBlue);
  EXPECT_EQ(At(30, 90), kGreen);
  EXPECT_EQ(At(45, 90), kGreen);
}

TEST_F(SeeThrough, ParentRepaintingUnderTheBoxRepaintsTheBox) {
  HWND box = Outline(40, 40, 200, 150);
  Paints().clear();
  WinInvalidateRect(parent, nullptr, FALSE);
  Pump();
  EXPECT_EQ(Paints(), (std::vector<HWND>{parent, box}));
  EXPECT_EQ(At(40, 100), kBlue);
  EXPECT_EQ(At(100, 100), kWhite);
  // A repaint away from the box leaves it alone.
  Paints().clear();
  RECTL away{300, 250, 350, 280};
  WinInvalidateRect(parent, &away, FALSE);
  Pump();
  EXPECT_EQ(Paints(), (std::vector<HWND>{parent}));
}

TEST_F(SeeThrough, MovingTheBoxAwayRestoresWhatWasBelowItsEdge) {
  Solid(parent, CLR_RED, 50, 50, 100, 100);
  HWND box = Outline(60, 60, 50, 50);
  EXPECT_EQ(At(60, 80), kBlue);
  WinSetWindowPos(box, 0, 250, 200, 0, 0, SWP_MOVE);
  Pump();
  EXPECT_EQ(At(60, 80), kRed);
  EXPECT_EQ(At(250, 220), kBlue);
}

TEST_F(SeeThrough, OpaqueSiblingsStillClip) {
  HWND low = Solid(parent, CLR_RED, 50, 50, 100, 100);
  HWND cover = Solid(parent, CLR_GREEN, 40, 40, 200, 150);
  EXPECT_FALSE(WinIsWindowShowing(low));
  WinInvalidateRect(low, nullptr, FALSE);
  Pump();
  EXPECT_EQ(At(100, 100), kGreen);
  // The same window made see-through lets the lower one show.
  WinSetWindowULong(cover, QWL_STYLE, WinQueryWindowULong(cover, QWL_STYLE) | WS_SEETHROUGH);
  EXPECT_TRUE(WinIsWindowShowing(low));
}

}  // namespace
