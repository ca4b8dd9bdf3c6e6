// Loading through the file and module-resource paths, and the accessors of the loaded tables.
#include "lpx/files.h"
#include "lpx/memory.h"
#include "lpx_fixture.h"
#include "pm/resources.h"

namespace lpxtest {
namespace {

// The second dialog has an odd width and height, so centring it on an even screen size has to
// round. The first carries the only data record, in the second slot of its edit object.
const char kTwoDialogs[] = R"(
menu id=11
menu id=12
dialog "A" id=21 w=200 h=100 {
  edit "x"
    data2 type=1
}
dialog "B" id=22 w=301 h=51 {
}
window x=1 y=2 w=3 h=4
string 1 "eins"
)";

class Access : public LpxTest {
 protected:
  void SetUp() override {
    // The base must run first: it creates the instance that LoadMem loads into and sets its cell
    // and screen size.
    LpxTest::SetUp();
    ASSERT_EQ(LoadMem(Compile(kTwoDialogs)), 1);
  }
};

TEST_F(Access, DialogPointerCentresTheRootOnEveryCall) {
  LpxDialogTree* t = L_Lpx_Dialog_Ptr(1);
  ASSERT_EQ(t, record_.dialogs[1]);
  // Half of 723 is 361.5 and is cut to 361; the vertical position is 717 / 2, cut to 358.
  EXPECT_EQ(t->objects[0]->x, (1024 - 301) / 2);
  EXPECT_EQ(t->objects[0]->y, (768 - 51) / 2);
  t->objects[0]->x = 5;
  record_.screenWidth = 800;
  // The position is worked out anew from the current screen width, giving 499 / 2 = 249, and
  // overwrites the 5 set by hand. A caller that wants its own position must set it after this
  // call.
  L_Lpx_Dialog_Ptr(1);
  EXPECT_EQ(t->objects[0]->x, (800 - 301) / 2);
}

TEST_F(Access, LookupsByIndexAndUserId) {
  EXPECT_EQ(L_Lpx_Menue_Ptr(1), record_.menus[1]);
  EXPECT_EQ(L_Get_Menue_From_UserID(12), record_.menus[1]);
  EXPECT_EQ(L_Get_Dialog_From_UserID(22), record_.dialogs[1]);
  EXPECT_EQ(L_Get_Dialog_From_UserID(23), nullptr);
  // Menus and dialogs are searched separately, so the id of a dialog finds no menu.
  EXPECT_EQ(L_Get_Menue_From_UserID(21), nullptr);
  EXPECT_EQ(L_Lpx_Fenster_Ptr(0), record_.windowDescs[0]);
}

TEST_F(Access, DataPointerGoesIntoTheRecord) {
  int16_t variable = 0;
  L_Set_Data_Pointer(0, &variable);
  // The first argument is the number of the data record in the whole file, not of a dialog or
  // object. The edit is object 1 because the root is object 0, and data2 in the description is
  // slot 1.
  EXPECT_EQ(record_.dialogs[0]->objects[1]->data[1]->pointer, &variable);
}

// These functions are never run by the tests; only their addresses are compared, and their
// signatures must match the fields of the window description.
void Redraw(int16_t, LpxRect*, int32_t, int32_t) {}
int16_t Closer(int16_t) { return 1; }
void Sizer(int16_t, int16_t*, int16_t*) {}
void Move(int16_t, int16_t*, int16_t*) {}
void Top(int16_t) {}
int16_t Slider(int16_t, int32_t, int32_t) { return 1; }
void Click(int16_t, int16_t, int16_t, int16_t, int16_t) {}

TEST_F(Access, WindowCallbacksGoIntoTheirSlots) {
  LpxWindowDesc* d = record_.windowDescs[0];
  // The cast to void* drops the function's type, so the slot number alone decides which field
  // receives it. The compiler cannot catch a callback passed with the wrong number.
  EXPECT_EQ(L_Set_Wind_Callback(0, 0, reinterpret_cast<void*>(&Redraw)), d);
  L_Set_Wind_Callback(0, 1, reinterpret_cast<void*>(&Closer));
  L_Set_Wind_Callback(0, 2, reinterpret_cast<void*>(&Click));
  L_Set_Wind_Callback(0, 3, reinterpret_cast<void*>(&Top));
  L_Set_Wind_Callback(0, 4, reinterpret_cast<void*>(&Sizer));
  L_Set_Wind_Callback(0, 5, reinterpret_cast<void*>(&Move));
  L_Set_Wind_Callback(0, 6, reinterpret_cast<void*>(&Slider));
  EXPECT_EQ(d->redraw, &Redraw);
  EXPECT_EQ(d->closer, &Closer);
  EXPECT_EQ(d->click, &Click);
  EXPECT_EQ(d->top, &Top);
  EXPECT_EQ(d->sizer, &Sizer);
  EXPECT_EQ(d->move, &Move);
  EXPECT_EQ(d->slider, &Slider);
  // Numbers outside 0 to 6 are ignored but still return the description, so the result does not
  // tell whether a callback was stored.
  EXPECT_EQ(L_Set_Wind_Callback(0, 7, nullptr), d);
  EXPECT_EQ(L_Set_Wind_Callback(0, -1, nullptr), d);
  EXPECT_EQ(d->redraw, &Redraw);
}

TEST_F(LpxTest, LoadsFromAFileAndFromAModuleResourceGiveTheSameRecords) {
  Bytes bytes = Compile(kTwoDialogs);
  std::string path = TempPath("two.LPX");
  WriteBytes(path, bytes.data(), bytes.size());
  ASSERT_EQ(L_Lpx_Load(path.c_str()), 1);
  EXPECT_EQ(record_.dialogCount, 2);
  EXPECT_STREQ(L_Get_String_Ptr(0), "eins");
  pm::RegisterModuleResource(0, pm::RT_LPX, 900, bytes.data(), bytes.size());
  // This second load replaces the tables of the first instead of adding to them, so the counts
  // stay at one file's worth.
  ASSERT_EQ(L_Lpx_Load_Res(instance_, 900), 1);
  EXPECT_EQ(record_.dialogCount, 2);
  EXPECT_EQ(record_.menuCount, 2);
  EXPECT_EQ(record_.dataRecordCount, 1);
  // The object and the table share one record, so a change made through either is seen through
  // both.
  EXPECT_EQ(L_Get_Dialog_From_UserID(21)->objects[1]->data[1], record_.dataRecords[0]);
  EXPECT_EQ(record_.mouseForm, 0);
  EXPECT_TRUE(Messages().empty());
  pm::UnregisterModuleResource(0, pm::RT_LPX, 900);
}

}  // namespace
}  // namespace lpxtest

namespace lpxtest {
namespace {

TEST_F(LpxTest, FreeingTheTablesEmptiesTheInstanceRecord) {
  ASSERT_EQ(LoadMem(Compile(Fixture("all_records.lpxt"))), 1);
  ASSERT_NE(record_.menus[0]->entries[6], nullptr);
  // Replacing a text first makes the freeing below deal with an entry that is no longer as it was
  // loaded.
  ASSERT_NE(Li_set_menu_text(record_.menus[0], 6, "Beenden"), nullptr);  // an edited entry
  Li_Lpx_Free_Tables(instance_);
  EXPECT_EQ(record_.menus, nullptr);
  EXPECT_EQ(record_.dialogs, nullptr);
  EXPECT_EQ(record_.windowDescs, nullptr);
  EXPECT_EQ(record_.dataRecords, nullptr);
  EXPECT_EQ(record_.strings, nullptr);
  EXPECT_EQ(record_.menuCount + record_.dialogCount + record_.windowDescCount +
                record_.dataRecordCount + record_.stringCount,
            0);
  EXPECT_EQ(L_Check_Memory(), 0);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace lpxtest
