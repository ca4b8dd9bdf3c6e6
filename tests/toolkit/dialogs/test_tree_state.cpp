// Selected, disabled and hidden state, types, exit, default and cancel objects, on the tree
// alone (no showing).
#include "dialogs/dialog_fixture.h"

namespace dialogtest {
namespace {

using TreeState = DialogTest;

// Follows the selected bit from the loaded state through the single-purpose calls and the general
// one, and finally checks the whole flag word.
TEST_F(TreeState, SelectionAsLoadedAndChanged) {
  EXPECT_EQ(L_Is_Control_Select(tree(), kBold), 1);
  EXPECT_EQ(L_Is_Control_Select(tree(), kRight), 0);
  EXPECT_EQ(L_Deselect_Control(tree(), kBold), 0);
  EXPECT_EQ(L_Is_Control_Select(tree(), kBold), 0);
  EXPECT_EQ(L_Select_Control(tree(), kRight), 0);
  EXPECT_EQ(object(kRight)->flags & LPX_OF_SELECTED, LPX_OF_SELECTED);
  L_Set_Control_State(tree(), kRight, 0);
  EXPECT_EQ(L_Is_Control_Select(tree(), kRight), 0);
  // Any value other than 0 selects; it is not stored as such, only the one flag is set.
  L_Set_Control_State(tree(), kRight, -7);
  EXPECT_EQ(L_Is_Control_Select(tree(), kRight), 1);
  // Other flags stay.
  EXPECT_EQ(object(kRight)->flags, LPX_OF_SELECTED);
  EXPECT_EQ(L_Select_Control(tree(), kObjectCount), -1);
  EXPECT_EQ(L_Is_Control_Select(tree(), -1), 0);
}

TEST_F(TreeState, FlagWordsFollowTheSelection) {
  uint16_t word = 0x00F0;
  // A selected object sets the bits of the mask and keeps the others: 0x00F0 with 0x0101 gives
  // 0x01F1.
  L_Set_Flag_State(tree(), kBold, &word, 0x0101);
  EXPECT_EQ(word, 0x01F1);
  // An object not selected clears the bits of the mask: 0x01F1 without 0x00F1 leaves 0x0100.
  L_Set_Flag_State(tree(), kRight, &word, 0x00F1);
  EXPECT_EQ(word, 0x0100);
  uint32_t lword = 0x80000000u;
  L_Set_LFlag_State(tree(), kBold, &lword, 0x00010001u);
  EXPECT_EQ(lword, 0x80010001u);
  // The mask includes the top bit, so the 32-bit form has to work unsigned over the full width.
  L_Set_LFlag_State(tree(), kRight, &lword, 0x80000001u);
  EXPECT_EQ(lword, 0x00010000u);
  // A bad object leaves the word alone.
  L_Set_Flag_State(tree(), 99, &word, 0xFFFF);
  EXPECT_EQ(word, 0x0100);
  // Has no result to compare; the call only has to return when there is no word to change.
  L_Set_Flag_State(tree(), kBold, nullptr, 1);
}

TEST_F(TreeState, DisableAndHideReachEveryDescendant) {
  ASSERT_EQ(L_Disable_Control(tree(), kGroup), 0);
  for (int16_t n : {kGroup, kBold, kLeft, kRight, kInner, kDeep}) {
    EXPECT_EQ(L_Is_Control_Disabled(tree(), n), 1) << n;
  }
  EXPECT_EQ(L_Is_Control_Disabled(tree(), kImage), 0);
  // Works downwards only: the box and the text in it are enabled, while the group around them
  // stays disabled.
  ASSERT_EQ(L_Enable_Control(tree(), kInner), 0);
  EXPECT_EQ(L_Is_Control_Disabled(tree(), kInner), 0);
  EXPECT_EQ(L_Is_Control_Disabled(tree(), kDeep), 0);
  EXPECT_EQ(L_Is_Control_Disabled(tree(), kGroup), 1);

  EXPECT_EQ(L_Is_Control_Hidden(tree(), kFrame), 1);
  // The query looks at the object's own flag and not at its parents, so a button inside a hidden
  // frame can still answer 0.
  EXPECT_EQ(L_Is_Control_Hidden(tree(), kHiddenButton), 0);
  // The frame is hidden already, yet the call still goes through its children. This is what sets
  // it apart from the update functions tested below.
  ASSERT_EQ(L_Hide_Control(tree(), kFrame), 0);
  EXPECT_EQ(L_Is_Control_Hidden(tree(), kHiddenButton), 1);
  ASSERT_EQ(L_Show_Control(tree(), kFrame), 0);
  EXPECT_EQ(L_Is_Control_Hidden(tree(), kFrame), 0);
  EXPECT_EQ(L_Is_Control_Hidden(tree(), kHiddenButton), 0);
  // Hiding does not disable, nor the other way round.
  EXPECT_EQ(L_Is_Control_Disabled(tree(), kFrame), 0);
  EXPECT_EQ(L_Disable_Control(tree(), kObjectCount), -1);
  EXPECT_EQ(L_Hide_Control(nullptr, 1), -1);
}

TEST_F(TreeState, DisableUpdateStopsAtAnObjectAlreadyInTheWantedState) {
  // The deep text is disabled in the file; its box is not.
  L_Disable_Control(tree(), kInner);
  // The order matters: disabling the box disables the text too, so the text has to be enabled
  // afterwards to get a disabled box with an enabled child.
  L_Enable_Control(tree(), kDeep);
  ASSERT_EQ(L_Is_Control_Disabled(tree(), kDeep), 0);
  // Finding nothing to do still counts as success, so the result is 0 and not -1.
  ASSERT_EQ(L_DisableUpdate_Control(tree(), kInner, 3), 0);
  EXPECT_EQ(L_Is_Control_Disabled(tree(), kDeep), 0) << "the box was already disabled";

  // Only the object named in the call is checked for its state. The group is enabled, so the
  // change runs through its whole subtree and reaches kDeep even though kInner was disabled
  // before.
  ASSERT_EQ(L_DisableUpdate_Control(tree(), kGroup, 0), 0);
  for (int16_t n : {kGroup, kBold, kLeft, kRight, kInner, kDeep}) {
    EXPECT_EQ(L_Is_Control_Disabled(tree(), n), 1) << n;
  }
  L_Enable_Control(tree(), kBold);
  // kBold is the only enabled object of the group here, and the call stops at it; its sibling
  // kLeft stays disabled.
  ASSERT_EQ(L_EnableUpdate_Control(tree(), kBold, 3), 0);  // already enabled: nothing
  EXPECT_EQ(L_Is_Control_Disabled(tree(), kLeft), 1);
  ASSERT_EQ(L_EnableUpdate_Control(tree(), kGroup, 2), 0);
  for (int16_t n : {kGroup, kBold, kLeft, kRight, kInner, kDeep}) {
    EXPECT_EQ(L_Is_Control_Disabled(tree(), n), 0) << n;
  }
  EXPECT_EQ(L_EnableUpdate_Control(tree(), -2, 1), -1);
}

// The last case of the table is a bad number, which gives -1 as its type. kOther has a type
// without a named constant here, and its number is passed on unchanged.
TEST_F(TreeState, TypesExitDefaultAndCancel) {
  struct Case { int16_t object, type; };
  const Case cases[] = {{0, LPX_OBJ_BOX}, {kOk, LPX_OBJ_BUTTON}, {kName, LPX_OBJ_TEXT},
                        {kEdit, LPX_OBJ_EDIT}, {kGroup, LPX_OBJ_GROUP},
                        {kLeft, LPX_OBJ_RADIO}, {kBold, LPX_OBJ_CHECK},
                        {kImage, LPX_OBJ_BITIMAGE}, {kIcon, LPX_OBJ_ICON},
                        {kList, LPX_OBJ_LISTBOX}, {kCombo, LPX_OBJ_COMBOBOX},
                        {kUserDraw, LPX_OBJ_USERDRAW}, {kLine, LPX_OBJ_LINE},
                        {kFrame, LPX_OBJ_FRAME}, {kColourIcon, LPX_OBJ_COLOURICON},
                        {kOther, 11}, {kObjectCount, -1}};
  for (const Case& c : cases) EXPECT_EQ(L_Get_Control_Type(tree(), c.object), c.type);
  EXPECT_EQ(Li_Is_LPX_Property_Set(tree(), kOk), 1);
  EXPECT_EQ(Li_Is_LPX_Property_Set(tree(), kImage), 1);
  EXPECT_EQ(Li_Is_LPX_Property_Set(tree(), kName), 0);
  EXPECT_EQ(Li_find_lpx_default_object(tree()), kOk);
  EXPECT_EQ(Li_find_lpx_cancel_object(tree()), kCancel);
  // The search starts at object 1 and takes the first one.
  object(0)->flags |= LPX_OF_DEFAULT;
  object(kColourIcon)->flags |= LPX_OF_CANCEL;
  EXPECT_EQ(Li_find_lpx_default_object(tree()), kOk);
  EXPECT_EQ(Li_find_lpx_cancel_object(tree()), kCancel);
  // With kOk's flag gone only the root is still marked, so the default search ends with -1, while
  // the cancel search moves on to the icon marked above.
  object(kOk)->flags &= ~LPX_OF_DEFAULT;
  object(kCancel)->flags &= ~LPX_OF_CANCEL;
  EXPECT_EQ(Li_find_lpx_default_object(tree()), -1);
  EXPECT_EQ(Li_find_lpx_cancel_object(tree()), kColourIcon);
  EXPECT_EQ(Li_find_lpx_cancel_object(findTree()), -1);
  EXPECT_EQ(Li_find_lpx_default_object(nullptr), -1);
}

}  // namespace
}  // namespace dialogtest
