// A control that has the keyboard focus and is disabled: the keyboard must still reach the
// frame around it, its menu bar and the program's message loop.
#include "frame_fixture.h"

#include "pm/buttons.h"

using namespace pm;
using namespace frametest;

namespace {

class DisabledFocus : public MenuFrameTest {
 public:
  void SetUp() override {
    MenuFrameTest::SetUp();
    button = WinCreateWindow(client, WC_BUTTON, "OK", WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 30,
                             client, HWND_TOP, 7, nullptr, nullptr);
    ASSERT_NE(button, 0u);
    WinSetFocus(HWND_DESKTOP, button);
    Pump();
    ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), button);
    ClearLog();
  }
  // Injects the chord and takes the key-down WM_CHAR messages off the queue as a program loop
  // would see them; everything else is dispatched.
  std::vector<QMSG> QueuedKeyDowns(const char* chord) {
    EXPECT_TRUE(pm::testing::Key(chord)) << chord;
    std::vector<QMSG> downs;
    QMSG m;
    while (WinPeekMsg(session_.hab(), &m, 0, 0, 0, PM_REMOVE)) {
      if (m.msg == WM_CHAR && !(CharMsg(m.mp1, m.mp2).fs & KC_KEYUP) &&
          CharMsg(m.mp1, m.mp2).vkey != VK_CTRL) {
        downs.push_back(m);
      }
      WinDispatchMsg(session_.hab(), &m);
    }
    return downs;
  }
  HWND button = 0;
};

// The frame hands a focus it gets on to its client, as it does on activation.
TEST_F(DisabledFocus, DisablingTheFocusedControlHandsTheFocusToItsFrame) {
  WinEnableWindow(button, FALSE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
  // Enabling it again does not take the focus back by itself.
  WinEnableWindow(button, TRUE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
}

TEST_F(DisabledFocus, DisablingAnAncestorOfTheFocusMovesItOutOfTheDisabledPart) {
  WinEnableWindow(client, FALSE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), frame);
}

TEST_F(DisabledFocus, DisablingAnotherWindowLeavesTheFocus) {
  const HWND other = WinCreateWindow(client, WC_BUTTON, "Nein", WS_VISIBLE | BS_PUSHBUTTON, 100,
                                     10, 80, 30, client, HWND_TOP, 8, nullptr, nullptr);
  WinEnableWindow(other, FALSE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), button);
}

TEST_F(DisabledFocus, ShortcutKeysStillReachTheQueue) {
  WinEnableWindow(button, FALSE);
  const std::vector<QMSG> downs = QueuedKeyDowns("ctrl+n");
  ASSERT_EQ(downs.size(), 1u);
  const CHARMSG cm = CharMsg(downs[0].mp1, downs[0].mp2);
  EXPECT_EQ(cm.chr, 'n');
  EXPECT_TRUE(cm.fs & KC_CTRL);
  EXPECT_EQ(downs[0].hwnd, client);
}

TEST_F(DisabledFocus, F10AndAltStillOpenTheMenuBar) {
  WinEnableWindow(button, FALSE);
  for (const char* chord : {"f10", "alt"}) {
    Key(chord);
    EXPECT_EQ(Selected(bar), 100) << chord;
    Key("esc");
    Key("esc");
    EXPECT_EQ(Selected(bar), MIT_NONE) << chord;
  }
}

TEST_F(DisabledFocus, KeysToADisabledTopFrameAreStillDropped) {
  WinEnableWindow(frame, FALSE);
  EXPECT_TRUE(QueuedKeyDowns("ctrl+n").empty());
}

}  // namespace
