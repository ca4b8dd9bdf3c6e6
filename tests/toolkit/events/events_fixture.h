// Shared set-up of the main loop, timer and menu tests: a headless 640 x 480 session, an
// instance with its own main window (a frame with title bar, system menu and sizing border
// around a client), a menu tree compiled with lpxc, the messages the frame gets, and the
// calls of the instance's callbacks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpx/instance.h"
#include "lpx/messages.h"
#include "lpx/resources.h"
#include "pm/testing.h"
#include "pm/win.h"
#include "support/toolkit_session.h"

namespace events {

// Entries of the test menu (positions in the tree).
enum MenuEntry : int16_t {
  kProgTitle = 0, kAbout = 1,
  kFileTitle = 2, kOpen = 3, kRule = 4, kRecent = 5, kRecentA = 6, kRecentB = 7, kPrint = 8,
  kQuit = 9,
  kHelpTitle = 10, kIndex = 11, kSearch = 12,
  kEntryTotal = 13
};

// One call of an instance callback or window handler, as the tests compare them.
struct Call {
  std::string what;  // "menu", "key", "click", "timer", "move", "start"; tests add their own
  int a = 0, b = 0, c = 0, d = 0, e = 0;
  bool operator==(const Call& o) const {
    return what == o.what && a == o.a && b == o.b && c == o.c && d == o.d && e == o.e;
  }
};
std::ostream& operator<<(std::ostream& os, const Call& c);

// Every call recorded by the callbacks below, in order.
std::vector<Call>& Calls();
// Records a call (and sets the quit flag as QuitOn asks).
void Record(Call c);
// Calls of one kind only.
std::vector<Call> CallsOf(const std::string& what);

// Messages the main frame received (WM_TIMER ids, WM_COMMAND ids ...): (msg, SHORT1 of mp1).
std::vector<std::pair<pm::ULONG, int>>& FrameMessages();
// WM_COMMAND, WM_CHAR, WM_HELP and button messages the main client received: (msg, SHORT1 of
// mp1).
std::vector<std::pair<pm::ULONG, int>>& ClientMessages();
// How many messages of that number are in the list.
int Count(const std::vector<std::pair<pm::ULONG, int>>& messages, pm::ULONG msg);

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Installs callbacks that record their calls: menu, key (answering g_keyResult),
  // click, timer, mouse move, loop start.
  void RecordCallbacks();
  // Dialog 0 of the resources LoadMenu loads: a tool bar of two exit buttons "Los" and
  // "Halt", objects 1 and 2.
  LpxDialogTree* toolBar() const { return record_.dialogs[0]; }
  // A timer function that records its calls.
  static LpxTimerFunc RecordingTimer();
  static void Script(const std::string& steps) { tksupport::Script(steps); }
  // Loads the test resources (the menu and the tool bar dialog) into the instance; returns
  // the menu.
  LpxMenuTree* LoadMenu();
  // LoadMenu, then the menu shown in the main frame's bar; null (with a test failure) when
  // either step fails.
  LpxMenuTree* ShowMenu();
  // The text of a menu item.
  static std::string ItemText(pm::HWND menu, int16_t id);
  // Centre of an item of a menu bar in script coordinates (top-left origin).
  static std::pair<int, int> ItemCentre(pm::HWND menu, int16_t id);

  pm::testing::Session session_{640, 480};
  LpxInstance record_{};
  int16_t instance_ = -1;
  pm::HWND frame_ = 0;
  pm::HWND client_ = 0;
  lpx::MessageCapture messages_;
};

// The key callback's result; tests set it.
extern int16_t g_keyResult;
// The callbacks set the quit flag once g_quitCount calls of the kind g_quitOn were recorded
// (never while g_quitOn is empty).
extern std::string g_quitOn;
extern int g_quitCount;
// Quits the loop at the next call of that kind.
inline void QuitOn(const std::string& what, int count = 1) {
  g_quitOn = what;
  g_quitCount = count;
}

}  // namespace events
