// Click counting in the main loop: presses on the main client's background are counted by the
// loop with the double-click time and delivered once, to the click callback; presses on a
// toolkit window are counted by its window procedure and reach its click handler.
#include "events_fixture.h"
#include "lpx/events.h"
#include "lpx/windows.h"

namespace events {
namespace {

constexpr int kDoubleClickTime = 500;

void OnWindowClick(int16_t window, int16_t x, int16_t y, int16_t button, int16_t clicks) {
  Record({"wclick", window, x, y, button, clicks});
}

struct ClickCase {
  const char* script;
  int button, clicks;
};

TEST_F(EventsTest, BackgroundClicksAreCountedAndDeliveredOnce) {
  const ClickCase cases[] = {
      {"click 300 200\n", 1, 1},
      {"dblclick 300 200\n", 1, 2},
      {"dblclick 300 200\nclick 300 200\n", 1, 3},
      {"click right 300 200\n", 2, 1},
      {"dblclick right 300 200\n", 2, 2},
      // A press of the other button while a click is counted changes nothing.
      {"click 300 200\nclick right 300 200\n", 1, 1},
      {"dblclick right 300 200\nclick left 300 200\n", 2, 2},
  };
  RecordCallbacks();
  for (const ClickCase& c : cases) {
    Calls().clear();
    QuitOn("click");
    Script(std::string(c.script) + "wait 800\n");
    const pm::ULONG start = pm::testing::Now();
    EXPECT_EQ(L_Main_Loop(), 1) << c.script;
    record_.quit = 0;
    const std::vector<Call> clicks = CallsOf("click");
    ASSERT_EQ(clicks.size(), 1u) << c.script;
    // Delivered in screen coordinates (y from the top), after the double-click time.
    EXPECT_EQ(clicks[0].a, 300) << c.script;
    EXPECT_EQ(clicks[0].b, 201) << c.script;
    EXPECT_EQ(clicks[0].c, c.button) << c.script;
    EXPECT_EQ(clicks[0].d, c.clicks) << c.script;
    EXPECT_GE(static_cast<pm::ULONG>(clicks[0].e), start + kDoubleClickTime) << c.script;
    // The client never saw the presses the loop counted.
    EXPECT_EQ(Count(ClientMessages(), pm::WM_BUTTON1DOWN), 0) << c.script;
    EXPECT_EQ(Count(ClientMessages(), pm::WM_BUTTON2DOWN), 0) << c.script;
    ClientMessages().clear();
  }
}

TEST_F(EventsTest, TwoClicksFurtherApartThanTheDoubleClickTimeAreTwoClicks) {
  RecordCallbacks();
  QuitOn("click", 2);
  Script("click 300 200\nwait 700\nclick 310 220\nwait 800\n");
  EXPECT_EQ(L_Main_Loop(), 1);
  const std::vector<Call> clicks = CallsOf("click");
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].d, 1);
  EXPECT_EQ(clicks[1].d, 1);
  EXPECT_EQ(clicks[1].a, 310);
}

TEST_F(EventsTest, ABackgroundClickIsWhereThePressWasNotWhereThePointerMovedSince) {
  RecordCallbacks();
  QuitOn("click");
  Script("click 300 200\nmove 500 400\nwait 800\n");
  EXPECT_EQ(L_Main_Loop(), 1);
  const std::vector<Call> clicks = CallsOf("click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].a, 300);
  EXPECT_EQ(clicks[0].b, 201);
}

TEST_F(EventsTest, AClickOnAToolkitWindowGoesToItsClickHandler) {
  RecordCallbacks();
  const int16_t window = Li_Open_Wind(instance_, 0, 100, 100, 300, 200,
                                      LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER, 0, nullptr,
                                      nullptr, nullptr);
  ASSERT_GE(window, 1);
  L_Set_Hdl_Click(window, OnWindowClick);
  pm::testing::PumpUntilIdle();
  int16_t wx = 0, wy = 0, ww = 0, wh = 0;
  ASSERT_EQ(L_Get_Wind_Work(window, &wx, &wy, &ww, &wh), 0);
  // A point in the work area, on the screen.
  pm::POINTL p{20, 0};
  const LpxWindow* w = L_get_wind_ptr(window);
  pm::SWP client;
  pm::WinQueryWindowPos(w->client, &client);
  p.y = client.cy - 30;
  pm::WinMapWindowPoints(w->client, pm::HWND_DESKTOP, &p, 1);
  QuitOn("wclick");
  // The window's own timer does not end the loop's wait; the press on the background after
  // it does, and the loop then sees the quit flag.
  Script("dblclick " + std::to_string(p.x) + " " + std::to_string(479 - p.y) +
         "\nwait 800\nclick 630 470\n");
  EXPECT_EQ(L_Main_Loop(), 1);
  const std::vector<Call> clicks = CallsOf("wclick");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].a, window);
  EXPECT_EQ(clicks[0].d, 1);  // button
  EXPECT_EQ(clicks[0].e, 2);  // clicks
  EXPECT_TRUE(CallsOf("click").empty());
}

}  // namespace
}  // namespace events
