// The main loop runs until the quit flag is set: WM_QUIT alone does not end it, and the
// timer function and the loop-start callback are called as it (re)starts waiting.
#include "events_fixture.h"
#include "lpx/events.h"

namespace events {
namespace {

int g_ticks = 0;
void QuitOnThirdTick() {
  Record({"timer", static_cast<int>(pm::testing::Now())});
  if (++g_ticks == 3) Li_get_current_record()->quit = 7;
}

TEST_F(EventsTest, OnlyTheQuitFlagEndsTheLoop) {
  g_ticks = 0;
  record_.loopStartFunc = [](int16_t front) { Record({"start", front}); };
  L_Set_Timer_Func(QuitOnThirdTick, 100);
  ASSERT_TRUE(pm::WinPostMsg(0, pm::WM_QUIT, 0, 0));
  Script("wait 1000\n");
  const pm::ULONG start = pm::testing::Now();
  EXPECT_EQ(L_Main_Loop(), 7);
  const std::vector<Call> ticks = CallsOf("timer");
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(static_cast<pm::ULONG>(ticks[0].a), start + 100);
  // The loop started waiting again after WM_QUIT and after each tick.
  EXPECT_GE(CallsOf("start").size(), 4u);
  EXPECT_EQ(CallsOf("start")[0], (Call{"start", record_.desktopWindow}));
}

TEST_F(EventsTest, AFlagSetBeforeTheLoopEndsItAtOnce) {
  record_.loopStartFunc = [](int16_t front) { Record({"start", front}); };
  record_.quit = 3;
  EXPECT_EQ(L_Main_Loop(), 3);
  EXPECT_EQ(CallsOf("start").size(), 1u);
}

TEST_F(EventsTest, AnInstanceWithoutAQueueEndsTheLoopWithAnError) {
  record_.hab = 0;
  EXPECT_EQ(L_Main_Loop(), -1);
  record_.hab = session_.hab();
}

TEST_F(EventsTest, MessagesThroughTheLastRowRestartTimerOne) {
  // Each paint ends a wait; the loop then restarts the timer, so it never comes due while the
  // pointer keeps moving (the client repaints on every move).
  record_.timerFunc = RecordingTimer();
  record_.timerInterval = 100;
  QuitOn("timer");
  Script("wait 60\nmove 100 100\nwait 60\nmove 110 100\nwait 60\nmove 120 100\nwait 300\n");
  const pm::ULONG start = pm::testing::Now();
  EXPECT_EQ(L_Main_Loop(), 1);
  const std::vector<Call> ticks = CallsOf("timer");
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_GE(static_cast<pm::ULONG>(ticks[0].a), start + 280);
}

}  // namespace
}  // namespace events
