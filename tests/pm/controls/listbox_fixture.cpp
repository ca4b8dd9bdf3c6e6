/*
 * Adds list box helpers and a hook on the owner window to the control fixture. The owner is
 * subclassed, so a WM_CONTROL is first logged by the earlier procedure and then handed to the
 * hook, if a test has set one. The other helpers fill and read a list through its messages.
 */
#include "listbox_fixture.h"

using namespace pm;

namespace listtest {
namespace {

PFNWP& OwnerProc() {
  static PFNWP proc = nullptr;
  return proc;
}

MRESULT HookedOwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const MRESULT r = OwnerProc()(hwnd, msg, mp1, mp2);
  if (msg == WM_CONTROL && OnControl()) OnControl()(mp1, mp2);
  return r;
}

}  // namespace

ControlHook& OnControl() {
  static ControlHook hook;
  return hook;
}

ListTest::ListTest() {
  OnControl() = nullptr;
  // The base constructor has already created the owner. The returned former procedure must be
  // kept, since HookedOwnerProc calls it for every message.
  OwnerProc() = WinSubclassWindow(owner, HookedOwnerProc);
}

// The hook is static and would otherwise outlive the test whose objects it may refer to.
ListTest::~ListTest() { OnControl() = nullptr; }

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
  // Each query resumes one past the last hit until LIT_NONE; the cap of 1000 ends the loop if that
  // never comes.
  for (SHORT i = SHORT1FROMMR(WinSendMsg(hwnd, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
       i != LIT_NONE && out.size() < 1000;
       i = SHORT1FROMMR(WinSendMsg(hwnd, LM_QUERYSELECTION, MPFROMSHORT(static_cast<SHORT>(i + 1)), 0)))
    out.push_back(i);
  return out;
}

std::vector<Note> ListTest::Notes() const {
  std::vector<Note> out;
  for (const ctltest::Note& n : ControlTest::Notes(WM_CONTROL)) out.push_back(Note{n.id, n.code});
  return out;
}

std::vector<int> ListTest::PassedKeys() const {
  std::vector<int> out;
  for (USHORT k : KeysAtOwner())
    if (k != VK_SHIFT && k != VK_CTRL && k != VK_ALT) out.push_back(k);
  return out;
}

POINTL ListTest::RowPoint(HWND list, int row, LONG x) {
  RECTL r;
  WinQueryWindowRect(list, &r);
  // Counts down from the top: 2 for the border, 16 per row and 8 to the row's middle. In a window
  // 100 high, row 0 gives y = 90 and row 2 gives 58.
  return ScreenPoint(list, x, r.yTop - 2 - row * 16 - 8);
}

}  // namespace listtest
