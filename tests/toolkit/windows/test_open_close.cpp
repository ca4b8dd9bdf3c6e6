// Opening windows (plain and from window descriptions), slots, and closing with closers that
// may refuse.
#include <algorithm>

#include "lpx/draw.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

// The answer of RecordingCloser: 1 lets the window close, 0 keeps it open.
int16_t g_allowClose = 1;
std::vector<int16_t> g_closerCalls;

// Closers are plain function pointers, so the calls and the answer pass through globals.
int16_t RecordingCloser(int16_t window) {
  g_closerCalls.push_back(window);
  return g_allowClose;
}

class OpenClose : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    // The globals outlive a single test, so they are reset before each one.
    g_allowClose = 1;
    g_closerCalls.clear();
  }
};

TEST_F(OpenClose, PlainWindowIsFiledWithItsFrameAndWorkArea) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  const LpxWindow* w = rec(window);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->slotKind, LPX_SLOT_WINDOW);
  EXPECT_EQ(w->kind, kPlainKind);
  EXPECT_EQ(w->openNumber, 1);
  EXPECT_EQ(record_.windowCount, 1);
  // The frame and its client both lead back to the same window number.
  EXPECT_EQ(L_Get_Wind_Index(w->frame), window);
  EXPECT_EQ(L_Get_Wind_Index(w->client), window);
  EXPECT_EQ(Lo_Get_Front_Wind(), window);

  int16_t x, y, fw, fh;
  ASSERT_EQ(L_Get_Wind_Pos(window, 0, &x, &y, &fw, &fh), 0);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
  EXPECT_EQ(fw, 300);
  EXPECT_EQ(fh, 200);
  // The work area is what the frame leaves: sizing border all round, title bar at the top.
  int16_t ex, ey, ew, eh;
  // Worked out for this window: x 40 + 4 = 44, y 50 + 24 = 74, width 300 - 8 = 292 and height 200
  // - 28 = 172.
  L_Wind_Calc(1, kPlainKind, 40, 50, 300, 200, &ex, &ey, &ew, &eh);
  int16_t wx, wy, ww, wh;
  ASSERT_EQ(L_Get_Wind_Work(window, &wx, &wy, &ww, &wh), 0);
  EXPECT_EQ(std::vector<int16_t>({wx, wy, ww, wh}), std::vector<int16_t>({ex, ey, ew, eh}));
  // ... and it is the client window the frame made.
  ASSERT_EQ(L_Get_Wind_Pos(window, 2, &x, &y, &fw, &fh), 0);
  // Selector 2 gives the client's rectangle, where 0 gave the frame's.
  EXPECT_EQ(std::vector<int16_t>({x, y, fw, fh}), std::vector<int16_t>({ex, ey, ew, eh}));
  EXPECT_TRUE(WinIsWindowVisible(w->frame));
  EXPECT_EQ(L_Is_Wind_Visible(window), 1);
}

TEST_F(OpenClose, NegativeXIsRaisedToZeroAndYLimitedToTheDesktop) {
  // The y of 900 is cut to 480, the screen height, so the frame's top edge ends up at the lower
  // edge of the screen. The size plays no part in the limit.
  const int16_t window = L_Open_Wind(-30, 900, 200, 100, kPlainKind, 0, nullptr, nullptr, nullptr);
  ASSERT_GT(window, 0);
  int16_t x, y, w, h;
  ASSERT_EQ(L_Get_Wind_Pos(window, 0, &x, &y, &w, &h), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 480);
}

TEST_F(OpenClose, WindowInsideAnotherWindowIsPlacedInItsClient) {
  const int16_t parent = OpenPlain(40, 50, 400, 300);
  // The handler captures nothing and so converts to a plain function pointer. It paints black, to
  // stand out from the red of the parent.
  const int16_t child = Li_Open_Wind(instance_, parent, 10, 20, 150, 100, kPlainKind, 0,
                                     [](int16_t window, LpxRect* area, int32_t, int32_t) {
                                       L_Fill_Settings(window, 1, 0, 0, 0);
                                       L_Rect(window, area);
                                     },
                                     nullptr, nullptr);
  ASSERT_GT(child, 0);
  Pump();
  EXPECT_EQ(WinQueryWindow(rec(child)->frame, QW_PARENT), rec(parent)->client);
  int16_t x, y, w, h;
  L_Get_Wind_Pos(child, 0, &x, &y, &w, &h);
  EXPECT_EQ(std::vector<int16_t>({x, y, w, h}), std::vector<int16_t>({10, 20, 150, 100}));
  // Its work area is kept in the parent client's coordinates; it paints on the screen there.
  EXPECT_EQ(rec(child)->workX, 14);
  // The child's frame adds 4 across and 24 down to its position (10, 20), which gives (14, 44).
  EXPECT_EQ(rec(child)->workY, 44);
  const LpxWindow* p = rec(parent);
  // ScreenPixel counts rows from the bottom. The parent's client starts at (44, 74), so the
  // child's first work pixel is at 58 across and 118 from above, which is row 480 - 1 - 118 = 361.
  EXPECT_EQ(pm::testing::ScreenPixel(p->clientX + 14, 480 - 1 - (p->clientY + 44)), 0x000000u);
  EXPECT_EQ(pm::testing::ScreenPixel(p->clientX + 9, 480 - 1 - (p->clientY + 44)), kRed);  // left of its frame
  // Without an open parent window no child can be opened.
  EXPECT_EQ(Li_Open_Wind(instance_, 140, 0, 0, 50, 50, 0, 0, nullptr, nullptr, nullptr), -1);
}

TEST_F(OpenClose, HiddenWindowShowsOnlyWhenAsked) {
  const int16_t window =
      L_Open_Wind(40, 50, 300, 200, kPlainKind, LPX_WSTATE_HIDDEN, RedRedraw, nullptr, nullptr);
  Pump();
  const LpxWindow* w = rec(window);
  EXPECT_FALSE(WinIsWindowVisible(w->frame));
  EXPECT_EQ(L_Is_Wind_Visible(window), 0);
  // A hidden window gets no redraw calls, so the list stays empty until it is shown.
  EXPECT_TRUE(Redraws().empty());

  EXPECT_EQ(L_Show_Window(window), 0);
  Pump();
  EXPECT_TRUE(WinIsWindowVisible(w->frame));
  EXPECT_EQ(L_Is_Wind_Visible(window), 1);
  // Showing also activates the window, it does not merely make it visible.
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), w->frame);
  EXPECT_FALSE(Redraws().empty());
  EXPECT_EQ(WorkPixel(w, 5, 5), kRed);

  EXPECT_EQ(L_Hide_Window(window), 0);
  EXPECT_FALSE(WinIsWindowVisible(w->frame));
  EXPECT_EQ(L_Is_Wind_Visible(window), 0);
}

// The name is kept in the window's record in any case. Only a frame with a title bar gets it as
// its text, so the bare window's name has to be read through L_Get_Wind_Name.
TEST_F(OpenClose, TitleGoesToTheFrameOnlyWithATitleBar) {
  const int16_t titled = OpenPlain(10, 10, 200, 100);
  const int16_t bare = L_Open_Wind(250, 10, 200, 100, 0, 0, nullptr, nullptr, nullptr);
  ASSERT_GT(bare, 0);
  EXPECT_EQ(L_Set_Wind_Name(titled, "Erstes"), 0);
  EXPECT_EQ(L_Set_Wind_Name(bare, "Zweites"), 0);
  char text[32] = {};
  WinQueryWindowText(rec(titled)->frame, sizeof text, text);
  EXPECT_STREQ(text, "Erstes");
  WinQueryWindowText(rec(bare)->frame, sizeof text, text);
  EXPECT_STREQ(text, "");
  // The buffer holds three characters and the terminating zero, so a longer name is cut to fit and
  // the call still succeeds.
  char name[4] = {};
  EXPECT_EQ(L_Get_Wind_Name(bare, name, sizeof name), 0);
  EXPECT_STREQ(name, "Zwe");
  // A null name clears the stored one.
  L_Set_Wind_Name(bare, nullptr);
  EXPECT_EQ(L_Get_Wind_Name(bare, name, sizeof name), 0);
  EXPECT_STREQ(name, "");
}

TEST_F(OpenClose, DescriptionPlacesEachFurtherWindowByItsSteps) {
  LpxWindowDesc* d = description(0);
  // The closer set in the description is taken over by the windows opened from it.
  d->closer = RecordingCloser;
  const int16_t first = L_Open_LPX_Wind(d, 0, nullptr, nullptr);
  const int16_t second = L_Open_LPX_Wind(d, 0, nullptr, nullptr);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  EXPECT_EQ(d->openCount, 2);
  EXPECT_EQ(rec(first)->description, d);
  EXPECT_EQ(rec(first)->closer, RecordingCloser);
  // Position mode "work area": the description's rectangle is the work area.
  int16_t x, y, w, h;
  L_Get_Wind_Work(first, &x, &y, &w, &h);
  EXPECT_EQ(std::vector<int16_t>({x, y, w, h}), std::vector<int16_t>({20, 30, 300, 200}));
  L_Get_Wind_Work(second, &x, &y, &w, &h);
  // The second window is one step further on: 20 + 24 = 44 across and 30 + 16 = 46 down, with the
  // size unchanged.
  EXPECT_EQ(std::vector<int16_t>({x, y, w, h}), std::vector<int16_t>({44, 46, 300, 200}));

  EXPECT_EQ(L_Close_Wind(second), 1);
  // The description counts its open windows, so closing one has to lower the count again.
  EXPECT_EQ(d->openCount, 1);
  EXPECT_EQ(g_closerCalls, std::vector<int16_t>{second});
}

TEST_F(OpenClose, DescriptionStateAndDesktopOffsetApply) {
  record_.deskX = 5;
  record_.deskY = 7;
  const int16_t window = L_Open_LPX_Wind(description(1), 0, nullptr, nullptr);
  ASSERT_GT(window, 0);
  EXPECT_EQ(L_Is_Wind_Visible(window), 0);
  int16_t x, y, w, h;
  ASSERT_EQ(L_Get_Wind_Pos(window, 0, &x, &y, &w, &h), 0);
  // The desktop origin (5, 7) is added to the described position (10, 10).
  EXPECT_EQ(std::vector<int16_t>({x, y, w, h}), std::vector<int16_t>({15, 17, 200, 150}));
  EXPECT_EQ(L_Open_LPX_Wind(nullptr, 0, nullptr, nullptr), -1);
}

TEST_F(OpenClose, ClosedSlotIsTakenByTheNextWindow) {
  const int16_t first = OpenPlain(10, 10, 200, 100);
  const int16_t second = OpenPlain(20, 20, 200, 100);
  const HWND frame = rec(first)->frame;
  EXPECT_EQ(L_Close_Wind(first), 1);
  EXPECT_FALSE(WinIsWindow(0, frame));
  // The number of a closed window gives a null record until the slot is taken again. After that it
  // names the new window, so an old number must not be kept.
  EXPECT_EQ(L_get_wind_ptr(first), nullptr);
  EXPECT_EQ(record_.windowCount, 1);
  // The remaining window moves down from 2 to 1, and the next one opened gets 2 again.
  EXPECT_EQ(rec(second)->openNumber, 1);
  const int16_t third = OpenPlain(30, 30, 200, 100);
  EXPECT_EQ(third, first);
  EXPECT_EQ(rec(third)->openNumber, 2);
}

TEST_F(OpenClose, CloserDecides) {
  const int16_t window = OpenPlain(10, 10, 200, 100);
  L_Set_Hdl_Closer(window, RecordingCloser);
  g_allowClose = 0;
  // A refusal returns 0 and leaves the frame and the record in place. The same answer can be read
  // afterwards through Li_get_close_result.
  EXPECT_EQ(L_Close_Wind(window), 0);
  EXPECT_EQ(Li_get_close_result(), 0);
  ASSERT_NE(L_get_wind_ptr(window), nullptr);
  EXPECT_TRUE(WinIsWindow(0, rec(window)->frame));

  g_allowClose = 1;
  EXPECT_EQ(L_Close_Wind(window), 1);
  EXPECT_EQ(L_get_wind_ptr(window), nullptr);
  EXPECT_EQ(g_closerCalls, std::vector<int16_t>({window, window}));
  // The result is also 0 when there is no window under the number, so 0 alone does not mean that a
  // closer refused.
  EXPECT_EQ(L_Close_Wind(window), 0);
}

TEST_F(OpenClose, SystemCloseCommandAsksTheCloser) {
  const int16_t window = OpenPlain(10, 10, 200, 100);
  L_Set_Hdl_Closer(window, RecordingCloser);
  g_allowClose = 0;
  // The command is posted, not sent, so the closer runs only once Pump has fetched the message.
  WinPostMsg(rec(window)->frame, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(SC_CLOSE)), 0);
  Pump();
  EXPECT_EQ(g_closerCalls, std::vector<int16_t>{window});
  ASSERT_NE(L_get_wind_ptr(window), nullptr);
  g_allowClose = 1;
  WinPostMsg(rec(window)->frame, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(SC_CLOSE)), 0);
  Pump();
  EXPECT_EQ(L_get_wind_ptr(window), nullptr);
}

TEST_F(OpenClose, ClosingAWindowBehindKeepsTheOrderWithoutGaps) {
  const int16_t a = OpenPlain(10, 10, 200, 100);
  const int16_t b = OpenPlain(30, 30, 200, 100);
  const int16_t c = OpenPlain(50, 50, 200, 100);
  EXPECT_EQ(rec(a)->openNumber, 1);
  EXPECT_EQ(rec(c)->openNumber, 3);
  L_Set_Hdl_Closer(b, RecordingCloser);
  EXPECT_EQ(L_Close_Wind(b), 1);
  // b came to the front before its closer ran.
  ASSERT_EQ(g_closerCalls.size(), 1u);
  // The numbers are sorted because the check is only that 1 and 2 are both in use, without a gap
  // and whatever slot holds them.
  std::vector<int16_t> numbers = OpenNumbers();
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, std::vector<int16_t>({1, 2}));
  EXPECT_EQ(record_.windowCount, 2);
  // c drops from 3 to 2, since it is the front window once b has gone.
  EXPECT_EQ(rec(c)->openNumber, 2);
}

TEST_F(OpenClose, CloseAllStopsAtARefusingCloser) {
  const int16_t a = OpenPlain(10, 10, 200, 100);
  const int16_t b = OpenPlain(30, 30, 200, 100);
  const int16_t c = OpenPlain(50, 50, 200, 100);
  L_Set_Hdl_Closer(b, RecordingCloser);
  g_allowClose = 0;
  // Closing starts with the front window: c has no closer and goes at once, then b refuses and
  // ends the run before a is reached. What was closed by then stays closed.
  EXPECT_EQ(L_Close_All_Wind(), 0);
  EXPECT_EQ(L_get_wind_ptr(c), nullptr);
  EXPECT_NE(L_get_wind_ptr(b), nullptr);
  EXPECT_NE(L_get_wind_ptr(a), nullptr);
  g_allowClose = 1;
  EXPECT_EQ(L_Close_All_Wind(), 1);
  EXPECT_EQ(L_get_wind_ptr(a), nullptr);
  EXPECT_EQ(L_get_wind_ptr(b), nullptr);
  EXPECT_EQ(record_.windowCount, 0);
  // The desktop window is no ordinary window: it stays.
  EXPECT_NE(L_get_wind_ptr(record_.desktopWindow), nullptr);
}

TEST_F(OpenClose, NoFreeSlotGivesTheAlert) {
  // Takes up every free slot without opening a window, which is why the window count is still 0 at
  // the end.
  while (Li_new_window(instance_) > 0) {
  }
  messages_.clear();
  EXPECT_EQ(L_Open_Wind(10, 10, 200, 100, kPlainKind, 0, nullptr, nullptr, nullptr), -1);
  const std::vector<std::string> texts = messages_.texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "[3][ | Keine weiteren Fenster |     mehr verf\x81gbar! | ][Ok]");
  // The failed open must not be counted.
  EXPECT_EQ(record_.windowCount, 0);
}

TEST_F(OpenClose, StandardExitAndExOpen) {
  EXPECT_EQ(L_Standard_Exit(3), 1);
  EXPECT_EQ(L_ExOpen_Wind(1, 2, 3, 4, 5, 6, 7, 8, 9, 10), -1);
}

}  // namespace
}  // namespace wintest
