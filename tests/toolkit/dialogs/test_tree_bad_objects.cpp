// Object numbers outside the tree and null trees: every operation refuses them with its
// failure value and touches nothing (the object table holds exactly count pointers).
#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "lpx/listbox.h"

namespace dialogtest {
namespace {

using BadObjects = DialogTest;

// One row of the table. The call wraps a function of any signature so that just the tree and the
// object number vary, and its result, be it a number, a handle or a pointer test, is brought to
// one integer type. The failure value is kept per row because it differs: functions that report
// success fail with -1, while many queries fail with 0.
struct Operation {
  const char* name;
  std::function<int32_t(LpxDialogTree*, int16_t)> call;
  int32_t failure;
};

using T = LpxDialogTree;

std::vector<Operation> Operations() {
  // Static because the lambdas are called after this function has returned: they capture nothing
  // and may still name these variables, whereas ordinary locals would be gone by then. The rows
  // share them, which does no harm as their contents are never compared.
  static char buffer[16];
  static LpxRect rect;
  static int16_t a, b, c, d;
  // Each lambda fixes the other arguments of its function. A new row needs the value its function
  // returns on refusal, and its function has to be callable with a null tree as well, because the
  // test below calls each row both ways.
  return {
      {"L_Is_Control_Select", [](T* t, int16_t n) { return L_Is_Control_Select(t, n); }, 0},
      {"L_Select_Control", [](T* t, int16_t n) { return L_Select_Control(t, n); }, -1},
      {"L_Set_Control_State", [](T* t, int16_t n) { return L_Set_Control_State(t, n, 1); }, -1},
      {"L_Disable_Control", [](T* t, int16_t n) { return L_Disable_Control(t, n); }, -1},
      {"L_DisableUpdate_Control", [](T* t, int16_t n) { return L_DisableUpdate_Control(t, n, 3); },
       -1},
      {"L_Hide_Control", [](T* t, int16_t n) { return L_Hide_Control(t, n); }, -1},
      {"L_Is_Control_Hidden", [](T* t, int16_t n) { return L_Is_Control_Hidden(t, n); }, 0},
      {"L_Get_Control_Type", [](T* t, int16_t n) { return L_Get_Control_Type(t, n); }, -1},
      {"Li_Is_LPX_Property_Set", [](T* t, int16_t n) { return Li_Is_LPX_Property_Set(t, n); }, 0},
      {"L_Copy_Text", [](T* t, int16_t n) { return L_Copy_Text(t, n, "x"); }, -1},
      {"L_Get_Text_Ptr", [](T* t, int16_t n) { return L_Get_Text_Ptr(t, n) ? 1 : 0; }, 0},
      {"L_Get_Control_Text", [](T* t, int16_t n) { return L_Get_Control_Text(buffer, t, n, 16); },
       0},
      {"L_Get_Control_Long", [](T* t, int16_t n) { return L_Get_Control_Long(t, n); }, 0},
      {"L_Set_Edit_Maxlen", [](T* t, int16_t n) { return L_Set_Edit_Maxlen(t, n, 2); }, -1},
      {"L_Object_Offset", [](T* t, int16_t n) { return L_Object_Offset(t, n, &a, &b); }, -1},
      {"L_Object_Rect", [](T* t, int16_t n) { return L_Object_Rect(t, n, &rect); }, -1},
      {"L_Get_Control_Pos", [](T* t, int16_t n) { return L_Get_Control_Pos(t, n, &a, &b, &c, &d); },
       -1},
      {"L_Set_Control_Pos", [](T* t, int16_t n) { return L_Set_Control_Pos(t, n, 1, 2, 3, 4); },
       -1},
      {"L_Set_Control_Rect", [](T* t, int16_t n) { return L_Set_Control_Rect(t, n, &rect); }, -1},
      {"L_Get_Parent", [](T* t, int16_t n) { return L_Get_Parent(t, n); }, -1},
      {"L_Find_Control", [](T* t, int16_t n) { return L_Find_Control(t, n, 0, 150, 100); }, -1},
      {"Li_lpx_child_count", [](T* t, int16_t n) { return Li_lpx_child_count(t, n); }, 0},
      {"Li_get_next_child", [](T* t, int16_t n) { return Li_get_next_child(t, n, n); }, -1},
      {"Li_get_object_control",
       [](T* t, int16_t n) { return static_cast<int32_t>(Li_get_object_control(t, n, -1)); }, 0},
      {"Li_set_control_koor", [](T* t, int16_t n) { return Li_set_control_koor(t, n, -1, 1); }, 0},
      {"L_Init_Listbox", [](T* t, int16_t n) { return L_Init_Listbox(t, n, 4, 0); }, -1},
      {"L_Add_At_List", [](T* t, int16_t n) { return L_Add_At_List(t, n, "x", 1); }, -1},
      {"L_Get_Element_Text",
       [](T* t, int16_t n) { return L_Get_Element_Text(t, n, 0, buffer, 16); }, -1},
      {"L_Set_Element_State", [](T* t, int16_t n) { return L_Set_Element_State(t, n, 0, 1); }, -1},
      {"L_Fill_Combobox", [](T* t, int16_t n) { return L_Fill_Combobox(t, n, 0, nullptr, -1); },
       -1},
      {"Li_set_list_control", [](T* t, int16_t n) { return Li_set_list_control(t, n, 0); }, -1},
  };
}

// Runs each row of the table against the same set of bad numbers and then without a tree, and at
// the end looks at a few objects the calls would have changed.
TEST_F(BadObjects, EveryOperationRefusesNumbersOutsideTheTree) {
  for (const Operation& op : Operations()) {
    // The two numbers right next to the valid range 0 to kObjectCount - 1 catch a comparison that
    // is off by one; the two ends of int16_t catch sign and overflow errors when the number
    // becomes a table index.
    for (int16_t n : std::initializer_list<int16_t>{-1, -32768, kObjectCount, 32767}) {
      // EXPECT lets the loop go on after a mismatch, and as all rows fail on this same line, the
      // name and number in the message are what identifies the culprit.
      EXPECT_EQ(op.call(tree(), n), op.failure) << op.name << " object " << n;
    }
    // Object 1 exists in the fixture's tree, so the refusal has to come from the null pointer and
    // not from the number.
    EXPECT_EQ(op.call(nullptr, 1), op.failure) << op.name << " without a tree";
  }
  // Nothing in the tree changed.
  EXPECT_EQ(text(kEdit), "Hans");
  // The whole flag word is compared, so a stray select, disable or hide bit would show as well as
  // a lost one.
  EXPECT_EQ(object(kOk)->flags, LPX_OF_EXIT | LPX_OF_DEFAULT);
  // The position calls in the table pass 1 or an all-zero rectangle, so a write that landed on the
  // root would replace this 100.
  EXPECT_EQ(object(0)->x, 100);
  // A refusal is reported through the return value alone and puts up no message.
  EXPECT_TRUE(messages_.messages().empty());
}

}  // namespace
}  // namespace dialogtest
