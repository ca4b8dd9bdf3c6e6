#include "listbox_fixture.h"

#include "pm/gpi.h"

using namespace pm;

namespace listtest {
namespace {

struct Logged {
  ULONG msg;
  MPARAM mp1, mp2;
};

std::vector<Logged>& Log() {
  static std::vector<Logged> log;
  return log;
}

}  // namespace

ControlHook& OnControl() {
  static ControlHook hook;
  return hook;
}

namespace {

MRESULT ParentProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CONTROL:
      Log().push_back({msg, mp1, mp2});
      if (OnControl()) OnControl()(mp1, mp2);
      return 0;
    case WM_CHAR:
      Log().push_back({msg, mp1, mp2});
      return TRUE;
    case WM_PAINT: {
      RECTL r;
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
      WinFillRect(hps, &r, CLR_PALEGRAY);
      WinEndPaint(hps);
      return 0;
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

ListTest::ListTest() {
  Log().clear();
  OnControl() = nullptr;
  WinRegisterClass(session_.hab(), "ListTestParent", ParentProc, 0, 0);
  parent = WinCreateWindow(HWND_DESKTOP, "ListTestParent", "", WS_VISIBLE, 0, 0, 400, 300, 0,
                           HWND_TOP, 1, nullptr, nullptr);
  Pump();
}

ListTest::~ListTest() {
  Log().clear();
  OnControl() = nullptr;
}

HWND ListTest::Make(PCSZ cls, ULONG style, LONG x, LONG y, LONG cx, LONG cy, ULONG id) {
  HWND h = WinCreateWindow(parent, cls, "", style | WS_VISIBLE, x, y, cx, cy, parent, HWND_TOP, id,
                           nullptr, nullptr);
  EXPECT_NE(h, 0u);
  Pump();
  return h;
}

void ListTest::Fill(HWND hwnd, const std::vector<std::string>& texts) {
  for (const std::string& t : texts)
    WinSendMsg(hwnd, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(t.c_str()));
  Pump();
}

std::vector<std::string> ListTest::Texts(HWND hwnd) {
  std::vector<std::string> out;
  const LONG n = static_cast<LONG>(WinSendMsg(hwnd, LM_QUERYITEMCOUNT, 0, 0));
  for (LONG i = 0; i < n; ++i) {
    char buf[256] = {};
    WinSendMsg(hwnd, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<SHORT>(i), sizeof buf),
               MPFROMP(buf));
    out.emplace_back(buf);
  }
  return out;
}

std::vector<int> ListTest::Selected(HWND hwnd) {
  std::vector<int> out;
  for (SHORT i = SHORT1FROMMR(WinSendMsg(hwnd, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
       i != LIT_NONE && out.size() < 1000;
       i = SHORT1FROMMR(WinSendMsg(hwnd, LM_QUERYSELECTION, MPFROMSHORT(static_cast<SHORT>(i + 1)), 0)))
    out.push_back(i);
  return out;
}

std::vector<Note> ListTest::Notes() const {
  std::vector<Note> out;
  for (const Logged& l : Log())
    if (l.msg == WM_CONTROL)
      out.push_back(Note{static_cast<USHORT>(SHORT1FROMMP(l.mp1)), static_cast<USHORT>(SHORT2FROMMP(l.mp1))});
  return out;
}

std::vector<int> ListTest::PassedKeys() const {
  std::vector<int> out;
  for (const Logged& l : Log()) {
    if (l.msg != WM_CHAR) continue;
    const CHARMSG cm = CharMsg(l.mp1, l.mp2);
    const bool shiftKey = cm.vkey == VK_SHIFT || cm.vkey == VK_CTRL || cm.vkey == VK_ALT;
    if (!(cm.fs & KC_KEYUP) && (cm.fs & KC_VIRTUALKEY) && !shiftKey) out.push_back(cm.vkey);
  }
  return out;
}

void ListTest::ClearLog() { Log().clear(); }

POINTL ListTest::OnScreen(HWND hwnd, LONG x, LONG y) {
  POINTL p{x, y};
  WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
  return p;
}

POINTL ListTest::RowPoint(HWND list, int row, LONG x) {
  RECTL r;
  WinQueryWindowRect(list, &r);
  return OnScreen(list, x, r.yTop - 2 - row * 16 - 8);
}

}  // namespace listtest
