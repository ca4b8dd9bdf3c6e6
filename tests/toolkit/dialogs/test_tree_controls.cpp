// Mirroring the tree into real controls on the headless screen, and reading the controls back
// after the user worked them with the mouse and the keyboard.
#include <string>

#include "dialogs/showing_fixture.h"
#include "pm/buttons.h"
#include "pm/entryfield.h"
#include "pm/mle.h"

namespace dialogtest {
namespace {

using namespace pm;

using TreeControls = ShowingTest;

// Asks the control itself, so the result can differ from L_Is_Control_Select until the two are
// brought into line by an update or a read-back.
SHORT CheckOf(HWND c) { return SHORT1FROMMR(WinSendMsg(c, BM_QUERYCHECK, 0, 0)); }

// Nothing is changed before the checks: texts, check marks, enabled and visible state all have to
// come from the loaded tree when the showing starts.
TEST_F(TreeControls, AShowingStartsWithTheTreesState) {
  EXPECT_EQ(windowText(kOk), "~OK");          // "[" becomes the mnemonic marker
  EXPECT_EQ(windowText(kGroup), "O~ptionen");  // so does "&" when there is no "["
  EXPECT_EQ(windowText(kName), "Name:");
  EXPECT_EQ(windowText(kEdit), "Hans");
  EXPECT_EQ(CheckOf(control(kBold)), 1);
  EXPECT_EQ(CheckOf(control(kLeft)), 1);
  EXPECT_EQ(CheckOf(control(kRight)), 0);
  EXPECT_FALSE(WinIsWindowEnabled(control(kDeep)));
  EXPECT_TRUE(WinIsWindowEnabled(control(kOk)));
  EXPECT_FALSE(WinIsWindowVisible(control(kFrame)));
  EXPECT_TRUE(WinIsWindowVisible(control(kOk)));
}

// Each call changes the tree and then its control at once, without a separate update call, because
// the tree's current window is the one showing it.
TEST_F(TreeControls, ChangesGoToTheTreeAndThenToTheControl) {
  L_Deselect_Control(tree(), kBold);
  EXPECT_EQ(CheckOf(control(kBold)), 0);
  L_Select_Control(tree(), kRight);
  EXPECT_EQ(CheckOf(control(kRight)), 1);
  // Pushbuttons show the selected state as a lasting pressed look.
  L_Select_Control(tree(), kOk);
  EXPECT_EQ(CheckOf(control(kOk)), 1);

  // One call on the group reaches its whole subtree, including kDeep, which lies one level further
  // down in kInner.
  L_Disable_Control(tree(), kGroup);
  for (int16_t n : {kGroup, kBold, kLeft, kRight, kDeep}) {
    EXPECT_FALSE(WinIsWindowEnabled(control(n))) << n;
  }
  L_Enable_Control(tree(), kGroup);
  // kDeep was disabled when the dialog was loaded. Enabling the group enables it too: the state
  // from before is not remembered.
  EXPECT_TRUE(WinIsWindowEnabled(control(kDeep)));

  L_Show_Control(tree(), kFrame);
  EXPECT_TRUE(WinIsWindowVisible(control(kFrame)));
  EXPECT_TRUE(WinIsWindowVisible(control(kHiddenButton)));
  L_Hide_Control(tree(), kGroup);
  EXPECT_FALSE(WinIsWindowVisible(control(kBold)));

  L_Copy_Text(tree(), kCancel, "Ab&bruch [x]");
  // With a "[" in the text only that character becomes the marker, and the "&" before it stays an
  // ordinary character. Compare "O~ptionen" above, where there was no "[".
  EXPECT_EQ(windowText(kCancel), "Ab&bruch ~x]");
  EXPECT_EQ(text(kCancel), "Ab&bruch [x]") << "the tree keeps its own text";
  L_Copy_Text(tree(), kName, "Vor[name:");
  EXPECT_EQ(windowText(kName), "Vor[name:") << "static texts are shown as they are";
  // The number is stored as decimal text and reaches the control the same way as a copied string.
  L_Copy_Long(tree(), kEdit, 123);
  EXPECT_EQ(windowText(kEdit), "123");
}

TEST_F(TreeControls, HidingAndShowingOnTheScreen) {
  const SWP ok = pos(kOk);
  // The button's full area in pixels. A count equal to it means that nothing of the button is left
  // on the screen.
  const int all = static_cast<int>(ok.cx * ok.cy);
  ASSERT_LT(whitePixels(kOk), all) << "the button is drawn";
  L_Hide_Control(tree(), kOk);
  // Painting happens when messages are processed, so the pixels may be counted only after the
  // queue has run empty.
  pm::testing::PumpUntilIdle();
  EXPECT_EQ(whitePixels(kOk), all);
  L_Show_Control(tree(), kOk);
  pm::testing::PumpUntilIdle();
  EXPECT_LT(whitePixels(kOk), all);
}

TEST_F(TreeControls, OnlyTheCurrentWindowsShowingIsUpdated) {
  // Window 12 has no showing here. The three changes that follow are stored in the tree, but the
  // modal showing is not the current one and keeps its old state.
  L_Set_Tree_At_Wind(tree(), 12);
  L_Deselect_Control(tree(), kBold);
  L_Copy_Text(tree(), kOk, "Neu");
  L_Hide_Control(tree(), kOk);
  EXPECT_EQ(CheckOf(control(kBold)), 1);
  EXPECT_EQ(windowText(kOk), "~OK");
  EXPECT_TRUE(WinIsWindowVisible(control(kOk)));
  // The window asked for has to be the tree's current one as well; 0 says that no control was
  // updated.
  EXPECT_EQ(Li_set_control_state(tree(), kOk, LPX_MODAL_WINDOW), 0);
  // Back on the modal showing, the next update brings the control up to date.
  L_Set_Tree_At_Wind(tree(), LPX_MODAL_WINDOW);
  // One update carries over everything that piled up for this object, both the new text and the
  // hidden state.
  EXPECT_EQ(Li_set_control_state(tree(), kOk, LPX_MODAL_WINDOW), 1);
  EXPECT_EQ(windowText(kOk), "Neu");
  EXPECT_FALSE(WinIsWindowVisible(control(kOk)));
  // An object without a control, and one outside the tree.
  EXPECT_EQ(Li_set_control_state(tree(), kLine, LPX_MODAL_WINDOW), 0);
  EXPECT_EQ(Li_set_control_state(tree(), kObjectCount, LPX_MODAL_WINDOW), 0);
}

TEST_F(TreeControls, TheEditLimitGoesToTheEntryField) {
  // The new limit cuts the text already in the field, "Hans" to "Han", and does not only hold for
  // later typing.
  L_Set_Edit_Maxlen(tree(), kEdit, 3);
  EXPECT_EQ(windowText(kEdit), "Han");
  WinSetFocus(HWND_DESKTOP, control(kEdit));
  // An empty selection behind the third character puts the cursor at the end. With text selected,
  // typing would replace it and the full field would accept characters.
  WinSendMsg(control(kEdit), EM_SETSEL, MPFROM2SHORT(3, 3), 0);
  pm::testing::TypeText("xyz");
  pm::testing::PumpUntilIdle();
  EXPECT_EQ(windowText(kEdit), "Han") << "the field is full";
}

TEST_F(TreeControls, AMultiLineFieldShowsItsTextCutAtTheLimit) {
  EXPECT_EQ(windowText(kMultiEdit), "Zeile eins");
  // Set directly in the object's block, so the control learns of the new limit only through the
  // text copy that follows.
  object(kMultiEdit)->block.text->maxLength = 5;
  L_Copy_Text(tree(), kMultiEdit, "Zeile eins\nZeile zwei");
  EXPECT_EQ(windowText(kMultiEdit), "Zeile");
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(control(kMultiEdit), MLM_QUERYTEXTLIMIT, 0, 0)), 5);
  EXPECT_EQ(text(kMultiEdit), "Zeile eins\nZeile zwei") << "the tree keeps the whole text";
  // Typing into the full field adds nothing; the read-back takes the control's text.
  WinSetFocus(HWND_DESKTOP, control(kMultiEdit));
  pm::testing::TypeText("xy");
  pm::testing::PumpUntilIdle();
  // The read-back takes the control's shortened text as the new truth, so the second line that the
  // tree had kept is gone afterwards.
  Li_read_back_dialog(dialog_, tree());
  EXPECT_EQ(text(kMultiEdit), "Zeile");
}

TEST_F(TreeControls, ReadBackTakesWhatTheUserDid) {
  clickIn(kBold, 6, 8);   // toggles the check box off
  clickIn(kRight, 6, 8);  // moves the radio group's choice
  WinSetFocus(HWND_DESKTOP, control(kEdit));
  // The range 0 to 255 covers the whole text, so the typing replaces "Hans" instead of adding to
  // it.
  WinSendMsg(control(kEdit), EM_SETSEL, MPFROM2SHORT(0, 255), 0);
  pm::testing::TypeText("Fritz Walter");
  pm::testing::PumpUntilIdle();
  ASSERT_EQ(windowText(kEdit), "Fritz Walter");
  ASSERT_EQ(CheckOf(control(kBold)), 0);
  ASSERT_EQ(CheckOf(control(kRight)), 1);
  // Nothing reaches the tree before the read-back.
  EXPECT_EQ(L_Is_Control_Select(tree(), kBold), 1);
  EXPECT_EQ(text(kEdit), "Hans");

  Li_read_back_dialog(dialog_, tree());
  EXPECT_EQ(L_Is_Control_Select(tree(), kBold), 0);
  // The user never clicked kLeft; it lost its mark when the group's choice moved to kRight. The
  // read-back has to store the cleared buttons too, or the tree would end up with two selected.
  EXPECT_EQ(L_Is_Control_Select(tree(), kLeft), 0);
  EXPECT_EQ(L_Is_Control_Select(tree(), kRight), 1);
  EXPECT_EQ(text(kEdit), "Fritz Walter");
  EXPECT_EQ(object(kEdit)->block.text->maxLength, 20) << "the block's header stays";
  // Push buttons are not read back.
  WinSendMsg(control(kOk), BM_SETCHECK, MPFROMSHORT(1), 0);
  Li_read_back_dialog(dialog_, tree());
  EXPECT_EQ(L_Is_Control_Select(tree(), kOk), 0);
}

TEST_F(TreeControls, SetControlPosMovesTheChildrenSetControlRectDoesNot) {
  const SWP boldBefore = pos(kBold);
  LpxRect r{};
  L_Get_Control_Rect(tree(), kGroup, &r);
  r.x1 = static_cast<int16_t>(r.x1 + 30);
  r.x2 = static_cast<int16_t>(r.x2 + 30);
  ASSERT_EQ(L_Set_Control_Rect(tree(), kGroup, &r), 0);
  EXPECT_EQ(pos(kGroup).x, 10 + 30 + kBorder);
  // Just the group's own control is moved. The child keeps its offset of 10 to the group in the
  // tree, so tree and screen disagree about it until its control is placed again.
  EXPECT_EQ(pos(kBold).x, boldBefore.x) << "the child's control stays";

  // Position relative to the dialog, y down; the control's y is measured from the bottom.
  ASSERT_EQ(L_Set_Control_Pos(tree(), kGroup, 60, 100, 200, 120), 0);
  // The dialog window is larger than object 0 by the border on both sides. For the group's y this
  // gives, with a border of 4, 308 - 100 - 120 - 4 = 84.
  const LONG dialogHeight = object(0)->height + 2 * kBorder;
  EXPECT_EQ(pos(kGroup).x, 60 + kBorder);
  EXPECT_EQ(pos(kGroup).y, dialogHeight - 100 - 120 - kBorder);
  EXPECT_EQ(pos(kGroup).cy, 120);
  EXPECT_EQ(pos(kBold).x, 60 + 10 + kBorder);
  EXPECT_EQ(pos(kBold).y, dialogHeight - (100 + 20) - 16 - kBorder);
  // Adds up the chain of parents: group 60, inner box 100, text 5. The move reaches grandchildren
  // as well.
  EXPECT_EQ(pos(kDeep).x, 60 + 100 + 5 + kBorder);
}

TEST_F(TreeControls, MovingTheRootMovesTheDialog) {
  ASSERT_EQ(L_Set_Control_Pos(tree(), 0, 50, 60, 400, 300), 0);
  SWP d{};
  WinQueryWindowPos(dialog_, &d);
  EXPECT_EQ(d.x, 50 - kBorder);
  // The screen is 480 high and counts from the bottom, while the tree counts from the top: 480 -
  // 60 - 300 - 4 = 116.
  EXPECT_EQ(d.y, 480 - 60 - 300 - kBorder);
  EXPECT_EQ(d.cx, 408);
  EXPECT_EQ(d.cy, 308);
  // A new height places every control again from the new bottom edge.
  ASSERT_EQ(L_Set_Control_Pos(tree(), 0, 50, 60, 400, 350), 0);
  // The button's place in the tree is unchanged, but its distance from the bottom grows with the
  // dialog from 20 to 70. Without placing it again it would appear 50 pixels too low.
  EXPECT_EQ(pos(kOk).y, 358 - 260 - 24 - kBorder);
}

TEST_F(TreeControls, WithoutAShowingNothingMoves) {
  // Takes away the link between tree and window while the window itself stays open, so its
  // controls can still be asked for their position and text.
  Li_delete_dial_list_entry(tree(), dialog_);
  const SWP before = pos(kOk);
  // Storing the position succeeds without a showing; success here says nothing about a control
  // having moved.
  ASSERT_EQ(L_Set_Control_Pos(tree(), kOk, 200, 200, 10, 10), 0);
  EXPECT_EQ(pos(kOk).x, before.x);
  EXPECT_EQ(Li_set_control_koor(tree(), kOk, LPX_MODAL_WINDOW, 1), 0);
  L_Copy_Text(tree(), kOk, "Weg");
  EXPECT_EQ(windowText(kOk), "~OK");
  // Puts back the entry removed at the start, so the test leaves the showing registered as it
  // found it.
  ASSERT_EQ(Li_set_dial_list_entry(tree(), dialog_, LPX_MODAL_WINDOW), 1);
}

}  // namespace
}  // namespace dialogtest
