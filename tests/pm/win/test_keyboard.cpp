// Keyboard input: WM_CHAR flags, characters, virtual keys and scan codes, the keyboard state in
// step with the messages, the system keys, and keys travelling up the owner chain.
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;
using namespace pm::testing;

namespace {

class Keyboard : public WinTest {
 protected:
  Keyboard() {
    frame_ = Make(HWND_DESKTOP, 0, 0, 100, 100);
    // The keys go to the focus window. Its focus and activation messages are pumped and cleared
    // here, so each test starts with an empty log.
    WinSetFocus(HWND_DESKTOP, frame_);
    Pump();
    Log().clear();
  }
  // The WM_CHAR key-down messages for keys other than the shift keys.
  std::vector<CHARMSG> Downs() {
    std::vector<CHARMSG> out;
    for (const Logged& l : Only(WM_CHAR)) {
      CHARMSG c = CharMsg(l.mp1, l.mp2);
      if (c.fs & KC_KEYUP) continue;
      // A chord such as "shift+a" also sends a key-down for Shift itself; without this filter it
      // would count as two presses.
      if (c.vkey == VK_SHIFT || c.vkey == VK_CTRL || c.vkey == VK_ALT) continue;
      out.push_back(c);
    }
    return out;
  }
  HWND frame_ = 0;
};

TEST_F(Keyboard, KeysCarryTheClassicFlags) {
  // Flags named in neither fs nor notFs are not checked. Note the pairs in the table: Shift turns
  // 'a' into 'A', but with Ctrl held the character stays 'c', and Shift with Tab gives VK_BACKTAB
  // without a character.
  struct Case {
    const char* chord;
    USHORT fs;  // flags that must be set (besides KC_SCANCODE)
    USHORT notFs;
    USHORT chr, vk;
    int scan;
  } cases[] = {
      {"a", KC_CHAR, KC_VIRTUALKEY | KC_SHIFT, 'a', 0, 0x1E},
      {"shift+a", KC_CHAR | KC_SHIFT, KC_VIRTUALKEY, 'A', 0, 0x1E},
      {"ctrl+c", KC_CHAR | KC_CTRL, KC_ALT, 'c', 0, 0x2E},
      {"ctrl+shift+c", KC_CHAR | KC_CTRL | KC_SHIFT, 0, 'c', 0, 0x2E},
      {"alt+x", KC_CHAR | KC_ALT, KC_CTRL, 'x', 0, 0x2D},
      {"enter", KC_CHAR | KC_VIRTUALKEY, 0, 0x0D, VK_NEWLINE, 0x1C},
      {"kpenter", KC_CHAR | KC_VIRTUALKEY, 0, 0x0D, VK_ENTER, 0x5A},
      {"tab", KC_CHAR | KC_VIRTUALKEY, 0, 0x09, VK_TAB, 0x0F},
      {"shift+tab", KC_VIRTUALKEY | KC_SHIFT, KC_CHAR, 0, VK_BACKTAB, 0x0F},
      {"esc", KC_CHAR | KC_VIRTUALKEY, 0, 0x1B, VK_ESC, 0x01},
      {"space", KC_CHAR | KC_VIRTUALKEY, 0, ' ', VK_SPACE, 0x39},
      {"backspace", KC_CHAR | KC_VIRTUALKEY, 0, 0x08, VK_BACKSPACE, 0x0E},
      {"pgdn", KC_VIRTUALKEY, KC_CHAR, 0, VK_PAGEDOWN, 0x51},
      {"left", KC_VIRTUALKEY, KC_CHAR, 0, VK_LEFT, 0x4B},
      {"f5", KC_VIRTUALKEY, KC_CHAR, 0, VK_F5, 0x3F},
      {"delete", KC_VIRTUALKEY, KC_CHAR, 0, VK_DELETE, 0x53},
      {"7", KC_CHAR, 0, '7', 0, 0x08},
      {"shift+7", KC_CHAR | KC_SHIFT, 0, '&', 0, 0x08},
  };
  for (const Case& c : cases) {
    Log().clear();
    ASSERT_TRUE(Key(c.chord)) << c.chord;
    Pump();
    auto downs = Downs();
    ASSERT_EQ(downs.size(), 1u) << c.chord;
    const CHARMSG& m = downs[0];
    // Masking with the expected flags first lets a message carry others too; the unwanted ones are
    // checked separately below.
    EXPECT_EQ(m.fs & (c.fs | KC_SCANCODE), c.fs | KC_SCANCODE) << c.chord;
    EXPECT_EQ(m.fs & c.notFs, 0) << c.chord;
    EXPECT_EQ(m.chr, c.chr) << c.chord;
    EXPECT_EQ(m.vkey, c.vk) << c.chord;
    EXPECT_EQ(m.scancode, c.scan) << c.chord;
    EXPECT_EQ(m.cRepeat, 1) << c.chord;
  }
}

TEST_F(Keyboard, KeyUpMessagesFollowWithoutTheCharacterFlag) {
  Key("q");
  Pump();
  auto chars = Only(WM_CHAR);
  // One press gives two messages, down and then up. The second still names the key by its scan
  // code, although it carries no character.
  ASSERT_EQ(chars.size(), 2u);
  CHARMSG up = CharMsg(chars[1].mp1, chars[1].mp2);
  EXPECT_TRUE(up.fs & KC_KEYUP);
  EXPECT_TRUE(up.fs & KC_PREVDOWN);
  EXPECT_FALSE(up.fs & KC_CHAR);
  EXPECT_EQ(up.scancode, 0x10);
}

TEST_F(Keyboard, TheStateTableIsInStepWithTheMessage) {
  std::vector<int> shiftSeen;
  LoggerHook() = [&](HWND, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg == WM_CHAR) {
      BYTE table[256];
      // With FALSE as the last argument the call reads the state into the table instead of setting
      // it. Bit 0x80 of an entry means that the key is down.
      WinSetKeyboardStateTable(HWND_DESKTOP, table, FALSE);
      shiftSeen.push_back(table[VK_SHIFT] & 0x80 ? 1 : 0);
    }
    return false;
  };
  Key("shift+a");
  // All four key events are queued; physically Shift is up again.
  EXPECT_EQ(WinGetPhysKeyState(HWND_DESKTOP, 0x2A), 0);
  Pump();
  // Shift down, A down, A up, Shift up.
  EXPECT_EQ(shiftSeen, (std::vector<int>{1, 1, 1, 0}));
  // The message state has caught up once the queue is empty.
  EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_SHIFT), 0);
}

TEST_F(Keyboard, CapsLockToggles) {
  Key("capslock");
  Key("b");
  Key("shift+b");
  Key("capslock");
  Key("b");
  Pump();
  auto d = Downs();
  // Only messages with KC_CHAR add to the text. Caps Lock makes the first b a 'B', Shift reverses
  // that to 'b', and after the second Caps Lock the plain key gives 'b' again.
  std::string typed;
  for (const CHARMSG& c : d)
    if (c.fs & KC_CHAR) typed += static_cast<char>(c.chr);
  EXPECT_EQ(typed, "Bbb");
  // The low bit is the toggle, which two presses have returned to off.
  EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_CAPSLOCK) & 1, 0);
}

TEST_F(Keyboard, TextOutsideTheKeyboardArrivesAsCharacters) {
  TypeText("H\x84!");  // 0x84 is a-umlaut in code page 850
  Pump();
  auto d = Downs();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].chr, 'H');
  EXPECT_TRUE(d[0].fs & KC_SHIFT);
  EXPECT_EQ(d[1].chr, 0x84);
  // The flags are compared as a whole here: a character without a key has neither a scan code nor
  // a virtual key, while the H before it was typed with Shift.
  EXPECT_EQ(d[1].fs, KC_CHAR);
  EXPECT_EQ(d[2].chr, '!');
}

TEST_F(Keyboard, F1BecomesHelpWithTheKeyDownInTheState) {
  LONG f1State = 0;
  LoggerHook() = [&](HWND, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    // The state must be read while WM_HELP is being handled, since the key is up again by the time
    // Pump returns.
    if (msg == WM_HELP) f1State = WinGetKeyState(HWND_DESKTOP, VK_F1);
    return false;
  };
  Key("f1");
  Pump();
  auto help = Only(WM_HELP);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].hwnd, frame_);
  EXPECT_EQ(SHORT1FROMMP(help[0].mp2), CMDSRC_ACCELERATOR);
  // Bit 0x8000 means that the key is down.
  EXPECT_EQ(f1State & 0x8000, 0x8000);
  EXPECT_EQ(Downs().size(), 0u);  // no WM_CHAR for the press
}

TEST_F(Keyboard, SystemKeysBecomeSysCommandsForTheActiveWindow) {
  struct Case {
    const char* keys;
    USHORT cmd;
  } cases[] = {{"alt+f4", SC_CLOSE}, {"f10", SC_APPMENU}, {"alt+space", SC_SYSMENU},
               {"alt", SC_APPMENU}};
  for (const Case& c : cases) {
    Log().clear();
    Key(c.keys);
    QMSG m;
    std::vector<USHORT> cmds;
    // The messages are taken from the queue but not dispatched, so the commands can be examined
    // without SC_CLOSE or the menus taking effect.
    while (WinPeekMsg(hab(), &m, 0, 0, 0, PM_REMOVE))
      if (m.msg == WM_SYSCOMMAND) {
        EXPECT_EQ(m.hwnd, frame_);
        cmds.push_back(static_cast<USHORT>(SHORT1FROMMP(m.mp1)));
      }
    // Comparing the whole list also makes sure that each key gives one command and not a second
    // one on release.
    EXPECT_EQ(cmds, std::vector<USHORT>{c.cmd}) << c.keys;
  }
  // Alt used as a shift key does not open the menu.
  Key("alt+x");
  QMSG m;
  while (WinPeekMsg(hab(), &m, 0, 0, 0, PM_REMOVE)) EXPECT_NE(m.msg, WM_SYSCOMMAND);
}

TEST_F(Keyboard, AltF4ClosesThroughTheDefaultProcessing) {
  Key("alt+f4");
  QMSG m;
  std::vector<std::string> seen;
  // The loop runs through the whole default chain: the key becomes WM_SYSCOMMAND with SC_CLOSE,
  // that posts WM_CLOSE, and that posts WM_QUIT, for which WinGetMsg returns false. WM_CLOSE is
  // therefore the last message seen inside the loop.
  while (WinGetMsg(hab(), &m, 0, 0, 0)) {
    seen.push_back(MsgName(m.msg));
    WinDispatchMsg(hab(), &m);
  }
  EXPECT_EQ(m.msg, WM_QUIT);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[seen.size() - 1], "CLOSE");
}

TEST_F(Keyboard, UnhandledKeysTravelUpTheOwnerChain) {
  HWND dlg = Make(HWND_DESKTOP, 0, 0, 50, 50);
  // The dialog is both parent and owner of the control; keys that the control leaves to the
  // default processing go to the owner.
  HWND ctl = Make(dlg, 0, 0, 10, 10, WS_VISIBLE, 1, dlg);
  WinSetFocus(HWND_DESKTOP, ctl);
  Log().clear();
  Key("enter");
  Pump();
  std::vector<HWND> got;
  for (const Logged& l : Only(WM_CHAR)) got.push_back(l.hwnd);
  // The press reaches the control and then its owner, and the release takes the same way.
  EXPECT_EQ(got, (std::vector<HWND>{ctl, dlg, ctl, dlg}));
}

TEST_F(Keyboard, KeysToADisabledFocusWindowAreDropped) {
  // The window keeps the focus but is disabled, and neither the press nor the release reaches it.
  WinEnableWindow(frame_, FALSE);
  Key("a");
  Pump();
  EXPECT_EQ(Only(WM_CHAR).size(), 0u);
}

}  // namespace
