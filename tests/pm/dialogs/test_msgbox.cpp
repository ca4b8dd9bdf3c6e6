// WinMessageBox answered by injected keys and mouse clicks; its look on the screen; and a
// headless program without input, where the box prints its text and returns the default.

#include "dialog_fixture.h"
#include "pm/buttons.h"
#include "pm/frame.h"
#include "pm/msgbox.h"

using namespace pm;
using namespace dlgtest;

namespace {

// Calls WinMessageBox, which blocks until it is answered, and checks the returned button id and
// what was on the screen meanwhile. The answer is arranged beforehand, either as a key script or
// as a WhenShown callback that runs inside the box's own loop, inspects the box through Active()
// and then sends the key or click that ends it. Callbacks store what they see in variables of the
// test, which are checked after the call returns. Without an input session no window is made: the
// text goes to stderr and the default button is returned.
class MessageBox : public OwnedDialogTest {
 protected:
  void Again(std::function<void()> f) { WhenShown(std::move(f)); }
};

}  // namespace

TEST_F(MessageBox, KeysAnswerIt) {
  // A row gives the style, the keys and the expected id. For MB_OKCANCEL with Tab and Enter, the
  // focus starts on OK, Tab moves it to Cancel, and Enter takes the focused button, giving
  // MBID_CANCEL. Letters answer with or without Alt, and Esc on a lone OK button counts as OK.
  struct Case {
    ULONG style;
    const char* keys;
    ULONG want;
  } cases[] = {
      {MB_OK, "key enter", MBID_OK},
      {MB_OK, "key esc", MBID_OK},
      {MB_OKCANCEL, "key esc", MBID_CANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON2, "key enter", MBID_CANCEL},
      {MB_OKCANCEL, "key tab\nkey enter", MBID_CANCEL},
      {MB_OKCANCEL, "key right\nkey space", MBID_CANCEL},
      {MB_YESNO | MB_ICONQUESTION, "key n", MBID_NO},
      {MB_YESNO, "key alt+j", MBID_YES},
      // Esc does nothing without a cancel button; Enter then takes the default.
      {MB_YESNO | MB_DEFBUTTON2, "key esc\nkey enter", MBID_NO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, "key enter", MBID_CANCEL},
      {MB_ABORTRETRYIGNORE, "key i", MBID_IGNORE},
      {MB_ENTERCANCEL, "key e", MBID_ENTER},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(pm::testing::QueueScript(c.keys));
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner_, "Text", "Titel", 1, c.style), c.want)
        << std::hex << c.style << " " << c.keys;
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), owner_) << "the owner is active again";
    EXPECT_TRUE(WinIsWindowEnabled(owner_));
  }
  // The topmost desktop window has no sibling behind it, so just one window is left after all the
  // cases.
  EXPECT_EQ(WinQueryWindow(WinQueryWindow(HWND_DESKTOP, QW_TOP), QW_NEXT), NULLHANDLE)
      << "no box is left behind";
}

TEST_F(MessageBox, MouseClicksAButton) {
  ULONG seenId = 0;
  WhenShown([&] {
    HWND box = Active();
    seenId = WinQueryWindowUShort(box, QWS_ID);
    // The button's position is taken from the live window, so the click hits its centre whatever
    // the layout is.
    const RECTL r = ScreenRect(WinWindowFromID(box, MBID_NO));
    pm::testing::Click(1, (r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2);
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner_, "Speichern?", "Frage", 42, MB_YESNOCANCEL), MBID_NO);
  EXPECT_EQ(seenId, 42u);
}

TEST_F(MessageBox, OwnerTakesNoInputWhileItRuns) {
  // Starts as true, so the false expected at the end can only come from the callback.
  bool ownerEnabled = true;
  WhenShown([&] {
    ownerEnabled = WinIsWindowEnabled(owner_);
    // A click on the owner brings the box back to the front, so the Enter after it (fed once
    // the click is handled) answers the box.
    pm::testing::Click(1, 50, 50);
    pm::testing::QueueScript("key enter");
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner_, "x", "y", 1, MB_OKCANCEL), MBID_OK);
  EXPECT_FALSE(ownerEnabled);
}

TEST_F(MessageBox, ShowsTitleTextLinesIconAndButtons) {
  struct Seen {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    ULONG iconPixel = 0;
    int textRowsWithInk = 0;
    HWND focus = 0;
    HWND defButton = 0;
  } seen;
  WhenShown([&] {
    HWND box = Active();
    // Paints what is still pending; the pixel reads below would otherwise see an undrawn box.
    WinUpdateWindow(box);
    char buf[256];
    WinQueryWindowText(box, sizeof buf, buf);
    seen.title = buf;
    for (HWND h = WinQueryWindow(box, QW_TOP); h; h = WinQueryWindow(h, QW_NEXT)) {
      const USHORT id = WinQueryWindowUShort(h, QWS_ID);
      WinQueryWindowText(h, sizeof buf, buf);
      if (id >= MBID_OK && id <= MBID_ENTER) seen.buttons.push_back(buf);
      // The child with id 0 holds the text and also draws the icon. Coordinates grow upwards, so
      // the icon sample lies 16 pixels in from the left and 6 below the top edge.
      if (id == 0) {
        seen.text = buf;
        const RECTL r = ScreenRect(h);
        seen.iconPixel = pm::testing::ScreenPixel(r.xLeft + 16, r.yTop - 6);
        // Rows of the text column to the right of the icon that have dark pixels, per line.
        for (LONG line = 0; line < 3; ++line) {
          bool ink = false;
          for (LONG y = r.yTop - 16 * line - 15; y < r.yTop - 16 * line && !ink; ++y)
            for (LONG x = r.xLeft + 44; x < r.xRight && !ink; ++x)
              ink = pm::testing::ScreenPixel(x, y) == 0x000000;
          seen.textRowsWithInk += ink;
        }
      }
    }
    seen.focus = WinQueryFocus(HWND_DESKTOP);
    // MB_DEFBUTTON2 makes the second button, Cancel, the default one, so its handle is what the
    // focus is compared with.
    seen.defButton = WinWindowFromID(box, MBID_CANCEL);
    pm::testing::Key("esc");
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner_, "Erste Zeile\nZweite Zeile\nDritte", "Achtung", 1,
                          MB_OKCANCEL | MB_ICONHAND | MB_DEFBUTTON2 | MB_MOVEABLE | MB_APPLMODAL),
            MBID_CANCEL);
  EXPECT_EQ(seen.title, "Achtung");
  EXPECT_EQ(seen.text, "Erste Zeile\nZweite Zeile\nDritte");
  EXPECT_EQ(seen.buttons, (std::vector<std::string>{"OK", "Abbruch"}));
  EXPECT_EQ(seen.iconPixel, 0xFF0000u) << "the stop icon is red";
  EXPECT_EQ(seen.textRowsWithInk, 3);
  EXPECT_EQ(seen.focus, seen.defButton) << "the default button has the focus";
}

TEST_F(MessageBox, AHugeTextStillFitsTheScreen) {
  std::string text;
  // At 16 pixels a line, 500 lines would need 8000 pixels, so the box has to limit its height. The
  // lower bound of 300 checked below rules out a box that has merely collapsed.
  for (int i = 0; i < 500; ++i) text += "Zeile " + std::to_string(i) + "\n";
  RECTL box{};
  WhenShown([&] {
    box = ScreenRect(Active());
    pm::testing::Key("enter");
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner_, text.c_str(), "Viel", 1, MB_OK), MBID_OK);
  EXPECT_GE(box.yBottom, 0);
  EXPECT_LE(box.yTop, WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  EXPECT_GT(box.yTop - box.yBottom, 300);
}

TEST_F(MessageBox, OtherWindowsKeepGettingMessages) {
  int ran = 0;
  WhenShown([&] {
    // The first callback gives no answer, so the box has to keep dispatching until the nested one
    // raises ran to 2 and presses Enter.
    ++ran;
    // A second round trip through the box's loop, then the answer.
    Again([&] {
      ++ran;
      pm::testing::Key("enter");
    });
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner_, "t", "c", 1, MB_OK), MBID_OK);
  EXPECT_EQ(ran, 2);
}

TEST_F(MessageBox, QuitEndsItWithError) {
  // Already queued when the box opens, so its loop meets WM_QUIT without any answer. The peek
  // below shows that the message is passed on to the caller's loop.
  WinPostMsg(0, WM_QUIT, 0, 0);
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner_, "t", "c", 1, MB_OK), MBID_ERROR);
  QMSG m;
  ASSERT_TRUE(WinPeekMsg(WinQueryAnchorBlock(HWND_DESKTOP), &m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.msg, WM_QUIT);
}

TEST_F(MessageBox, NullTextsAndBadParent) {
  ASSERT_TRUE(pm::testing::QueueScript("key enter"));
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner_, nullptr, nullptr, 1, MB_OK), MBID_OK);
  // No key is queued for this call: an invalid parent fails at once, without waiting for an
  // answer.
  EXPECT_EQ(WinMessageBox(0xDEAD, owner_, "t", "c", 1, MB_OK), MBID_ERROR);
}

// No test session and no input: the headless program cannot wait for an answer.
TEST(MessageBoxUnattended, PrintsAndReturnsTheDefaultButton) {
  UnattendedSession session;
  ASSERT_NE(session.hab(), NULLHANDLE);
  ::testing::internal::CaptureStderr();
  // The byte 0x84 is an a-umlaut in the program's code page and must appear as the UTF-8 pair C3
  // A4 on stderr. MB_DEFBUTTON2 picks No out of Yes, No and Cancel.
  const ULONG a = WinMessageBox(HWND_DESKTOP, NULLHANDLE, "Datei \x84ndern?", "Frage", 1,
                                MB_YESNOCANCEL | MB_DEFBUTTON2);
  const ULONG b = WinMessageBox(HWND_DESKTOP, NULLHANDLE, "Speicher defekt", "", 101, 0x40);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(a, MBID_NO);
  EXPECT_EQ(b, MBID_OK);
  EXPECT_NE(err.find("Frage: Datei \xC3\xA4ndern?"), std::string::npos) << err;
  EXPECT_NE(err.find("Speicher defekt"), std::string::npos) << err;
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), NULLHANDLE) << "no window was made";
}

// A box opened by a modal dialog's button (through its mnemonic) is answered by the keyboard,
// and the dialog goes on afterwards.
TEST_F(MessageBox, OpenedFromAModalDialog) {
  static ULONG answer = 0;
  static HWND focusInBox = 0, box = 0;
  // Statics keep their value if the test is repeated in one process, so the answer is cleared
  // before each run.
  answer = 0;
  auto proc = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == 5) {
      // The box's loop runs nested inside the dialog's WM_COMMAND handling, and the dialog's own
      // loop continues only after this call returns.
      answer = WinMessageBox(HWND_DESKTOP, hwnd, "Inhalt", "Eingaben", 1, MB_OK | MB_INFORMATION);
      return 0;
    }
    if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == 6) {
      WinDismissDlg(hwnd, 66);
      return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
  };
  DLGITEM open = Control(5, "~Nachricht", 0, WS_TABSTOP | WS_GROUP, 10, 10);
  open.className = WC_BUTTON;
  // Replaces the whole style word, so visibility, tab stop and group have to be given again. The
  // second button is copied from this one and inherits class and style.
  open.flStyle = WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON;
  DLGITEM end = open;
  end.id = 6;
  end.text = "~Ende";
  end.x = 120;
  DLGTEMPLATE t = Dialog(FS_DLGBORDER | FCF_TITLEBAR, {open, end});
  HWND dlg = WinCreateDlg(HWND_DESKTOP, client_, proc, &t, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  ASSERT_TRUE(pm::testing::QueueScript("key alt+n"));
  Later([&] {
    box = Active();
    focusInBox = WinQueryWindow(WinQueryFocus(HWND_DESKTOP), QW_PARENT);
    // Enter answers the box; Alt+E is then left for the dialog, where it clicks button 6 and ends
    // the outer loop with 66.
    pm::testing::QueueScript("key enter\nkey alt+e");
  });
  EXPECT_EQ(WinProcessDlg(dlg), 66u);
  EXPECT_EQ(answer, MBID_OK);
  EXPECT_EQ(focusInBox, box) << "the box's button has the focus";
  WinDestroyWindow(dlg);
}
