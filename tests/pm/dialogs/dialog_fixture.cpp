/*
 * Runs dialogs under test and records what reaches them. One log for the whole process takes
 * entries from both the dialog procedure and the test controls, so their relative order is kept;
 * the fixture empties it before and after a test. A modal call returns only when its dialog ends,
 * so code that must act meanwhile is stored as a function, which the owner's client window runs
 * when the modal loop dispatches a posted message or a timer to it. There is a single slot for
 * that function, and storing a new one replaces the last.
 */
#include "dialog_fixture.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "pm/buttons.h"
#include "pm/frame.h"

namespace dlgtest {

using namespace pm;

namespace {

std::vector<Event>& Log() {
  static std::vector<Event> log;
  return log;
}

// A control that answers the dialog queries from its style and logs clicks. A click on a push
// button sends WM_COMMAND to the owner, as a real push button does.
MRESULT TestControlProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_MATCHMNEMONIC: {
      char text[64];
      WinQueryWindowText(hwnd, sizeof text, text);
      const char* t = std::strchr(text, '~');
      // The cast keeps a character above 127 from reaching tolower as a negative value where char
      // is signed. With the text "~Open" both 'O' and 'o' match.
      return t && std::tolower(static_cast<unsigned char>(t[1])) ==
                      std::tolower(static_cast<int>(SHORT1FROMMP(mp1)));
    }
    case WM_QUERYDLGCODE:
      return WinQueryWindowULong(hwnd, QWL_STYLE) & 0xFFFF;
    case BM_CLICK: {
      // Logged before the command is sent: WinSendMsg returns only after the owner has handled it,
      // so BM_CLICK stands in the log ahead of the WM_COMMAND it causes.
      Log().push_back({hwnd, msg, mp1, mp2});
      const ULONG code = WinQueryWindowULong(hwnd, QWL_STYLE) & 0xFFFF;
      if (code & DLGC_PUSHBUTTON)
        WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), WM_COMMAND,
                   MPFROMSHORT(static_cast<SHORT>(WinQueryWindowUShort(hwnd, QWS_ID))),
                   MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
      return 0;
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

MRESULT LoggingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Logged before the default handling, so whatever that sends in turn comes later in the log.
  if (msg == WM_INITDLG || msg == WM_COMMAND || msg == WM_CONTROL)
    Log().push_back({hwnd, msg, mp1, mp2});
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

DialogTest::DialogTest() {
  Log().clear();
  WinRegisterClass(session_.hab(), kControlClass, TestControlProc, 0, 4);
}

// The body runs before session_ is destroyed, so the windows go while their session still exists.
DialogTest::~DialogTest() {
  // Windows free their state at WM_DESTROY; a session reset alone would leak it.
  for (HWND root : {HWND_DESKTOP, HWND_OBJECT})
    while (HWND h = WinQueryWindow(root, QW_TOP)) WinDestroyWindow(h);
  Log().clear();
}

DLGITEM DialogTest::Control(USHORT id, const char* text, ULONG dlgc, ULONG ws, LONG x, LONG y,
                            LONG cx, LONG cy) {
  DLGITEM it;
  it.className = kControlClass;
  it.text = text;
  // The low half of the style carries the code that TestControlProc reads back; the mask keeps
  // dlgc out of the window style bits in the upper half. Low bits set in ws would become part of
  // the answer.
  it.flStyle = WS_VISIBLE | ws | (dlgc & 0xFFFF);
  it.x = x;
  it.y = y;
  it.cx = cx;
  it.cy = cy;
  it.id = id;
  return it;
}

DLGITEM DialogTest::Radio(USHORT id, const char* text, ULONG ws, LONG x, LONG y) {
  // Control supplies the geometry, with its default size; class and style are then replaced,
  // because a real button reads the low style bits as its button kind.
  DLGITEM it = Control(id, text, 0, ws, x, y);
  it.className = WC_BUTTON;
  it.flStyle = WS_VISIBLE | ws | BS_AUTORADIOBUTTON;
  return it;
}

DLGTEMPLATE DialogTest::Dialog(ULONG style, std::vector<DLGITEM> items, LONG x, LONG y, LONG cx,
                               LONG cy) {
  DLGTEMPLATE t;
  t.dialog.flStyle = style;
  t.dialog.text = "Dialog";
  t.dialog.x = x;
  t.dialog.y = y;
  t.dialog.cx = cx;
  t.dialog.cy = cy;
  t.dialog.id = 77;
  t.dialog.children = std::move(items);
  return t;
}

HWND DialogTest::Show(const DLGTEMPLATE& t) {
  HWND dlg = WinCreateDlg(HWND_DESKTOP, NULLHANDLE, LoggingDlgProc, &t, nullptr);
  if (!dlg) return dlg;
  // Without SWP_MOVE and SWP_SIZE the zeros are ignored, and the template's position and size
  // stay.
  WinSetWindowPos(dlg, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  pm::testing::PumpUntilIdle();
  return dlg;
}

std::vector<Event> DialogTest::Got(ULONG msg) const {
  std::vector<Event> out;
  for (const Event& e : Log())
    if (e.msg == msg) out.push_back(e);
  return out;
}

void DialogTest::ClearLog() { Log().clear(); }

USHORT DialogTest::FocusId() {
  HWND f = WinQueryFocus(HWND_DESKTOP);
  return f ? WinQueryWindowUShort(f, QWS_ID) : 0;
}

void DialogTest::Press(const std::string& chord) {
  EXPECT_TRUE(pm::testing::Key(chord)) << chord;
  pm::testing::PumpUntilIdle();
}

RECTL DialogTest::ScreenRect(HWND hwnd) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  // A RECTL is laid out as two points, lower left and upper right, so both corners are mapped in
  // one call.
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&r), 2);
  return r;
}

namespace {

constexpr ULONG kRunMsg = WM_USER + 1;

std::function<void()>& Inside() {
  static std::function<void()> f;
  return f;
}

MRESULT OwnerClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_TIMER && SHORT1FROMMP(mp1) == 1) {
    // Stopped first, so that f runs once even if it dispatches messages itself.
    WinStopTimer(WinQueryAnchorBlock(hwnd), hwnd, 1);
    std::function<void()> f = Inside();
    if (f) f();
    return 0;
  }
  if (msg == kRunMsg) {
    // A copy: the function may set the next one while it runs.
    std::function<void()> f = Inside();
    if (f) f();
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void OwnedDialogTest::SetUp() {
  Inside() = nullptr;
  WinRegisterClass(WinQueryAnchorBlock(HWND_DESKTOP), "DlgTestOwner", OwnerClientProc, 0, 0);
  ULONG fcf = FCF_TITLEBAR | FCF_SIZEBORDER;
  owner_ = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, "DlgTestOwner", "Owner", 0, 0, 1,
                              &client_);
  WinSetWindowPos(owner_, HWND_TOP, 10, 10, 600, 450, SWP_MOVE | SWP_SIZE);
  pm::testing::PumpUntilIdle();
}

void OwnedDialogTest::TearDown() { Inside() = nullptr; }

// Call this before the modal call: the message waits in the queue until the modal loop fetches it.
void OwnedDialogTest::WhenShown(std::function<void()> f) {
  Inside() = std::move(f);
  WinPostMsg(client_, kRunMsg, 0, 0);
}

void OwnedDialogTest::Later(std::function<void()> f) {
  // Shares the slot with WhenShown. A function that is already running may call this, since it
  // runs from a copy; one still pending would be lost.
  Inside() = std::move(f);
  WinStartTimer(WinQueryAnchorBlock(client_), client_, 1, 5);
  pm::testing::QueueScript("wait 10");
}

std::string OwnedDialogTest::ScriptPoint(POINTL p) {
  // On a screen 480 high, y = 0 becomes 479 and y = 479 becomes 0.
  return std::to_string(p.x) + " " +
         std::to_string(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - 1 - p.y);
}

UnattendedSession::UnattendedSession() {
  // The environment must be settled before WinInitialize starts the session.
  unsetenv("PM_INPUT");
  setenv("PM_DISPLAY", "headless", 1);
  hab_ = WinInitialize(0);
  hmq_ = WinCreateMsgQueue(hab_, 0);
}

UnattendedSession::~UnattendedSession() {
  WinDestroyMsgQueue(hmq_);
  WinTerminate(hab_);
}

}  // namespace dlgtest
