// Default dialog processing by keyboard: tab order in z-order, arrow keys in groups (checking
// auto radio buttons), mnemonic letters, and the Enter and Esc rules.
#include "dialog_fixture.h"
#include "pm/buttons.h"
#include "pm/entryfield.h"
#include "pm/statics.h"

using namespace pm;
using namespace dlgtest;

namespace {

constexpr ULONG kPush = DLGC_BUTTON | DLGC_PUSHBUTTON;

// A dialog as the toolkit builds one: 1 an entry, 2 a label, 3 a disabled field, 4 a hidden
// field, 5 a group box starting a group of three auto radio buttons 6..8 (only the first a tab
// stop), 9 a check box with a mnemonic, 10 a field without WS_TABSTOP, 11 a push button.
DLGTEMPLATE Form() {
  std::vector<DLGITEM> items = {
      DialogTest::Control(1, "", DLGC_ENTRYFIELD, WS_GROUP | WS_TABSTOP, 10, 160),
      DialogTest::Control(2, "~Name:", DLGC_STATIC, WS_GROUP, 10, 140),
      DialogTest::Control(3, "", DLGC_ENTRYFIELD, WS_GROUP | WS_TABSTOP | WS_DISABLED, 100, 140),
      DialogTest::Control(4, "", DLGC_ENTRYFIELD, WS_GROUP | WS_TABSTOP, 100, 120),
      DialogTest::Control(5, "Schrift", DLGC_STATIC, WS_GROUP, 10, 20, 120, 100),
      DialogTest::Radio(6, "~klein", WS_TABSTOP, 20, 80),
      DialogTest::Radio(7, "~mittel", 0, 20, 60),
      DialogTest::Radio(8, "~gro\xE1", 0, 20, 40),
      DialogTest::Control(9, "~Bilder", DLGC_BUTTON | DLGC_CHECKBOX,
                          WS_GROUP | WS_TABSTOP, 150, 80),
      DialogTest::Control(10, "", DLGC_ENTRYFIELD, WS_GROUP, 150, 60),
      DialogTest::Control(11, "~Zu", kPush, WS_GROUP | WS_TABSTOP, 150, 20),
  };
  items[3].flStyle &= ~WS_VISIBLE;
  return DialogTest::Dialog(FS_DLGBORDER, std::move(items));
}

std::vector<USHORT> ClickedIds(const std::vector<Event>& events) {
  std::vector<USHORT> ids;
  for (const Event& e : events) ids.push_back(WinQueryWindowUShort(e.hwnd, QWS_ID));
  return ids;
}

}  // namespace

class DialogNavigation : public DialogTest {};

TEST_F(DialogNavigation, FirstFocusIsTheFirstTabStop) {
  ASSERT_NE(Show(Form()), NULLHANDLE);
  EXPECT_EQ(FocusId(), 1);
}

TEST_F(DialogNavigation, TabAndBacktabFollowTabStopsInZOrder) {
  ASSERT_NE(Show(Form()), NULLHANDLE);
  // Disabled (3), hidden (4), label (2, 5) and non-tab-stop (7, 8, 10) controls are skipped;
  // the order wraps around.
  std::vector<USHORT> forward;
  for (int i = 0; i < 5; ++i) {
    Press("tab");
    forward.push_back(FocusId());
  }
  EXPECT_EQ(forward, (std::vector<USHORT>{6, 9, 11, 1, 6}));
  std::vector<USHORT> backward;
  for (int i = 0; i < 5; ++i) {
    Press("shift+tab");
    backward.push_back(FocusId());
  }
  EXPECT_EQ(backward, (std::vector<USHORT>{1, 11, 9, 6, 1}));
  EXPECT_TRUE(Got(BM_CLICK).empty()) << "tabbing clicks nothing";
  EXPECT_TRUE(Got(WM_COMMAND).empty());
}

TEST_F(DialogNavigation, ArrowsMoveWithinTheGroupAndCheckAutoRadioButtons) {
  HWND dlg = Show(Form());
  ASSERT_NE(dlg, NULLHANDLE);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 6));
  struct Step {
    const char* key;
    USHORT focus;
  } steps[] = {{"down", 7}, {"right", 8}, {"down", 6}, {"up", 8}, {"left", 7}};
  std::vector<USHORT> want;
  for (const Step& s : steps) {
    Press(s.key);
    EXPECT_EQ(FocusId(), s.focus) << s.key;
    for (USHORT id : {6, 7, 8})
      EXPECT_EQ(WinSendDlgItemMsg(dlg, id, BM_QUERYCHECK, 0, 0), id == s.focus ? 1u : 0u)
          << s.key << " radio " << id;
    want.push_back(s.focus);
  }
  std::vector<USHORT> notified;
  for (const Event& e : Got(WM_CONTROL))
    if (SHORT2FROMMP(e.mp1) == BN_CLICKED) notified.push_back(static_cast<USHORT>(SHORT1FROMMP(e.mp1)));
  EXPECT_EQ(notified, want) << "each radio button reached is clicked";
}

TEST_F(DialogNavigation, TabIntoARadioGroupLandsOnTheCheckedButton) {
  HWND dlg = Show(Form());
  ASSERT_NE(dlg, NULLHANDLE);
  WinSendDlgItemMsg(dlg, 8, BM_SETCHECK, MPFROMSHORT(1), 0);
  Press("tab");
  EXPECT_EQ(FocusId(), 8);
  Press("tab");
  EXPECT_EQ(FocusId(), 9);
  Press("shift+tab");
  EXPECT_EQ(FocusId(), 8);
}

TEST_F(DialogNavigation, ArrowsInAOneControlGroupStay) {
  HWND dlg = Show(Form());
  ASSERT_NE(dlg, NULLHANDLE);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 9));
  Press("down");
  EXPECT_EQ(FocusId(), 9);
  EXPECT_TRUE(Got(BM_CLICK).empty()) << "a check box is not toggled by arrows";
}

TEST_F(DialogNavigation, MnemonicsClickButtonsAndLabelsPassTheFocusOn) {
  HWND dlg = Show(Form());
  ASSERT_NE(dlg, NULLHANDLE);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 11));
  // Without Alt from a button, with Alt from anywhere; upper and lower case alike.
  Press("b");
  EXPECT_EQ(FocusId(), 9);
  Press("alt+m");
  EXPECT_EQ(FocusId(), 7);
  Press("shift+z");
  EXPECT_EQ(FocusId(), 11);
  EXPECT_EQ(ClickedIds(Got(BM_CLICK)), (std::vector<USHORT>{9, 11}));
  EXPECT_EQ(WinSendDlgItemMsg(dlg, 7, BM_QUERYCHECK, 0, 0), 1u) << "the radio button was clicked";
  ASSERT_EQ(Got(WM_COMMAND).size(), 1u) << "the push button sent its command";
  EXPECT_EQ(SHORT1FROMMP(Got(WM_COMMAND)[0].mp1), 11);
  // The label "~Name:" gives the focus to the next control that can take it (1 comes before it,
  // 3 is disabled, 4 hidden, 5 a group box: the radio button 6).
  ClearLog();
  Press("alt+n");
  EXPECT_EQ(FocusId(), 6);
  EXPECT_TRUE(Got(BM_CLICK).empty());
  // A letter nobody has changes nothing.
  Press("alt+q");
  EXPECT_EQ(FocusId(), 6);
}

TEST_F(DialogNavigation, EnterClicksTheDefaultOrFocusedPushButton) {
  DLGTEMPLATE t = Form();
  t.dialog.children.push_back(Control(12, "OK", kPush | DLGC_DEFAULT, WS_GROUP | WS_TABSTOP, 220, 20));
  HWND dlg = Show(t);
  ASSERT_NE(dlg, NULLHANDLE);
  Press("enter");
  Press("kpenter");
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 11));
  Press("enter");
  EXPECT_EQ(ClickedIds(Got(BM_CLICK)), (std::vector<USHORT>{12, 12, 11}));
  EXPECT_EQ(Got(WM_COMMAND).size(), 3u);
  EXPECT_TRUE(WinIsWindowVisible(dlg)) << "commands do not dismiss";
}

// Enter and Esc without a default or cancel button do nothing, and in particular produce no
// WM_COMMAND whose id (1, 2) a program could take for its own controls.
TEST_F(DialogNavigation, EnterAndEscWithoutButtonsDoNothing) {
  HWND dlg = Show(Form());
  ASSERT_NE(dlg, NULLHANDLE);
  for (const char* k : {"enter", "esc", "kpenter"}) Press(k);
  EXPECT_TRUE(Got(BM_CLICK).empty());
  EXPECT_TRUE(Got(WM_COMMAND).empty());
  EXPECT_TRUE(WinIsWindowVisible(dlg));
  EXPECT_EQ(FocusId(), 1);
}

TEST_F(DialogNavigation, EscClicksTheCancelItem) {
  DLGTEMPLATE t = Form();
  t.idCancel = 11;
  HWND dlg = Show(t);
  ASSERT_NE(dlg, NULLHANDLE);
  Press("esc");
  EXPECT_EQ(ClickedIds(Got(BM_CLICK)), (std::vector<USHORT>{11}));
  ASSERT_TRUE(WinSetDlgCancelItem(dlg, 0));
  Press("esc");
  EXPECT_EQ(Got(BM_CLICK).size(), 1u);
}

TEST_F(DialogNavigation, FocusIsKeptAcrossActivation) {
  HWND dlg = Show(Form());
  ASSERT_NE(dlg, NULLHANDLE);
  Press("tab");
  Press("tab");
  ASSERT_EQ(FocusId(), 9);
  DLGTEMPLATE other = Dialog(FS_DLGBORDER, {Control(1, "", DLGC_ENTRYFIELD, WS_TABSTOP, 5, 5)},
                             400, 300, 100, 60);
  HWND dlg2 = Show(other);
  ASSERT_NE(dlg2, NULLHANDLE);
  EXPECT_EQ(WinQueryWindow(WinQueryFocus(HWND_DESKTOP), QW_PARENT), dlg2);
  // Clicking the first dialog's border activates it again with the focus where it was.
  const RECTL r = ScreenRect(dlg);
  pm::testing::Click(1, r.xLeft + 2, r.yBottom + 2);
  pm::testing::PumpUntilIdle();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), dlg);
  EXPECT_EQ(FocusId(), 9);
  EXPECT_EQ(WinQueryWindow(WinQueryFocus(HWND_DESKTOP), QW_PARENT), dlg);
}

TEST_F(DialogNavigation, EnumDlgItem) {
  HWND dlg = Show(Form());
  ASSERT_NE(dlg, NULLHANDLE);
  auto id = [](HWND h) { return h ? WinQueryWindowUShort(h, QWS_ID) : 0; };
  HWND r7 = WinWindowFromID(dlg, 7);
  EXPECT_EQ(id(WinEnumDlgItem(dlg, 0, EDI_FIRSTTABITEM)), 1);
  EXPECT_EQ(id(WinEnumDlgItem(dlg, 0, EDI_LASTTABITEM)), 11);
  EXPECT_EQ(id(WinEnumDlgItem(dlg, r7, EDI_NEXTTABITEM)), 9);
  EXPECT_EQ(id(WinEnumDlgItem(dlg, r7, EDI_PREVTABITEM)), 6);
  EXPECT_EQ(id(WinEnumDlgItem(dlg, r7, EDI_FIRSTGROUPITEM)), 6);
  EXPECT_EQ(id(WinEnumDlgItem(dlg, r7, EDI_LASTGROUPITEM)), 8);
  EXPECT_EQ(WinEnumDlgItem(dlg, 0, EDI_NEXTGROUPITEM), NULLHANDLE);
  EXPECT_EQ(WinEnumDlgItem(dlg, r7, 99), NULLHANDLE);
}

// With the real controls: tabbing into an entry field selects its text; a static text shows
// "~" as it is unless it asks for mnemonics, and only then answers to the letter.
TEST_F(DialogNavigation, RealEntryFieldAndStatics) {
  auto item = [](const char* cls, USHORT id, const char* text, ULONG style, LONG y) {
    DLGITEM it = Control(id, text, 0, 0, 10, y, 120, 20);
    it.className = cls;
    it.flStyle = WS_VISIBLE | style;
    return it;
  };
  DLGTEMPLATE t = Dialog(FS_DLGBORDER, {
      item(WC_STATIC, 1, "~Plain", SS_TEXT | WS_GROUP, 160),
      item(WC_STATIC, 2, "~Label", SS_TEXT | DT_MNEMONIC | WS_GROUP, 130),
      item(WC_ENTRYFIELD, 3, "Hallo Welt", WS_TABSTOP | WS_GROUP, 100),
      item(WC_BUTTON, 4, "~OK", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 20),
  });
  HWND dlg = Show(t);
  ASSERT_NE(dlg, NULLHANDLE);
  EXPECT_EQ(FocusId(), 3);
  Press("tab");
  EXPECT_EQ(FocusId(), 4);
  Press("tab");
  EXPECT_EQ(FocusId(), 3);
  EXPECT_EQ(WinSendDlgItemMsg(dlg, 3, EM_QUERYSEL, 0, 0), MRFROM2SHORT(0, 10));
  Press("alt+p");
  EXPECT_EQ(FocusId(), 3) << "a static without DT_MNEMONIC has no mnemonic";
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 4));
  Press("alt+l");
  EXPECT_EQ(FocusId(), 3) << "the label hands the focus to the field after it";
}
