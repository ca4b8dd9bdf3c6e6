// The resource file VT32DEMO.LPX as the build compiles it: the objects the program addresses by
// number are there and of the kind it expects.
#include <gtest/gtest.h>

#include <string>

#include "LPXDLL.h"
#include "pm/testing.h"
#include "rules.h"
#include "state.h"

namespace vtdemoos {
namespace {

// Loads the resource file into a bare LPX instance, without starting the browser, so a wrong
// object number shows up here apart from any window behaviour.
class Resources : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on a loaded
  // file.
  void SetUp() override {
    instance_ = Li_init_lpx(&record_);
    ASSERT_GE(instance_, 0);
    // The anchor block comes from the session and is entered in the record before the file is
    // loaded.
    record_.hab = session_.hab();
    const std::string file = std::string(LPX_BIN_DIR) + "/" + kResourceFile;
    ASSERT_EQ(Li_Lpx_Load(instance_, file.c_str()), 1) << file;
  }
  // Runs before the members are destroyed, so the instance is deleted while the session still
  // exists.
  void TearDown() override { L_Delete_Instance(instance_); }

  int16_t Type(LpxDialogTree* tree, int16_t object) { return L_Get_Control_Type(tree, object); }

  pm::testing::Session session_{800, 600};
  LpxInstance record_{};
  int16_t instance_ = -1;
};

TEST_F(Resources, MenuEntriesSitWhereTheMenuHandlerLooksForThem) {
  ASSERT_GE(record_.menuCount, 1);
  const LpxMenuTree* menu = L_Lpx_Menue_Ptr(0);
  // Titles and entries share one array: three titles and the five entries checked below make 8.
  // The exact count also keeps the indexes used here within the array.
  ASSERT_EQ(menu->titleCount + menu->entryCount, 8);
  // Titles at 0, 2 and 6; the program's own menu (0) holds exactly one entry.
  for (int i : {0, 2, 6}) EXPECT_TRUE(menu->entries[i]->flags & LPX_MENU_TITLE) << i;
  for (int i : {kMenuAbout, kMenuLoad, kMenuPrint, kMenuExit, kMenuSettings})
    EXPECT_FALSE(menu->entries[i]->flags & (LPX_MENU_TITLE | LPX_MENU_SEPARATOR)) << i;
  EXPECT_EQ(menu->entries[0]->count, 1);
  // The tilde marks E as the mnemonic, which the keyboard way to quit, Alt+D then E, depends on.
  EXPECT_EQ(std::string(menu->entries[kMenuExit]->text), "~Ende");
}

TEST_F(Resources, DialogsHoldTheControlsTheProgramUses) {
  // The dialogs are fetched by position, 0 to 3, so four must exist before the first is used.
  ASSERT_GE(record_.dialogCount, 4);
  ASSERT_GE(record_.windowDescCount, 1);
  LpxDialogTree* toolbar = L_Lpx_Dialog_Ptr(0);
  // The loop relies on the button numbers from kPrevious to kPrint being consecutive.
  for (int16_t button = kPrevious; button <= kPrint; ++button) {
    EXPECT_EQ(Type(toolbar, button), LPX_OBJ_BUTTON) << button;
    EXPECT_TRUE(Li_Is_LPX_Property_Set(toolbar, button)) << button;
  }
  EXPECT_EQ(Type(toolbar, kLogo), LPX_OBJ_BITIMAGE);
  EXPECT_EQ(Type(toolbar, kHistory), LPX_OBJ_LISTBOX);
  EXPECT_TRUE(Li_Is_LPX_Property_Set(toolbar, kHistory)) << "a choice in the list is reported";

  EXPECT_EQ(Type(L_Lpx_Dialog_Ptr(1), kStatusText), LPX_OBJ_TEXT);

  LpxDialogTree* settings = L_Lpx_Dialog_Ptr(2);
  EXPECT_EQ(Type(settings, kChooseHome), LPX_OBJ_BUTTON);
  EXPECT_EQ(Type(settings, kHomeField), LPX_OBJ_EDIT);
  EXPECT_EQ(Type(settings, kChooseSearch), LPX_OBJ_BUTTON);
  EXPECT_EQ(Type(settings, kSearchField), LPX_OBJ_EDIT);
  EXPECT_EQ(Type(settings, kShowImages), LPX_OBJ_CHECK);
  EXPECT_TRUE(Li_Is_LPX_Property_Set(settings, kShowImages)) << "a click on it is reported";
  EXPECT_EQ(Type(settings, kCloseSettings), LPX_OBJ_BUTTON);
  EXPECT_EQ(Li_find_lpx_cancel_object(settings), kCloseSettings);

  LpxDialogTree* font = L_Lpx_Dialog_Ptr(3);
  for (int16_t button = kFirstSizeButton; button <= kLastSizeButton; ++button)
    EXPECT_EQ(Type(font, button), LPX_OBJ_RADIO) << button;
  // Sizes run 9, 10, 12, 14, 16 from the first button, 2, so 12 points is button 4.
  EXPECT_TRUE(L_Is_Control_Select(font, ButtonOfFontSize(12)));
  // Object 7 follows the last radio button, 6, and stands for no size.
  EXPECT_EQ(Li_find_lpx_default_object(font), 7);
}

}  // namespace
}  // namespace vtdemoos
