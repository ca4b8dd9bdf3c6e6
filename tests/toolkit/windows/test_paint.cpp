// Painting through the redraw handler: the update rectangle in work-area coordinates, the
// scroll offsets, and the drawing on the screen.
#include "lpx/draw.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

using Paint = WindowsTest;

TEST_F(Paint, FirstPaintCoversTheWorkAreaAndShows) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  const LpxWindow* w = rec(window);
  // OpenPlain has already pumped, so the first paint is done. The last call is taken because
  // opening may paint more than once.
  ASSERT_FALSE(Redraws().empty());
  const RedrawCall& call = Redraws().back();
  EXPECT_EQ(call.window, window);
  EXPECT_EQ(call.area.x1, 0);
  EXPECT_EQ(call.area.y1, 0);
  EXPECT_EQ(call.area.x2, w->workW);
  EXPECT_EQ(call.area.y2, w->workH);
  EXPECT_EQ(call.xOffset, 0);
  EXPECT_EQ(call.yOffset, 0);
  EXPECT_EQ(WorkPixel(w, 0, 0), kRed);
  // x2 and y2 lie one past the last pixel, so the last red pixel is at workW - 1, workH - 1. The
  // probes after this step one pixel out on each of the four sides.
  EXPECT_EQ(WorkPixel(w, w->workW - 1, w->workH - 1), kRed);
  // The frame's border is no work area.
  EXPECT_NE(WorkPixel(w, -1, 0), kRed);
  EXPECT_NE(WorkPixel(w, 0, -1), kRed);
  EXPECT_NE(WorkPixel(w, w->workW, 0), kRed);
  EXPECT_NE(WorkPixel(w, 0, w->workH), kRed);
}

TEST_F(Paint, RedrawOfAWorkAreaRectangleReachesTheHandlerAsIs) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  // The first paint's calls are dropped so that the count below is that of L_Redraw alone.
  Redraws().clear();
  const LpxRect part{10, 20, 50, 40};
  ASSERT_EQ(L_Redraw(window, &part), 0);
  // There is no Pump in between: the handler has run by the time L_Redraw returns.
  ASSERT_EQ(Redraws().size(), 1u);
  const LpxRect a = Redraws()[0].area;
  EXPECT_EQ(std::vector<int16_t>({a.x1, a.y1, a.x2, a.y2}), std::vector<int16_t>({10, 20, 50, 40}));

  Redraws().clear();
  ASSERT_EQ(L_Full_Redraw(window), 0);
  ASSERT_EQ(Redraws().size(), 1u);
  EXPECT_EQ(Redraws()[0].area.x2, rec(window)->workW);
  EXPECT_EQ(Redraws()[0].area.y2, rec(window)->workH);
  // No window is open under 140, so the call fails with -1 and does not reach a handler.
  EXPECT_EQ(L_Redraw(140, &part), -1);
}

// Draws a black mark at (5, 5) of the document: the offsets say where the document is.
void MarkAtDocumentPoint(int16_t window, LpxRect* area, int32_t xOffset, int32_t yOffset) {
  // The red ground has to come first, since it would cover the mark. It also records the call and
  // leaves the fill colour at 2, which is why the colour is set again for the mark.
  RedRedraw(window, area, xOffset, yOffset);
  L_Fill_Settings(window, 1, 0, 0, 0);
  // Adding the offset turns a document position into a work-area position; the offset is zero or
  // negative, so scrolling right or down moves the mark left or up.
  LpxRect mark{static_cast<int16_t>(xOffset + 40), static_cast<int16_t>(yOffset + 60),
               static_cast<int16_t>(xOffset + 42), static_cast<int16_t>(yOffset + 62)};
  L_Rect(window, &mark);
}

TEST_F(Paint, OffsetsAreTheNegatedScrollPositions) {
  const int16_t window = OpenPlain(40, 50, 300, 200, MarkAtDocumentPoint);
  const LpxWindow* w = rec(window);
  EXPECT_EQ(WorkPixel(w, 40, 60), 0x000000u);
  // The extents must exceed the work area, otherwise there is no room to scroll and the calls
  // below would not return 1.
  ASSERT_EQ(L_Set_Slider_Size(window, 1000, 1000, 0), 0);
  Pump();
  ASSERT_EQ(Li_scroll_horizontal(window, 30), 1);
  ASSERT_EQ(Li_scroll_vertical(window, 20), 1);
  Pump();
  const RedrawCall& call = Redraws().back();
  EXPECT_EQ(call.xOffset, -30);
  EXPECT_EQ(call.yOffset, -20);
  // The mark moved from (40, 60) to (40 - 30, 60 - 20) = (10, 40), and its old place is red again.
  EXPECT_EQ(WorkPixel(w, 10, 40), 0x000000u);
  EXPECT_EQ(WorkPixel(w, 40, 60), kRed);
}

TEST_F(Paint, EraseOptionIsRecorded) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  // The call hands back the window's record, or null for a number without a window, as the last
  // check shows.
  EXPECT_EQ(L_Erase_Bkg_Wind(window, 1), rec(window));
  EXPECT_EQ(rec(window)->options & LPX_WOPT_ERASE_BKG, LPX_WOPT_ERASE_BKG);
  L_Erase_Bkg_Wind(window, 0);
  EXPECT_EQ(rec(window)->options & LPX_WOPT_ERASE_BKG, 0);
  EXPECT_EQ(L_Erase_Bkg_Wind(140, 1), nullptr);
}

TEST_F(Paint, UserWords) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  int dummy = 0;
  L_Set_Wind_User(window, reinterpret_cast<intptr_t>(&dummy));
  // The two words are kept apart: setting the second leaves the pointer in the first as it was.
  L_Set_Wind_User2(window, -7);
  EXPECT_EQ(L_Get_Wind_User(window), reinterpret_cast<intptr_t>(&dummy));
  EXPECT_EQ(L_Get_Wind_User2(window), -7);
  // Zero is also what a missing window gives, so a caller cannot tell it from a stored zero.
  EXPECT_EQ(L_Get_Wind_User(140), 0);
}

TEST_F(Paint, EnableAndDisableTheFrame) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  EXPECT_EQ(L_Disable_Wind(window), 1);
  EXPECT_FALSE(WinIsWindowEnabled(rec(window)->frame));
  EXPECT_EQ(L_Enable_Wind(window), 1);
  EXPECT_TRUE(WinIsWindowEnabled(rec(window)->frame));
  // Special slots have no frame of their own.
  EXPECT_EQ(L_Disable_Wind(record_.screenWindow), -1);
  // SetUp gives this slot HWND_DESKTOP as its frame, so a call that went through would be aimed at
  // the whole desktop.
  EXPECT_EQ(L_Disable_Wind(record_.desktopWindow), -1);
}

}  // namespace
}  // namespace wintest
