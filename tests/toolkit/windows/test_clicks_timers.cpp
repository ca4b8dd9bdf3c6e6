// The timers of the window procedure. Click counting: presses within the double-click time make
// one click with a count, delivered to the click handler in client coordinates when timer 2
// fires, or to the instance's click callback without one. Timer 1 calls the instance's timer
// function.
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

// One delivered click as a recorder saw it. Both recorders append to g_clicks, and the defaulted
// comparison lets a test check every field of a call at once.
struct ClickCall {
  int16_t window, x, y, button, clicks;
  bool operator==(const ClickCall&) const = default;
};
std::vector<ClickCall> g_clicks;

void RecordClick(int16_t window, int16_t x, int16_t y, int16_t button, int16_t clicks) {
  g_clicks.push_back({window, x, y, button, clicks});
}

// The instance's callback has no window parameter, so window is stored as 0. That is how an
// expectation tells this route from RecordClick, which stores the number it was given.
void RecordCallback(int16_t x, int16_t y, int16_t button, int16_t clicks) {
  g_clicks.push_back({0, x, y, button, clicks});
}

class Clicks : public WindowsTest {
 protected:
  // The base set-up must run first, because OpenPlain needs the session it prepares. g_clicks is a
  // global that outlives each test, so it is emptied here.
  void SetUp() override {
    WindowsTest::SetUp();
    g_clicks.clear();
    window_ = OpenPlain(40, 50, 300, 200);
    L_Set_Hdl_Click(window_, RecordClick);
    // Read from the system rather than fixed, so that the clock steps below follow whatever
    // double-click time is set.
    doubleClickTime_ = static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME));
  }
  int16_t window_ = -1;
  ULONG doubleClickTime_ = 0;
};

TEST_F(Clicks, CountsAreDeliveredWhenTheDoubleClickTimeIsOver) {
  struct Case {
    int button;
    bool twice;
    int16_t clicks;
  };
  const Case cases[] = {{1, false, 1}, {1, true, 2}, {2, false, 1}, {2, true, 2}};
  const LpxWindow* w = rec(window_);
  for (const Case& c : cases) {
    g_clicks.clear();
    // The press is injected in screen coordinates, while the handler is expected to report the
    // work-area point (30, 45) again.
    const POINTL p = ScreenPoint(w, 30, 45);
    if (c.twice)
      pm::testing::DoubleClick(c.button, p.x, p.y);
    else
      pm::testing::Click(c.button, p.x, p.y);
    Pump();
    EXPECT_TRUE(g_clicks.empty()) << "delivered before the double-click time";
    // The 10 on top takes the clock clearly past the end of the double-click time, so the count is
    // due for delivery.
    pm::testing::AdvanceClock(doubleClickTime_ + 10);
    // An assertion that ends the test, because g_clicks[0] below must not be read from an empty
    // vector.
    ASSERT_EQ(g_clicks.size(), 1u) << "button " << c.button << " twice " << c.twice;
    EXPECT_EQ(g_clicks[0], (ClickCall{window_, 30, 45, static_cast<int16_t>(c.button), c.clicks}));
  }
}

TEST_F(Clicks, SequencesOfPresses) {
  // A step is a click of a button (1, 2), or 0: wait out the double-click time.
  struct Case {
    const char* what;
    std::vector<int> steps;
    std::vector<std::pair<int16_t, int16_t>> delivered;  // (button, clicks)
  };
  // In the first row the 0 between the presses ends the first count, so the second press starts
  // again at 1. In the second row button 2 arrives while button 1 is being counted, and only (1,
  // 1) comes out.
  const Case cases[] = {
      {"presses apart are two clicks", {1, 0, 1, 0}, {{1, 1}, {1, 1}}},
      {"another button while counting does not count", {1, 2, 0}, {{1, 1}}},
      {"three presses in time", {2, 2, 2, 0}, {{2, 3}}},
  };
  const POINTL p = ScreenPoint(rec(window_), 10, 10);
  for (const Case& c : cases) {
    g_clicks.clear();
    for (int step : c.steps) {
      if (step == 0)
        pm::testing::AdvanceClock(doubleClickTime_ + 10);
      else
        pm::testing::Click(step, p.x, p.y);
    }
    // Every step clicks the same point in the same window, so only button and count are compared.
    std::vector<std::pair<int16_t, int16_t>> delivered;
    for (const ClickCall& call : g_clicks) delivered.emplace_back(call.button, call.clicks);
    EXPECT_EQ(delivered, c.delivered) << c.what;
  }
}

TEST_F(Clicks, WithoutAHandlerTheInstanceCallbackGetsScreenCoordinates) {
  L_Set_Hdl_Click(window_, nullptr);
  record_.clickFunc = RecordCallback;
  const POINTL p = ScreenPoint(rec(window_), 30, 45);
  pm::testing::Click(2, p.x, p.y);
  pm::testing::AdvanceClock(doubleClickTime_ + 10);
  ASSERT_EQ(g_clicks.size(), 1u);
  // The expected point is p itself, not converted to the work area.
  EXPECT_EQ(g_clicks[0], (ClickCall{0, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), 2, 1}));
}

TEST_F(Clicks, AClickIsWhereThePressWasNotWhereThePointerIsWhenItIsDelivered) {
  const POINTL p = ScreenPoint(rec(window_), 30, 45);
  const POINTL later = ScreenPoint(rec(window_), 200, 150);
  // With a handler: work-area coordinates of the press.
  pm::testing::Click(1, p.x, p.y);
  // The pointer moves before the clock does, so a delivery that asked for the current position
  // would report (200, 150) instead of (30, 45).
  pm::testing::MouseMove(later.x, later.y);
  pm::testing::AdvanceClock(doubleClickTime_ + 10);
  ASSERT_EQ(g_clicks.size(), 1u);
  EXPECT_EQ(g_clicks[0], (ClickCall{window_, 30, 45, 1, 1}));
  // A double click counts where its first press was.
  g_clicks.clear();
  pm::testing::DoubleClick(1, p.x, p.y);
  pm::testing::MouseMove(later.x, later.y);
  pm::testing::AdvanceClock(doubleClickTime_ + 10);
  ASSERT_EQ(g_clicks.size(), 1u);
  EXPECT_EQ(g_clicks[0], (ClickCall{window_, 30, 45, 1, 2}));
  // Without one: the instance's callback gets the press's screen point.
  g_clicks.clear();
  L_Set_Hdl_Click(window_, nullptr);
  record_.clickFunc = RecordCallback;
  pm::testing::Click(1, p.x, p.y);
  pm::testing::MouseMove(later.x, later.y);
  pm::testing::AdvanceClock(doubleClickTime_ + 10);
  ASSERT_EQ(g_clicks.size(), 1u);
  EXPECT_EQ(g_clicks[0], (ClickCall{0, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), 1, 1}));
}

TEST_F(Clicks, ClosingTheWindowDropsAPendingCount) {
  const POINTL p = ScreenPoint(rec(window_), 10, 10);
  pm::testing::Click(1, p.x, p.y);
  // Lets the press be handled first, so that a count is really pending when the window closes.
  Pump();
  ASSERT_EQ(L_Close_Wind(window_), 1);
  pm::testing::AdvanceClock(doubleClickTime_ + 10);
  EXPECT_TRUE(g_clicks.empty());
  // The next window counts afresh.
  const int16_t next = OpenPlain(40, 50, 300, 200);
  L_Set_Hdl_Click(next, RecordClick);
  const POINTL q = ScreenPoint(rec(next), 10, 10);
  pm::testing::Click(1, q.x, q.y);
  pm::testing::AdvanceClock(doubleClickTime_ + 10);
  ASSERT_EQ(g_clicks.size(), 1u);
  EXPECT_EQ(g_clicks[0].window, next);
}

}  // namespace
}  // namespace wintest

namespace wintest {
namespace {

int g_timerCalls = 0;
void CountTimer() { ++g_timerCalls; }

using WindowTimer = WindowsTest;

TEST_F(WindowTimer, TimerOneCallsTheInstancesTimerFunction) {
  g_timerCalls = 0;
  const int16_t window = OpenPlain(40, 50, 300, 200);
  record_.timerFunc = CountTimer;
  // The test starts the timer itself on the client window, every 100 ms. Advancing by 350 passes
  // 100, 200 and 300, which gives three calls.
  ASSERT_NE(pm::WinStartTimer(session_.hab(), rec(window)->client, LPX_TIMER_INSTANCE, 100), 0u);
  pm::testing::AdvanceClock(350);
  EXPECT_EQ(g_timerCalls, 3);
  // The timer keeps running for another 200 ms without a function, so its ticks must cope with
  // null and leave the count at 3.
  record_.timerFunc = nullptr;
  pm::testing::AdvanceClock(200);
  EXPECT_EQ(g_timerCalls, 3);
  pm::WinStopTimer(session_.hab(), rec(window)->client, LPX_TIMER_INSTANCE);
}

}  // namespace
}  // namespace wintest
