// Scrolling the list box: the top index, the scroll bar that appears when the items do not fit,
// and the rows the screen shows.
#include "listbox_fixture.h"

#include "pm/frame.h"

using namespace pm;
using namespace listtest;

namespace {

// Checks how the top index follows the wheel, keys, selection, scroll bar, deletions and resizing,
// and that the bar and the visible rows agree with it. SetUp makes an empty list and twenty names;
// each test fills the list itself. With five rows in view and twenty items the top can be 15 at
// most. ItemInRow reads the screen by clicking, so it changes the selection.
class ListScroll : public ListTest {
 protected:
  void SetUp() override {
    // 84 pixels high: five rows inside the frame.
    list = Make(WC_LISTBOX, 0, 20, 20, 150, 84);
    for (int i = 0; i < 20; ++i) names.push_back("Item " + std::to_string(i));
  }
  SHORT Top() { return SHORT1FROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, 0, 0)); }
  HWND Bar() { return WinQueryWindow(list, QW_TOP); }
  // Which item the first row shows, found by clicking it.
  int ItemInRow(int row) {
    // Without this, two calls for one row could pass for a double click.
    pm::testing::AdvanceClock(1000);
    ClickAt(RowPoint(list, row));
    const auto sel = Selected(list);
    return sel.empty() ? -1 : sel.front();
  }
  HWND list = 0;
  std::vector<std::string> names;
};

TEST_F(ListScroll, TheBarAppearsOnlyWhenTheItemsDoNotFit) {
  ASSERT_NE(Bar(), 0u);
  EXPECT_FALSE(WinIsWindowVisible(Bar()));
  Fill(list, {names.begin(), names.begin() + 5});
  EXPECT_FALSE(WinIsWindowVisible(Bar()));
  // x 145 lies where the bar would stand, so white there shows that a hidden bar takes no room.
  EXPECT_EQ(Pixel(RowPoint(list, 2, 145)), kWhite) << "rows reach the frame";
  Fill(list, {"one more"});
  EXPECT_TRUE(WinIsWindowVisible(Bar()));
  SWP bar;
  WinQueryWindowPos(Bar(), &bar);
  EXPECT_EQ(bar.x + bar.cx, 150 - 2);
  EXPECT_EQ(bar.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
  EXPECT_EQ(bar.cy, 80);
  WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(0), 0);
  Pump();
  EXPECT_FALSE(WinIsWindowVisible(Bar()));
}

TEST_F(ListScroll, TheWheelOverTheListScrollsItsRows) {
  Fill(list, names);
  const POINTL p = RowPoint(list, 2);
  // Turns add up at three rows a notch: 0 to 3, then 9; five more would give 24 but stop at 15.
  const struct {
    int notches;
    SHORT top;
  } turns[] = {{1, 3}, {2, 9}, {5, 15}, {-1, 12}, {-10, 0}};
  for (const auto& t : turns) {
    pm::testing::Wheel(p.x, p.y, t.notches);
    Pump();
    EXPECT_EQ(Top(), t.top) << t.notches;
  }
  EXPECT_TRUE(Selected(list).empty()) << "the wheel selects nothing";
}

TEST_F(ListScroll, SetTopIndexScrollsAsFarAsTheListAllows) {
  Fill(list, names);
  EXPECT_EQ(Top(), 0);
  const std::vector<std::pair<SHORT, SHORT>> cases = {{10, 10}, {18, 15}, {0, 0}, {15, 15}};
  for (auto [want, top] : cases) {
    EXPECT_EQ(WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(want), 0), static_cast<MRESULT>(TRUE));
    Pump();
    EXPECT_EQ(Top(), top) << want;
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(Bar(), SBM_QUERYPOS, 0, 0)), top) << want;
  }
  // 20 is one past the last index and is refused; 18 above is an item, so it is accepted but held
  // at 15.
  EXPECT_EQ(WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(20), 0), static_cast<MRESULT>(FALSE));
  EXPECT_EQ(Top(), 15);
  WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(7), 0);
  Pump();
  EXPECT_EQ(ItemInRow(0), 7);
  EXPECT_EQ(ItemInRow(4), 11);
}

TEST_F(ListScroll, SelectingAnItemScrollsItIntoView) {
  Fill(list, names);
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(12), MPFROMLONG(TRUE));
  // Scrolls no further than needed: 12 becomes the bottom row (12 - 4 = 8), while 3 lies above the
  // view and becomes the top row.
  EXPECT_EQ(Top(), 8);
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(3), MPFROMLONG(TRUE));
  EXPECT_EQ(Top(), 3);
}

TEST_F(ListScroll, KeysScrollWithTheCursor) {
  Fill(list, names);
  WinSetFocus(HWND_DESKTOP, list);
  Key("end");
  EXPECT_EQ(Top(), 15);
  Key("home");
  EXPECT_EQ(Top(), 0);
  Key("pgdn");
  // pgdn stops at the bottom row in view, so only the next down moves the top.
  EXPECT_EQ(Selected(list), (std::vector<int>{4}));
  EXPECT_EQ(Top(), 0);
  Key("down");
  EXPECT_EQ(Top(), 1);
}

TEST_F(ListScroll, TheBarScrollsTheRowsAndTheOwnerIsTold) {
  Fill(list, names);
  ClearNotes();
  SWP bar;
  WinQueryWindowPos(Bar(), &bar);
  // Eight pixels above the bar's lower end is the down arrow, worth one row; the shaft click
  // further on moves five.
  const POINTL down = ScreenPoint(list, bar.x + 8, bar.y + 8);
  ClickAt(down);
  EXPECT_EQ(Top(), 1);
  pm::testing::AdvanceClock(1000);
  ClickAt(ScreenPoint(list, bar.x + 8, bar.y + bar.cy / 2 - 10));  // the shaft below the thumb
  EXPECT_EQ(Top(), 6);
  EXPECT_EQ(ItemInRow(0), 6);
  int scrolls = 0;
  for (const Note& n : Notes()) scrolls += n.code == LN_SCROLL;
  EXPECT_EQ(scrolls, 2);
}

TEST_F(ListScroll, DeletingItemsPullsTheTopBack) {
  Fill(list, names);
  WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(15), 0);
  for (int i = 0; i < 5; ++i) WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(0), 0);
  Pump();
  // Fifteen items are left, so the top can be 10 at most.
  EXPECT_EQ(Top(), 10);
  WinSendMsg(list, LM_DELETEALL, 0, 0);
  Fill(list, {"a"});
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(ItemInRow(0), 0);
}

TEST_F(ListScroll, ResizingShowsMoreRows) {
  Fill(list, names);
  WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(15), 0);
  // Twenty rows of 16 plus the frame: everything fits, so the top must fall from 15 to 0.
  WinSetWindowPos(list, 0, 0, 0, 150, 2 + 20 * 16 + 2, SWP_SIZE);
  Pump();
  EXPECT_EQ(Top(), 0);
  EXPECT_FALSE(WinIsWindowVisible(Bar()));
}

}  // namespace
