// The list box under the mouse and the keyboard: what gets selected, what the owner is told,
// and what the screen shows.
#include "listbox_fixture.h"

using namespace pm;
using namespace listtest;

namespace {

// Drives a list box with simulated clicks, drags and key chords, then checks the result from
// outside: the selected indices, the notes logged for the owner, the top index and single pixels
// on the screen. MakeList builds a list of nine names and empties the log, so that notes from
// filling it do not count. Codes and SelectionNotes give the expected and the logged side of a
// comparison. Two clicks close together count as a double click, so tests advance the simulated
// clock where clicks on one row must stay separate.
class ListInput : public ListTest {
 protected:
  // 100 pixels high: 96 inside the frame, six rows of 16.
  HWND MakeList(ULONG style = 0) {
    HWND h = Make(WC_LISTBOX, style, 20, 20, 150, 100);
    Fill(h, {"Anton", "Berta", "Caesar", "Dora", "Emil", "Friedrich", "Gustav", "Heinrich", "Ida"});
    ClearNotes();
    return h;
  }
  // 42 is the id a list gets when Make is given none; notes from a list with another id, such as
  // the 43 in the focus test, must be spelled out.
  static std::vector<Note> Codes(std::initializer_list<int> codes) {
    std::vector<Note> out;
    for (int c : codes) out.push_back(Note{42, c});
    return out;
  }
  // Leaves out focus notes, so a click that also brings the focus still compares equal to a lone
  // LN_SELECT.
  std::vector<Note> SelectionNotes() const {
    std::vector<Note> out;
    for (const Note& n : Notes())
      if (n.code == LN_SELECT || n.code == LN_ENTER) out.push_back(n);
    return out;
  }
};

TEST_F(ListInput, ClickSelectsTheItemUnderThePointerAndShowsIt) {
  HWND list = MakeList();
  ClickAt(RowPoint(list, 2));
  EXPECT_EQ(Selected(list), (std::vector<int>{2}));
  EXPECT_EQ(SelectionNotes(), Codes({LN_SELECT}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), list);
  EXPECT_EQ(Pixel(RowPoint(list, 2, 120)), kDarkBlue);
  EXPECT_EQ(Pixel(RowPoint(list, 1, 120)), kWhite);
  ClickAt(RowPoint(list, 4));
  EXPECT_EQ(Selected(list), (std::vector<int>{4}));
  EXPECT_EQ(Pixel(RowPoint(list, 2, 120)), kWhite);
  EXPECT_EQ(Pixel(RowPoint(list, 4, 120)), kDarkBlue);
  // A click on the item already selected reports it again: a list that ends a dialog ends it.
  pm::testing::AdvanceClock(1000);  // not a double click
  ClearNotes();
  ClickAt(RowPoint(list, 4));
  EXPECT_EQ(SelectionNotes(), Codes({LN_SELECT}));
}

TEST_F(ListInput, ARowTheBottomEdgeCutsIsDrawnAndTakesClicks) {
  // 46 pixels high: two whole rows and ten pixels of the third inside the frame.
  HWND list = Make(WC_LISTBOX, 0, 20, 20, 150, 46);
  Fill(list, {"Anton", "Berta", "Caesar", "Dora", "Emil"});
  ClearNotes();
  // Coordinates run upwards: y 2 to 11 are the third row's ten visible pixels (46 - 4 - 2 * 16),
  // and 7 lies among them.
  const POINTL cut = ScreenPoint(list, 30, 2 + 5);  // inside the third row's visible part
  bool ink = false;
  for (LONG x = 20 + 5; x < 20 + 60 && !ink; ++x)
    for (LONG y = 20 + 2; y < 20 + 12 && !ink; ++y) ink = Pixel(POINTL{x, y}) == kBlack;
  EXPECT_TRUE(ink) << "the cut row shows its text";
  ClickAt(cut);
  EXPECT_EQ(Selected(list), (std::vector<int>{2}));
  EXPECT_EQ(SelectionNotes(), Codes({LN_SELECT}));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, 0, 0)), 0)
      << "the row clicked stays under the pointer";
  EXPECT_EQ(Pixel(cut), kDarkBlue);
  // Dragging over the cut row takes it and no more, however the pointer moves there.
  pm::testing::AdvanceClock(1000);
  const POINTL first = RowPoint(list, 0);
  pm::testing::MousePress(1, first.x, first.y);
  // Several moves are needed: a list that scrolled on each of them would end on a later item with
  // another top index.
  for (LONG dx : {0, 3, 6, 9}) pm::testing::MouseMove(cut.x + dx, cut.y);
  pm::testing::MouseRelease(1, cut.x + 9, cut.y);
  Pump();
  EXPECT_EQ(Selected(list), (std::vector<int>{2}));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, 0, 0)), 0);
  // The keyboard brings the cursor into full view.
  ASSERT_TRUE(pm::testing::Key("down"));
  Pump();
  EXPECT_EQ(Selected(list), (std::vector<int>{3}));
  // Only two whole rows fit, so showing item 3 in full puts item 2 on top.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, 0, 0)), 2);
}

TEST_F(ListInput, ItemsAreOneCharacterCellHigh) {
  HWND list = MakeList();
  // The first and the last pixel row of row 3 belong to item 3.
  RECTL r;
  WinQueryWindowRect(list, &r);
  // In this 100-pixel list row 3 covers y 34 to 49: 100 - 2 - 48 - 1 = 49 is its highest pixel
  // row, 100 - 2 - 64 = 34 its lowest. One pixel further out would hit item 2 or item 4.
  for (LONG y : {r.yTop - 2 - 3 * 16 - 1, r.yTop - 2 - 4 * 16}) {
    // Without this the second click would prove nothing, as item 3 would still be selected from
    // the first.
    WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(LIT_NONE), FALSE);
    ClickAt(ScreenPoint(list, 30, y));
    EXPECT_EQ(Selected(list), (std::vector<int>{3})) << y;
  }
}

TEST_F(ListInput, ClickBelowTheLastItemSelectsNothing) {
  HWND list = Make(WC_LISTBOX, 0, 20, 20, 150, 100);
  Fill(list, {"one", "two"});
  ClearNotes();
  ClickAt(RowPoint(list, 4));
  EXPECT_EQ(Selected(list), (std::vector<int>{}));
  EXPECT_EQ(SelectionNotes(), Codes({}));
}

TEST_F(ListInput, DoubleClickEntersTheItem) {
  HWND list = MakeList();
  const POINTL p = RowPoint(list, 1);
  pm::testing::DoubleClick(1, p.x, p.y);
  Pump();
  EXPECT_EQ(Selected(list), (std::vector<int>{1}));
  // The first click of the pair may report LN_SELECT, so only the end of the log and the number of
  // LN_ENTER notes are fixed.
  const auto notes = SelectionNotes();
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back(), (Note{42, LN_ENTER}));
  EXPECT_EQ(std::count(notes.begin(), notes.end(), Note{42, LN_ENTER}), 1);
}

TEST_F(ListInput, DraggingMovesTheSelectionAndScrollsAtTheEdge) {
  HWND list = MakeList();
  const POINTL a = RowPoint(list, 0), b = RowPoint(list, 3);
  pm::testing::MousePress(1, a.x, a.y);
  pm::testing::MouseMove(b.x, b.y);
  Pump();
  EXPECT_EQ(Selected(list), (std::vector<int>{3}));
  // Below the list: a row further, scrolled into view.
  pm::testing::MouseMove(b.x, 10);
  Pump();
  // Items 0 to 5 were in view. The pointer at y 10 is under the list's bottom edge at 20, and this
  // one move selects item 6 and raises the top to 1.
  EXPECT_EQ(Selected(list), (std::vector<int>{6}));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, 0, 0)), 1);
  pm::testing::MouseRelease(1, b.x, 10);
  Pump();
  ClearNotes();
  // Row 0 now shows item 1, so a drag still alive would change the selection here.
  pm::testing::MouseMove(a.x, a.y);
  Pump();
  EXPECT_EQ(Selected(list), (std::vector<int>{6})) << "released: moving changes nothing";
  EXPECT_TRUE(Notes().empty());
}

TEST_F(ListInput, MultipleSelectionClicksToggle) {
  HWND list = MakeList(LS_MULTIPLESEL);
  ClickAt(RowPoint(list, 1));
  ClickAt(RowPoint(list, 3));
  EXPECT_EQ(Selected(list), (std::vector<int>{1, 3}));
  EXPECT_EQ(Pixel(RowPoint(list, 1, 120)), kDarkBlue);
  EXPECT_EQ(Pixel(RowPoint(list, 3, 120)), kDarkBlue);
  pm::testing::AdvanceClock(1000);  // no double click
  ClickAt(RowPoint(list, 1));
  EXPECT_EQ(Selected(list), (std::vector<int>{3}));
  EXPECT_EQ(Pixel(RowPoint(list, 1, 120)), kWhite);
  // Switching an item off sends LN_SELECT too, hence three notes for three clicks.
  EXPECT_EQ(SelectionNotes(), Codes({LN_SELECT, LN_SELECT, LN_SELECT}));
}

struct KeyCase {
  const char* keys;  // space-separated chords
  int selected;
  int notes;         // LN_SELECT notifications
};

TEST_F(ListInput, KeysMoveASingleSelection) {
  HWND list = MakeList();
  WinSetFocus(HWND_DESKTOP, list);
  // The cases share one list and each starts where the one before left the cursor, so their order
  // matters. A page is five items, one less than the six rows: pgdn goes from 0 to 5, then from 5
  // to 8, the last item. A key that cannot move the cursor sends no note, which is why "pgdn pgdn"
  // counts one and not two.
  const std::vector<KeyCase> cases = {
      {"down", 1, 1},         // from the cursor on item 0
      {"down down", 3, 2},    {"up", 2, 1},          {"end", 8, 1},
      {"up home", 0, 2},      {"pgdn", 5, 1},        {"pgdn pgdn", 8, 1},
      {"pgup", 3, 1},         {"home up", 0, 1},     {"end down", 8, 1},
      {"g", 6, 1},            {"e", 4, 1},           {"space", 4, 0},
  };
  for (const KeyCase& c : cases) {
    ClearNotes();
    std::string keys = c.keys;
    for (size_t at = 0; at < keys.size();) {
      size_t end = keys.find(' ', at);
      if (end == std::string::npos) end = keys.size();
      Key(keys.substr(at, end - at).c_str());
      at = end + 1;
    }
    EXPECT_EQ(Selected(list), (std::vector<int>{c.selected})) << c.keys;
    EXPECT_EQ(static_cast<int>(SelectionNotes().size()), c.notes) << c.keys;
  }
  // Keys without effect, such as down on the last item, still belong to the list.
  EXPECT_TRUE(PassedKeys().empty());
}

TEST_F(ListInput, EnterReportsAndOtherKeysGoToTheOwner) {
  HWND list = MakeList();
  WinSetFocus(HWND_DESKTOP, list);
  Key("down");
  ClearNotes();
  Key("enter");
  EXPECT_EQ(SelectionNotes(), Codes({LN_ENTER}));
  EXPECT_TRUE(PassedKeys().empty()) << "Enter is the list's own";
  Key("tab");
  Key("esc");
  EXPECT_EQ(PassedKeys(), (std::vector<int>{VK_TAB, VK_ESC}));
  EXPECT_EQ(Selected(list), (std::vector<int>{1}));
}

TEST_F(ListInput, MultipleSelectionArrowsMoveTheCursorAndSpaceToggles) {
  HWND list = MakeList(LS_MULTIPLESEL);
  WinSetFocus(HWND_DESKTOP, list);
  Key("down");
  Key("down");
  EXPECT_EQ(Selected(list), (std::vector<int>{}));
  EXPECT_TRUE(SelectionNotes().empty());
  Key("space");
  Key("down");
  Key("space");
  EXPECT_EQ(Selected(list), (std::vector<int>{2, 3}));
  Key("space");
  EXPECT_EQ(Selected(list), (std::vector<int>{2}));
  EXPECT_EQ(SelectionNotes(), Codes({LN_SELECT, LN_SELECT, LN_SELECT}));
}

TEST_F(ListInput, FocusShowsADottedCursorAndIsReported) {
  HWND list = MakeList();
  HWND other = Make(WC_LISTBOX, 0, 200, 20, 150, 100, 43);
  WinSetFocus(HWND_DESKTOP, list);
  Pump();
  // The dotted mark runs along the cursor row's top edge: black and white alternate.
  const POINTL edge = ScreenPoint(list, 40, 100 - 2 - 1);
  // The edge at y 97 is the highest pixel row inside the frame. The test leaves open which of two
  // neighbouring pixels is the dark one, so either order passes.
  const ULONG a = Pixel(edge), b = Pixel(POINTL{edge.x + 1, edge.y});
  EXPECT_NE(a, b);
  EXPECT_TRUE((a == kBlack && b == kWhite) || (a == kWhite && b == kBlack));
  // On a selected row the dots are white on dark blue.
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(0), MPFROMLONG(TRUE));
  Pump();
  const ULONG c = Pixel(edge), d = Pixel(POINTL{edge.x + 1, edge.y});
  EXPECT_TRUE((c == kDarkBlue && d == kWhite) || (c == kWhite && d == kDarkBlue)) << c << " " << d;
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(0), MPFROMLONG(FALSE));
  WinSetFocus(HWND_DESKTOP, other);
  Pump();
  EXPECT_EQ(Pixel(edge), kWhite);
  EXPECT_EQ(Pixel(POINTL{edge.x + 1, edge.y}), kWhite);
  std::vector<Note> focus;
  for (const Note& n : Notes())
    if (n.code == LN_SETFOCUS || n.code == LN_KILLFOCUS) focus.push_back(n);
  EXPECT_EQ(focus, (std::vector<Note>{{42, LN_SETFOCUS}, {42, LN_KILLFOCUS}, {43, LN_SETFOCUS}}));
}

TEST_F(ListInput, DisabledListTakesNoInput) {
  HWND list = MakeList();
  WinEnableWindow(list, FALSE);
  Pump();
  ClickAt(RowPoint(list, 2));
  EXPECT_EQ(Selected(list), (std::vector<int>{}));
  // The whole log is checked, so the click must not bring the focus either.
  EXPECT_TRUE(Notes().empty());
}

// Owners may destroy the list while it tells them something (a dialog that ends on it).
TEST_F(ListInput, AnOwnerMayDestroyItWhenTold) {
  // LN_SELECT destroys the list at its first selection report, before the double click is
  // complete; LN_ENTER does so only once it is. Whatever the list does after telling its owner
  // must allow for its window being gone.
  for (int code : {LN_SELECT, LN_ENTER}) {
    HWND list = Make(WC_LISTBOX, 0, 20, 20, 150, 100);
    Fill(list, {"a", "b", "c"});
    OnControl() = [code](MPARAM mp1, MPARAM mp2) {
      if (SHORT2FROMMP(mp1) == code) WinDestroyWindow(HWNDFROMMP(mp2));
    };
    const POINTL p = RowPoint(list, 1);
    pm::testing::DoubleClick(1, p.x, p.y);
    Pump();
    EXPECT_FALSE(WinIsWindow(session_.hab(), list)) << code;
    // A list that dies in the middle of a click must not leave the mouse captured, or later input
    // would go to a window that no longer exists.
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u) << code;
    pm::testing::AdvanceClock(1000);
  }
}

}  // namespace
