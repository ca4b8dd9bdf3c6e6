// Control variables: objects bound to the test's variables, values moved both ways, by the tree
// alone and through a modal dialog shown headless and filled by injected input.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "lpx/dialog_tree.h"
#include "lpx/controls.h"
#include "lpx/dialogs.h"
#include "lpx/instance.h"
#include "lpx/resources.h"
#include "lpx/variables.h"
#include "pm/buttons.h"
#include "pm/testing.h"
#include "pm/win.h"
#include "support/toolkit_session.h"

namespace {

using namespace pm;

// Object numbers of the dialog below.
enum : int16_t {
  kShort = 1, kText, kFloat, kFlag, kNotFlag, kTwo, kGroup, kRadioA, kRadioB, kCheckNumber,
  kList, kByte, kLong, kUnbound, kOk, kFloatCheck, kTextCheck, kCount
};

constexpr const char* kDescription = R"(
lpx version=8 charset=4
dialog "Werte" id=60 x=100 y=40 w=320 h=300 {
  edit "" x=10 y=10 w=100 h=20 maxlen=6
    data2 type=1
  edit "" x=10 y=40 w=100 h=20 maxlen=8
    data2 type=4
  edit "" x=10 y=70 w=100 h=20
    data2 type=3
  check "Flag" x=150 y=10 w=120 h=16
    data2 type=1 mode=1 value=4
  check "Nicht" x=150 y=30 w=120 h=16
    data2 type=1 mode=2 value=4
  check "Zwei" x=150 y=50 w=120 h=16
    data2 type=0 mode=3 value=10 value2=20
  group "Wahl" x=150 y=80 w=150 h=70
  {
    radio "A" x=10 y=20 w=100 h=16
      data2 type=1 mode=0 value=1
    radio "B" x=10 y=40 w=100 h=16
      data2 type=1 mode=0 value=2
  }
  check "Zahl" x=10 y=100 w=100 h=16
    data2 type=2
  listbox x=10 y=130 w=100 h=48
    data2 type=2
  edit "" x=10 y=190 w=100 h=20
    data2 type=0
  edit "" x=10 y=220 w=100 h=20
    data2 type=2
  edit "frei" x=150 y=190 w=100 h=20
  button "OK" x=120 y=260 w=80 h=24 flags=exit|default
  check "F" x=260 y=220 w=40 h=16
    data2 type=3 mode=0 value=0
  check "T" x=260 y=240 w=40 h=16
    data2 type=4 mode=0 value=0
}
)";

// The client's variables, each followed by a guard that no transfer may touch.
struct Variables {
  int16_t number = 0;
  char text[9] = {};
  char textGuard[4] = {'g', 'g', 'g', 'g'};
  float real = 0;
  int16_t flags = 0;
  int16_t notFlags = 0;
  uint8_t two = 0;
  uint8_t twoGuard = 0xA5;
  int16_t choice = 0;
  int32_t checkNumber = 0;
  int32_t listNumber = 0;
  uint8_t byte = 0;
  uint8_t byteGuard = 0x5A;
  int32_t longNumber = 0;
};

class VariablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    instance_ = Li_init_lpx(&record_);
    ASSERT_GE(instance_, 0);
    tksupport::FillRecord(&record_, session_.hab());
    mainFrame_ = tksupport::CreateScreenWindow(session_.hab(), "LpxVarMain", WinDefWindowProc);
    ASSERT_NE(mainFrame_, 0u);
    record_.mainFrame = record_.mainClient = mainFrame_;
    ASSERT_EQ(L_Init_STClass(), 1);
    ASSERT_TRUE(tksupport::LoadDescription(instance_, kDescription));
    tree_ = record_.dialogs[0];
    ASSERT_EQ(tree_->objectCount, kCount);
    Bind(kShort, &vars_.number);
    Bind(kText, vars_.text);
    Bind(kFloat, &vars_.real);
    Bind(kFlag, &vars_.flags);
    Bind(kNotFlag, &vars_.notFlags);
    Bind(kTwo, &vars_.two);
    Bind(kRadioA, &vars_.choice);
    Bind(kRadioB, &vars_.choice);
    Bind(kCheckNumber, &vars_.checkNumber);
    Bind(kList, &vars_.listNumber);
    Bind(kByte, &vars_.byte);
    Bind(kLong, &vars_.longNumber);
  }
  void TearDown() override {
    if (instance_ >= 0) tksupport::ReleaseInstance(instance_);
    if (mainFrame_) WinDestroyWindow(mainFrame_);
  }

  // Binds the object through the exported setter: the binding's index in the loaded table.
  void Bind(int16_t object, void* variable) {
    for (int16_t i = 0; i < record_.dataRecordCount; ++i) {
      if (record_.dataRecords[i] == tree_->objects[object]->data[1]) {
        L_Set_Data_Pointer(i, variable);
        return;
      }
    }
    ADD_FAILURE() << "object " << object << " has no binding";
  }
  std::string text(int16_t object) const {
    const char* t = L_Get_Text_Ptr(tree_, object);
    return t ? t : "<null>";
  }
  bool selected(int16_t object) const { return L_Is_Control_Select(tree_, object) != 0; }
  HWND control(int16_t object) const { return Li_get_object_control(tree_, object, LPX_MODAL_WINDOW); }
  static std::string WindowText(HWND w) {
    char buf[64] = {};
    WinQueryWindowText(w, sizeof buf, buf);
    return buf;
  }
  std::string ClickAt(int16_t object) const {
    int16_t x = 0, y = 0;
    L_Object_Offset(tree_, object, &x, &y);
    const LpxObject* o = tree_->objects[object];
    return "click " + std::to_string(x + 8) + " " + std::to_string(y + o->height / 2) + "\n";
  }

  pm::testing::Session session_{640, 480};
  LpxInstance record_{};
  int16_t instance_ = -1;
  HWND mainFrame_ = 0;
  LpxDialogTree* tree_ = nullptr;
  Variables vars_;
};

// The state modes, with the object's state before and after, as a table.
TEST_F(VariablesTest, StateModesShowAndStoreSelections) {
  struct Case {
    int16_t object;
    int value;           // the variable before L_Set_Variable
    bool shown;          // the object's state afterwards
    bool user;           // the state the user leaves
    int stored;          // the variable after L_Get_Variable
  };
  const Case cases[] = {
      {kFlag, 5, true, false, 1},      // mode 1, mask 4: bit set shows selected; clearing it stores 1
      {kFlag, 1, false, true, 5},      // ... and selecting sets the bit
      {kNotFlag, 5, false, true, 1},   // mode 2: the bit set shows not selected; selected clears it
      {kNotFlag, 1, true, false, 5},
      {kTwo, 10, true, false, 20},     // mode 3: value 10 selected, not selected stores value 2
      {kTwo, 20, false, true, 10},
      {kTwo, 7, false, false, 20},
      {kRadioA, 1, true, true, 1},     // mode 0: selected when equal, stores the value when selected
      {kRadioA, 2, false, false, 2},   // not selected leaves the variable alone
      {kRadioB, 1, false, true, 2},
  };
  for (const Case& c : cases) {
    const LpxDataRecord* b = tree_->objects[c.object]->data[1];
    if (b->type == LPX_VAR_BYTE)
      *static_cast<uint8_t*>(b->pointer) = static_cast<uint8_t>(c.value);
    else
      *static_cast<int16_t*>(b->pointer) = static_cast<int16_t>(c.value);
    L_Set_Control_State(tree_, c.object, c.shown ? 0 : 1);  // the opposite, so a skip shows
    EXPECT_EQ(L_Set_Variable(tree_, c.object), 1) << c.object << " " << c.value;
    EXPECT_EQ(selected(c.object), c.shown) << c.object << " " << c.value;
    L_Set_Control_State(tree_, c.object, c.user ? 1 : 0);
    EXPECT_EQ(L_Get_Variable(tree_, c.object), 1);
    const int stored = b->type == LPX_VAR_BYTE ? *static_cast<uint8_t*>(b->pointer)
                                               : *static_cast<int16_t*>(b->pointer);
    EXPECT_EQ(stored, c.stored) << c.object << " " << c.value;
  }
  // A byte variable is written as a byte: the byte behind it stays.
  EXPECT_EQ(vars_.twoGuard, 0xA5);
}

// Value transfers: numbers and texts into edit fields and back, with conversions that saturate
// at the variable's range.
TEST_F(VariablesTest, ValuesMoveAsTextsAndSaturate) {
  vars_.number = -1234;
  vars_.real = 2.5f;
  vars_.byte = 200;
  vars_.longNumber = 123456789;
  std::strcpy(vars_.text, "Hallo");
  EXPECT_EQ(L_Set_Variable(tree_, kShort), 1);
  EXPECT_EQ(L_Set_Variable(tree_, kFloat), 1);
  EXPECT_EQ(L_Set_Variable(tree_, kByte), 1);
  EXPECT_EQ(L_Set_Variable(tree_, kLong), 1);
  EXPECT_EQ(L_Set_Variable(tree_, kText), 1);
  EXPECT_EQ(text(kShort), "-1234");
  EXPECT_EQ(text(kByte), "200");
  EXPECT_EQ(text(kLong), "123456789");
  EXPECT_EQ(text(kText), "Hallo");
  EXPECT_EQ(L_Get_Control_Float(tree_, kFloat), 2.5);

  struct Case {
    int16_t object;
    const char* typed;
    double expected;
  };
  const Case cases[] = {
      {kShort, "99999", 32767}, {kShort, "-99999", -32768}, {kShort, "42", 42},
      {kByte, "300", 255},      {kByte, "-5", 0},           {kByte, "17", 17},
      {kLong, "99999999999", 2147483647.0}, {kLong, "-99999999999", -2147483648.0},
      {kFloat, "1e300", FLT_MAX}, {kFloat, "-1e300", -FLT_MAX}, {kFloat, "0.25", 0.25},
  };
  for (const Case& c : cases) {
    L_Copy_Text(tree_, c.object, c.typed);
    EXPECT_EQ(L_Get_Variable(tree_, c.object), 1) << c.typed;
    double got = 0;
    switch (c.object) {
      case kShort: got = vars_.number; break;
      case kByte: got = vars_.byte; break;
      case kLong: got = vars_.longNumber; break;
      default: got = vars_.real; break;
    }
    EXPECT_EQ(got, c.expected) << c.typed;
  }
  EXPECT_EQ(vars_.byteGuard, 0x5A);
}

// A text longer than the field's limit is cut at the limit and terminated; the bytes behind the
// variable stay.
TEST_F(VariablesTest, TextIsBoundedByTheInputLimit) {
  L_Copy_Text(tree_, kText, "eine viel zu lange Eingabe");
  EXPECT_EQ(L_Get_Variable(tree_, kText), 1);
  EXPECT_STREQ(vars_.text, "eine vie");
  EXPECT_EQ(std::string(vars_.textGuard, 4), "gggg");
  // The other way only the limit is read from the client's buffer.
  char unterminated[12];
  std::memset(unterminated, 'x', sizeof unterminated);
  Bind(kText, unterminated);
  EXPECT_EQ(L_Set_Variable(tree_, kText), 1);
  EXPECT_EQ(text(kText), "xxxxxxxx");
}

// A long binding on a check box moves the number as its text, not as a state; on a list box,
// which has no text, it leaves the variable alone. Inactive and missing bindings are skipped.
TEST_F(VariablesTest, NumberBindingsOnOtherObjects) {
  vars_.checkNumber = 7;
  L_Deselect_Control(tree_, kCheckNumber);
  EXPECT_EQ(L_Set_Variable(tree_, kCheckNumber), 1);
  EXPECT_EQ(text(kCheckNumber), "7");
  EXPECT_FALSE(selected(kCheckNumber));
  L_Select_Control(tree_, kCheckNumber);
  L_Copy_Text(tree_, kCheckNumber, "31");
  EXPECT_EQ(L_Get_Variable(tree_, kCheckNumber), 1);
  EXPECT_EQ(vars_.checkNumber, 31);

  vars_.listNumber = 99;
  EXPECT_EQ(L_Get_Variable(tree_, kList), 0);
  EXPECT_EQ(vars_.listNumber, 99);

  EXPECT_EQ(L_Set_Variable(tree_, kUnbound), 0);
  EXPECT_EQ(text(kUnbound), "frei");
  Bind(kShort, nullptr);
  L_Copy_Text(tree_, kShort, "5");
  vars_.number = 3;
  EXPECT_EQ(L_Get_Variable(tree_, kShort), 0);
  EXPECT_EQ(vars_.number, 3);
  EXPECT_EQ(L_Set_Variable(nullptr, kShort), 0);
  // State transfers of float and text bindings move nothing either way.
  float real = 0;
  char word[4] = "ab";
  Bind(kFloatCheck, &real);
  Bind(kTextCheck, word);
  L_Select_Control(tree_, kFloatCheck);
  L_Select_Control(tree_, kTextCheck);
  for (int16_t object : {kFloatCheck, kTextCheck}) {
    EXPECT_EQ(L_Set_Variable(tree_, object), 0);
    EXPECT_TRUE(selected(object));
    EXPECT_EQ(L_Get_Variable(tree_, object), 0);
  }
  EXPECT_EQ(real, 0.0f);
  EXPECT_STREQ(word, "ab");
  EXPECT_EQ(L_Set_Variable(tree_, 200), 0);
}

// Both directions through a real modal dialog: the controls show the variables, the user
// changes them, OK ends the dialog, and the variables receive what the user left.
TEST_F(VariablesTest, BothDirectionsThroughAModalDialog) {
  vars_.number = 12;
  std::strcpy(vars_.text, "alt");
  vars_.flags = 4;
  vars_.notFlags = 4;
  vars_.two = 10;
  vars_.choice = 1;
  vars_.byte = 9;
  // Every bound object takes part; the list box and the unbound field move nothing.
  // Not: root, group, list, unbound, OK, and the float and text bindings on check boxes.
  EXPECT_EQ(L_Set_All_Variables(tree_), kCount - 7);
  L_Start_Dialog(tree_, 0);
  ASSERT_NE(Li_get_tree_handle(tree_, LPX_MODAL_WINDOW), 0u);
  tksupport::Pump();
  EXPECT_EQ(WindowText(control(kShort)), "12");
  EXPECT_EQ(WindowText(control(kText)), "alt");
  EXPECT_EQ(WinSendMsg(control(kFlag), BM_QUERYCHECK, 0, 0), 1u);
  EXPECT_EQ(WinSendMsg(control(kNotFlag), BM_QUERYCHECK, 0, 0), 0u);
  EXPECT_EQ(WinSendMsg(control(kTwo), BM_QUERYCHECK, 0, 0), 1u);
  EXPECT_EQ(WinSendMsg(control(kRadioA), BM_QUERYCHECK, 0, 0), 1u);

  // The user: a new number, a new text, the flag off, "Nicht" on, radio B, then OK.
  std::string steps = ClickAt(kShort) + "key end\nkey backspace\nkey backspace\ntext 345\n";
  steps += ClickAt(kText) + "key end\nkey backspace\nkey backspace\nkey backspace\ntext neu\n";
  steps += ClickAt(kFlag) + ClickAt(kNotFlag) + ClickAt(kRadioB) + ClickAt(kOk);
  tksupport::Script(steps);
  EXPECT_EQ(L_Redo_Dialog(tree_), kOk);
  L_End_Dialog(tree_);
  L_Get_All_Variables(tree_);
  EXPECT_EQ(vars_.number, 345);
  EXPECT_STREQ(vars_.text, "neu");
  EXPECT_EQ(vars_.flags, 0);
  EXPECT_EQ(vars_.notFlags, 0);
  EXPECT_EQ(vars_.two, 10);
  EXPECT_EQ(vars_.choice, 2);
  EXPECT_EQ(vars_.byte, 9);
}

int g_calls = 0;
int16_t Callback(LpxDialogTree*, int16_t object) {
  ++g_calls;
  return static_cast<int16_t>(object * 10);
}
void UserInit() { ++g_calls; }

TEST_F(VariablesTest, CallbackRoutinesAreCalled) {
  g_calls = 0;
  // The first data reference of an object holds the routine.
  LpxDataRecord record{};
  record.pointer = reinterpret_cast<void*>(&Callback);
  tree_->objects[kOk]->data[0] = &record;
  EXPECT_EQ(Li_handle_callback(tree_, kOk), kOk * 10);
  EXPECT_EQ(Li_handle_callback(tree_, kShort), 0);
  tree_->objects[kOk]->data[0] = nullptr;
  EXPECT_EQ(g_calls, 1);
  Li_call_user_init();
  EXPECT_EQ(g_calls, 1);
  L_Set_User_Init_Callback(UserInit);
  Li_call_user_init();
  EXPECT_EQ(g_calls, 2);
  L_Set_User_Init_Callback(nullptr);
}

}  // namespace
