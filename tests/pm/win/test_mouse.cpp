// Mouse input: routing to the window under the pointer, capture, disabled windows, double
// clicks and click messages.
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;
using namespace pm::testing;
using Strings = std::vector<std::string>;

namespace {

class Mouse : public WinTest {
 protected:
  // Lists the names of the messages w got, in order, without those given here. A message that is
  // neither excluded here nor expected by a test makes that test's comparison fail, so this list
  // has to cover the incidental traffic of a visible window.
  std::vector<std::string> Buttons(HWND w) {
    return Names(w, {WM_CREATE, WM_SIZE, WM_MOVE, WM_PAINT, WM_MOUSEMOVE, WM_HITTEST,
                     WM_ACTIVATE, WM_SETFOCUS, WM_FOCUSCHANGE, WM_ADJUSTWINDOWPOS});
  }
};

TEST_F(Mouse, PressesGoToTheWindowUnderThePointerInItsCoordinates) {
  HWND frame = Make(HWND_DESKTOP, 100, 100, 200, 150);
  HWND child = Make(frame, 20, 30, 50, 50);
  Pump();
  Log().clear();
  Click(1, 125, 135);
  Pump();
  auto downs = Only(WM_BUTTON1DOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].hwnd, child);
  // The child's corner is at 100 + 20, 100 + 30 on the screen, so the press at 125, 135 arrives as
  // 5, 5 in the child's own coordinates.
  EXPECT_EQ(SHORT1FROMMP(downs[0].mp1), 5);
  EXPECT_EQ(SHORT2FROMMP(downs[0].mp1), 5);
  EXPECT_EQ(Buttons(child), (Strings{"B1DOWN", "B1UP", "B1CLICK"}));
  POINTL p;
  WinQueryPointerPos(HWND_DESKTOP, &p);
  EXPECT_EQ(p.x, 125);
  EXPECT_EQ(p.y, 135);
}

TEST_F(Mouse, ASecondPressInTimeAndPlaceIsADoubleClick) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();
  struct Case {
    const char* what;
    // Milliseconds between the two clicks. 500 still makes a double click and 501 does not.
    ULONG pause;
    // Horizontal distance of the second click from the first, in pixels. 3 is near enough, 5 is
    // not.
    LONG dx;
    Strings expect;
  } cases[] = {
      {"quick", 100, 0, {"B1DOWN", "B1UP", "B1CLICK", "B1DBL", "B1UP"}},
      {"just in time", 500, 3, {"B1DOWN", "B1UP", "B1CLICK", "B1DBL", "B1UP"}},
      {"too slow", 501, 0, {"B1DOWN", "B1UP", "B1CLICK", "B1DOWN", "B1UP", "B1CLICK"}},
      {"too far", 10, 5, {"B1DOWN", "B1UP", "B1CLICK", "B1DOWN", "B1UP", "B1CLICK"}},
  };
  for (const Case& c : cases) {
    AdvanceClock(2000);  // forget the previous case
    Log().clear();
    Click(1, 50, 50);
    Pump();
    // The first click has already been taken from the queue here, so the pause lies between the
    // two presses themselves.
    MoveClock(c.pause);
    Click(1, 50 + c.dx, 50);
    Pump();
    EXPECT_EQ(Buttons(w), c.expect) << c.what;
  }
  // A third press after a double click starts over.
  AdvanceClock(2000);
  Log().clear();
  DoubleClick(1, 50, 50);
  // The double click uses up the first press. The third one has no partner and gives B1DOWN and
  // B1CLICK, although no time has passed.
  Click(1, 50, 50);
  Pump();
  EXPECT_EQ(Buttons(w), (Strings{"B1DOWN", "B1UP", "B1CLICK", "B1DBL", "B1UP", "B1DOWN", "B1UP",
                                 "B1CLICK"}));
}

TEST_F(Mouse, ButtonsAreCountedApart) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();
  Log().clear();
  Click(1, 10, 10);
  Click(2, 10, 10);
  Click(2, 10, 10);
  Pump();
  // The press of button 1 does not pair with the first press of button 2 at the same place and
  // time. The second press of button 2 does pair, and shows up as the number 0x118 where button 1
  // would give B1DBL; no click message follows it.
  EXPECT_EQ(Buttons(w), (Strings{"B1DOWN", "B1UP", "B1CLICK", "B2DOWN", "B2UP", "B2CLICK",
                                 "0x118", "B2UP"}));
}

TEST_F(Mouse, MovingBetweenPressAndReleaseIsNoClick) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();
  Log().clear();
  MousePress(1, 10, 10);
  // 30 pixels away but still inside w, so both button messages reach the same window and the
  // distance alone suppresses B1CLICK.
  MouseMove(40, 10);
  MouseRelease(1, 40, 10);
  Pump();
  EXPECT_EQ(Buttons(w), (Strings{"B1DOWN", "B1UP"}));
}

TEST_F(Mouse, CaptureGetsTheMouseEverywhere) {
  HWND a = Make(HWND_DESKTOP, 0, 0, 100, 100);
  HWND b = Make(HWND_DESKTOP, 200, 0, 100, 100);
  Pump();
  ASSERT_TRUE(WinSetCapture(HWND_DESKTOP, a));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), a);
  Log().clear();
  // 250, 50 lies inside b, so without the capture b would get the move and the release.
  MouseMove(250, 50);
  MouseRelease(1, 250, 50);
  Pump();
  auto moves = Only(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].hwnd, a);
  EXPECT_EQ(SHORT1FROMMP(moves[0].mp1), 250);  // outside a, in a's coordinates
  EXPECT_EQ(Only(WM_BUTTON1UP)[0].hwnd, a);
  // Window 0 ends the capture, and the next move at 260, 50 goes to b, which is under the pointer.
  WinSetCapture(HWND_DESKTOP, 0);
  Log().clear();
  MouseMove(260, 50);
  Pump();
  EXPECT_EQ(Only(WM_MOUSEMOVE)[0].hwnd, b);
  // Destroying the window that holds the capture must release it, or input would still be bound to
  // a dead handle.
  WinSetCapture(HWND_DESKTOP, a);
  WinDestroyWindow(a);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(Mouse, DisabledWindowsGetNoInputButCanBeActivated) {
  HWND other = Make(HWND_DESKTOP, 200, 0, 100, 100);
  HWND frame = Make(HWND_DESKTOP, 0, 0, 100, 100);
  HWND child = Make(frame, 10, 10, 50, 50);
  // Another window is made active first, so that the frame becoming active can only be the effect
  // of the click.
  WinSetActiveWindow(HWND_DESKTOP, other);
  Pump();
  WinEnableWindow(frame, FALSE);
  EXPECT_FALSE(WinIsWindowEnabled(frame));
  EXPECT_TRUE(WinIsWindowEnabled(child));  // its own flag is set, the parent's is not
  Log().clear();
  // The point is inside the child, which spans 10 to 60. The child's own flag is still set, yet
  // the disabled parent keeps the press from it.
  Click(1, 20, 20);
  Pump();
  EXPECT_EQ(Only(WM_BUTTON1DOWN).size(), 0u);
  EXPECT_EQ(Only(WM_BUTTON1UP).size(), 0u);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
  auto act = Only(WM_ACTIVATE);
  ASSERT_FALSE(act.empty());
  EXPECT_EQ(act.back().hwnd, frame);
  // The button state still followed the device.
  EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_BUTTON1), 0);
  WinEnableWindow(frame, TRUE);
  Log().clear();
  Click(1, 20, 20);
  Pump();
  EXPECT_EQ(Only(WM_BUTTON1DOWN).size(), 1u);
}

TEST_F(Mouse, ButtonStateIsInStepWithTheMessages) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();
  std::vector<LONG> seen;
  // The hook sees messages as they are delivered, which is the moment the key state has to match.
  // Returning false leaves the normal handling in place.
  LoggerHook() = [&](HWND, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg == WM_BUTTON1DOWN || msg == WM_BUTTON1UP || msg == WM_BUTTON1CLICK)
      seen.push_back(WinGetKeyState(HWND_DESKTOP, VK_BUTTON1) & 0x8000);
    return false;
  };
  Click(1, 10, 10);
  // Physically the button is up again already; the messages have not been taken yet.
  EXPECT_EQ(WinGetPhysKeyState(HWND_DESKTOP, PHYS_BUTTON1), 0);
  MousePress(2, 10, 10);
  EXPECT_EQ(WinGetPhysKeyState(HWND_DESKTOP, PHYS_BUTTON2), 0x8000);
  Pump();
  // The press saw the button down although it was physically up by then; the release and the click
  // saw it up. WinGetKeyState follows the messages taken, WinGetPhysKeyState follows the device.
  EXPECT_EQ(seen, (std::vector<LONG>{0x8000, 0, 0}));
  (void)w;
}

TEST_F(Mouse, TransparentWindowsLetClicksThrough) {
  HWND below = Make(HWND_DESKTOP, 0, 0, 100, 100);
  // Made last and the same size, so glass lies on top and covers below completely.
  HWND glass = Make(HWND_DESKTOP, 0, 0, 100, 100);
  // Returning true makes the value in r the answer to the message. Messages other than the hit
  // test of glass go their usual way.
  LoggerHook() = [&](HWND h, ULONG msg, MPARAM, MPARAM, MRESULT* r) {
    if (msg != WM_HITTEST || h != glass) return false;
    *r = MRFROMSHORT(HT_TRANSPARENT);
    return true;
  };
  Pump();
  Log().clear();
  Click(1, 50, 50);
  Pump();
  ASSERT_EQ(Only(WM_BUTTON1DOWN).size(), 1u);
  EXPECT_EQ(Only(WM_BUTTON1DOWN)[0].hwnd, below);
}

}  // namespace
