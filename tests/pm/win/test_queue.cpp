// The message queue: priorities, timers on the virtual clock, filters, idle behaviour.
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;
using namespace pm::testing;

namespace {

class Queue : public WinTest {};

TEST_F(Queue, PostedThenInputThenPaintThenTimer) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  // Without this the creation paint would merge with the invalidation below.
  Pump();  // the creation paint
  // The four sources are set up in the reverse of the order they must arrive in: the timer is due
  // first, and the posted message comes last. Sorting by time would give the opposite list.
  WinStartTimer(hab(), w, 1, 5);
  MoveClock(10);
  WinInvalidateRect(w, nullptr, FALSE);
  Click(1, 10, 10);
  WinPostMsg(w, WM_USER, 0, 0);
  std::vector<std::string> got;
  QMSG m;
  while (WinPeekMsg(hab(), &m, 0, 0, 0, PM_REMOVE)) {
    got.push_back(MsgName(m.msg));
    WinDispatchMsg(hab(), &m);
  }
  // Click also moves the pointer, which is where MOUSEMOVE before the press comes from.
  EXPECT_EQ(got, (std::vector<std::string>{"USER", "MOUSEMOVE", "B1DOWN", "B1UP", "B1CLICK",
                                           "PAINT", "TIMER"}));
}

TEST_F(Queue, ATimerHasAtMostOneMessagePending) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  Pump();
  WinStartTimer(hab(), w, 3, 10);
  // Moves the time without taking messages, so the intervals pass while nobody reads the queue.
  MoveClock(100);  // ten intervals late
  QMSG m;
  ASSERT_TRUE(WinPeekMsg(hab(), &m, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(m.hwnd, w);
  EXPECT_EQ(SHORT1FROMMP(m.mp1), 3);
  // The nine other intervals are lost and not made up for.
  EXPECT_FALSE(WinPeekMsg(hab(), &m, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(Queue, TimersFireOnTheVirtualClock) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  WinStartTimer(hab(), w, 1, 100);
  WinStartTimer(hab(), w, 2, 250);
  // Takes messages while the time passes, so here every interval gives its own WM_TIMER, unlike
  // after one late jump.
  AdvanceClock(1000);
  std::vector<int> ids;
  for (const Logged& l : Only(WM_TIMER)) ids.push_back(SHORT1FROMMP(l.mp1));
  // 100, 200, 250, 300, 400, 500 (both), 600, 700, 750, 800, 900, 1000 (both).
  EXPECT_EQ(ids, (std::vector<int>{1, 1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2}));
  EXPECT_EQ(Now(), 1000u);
  EXPECT_TRUE(WinStopTimer(hab(), w, 1));
  // The timer is gone after the first stop, and stopping it again reports FALSE.
  EXPECT_FALSE(WinStopTimer(hab(), w, 1));
  Log().clear();
  AdvanceClock(500);
  // Between 1000 and 1500 timer 2 is due at 1250 and 1500. The stopped timer 1 would have added
  // five.
  EXPECT_EQ(Only(WM_TIMER).size(), 2u);  // only timer 2
}

TEST_F(Queue, RestartingATimerChangesItsInterval) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  EXPECT_EQ(WinStartTimer(hab(), w, 1, 100), 1u);
  // The same window and id replace the running timer. Over 900 ms it fires at 300, 600 and 900;
  // had the old one gone on, there would be nine more.
  EXPECT_EQ(WinStartTimer(hab(), w, 1, 300), 1u);
  AdvanceClock(900);
  EXPECT_EQ(Only(WM_TIMER).size(), 3u);
  EXPECT_EQ(WinStartTimer(hab(), w, 0, 10), 0u);  // id 0 is no timer id
  // A handle that is no window is refused too.
  EXPECT_EQ(WinStartTimer(hab(), 4242, 1, 10), 0u);
  // A timer without a window gets an id of its own and arrives with hwnd 0.
  ULONG id = WinStartTimer(hab(), 0, 0, 10);
  // Ids given by the system lie above the range for programs, so they cannot clash with ids a
  // program picks.
  EXPECT_GT(id, TID_USERMAX);
  MoveClock(10);
  QMSG m;
  ASSERT_TRUE(WinPeekMsg(hab(), &m, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(m.hwnd, 0u);
  EXPECT_EQ(m.mp1, MPARAM(id));
}

TEST_F(Queue, TimersOfTheDesktopArriveInTheQueue) {
  WinStartTimer(hab(), HWND_DESKTOP, 1, 10);
  // A message for the desktop is handed to the loop like one for any window, with the desktop's
  // handle in it.
  WinPostMsg(HWND_DESKTOP, WM_USER, 5, 6);
  QMSG m;
  ASSERT_TRUE(WinGetMsg(hab(), &m, 0, 0, 0));
  EXPECT_EQ(m.hwnd, HWND_DESKTOP);
  EXPECT_EQ(m.msg, WM_USER);
  MoveClock(10);
  while (WinPeekMsg(hab(), &m, 0, 0, 0, PM_REMOVE) && m.msg != WM_TIMER) WinDispatchMsg(hab(), &m);
  // The loop above also ends when the queue is empty, so the last message has to be checked here.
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
  // PM_NOREMOVE leaves the message in the queue, where the last check of this test still needs it.
  ASSERT_TRUE(WinPeekMsg(hab(), &m, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.msg, WM_USER + 2);  // a descendant of the filter window counts
  // The range picks a message from behind two older ones, which keep their places.
  ASSERT_TRUE(WinPeekMsg(hab(), &m, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE));
  EXPECT_EQ(m.hwnd, b);
  // Without a filter the oldest message comes first, and that is the one for a.
  ASSERT_TRUE(WinPeekMsg(hab(), &m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.msg, WM_USER + 1);
  // The message for bChild was looked at but not removed, so the status still reports a posted
  // message.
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
    // The queue is empty at first. WinGetMsg reaches its idle point and runs the script from
    // there, which brings the messages that end this loop.
    ASSERT_TRUE(WinGetMsg(hab(), &m, 0, 0, 0));
    WinDispatchMsg(hab(), &m);
  } while (m.msg != WM_BUTTON1DOWN);
  EXPECT_EQ(m.hwnd, w);
  EXPECT_EQ(SHORT1FROMMP(m.mp1), 10);
  EXPECT_EQ(SHORT2FROMMP(m.mp1), 10);
  // The clock stands at exactly the scripted wait: it is virtual and no real time is spent.
  EXPECT_EQ(Now(), 40u);
}

TEST_F(Queue, ScriptErrorsNameTheLine) {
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
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(QueueScript(c.script, &error)) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

using QueueDeathTest = Queue;

TEST_F(QueueDeathTest, ALoopWithNothingLeftToDoStopsTheTestInsteadOfHanging) {
  // The threadsafe style starts the test program afresh for the dying statement instead of only
  // forking, so the child runs this test from its beginning, the Pump included.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QMSG m;
  // Empties the queue, so that WinGetMsg finds neither a message nor a timer nor a script step and
  // has to give up.
  Pump();
  EXPECT_DEATH(WinGetMsg(hab(), &m, 0, 0, 0), "waits for input at an idle point");
}

}  // namespace
