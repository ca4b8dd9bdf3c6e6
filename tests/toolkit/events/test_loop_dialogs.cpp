// Exits of dialogs shown in windows reach the exit handlers through the main loop; a handler
// that answers non-zero closes the window. The loop-start and mouse-move callbacks.
#include "events_fixture.h"
#include "lpx/dialog_tree.h"
#include "lpx/events.h"
#include "lpx/mouse.h"
#include "lpx/windows.h"

namespace events {
namespace {

int16_t g_exitAnswer = 0;
int16_t OnExit(int16_t window, int16_t object) {
  Record({"exit", window, object});
  return g_exitAnswer;
}

class DialogExitTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    ASSERT_NE(LoadMenu(), nullptr);
    g_exitAnswer = 0;
  }
  // Opens a toolkit window at (x, y) in the main client with the tool bar as its dialog.
  int16_t OpenWithToolBar(int16_t x, int16_t y) {
    return Li_Open_Wind(instance_, 0, x, y, 260, 140, LPX_WKIND_TITLEBAR, 0, nullptr, toolBar(),
                        OnExit);
  }
  // Opens a plain toolkit window in front of the others and pumps; its number.
  int16_t OpenInFront(int16_t x, int16_t y, int16_t w, int16_t h) {
    const int16_t window = Li_Open_Wind(instance_, 0, x, y, w, h, LPX_WKIND_TITLEBAR, 0, nullptr,
                                        nullptr, nullptr);
    tksupport::Pump();
    return window;
  }
  // The script position of the centre of an object of the tool bar in the window's showing.
  std::string ClickOn(int16_t window, int16_t object) {
    const pm::HWND dialog = Li_get_tree_handle(toolBar(), window);
    const pm::HWND control = pm::WinWindowFromID(dialog, static_cast<pm::ULONG>(object));
    pm::SWP pos;
    pm::WinQueryWindowPos(control, &pos);
    pm::POINTL p{pos.cx / 2, pos.cy / 2};
    pm::WinMapWindowPoints(control, pm::HWND_DESKTOP, &p, 1);
    return "click " + std::to_string(p.x) + " " + std::to_string(479 - p.y) + "\n";
  }
};

TEST_F(DialogExitTest, AnExitReachesTheHandlerAndANonZeroAnswerClosesTheWindow) {
  const int16_t window = OpenWithToolBar(40, 40);
  ASSERT_GE(window, 1);
  pm::testing::PumpUntilIdle();
  const pm::HWND frame = L_get_wind_ptr(window)->frame;

  QuitOn("exit");
  Script(ClickOn(window, 2) + "wait 100\n");
  EXPECT_EQ(L_Main_Loop(), 1);
  EXPECT_EQ(CallsOf("exit"), (std::vector<Call>{{"exit", window, 2}}));
  ASSERT_NE(L_get_wind_ptr(window), nullptr);  // answered 0: still open
  EXPECT_GT(L_get_wind_ptr(window)->openNumber, 0);

  record_.quit = 0;
  Calls().clear();
  g_exitAnswer = 1;
  Script(ClickOn(window, 1) + "wait 100\n");
  EXPECT_EQ(L_Main_Loop(), 1);
  EXPECT_EQ(CallsOf("exit"), (std::vector<Call>{{"exit", window, 1}}));
  EXPECT_EQ(L_get_wind_ptr(window), nullptr);
  EXPECT_FALSE(pm::WinIsWindow(session_.hab(), frame));
}

TEST_F(DialogExitTest, AnExitOfAWindowBehindTheFrontOneReachesItsOwnHandler) {
  const int16_t back = OpenWithToolBar(40, 40);
  ASSERT_GE(back, 1);
  const int16_t front = OpenInFront(340, 240, 200, 120);
  ASSERT_GE(front, 1);
  ASSERT_EQ(L_Front_Wind(), front);
  QuitOn("exit");
  // The exit as the dialog reports it, without bringing its window to the front first.
  pm::WinPostMsg(frame_, pm::WM_USER, pm::MPFROMSHORT(2), pm::MPFROMP(toolBar()));
  Script("wait 100\n");
  EXPECT_EQ(L_Main_Loop(), 1);
  EXPECT_EQ(CallsOf("exit"), (std::vector<Call>{{"exit", back, 2}}));
}

TEST_F(DialogExitTest, TheToolBarOfTheMainWindowWorksWhileAnotherWindowIsInFront) {
  // The tool bar docked at the top of the main window (the desktop window), as a browser has
  // it, and a document window in front.
  const int16_t desktop = record_.desktopWindow;
  pm::SWP client;
  pm::WinQueryWindowPos(client_, &client);
  ASSERT_GE(Li_Set_Desktop(desktop, LPX_WKIND_TITLEBAR, 0, 0, static_cast<int16_t>(client.cx),
                           static_cast<int16_t>(client.cy)),
            0);
  ASSERT_EQ(L_Add_Wind_Dial(desktop, toolBar(), LPX_ATTACH_TOP, OnExit, 0), 1);
  const int16_t document = OpenInFront(300, 200, 250, 150);
  ASSERT_GE(document, 1);
  ASSERT_EQ(L_Front_Wind(), document);
  QuitOn("exit");
  Script(ClickOn(desktop, 1) + "wait 100\n");
  EXPECT_EQ(L_Main_Loop(), 1);
  EXPECT_EQ(CallsOf("exit"), (std::vector<Call>{{"exit", desktop, 1}}));
}

TEST_F(DialogExitTest, WmUserForAnotherWindowIsThatWindows) {
  const int16_t window = OpenWithToolBar(40, 40);
  ASSERT_GE(window, 1);
  pm::WinPostMsg(client_, pm::WM_USER, pm::MPFROMSHORT(1), pm::MPFROMP(toolBar()));
  L_Set_Timer_Func([] { Li_get_current_record()->quit = 1; }, 100);
  Script("wait 300\n");
  EXPECT_EQ(L_Main_Loop(), 1);
  EXPECT_TRUE(CallsOf("exit").empty());
}

void OnWindowClick(int16_t window, int16_t x, int16_t y, int16_t button, int16_t clicks) {
  Record({"wclick", window, x, y, button, clicks});
}

TEST_F(DialogExitTest, ClicksOnADialogGoToTheToolkitWhenTheAttachmentOrTheWindowSaysSo) {
  struct Case {
    uint16_t windowState;
    uint16_t placement;
    bool toolkit;  // the loop counts the click and gives it to the window's click handler
  };
  const Case cases[] = {
      {0, LPX_ATTACH_CLICKS, true},
      {LPX_WSTATE_DIALOG_CLICKS, 0, true},
      {0, 0, false},
  };
  for (const Case& c : cases) {
    Calls().clear();
    record_.quit = 0;
    const int16_t window = Li_Open_Wind(instance_, 0, 60, 60, 300, 200, LPX_WKIND_TITLEBAR,
                                        c.windowState, nullptr, nullptr, nullptr);
    ASSERT_GE(window, 1);
    L_Set_Hdl_Click(window, OnWindowClick);
    ASSERT_EQ(L_Add_Wind_Dial(window, toolBar(), c.placement, OnExit, 0), 1);
    pm::testing::PumpUntilIdle();
    // A point of the dialog's background, right of its buttons.
    const LpxWindow* w = L_get_wind_ptr(window);
    const pm::HWND dialog = Li_get_tree_handle(toolBar(), window);
    pm::SWP box;
    pm::WinQueryWindowPos(dialog, &box);
    pm::POINTL p{box.cx - 5, box.cy / 2};
    pm::WinMapWindowPoints(dialog, pm::HWND_DESKTOP, &p, 1);
    // Where the point lies in the window's work area (the loop delivers y one row lower, as
    // it counts from the screen height without the last row).
    pm::POINTL inClient = p;
    pm::WinMapWindowPoints(pm::HWND_DESKTOP, w->client, &inClient, 1);
    pm::SWP client;
    pm::WinQueryWindowPos(w->client, &client);
    const int workX = inClient.x - (w->workX - w->clientX);
    const int workY = client.cy - inClient.y - (w->workY - w->clientY);

    // A click on the main client's background ends each run.
    record_.clickFunc = [](int16_t x, int16_t y, int16_t button, int16_t clicks) {
      Record({"click", x, y, button, clicks});
    };
    QuitOn("click");
    Script("click " + std::to_string(p.x) + " " + std::to_string(479 - p.y) +
           "\nwait 700\nclick 630 470\nwait 700\n");
    L_Main_Loop();
    const std::vector<Call> clicks = CallsOf("wclick");
    if (c.toolkit) {
      EXPECT_EQ(clicks, (std::vector<Call>{{"wclick", window, workX, workY, 1, 1}}))
          << c.windowState << " " << c.placement;
    } else {
      EXPECT_TRUE(clicks.empty()) << c.windowState << " " << c.placement;
    }
    L_Set_Hdl_Closer(window, L_Standard_Exit);
    L_Close_Wind(window);
  }
}

TEST_F(EventsTest, TheLoopStartCallbackGetsTheFrontWindow) {
  record_.loopStartFunc = [](int16_t front) { Record({"start", front}); };
  const int16_t window = Li_Open_Wind(instance_, 0, 40, 40, 200, 120, LPX_WKIND_TITLEBAR, 0,
                                      nullptr, nullptr, nullptr);
  ASSERT_GE(window, 1);
  record_.quit = 1;
  L_Main_Loop();
  EXPECT_EQ(CallsOf("start"), (std::vector<Call>{{"start", window}}));
}

TEST_F(EventsTest, MouseMovesAreReportedWhenTheWindowOrTheFormChanges) {
  RecordCallbacks();
  record_.loopStartFunc = nullptr;
  const int16_t window = Li_Open_Wind(instance_, 0, 300, 200, 200, 150, LPX_WKIND_TITLEBAR, 0,
                                      nullptr, nullptr, nullptr);
  ASSERT_GE(window, 1);
  pm::testing::PumpUntilIdle();
  int16_t wx = 0, wy = 0, ww = 0, wh = 0;
  ASSERT_EQ(L_Get_Wind_Work(window, &wx, &wy, &ww, &wh), 0);
  const LpxWindow* w = L_get_wind_ptr(window);
  pm::POINTL inside{ww / 2, 0};
  pm::SWP client;
  pm::WinQueryWindowPos(w->client, &client);
  inside.y = client.cy / 2;
  pm::WinMapWindowPoints(w->client, pm::HWND_DESKTOP, &inside, 1);
  const std::string in = std::to_string(inside.x) + " " + std::to_string(479 - inside.y);
  const std::string in2 = std::to_string(inside.x + 5) + " " + std::to_string(479 - inside.y);
  // A key changes the mouse form.
  record_.keyFunc = [](int16_t, int16_t, int16_t) -> int16_t {
    L_Set_Mouse(LPX_MOUSE_TEXT);
    return 1;
  };
  L_Set_Timer_Func([] { Li_get_current_record()->quit = 1; }, 200);
  Script("move 50 100\nmove 60 110\nmove " + in + "\nmove " + in2 + "\nkey x\nmove " + in +
         "\nmove 50 100\nwait 400\n");
  L_Main_Loop();
  std::vector<Call> moves = CallsOf("move");
  // What was reported last is kept for the whole process: a test before this one in the same
  // process may have reported the desktop already.
  if (!moves.empty() && moves.front() == Call{"move", record_.desktopWindow, 0})
    moves.erase(moves.begin());
  EXPECT_EQ(moves, (std::vector<Call>{{"move", window, LPX_MOUSE_ARROW},
                                      {"move", window, LPX_MOUSE_TEXT},
                                      {"move", record_.desktopWindow, LPX_MOUSE_TEXT}}));
}

}  // namespace
}  // namespace events
