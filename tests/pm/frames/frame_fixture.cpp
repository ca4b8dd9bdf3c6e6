/*
 * Runs frame and menu tests against a headless session by creating real windows, injecting input
 * and recording what the client windows receive. The window procedure is a plain function without
 * access to the test object, so the log, the quit flag, the session handle and the hook live in
 * function-local statics that the fixture resets for each test. Input only takes effect once Pump
 * has dispatched the queue, which is why the helpers that inject input or build windows end with
 * it. Tests then read the log through Got or compare screen rectangles.
 */
#include "frame_fixture.h"

#include "pm/gpi.h"

namespace frametest {

using namespace pm;

namespace {

std::vector<Msg>& Log() {
  static std::vector<Msg> log;
  return log;
}

bool& Quit() {
  static bool quit = false;
  return quit;
}

HAB& SessionHab() {
  static HAB hab = 0;
  return hab;
}

// Logs first, then asks the hook, then falls back to painting or the default procedure. Because of
// that order Got also reports messages that a hook has answered itself.
MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Log().push_back(Msg{hwnd, msg, mp1, mp2});
  MRESULT r = 0;
  // The hook is empty unless a test has set one, and calling an empty std::function throws, hence
  // the first check.
  if (Hook() && Hook()(hwnd, msg, mp1, mp2, &r)) return r;
  if (msg == WM_PAINT) {
    // White, so that what a test sees on the screen is what the frame and menus drew.
    RECTL rc;
    HPS hps = WinBeginPaint(hwnd, 0, &rc);
    WinFillRect(hps, &rc, CLR_WHITE);
    WinEndPaint(hps);
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The item travels by address in mp1 and its text in mp2; this works with a local because
// WinSendMsg returns after the menu has handled the message. Separators pass a null text.
void Insert(HWND menu, USHORT style, USHORT attr, USHORT id, HWND sub, const char* text) {
  MENUITEM mi;
  mi.afStyle = style;
  mi.afAttribute = attr;
  mi.id = id;
  mi.hwndSubMenu = sub;
  WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&mi), MPFROMP(text));
}

// Created below HWND_OBJECT, so the popup does not appear on the desktop until a menu opens it.
HWND Popup(HWND owner) {
  return WinCreateWindow(HWND_OBJECT, WC_MENU, nullptr, 0, 0, 0, 0, 0, owner, HWND_BOTTOM, 0,
                         nullptr, nullptr);
}

}  // namespace

ClientHook& Hook() {
  static ClientHook hook;
  return hook;
}

int FrameTest::Pump() {
  QMSG m;
  int n = 0;
  // The bound ends the loop even if handlers keep posting new messages, so a test fails instead of
  // hanging.
  while (WinPeekMsg(SessionHab(), &m, 0, 0, 0, PM_REMOVE) && n < 100000) {
    // WM_QUIT is only noted and does not end the loop, so messages queued behind it are still
    // dispatched.
    if (m.msg == WM_QUIT) Quit() = true;
    WinDispatchMsg(SessionHab(), &m);
    ++n;
  }
  return n;
}

bool FrameTest::QuitSeen() { return Quit(); }

// The session_ member is already constructed when this body runs, so its handle can be stored and
// the class registered. The statics are reset here because they outlast the previous test.
FrameTest::FrameTest() {
  Log().clear();
  Quit() = false;
  SessionHab() = session_.hab();
  Hook() = nullptr;
  WinRegisterClass(session_.hab(), "FrameTestClient", ClientProc, 0, 4);
}

// Runs before session_ is destroyed, so messages sent while the session shuts down no longer reach
// a hook that may refer to the finished test's locals.
FrameTest::~FrameTest() {
  Hook() = nullptr;
  Log().clear();
}

HWND FrameTest::MakeFrame(ULONG fcf, LONG x, LONG y, LONG cx, LONG cy, HWND* client,
                          const char* title) {
  HWND c = 0;
  HWND frame =
      WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "FrameTestClient", title, WS_VISIBLE, 0, 42, &c);
  // Not an ASSERT, because fatal assertions need a function that returns void.
  EXPECT_NE(frame, 0u);
  WinSetWindowPos(frame, HWND_TOP, x, y, cx, cy,
                  SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  if (client) *client = c;
  // Drains the creation, activation and paint messages, so that tests start from a settled frame.
  Pump();
  return frame;
}

HWND FrameTest::MakeMenuBar(HWND frame) {
  HWND bar = WinCreateMenu(frame, nullptr);
  HWND file = Popup(bar);
  Insert(file, MIS_TEXT, 0, 101, 0, "~Neu\tStrg+N");
  // The text is split after \x99 because the two letters "ff" are hex digits and would be read as
  // part of the escape.
  Insert(file, MIS_TEXT, MIA_DISABLED, 102, 0,
         "~\x99"
         "ffnen");
  Insert(file, MIS_SEPARATOR, 0, 0, 0, nullptr);
  HWND recent = Popup(file);
  Insert(recent, MIS_TEXT, 0, 111, 0, "~Eins");
  Insert(recent, MIS_TEXT, 0, 112, 0, "~Zwei");
  // A submenu is filled first and then attached by its handle; the bar's two menus are built in
  // the same way.
  Insert(file, MIS_TEXT | MIS_SUBMENU, 0, 110, recent, "~Zuletzt");
  Insert(file, MIS_TEXT, MIA_CHECKED, 103, 0, "~Beenden");
  HWND help = Popup(bar);
  Insert(help, MIS_TEXT, 0, 201, 0, "~Info");
  Insert(bar, MIS_TEXT | MIS_SUBMENU, 0, 100, file, "~Datei");
  Insert(bar, MIS_TEXT | MIS_SUBMENU, 0, 200, help, "~Hilfe");
  Pump();
  return bar;
}

// Returns copies in order of arrival, so the result stays usable after ClearLog. A zero hwnd
// matches all windows.
std::vector<Msg> FrameTest::Got(ULONG msg, HWND hwnd) const {
  std::vector<Msg> out;
  for (const Msg& m : Log())
    if (m.msg == msg && (hwnd == 0 || m.hwnd == hwnd)) out.push_back(m);
  return out;
}

void FrameTest::ClearLog() { Log().clear(); }

// Maps the two corners of the window's own rectangle to the desktop. A window at (100, 100) sized
// 300 x 200 gives left 100, bottom 100, right 400, top 300.
RECTL FrameTest::ScreenRect(HWND hwnd) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  POINTL p[2] = {{r.xLeft, r.yBottom}, {r.xRight, r.yTop}};
  WinMapWindowPoints(hwnd, HWND_DESKTOP, p, 2);
  return RECTL{p[0].x, p[0].y, p[1].x, p[1].y};
}

RECTL FrameTest::ItemScreenRect(HWND menu, USHORT id) {
  RECTL r{};
  // The rectangle is in the coordinates of the menu that holds the item.
  HWND holder = menu;
  MENUITEM mi;
  // Asks the given menu itself first; FALSE keeps the query out of submenus, so success means that
  // this menu holds the item.
  if (!WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(static_cast<SHORT>(id), FALSE), MPFROMP(&mi))) {
    std::vector<HWND> todo{menu};
    holder = 0;
    // Walks the submenus with an explicit stack until one lists the id. The search is needed
    // because the item's rectangle must be mapped from the menu that holds it.
    while (!todo.empty() && !holder) {
      HWND m = todo.back();
      todo.pop_back();
      int n = SHORT1FROMMR(WinSendMsg(m, MM_QUERYITEMCOUNT, 0, 0));
      for (int i = 0; i < n; ++i) {
        // Ids come back as a signed SHORT. The cast makes those above 0x7FFF compare equal again:
        // 0x8004 would otherwise arrive as -32764.
        USHORT iid = static_cast<USHORT>(SHORT1FROMMR(
            WinSendMsg(m, MM_ITEMIDFROMPOSITION, MPFROMSHORT(static_cast<SHORT>(i)), 0)));
        if (iid == id) holder = m;
        if (WinSendMsg(m, MM_QUERYITEM, MPFROM2SHORT(static_cast<SHORT>(iid), FALSE),
                       MPFROMP(&mi)) &&
            mi.hwndSubMenu)
          todo.push_back(mi.hwndSubMenu);
      }
    }
  }
  EXPECT_NE(holder, 0u) << "no item " << id;
  if (!holder) return r;
  EXPECT_TRUE(WinSendMsg(holder, MM_QUERYITEMRECT, MPFROM2SHORT(static_cast<SHORT>(id), FALSE),
                         MPFROMP(&r)));
  POINTL p[2] = {{r.xLeft, r.yBottom}, {r.xRight, r.yTop}};
  WinMapWindowPoints(holder, HWND_DESKTOP, p, 2);
  return RECTL{p[0].x, p[0].y, p[1].x, p[1].y};
}

SWP FrameTest::Pos(HWND hwnd) {
  SWP swp;
  WinQueryWindowPos(hwnd, &swp);
  return swp;
}

// The queue is pumped after each step so that the press has started tracking before the pointer
// moves, and each move is handled by itself.
void FrameTest::Drag(POINTL from, POINTL to) {
  pm::testing::MousePress(1, from.x, from.y);
  Pump();
  // Two steps, so that tracking follows the pointer and not only the release.
  pm::testing::MouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
  Pump();
  pm::testing::MouseMove(to.x, to.y);
  Pump();
  pm::testing::MouseRelease(1, to.x, to.y);
  Pump();
}

void MenuFrameTest::SetUp() {
  frame = MakeFrame(FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER, 50, 50, 400, 300, &client);
  bar = MakeMenuBar(frame);
  file = Submenu(bar, 100);
  recent = Submenu(file, 110);
  // The menu tests rely on the client having the focus before a menu opens.
  ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), client);
  ClearLog();
}

// Looks only in the given menu, not in its submenus, so the id must belong to a direct item.
HWND MenuFrameTest::Submenu(HWND menu, USHORT id) {
  MENUITEM mi;
  WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(static_cast<SHORT>(id), FALSE), MPFROMP(&mi));
  return mi.hwndSubMenu;
}

int MenuFrameTest::Selected(HWND menu) {
  return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYSELITEMID, 0, 0));
}

// Returns the command ids in order and checks on the way that each came from a menu, by pointer or
// by keyboard as the caller expects.
std::vector<int> MenuFrameTest::Commands(bool byPointer) const {
  std::vector<int> ids;
  for (const Msg& m : Got(WM_COMMAND, client)) {
    EXPECT_EQ(SHORT1FROMMP(m.mp2), CMDSRC_MENU);
    EXPECT_EQ(SHORT2FROMMP(m.mp2), byPointer ? TRUE : FALSE);
    ids.push_back(SHORT1FROMMP(m.mp1));
  }
  return ids;
}

}  // namespace frametest
