// A push button of a docked dialog that has the keyboard focus and is disabled: the menu
// shortcuts, F10 and Alt still reach the main loop and the menu bar.
#include <functional>

#include "events/events_fixture.h"
#include "lpx/dialog_tree.h"
#include "lpx/events.h"
#include "lpx/windows.h"

namespace events {
namespace {

int16_t NoExit(int16_t, int16_t) { return 0; }

// Ends the loop at the end key z; records the other keys.
int16_t KeysUntilZ(int16_t window, int16_t code, int16_t low) {
  if ((code & 0xFF) == 'z') {
    Li_get_current_record()->quit = 1;
    return 1;
  }
  Record({"key", window, static_cast<uint16_t>(code), low});
  return 0;
}

class DisabledFocusKeys : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    menu_ = LoadMenu();
    ASSERT_NE(menu_, nullptr);
    ASSERT_EQ(L_Show_Menu(menu_), 1);
    ASSERT_EQ(L_Add_Wind_Dial(record_.desktopWindow, toolBar(), LPX_ATTACH_TOP, NoExit, 0), 1);
    pm::testing::PumpUntilIdle();
    button_ = pm::WinWindowFromID(Li_get_tree_handle(toolBar(), record_.desktopWindow), 1);
    ASSERT_NE(button_, 0u);
    pm::WinSetFocus(pm::HWND_DESKTOP, button_);
    ASSERT_EQ(pm::WinQueryFocus(pm::HWND_DESKTOP), button_);
    RecordCallbacks();
    record_.keyFunc = KeysUntilZ;
  }
  void RunKeys(const std::string& keys) {
    record_.quit = 0;
    Script(keys + "key z\n");
    EXPECT_EQ(L_Main_Loop(), 1);
  }
  LpxMenuTree* menu_ = nullptr;
  pm::HWND button_ = 0;
};

TEST_F(DisabledFocusKeys, ShortcutsStillReachTheLoopWhenTheFocusedButtonIsDisabled) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"L_DisableUpdate_Control", [this] { L_DisableUpdate_Control(toolBar(), 1, 1); }},
      {"WinEnableWindow", [this] { pm::WinEnableWindow(button_, pm::FALSE); }},
  };
  for (const auto& [how, disable] : ways) {
    L_EnableUpdate_Control(toolBar(), 1, 1);
    pm::WinEnableWindow(button_, pm::TRUE);
    pm::WinSetFocus(pm::HWND_DESKTOP, button_);
    Calls().clear();
    disable();
    EXPECT_FALSE(pm::WinIsWindowEnabled(button_)) << how;
    EXPECT_NE(pm::WinQueryFocus(pm::HWND_DESKTOP), button_) << how;
    RunKeys("key ctrl+o\n");
    EXPECT_EQ(CallsOf("menu"), (std::vector<Call>{{"menu", kFileTitle, kOpen}})) << how;
    // Plain keys reach the key callback as well.
    Calls().clear();
    RunKeys("key a\n");
    EXPECT_EQ(CallsOf("key").size(), 1u) << how;
    // F10 and Alt still lead into the menu bar: the first title of the bar ("~Datei")
    // opens and its first entry is chosen.
    for (const char* into : {"f10", "alt"}) {
      Calls().clear();
      RunKeys(std::string("key ") + into + "\nkey enter\nkey enter\n");
      EXPECT_EQ(CallsOf("menu"), (std::vector<Call>{{"menu", kFileTitle, kOpen}}))
          << how << " " << into;
    }
  }
}

}  // namespace
}  // namespace events
