// The instance's timer: timer 1 of the main frame, started and stopped with the function.
#include "events_fixture.h"
#include "lpx/events.h"

namespace events {
namespace {

// Does nothing, because these tests count the WM_TIMER messages that reach the frame, not calls of
// the function.
void Tick() {}

int TimerMessages(int id) {
  int n = 0;
  for (const auto& [msg, first] : FrameMessages())
    if (msg == pm::WM_TIMER && first == id) ++n;
  return n;
}

// With an interval of 100, 99 + 1 brings the first tick, and 300 more bring three, four in all.
TEST_F(EventsTest, SettingAFunctionWithAnIntervalStartsTimerOne) {
  L_Set_Timer_Func(Tick, 100);
  EXPECT_EQ(L_Get_Timer_Func(), &Tick);
  EXPECT_EQ(L_Get_Timer_Value(), 100);
  EXPECT_EQ(record_.timerFunc, &Tick);
  pm::testing::AdvanceClock(99);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 0);
  pm::testing::AdvanceClock(1);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 1);
  pm::testing::AdvanceClock(300);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 4);
}

// The two cases differ in what they keep: a zero interval leaves the function set, while a null
// function also discards the interval passed with it, so 50 reads back as 0.
TEST_F(EventsTest, AZeroIntervalOrNoFunctionStopsTheTimer) {
  L_Set_Timer_Func(Tick, 50);
  L_Set_Timer_Func(Tick, 0);
  EXPECT_EQ(L_Get_Timer_Func(), &Tick);
  EXPECT_EQ(L_Get_Timer_Value(), 0);
  pm::testing::AdvanceClock(200);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 0);

  L_Set_Timer_Func(nullptr, 50);
  EXPECT_EQ(L_Get_Timer_Func(), nullptr);
  EXPECT_EQ(L_Get_Timer_Value(), 0);
  pm::testing::AdvanceClock(200);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 0);
}

TEST_F(EventsTest, DeletingClearsBothAndStops) {
  L_Set_Timer_Func(Tick, 20);
  L_Delete_Timer_Func();
  EXPECT_EQ(L_Get_Timer_Func(), nullptr);
  EXPECT_EQ(L_Get_Timer_Value(), 0);
  pm::testing::AdvanceClock(100);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 0);
}

TEST_F(EventsTest, StartingNeedsAFunctionAndTurnsZeroIntoTen) {
  EXPECT_EQ(L_Start_Timer(), 0);
  pm::testing::AdvanceClock(100);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 0);

  // A client may set the record's fields directly.
  record_.timerFunc = Tick;
  record_.timerInterval = 0;
  EXPECT_EQ(L_Start_Timer(), 1);
  // The default is written back to the record, not just used for this start.
  EXPECT_EQ(record_.timerInterval, LPX_TIMER_DEFAULT_INTERVAL);
  pm::testing::AdvanceClock(LPX_TIMER_DEFAULT_INTERVAL);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 1);
  L_Stop_Timer();
  pm::testing::AdvanceClock(100);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 1);
}

// Restarting at 80 moves the tick from 100 to 180: none has come at 160, one at 180. The main
// loop's restarts after each wait depend on this.
TEST_F(EventsTest, StartingAgainPutsTheNextTickAWholeIntervalAway) {
  L_Set_Timer_Func(Tick, 100);
  pm::testing::AdvanceClock(80);
  EXPECT_EQ(L_Start_Timer(), 1);
  pm::testing::AdvanceClock(80);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 0);
  pm::testing::AdvanceClock(20);
  EXPECT_EQ(TimerMessages(LPX_TIMER_INSTANCE), 1);
}

}  // namespace
}  // namespace events
