// Multi-line edits by mouse and with scroll bars, and on the screen.
#include <string>

#include "control_fixture.h"
#include "pm/frame.h"
#include "pm/mle.h"

using namespace pm;
using namespace ctltest;

namespace {

class MleMouse : public ControlTest {
 protected:
  static LONG FirstLine(HWND m) { return static_cast<LONG>(WinSendMsg(m, MLM_QUERYFIRSTLINE, 0, 0)); }
  static std::string Numbered(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "Zeile " + std::to_string(i) + (i + 1 < n ? "\n" : "");
    return t;
  }
};

}  // namespace

// With a border the text starts two pixels in; line i of the view covers rows
// [cy - 2 - 16 (i + 1), cy - 2 - 16 i).
TEST_F(MleMouse, DragSelectsAcrossLinesAndDoubleClickTakesAWord) {
  HWND m = Make(WC_MLE, "eins\nzwei\ndrei", MLS_BORDER | MLS_WORDWRAP, 20, 100, 200, 100, 9);
  Press(m, 4, 90);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), m);
  MoveTo(m, 190, 74);
  Release(m, 190, 74);
  EXPECT_EQ(Sel(m), std::make_pair(0, 9));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  const POINTL p = ScreenPoint(m, 10, 58);
  pm::testing::DoubleClick(1, p.x, p.y);
  Pump();
  EXPECT_EQ(Sel(m), std::make_pair(10, 14));
  // Dragging below the last line goes to the end.
  Press(m, 4, 90);
  Release(m, 100, 5);
  EXPECT_EQ(Sel(m), std::make_pair(0, 14));
}

TEST_F(MleMouse, VerticalBarFollowsTheCursorAndScrollsTheView) {
  HWND m = Make(WC_MLE, Numbered(20).c_str(), MLS_BORDER | MLS_VSCROLL, 20, 100, 200, 100, 9);
  HWND bar = WinWindowFromID(m, FID_VERTSCROLL);
  ASSERT_NE(bar, 0u);
  SWP pos;
  WinQueryWindowPos(bar, &pos);
  EXPECT_EQ(pos.x + pos.cx, 198);
  EXPECT_EQ(pos.cy, 96);
  WinSetFocus(HWND_DESKTOP, m);
  Key("ctrl+end");
  EXPECT_EQ(FirstLine(m), 14);  // 6 lines of 16 pixels fit in 96
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)), 14);
  ClickAt(bar, pos.cx / 2, pos.cy - 5);  // the up arrow
  EXPECT_EQ(FirstLine(m), 13);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)), 13);
  WinSendMsg(m, MLM_SETFIRSTLINE, MPFROMSHORT(100), 0);
  EXPECT_EQ(FirstLine(m), 14);
  Key("ctrl+home");
  EXPECT_EQ(FirstLine(m), 0);
  EXPECT_EQ(Sel(m), std::make_pair(0, 0));
}

TEST_F(MleMouse, HorizontalScrollWithoutWordWrap) {
  const std::string line(200, 'w');
  HWND m = Make(WC_MLE, line.c_str(), MLS_BORDER | MLS_HSCROLL, 20, 100, 150, 80, 9);
  HWND bar = WinWindowFromID(m, FID_HORZSCROLL);
  ASSERT_NE(bar, 0u);
  WinSetFocus(HWND_DESKTOP, m);
  Key("end");
  EXPECT_GT(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)), 100);
  Key("home");
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)), 0);
}

TEST_F(MleMouse, EndOfAWrappedLineStaysOnIt) {
  HWND m = Make(WC_MLE, "eins zwei drei", MLS_WORDWRAP, 20, 100, 50, 100, 9);
  ASSERT_GE(WinSendMsg(m, MLM_QUERYLINECOUNT, 0, 0), 2u);
  WinSetFocus(HWND_DESKTOP, m);
  Key("ctrl+home");
  Key("end");
  EXPECT_EQ(Sel(m), std::make_pair(4, 4));
  Key("down");
  Key("home");
  EXPECT_EQ(Sel(m), std::make_pair(5, 5));
}

TEST_F(MleMouse, BorderSelectionAndCursorOnThePixels) {
  HWND m = Make(WC_MLE, "Auswahl\nzwei", MLS_BORDER | MLS_WORDWRAP, 20, 100, 150, 80, 9);
  EXPECT_EQ(Pixel(m, 0, 79), kDarkGray);
  EXPECT_EQ(Pixel(m, 1, 78), kBlack);
  EXPECT_EQ(Pixel(m, 149, 0), kWhite);
  EXPECT_EQ(Pixel(m, 100, 40), kWhite);
  EXPECT_GT(CountDark(m, 2, 46, 148, 78), 20);  // two lines of text
  EXPECT_GT(CountDark(m, 2, 46, 148, 61), 5);
  WinSetFocus(HWND_DESKTOP, m);
  WinSendMsg(m, MLM_SETSEL, MPFROMLONG(0), MPFROMLONG(7));
  Pump();
  EXPECT_GT(CountPixels(m, 2, 62, 148, 78, kDarkBlue), 40);
  EXPECT_EQ(CountPixels(m, 2, 46, 148, 61, kDarkBlue), 0);
  // Without MLS_BORDER a thin frame still shows where the edit is (on a white page too).
  HWND plain = Make(WC_MLE, "", 0, 200, 100, 100, 60, 3);
  EXPECT_EQ(Pixel(plain, 0, 0), kDarkGray);
  EXPECT_EQ(Pixel(plain, 99, 59), kDarkGray);
  EXPECT_EQ(Pixel(plain, 1, 58), kWhite);
}
