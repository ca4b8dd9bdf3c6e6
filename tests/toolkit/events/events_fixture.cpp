/*
 * Gives each test an instance with a main window and writes down what reaches it. Two window
 * procedures log chosen messages of the frame and the client, and the callbacks log their calls
 * through Record, which also sets the quit flag that ends the main loop. The logs and the quit
 * condition are globals shared by the whole process, so SetUp clears them first and clears the
 * message logs again once the windows exist. Tests call RecordCallbacks and QuitOn after SetUp,
 * run the loop, and then compare the logs.
 */
#include "events_fixture.h"

#include <ostream>

#include "lpx/controls.h"
#include "lpx/events.h"
#include "pm/frame.h"
#include "pm/menu.h"
#include "support/toolkit_session.h"

namespace events {

int16_t g_keyResult = 0;
std::string g_quitOn;
int g_quitCount = 0;

namespace {

// The callbacks are plain functions without access to the fixture, so Record reaches the quit flag
// through this pointer. It is null outside a test, and Record checks for that.
LpxInstance* g_record = nullptr;
pm::PFNWP g_frameProc = nullptr;

// The order matters: MenuEntry numbers titles and entries from 0 as they stand here, with a
// submenu's entries right after their parent. "Zuletzt" is 5, its two files are 6 and 7, and
// "~Drucken" is 8. Moving a line means changing the enum too.
const char kMenuDescription[] = R"(lpx version=8 charset=4
menu id=1 {
  title "Prog" {
    entry "Über das Programm..."
  }
  title "~Datei" {
    entry "  ~Öffnen...   ^O"
    entry "---"
    entry "Zuletzt" {
      entry "a.htm  ^A"
      entry "b.htm" flags=checked
    }
    entry "~Drucken  ^P" flags=disabled
    entry "~Ende  ^Q"
  }
  title "Hilfe" flags=title|disabled {
    entry "Index  F1"
    entry "Suchen  ^S"
  }
}

dialog "Werkzeug" id=5 w=200 h=40 {
  button "Los" x=10 y=8 w=80 h=24 flags=exit
  button "Halt" x=100 y=8 w=80 h=24 flags=exit
}
)";

void OnMenu(int16_t title, int16_t entry) { Record({"menu", title, entry}); }
int16_t OnKey(int16_t window, int16_t code, int16_t low) {
  // The code goes through uint16_t so that one with the top bit set is logged as a positive
  // number: 0x8000 becomes 32768, not -32768.
  Record({"key", window, static_cast<uint16_t>(code), low});
  return g_keyResult;
}
void OnClick(int16_t x, int16_t y, int16_t button, int16_t clicks) {
  // The time of delivery is logged too, so a test can check that a click came only after the
  // double-click time.
  Record({"click", x, y, button, clicks, static_cast<int>(pm::testing::Now())});
}
void OnTimer() { Record({"timer", static_cast<int>(pm::testing::Now())}); }
void OnMove(int16_t window, int16_t form) { Record({"move", window, form}); }
void OnStart(int16_t front) { Record({"start", front}); }

// Logs and then passes every message on to the procedure the frame had before, so the frame
// behaves as it would without the log.
pm::MRESULT FrameProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2) {
  if (msg == pm::WM_TIMER || msg == pm::WM_COMMAND || msg == pm::WM_USER || msg == pm::WM_CHAR ||
      msg == pm::WM_HELP)
    FrameMessages().emplace_back(msg, pm::SHORT1FROMMP(mp1));
  return g_frameProc(hwnd, msg, mp1, mp2);
}

pm::MRESULT ClientProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2) {
  // The range takes in the down, up and double-click messages of both buttons, whose numbers
  // follow each other; the two click messages lie outside it and are named separately.
  if (msg == pm::WM_COMMAND || msg == pm::WM_CHAR || msg == pm::WM_HELP ||
      (msg >= pm::WM_BUTTON1DOWN && msg <= pm::WM_BUTTON2DBLCLK) ||
      msg == pm::WM_BUTTON1CLICK || msg == pm::WM_BUTTON2CLICK)
    ClientMessages().emplace_back(msg, pm::SHORT1FROMMP(mp1));
  // Commands, keys and help are answered here and don't reach the default procedure.
  if (msg == pm::WM_COMMAND || msg == pm::WM_CHAR || msg == pm::WM_HELP) return pm::TRUE;
  // Every move repaints, so that each move ends a wait of the main loop.
  if (msg == pm::WM_MOUSEMOVE) pm::WinInvalidateRect(hwnd, nullptr, pm::FALSE);
  if (msg == pm::WM_PAINT) {
    pm::RECTL r;
    // Begin and end of painting are needed even for a plain fill: they validate the area, and
    // without them WM_PAINT would keep coming.
    pm::HPS hps = pm::WinBeginPaint(hwnd, 0, &r);
    pm::WinFillRect(hps, &r, 0xFFFFFF);
    pm::WinEndPaint(hps);
    return 0;
  }
  return pm::WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Call& c) {
  return os << c.what << "(" << c.a << ", " << c.b << ", " << c.c << ", " << c.d << ", " << c.e
            << ")";
}

std::vector<Call>& Calls() {
  static std::vector<Call> calls;
  return calls;
}

std::vector<Call> CallsOf(const std::string& what) {
  std::vector<Call> out;
  for (const Call& c : Calls())
    if (c.what == what) out.push_back(c);
  return out;
}

void Record(Call c) {
  // The call is stored before counting, so the call that completes the count sets the flag itself:
  // after QuitOn("click", 2) that is the second click. Calls logged before QuitOn count as well
  // unless the list was cleared.
  Calls().push_back(c);
  if (g_quitOn.empty() || c.what != g_quitOn || !g_record) return;
  if (static_cast<int>(CallsOf(g_quitOn).size()) >= g_quitCount) g_record->quit = 1;
}

std::vector<std::pair<pm::ULONG, int>>& FrameMessages() {
  static std::vector<std::pair<pm::ULONG, int>> messages;
  return messages;
}

std::vector<std::pair<pm::ULONG, int>>& ClientMessages() {
  static std::vector<std::pair<pm::ULONG, int>> messages;
  return messages;
}

int Count(const std::vector<std::pair<pm::ULONG, int>>& messages, pm::ULONG msg) {
  int n = 0;
  for (const auto& m : messages) n += m.first == msg;
  return n;
}

void EventsTest::SetUp() {
  Calls().clear();
  FrameMessages().clear();
  ClientMessages().clear();
  g_keyResult = 0;
  g_quitOn.clear();
  g_quitCount = 0;
  instance_ = Li_init_lpx(&record_);
  ASSERT_GE(instance_, 0);
  g_record = &record_;
  tksupport::FillRecord(&record_, session_.hab());
  ASSERT_TRUE(pm::WinRegisterClass(session_.hab(), "LpxEventsClient", ClientProc,
                                   pm::CS_SIZEREDRAW, 0));
  pm::ULONG flags = pm::FCF_TITLEBAR | pm::FCF_SYSMENU | pm::FCF_SIZEBORDER;
  frame_ = pm::WinCreateStdWindow(pm::HWND_DESKTOP, pm::WS_VISIBLE, &flags, "LpxEventsClient",
                                  "Hauptfenster", pm::WS_VISIBLE, 0, 0, &client_);
  ASSERT_NE(frame_, 0u);
  pm::WinSetWindowPos(frame_, pm::HWND_TOP, 0, 0, 640, 480,
                      pm::SWP_SIZE | pm::SWP_MOVE | pm::SWP_SHOW | pm::SWP_ACTIVATE);
  // FrameProc forwards to the procedure returned here.
  g_frameProc = pm::WinSubclassWindow(frame_, FrameProc);
  // The toolkit's window class and control classes, as the start-up registers them.
  ASSERT_EQ(Li_register_window_class(session_.hab()), 1);
  ASSERT_EQ(L_Init_STClass(), 1);
  record_.mainFrame = frame_;
  record_.mainClient = client_;
  // The desktop window's entry gets the test's frame and client, so that the toolkit treats them
  // as its main window.
  if (LpxWindow* desk = L_get_wind_ptr(record_.desktopWindow)) {
    desk->frame = frame_;
    desk->client = client_;
  }
  // Messages left over from creating the windows are delivered first and then dropped from the
  // logs; clearing before the pump would leave them in the test's counts.
  tksupport::Pump();
  ClientMessages().clear();
  FrameMessages().clear();
  messages_.clear();
}

// This also runs when SetUp stopped halfway, hence the checks. The menu is hidden while its frame
// still exists, and the frame goes last.
void EventsTest::TearDown() {
  if (record_.shownMenu) L_Hide_Menu(record_.shownMenu);
  if (instance_ >= 0) tksupport::ReleaseInstance(instance_);
  g_record = nullptr;
  if (frame_) pm::WinDestroyWindow(frame_);
}

void EventsTest::RecordCallbacks() {
  record_.menuFunc = OnMenu;
  record_.keyFunc = OnKey;
  record_.clickFunc = OnClick;
  record_.mouseMoveFunc = OnMove;
  record_.loopStartFunc = OnStart;
}

LpxTimerFunc EventsTest::RecordingTimer() { return OnTimer; }

LpxMenuTree* EventsTest::LoadMenu() {
  if (!tksupport::LoadDescription(instance_, kMenuDescription)) return nullptr;
  // Exactly one menu and one dialog must be there, so that menus[0] and toolBar() are the ones
  // described above.
  if (record_.menuCount != 1 || record_.dialogCount != 1) return nullptr;
  return record_.menus[0];
}

LpxMenuTree* EventsTest::ShowMenu() {
  LpxMenuTree* menu = LoadMenu();
  // The ASSERT macros work only in functions that return void, so the failure is noted with EXPECT
  // and null is returned by hand.
  EXPECT_NE(menu, nullptr) << "the test resources did not load";
  if (menu == nullptr) return nullptr;
  const int16_t shown = L_Show_Menu(menu);
  EXPECT_EQ(shown, 1) << "the menu was not shown";
  return shown == 1 ? menu : nullptr;
}

std::string EventsTest::ItemText(pm::HWND menu, int16_t id) {
  // The buffer starts zeroed, so an item that gives no text yields an empty string.
  char buffer[128] = {};
  pm::WinSendMsg(menu, pm::MM_QUERYITEMTEXT, pm::MPFROM2SHORT(id, sizeof buffer),
                 pm::MPFROMP(buffer));
  return buffer;
}

std::pair<int, int> EventsTest::ItemCentre(pm::HWND menu, int16_t id) {
  pm::RECTL r;
  pm::WinSendMsg(menu, pm::MM_QUERYITEMRECT, pm::MPFROM2SHORT(id, pm::FALSE), pm::MPFROMP(&r));
  pm::POINTL p{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
  pm::WinMapWindowPoints(menu, pm::HWND_DESKTOP, &p, 1);
  // Window coordinates count from the bottom, script coordinates from the top of the 480 rows: y 0
  // becomes 479 and y 479 becomes 0.
  return {p.x, 480 - 1 - p.y};
}

}  // namespace events
