// The drop-down combo box: its closed and open rectangles, opening, choosing and closing by
// mouse and keyboard, and the siblings below it.
#include "listbox_fixture.h"

#include "pm/frame.h"

using namespace pm;
using namespace listtest;

namespace {

class Combo : public ListTest {
 protected:
  // At (20, 100), 150 x 120: closed, the field is the top 22 pixels (y 198 ... 219).
  void SetUp() override {
    combo = Make(WC_COMBOBOX, CBS_DROPDOWNLIST, 20, 100, 150, 120);
    Fill(combo, {"Rot", "Gruen", "Blau", "Gelb", "Weiss"});
    list = WinWindowFromID(combo, CBID_LIST);
    ClearNotes();
  }
  SWP Pos(HWND h = 0) {
    SWP swp;
    WinQueryWindowPos(h ? h : combo, &swp);
    return swp;
  }
  bool IsOpen() { return WinSendMsg(combo, CBM_ISLISTSHOWING, 0, 0) != 0; }
  SHORT Chosen() { return SHORT1FROMMR(WinSendMsg(combo, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)); }
  // The field's text part and the right end of row r of the open list (rows of 16 below a 1-pixel
  // frame at the top of the drop-down area).
  static POINTL Field() { return POINTL{60, 209}; }
  static POINTL Row(int r) { return POINTL{150, 198 - 1 - 16 * r - 8}; }
  std::vector<int> Codes() const {
    std::vector<int> out;
    for (const Note& n : Notes())
      if (n.id == 42) out.push_back(n.code);
    return out;
  }
  void Wait() { pm::testing::AdvanceClock(1000); }  // so the next click is no double click
  HWND combo = 0, list = 0;
};

TEST_F(Combo, ClosedItCoversOnlyTheFieldKeepingTheTopEdge) {
  const SWP p = Pos();
  EXPECT_EQ(p.x, 20);
  EXPECT_EQ(p.y, 198);
  EXPECT_EQ(p.cx, 150);
  EXPECT_EQ(p.cy, 22);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(WinIsWindowVisible(list));
  EXPECT_EQ(Pixel(POINTL{60, 150}), kPaleGray) << "the drop-down area shows the owner";
  // Sizing sets the whole rectangle again; the window still covers the field.
  WinSetWindowPos(combo, 0, 30, 50, 160, 100, SWP_SIZE | SWP_MOVE);
  EXPECT_EQ(Pos().y, 50 + 100 - 22);
  EXPECT_EQ(Pos().cy, 22);
  EXPECT_EQ(Pos().x, 30);
  // A move places the whole rectangle, as a program that made it 100 high expects.
  WinSetWindowPos(combo, 0, 40, 60, 0, 0, SWP_MOVE);
  EXPECT_EQ(Pos().y, 60 + 100 - 22);
  EXPECT_EQ(Pos().x, 40);
  EXPECT_EQ(Pos().cx, 160);
  // Sizing alone keeps the rectangle's bottom.
  WinSetWindowPos(combo, 0, 0, 0, 160, 150, SWP_SIZE);
  EXPECT_EQ(Pos().y, 60 + 150 - 22);
  // Without adjustment a size is still the whole rectangle's.
  WinSetWindowPos(combo, 0, 20, 100, 150, 120, SWP_SIZE | SWP_MOVE | SWP_NOADJUST);
  EXPECT_EQ(Pos().y, 198);
  EXPECT_EQ(Pos().cy, 22);
  // Opened, it takes the whole rectangle.
  WinSendMsg(combo, CBM_SHOWLIST, MPFROMLONG(TRUE), 0);
  EXPECT_EQ(Pos().y, 100);
  EXPECT_EQ(Pos().cy, 120);
}

TEST_F(Combo, ScrollingTheParentsChildrenMovesItAsItIs) {
  WinScrollWindow(owner, 0, -30, nullptr, nullptr, 0, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATERGN);
  Pump();
  EXPECT_EQ(Pos().y, 198 - 30);
  EXPECT_EQ(Pos().cy, 22);
  WinSendMsg(combo, CBM_SHOWLIST, MPFROMLONG(TRUE), 0);
  EXPECT_EQ(Pos().y + Pos().cy, 220 - 30) << "the top edge stays where it was moved";
  EXPECT_EQ(Pos().cy, 120);
}

TEST_F(Combo, TakesTheListMessagesAndShowsTheChoice) {
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"Rot", "Gruen", "Blau", "Gelb", "Weiss"}));
  EXPECT_EQ(Chosen(), LIT_NONE);
  WinSendMsg(combo, LM_SELECTITEM, MPFROMSHORT(0), MPFROMLONG(TRUE));
  // What the toolkit reads back from a combo box: the selection at or after position 0.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(combo, LM_QUERYSELECTION, MPFROMSHORT(0), 0)), 0);
  Pump();
  // The field shows the text: dark pixels in the text part.
  auto dark = [] {
    int n = 0;
    for (LONG x = 24; x < 100; ++x)
      for (LONG y = 201; y < 217; ++y) n += (Pixel(POINTL{x, y}) & 0x808080) == 0;
    return n;
  };
  EXPECT_GT(dark(), 20);
  EXPECT_EQ(Text(combo), "Rot");
  EXPECT_EQ(WinQueryWindowTextLength(combo), 3);
  WinSendMsg(combo, LM_DELETEALL, 0, 0);
  Pump();
  EXPECT_EQ(dark(), 0);
  EXPECT_EQ(Text(combo), "");
  EXPECT_TRUE(Notes().empty()) << "LM_ messages do not notify";
  EXPECT_TRUE(WinSendMsg(combo, WM_QUERYDLGCODE, 0, 0) & DLGC_WANTARROWS);
}

TEST_F(Combo, ClickOpensAfterTellingTheOwnerAndAClickOnAnItemChooses) {
  bool openWhenTold = true;
  OnControl() = [&](MPARAM mp1, MPARAM) {
    if (SHORT2FROMMP(mp1) == CBN_SHOWLIST) openWhenTold = IsOpen();
  };
  ClickAt(Field());
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(openWhenTold);
  EXPECT_EQ(Codes(), (std::vector<int>{CBN_SHOWLIST}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), combo);
  EXPECT_EQ(Pos().y, 100);
  EXPECT_EQ(Pos().cy, 120);
  EXPECT_TRUE(WinIsWindowVisible(list));
  EXPECT_EQ(Pixel(Row(4)), kWhite);
  Wait();
  ClickAt(Row(2));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Chosen(), 2);
  EXPECT_EQ(Codes(), (std::vector<int>{CBN_SHOWLIST, CBN_LBSELECT}));
  EXPECT_EQ(Pos().cy, 22);
  EXPECT_EQ(Pixel(Row(2)), kPaleGray);
  EXPECT_EQ(Pixel(POINTL{140, 209}), kDarkBlue) << "focused field";
  // Choosing the item already chosen is no change.
  Wait();
  ClickAt(Field());
  Wait();
  ClickAt(Row(2));
  EXPECT_EQ(Codes(), (std::vector<int>{CBN_SHOWLIST, CBN_LBSELECT, CBN_SHOWLIST}));
}

TEST_F(Combo, TheOpenListHighlightsTheItemUnderThePointer) {
  WinSendMsg(combo, LM_SELECTITEM, MPFROMSHORT(1), MPFROMLONG(TRUE));
  ClickAt(Field());
  EXPECT_EQ(Pixel(Row(1)), kDarkBlue) << "opens on the choice";
  pm::testing::MouseMove(Row(3).x, Row(3).y);
  Pump();
  EXPECT_EQ(Pixel(Row(3)), kDarkBlue);
  EXPECT_EQ(Pixel(Row(1)), kWhite);
  EXPECT_EQ(Chosen(), 1) << "nothing chosen yet";
}

TEST_F(Combo, PressDragAndReleaseChooses) {
  const POINTL f = Field(), r = Row(3);
  pm::testing::MousePress(1, f.x, f.y);
  pm::testing::MouseMove(r.x, r.y);
  pm::testing::MouseRelease(1, r.x, r.y);
  Pump();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Chosen(), 3);
}

TEST_F(Combo, AClickOnTheFieldOrOutsideClosesWithoutAChange) {
  WinSendMsg(combo, LM_SELECTITEM, MPFROMSHORT(1), MPFROMLONG(TRUE));
  for (POINTL where : {Field(), POINTL{300, 50}}) {
    Wait();
    ClickAt(Field());
    ASSERT_TRUE(IsOpen());
    pm::testing::MouseMove(Row(4).x, Row(4).y);
    Wait();
    ClickAt(where);
    EXPECT_FALSE(IsOpen()) << where.x;
    EXPECT_EQ(Chosen(), 1);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  }
  EXPECT_EQ(Codes(), (std::vector<int>{CBN_SHOWLIST, CBN_SHOWLIST}));
}

TEST_F(Combo, TheOwnerMaySizeTheDropDownWhenTold) {
  // As a dialog does: count x 16 + 24, width and top edge kept.
  OnControl() = [&](MPARAM mp1, MPARAM mp2) {
    if (SHORT2FROMMP(mp1) != CBN_SHOWLIST) return;
    SWP p;
    WinQueryWindowPos(HWNDFROMMP(mp2), &p);
    const LONG count = static_cast<LONG>(WinSendMsg(HWNDFROMMP(mp2), LM_QUERYITEMCOUNT, 0, 0));
    const LONG h = count * 16 + 24;
    WinSetWindowPos(HWNDFROMMP(mp2), 0, p.x, p.y + p.cy - h, p.cx, h, SWP_SIZE | SWP_MOVE);
  };
  WinSendMsg(combo, CBM_SHOWLIST, MPFROMLONG(TRUE), 0);
  Pump();
  EXPECT_EQ(Pos().cy, 5 * 16 + 24);
  EXPECT_EQ(Pos().y + Pos().cy, 220);
  EXPECT_EQ(Pos(list).cy, 5 * 16 + 2) << "every item fits in the list's frame";
  EXPECT_FALSE(WinIsWindowVisible(WinQueryWindow(list, QW_TOP))) << "no scroll bar needed";
  WinSendMsg(combo, CBM_SHOWLIST, MPFROMLONG(FALSE), 0);
  Pump();
  EXPECT_EQ(Pos().cy, 22);
  EXPECT_EQ(Pos().y, 198);
}

TEST_F(Combo, KeysChooseWhileClosed) {
  WinSetFocus(HWND_DESKTOP, combo);
  const std::vector<std::pair<const char*, int>> steps = {
      {"down", 0}, {"down", 1}, {"end", 4}, {"up", 3}, {"home", 0}, {"b", 2}, {"w", 4}};
  for (auto [key, chosen] : steps) {
    Key(key);
    EXPECT_EQ(Chosen(), chosen) << key;
    EXPECT_FALSE(IsOpen()) << key;
  }
  EXPECT_EQ(Codes(), std::vector<int>(steps.size(), CBN_LBSELECT));
  ClearNotes();
  Key("end");
  EXPECT_TRUE(Codes().empty()) << "no change, no notification";
  Key("enter");
  Key("esc");
  EXPECT_EQ(PassedKeys(), (std::vector<int>{VK_NEWLINE, VK_ESC})) << "closed: the dialog's keys";
}

TEST_F(Combo, KeysOpenMoveAndChooseOrCancel) {
  WinSetFocus(HWND_DESKTOP, combo);
  WinSendMsg(combo, LM_SELECTITEM, MPFROMSHORT(1), MPFROMLONG(TRUE));
  Key("alt+down");
  EXPECT_TRUE(IsOpen());
  Key("down");
  Key("down");
  EXPECT_EQ(Chosen(), 1) << "moving in the open list chooses nothing yet";
  EXPECT_EQ(Pixel(Row(3)), kDarkBlue);
  Key("enter");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Chosen(), 3);
  Key("f4");
  EXPECT_TRUE(IsOpen());
  Key("up");
  Key("esc");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Chosen(), 3);
  Key("f4");
  Key("end");
  Key("f4");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Chosen(), 4);
  EXPECT_EQ(Codes(), (std::vector<int>{CBN_SHOWLIST, CBN_LBSELECT, CBN_SHOWLIST, CBN_SHOWLIST, CBN_LBSELECT}));
  EXPECT_TRUE(PassedKeys().empty());
}

TEST_F(Combo, LosingTheFocusClosesTheList) {
  HWND other = Make(WC_LISTBOX, 0, 200, 20, 150, 60, 43);
  WinSetFocus(HWND_DESKTOP, combo);
  Key("alt+down");
  ASSERT_TRUE(IsOpen());
  WinSetFocus(HWND_DESKTOP, other);
  Pump();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(Combo, ClosedItNeitherPaintsOverNorTakesClicksFromTheSiblingBelow) {
  // A list box below the field, inside the combo box's rectangle; the combo box lies above it
  // in the z-order.
  HWND below = WinCreateWindow(owner, WC_LISTBOX, "", WS_VISIBLE, 20, 110, 150, 68, owner, HWND_BOTTOM,
                               43, nullptr, nullptr);
  Fill(below, {"eins", "zwei", "drei", "vier"});
  WinSendMsg(below, LM_SELECTITEM, MPFROMSHORT(0), MPFROMLONG(TRUE));
  WinInvalidateRect(owner, nullptr, TRUE);
  Pump();
  ASSERT_EQ(WinQueryWindow(combo, QW_NEXT), below);
  const POINTL first = ScreenPoint(below, 100, 68 - 2 - 8), third = ScreenPoint(below, 100, 68 - 2 - 40);
  EXPECT_EQ(Pixel(first), kDarkBlue);
  EXPECT_EQ(Pixel(third), kWhite);
  ClickAt(third);
  EXPECT_EQ(Selected(below), (std::vector<int>{2}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), below);
  EXPECT_EQ(Pixel(third), kDarkBlue);
  // Open, the list covers it; closed again, it shows again and its place in the z-order is back.
  Wait();
  ClickAt(Field());
  ASSERT_TRUE(IsOpen());
  EXPECT_NE(Pixel(third), kDarkBlue);
  Wait();
  ClickAt(Field());
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Pixel(third), kDarkBlue);
  EXPECT_EQ(WinQueryWindow(combo, QW_NEXT), below);
}

TEST_F(Combo, ALongListScrollsWithItsBarAndStaysOpen) {
  WinSendMsg(combo, LM_DELETEALL, 0, 0);
  for (int i = 0; i < 20; ++i) {
    const std::string t = "Eintrag " + std::to_string(i);
    WinSendMsg(combo, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(t.c_str()));
  }
  ClickAt(Field());
  HWND bar = WinQueryWindow(list, QW_TOP);
  ASSERT_TRUE(WinIsWindowVisible(bar));
  SWP b;
  WinQueryWindowPos(bar, &b);
  Wait();
  ClickAt(ScreenPoint(bar, b.cx / 2, 8));  // the down arrow
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, 0, 0)), 1);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), combo) << "the mouse is back with the combo box";
  Wait();
  ClickAt(Row(0));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Chosen(), 1);
}

TEST_F(Combo, ARowTheListCutsIsChosenWhereItShows) {
  // The drop-down area of this one holds three whole rows and eight pixels of a fourth.
  HWND small = Make(WC_COMBOBOX, CBS_DROPDOWNLIST, 200, 100, 150, 22 + 2 + 3 * 16 + 8, 43);
  Fill(small, {"Rot", "Gruen", "Blau", "Gelb", "Weiss"});
  HWND smallList = WinWindowFromID(small, CBID_LIST);
  const LONG fieldY = 100 + 22 + 2 + 3 * 16 + 8 - 11;
  ClickAt(POINTL{240, fieldY});
  ASSERT_EQ(WinSendMsg(small, CBM_ISLISTSHOWING, 0, 0), static_cast<MRESULT>(TRUE));
  const POINTL cut{330, 100 + 1 + 4};
  pm::testing::MouseMove(cut.x, cut.y);
  Pump();
  pm::testing::MouseMove(cut.x - 4, cut.y);
  Pump();
  EXPECT_EQ(Pixel(cut), kDarkBlue) << "the cut row is highlighted under the pointer";
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(smallList, LM_QUERYTOPINDEX, 0, 0)), 0);
  Wait();
  ClickAt(cut);
  EXPECT_EQ(WinSendMsg(small, CBM_ISLISTSHOWING, 0, 0), static_cast<MRESULT>(FALSE));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(small, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), 3);
}

TEST_F(Combo, DisabledItDoesNotOpen) {
  WinEnableWindow(combo, FALSE);
  ClickAt(Field());
  WinSendMsg(combo, CBM_SHOWLIST, MPFROMLONG(TRUE), 0);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(Codes().empty());
}

TEST_F(Combo, DestroyedWhileOpenLetsTheMouseGo) {
  ClickAt(Field());
  ASSERT_TRUE(IsOpen());
  WinDestroyWindow(combo);
  Pump();
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_EQ(Pixel(Row(2)), kPaleGray);
}
// Owners may destroy a control while it tells them something (a dialog that ends on it).
TEST_F(Combo, AnOwnerMayDestroyItWhenToldTheListOpens) {
  OnControl() = [&](MPARAM mp1, MPARAM mp2) {
    if (SHORT2FROMMP(mp1) == CBN_SHOWLIST) WinDestroyWindow(HWNDFROMMP(mp2));
  };
  ClickAt(Field());
  EXPECT_FALSE(WinIsWindow(session_.hab(), combo));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(Combo, AnOwnerMayDestroyItWhenToldOfTheChoice) {
  OnControl() = [&](MPARAM mp1, MPARAM mp2) {
    if (SHORT2FROMMP(mp1) == CBN_LBSELECT) WinDestroyWindow(HWNDFROMMP(mp2));
  };
  WinSetFocus(HWND_DESKTOP, combo);
  Key("down");
  EXPECT_FALSE(WinIsWindow(session_.hab(), combo));
}

}  // namespace
