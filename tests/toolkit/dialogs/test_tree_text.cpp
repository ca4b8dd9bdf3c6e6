// Texts and numbers of objects, the edit limit, the dialog's name and callback, and the list of
// showings, on the tree alone.
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"

namespace dialogtest {
namespace {

using TreeText = DialogTest;

TEST_F(TreeText, TextPointersByType) {
  // text() reads an object's current text. Object 0 has one too, and the "&" in a group's text is
  // kept like the "[" of the button.
  EXPECT_EQ(text(0), "Alles");
  EXPECT_EQ(text(kOk), "[OK");  // the tree keeps the designer's marker
  EXPECT_EQ(text(kEdit), "Hans");
  EXPECT_EQ(text(kGroup), "O&ptionen");
  EXPECT_EQ(text(kColourIcon), "Bild");
  // Objects without a text answer null rather than an empty string, and so does the object number
  // kObjectCount.
  for (int16_t n : {kImage, kIcon, kList, kCombo, kUserDraw, kLine, kFrame, kOther}) {
    EXPECT_EQ(L_Get_Text_Ptr(tree(), n), nullptr) << n;
  }
  EXPECT_EQ(L_Get_Text_Ptr(tree(), kObjectCount), nullptr);
}

TEST_F(TreeText, CopyTextReusesTheBlockOnlyForTheSameLength) {
  // The old address is kept to tell reuse from a new block. "Hans" and "Paul" both have 4
  // characters, so the block stays; "Maximilian" is longer and gets another one. After that the
  // old pointer is only compared, not read.
  LpxTextBlock* before = object(kEdit)->block.text;
  ASSERT_EQ(L_Copy_Text(tree(), kEdit, "Paul"), 0);
  EXPECT_EQ(object(kEdit)->block.text, before);
  EXPECT_EQ(text(kEdit), "Paul");
  ASSERT_EQ(L_Copy_Text(tree(), kEdit, "Maximilian"), 0);
  LpxTextBlock* after = object(kEdit)->block.text;
  EXPECT_NE(after, before);
  EXPECT_EQ(text(kEdit), "Maximilian");
  // The length counts the terminating zero: 10 letters and the zero make 11. The same count gives
  // 1 for the empty text below, which still has a block of its own.
  EXPECT_EQ(after->length, 11);
  // The header travels with the text.
  EXPECT_EQ(after->maxLength, 20);
  ASSERT_EQ(L_Copy_Text(tree(), kEdit, ""), 0);
  EXPECT_EQ(text(kEdit), "");
  EXPECT_EQ(object(kEdit)->block.text->length, 1);
  // A null text changes nothing; types without a text refuse.
  EXPECT_EQ(L_Copy_Text(tree(), kName, nullptr), 0);
  EXPECT_EQ(text(kName), "Name:");
  // Refusal is -1, both for a type without a text and for an object number of kObjectCount, while
  // the null text above counts as success with 0.
  EXPECT_EQ(L_Copy_Text(tree(), kList, "x"), -1);
  EXPECT_EQ(L_Copy_Text(tree(), kObjectCount, "x"), -1);
  // A colour icon's text lives in its colour bit block.
  ASSERT_EQ(L_Copy_Text(tree(), kColourIcon, "Neues Bild"), 0);
  EXPECT_EQ(std::string(object(kColourIcon)->block.colourBits->text->text), "Neues Bild");
}

TEST_F(TreeText, GetControlTextCutsToTheBuffer) {
  // The size is the whole buffer and the result is the number of bytes written, both with the
  // terminating zero. With size 5, 4 characters and the zero fit, so "Name" comes back with result
  // 5. With size 1 only the zero fits. Size 0 or a negative size writes nothing, not even a zero,
  // and gives 0.
  struct Case { int16_t size; int16_t result; std::string text; };
  // "Name:" has 5 characters.
  const Case cases[] = {{32, 6, "Name:"}, {6, 6, "Name:"}, {5, 5, "Name"},
                        {1, 1, ""},       {0, 0, "untouched"}, {-4, 0, "untouched"}};
  for (const Case& c : cases) {
    char buffer[32];
    // The buffer is filled anew for each case, so that finding "untouched" afterwards proves that
    // the call left it alone.
    std::strcpy(buffer, "untouched");
    EXPECT_EQ(L_Get_Control_Text(buffer, tree(), kName, c.size), c.result) << c.size;
    EXPECT_EQ(std::string(buffer), c.text) << c.size;
  }
  char buffer[8] = "keep";
  // An object without a text gives 0 and leaves the buffer as it was; a null buffer also gives 0.
  EXPECT_EQ(L_Get_Control_Text(buffer, tree(), kList, 8), 0);
  EXPECT_EQ(std::string(buffer), "keep");
  EXPECT_EQ(L_Get_Control_Text(nullptr, tree(), kName, 8), 0);
}

TEST_F(TreeText, NumbersAsText) {
  // Numbers are stored as the object's text, so each one is checked twice: as the text it became
  // and as the number read back from it.
  L_Copy_Short(tree(), kEdit, -1234);
  EXPECT_EQ(text(kEdit), "-1234");
  EXPECT_EQ(L_Get_Control_Short(tree(), kEdit), -1234);
  // This value needs more than 16 bits but still fits a signed 32-bit number, whose largest value
  // is 2147483647.
  L_Copy_Long(tree(), kEdit, 2000000000);
  EXPECT_EQ(text(kEdit), "2000000000");
  EXPECT_EQ(L_Get_Control_Long(tree(), kEdit), 2000000000);
  L_Copy_Float(tree(), kEdit, 2.5);
  // The expected text comes from L_Get_Format, so the test doesn't tie itself to one way of
  // writing a fraction.
  EXPECT_EQ(text(kEdit), L_Get_Format(2.5));
  EXPECT_DOUBLE_EQ(L_Get_Control_Float(tree(), kEdit), 2.5);
  // Reading skips leading blanks and stops at the first character that is no digit, so "  42abc"
  // gives 42. Without digits at the start the result is 0, as it is for an object without a text.
  L_Copy_Text(tree(), kEdit, "  42abc");
  EXPECT_EQ(L_Get_Control_Long(tree(), kEdit), 42);
  L_Copy_Text(tree(), kEdit, "abc");
  EXPECT_EQ(L_Get_Control_Short(tree(), kEdit), 0);
  EXPECT_EQ(L_Get_Control_Long(tree(), kLine), 0);
  EXPECT_EQ(L_Get_Control_Float(tree(), kLine), 0.0);
}

TEST_F(TreeText, EditLimitCutsALongerText) {
  ASSERT_EQ(L_Copy_Text(tree(), kEdit, "Hans Meier"), 0);
  // The limit counts characters without the terminating zero: of "Hans Meier" the first 4 stay,
  // and the block's length becomes 5.
  ASSERT_EQ(L_Set_Edit_Maxlen(tree(), kEdit, 4), 0);
  EXPECT_EQ(object(kEdit)->block.text->maxLength, 4);
  EXPECT_EQ(text(kEdit), "Hans");
  EXPECT_EQ(object(kEdit)->block.text->length, 5);
  // A longer limit keeps the text; 0 means the default limit and cuts nothing.
  ASSERT_EQ(L_Set_Edit_Maxlen(tree(), kEdit, 40), 0);
  EXPECT_EQ(text(kEdit), "Hans");
  ASSERT_EQ(L_Set_Edit_Maxlen(tree(), kEdit, 0), 0);
  EXPECT_EQ(object(kEdit)->block.text->maxLength, 0);
  EXPECT_EQ(text(kEdit), "Hans");
  // A negative limit and an object that is no edit field are both refused with -1.
  EXPECT_EQ(L_Set_Edit_Maxlen(tree(), kEdit, -1), -1);
  EXPECT_EQ(L_Set_Edit_Maxlen(tree(), kLine, 3), -1);
}

TEST_F(TreeText, DialogNameAndCallback) {
  ASSERT_EQ(L_Set_Dialog_Name(tree(), "Neu"), 0);
  char buffer[16];
  // The result counts the terminating zero, so "Neu" gives 4; without a tree it is 0.
  EXPECT_EQ(L_Get_Dialog_Name(buffer, tree(), sizeof buffer), 4);
  EXPECT_EQ(std::string(buffer), "Neu");
  EXPECT_EQ(L_Set_Dialog_Name(tree(), nullptr), -1);
  EXPECT_EQ(L_Set_Dialog_Name(nullptr, "x"), -1);
  EXPECT_EQ(L_Get_Dialog_Name(buffer, nullptr, sizeof buffer), 0);

  // The list is static because a lambda that is passed as a plain function pointer can't capture
  // locals. It outlives the test, so it is cleared for a repeated run in the same process.
  static std::vector<std::vector<intptr_t>> calls;
  calls.clear();
  auto callback = [](LpxDialogTree* t, int16_t object, int16_t mode, int32_t value) -> int16_t {
    calls.push_back({reinterpret_cast<intptr_t>(t), object, mode, value});
    return 0;
  };
  L_Set_Dialog_Callback(tree(), callback);
  EXPECT_EQ(tree()->callback, callback);
  ASSERT_EQ(calls.size(), 1u);
  // Setting the callback calls it once at once, with object 0, mode 1 and value 0. Taking it away
  // with null makes no further call, so the count stays at 1.
  EXPECT_EQ(calls[0], (std::vector<intptr_t>{reinterpret_cast<intptr_t>(tree()), 0, 1, 0}));
  L_Set_Dialog_Callback(tree(), nullptr);
  EXPECT_EQ(tree()->callback, nullptr);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TreeText, ShowingsListAddFindRemove) {
  EXPECT_EQ(Li_get_tree_count(tree()), 0);
  // Window -1 asks for the showing in the tree's current window; with an empty list the answer is
  // 0, as for a window that has no showing.
  EXPECT_EQ(Li_get_tree_handle(tree(), -1), 0u);
  ASSERT_EQ(Li_set_dial_list_entry(tree(), 1001, LPX_MODAL_WINDOW), 1);
  ASSERT_EQ(Li_set_dial_list_entry(tree(), 1002, 5), 1);
  ASSERT_EQ(Li_set_dial_list_entry(tree(), 1003, 7), 1);
  EXPECT_EQ(Li_get_tree_count(tree()), 3);
  // Each new entry makes its window the current one, so after the third the current window is 7
  // and -1 finds 1003.
  EXPECT_EQ(tree()->currentWindow, 7);
  EXPECT_EQ(Li_get_tree_handle(tree(), -1), 1003u);
  EXPECT_EQ(Li_get_tree_handle(tree(), LPX_MODAL_WINDOW), 1001u);
  EXPECT_EQ(Li_get_tree_handle(tree(), 5), 1002u);
  EXPECT_EQ(Li_get_tree_handle(tree(), 6), 0u);
  // Choosing window 5 moves only the current window, and -1 now finds 1002. The list itself stays
  // the same.
  L_Set_Tree_At_Wind(tree(), 5);
  EXPECT_EQ(Li_get_tree_handle(tree(), -1), 1002u);
  EXPECT_TRUE(messages_.messages().empty());

  // The first entry lives in the tree: removing it moves the second one in.
  ASSERT_EQ(Li_delete_dial_list_entry(tree(), 1001), 1);
  EXPECT_EQ(Li_get_tree_count(tree()), 2);
  EXPECT_EQ(Li_get_tree_handle(tree(), LPX_MODAL_WINDOW), 0u);
  EXPECT_EQ(Li_get_tree_handle(tree(), 7), 1003u);
  ASSERT_EQ(Li_delete_dial_list_entry(tree(), 1003), 1);
  // A handle that is already gone, or the handle 0, removes nothing and gives 0.
  EXPECT_EQ(Li_delete_dial_list_entry(tree(), 1003), 0);
  EXPECT_EQ(Li_delete_dial_list_entry(tree(), 0), 0);
  ASSERT_EQ(Li_delete_dial_list_entry(tree(), 1002), 1);
  EXPECT_EQ(Li_get_tree_count(tree()), 0);
  // An emptied list takes entries again, so the place in the tree is free for reuse.
  ASSERT_EQ(Li_set_dial_list_entry(tree(), 1004, 9), 1);
  EXPECT_EQ(Li_get_tree_count(tree()), 1);
  EXPECT_EQ(Li_get_tree_handle(tree(), 9), 1004u);
}

TEST_F(TreeText, ASecondShowingForTheSameWindowIsAProgrammingError) {
  ASSERT_EQ(Li_set_dial_list_entry(tree(), 2001, 4), 1);
  // The second showing is reported but still added: the call gives 1 and the count becomes 2.
  ASSERT_EQ(Li_set_dial_list_entry(tree(), 2002, 4), 1);
  EXPECT_EQ(messages_.texts(),
            std::vector<std::string>{
                "[2][ | Programmier-Fehler: | Dialog wird schon genutzt! ][Weiter]"});
  EXPECT_EQ(Li_get_tree_count(tree()), 2);
  EXPECT_EQ(messages_.messages()[0].instance, instance_);
}

}  // namespace
}  // namespace dialogtest
