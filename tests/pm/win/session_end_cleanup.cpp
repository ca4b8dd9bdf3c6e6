// The end of a session destroys the windows it left open (they hear WM_DESTROY, controls free
// their state) and empties the clipboard, so nothing carries over into the next session.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "controls/control_window.h"
#include "controls/entryfield_state.h"
#include "pm/base.h"
#include "pm/entryfield.h"
#include "pm/testing.h"
#include "pm/win.h"

using namespace pm;

namespace {

// The list is a function-local static, so it outlives the sessions and can be read after one has
// ended. The tests share it, so each one that compares it clears it first.
std::vector<HWND>& Destroyed() {
  static std::vector<HWND> d;
  return d;
}

// Notes the handle and still passes every message to WinDefWindowProc, so the windows behave like
// ordinary ones.
MRESULT NotingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_DESTROY) Destroyed().push_back(hwnd);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND MakeNoting(HAB hab, HWND parent) {
  WinRegisterClass(hab, "Noting", NotingProc, 0, 0);
  return WinCreateWindow(parent, "Noting", "", WS_VISIBLE, 0, 0, 100, 100, 0, HWND_TOP, 0, nullptr,
                         nullptr);
}

// Copies the text with its terminator ("bleibt" takes 7 bytes) into a giveable shared block, since
// the clipboard takes over the memory itself and not a copy. False means that the allocation, the
// open or the set failed.
bool PutText(HAB hab, const char* text) {
  void* mem = nullptr;
  if (DosAllocSharedMem(&mem, nullptr, static_cast<ULONG>(std::strlen(text) + 1), OBJ_GIVEABLE) !=
      NO_ERROR)
    return false;
  std::memcpy(mem, text, std::strlen(text) + 1);
  if (!WinOpenClipbrd(hab)) return false;
  WinEmptyClipbrd(hab);
  const BOOL ok = WinSetClipbrdData(hab, reinterpret_cast<CLIPDATA>(mem), CF_TEXT, CFI_POINTER);
  WinCloseClipbrd(hab);
  return ok != FALSE;
}

TEST(SessionEnd, WindowsLeftOpenAreDestroyedWithTheirSubtrees) {
  Destroyed().clear();
  // The handles live outside the block so that they can be compared once the session is gone.
  HWND top = 0, child = 0, object = 0;
  {
    pm::testing::Session session(200, 200);
    top = MakeNoting(session.hab(), HWND_DESKTOP);
    child = MakeNoting(session.hab(), top);
    object = MakeNoting(session.hab(), HWND_OBJECT);
    ASSERT_NE(top, 0u);
    ASSERT_NE(child, 0u);
    ASSERT_NE(object, 0u);
    EXPECT_TRUE(Destroyed().empty());
  }
  // A parent hears WM_DESTROY before its child, and the object window comes after the desktop's
  // windows. The vector comparison also rules out a second WM_DESTROY for the same window.
  EXPECT_EQ(Destroyed(), (std::vector<HWND>{top, child, object}));
}

TEST(SessionEnd, ControlStateIsFreed) {
  HWND field = 0;
  {
    pm::testing::Session session(200, 200);
    field = WinCreateWindow(HWND_DESKTOP, WC_ENTRYFIELD, "Text", WS_VISIBLE, 10, 10, 100, 20, 0,
                            HWND_TOP, 1, nullptr, nullptr);
    ASSERT_NE(field, 0u);
    EXPECT_NE(detail::ControlState<detail::EntryFieldState>(field), nullptr);
  }
  // The old handle no longer finds a state, and the empty table below shows that no entry field
  // state of any other window is left either.
  EXPECT_EQ(detail::ControlState<detail::EntryFieldState>(field), nullptr);
  EXPECT_TRUE(detail::ControlStates<detail::EntryFieldState>().empty());
}

TEST(SessionEnd, TheLastWinTerminateEndsTheSession) {
  pm::testing::Session session(200, 200);
  Destroyed().clear();
  // This makes two anchor blocks, the session's own and this one, so the session must survive the
  // first WinTerminate and end with the second.
  HAB second = WinInitialize(0);
  HWND top = MakeNoting(session.hab(), HWND_DESKTOP);
  ASSERT_TRUE(PutText(session.hab(), "bleibt"));
  // Another anchor block is still there: nothing ends yet.
  ASSERT_TRUE(WinTerminate(second));
  EXPECT_TRUE(WinIsWindow(session.hab(), top));
  EXPECT_TRUE(Destroyed().empty());
  // The session ends here, while the Session object is still in scope; the checks below run before
  // its destructor.
  ASSERT_TRUE(WinTerminate(session.hab()));
  EXPECT_EQ(Destroyed(), (std::vector<HWND>{top}));
  EXPECT_FALSE(WinIsWindow(session.hab(), top));
  EXPECT_FALSE(WinQueryClipbrdFmtInfo(session.hab(), CF_TEXT, nullptr));
}

TEST(SessionEnd, TheClipboardIsEmptyInTheNextSession) {
  {
    pm::testing::Session session(200, 200);
    ASSERT_TRUE(PutText(session.hab(), "Inhalt"));
    // PutText closed the clipboard again, and reading data needs it open.
    ASSERT_TRUE(WinOpenClipbrd(session.hab()));
    EXPECT_NE(WinQueryClipbrdData(session.hab(), CF_TEXT), 0u);
    // Left open at the end: the next session can still open it.
  }
  pm::testing::Session next(200, 200);
  ASSERT_TRUE(WinOpenClipbrd(next.hab()));
  EXPECT_EQ(WinQueryClipbrdData(next.hab(), CF_TEXT), 0u);
  EXPECT_FALSE(WinQueryClipbrdFmtInfo(next.hab(), CF_TEXT, nullptr));
  WinCloseClipbrd(next.hab());
}

}  // namespace
