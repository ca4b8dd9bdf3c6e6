// Menu commands and keys in the main loop: commands of the main frame go to the menu
// callback with their title, Ctrl + a shortcut letter gives the menu command instead of a key,
// and keys reach the key callback with their key codes.
#include "events_fixture.h"
#include "lpx/events.h"
#include "pm/menu.h"

namespace events {
namespace {

// The key that ends a run of RunKeys: z.
constexpr int kEndKey = 0x2C7A;

// A key callback that records every key but the end key, which sets the quit flag.
int16_t RecordKeysUntilZ(int16_t window, int16_t code, int16_t low) {
  if (static_cast<uint16_t>(code) == kEndKey) {
    Li_get_current_record()->quit = 1;
    return 1;
  }
  Record({"key", window, static_cast<uint16_t>(code), low});
  return g_keyResult;
}

// Runs the loop over the script and the end key.
void RunKeys(const std::string& script) {
  LpxInstance* record = Li_get_current_record();
  record->quit = 0;
  record->keyFunc = RecordKeysUntilZ;
  tksupport::Script(script + "key z\n");
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(L_Main_Loop(), 1);
}

// Runs the loop with the script; a timer ends it (for runs without a key callback).
void RunLoop(const std::string& script) {
  Li_get_current_record()->quit = 0;
  L_Set_Timer_Func([] { Li_get_current_record()->quit = 1; }, 200);
  tksupport::Script(script + "wait 400\n");
  if (::testing::Test::HasFatalFailure()) return;
  L_Main_Loop();
  L_Delete_Timer_Func();
}

TEST_F(EventsTest, ChoosingAnEntryOfTheBarGivesItsTitleAndEntry) {
  LpxMenuTree* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  RecordCallbacks();
  QuitOn("menu");
  // With the mouse on the title, with the keyboard in the open menu ("~Ende").
  const auto [x, y] = ItemCentre(menu->menuBar, kFileTitle);
  Script("click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 50\nkey e\n");
  EXPECT_EQ(L_Main_Loop(), 1);
  EXPECT_EQ(CallsOf("menu"), (std::vector<Call>{{"menu", kFileTitle, kQuit}}));
}

TEST_F(EventsTest, CommandsOfTheMainFrameReachTheMenuCallbackOnly) {
  LpxMenuTree* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  RecordCallbacks();
  for (int16_t id : {kAbout, kOpen, kRecentB, kSearch})
    pm::WinPostMsg(frame_, pm::WM_COMMAND, pm::MPFROMSHORT(id),
                   pm::MPFROM2SHORT(pm::CMDSRC_MENU, pm::FALSE));
  // A command for another window is that window's.
  pm::WinPostMsg(client_, pm::WM_COMMAND, pm::MPFROMSHORT(kQuit), 0);
  RunLoop("");
  EXPECT_EQ(CallsOf("menu"), (std::vector<Call>{{"menu", kProgTitle, kAbout},
                                                {"menu", kFileTitle, kOpen},
                                                {"menu", kFileTitle, kRecentB},
                                                {"menu", kHelpTitle, kSearch}}));
  EXPECT_EQ(Count(ClientMessages(), pm::WM_COMMAND), 1);
}

TEST_F(EventsTest, WithoutAMenuCallbackTheFramesCommandsAreDropped) {
  LpxMenuTree* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  pm::WinPostMsg(frame_, pm::WM_COMMAND, pm::MPFROMSHORT(kOpen), 0);
  RunLoop("");
  EXPECT_EQ(Count(FrameMessages(), pm::WM_COMMAND), 0);
  EXPECT_EQ(Count(ClientMessages(), pm::WM_COMMAND), 0);
}

TEST_F(EventsTest, CtrlAndAShortcutLetterGivesTheMenuCommandNotAKey) {
  LpxMenuTree* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  RecordCallbacks();
  RunKeys("key ctrl+o\n");
  EXPECT_EQ(CallsOf("menu"), (std::vector<Call>{{"menu", kFileTitle, kOpen}}));
  EXPECT_TRUE(CallsOf("key").empty());
}

TEST_F(EventsTest, TheShortcutOfADisabledEntryIsAKey) {
  LpxMenuTree* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  RecordCallbacks();
  RunKeys("key ctrl+p\n");
  EXPECT_TRUE(CallsOf("menu").empty());
  // Ctrl+P: the control character 0x10 with the scan code of P.
  EXPECT_EQ(CallsOf("key"), (std::vector<Call>{{"key", record_.desktopWindow, 0x1910, 0x10}}));
}

struct KeyCase {
  const char* chord;
  int code;  // 0: the key callback is not called
};

TEST_F(EventsTest, KeysReachTheKeyCallbackWithTheirCodes) {
  const KeyCase cases[] = {
      {"f2", 0x3C00},        {"shift+f2", 0x5500},  {"f1", 0x3B00},      {"shift+f1", 0x5400},
      {"ctrl+f1", 0},        {"pgup", 0x1111},      {"shift+pgup", 0},   {"shift+left", 0x4B34},
      {"alt+left", 0},       {"enter", 0x1C0D},     {"tab", 0x0F09},     {"a", 0x1E61},
      {"shift+a", 0x1E41},   {"ctrl+a", 0x1E01},    {"alt+a", 0x1E00},   {"5", 0x0635},
  };
  RecordCallbacks();
  for (const KeyCase& c : cases) {
    Calls().clear();
    RunKeys(std::string("key ") + c.chord + "\n");
    const std::vector<Call> keys = CallsOf("key");
    if (c.code == 0) {
      EXPECT_TRUE(keys.empty()) << c.chord;
    } else {
      EXPECT_EQ(keys, (std::vector<Call>{{"key", record_.desktopWindow, c.code, c.code & 0xFF}}))
          << c.chord;
    }
  }
}

TEST_F(EventsTest, AConsumedKeyDoesNotReachItsWindow) {
  // The keys go to the focus window, the main client.
  auto charsDown = [] {
    int n = 0;
    for (const auto& [msg, flags] : ClientMessages())
      n += msg == pm::WM_CHAR && !(flags & pm::KC_KEYUP);
    return n;
  };
  g_keyResult = 0;
  RunKeys("key x\n");
  EXPECT_EQ(charsDown(), 1);
  ClientMessages().clear();
  g_keyResult = 1;
  RunKeys("key x\n");
  EXPECT_EQ(charsDown(), 0);
  EXPECT_EQ(CallsOf("key").size(), 2u);
}

TEST_F(EventsTest, KeysWithoutAKeyCallbackGoToTheirWindow) {
  RunLoop("key x\nkey left\nkey f1\n");
  int down = 0;
  for (const auto& [msg, flags] : ClientMessages())
    down += msg == pm::WM_CHAR && !(flags & pm::KC_KEYUP);
  EXPECT_EQ(down, 2);
  EXPECT_EQ(Count(ClientMessages(), pm::WM_HELP), 1);
}

}  // namespace
}  // namespace events
