// Scroll bars made and removed with the document extents, scrolling clamps, the slider
// handler, scroll bar input and the scrolling keys.
#include "lpx/draw.h"
#include "pm/frame.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

// The slider handler is a plain function without access to the fixture, so its record and its
// answer live at file scope. SetUp resets both, otherwise one test's calls or refusal would carry
// over into the next.
std::vector<std::pair<int32_t, int32_t>> g_sliderCalls;
int16_t g_allowScroll = 1;

// The change is recorded before the answer is given, so refused scrolls are in the list too.
// Returning 0 refuses the scroll, 1 lets it happen.
int16_t RecordingSlider(int16_t, int32_t dx, int32_t dy) {
  g_sliderCalls.emplace_back(dx, dy);
  return g_allowScroll;
}

// w_ points to the window's live record: bars that come and go change the client and work sizes,
// so the tests read them again after each change of extent or save them beforehand.
class Scrolling : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    g_sliderCalls.clear();
    g_allowScroll = 1;
    window_ = OpenPlain(40, 50, 300, 200);
    w_ = rec(window_);
  }
  // The -5 start values would show up in a comparison if the query wrote nothing.
  std::pair<int32_t, int32_t> Position() const {
    int32_t x = -5, y = -5;
    L_Get_Slider_Pos(window_, &x, &y);
    return {x, y};
  }
  int16_t window_ = -1;
  LpxWindow* w_ = nullptr;
};

TEST_F(Scrolling, BarsAppearForExtentsBeyondTheWorkArea) {
  // Saved before any bar exists, because each bar takes its space from the client.
  const int16_t clientW = w_->clientW, clientH = w_->clientH;
  // An extent of -1 leaves that direction as it is: no vertical bar appears here, and the later
  // call with -1 for the width keeps the 1000.
  ASSERT_EQ(L_Set_Slider_Size(window_, 1000, -1, 0), 0);
  Pump();
  ASSERT_NE(w_->hScrollBar, 0u);
  EXPECT_EQ(w_->vScrollBar, 0u);
  EXPECT_EQ(WinWindowFromID(w_->frame, FID_HORZSCROLL), w_->hScrollBar);
  // The client gave the bar its height and the separator line.
  EXPECT_EQ(w_->clientH, clientH - 17);
  EXPECT_EQ(w_->workH, w_->clientH);
  EXPECT_EQ(w_->hExtent, 1000);
  const MRESULT range = WinSendMsg(w_->hScrollBar, SBM_QUERYRANGE, 0, 0);
  EXPECT_EQ(SHORT1FROMMR(range), 0);
  // The range ends at the last scroll position, not at the extent: a work area 300 wide would give
  // 0 to 700. It is checked before the vertical bar is made, as that bar narrows the work area.
  EXPECT_EQ(SHORT2FROMMR(range), 1000 - w_->workW);

  ASSERT_EQ(L_Set_Slider_Size(window_, -1, 1000, 0), 0);
  ASSERT_NE(w_->vScrollBar, 0u);
  EXPECT_EQ(w_->clientW, clientW - 16);
  int32_t ew = 0, eh = 0;
  L_Get_Slider_Size(window_, &ew, &eh);
  EXPECT_EQ(ew, 1000);
  EXPECT_EQ(eh, 1000);
}

TEST_F(Scrolling, ExtentWithinTheWorkAreaRemovesTheBarAndThePosition) {
  const int16_t clientH = w_->clientH;
  ASSERT_EQ(L_Set_Slider_Size(window_, 1000, -1, 0), 0);
  // Scrolled away from 0 first, so that the later check proves that removing the bar also resets
  // the position.
  ASSERT_EQ(Li_scroll_horizontal(window_, 100), 1);
  // The record's field is cleared with the bar, so the handle is kept to check that the window
  // itself is gone.
  const HWND bar = w_->hScrollBar;
  // The limiting case: an extent exactly as wide as the work area already counts as fitting. The
  // stored extent then becomes 0, not the width passed in.
  ASSERT_EQ(L_Set_Slider_Size(window_, w_->workW, -1, 0), 0);
  EXPECT_EQ(w_->hScrollBar, 0u);
  EXPECT_FALSE(WinIsWindow(0, bar));
  EXPECT_EQ(w_->hExtent, 0);
  EXPECT_EQ(Position(), std::make_pair(0, 0));
  EXPECT_EQ(w_->clientH, clientH);
  // No bar is made for an extent that fits.
  ASSERT_EQ(L_Set_Slider_Size(window_, 10, 10, 0), 0);
  EXPECT_EQ(w_->hScrollBar, 0u);
  EXPECT_EQ(w_->vScrollBar, 0u);
}

TEST_F(Scrolling, ScrollingClampsToTheEnd) {
  ASSERT_EQ(L_Set_Slider_Size(window_, 1000, 800, 0), 0);
  // Taken after both bars are made, since the vertical bar shortens the horizontal view and the
  // other way round.
  const int32_t endX = 1000 - w_->workW, endY = 800 - w_->workH;
  struct Step {
    int32_t dx, dy;
    int32_t x, y;
  };
  // Each step gives a relative move and the position expected after it, building on the step
  // before. In the last one x stops at 0 instead of going negative, while y goes from endY - 100
  // to endY - 101.
  const Step steps[] = {{50, 30, 50, 30},        {5000, 5000, endX, endY}, {10, 10, endX, endY},
                        {-100, -100, endX - 100, endY - 100}, {-9999, -1, 0, endY - 101}};
  for (const Step& s : steps) {
    Li_scroll_horizontal(window_, s.dx);
    Li_scroll_vertical(window_, s.dy);
    EXPECT_EQ(Position(), std::make_pair(s.x, s.y)) << "after " << s.dx << ", " << s.dy;
  }
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(w_->vScrollBar, SBM_QUERYPOS, 0, 0)), endY - 101);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(w_->hScrollBar, SBM_QUERYPOS, 0, 0)), 0);
  // Nothing to do: no scroll.
  EXPECT_EQ(Li_scroll_horizontal(window_, -1), 0);
}

// The 16-bit bar of a document beyond 32767 pixels counts in units of several pixels: the
// range fits, the slider follows, and its last unit is the document's end.
TEST_F(Scrolling, TallDocumentsAreScaledOnTheBar) {
  const int32_t extent = 200000;
  ASSERT_EQ(L_Set_Slider_Size(window_, -1, extent, 0), 0);
  const int32_t end = extent - w_->workH;
  // Rounded up so that the range fits 16 bits: (200000 + 32766) / 32767 = 7 pixels per unit. With
  // 6, the extent would need 33333 units, more than a SHORT holds.
  const int32_t scale = (extent + 32766) / 32767;
  const SHORT last = SHORT2FROMMR(WinSendMsg(w_->vScrollBar, SBM_QUERYRANGE, 0, 0));
  EXPECT_EQ(last, end / scale);
  Li_scroll_vertical(window_, 70000);
  // 70000 / 7 puts the slider at unit 10000.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(w_->vScrollBar, SBM_QUERYPOS, 0, 0)), 70000 / scale);
  // The last unit times 7 can fall up to 6 pixels short of the end, because end / scale rounds
  // down. Dragging to that unit must still reach the exact end.
  WinSendMsg(w_->client, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(last, SB_SLIDERPOSITION));
  EXPECT_EQ(Position().second, end);
  // Other units are simply multiplied: 100 becomes 700. Tracking scrolls at once, before the
  // slider is let go.
  WinSendMsg(w_->client, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(100, SB_SLIDERTRACK));
  EXPECT_EQ(Position().second, 100 * scale);
}

// With this state bit the limit is the extent itself, 1000, instead of 1000 less the work width,
// so the 5000 is cut to 1000.
TEST_F(Scrolling, WholeExtentStateScrollsToTheExtent) {
  w_->state |= LPX_WSTATE_WHOLE_EXTENT;
  ASSERT_EQ(L_Set_Slider_Size(window_, 1000, -1, 0), 0);
  Li_scroll_horizontal(window_, 5000);
  EXPECT_EQ(Position().first, 1000);
}

TEST_F(Scrolling, SmallerExtentScrollsBack) {
  ASSERT_EQ(L_Set_Slider_Size(window_, 1000, -1, 0), 0);
  Li_scroll_horizontal(window_, 600);
  ASSERT_EQ(Position().first, 600);
  // The old position 600 lies past the new end as long as the work area is wider than 100, so the
  // smaller extent has to pull it back.
  ASSERT_EQ(L_Set_Slider_Size(window_, 700, -1, 0), 0);
  EXPECT_EQ(Position().first, 700 - w_->workW);
}

TEST_F(Scrolling, SliderHandlerSeesTheChangeAndMayRefuse) {
  ASSERT_EQ(L_Set_Slider_Size(window_, 1000, 1000, 0), 0);
  // Installed after the extents are set, so the list holds only the scrolls made below.
  L_Set_Hdl_Slider(window_, RecordingSlider);
  g_allowScroll = 0;
  EXPECT_EQ(Li_scroll_vertical(window_, 40), 0);
  EXPECT_EQ(Position(), std::make_pair(0, 0));
  // A refusal must leave the slider alone as well, or bar and contents would disagree.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(w_->vScrollBar, SBM_QUERYPOS, 0, 0)), 0);
  g_allowScroll = 1;
  EXPECT_EQ(Li_scroll_vertical(window_, 40), 1);
  EXPECT_EQ(Li_scroll_horizontal(window_, 25), 1);
  // The first {0, 40} is the refused attempt, the second the accepted one. Each direction is
  // reported by its own call, with 0 for the other.
  EXPECT_EQ(g_sliderCalls, (std::vector<std::pair<int32_t, int32_t>>{{0, 40}, {0, 40}, {25, 0}}));
  EXPECT_EQ(Position(), std::make_pair(25, 40));
}

TEST_F(Scrolling, SetSliderPosMovesTheBarButNotTheContents) {
  ASSERT_EQ(L_Set_Slider_Size(window_, 1000, 1000, 0), 0);
  // Paints caused by the new bars are handled first and then cleared from the record, so a redraw
  // found later could only come from setting the position.
  Pump();
  Redraws().clear();
  ASSERT_EQ(L_Set_Slider_Pos(window_, 120, -1, 0), 0);
  EXPECT_EQ(Position(), std::make_pair(120, 0));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(w_->hScrollBar, SBM_QUERYPOS, 0, 0)), 120);
  Pump();
  EXPECT_TRUE(Redraws().empty());
}

TEST_F(Scrolling, ScrollBarArrowsAndPagesScroll) {
  ASSERT_EQ(L_Set_Slider_Size(window_, -1, 1000, 0), 0);
  // The steps build on each other: a line is 16 pixels, a page the height of the work area. pos
  // matters only for the two slider codes, which give an absolute position: 300, then 5.
  const struct {
    USHORT code;
    SHORT pos;
    int32_t expected;
  } steps[] = {{SB_LINEDOWN, 0, 16},
               {SB_LINEDOWN, 0, 32},
               {SB_LINEUP, 0, 16},
               {SB_PAGEDOWN, 0, 16 + w_->workH},
               {SB_PAGEUP, 0, 16},
               {SB_SLIDERTRACK, 300, 300},
               {SB_SLIDERPOSITION, 5, 5}};
  for (const auto& s : steps) {
    WinSendMsg(w_->frame, WM_VSCROLL, MPFROMSHORT(static_cast<SHORT>(FID_VERTSCROLL)),
               MPFROM2SHORT(s.pos, static_cast<SHORT>(s.code)));
    EXPECT_EQ(Position().second, s.expected) << "code " << s.code;
  }
}

TEST_F(Scrolling, ClickOnTheBarArrowScrollsALine) {
  ASSERT_EQ(L_Set_Slider_Size(window_, -1, 1000, 0), 0);
  Pump();
  SWP bar{};
  WinQueryWindowPos(w_->vScrollBar, &bar);
  // Presentation Manager counts y upwards from the bottom edge, so 2 lies just inside the lower
  // end of the bar.
  POINTL arrow{bar.cx / 2, 2};  // the down arrow at the bar's bottom
  WinMapWindowPoints(w_->frame, HWND_DESKTOP, &arrow, 1);
  // The point was mapped as if it were relative to the frame, so the bar's offset within the frame
  // is still missing. Mapping only shifts the point, so the offset can be added afterwards.
  arrow.x += bar.x;
  arrow.y += bar.y;
  pm::testing::Click(1, arrow.x, arrow.y);
  Pump();
  EXPECT_EQ(Position().second, 16);
}

TEST_F(Scrolling, KeysGoToTheScrollBars) {
  ASSERT_EQ(L_Set_Slider_Size(window_, 1000, 1000, 0), 0);
  WinSetFocus(HWND_DESKTOP, w_->client);
  // The work area is lower than the 200-pixel window, so three pages fit into 1000 and the step to
  // 2 * page is not cut off at the end.
  const int32_t endY = 1000 - w_->workH, page = w_->workH;
  // With a vertical bar Home and End (alone or with Ctrl) go to the start and the end of the
  // document, Space and Shift+Space page; Left and Right stay with the horizontal bar.
  const struct {
    const char* key;
    std::pair<int32_t, int32_t> expected;
  } steps[] = {{"down", {0, 16}},
               {"pgdn", {0, 16 + page}},
               {"up", {0, page}},
               {"right", {16, page}},
               {"end", {16, endY}},
               {"left", {0, endY}},
               {"home", {0, 0}},
               {"space", {0, page}},
               {"space", {0, 2 * page}},
               {"shift+space", {0, page}},
               {"ctrl+end", {0, endY}},
               {"space", {0, endY}},
               {"ctrl+home", {0, 0}},
               {"shift+space", {0, 0}},
               {"pgdn", {0, page}},
               {"pgup", {0, 0}}};
  for (const auto& s : steps) {
    ASSERT_TRUE(pm::testing::Key(s.key));
    // The key has to be dispatched before the position is read.
    Pump();
    EXPECT_EQ(Position(), s.expected) << s.key;
  }
}

TEST_F(Scrolling, WithoutAVerticalBarHomeAndEndGoToTheHorizontalOne) {
  ASSERT_EQ(L_Set_Slider_Size(window_, 1000, -1, 0), 0);
  ASSERT_EQ(w_->vScrollBar, 0u);
  WinSetFocus(HWND_DESKTOP, w_->client);
  // End goes to the last horizontal position and Left takes 16 off it. Space and Page Down have no
  // vertical bar to act on and must not move the document sideways.
  const struct {
    const char* key;
    int32_t x;
  } steps[] = {{"end", 1000 - w_->workW}, {"left", 1000 - w_->workW - 16}, {"home", 0},
               {"space", 0}, {"pgdn", 0}};
  for (const auto& s : steps) {
    ASSERT_TRUE(pm::testing::Key(s.key));
    Pump();
    EXPECT_EQ(Position(), std::make_pair(s.x, 0)) << s.key;
  }
}

TEST_F(Scrolling, AClickInTheWindowGivesItTheKeys) {
  // A window that got the focus while it was still hidden: its frame holds the keyboard, as
  // the client could not take it then.
  const int16_t window = Li_Open_Wind(instance_, 0, 360, 50, 200, 150, kPlainKind,
                                      LPX_WSTATE_HIDDEN, RedRedraw, nullptr, nullptr);
  ASSERT_GE(window, 1);
  const LpxWindow* w = rec(window);
  WinSetFocus(HWND_DESKTOP, w->frame);
  L_Show_Window(window);
  ASSERT_EQ(L_Set_Slider_Size(window, -1, 1000, 0), 0);
  Pump();
  // Precondition for the click: if the client already had the focus, the check after it would
  // prove nothing.
  ASSERT_NE(WinQueryFocus(HWND_DESKTOP), w->client);
  int32_t x = -1, y = -1;
  const POINTL p = ScreenPoint(w, 40, 40);
  pm::testing::Click(1, p.x, p.y);
  Pump();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), w->client);
  // Both keys are queued before one Pump, so their moves add up: a page plus a line of 16.
  for (const char* key : {"pgdn", "down"}) ASSERT_TRUE(pm::testing::Key(key));
  Pump();
  L_Get_Slider_Pos(window, &x, &y);
  EXPECT_EQ(y, w->workH + 16);
}

TEST_F(Scrolling, ContentsMoveOnTheScreen) {
  // A document with a black column at x = 100 (document coordinates).
  const int16_t window = OpenPlain(360, 50, 200, 150, [](int16_t win, LpxRect* area, int32_t xo, int32_t yo) {
    // The red ground goes down first, since it would cover the column if drawn later.
    RedRedraw(win, area, xo, yo);
    L_Fill_Settings(win, 1, 0, 0, 0);
    // xo is where the document's left edge lies in the window, so it goes negative on scrolling
    // right: at 60 it is -60, and the column is drawn at 40.
    LpxRect column{static_cast<int16_t>(xo + 100), area->y1, static_cast<int16_t>(xo + 102),
                   area->y2};
    L_Rect(win, &column);
  });
  const LpxWindow* w = rec(window);
  ASSERT_EQ(L_Set_Slider_Size(window, 1000, -1, 0), 0);
  Pump();
  ASSERT_EQ(WorkPixel(w, 100, 10), 0x000000u);
  ASSERT_EQ(Li_scroll_horizontal(window, 60), 1);
  Pump();
  EXPECT_EQ(WorkPixel(w, 40, 10), 0x000000u);
  // Column 100 of the window now shows document column 160, which is plain red; black here would
  // be a leftover of the old picture.
  EXPECT_EQ(WorkPixel(w, 100, 10), kRed);
}

}  // namespace
}  // namespace wintest
