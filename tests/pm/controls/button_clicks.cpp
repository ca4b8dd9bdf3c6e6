// Buttons operated by mouse, Space and BM_CLICK: the commands and notifications they send,
// automatic check boxes and radio groups, mnemonics and dialog codes.
#include "control_fixture.h"
#include "pm/buttons.h"
#include "pm/statics.h"

using namespace pm;
using namespace ctltest;

namespace {

// An empty fixture that only gives the suite its name. A test makes its buttons with Make, works
// them by pointer, key or message, then compares what the owner was sent with the state the
// buttons report.
class Buttons : public ControlTest {};

}  // namespace

TEST_F(Buttons, PushButtonClickPostsACommandMarkedAsByPointer) {
  HWND b = Make(WC_BUTTON, "~Ok", BS_PUSHBUTTON, 20, 20, 80, 30, 7);
  ClickCenter(b);
  EXPECT_EQ(Notes(), (std::vector<Note>{{WM_COMMAND, 7, CMDSRC_PUSHBUTTON}}));
  // mp2's second word tells a pointer click from a keyboard one.
  ClearNotes();
  // Keys go to the focus window, so the button must have the focus before Space can press it.
  WinSetFocus(HWND_DESKTOP, b);
  Key("space");
  EXPECT_EQ(Notes(), (std::vector<Note>{{WM_COMMAND, 7, CMDSRC_PUSHBUTTON}}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), b);
}

TEST_F(Buttons, ReleaseOutsideCancelsAndComingBackClicks) {
  HWND b = Make(WC_BUTTON, "Go", BS_PUSHBUTTON, 20, 20, 80, 30, 7);
  Press(b, 40, 15);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), b);
  EXPECT_TRUE(WinSendMsg(b, BM_QUERYHILITE, 0, 0));
  // Points are relative to the button, so (200, 100) lies outside its 80 x 30. The hilite drops
  // there although the mouse button is still down.
  MoveTo(b, 200, 100);
  EXPECT_FALSE(WinSendMsg(b, BM_QUERYHILITE, 0, 0));
  Release(b, 200, 100);
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  Press(b, 40, 15);
  MoveTo(b, 200, 100);
  MoveTo(b, 10, 10);
  Release(b, 10, 10);
  // The notes were not cleared after the first attempt, so a count of 1 proves both that it sent
  // nothing and that the second one did click.
  EXPECT_EQ(Notes(WM_COMMAND).size(), 1u);
}

TEST_F(Buttons, BmClickActsLikeAClickForEveryKind) {
  HWND push = Make(WC_BUTTON, "P", BS_PUSHBUTTON, 10, 10, 60, 24, 1);
  HWND help = Make(WC_BUTTON, "H", BS_PUSHBUTTON | BS_HELP, 80, 10, 60, 24, 2);
  HWND check = Make(WC_BUTTON, "C", BS_AUTOCHECKBOX, 10, 50, 100, 20, 3);
  HWND plain = Make(WC_BUTTON, "D", BS_CHECKBOX, 10, 80, 100, 20, 4);
  for (HWND h : {push, help, check, plain}) EXPECT_TRUE(WinSendMsg(h, BM_CLICK, 0, 0));
  // WM_COMMAND and WM_HELP of the two push buttons are still queued here; without pumping they
  // would be missing from the notes.
  Pump();
  // Posted commands arrive after the sent notifications.
  EXPECT_EQ(Notes(), (std::vector<Note>{{WM_CONTROL, 3, BN_CLICKED},
                                        {WM_CONTROL, 4, BN_CLICKED},
                                        {WM_COMMAND, 1, CMDSRC_PUSHBUTTON},
                                        {WM_HELP, 2, CMDSRC_PUSHBUTTON}}));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(check, BM_QUERYCHECK, 0, 0)), 1);
  // A plain check box leaves its state to the program.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(plain, BM_QUERYCHECK, 0, 0)), 0);
}

TEST_F(Buttons, AutoCheckBoxTogglesByMouseAndSpaceAndNotifiesEachTime) {
  HWND c = Make(WC_BUTTON, "~Fett", BS_AUTOCHECKBOX, 10, 10, 120, 20, 5);
  ClickCenter(c);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(c, BM_QUERYCHECK, 0, 0)), 1);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), c);
  Key("space");
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(c, BM_QUERYCHECK, 0, 0)), 0);
  // Nothing cleared the notes in between, so one code stands for the mouse click and one for
  // Space.
  EXPECT_EQ(Codes(5), (std::vector<int>{BN_CLICKED, BN_CLICKED}));
}

TEST_F(Buttons, DoubleClickTogglesTwiceAndReportsTheDoubleClick) {
  HWND c = Make(WC_BUTTON, "X", BS_AUTOCHECKBOX, 10, 10, 120, 20, 5);
  const POINTL p = ScreenPoint(c, 6, 10);
  pm::testing::DoubleClick(1, p.x, p.y);
  Pump();
  // Two toggles lead from 0 to 1 and back to 0, which looks the same as no toggle at all. The
  // codes below tell the two apart.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(c, BM_QUERYCHECK, 0, 0)), 0);
  EXPECT_EQ(Codes(5), (std::vector<int>{BN_CLICKED, BN_CLICKED, BN_DBLCLICKED}));
}

TEST_F(Buttons, ThreeStateCyclesAndSetCheckIsClamped) {
  HWND t = Make(WC_BUTTON, "T", BS_AUTO3STATE, 10, 10, 100, 20, 5);
  HWND two = Make(WC_BUTTON, "C", BS_CHECKBOX, 10, 40, 100, 20, 6);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    WinSendMsg(t, BM_CLICK, 0, 0);
    seen.push_back(SHORT1FROMMR(WinSendMsg(t, BM_QUERYCHECK, 0, 0)));
  }
  // The state is read after every click, starting from 0: 0 to 1, 1 to 2, and 2 wraps round to 0.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  // BM_SETCHECK returns the state before the change. Setting 2 on a two-state box therefore
  // returns 0 and stores 1, and setting 0 afterwards returns that 1.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(two, BM_SETCHECK, MPFROMSHORT(2), 0)), 0);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(two, BM_QUERYCHECK, 0, 0)), 1);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(two, BM_SETCHECK, MPFROMSHORT(0), 0)), 1);
}

TEST_F(Buttons, AutoRadioGroupIsBoundedByWsGroupInZOrder) {
  // Made bottom first, so that on screen (top to bottom in z-order) the order is r[0] ... r[4];
  // r[0] and r[3] start groups.
  HWND r[5];
  // A new window goes on top of its siblings, so counting down leaves r[0] topmost. Since y grows
  // upwards, 250 - 30 * i also puts r[0] highest, at 250, and r[4] lowest, at 130. The ids run
  // from 10 to 14.
  for (int i = 4; i >= 0; --i)
    r[i] = Make(WC_BUTTON, "Radio", BS_AUTORADIOBUTTON | ((i == 0 || i == 3) ? WS_GROUP : 0), 10,
                250 - 30 * i, 120, 20, static_cast<USHORT>(10 + i));
  // The groups follow from this order, so the checks below mean nothing if it does not hold.
  ASSERT_EQ(WinQueryWindow(r[0], QW_NEXT), r[1]);
  WinSendMsg(r[0], BM_SETCHECK, MPFROMSHORT(1), 0);
  WinSendMsg(r[4], BM_SETCHECK, MPFROMSHORT(1), 0);
  ClickCenter(r[2]);
  auto checks = [&] {
    std::vector<int> v;
    for (HWND h : r) v.push_back(SHORT1FROMMR(WinSendMsg(h, BM_QUERYCHECK, 0, 0)));
    return v;
  };
  // The click on r[2] clears r[0] in its own group, r[0] to r[2], and leaves r[4] alone, because
  // r[3] starts the next group.
  EXPECT_EQ(checks(), (std::vector<int>{0, 0, 1, 0, 1}));
  EXPECT_EQ(Codes(12), (std::vector<int>{BN_CLICKED}));
  // The index counts from the start of the group, whichever member is asked: r[2] is number 2 seen
  // from r[1].
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(r[1], BM_QUERYCHECKINDEX, 0, 0)), 2);
  // Clicking the checked one again keeps it checked and still notifies.
  WinSetFocus(HWND_DESKTOP, r[2]);
  Key("space");
  EXPECT_EQ(checks(), (std::vector<int>{0, 0, 1, 0, 1}));
  EXPECT_EQ(Codes(12).size(), 2u);
  ClickCenter(r[3]);
  EXPECT_EQ(checks(), (std::vector<int>{0, 0, 1, 1, 0}));
  WinSendMsg(r[2], BM_SETCHECK, MPFROMSHORT(0), 0);
  // With r[2] cleared by hand the first group has no checked button, which gives -1; r[3], still
  // checked, belongs to the other group.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(r[0], BM_QUERYCHECKINDEX, 0, 0)), -1);
}

TEST_F(Buttons, PlainRadioButtonOnlyNotifies) {
  HWND a = Make(WC_BUTTON, "A", BS_RADIOBUTTON | WS_GROUP, 10, 10, 100, 20, 1);
  HWND b = Make(WC_BUTTON, "B", BS_RADIOBUTTON, 10, 40, 100, 20, 2);
  WinSendMsg(a, BM_SETCHECK, MPFROMSHORT(1), 0);
  ClickCenter(b);
  // Without the automatic style a click moves no check mark: a keeps the one it was given and b
  // only reports the click.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(a, BM_QUERYCHECK, 0, 0)), 1);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(b, BM_QUERYCHECK, 0, 0)), 0);
  EXPECT_EQ(Codes(2), (std::vector<int>{BN_CLICKED}));
}

TEST_F(Buttons, OtherKeysGoOnToTheOwner) {
  HWND b = Make(WC_BUTTON, "B", BS_PUSHBUTTON, 10, 10, 60, 24, 1);
  WinSetFocus(HWND_DESKTOP, b);
  for (const char* k : {"enter", "esc", "tab", "down", "x"}) Key(k);
  EXPECT_EQ(KeysAtOwner(), (std::vector<USHORT>{VK_NEWLINE, VK_ESC, VK_TAB, VK_DOWN, 'x'}));
  // Enter in particular must not press the focused button; what it does is left to the owner.
  EXPECT_TRUE(Notes().empty());
}

TEST_F(Buttons, MnemonicsMatchWithoutRegardToCase) {
  // The literal is split because a hex escape takes in every hex digit that follows, and the two
  // letters f would become part of it.
  HWND b = Make(WC_BUTTON, "~\x99" "ffnen", BS_PUSHBUTTON, 10, 10, 80, 24, 1);
  // A doubled tilde is a literal one and marks no mnemonic, so neither 'b' nor '~' may match.
  HWND t = Make(WC_BUTTON, "A~~B", BS_AUTOCHECKBOX, 10, 40, 80, 24, 2);
  struct Case {
    HWND h;
    USHORT chr;
    bool match;
  };
  for (const Case& c : {Case{b, 0x99 /* Ö */, true}, Case{b, 0x94 /* ö */, true},
                        Case{b, 'f', false}, Case{t, 'b', false}, Case{t, '~', false}})
    EXPECT_EQ(WinSendMsg(c.h, WM_MATCHMNEMONIC, MPFROMSHORT(static_cast<SHORT>(c.chr)), 0) != 0, c.match)
        << c.chr;
}

TEST_F(Buttons, DialogCodesTellTheKindsApart) {
  HWND push = Make(WC_BUTTON, "P", BS_PUSHBUTTON, 10, 10, 60, 24, 1);
  HWND def = Make(WC_BUTTON, "D", BS_PUSHBUTTON | BS_DEFAULT, 80, 10, 60, 24, 2);
  HWND check = Make(WC_BUTTON, "C", BS_CHECKBOX, 10, 50, 60, 24, 3);
  HWND radio = Make(WC_BUTTON, "R", BS_AUTORADIOBUTTON, 80, 50, 60, 24, 4);
  EXPECT_EQ(WinSendMsg(push, WM_QUERYDLGCODE, 0, 0), DLGC_BUTTON | DLGC_PUSHBUTTON);
  EXPECT_EQ(WinSendMsg(def, WM_QUERYDLGCODE, 0, 0), DLGC_BUTTON | DLGC_PUSHBUTTON | DLGC_DEFAULT);
  EXPECT_EQ(WinSendMsg(check, WM_QUERYDLGCODE, 0, 0), DLGC_BUTTON | DLGC_CHECKBOX);
  EXPECT_EQ(WinSendMsg(radio, WM_QUERYDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
  // The default is moved by hand, cleared on one button and set on the other. The message changes
  // the BS_DEFAULT style bit itself, as the two style queries show.
  WinSendMsg(def, BM_SETDEFAULT, MPFROMSHORT(FALSE), 0);
  WinSendMsg(push, BM_SETDEFAULT, MPFROMSHORT(TRUE), 0);
  EXPECT_EQ(WinQueryWindowULong(def, QWL_STYLE) & BS_DEFAULT, 0u);
  EXPECT_EQ(WinQueryWindowULong(push, QWL_STYLE) & BS_DEFAULT, BS_DEFAULT);
}

TEST_F(Buttons, DisabledButtonTakesNoClicks) {
  HWND b = Make(WC_BUTTON, "B", BS_PUSHBUTTON | WS_DISABLED, 10, 10, 60, 24, 1);
  HWND c = Make(WC_BUTTON, "C", BS_AUTOCHECKBOX | WS_DISABLED, 10, 50, 60, 24, 2);
  ClickCenter(b);
  ClickCenter(c);
  EXPECT_FALSE(WinSendMsg(b, BM_CLICK, 0, 0));
  EXPECT_FALSE(WinSendMsg(c, BM_CLICK, 0, 0));
  // Lets anything wrongly posted reach the owner before the notes are checked for being empty.
  Pump();
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(c, BM_QUERYCHECK, 0, 0)), 0);
}

TEST_F(Buttons, AButtonDestroyedByItsCommandIsSafe) {
  HWND b = Make(WC_BUTTON, "B", BS_PUSHBUTTON, 10, 10, 60, 24, 1);
  ClickCenter(b);
  WinDestroyWindow(b);
  Pump();
  EXPECT_EQ(Notes(WM_COMMAND).size(), 1u);
}

TEST_F(Buttons, RadioGroupsAsResourceDialogsLayThemOut) {
  // Object 1 a group box (WS_GROUP, as every child of the dialog's root), objects 2 and 3 its
  // auto radio buttons, object 4 a radio button beside it (WS_GROUP again); then every control
  // is brought to the top from the last object to the first, so object 1 ends up topmost.
  HWND box = Make(WC_STATIC, "~Wahl", SS_GROUPBOX | WS_GROUP, 10, 10, 200, 120, 1);
  HWND a = Make(WC_BUTTON, "A", BS_AUTORADIOBUTTON | WS_TABSTOP, 20, 80, 100, 20, 2);
  HWND b = Make(WC_BUTTON, "B", BS_AUTORADIOBUTTON, 20, 50, 100, 20, 3);
  HWND c = Make(WC_BUTTON, "C", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 250, 50, 100, 20, 4);
  // Each call puts its window on top, so the last one, box, ends up first: box, a, b, c. Creation
  // alone had left the reverse order, in which the groups would be cut differently.
  for (HWND h : {c, b, a, box}) WinSetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
  ASSERT_EQ(WinQueryWindow(box, QW_NEXT), a);
  WinSendMsg(a, BM_SETCHECK, MPFROMSHORT(1), 0);
  WinSendMsg(c, BM_SETCHECK, MPFROMSHORT(1), 0);
  // The group box lets the mouse through to the button under it.
  ClickAt(b, 5, 10);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(a, BM_QUERYCHECK, 0, 0)), 0);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(b, BM_QUERYCHECK, 0, 0)), 1);
  // The WS_GROUP on c ends the group of a and b, so the click on b does not clear it.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(c, BM_QUERYCHECK, 0, 0)), 1);
  EXPECT_EQ(Codes(3), (std::vector<int>{BN_CLICKED}));
  // Only radio buttons count: a is 0 and b is 1, although the group box comes first in the group.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(a, BM_QUERYCHECKINDEX, 0, 0)), 1);
}
