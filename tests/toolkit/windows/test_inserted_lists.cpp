// List operations on inserted list boxes and combo boxes, their refusal for other controls,
// and the exit element of a window's first dialog.
#include <string>

#include "lpx/listbox.h"
#include "lpx/window_controls.h"
#include "pm/listbox.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

// Each test starts with one freshly opened plain window, inserts its own controls and addresses
// them by window number and control id. List positions count from 0. window_ stays -1 until SetUp
// has opened the window.
class InsertedLists : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    window_ = OpenPlain(40, 30, 400, 300);
  }
  // The buffer starts zeroed, so a call that writes nothing gives an empty string. The result code
  // is dropped, so refusals have to be checked on the call itself.
  std::string Item(int16_t id, int16_t position) const {
    char buffer[32] = {};
    L_WND_Get_Element_Text(window_, id, position, sizeof buffer, buffer);
    return buffer;
  }
  int16_t window_ = -1;
};

TEST_F(InsertedLists, ListAndComboBoxesTakeTheListOperations) {
  // Both controls exist before the loop, so the same steps run on each and must give the same
  // numbers.
  const int16_t list = L_InsertControl(window_, LPX_CTL_LISTBOX, 0, 10, 10, 150, 100, nullptr);
  const int16_t combo = L_InsertControl(window_, LPX_CTL_COMBOBOX, 0, 200, 10, 150, 100, nullptr);
  for (int16_t id : {list, combo}) {
    SCOPED_TRACE(id == list ? "list box" : "combo box");
    // The last argument selects the new item when it is 1, and the result is the item's position.
    // "drei" comes back as 2, so items are appended and not sorted, and being added with 0 it
    // leaves "zwei" selected.
    EXPECT_EQ(L_WND_Add_At_List(window_, id, "eins", 0), 0);
    EXPECT_EQ(L_WND_Add_At_List(window_, id, "zwei", 1), 1);
    EXPECT_EQ(L_WND_Add_At_List(window_, id, "drei", 0), 2);
    EXPECT_EQ(L_WND_Get_Sel_Element(window_, id), 1);
    EXPECT_EQ(L_WND_Get_Element_State(window_, id, 1), 1);
    EXPECT_EQ(L_WND_Get_Element_State(window_, id, 0), 0);
    // Inserted in front: the selection moves along with its item.
    EXPECT_EQ(L_WND_Insert_Element(window_, id, 0, "null", 0), 0);
    // The list now reads null, eins, zwei, drei, so the selected "zwei" has gone from position 1
    // to 2.
    EXPECT_EQ(L_WND_Get_Element_Number(window_, id), 4);
    EXPECT_EQ(L_WND_Get_Sel_Element(window_, id), 2);
    EXPECT_EQ(Item(id, 2), "zwei");
    EXPECT_EQ(L_WND_Get_Element_Len(window_, id, 0), 4);
    // Selecting position 3 takes the selection away from position 2: one item is selected at a
    // time.
    EXPECT_EQ(L_WND_Set_Element_State(window_, id, 3, 1), 1);
    EXPECT_EQ(L_WND_Get_Sel_Element(window_, id), 3);
    // The result is the number of items left, 4 - 1 = 3, not the deleted position.
    EXPECT_EQ(L_WND_Delete_Element(window_, id, 0), 3);
    EXPECT_EQ(Item(id, 0), "eins");
    EXPECT_EQ(L_WND_Set_List_State(window_, id, 0, 1), 0);
    EXPECT_EQ(L_WND_Delete_List(window_, id), 1);
    EXPECT_EQ(L_WND_Get_Element_Number(window_, id), 0);
    // "drei" was still selected when the list was emptied; the selection goes with the items.
    EXPECT_EQ(L_WND_Get_Sel_Element(window_, id), LIT_NONE);
  }
  // A combo box shows its chosen item as its text.
  L_WND_Add_At_List(window_, combo, "rot", 0);
  // The loop left the combo box empty, so "rot" is item 0 and "blau" item 1. Only "blau" is added
  // with the select flag, which makes it the text shown.
  L_WND_Add_At_List(window_, combo, "blau", 1);
  char text[16] = {};
  L_WND_Get_Control_Text(window_, combo, text, sizeof text);
  EXPECT_STREQ(text, "blau");
}

// Other controls and unknown ids refuse the list operations with -1 (the state query with 0).
TEST_F(InsertedLists, OtherControlsRefuseThem) {
  const int16_t button = L_InsertControl(window_, LPX_CTL_BUTTON, 0, 10, 10, 80, 24, "Los");
  const int16_t check = L_InsertControl(window_, LPX_CTL_CHECK, 0, 10, 40, 80, 24, "Wahl");
  // The "x" is a marker: a refused text query must leave the caller's buffer as it was, which is
  // checked after the loop.
  char buffer[8] = "x";
  // The window holds only two controls, so 9 stands for an id that was not given out. The
  // int16_t{9} keeps the braced list to one type, which the loop needs to deduce it.
  for (int16_t id : {button, check, int16_t{9}}) {
    EXPECT_EQ(L_WND_Add_At_List(window_, id, "a", 1), -1) << id;
    EXPECT_EQ(L_WND_Insert_Element(window_, id, 0, "a", 1), -1);
    EXPECT_EQ(L_WND_Delete_Element(window_, id, 0), -1);
    EXPECT_EQ(L_WND_Set_Element_State(window_, id, 0, 1), -1);
    EXPECT_EQ(L_WND_Get_Element_State(window_, id, 0), 0);
    EXPECT_EQ(L_WND_Get_Element_Text(window_, id, 0, sizeof buffer, buffer), -1);
    EXPECT_EQ(L_WND_Get_Element_Len(window_, id, 0), -1);
    EXPECT_EQ(L_WND_Get_Sel_Element(window_, id), -1);
    EXPECT_EQ(L_WND_Get_Element_Number(window_, id), -1);
    EXPECT_EQ(L_WND_Delete_List(window_, id), -1);
  }
  EXPECT_STREQ(buffer, "x");
  // The button's text was not touched by a list message.
  EXPECT_EQ(L_WND_Get_Control_Textlen(window_, button), 3);
}

TEST_F(InsertedLists, ExitElementComesFromTheFirstDialog) {
  // Without an attached dialog there is no exit element to report.
  EXPECT_EQ(L_WND_Get_Exit_Element(window_, 0), -1);
  ASSERT_NE(L_Add_Wind_Dial(window_, tree(kToolBar), LPX_ATTACH_TOP, nullptr, 0), -1);
  Li_Set_Exit_Element(3);
  EXPECT_EQ(L_WND_Get_Exit_Element(window_, 0), 3);
  // An invalid window number gives -1 even while element 3 is set.
  EXPECT_EQ(L_WND_Get_Exit_Element(-1, 0), -1);
  // The setter takes no window, so the value is put back to -1 to keep it from reaching later
  // tests.
  Li_Set_Exit_Element(-1);
}

}  // namespace
}  // namespace wintest
