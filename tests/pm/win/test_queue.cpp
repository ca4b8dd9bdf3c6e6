// The message queue: priorities, timers on the virtual clock, filters, idle behaviour.
#include <cairo.h>
#include <unistd.h>

#include <cstdint>

#include "pm/frame.h"
#include "pm/gpi.h"
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;
using namespace pm::testing;

namespace {

// Drives the message queue on a virtual clock and checks in which order messages come out, when
// timers fire and what filters let through. A test fills the queue by posting, clicking, starting
// timers or queueing a script, and then either fetches messages itself or reads what the window
// procedure left in Log(). MoveClock only makes timers due and leaves their messages to be
// fetched; AdvanceClock also delivers them, so Log() can be read straight afterwards. Pump first
// clears away the creation paint wherever it would disturb the result.
class Queue : public WinTest {};

TEST_F(Queue, PostedThenInputThenPaintThenTimer) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();  // the creation paint
  // The sources are armed in the reverse of the expected order, timer first and post last, so a
  // queue that merely kept arrival order would fail.
  WinStartTimer(hab(), w, 1, 5);
  MoveClock(10);
  WinInvalidateRect(w, nullptr, FALSE);
  Click(1, 10, 10);
  WinPostMsg(w, WM_USER, 0, 0);
  std::vector<std::string> got;
  QMSG m;
  while (WinPeekMsg(hab(), &m, 0, 0, 0, PM_REMOVE)) {
    got.push_back(MsgName(m.msg));
    // Dispatching lets the window paint itself valid, so the loop gets past WM_PAINT to the timer.
    WinDispatchMsg(hab(), &m);
  }
  // The one Click accounts for four entries: the move to the place, down, up and the click made
  // from the two.
  EXPECT_EQ(got, (std::vector<std::string>{"USER", "MOUSEMOVE", "B1DOWN", "B1UP", "B1CLICK",
                                           "PAINT", "TIMER"}));
}

TEST_F(Queue, ATimerHasAtMostOneMessagePending) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  Pump();
  WinStartTimer(hab(), w, 3, 10);
  MoveClock(100);  // ten intervals late
  QMSG m;
  ASSERT_TRUE(WinPeekMsg(hab(), &m, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(m.hwnd, w);
  EXPECT_EQ(SHORT1FROMMP(m.mp1), 3);
  // Ten intervals of 10 ms have passed, yet the ticks were merged into the single message taken
  // above.
  EXPECT_FALSE(WinPeekMsg(hab(), &m, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(Queue, TimersFireOnTheVirtualClock) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  WinStartTimer(hab(), w, 1, 100);
  WinStartTimer(hab(), w, 2, 250);
  AdvanceClock(1000);
  std::vector<int> ids;
  // Timer 1 fires 10 times and timer 2 fires 4 times, 14 in all; where both are due, at 500 and
  // 1000, timer 1 comes first.
  for (const Logged& l : Only(WM_TIMER)) ids.push_back(SHORT1FROMMP(l.mp1));
  // 100, 200, 250, 300, 400, 500 (both), 600, 700, 750, 800, 900, 1000 (both).
  EXPECT_EQ(ids, (std::vector<int>{1, 1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2}));
  EXPECT_EQ(Now(), 1000u);
  EXPECT_TRUE(WinStopTimer(hab(), w, 1));
  EXPECT_FALSE(WinStopTimer(hab(), w, 1));
  Log().clear();
  // Timer 2 is due at 1250 and 1500; a timer 1 still running would add five more.
  AdvanceClock(500);
  EXPECT_EQ(Only(WM_TIMER).size(), 2u);  // only timer 2
}

TEST_F(Queue, RestartingATimerChangesItsInterval) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  EXPECT_EQ(WinStartTimer(hab(), w, 1, 100), 1u);
  // The same window and id replace the running timer instead of adding one: 900 / 300 gives 3
  // ticks, where the old interval would give 9.
  EXPECT_EQ(WinStartTimer(hab(), w, 1, 300), 1u);
  AdvanceClock(900);
  EXPECT_EQ(Only(WM_TIMER).size(), 3u);
  EXPECT_EQ(WinStartTimer(hab(), w, 0, 10), 0u);  // id 0 is no timer id
  EXPECT_EQ(WinStartTimer(hab(), 4242, 1, 10), 0u);
  // A timer without a window gets an id of its own and arrives with hwnd 0.
  ULONG id = WinStartTimer(hab(), 0, 0, 10);
  // An id above the user range cannot collide with one a program picks for itself.
  EXPECT_GT(id, TID_USERMAX);
  // The clock goes from 900 to 910. Timer 1 is next due at 1200, so only the new timer can answer
  // the peek.
  MoveClock(10);
  QMSG m;
  ASSERT_TRUE(WinPeekMsg(hab(), &m, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(m.hwnd, 0u);
  EXPECT_EQ(m.mp1, MPARAM(id));
}

TEST_F(Queue, TimersOfTheDesktopArriveInTheQueue) {
  WinStartTimer(hab(), HWND_DESKTOP, 1, 10);
  WinPostMsg(HWND_DESKTOP, WM_USER, 5, 6);
  QMSG m;
  ASSERT_TRUE(WinGetMsg(hab(), &m, 0, 0, 0));
  EXPECT_EQ(m.hwnd, HWND_DESKTOP);
  EXPECT_EQ(m.msg, WM_USER);
  MoveClock(10);
  while (WinPeekMsg(hab(), &m, 0, 0, 0, PM_REMOVE) && m.msg != WM_TIMER) WinDispatchMsg(hab(), &m);
  // The loop also ends on an empty queue; this check tells that apart from the timer having
  // arrived.
  EXPECT_EQ(m.msg, WM_TIMER);
  EXPECT_EQ(m.hwnd, HWND_DESKTOP);
}

TEST_F(Queue, FiltersSelectByWindowAndRange) {
  HWND a = Make(HWND_DESKTOP, 0, 0, 10, 10);
  HWND b = Make(HWND_DESKTOP, 0, 0, 10, 10);
  HWND bChild = Make(b, 0, 0, 5, 5);
  Pump();
  WinPostMsg(a, WM_USER + 1, 0, 0);
  WinPostMsg(bChild, WM_USER + 2, 0, 0);
  WinPostMsg(b, WM_USER + 3, 0, 0);
  QMSG m;
  // The message for a is older but fails the window filter. PM_NOREMOVE leaves the one found in
  // the queue, which the status check at the end relies on.
  ASSERT_TRUE(WinPeekMsg(hab(), &m, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.msg, WM_USER + 2);  // a descendant of the filter window counts
  ASSERT_TRUE(WinPeekMsg(hab(), &m, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE));
  EXPECT_EQ(m.hwnd, b);
  // With +3 taken out of turn by the range filter, the oldest one left is +1; afterwards only +2
  // remains to keep QS_POSTMSG set.
  ASSERT_TRUE(WinPeekMsg(hab(), &m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.msg, WM_USER + 1);
  EXPECT_EQ(WinQueryQueueStatus(HWND_DESKTOP) & QS_POSTMSG, QS_POSTMSG);
}

TEST_F(Queue, AScriptFeedsALoopThatWaitsAtIdle) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();
  std::string error;
  // Image coordinates: y = 299 is the bottom row of the 300-pixel screen.
  ASSERT_TRUE(QueueScript("# a comment\nwait 40\nclick 10 289\n", &error)) << error;
  QMSG m;
  do {
    // Pump has emptied the queue, so WinGetMsg reaches its idle point, and there the script's
    // steps are taken.
    ASSERT_TRUE(WinGetMsg(hab(), &m, 0, 0, 0));
    WinDispatchMsg(hab(), &m);
  } while (m.msg != WM_BUTTON1DOWN);
  EXPECT_EQ(m.hwnd, w);
  // Image row 289 is 299 - 289 = 10 from the bottom, and the window sits at the origin, so window
  // and screen coordinates agree.
  EXPECT_EQ(SHORT1FROMMP(m.mp1), 10);
  EXPECT_EQ(SHORT2FROMMP(m.mp1), 10);
  // Only the wait step moved the clock; the click took no time.
  EXPECT_EQ(Now(), 40u);
}

TEST_F(Queue, ScriptErrorsNameTheLine) {
  // Blank lines count towards the line number, as the second case shows, and 63 is one below the
  // smallest width allowed.
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"move 1\n", "line 1: move needs X Y"},
      {"\n\nclick up 1 2\n", "line 3: unknown button 'up'"},
      {"key alt+nosuchkey\n", "line 1: unknown key 'alt+nosuchkey'"},
      {"wait -5\n", "line 1: wait needs milliseconds"},
      {"jump 1 2\n", "line 1: unknown step 'jump'"},
      {"screenshot\n", "line 1: screenshot needs a file name"},
      {"wheel 10 20\n", "line 1: wheel needs X Y up|down|left|right [NOTCHES]"},
      {"wheel 10 20 down 0\n", "line 1: wheel needs X Y up|down|left|right [NOTCHES]"},
      {"wheel 10 20 sideways\n", "line 1: unknown wheel direction 'sideways'"},
      {"resize 800\n", "line 1: resize needs WIDTH HEIGHT (64 to 8192)"},
      {"resize 63 600\n", "line 1: resize needs WIDTH HEIGHT (64 to 8192)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(QueueScript(c.script, &error)) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

// The pixel at (x, y) from the top left of a PNG file, 0xFF000000 when it cannot be read.
uint32_t PngPixel(const std::string& path, int x, int y) {
  cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
  // Pixels read below have their top byte masked off, so this value can never equal one of them.
  uint32_t px = 0xFF000000u;
  if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
    // Cairo wants pending drawing flushed before the pixel data is read directly.
    cairo_surface_flush(img);
    const unsigned char* row =
        cairo_image_surface_get_data(img) + y * cairo_image_surface_get_stride(img);
    px = reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
  }
  cairo_surface_destroy(img);
  return px;
}

TEST_F(Queue, AScreenshotStepShowsWhatIsStillToBePainted) {
  // Static, so that the lambda can read it without a capture; it is set again below because a
  // static keeps its value when the test is repeated.
  static LONG colour = CLR_RED;
  colour = CLR_RED;
  LoggerHook() = [](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT* r) {
    if (msg != WM_PAINT) return false;
    RECTL all;
    HPS ps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    WinQueryWindowRect(hwnd, &all);
    WinFillRect(ps, &all, colour);
    WinEndPaint(ps);
    *r = 0;
    return true;
  };
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();
  ASSERT_EQ(ScreenPixel(50, 50), 0xFF0000u);
  // The program is busy (it polls the key state from a timer, say) with a repaint pending
  // when the script's screenshot step comes: the picture shows the repainted window.
  colour = CLR_BLUE;
  // No Pump follows: the repaint has to be still pending when the screenshot is taken.
  WinInvalidateRect(w, nullptr, FALSE);
  const std::string file = ::testing::TempDir() + "pending_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(QueueScript("screenshot " + file + "\n"));
  // The script advances on this key state query, without a message being fetched.
  WinGetPhysKeyState(HWND_DESKTOP, PHYS_BUTTON1);
  // The PNG counts rows from the top, so screen height 50 is row 299 - 50 = 249.
  EXPECT_EQ(PngPixel(file, 50, 299 - 50), 0x0000FFu);
  std::remove(file.c_str());
}

TEST_F(Queue, AWheelStepTurnsTheWheelWhereItSays) {
  ULONG fcf = FCF_TITLEBAR | FCF_VERTSCROLL;
  HWND client = 0;
  WinRegisterClass(hab(), "WheelClient", [](HWND h, ULONG m, MPARAM a, MPARAM b) -> MRESULT {
    if (m == WM_VSCROLL) Log().push_back(Logged{h, m, a, b});
    return WinDefWindowProc(h, m, a, b);
  }, 0, 0);
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, "WheelClient", "", WS_VISIBLE,
                                  0, 1, &client);
  ASSERT_NE(frame, 0u);
  WinSetWindowPos(frame, 0, 0, 0, 200, 200, SWP_MOVE | SWP_SIZE);
  WinSendMsg(WinWindowFromID(frame, FID_VERTSCROLL), SBM_SETSCROLLBAR, 0, MPFROM2SHORT(0, 50));
  Pump();
  Log().clear();
  // Image coordinates: (50, 199) is 100 pixels above the bottom of the 300-pixel screen.
  ASSERT_TRUE(QueueScript("wheel 50 199 up 2\n"));
  QMSG m;
  do {
    ASSERT_TRUE(WinGetMsg(hab(), &m, 0, 0, 0));
    WinDispatchMsg(hab(), &m);
  } while (!(m.msg == WM_VSCROLL && SHORT2FROMMP(m.mp2) == SB_ENDSCROLL));
  POINTL at{};
  WinQueryPointerPos(HWND_DESKTOP, &at);
  EXPECT_EQ(at.x, 50);
  EXPECT_EQ(at.y, 100);
  const auto got = Only(WM_VSCROLL);
  // Two notches of three lines each make six SB_LINEUP, and the closing SB_ENDSCROLL is the
  // seventh.
  ASSERT_EQ(got.size(), 7u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(got[i].hwnd, client);
    EXPECT_EQ(SHORT2FROMMP(got[i].mp2), SB_LINEUP) << i;
  }
}

TEST_F(Queue, AResizeStepGivesTheScreenItsSize) {
  Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();
  ASSERT_TRUE(QueueScript("resize 500 420\nwait 5\n"));
  QMSG m;
  // The script's wait brings the clock to 5, which makes this timer due only after the resize
  // step; its message ends the loop.
  WinStartTimer(hab(), 0, 1, 5);
  do {
    ASSERT_TRUE(WinGetMsg(hab(), &m, 0, 0, 0));
    WinDispatchMsg(hab(), &m);
  } while (m.msg != WM_TIMER);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 500);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 420);
}

using QueueDeathTest = Queue;

TEST_F(QueueDeathTest, ALoopWithNothingLeftToDoStopsTheTestInsteadOfHanging) {
  // This style runs the test binary afresh for the child instead of only forking, which is sounder
  // when threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QMSG m;
  Pump();
  EXPECT_DEATH(WinGetMsg(hab(), &m, 0, 0, 0), "waits for input at an idle point");
}

}  // namespace
