// Modal dialogs from a loaded tree: controls made by object type, filled by injected mouse and
// keys, ended by exit objects, with the answers read back into the tree.
#include "dialog_windows/window_fixture.h"
#include "lpx/listbox.h"
#include "pm/buttons.h"
#include "pm/entryfield.h"
#include "pm/listbox.h"
#include "pm/mle.h"
#include "pm/statics.h"

namespace dlgwin {
namespace {

using namespace pm;

HWND Control(LpxDialogTree* tree, int16_t object) {
  return Li_get_object_control(tree, object, LPX_MODAL_WINDOW);
}

ULONG Style(HWND w) { return WinQueryWindowULong(w, QWL_STYLE); }

std::string WindowText(HWND w) {
  char buf[256] = {};
  WinQueryWindowText(w, sizeof buf, buf);
  return buf;
}

TEST_F(WindowTest, ModalShowingIsBuiltFromTheTree) {
  L_Start_Dialog(form(), 0);
  const HWND dialog = Li_get_tree_handle(form(), LPX_MODAL_WINDOW);
  ASSERT_NE(dialog, 0u);
  EXPECT_EQ(Li_modal_depth(), 1);
  EXPECT_TRUE(WinIsWindowVisible(dialog));
  EXPECT_EQ(WinQueryWindowPtr(dialog, QWL_USER), form());
  // The frame is 8 pixels larger than the root and placed 4 up and left of it.
  SWP swp{};
  WinQueryWindowPos(dialog, &swp);
  EXPECT_EQ(swp.x, 96);
  EXPECT_EQ(swp.y, 480 - 50 - 220 - 4);
  EXPECT_EQ(swp.cx, 328);
  EXPECT_EQ(swp.cy, 228);

  struct Kind {
    int16_t object;
    ULONG primary;  // low bits of the class style
    ULONG mask;
    ULONG extra;    // window style bits that must be set
  };
  const Kind kinds[] = {
      {kOk, BS_PUSHBUTTON | BS_DEFAULT, BS_PRIMARYSTYLES | BS_DEFAULT, WS_GROUP | WS_TABSTOP},
      {kCancel, BS_PUSHBUTTON, BS_PRIMARYSTYLES | BS_DEFAULT, WS_GROUP | WS_TABSTOP},
      {kNameLabel, SS_TEXT, SS_PRIMARYSTYLES, WS_GROUP},
      {kName, ES_AUTOSCROLL, ES_AUTOSCROLL, WS_TABSTOP},
      {kBold, BS_AUTOCHECKBOX, BS_PRIMARYSTYLES, WS_TABSTOP},
      {kGroup, SS_GROUPBOX, SS_PRIMARYSTYLES, WS_GROUP},
      {kLeft, BS_AUTORADIOBUTTON, BS_PRIMARYSTYLES, WS_TABSTOP},
      {kRight, BS_AUTORADIOBUTTON, BS_PRIMARYSTYLES, 0},
      {kNotes, MLS_WORDWRAP | MLS_BORDER, MLS_WORDWRAP | MLS_BORDER | MLS_VSCROLL, WS_TABSTOP},
  };
  for (const Kind& k : kinds) {
    const HWND c = Control(form(), k.object);
    ASSERT_NE(c, 0u) << k.object;
    EXPECT_EQ(Style(c) & k.mask, k.primary) << k.object;
    EXPECT_EQ(Style(c) & k.extra, k.extra) << k.object;
    EXPECT_TRUE(Style(c) & WS_VISIBLE) << k.object;
  }
  // Only the first radio button of the group is a tab stop.
  EXPECT_FALSE(Style(Control(form(), kRight)) & WS_TABSTOP);
  // The group box keeps its place in object order, above its contents, and starts their group;
  // it is see-through, so they still show (checked on the screen below).
  EXPECT_EQ(WinQueryWindow(Control(form(), kGroup), QW_NEXT), Control(form(), kLeft));
  EXPECT_TRUE(Style(Control(form(), kGroup)) & WS_SEETHROUGH);
  EXPECT_TRUE(Style(Control(form(), kGroup)) & WS_GROUP);
  EXPECT_FALSE(Style(Control(form(), kLeft)) & WS_GROUP);
  EXPECT_FALSE(Style(Control(form(), kRight)) & WS_GROUP);
  pm::testing::PumpUntilIdle();
  // The radio button "Rechts" (20, 100, 80 x 16 from the root at 100, 50) is painted: the
  // dialog face colour shows there, not the black of the screen.
  int face = 0;
  for (int y = 480 - 1 - (50 + 100 + 15); y <= 480 - 1 - (50 + 100); ++y) {
    for (int x = 100 + 20; x < 100 + 20 + 80; ++x) face += pm::testing::ScreenPixel(x, y) != 0;
  }
  EXPECT_GT(face, 80 * 16 / 2);
  // The mnemonic "[" becomes "~"; states are applied.
  EXPECT_EQ(WindowText(Control(form(), kOk)), "~OK");
  EXPECT_EQ(WindowText(Control(form(), kName)), "Hans");
  EXPECT_EQ(WinSendMsg(Control(form(), kLeft), BM_QUERYCHECK, 0, 0), 1u);
  // Object 1 lies on top of all controls.
  EXPECT_EQ(WinQueryWindow(dialog, QW_TOP), Control(form(), kOk));
  // Boxes have no control; the control positions follow the tree.
  EXPECT_EQ(Control(form(), kBox), 0u);
  WinQueryWindowPos(Control(form(), kBold), &swp);
  EXPECT_EQ(swp.x, 4 + 10);
  EXPECT_EQ(swp.y, 228 - 40 - 16 - 4);

  L_End_Dialog(form());
  EXPECT_EQ(Li_get_tree_handle(form(), LPX_MODAL_WINDOW), 0u);
  EXPECT_FALSE(WinIsWindow(session_.hab(), dialog));
  EXPECT_EQ(Li_modal_depth(), 0);
}

TEST_F(WindowTest, PersonFillsTheFormAndTheTreeReadsItBack) {
  ASSERT_EQ(L_Init_Listbox(form(), kCombo, 4, 0), 0);
  L_Add_At_List(form(), kCombo, "rot", 0);
  L_Add_At_List(form(), kCombo, "blau", 1);
  L_Start_Dialog(form(), kName);
  ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), Control(form(), kName));
  // The start field has its whole text selected: typing replaces it.
  Script("text Erika\n" + ClickAt(form(), kBold) + ClickAt(form(), kRight) + ClickAt(form(), kOk));
  EXPECT_EQ(L_Redo_Dialog(form()), kOk);
  EXPECT_EQ(text(form(), kName), "Erika");
  EXPECT_EQ(L_Is_Control_Select(form(), kBold), 1);
  EXPECT_EQ(L_Is_Control_Select(form(), kRight), 1);
  EXPECT_EQ(L_Is_Control_Select(form(), kLeft), 0);
  EXPECT_EQ(L_Get_Sel_Element(form(), kCombo), 1);
  L_End_Dialog(form());
  // The list keeps its entries without a control.
  EXPECT_EQ(form()->objects[kCombo]->block.list->control, 0u);
  EXPECT_EQ(L_Get_Element_Number(form(), kCombo), 2);
}

TEST_F(WindowTest, ToolkitObjectsGetTheToolkitClassesAndAPictureButtonIsAnExit) {
  L_Start_Dialog(form(), 0);
  struct Case {
    int16_t object;
    const char* cls;
  };
  for (const Case& c : {Case{kSmall, "LPXSmallText"}, Case{kPicture, "LPXIcons"},
                        Case{kLine, "LPXLineControl"}}) {
    const HWND w = Control(form(), c.object);
    ASSERT_NE(w, 0u) << c.object;
    char name[64] = {};
    WinQueryClassName(w, sizeof name, name);
    EXPECT_STREQ(name, c.cls);
    // The control classes take the tree being built.
    EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), form()) << c.object;
  }
  EXPECT_TRUE(Style(Control(form(), kPicture)) & WS_TABSTOP);
  Script(ClickAt(form(), kPicture));
  EXPECT_EQ(L_Redo_Dialog(form()), kPicture);
  L_End_Dialog(form());
}

TEST_F(WindowTest, EnterAndEscActivateDefaultAndCancel) {
  struct Case {
    const char* keys;
    int16_t exit;
  };
  for (const Case& c : {Case{"key enter\n", kOk}, Case{"key esc\n", kCancel}}) {
    L_Start_Dialog(form(), kBold);
    Script(c.keys);
    EXPECT_EQ(L_Redo_Dialog(form()), c.exit) << c.keys;
    L_End_Dialog(form());
  }
}

TEST_F(WindowTest, EnterAndEscDoNothingWithoutDefaultAndCancel) {
  L_Start_Dialog(plain(), kPlainEdit);
  // Enter and Esc are swallowed; the check box with the exit flag ends the dialog.
  Script("key enter\nkey esc\n" + ClickAt(plain(), kPlainCheck));
  EXPECT_EQ(L_Redo_Dialog(plain()), kPlainCheck);
  EXPECT_EQ(L_Is_Control_Select(plain(), kPlainCheck), 1);
  L_End_Dialog(plain());
}

int16_t g_calls = 0;
int16_t g_exits[4] = {};
int16_t EndOnCancel(int16_t mode, int16_t exit) {
  if (mode == -1 && g_calls < 4) g_exits[g_calls++] = exit;
  return exit == kCancel;
}

TEST_F(WindowTest, BoxWithExitFlagReportsAndModalDialogRepeatsUntilTheFunctionSaysSo) {
  g_calls = 0;
  // A box without the exit flag does nothing; the one with it is an exit.
  Script(ClickAt(form(), kStill) + ClickAt(form(), kBox) + "key esc\n");
  EXPECT_EQ(L_Modal_Dialog(form(), 0, EndOnCancel), kCancel);
  ASSERT_EQ(g_calls, 2);
  EXPECT_EQ(g_exits[0], kBox);
  EXPECT_EQ(g_exits[1], kCancel);
  EXPECT_EQ(Li_modal_depth(), 0);
  EXPECT_EQ(Li_get_tree_count(form()), 0);
}

TEST_F(WindowTest, DisabledBoxIsNoExit) {
  L_Disable_Control(form(), kBox);
  Script(ClickAt(form(), kBox) + "key esc\n");
  EXPECT_EQ(L_Modal_Dialog(form(), 0, nullptr), kCancel);
}

TEST_F(WindowTest, ListBoxWithExitFlagReportsClickAndDoubleClick) {
  ASSERT_EQ(L_Init_Listbox(form(), kList, 4, 0), 0);
  for (const char* t : {"eins", "zwei", "drei"}) L_Add_At_List(form(), kList, t, 0);
  int16_t x = 0, y = 0;
  L_Object_Offset(form(), kList, &x, &y);
  // The middle of the second item: items are one 16-pixel row each.
  const std::string at = std::to_string(x + 20) + " " + std::to_string(y + 16 + 8);
  L_Start_Dialog(form(), 0);
  Script("click " + at + "\n");
  EXPECT_EQ(L_Redo_Dialog(form()), kList);
  EXPECT_EQ(L_Get_Exit_Element(form(), kList), 1);
  EXPECT_EQ(record_.listExit, 0);
  EXPECT_EQ(L_Get_Element_State(form(), kList, 1), 1);
  Script("wait 600\ndblclick " + at + "\n");
  // The first click of the double click is an exit of its own.
  EXPECT_EQ(L_Redo_Dialog(form()), kList);
  EXPECT_EQ(L_Redo_Dialog(form()), kList);
  EXPECT_EQ(record_.listExit, 1);
  EXPECT_EQ(L_Get_Exit_Element(form(), kList), 1);
  L_End_Dialog(form());
}

TEST_F(WindowTest, LeavingAnEditFieldUpdatesTheTreeAtOnce) {
  L_Start_Dialog(form(), kName);
  Script("text Otto\nkey tab\n" + ClickAt(form(), kBold) + "key esc\n");
  // Before the exit is reported nothing else is read back; the field is.
  L_Redo_Dialog(form());
  EXPECT_EQ(text(form(), kName), "Otto");
  L_End_Dialog(form());
}

TEST_F(WindowTest, LongTextsReachTheControlThroughTheStates) {
  // A text of 80 characters or more is not passed at creation; applying the objects' states
  // then gives every static text its whole text.
  L_Start_Dialog(longTexts(), 0);
  EXPECT_EQ(WindowText(Control(longTexts(), 1)), text(longTexts(), 1));
  EXPECT_EQ(WindowText(Control(longTexts(), 1)).size(), 80u);
  EXPECT_EQ(WindowText(Control(longTexts(), 2)), text(longTexts(), 2));
  L_End_Dialog(longTexts());
}

TEST_F(WindowTest, RedoWithoutModalShowingGivesMinusOne) {
  EXPECT_EQ(L_Redo_Dialog(form()), -1);
  EXPECT_EQ(L_Redo_Dialog(nullptr), -1);
}

}  // namespace
}  // namespace dlgwin
