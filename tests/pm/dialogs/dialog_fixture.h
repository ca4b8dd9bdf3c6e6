// Shared pieces of the dialog tests: a headless session, a test control class that answers the
// dialog queries from its style and logs clicks, dialog templates built in memory or
// registered as resources, and a log of what the dialog procedure got.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pm/dialogs.h"
#include "pm/testing.h"

namespace dlgtest {

// Class of the test controls. The low 16 bits of a control's style are the DLGC_ code it
// answers to WM_QUERYDLGCODE.
constexpr const char* kControlClass = "DlgTestControl";

struct Event {
  pm::HWND hwnd;
  pm::ULONG msg;
  pm::MPARAM mp1;
  pm::MPARAM mp2;
};

class DialogTest : public ::testing::Test {
 public:
  DialogTest();
  ~DialogTest() override;

  // A template item of the test control class.
  static pm::DLGITEM Control(pm::USHORT id, const char* text, pm::ULONG dlgc, pm::ULONG ws,
                             pm::LONG x, pm::LONG y, pm::LONG cx = 80, pm::LONG cy = 20);
  // An automatic radio button (a real WC_BUTTON) as a template item.
  static pm::DLGITEM Radio(pm::USHORT id, const char* text, pm::ULONG ws, pm::LONG x, pm::LONG y);
  // A dialog template at (x, y), cx x cy, with the given frame style.
  static pm::DLGTEMPLATE Dialog(pm::ULONG style, std::vector<pm::DLGITEM> items,
                                pm::LONG x = 100, pm::LONG y = 100, pm::LONG cx = 300,
                                pm::LONG cy = 200);
  // Creates the dialog from the template with the logging dialog procedure, shows and activates it.
  pm::HWND Show(const pm::DLGTEMPLATE& t);

  // Events logged by the dialog procedure (WM_INITDLG, WM_COMMAND, WM_CONTROL) and by the test
  // controls (BM_CLICK), optionally only of one message.
  std::vector<Event> Got(pm::ULONG msg) const;
  void ClearLog();
  // The id of the focus window (0 for none).
  static pm::USHORT FocusId();
  // Presses a key chord and dispatches until idle.
  static void Press(const std::string& chord);
  // Screen rectangle of a window.
  static pm::RECTL ScreenRect(pm::HWND hwnd);

 private:
  pm::testing::Session session_{640, 480};
};

// A test with an owner frame on the desktop (600 x 450 at 10, 10) whose client can run code
// from inside a modal loop (a message box's or a dialog's).
class OwnedDialogTest : public DialogTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs f once the modal window is up: from inside its loop, when a posted message arrives.
  void WhenShown(std::function<void()> f);
  // Runs f once everything queued so far (script steps included) has been handled: a short
  // wait step is queued, and a timer of the owner's client runs f when the clock moves.
  void Later(std::function<void()> f);
  // A screen point (bottom-up) as an input-script point ("x y", top-down).
  static std::string ScriptPoint(pm::POINTL p);
  // The modal window: the active window while it runs.
  static pm::HWND Active() { return pm::WinQueryActiveWindow(pm::HWND_DESKTOP); }
  pm::HWND owner_ = 0;
  pm::HWND client_ = 0;
};

// A session as a headless program without input has it (no test session, no script): nobody
// can answer a dialog. Ends the session at the end.
class UnattendedSession {
 public:
  UnattendedSession();
  ~UnattendedSession();
  UnattendedSession(const UnattendedSession&) = delete;
  UnattendedSession& operator=(const UnattendedSession&) = delete;
  pm::HAB hab() const { return hab_; }

 private:
  pm::HAB hab_ = 0;
  pm::HMQ hmq_ = 0;
};

// The dialog procedure the tests install: logs, then WinDefDlgProc.
pm::MRESULT LoggingDlgProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);

}  // namespace dlgtest
