// List and combo box entries mirrored into real list controls on the headless screen, and the
// user's selection read back.
#include <string>
#include <vector>

#include "dialogs/showing_fixture.h"
#include "lpx/listbox.h"
#include "pm/combobox.h"
#include "pm/listbox.h"

namespace dialogtest {
namespace {

using namespace pm;

// Both lists are set up on the tree with no entries and no control, so a test has to call attach()
// before a list operation can reach a window. items() asks the control and not the tree, which is
// why comparing its result shows what was mirrored, and why it can differ from the L_Get_
// functions until a read-back.
class ListControls : public ShowingTest {
 protected:
  void SetUp() override {
    ShowingTest::SetUp();
    L_Init_Listbox(tree(), kList, 0, 0);
    L_Init_Listbox(tree(), kCombo, 0, 0);
  }
  // The control's items; a selected one is marked with "*".
  std::vector<std::string> items(int16_t n) const {
    std::vector<std::string> out;
    const HWND c = control(n);
    const SHORT count = SHORT1FROMMR(WinSendMsg(c, LM_QUERYITEMCOUNT, 0, 0));
    for (SHORT i = 0; i < count; ++i) {
      // Starts as an empty string, so an item whose text is not delivered shows up as "" in the
      // comparison. The size in the message includes the terminating zero, which leaves 63
      // characters of text.
      char buffer[64] = "";
      WinSendMsg(c, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buffer), MPFROMP(buffer));
      // The query answers with an item number, so item i is marked only when the answer is i
      // itself. In a control with a single choice the answer is the same for each i and matches
      // once.
      const bool selected = SHORT1FROMMR(WinSendMsg(c, LM_QUERYSELECTION, MPFROMSHORT(i), 0)) == i;
      out.push_back(std::string(selected ? "*" : "") + buffer);
    }
    return out;
  }
  // ASSERT_EQ in a void helper returns from the helper only: after a failed attach the test body
  // still runs on, with the failure recorded.
  void attach(int16_t n) { ASSERT_EQ(Li_set_list_control(tree(), n, control(n)), 0); }
};

TEST_F(ListControls, AttachingFillsTheControlFromTheList) {
  L_Add_At_List(tree(), kList, "eins", 0);
  L_Add_At_List(tree(), kList, "zwei", 1);
  // The last argument is the entry's state, and kList accepts several selected entries at once:
  // "zwei" and "drei" both keep their mark.
  L_Add_At_List(tree(), kList, "drei", 1);
  EXPECT_TRUE(items(kList).empty()) << "no control attached yet";
  attach(kList);
  EXPECT_EQ(items(kList), (std::vector<std::string>{"eins", "*zwei", "*drei"}));
  // Attaching again does not double the items.
  attach(kList);
  // The second attach has to empty the control before filling it; otherwise the count would be 6.
  EXPECT_EQ(items(kList).size(), 3u);
}

TEST_F(ListControls, ListOperationsAreMirrored) {
  attach(kList);
  L_Add_At_List(tree(), kList, "b", 0);
  L_Add_At_List(tree(), kList, "d", 1);
  L_Insert_Element(tree(), kList, 0, "a", 1);
  // Positions count the entries present at that moment. After "a" went in at 0 the list is a, b,
  // d, so inserting at 2 puts "c" before "d".
  L_Insert_Element(tree(), kList, 2, "c", 0);
  EXPECT_EQ(items(kList), (std::vector<std::string>{"*a", "b", "c", "*d"}));
  L_Set_Element_Text(tree(), kList, 1, "B");
  // Removing "c" at 2 moves "d" from 3 to 2, and its selection has to move with it.
  L_Delete_Element(tree(), kList, 2);
  EXPECT_EQ(items(kList), (std::vector<std::string>{"*a", "B", "*d"}));
  L_Set_Element_State(tree(), kList, 0, 0);
  L_Set_Element_State(tree(), kList, 1, 1);
  EXPECT_EQ(items(kList), (std::vector<std::string>{"a", "*B", "*d"}));
  L_Select_List(tree(), kList);
  EXPECT_EQ(items(kList), (std::vector<std::string>{"*a", "*B", "*d"}));
  L_Deselect_List(tree(), kList);
  EXPECT_EQ(items(kList), (std::vector<std::string>{"a", "B", "d"}));
  L_Delete_List(tree(), kList);
  EXPECT_TRUE(items(kList).empty());
}

TEST_F(ListControls, ADetachedControlIsLeftAlone) {
  attach(kList);
  L_Add_At_List(tree(), kList, "a", 0);
  // A null handle detaches. The window itself still exists, so items() can go on asking it.
  ASSERT_EQ(Li_set_list_control(tree(), kList, 0), 0);
  L_Add_At_List(tree(), kList, "b", 0);
  EXPECT_EQ(items(kList), (std::vector<std::string>{"a"}));
  // The entries outlive the control: a new one is filled with all of them.
  attach(kList);
  EXPECT_EQ(items(kList), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ListControls, ComboBoxTextsAndChoice) {
  const char* texts[] = {"rot", "grün", "blau"};
  attach(kCombo);
  // Returns the number of entries filled in; the last argument is the index of the entry to
  // select, here "blau".
  ASSERT_EQ(L_Fill_Combobox(tree(), kCombo, 3, texts, 2), 3);
  EXPECT_EQ(items(kCombo), (std::vector<std::string>{"rot", "grün", "*blau"}));
  // A combo box has one choice, so selecting entry 0 takes the mark from entry 2 without a
  // separate call.
  L_Set_Element_State(tree(), kCombo, 0, 1);
  EXPECT_EQ(items(kCombo), (std::vector<std::string>{"*rot", "grün", "blau"}));
  // Entry 1 is not the chosen one; clearing its state must not disturb the choice of entry 0.
  L_Set_Element_State(tree(), kCombo, 1, 0);
  EXPECT_EQ(items(kCombo), (std::vector<std::string>{"*rot", "grün", "blau"}));
  // A combo box control keeps its old text.
  L_Set_Element_Text(tree(), kCombo, 1, "gelb");
  EXPECT_EQ(items(kCombo)[1], "grün");
  char buffer[8];
  L_Get_Element_Text(tree(), kCombo, 1, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), "gelb");
}

TEST_F(ListControls, FillingAComboBoxSizesItsDropDown) {
  SWP before{};
  WinQueryWindowPos(control(kCombo), &before);
  const char* texts[] = {"a", "b", "c", "d", "e"};
  attach(kCombo);
  ASSERT_EQ(L_Fill_Combobox(tree(), kCombo, 5, texts, -1), 5);
  // The list part is opened first, so that the window position read next includes the dropped-down
  // list.
  WinSendMsg(control(kCombo), CBM_SHOWLIST, MPFROMLONG(TRUE), 0);
  SWP open{};
  WinQueryWindowPos(control(kCombo), &open);
  // Five entries of 16 pixels and a fixed 24 give 104.
  EXPECT_EQ(open.cy, 5 * 16 + 24);
  // Window positions count y from the bottom, so y + cy is the top edge. A taller window keeps its
  // top only if y goes down by the same amount.
  EXPECT_EQ(open.y + open.cy, before.y + before.cy) << "the top edge stays";
  EXPECT_EQ(open.cx, before.cx);
}

TEST_F(ListControls, ReadBackKeepsTheFirstSelectedItem) {
  for (const char* t : {"a", "b", "c", "d"}) L_Add_At_List(tree(), kList, t, 0);
  attach(kList);
  // Items are 16 pixels high from just inside the top edge of the 64-pixel list box.
  clickIn(kList, 20, 64 - 16 - 8);  // item 1
  // Two quick clicks could be taken for a double click, so the clock is moved on between them.
  pm::testing::AdvanceClock(1000);  // not a double click
  clickIn(kList, 20, 64 - 32 - 8);  // item 2
  ASSERT_EQ(items(kList), (std::vector<std::string>{"a", "*b", "*c", "d"}));
  EXPECT_EQ(L_Get_Sel_Element(tree(), kList), -1) << "the tree changes only on read-back";
  Li_read_back_dialog(dialog_, tree());
  // The control has items 1 and 2 selected, but the read-back stores only the first. The next line
  // makes sure that no second selected entry follows in the tree.
  EXPECT_EQ(L_Get_Sel_Element(tree(), kList), 1);
  EXPECT_EQ(L_Get_Next_Sel_Element(tree(), kList), -1);
}

TEST_F(ListControls, ReadBackOfAComboBoxChoiceOfTheFirstItem) {
  const char* texts[] = {"rot", "grün", "blau"};
  attach(kCombo);
  L_Fill_Combobox(tree(), kCombo, 3, texts, 2);
  // Changes the control only; until the read-back the tree still has entry 2 selected. Index 0 is
  // the edge case here, as it must count as a choice and not as "nothing selected".
  WinSendMsg(control(kCombo), LM_SELECTITEM, MPFROMSHORT(0), MPFROMLONG(TRUE));
  ASSERT_EQ(Li_read_back_list(tree(), kCombo), 0);
  EXPECT_EQ(L_Get_Element_State(tree(), kCombo, 0), 1);
  EXPECT_EQ(L_Get_Element_State(tree(), kCombo, 2), 0);
}

TEST_F(ListControls, VisibleEntriesAndTheFirstEntryShown) {
  attach(kList);
  EXPECT_EQ(L_Get_Listbox_Visible_Entries(tree(), kList), 64 / 16);
  // Gives the entries the indices 0 to 19, so 7 is a valid start and 20 is the first one refused.
  for (int i = 0; i < 20; ++i) L_Add_At_List(tree(), kList, "x", 0);
  ASSERT_EQ(L_Set_Listbox_Start(tree(), kList, 7), 0);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(control(kList), LM_QUERYTOPINDEX, 0, 0)), 7);
  EXPECT_EQ(L_Set_Listbox_Start(tree(), kList, 20), -1);
}

}  // namespace
}  // namespace dialogtest
