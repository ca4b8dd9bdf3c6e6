// Modal dialogs: WinProcessDlg runs until WinDismissDlg, keeps other windows' messages flowing,
// disables and re-enables the owner, and ends on WM_QUIT.
#include "dialog_fixture.h"
#include "pm/frame.h"
#include "pm/resources.h"

using namespace pm;
using namespace dlgtest;

namespace {

// Runs a two-button dialog through WinProcessDlg and checks the ways its loop can end: a dismissal
// with a result, WM_CLOSE, WM_QUIT, or destruction of the window. Input is queued or posted before
// the loop is entered, because the call returns only when the dialog has ended. Dismissal just
// hides the window, so the tests destroy it themselves afterwards; WinDlgBox does the loading,
// running and destroying in one call.
constexpr ULONG kPush = DLGC_BUTTON | DLGC_PUSHBUTTON;

// Dismisses with the command id plus 40 for button 11; other commands do not end the dialog.
MRESULT DismissingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == 11) {
    WinDismissDlg(hwnd, 51);
    // Returning here bypasses LoggingDlgProc, so the dismissing command is not logged. The first
    // test relies on that when it expects exactly one WM_COMMAND.
    return 0;
  }
  return LoggingDlgProc(hwnd, msg, mp1, mp2);
}

// Neither button is marked as default and no cancel item is set, so Enter acts on the focused
// button, at first 10, the first tab stop.
DLGTEMPLATE Buttons() {
  return DialogTest::Dialog(FS_DLGBORDER | FCF_TITLEBAR,
                            {DialogTest::Control(10, "~Weiter", kPush, WS_GROUP | WS_TABSTOP, 10, 10),
                             DialogTest::Control(11, "~Ende", kPush, WS_GROUP | WS_TABSTOP, 100, 10)});
}

class ModalDialog : public OwnedDialogTest {};

}  // namespace

TEST_F(ModalDialog, RunsUntilDismissedAndReturnsTheResult) {
  DLGTEMPLATE t = Buttons();
  HWND dlg = WinCreateDlg(HWND_DESKTOP, client_, DismissingProc, &t, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  // Weiter (a command that does not dismiss), a message for another window, then Ende.
  ASSERT_TRUE(pm::testing::QueueScript("key alt+w\nkey tab\nkey enter\n"));
  int otherMessages = 0;
  WhenShown([&] { ++otherMessages; });
  // Alt+W clicks button 10 and the loop goes on; Tab moves the focus from 10 to 11, and Enter
  // there dismisses with 51.
  EXPECT_EQ(WinProcessDlg(dlg), 51u);
  EXPECT_EQ(Got(WM_COMMAND).size(), 1u) << "Weiter reached the procedure, Ende dismissed";
  EXPECT_EQ(otherMessages, 1) << "other windows' messages are dispatched meanwhile";
  EXPECT_FALSE(WinIsWindowVisible(dlg)) << "dismissed dialogs are hidden";
  EXPECT_TRUE(WinIsWindow(0, dlg)) << "and not destroyed";
  EXPECT_TRUE(WinIsWindowEnabled(owner_));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), owner_);
  WinDestroyWindow(dlg);
}

TEST_F(ModalDialog, OwnerIsDisabledWhileItRuns) {
  DLGTEMPLATE t = Buttons();
  HWND dlg = WinCreateDlg(HWND_DESKTOP, client_, DismissingProc, &t, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  // Static because the lambda below must convert to a plain window procedure and so cannot
  // capture. It starts as true, so a false afterwards proves that the procedure ran and saw the
  // owner disabled.
  static bool ownerEnabledInside = true;
  static HWND s_owner = 0;
  s_owner = owner_;
  // The dialog procedure looks at the owner when the first command arrives.
  auto proc = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_COMMAND) {
      // Read before the dismissal, since the owner is enabled again once the dialog ends.
      ownerEnabledInside = WinIsWindowEnabled(s_owner);
      WinDismissDlg(hwnd, DID_OK);
      return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
  };
  // Takes the place of DismissingProc, which would let the command of the focused button 10 pass
  // without ending the dialog.
  WinSubclassWindow(dlg, proc);
  // A click on the owner does nothing while the dialog runs; the button ends it.
  ASSERT_TRUE(pm::testing::QueueScript("click 300 40\nkey enter\n"));
  EXPECT_EQ(WinProcessDlg(dlg), DID_OK);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_TRUE(WinIsWindowEnabled(owner_));
  WinDestroyWindow(dlg);
}

TEST_F(ModalDialog, WmCloseWithoutCancelItemDismissesWithCancel) {
  DLGTEMPLATE t = Buttons();
  HWND dlg = WinCreateDlg(HWND_DESKTOP, client_, LoggingDlgProc, &t, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  // The message waits in the queue until WinProcessDlg fetches it, so the close is handled inside
  // the modal loop.
  WinPostMsg(dlg, WM_CLOSE, 0, 0);
  EXPECT_EQ(WinProcessDlg(dlg), DID_CANCEL);
  EXPECT_TRUE(Got(WM_COMMAND).empty()) << "closing makes up no command";
  WinDestroyWindow(dlg);
}

TEST_F(ModalDialog, WmCloseClicksTheCancelItem) {
  DLGTEMPLATE t = Buttons();
  // With a cancel item set, WM_CLOSE becomes a click on button 11. The result is therefore that
  // button's 51 and not DID_CANCEL.
  t.idCancel = 11;
  HWND dlg = WinCreateDlg(HWND_DESKTOP, client_, DismissingProc, &t, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  WinPostMsg(dlg, WM_CLOSE, 0, 0);
  EXPECT_EQ(WinProcessDlg(dlg), 51u);
  WinDestroyWindow(dlg);
}

TEST_F(ModalDialog, QuitEndsTheLoopAndIsPostedAgain) {
  DLGTEMPLATE t = Buttons();
  HWND dlg = WinCreateDlg(HWND_DESKTOP, client_, LoggingDlgProc, &t, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  WinPostMsg(0, WM_QUIT, 0, 0);
  EXPECT_EQ(WinProcessDlg(dlg), DID_ERROR);
  QMSG m;
  // The modal loop has already taken WM_QUIT once; finding it here shows that an outer message
  // loop would still get it and end too.
  ASSERT_TRUE(WinPeekMsg(WinQueryAnchorBlock(HWND_DESKTOP), &m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.msg, WM_QUIT);
  EXPECT_TRUE(WinIsWindowEnabled(owner_));
  WinDestroyWindow(dlg);
}

TEST_F(ModalDialog, DestroyedWhileRunningEndsWithError) {
  DLGTEMPLATE t = Buttons();
  auto proc = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_COMMAND) {
      // The window goes away without WinDismissDlg, so there is no result to return and the loop
      // reports DID_ERROR. The handle is dead afterwards, which is why this test makes no destroy
      // call at its end.
      WinDestroyWindow(hwnd);
      return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
  };
  HWND dlg = WinCreateDlg(HWND_DESKTOP, client_, proc, &t, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  ASSERT_TRUE(pm::testing::QueueScript("key enter\n"));
  EXPECT_EQ(WinProcessDlg(dlg), DID_ERROR);
  EXPECT_FALSE(WinIsWindow(0, dlg));
  EXPECT_TRUE(WinIsWindowEnabled(owner_));
}

TEST_F(ModalDialog, DlgBoxLoadsRunsAndDestroys) {
  // The registration receives a pointer into this vector, so the bytes must stay alive until they
  // are unregistered.
  static const std::vector<BYTE> bytes = BuildDialogTemplate(Buttons());
  RegisterModuleResource(0, RT_DIALOG, 300, bytes.data(), bytes.size());
  ASSERT_TRUE(pm::testing::QueueScript("key alt+e\n"));
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, client_, DismissingProc, 0, 300, nullptr), 51u);
  // Only the owner frame is left on the desktop.
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), owner_);
  EXPECT_EQ(WinQueryWindow(owner_, QW_NEXT), NULLHANDLE);
  UnregisterModuleResource(0, RT_DIALOG, 300);
}
