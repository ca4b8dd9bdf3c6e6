// List and combo box entries in the list blocks of a loaded tree, with no control attached.
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "lpx/listbox.h"
#include "lpx/memory.h"

namespace dialogtest {
namespace {

// Looks straight into the list block beside the public calls, so that capacity, stored states and
// the control handle can be checked too. The accessors suit only list and combo box objects, since
// the block of other objects holds something else.
class ListBlock : public DialogTest {
 protected:
  LpxListBlock* list(int16_t n = kList) const { return object(n)->block.list; }
  // Every entry as "text:state".
  std::vector<std::string> entries(int16_t n = kList) const {
    std::vector<std::string> out;
    for (int16_t i = 0; i < list(n)->count; ++i) {
      // Needs a real string for each entry. One inserted with a null text therefore has to be
      // stored as an empty text and appears as ":0".
      out.push_back(std::string(list(n)->entries[i].text) + ":" +
                    std::to_string(list(n)->entries[i].state));
    }
    return out;
  }
  void fill(int16_t n, std::initializer_list<const char*> texts) {
    // A failed assertion leaves only this helper, not the test that called it.
    for (const char* t : texts) ASSERT_GE(L_Add_At_List(tree(), n, t, 0), 0);
  }
};

TEST_F(ListBlock, InitGrowsInStepsOfSixteen) {
  ASSERT_EQ(L_Init_Listbox(tree(), kList, 25, 77), 0);
  EXPECT_EQ(list()->capacity, 25);
  EXPECT_EQ(list()->value, 77);
  for (int i = 0; i < 30; ++i) {
    std::string name = std::to_string(i);
    name.insert(name.begin(), 'e');
    ASSERT_EQ(L_Add_At_List(tree(), kList, name.c_str(), 0), i);
    // The first 25 entries fit the initial capacity. The 26th, with i at 25, finds the list full
    // and adds 16, giving 41, which lasts for the remaining ones.
    EXPECT_EQ(list()->capacity, i < 25 ? 25 : 41) << "after entry " << i + 1;
  }
  EXPECT_EQ(L_Get_Element_Number(tree(), kList), 30);
  char buffer[8];
  L_Get_Element_Text(tree(), kList, 29, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), "e29");
  // Without an initial capacity the first add makes room for 16.
  ASSERT_EQ(L_Init_Listbox(tree(), kCombo, 0, 0), 0);
  EXPECT_EQ(list(kCombo)->capacity, 0);
  ASSERT_EQ(L_Add_At_List(tree(), kCombo, "x", 1), 0);
  EXPECT_EQ(list(kCombo)->capacity, 16);
}

TEST_F(ListBlock, InitEmptiesTheListAndKeepsTheControl) {
  fill(kList, {"a", "b"});
  // An invented handle, there only to show that initialising again leaves the field alone while
  // count and selection go back to 0.
  list()->control = 4711;
  list()->comboSelection = 3;
  ASSERT_EQ(L_Init_Listbox(tree(), kList, 4, 2), 0);
  EXPECT_EQ(list()->count, 0);
  EXPECT_EQ(list()->capacity, 4);
  EXPECT_EQ(list()->control, 4711u);
  EXPECT_EQ(list()->comboSelection, 0);
  list()->control = 0;  // no such window: keep the later operations off it
  ASSERT_EQ(L_Exit_Listbox(tree(), kList), 0);
  EXPECT_EQ(list()->entries, nullptr);
  EXPECT_EQ(list()->capacity, 0);
  EXPECT_EQ(list()->value, 0);
}

TEST_F(ListBlock, InsertDeleteAndReplace) {
  L_Init_Listbox(tree(), kList, 0, 0);
  fill(kList, {"b", "c", "d"});
  // The result is the index of the last entry after the insertion, not the place of the new one:
  // four entries give 3.
  EXPECT_EQ(L_Insert_Element(tree(), kList, 0, "a", 1), 3);
  EXPECT_EQ(entries(), (std::vector<std::string>{"a:1", "b:0", "c:0", "d:0"}));
  // A position equal to the count is allowed and appends.
  EXPECT_EQ(L_Insert_Element(tree(), kList, 4, "e", 0), 4);
  EXPECT_EQ(L_Insert_Element(tree(), kList, 2, nullptr, 0), 5);
  EXPECT_EQ(entries(), (std::vector<std::string>{"a:1", "b:0", ":0", "c:0", "d:0", "e:0"}));
  // Six entries are present, so position 7 would leave a gap and is refused.
  EXPECT_EQ(L_Insert_Element(tree(), kList, 7, "far", 0), -1);
  EXPECT_EQ(L_Insert_Element(tree(), kList, -1, "neg", 0), -1);

  // Deleting returns the count from before the deletion, so six entries give 6, then 5, then 4.
  EXPECT_EQ(L_Delete_Element(tree(), kList, 2), 6);
  EXPECT_EQ(L_Delete_Element(tree(), kList, 0), 5);
  EXPECT_EQ(L_Delete_Element(tree(), kList, 3), 4);
  EXPECT_EQ(entries(), (std::vector<std::string>{"b:0", "c:0", "d:0"}));
  // Unlike inserting, deleting needs an existing entry: with three left, position 3 is refused.
  EXPECT_EQ(L_Delete_Element(tree(), kList, 3), -1);

  // The new text is longer than the old one, so the entry needs new room; its state and its
  // neighbours stay as they were.
  EXPECT_EQ(L_Set_Element_Text(tree(), kList, 1, "Cäsar"), 0);
  EXPECT_EQ(entries(), (std::vector<std::string>{"b:0", "Cäsar:0", "d:0"}));
  EXPECT_EQ(L_Set_Element_Text(tree(), kList, 3, "x"), -1);

  ASSERT_EQ(L_Delete_List(tree(), kList), 0);
  EXPECT_EQ(list()->count, 0);
  EXPECT_EQ(list()->capacity, 0);
  // Deleting the list gave up its capacity, yet it can be filled again without another
  // initialisation.
  EXPECT_EQ(L_Add_At_List(tree(), kList, "again", 0), 0);
}

TEST_F(ListBlock, ElementTextAndLength) {
  L_Init_Listbox(tree(), kList, 0, 0);
  fill(kList, {"eins", "zwei"});
  struct Case { int16_t position, size, result; std::string bytes; };
  const Case cases[] = {
      {0, 8, 0, std::string("eins\0\0\0\0", 8)},  // padded with zero bytes
      {1, 4, 0, "zwei"},                           // exactly size characters: no zero
      {1, 2, 0, "zw"},
      {-1, 6, -1, std::string(6, '\0')},           // nothing selected: the empty text
      {2, 6, -1, std::string(6, '\0')},
  };
  for (const Case& c : cases) {
    char buffer[9];
    // One byte more than the largest size of 8. The byte just after the given size must still be
    // X, which proves that nothing is written beyond it.
    std::memset(buffer, 'X', sizeof buffer);
    EXPECT_EQ(L_Get_Element_Text(tree(), kList, c.position, buffer, c.size), c.result);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(c.size)), c.bytes) << c.position;
    EXPECT_EQ(buffer[c.size], 'X') << "wrote beyond size";
  }
  EXPECT_EQ(L_Get_Element_Len(tree(), kList, 0), 4);
  // Position -1 stands for the selected entry. None is selected yet, so the length is 0, as for a
  // position out of range.
  EXPECT_EQ(L_Get_Element_Len(tree(), kList, -1), 0);
  L_Set_Element_State(tree(), kList, 1, 1);
  // After entry 1 is selected, -1 leads to "zwei" and its four characters.
  EXPECT_EQ(L_Get_Element_Len(tree(), kList, -1), 4);
  char buffer[8];
  EXPECT_EQ(L_Get_Element_Text(tree(), kList, -1, buffer, sizeof buffer), 0);
  EXPECT_EQ(std::string(buffer), "zwei");
  EXPECT_EQ(L_Get_Element_Len(tree(), kList, 9), 0);
}

TEST_F(ListBlock, SelectionIteration) {
  L_Init_Listbox(tree(), kList, 0, 0);
  // Entries 1, 3 and 4 are selected, with gaps before and between them, so the search has to skip
  // some.
  for (int16_t state : {0, 1, 0, 1, 1}) L_Add_At_List(tree(), kList, "x", state);
  EXPECT_EQ(L_Get_Sel_Element(tree(), kList), 1);
  // Continues after the entry found last, so the position is remembered between calls.
  EXPECT_EQ(L_Get_Next_Sel_Element(tree(), kList), 3);
  EXPECT_EQ(L_Get_Next_Sel_Element(tree(), kList), 4);
  EXPECT_EQ(L_Get_Next_Sel_Element(tree(), kList), -1);
  // Begins again at the front, even after the iteration has run to its end.
  EXPECT_EQ(L_Get_Sel_Element(tree(), kList), 1);
  EXPECT_EQ(L_Get_Element_State(tree(), kList, 3), 1);
  EXPECT_EQ(L_Get_Element_State(tree(), kList, 2), 0);
  // A position past the end reads as not selected, with no separate error value.
  EXPECT_EQ(L_Get_Element_State(tree(), kList, 5), 0);

  ASSERT_EQ(L_Deselect_List(tree(), kList), 0);
  EXPECT_EQ(L_Get_Sel_Element(tree(), kList), -1);
  ASSERT_EQ(L_Select_List(tree(), kList), 0);
  for (int16_t i = 0; i < 5; ++i) EXPECT_EQ(L_Get_Element_State(tree(), kList, i), 1);
}

TEST_F(ListBlock, ListBoxAndComboBoxStates) {
  L_Init_Listbox(tree(), kList, 0, 0);
  L_Init_Listbox(tree(), kCombo, 0, 0);
  fill(kList, {"a", "b", "c"});
  fill(kCombo, {"a", "b", "c"});
  // A list box keeps every state it is given.
  L_Set_Element_State(tree(), kList, 0, 1);
  // The 5 is kept as it is and not reduced to 1, and entry 2 is untouched when entry 0 is reset.
  L_Set_Element_State(tree(), kList, 2, 5);
  L_Set_Element_State(tree(), kList, 0, 0);
  EXPECT_EQ(entries(kList), (std::vector<std::string>{"a:0", "b:0", "c:5"}));
  // A combo box has one chosen entry; state 0 changes nothing.
  L_Set_Element_State(tree(), kCombo, 0, 1);
  L_Set_Element_State(tree(), kCombo, 2, 1);
  L_Set_Element_State(tree(), kCombo, 2, 0);
  // Choosing entry 2 cleared entry 0. The later state 0 for entry 2 did not undo the choice, so a
  // combo box entry is only deselected by choosing another.
  EXPECT_EQ(entries(kCombo), (std::vector<std::string>{"a:0", "b:0", "c:1"}));
  EXPECT_EQ(L_Set_Element_State(tree(), kCombo, 3, 1), -1);
}

TEST_F(ListBlock, FillComboboxReplacesTheList) {
  L_Init_Listbox(tree(), kCombo, 0, 0);
  fill(kCombo, {"alt"});
  const char* texts[] = {"rot", "grün", "blau"};
  // Returns the new number of entries. The old entry is gone, and the last argument is the index
  // of the chosen one.
  EXPECT_EQ(L_Fill_Combobox(tree(), kCombo, 3, texts, 1), 3);
  EXPECT_EQ(entries(kCombo), (std::vector<std::string>{"rot:0", "grün:1", "blau:0"}));
  EXPECT_EQ(list(kCombo)->comboSelection, 1);
  EXPECT_EQ(L_Fill_Combobox(tree(), kCombo, 2, texts, -1), 2);
  EXPECT_EQ(entries(kCombo), (std::vector<std::string>{"rot:0", "grün:0"}));
  // With -1 no entry has its state set, but the stored selection is 0, not -1. The entry states
  // are what tells "none" from "the first".
  EXPECT_EQ(list(kCombo)->comboSelection, 0);
  // An empty list needs no text array, so null is accepted with a count of 0.
  EXPECT_EQ(L_Fill_Combobox(tree(), kCombo, 0, nullptr, -1), 0);
  EXPECT_EQ(list(kCombo)->count, 0);
}

TEST_F(ListBlock, MultipleSelectionFlagAndExitElement) {
  EXPECT_EQ(L_Is_Listbox_Multiselected(tree(), kList), 1);
  EXPECT_EQ(L_Is_Listbox_Multiselected(tree(), kCombo), 0);
  ASSERT_EQ(L_Set_Listbox_Multiselected(tree(), kList, 0), 0);
  EXPECT_EQ(L_Is_Listbox_Multiselected(tree(), kList), 0);
  L_Set_Listbox_Multiselected(tree(), kList, 1);
  // Compares all the flags, so switching the one off and on must not have touched another.
  EXPECT_EQ(object(kList)->flags, LPX_OF_MULTIPLE);

  EXPECT_EQ(L_Get_Exit_Element(tree(), kList), -1);
  Li_Set_Exit_Element(4);
  // The exit element is kept outside any tree: it was set without naming one and is read here with
  // a null tree.
  EXPECT_EQ(L_Get_Exit_Element(nullptr, 0), 4);
  // Without a control nothing is visible and there is nothing to scroll.
  EXPECT_EQ(L_Get_Listbox_Visible_Entries(tree(), kList), 0);
}

TEST_F(ListBlock, ObjectsThatAreNoListsAreRefused) {
  // Besides three objects of other kinds the list holds the numbers just below and just above the
  // valid range.
  for (int16_t n : std::initializer_list<int16_t>{kOk, kEdit, kFrame, -1, kObjectCount}) {
    EXPECT_EQ(L_Init_Listbox(tree(), n, 4, 0), -1) << n;
    EXPECT_EQ(L_Add_At_List(tree(), n, "x", 0), -1) << n;
    // The count has no error value; an object that is no list looks like an empty one.
    EXPECT_EQ(L_Get_Element_Number(tree(), n), 0) << n;
    EXPECT_EQ(L_Set_Listbox_Multiselected(tree(), n, 1), -1) << n;
  }
  EXPECT_EQ(L_Get_Sel_Element(nullptr, kList), -1);
  // The edit field's text block was not taken for a list block.
  EXPECT_EQ(text(kEdit), "Hans");
}

TEST_F(ListBlock, AListThatCannotGrowStaysAsItWas) {
  // An entry array the memory manager refuses to resize stands in for a shortage of memory.
  char a[] = "a", b[] = "b";
  // These entries live on the stack and not in the toolkit's memory. The block is emptied before
  // the test ends, so that the tear-down does not meet a pointer to an array that is gone.
  LpxListEntry foreign[2] = {{a, 0}, {b, 1}};
  *list() = LpxListBlock{};
  list()->entries = foreign;
  // Capacity equal to the count makes the list full, so both adding and inserting have to try to
  // grow it.
  list()->capacity = 2;
  list()->count = 2;
  EXPECT_EQ(L_Add_At_List(tree(), kList, "c", 0), -1);
  EXPECT_EQ(L_Insert_Element(tree(), kList, 0, "c", 0), -1);
  // The old array is still in use: a failed attempt must not lose the entries or raise the
  // capacity.
  EXPECT_EQ(list()->entries, foreign);
  EXPECT_EQ(list()->capacity, 2);
  EXPECT_EQ(entries(), (std::vector<std::string>{"a:0", "b:1"}));
  *list() = LpxListBlock{};
}

TEST_F(ListBlock, ResizeGrowsOnlyAFullList) {
  LpxListBlock block{};
  // An empty block counts as full, since count and capacity are both 0, and gets its first 16
  // places.
  ASSERT_EQ(Li_resize_listbox(instance_, &block), 1);
  EXPECT_EQ(block.capacity, 16);
  // The count is set by hand to steer the decision. At 15 one place is free and nothing changes;
  // at 16 the list is full and grows to 32.
  block.count = 15;
  ASSERT_EQ(Li_resize_listbox(instance_, &block), 1);
  EXPECT_EQ(block.capacity, 16);
  block.count = 16;
  ASSERT_EQ(Li_resize_listbox(instance_, &block), 1);
  EXPECT_EQ(block.capacity, 32);
  EXPECT_EQ(Li_resize_listbox(instance_, nullptr), 0);
  block.count = 0;
  // This block belongs to no tree, so no tear-down would release its array.
  L_Free(block.entries);
}

}  // namespace
}  // namespace dialogtest
