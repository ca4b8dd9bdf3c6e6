// Menu bars driven by the keyboard: F10 and Alt, arrows, Enter, Esc and mnemonic letters.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

// Plays key sequences against a frame with a menu bar and checks the highlighted item, the open
// popups and the commands that arrive. The bar holds items 100 and 200; the first opens file, in
// which item 110 opens recent. Keys act on the deepest open menu, and a choice or leaving menu
// mode gives the focus back to the client. Commands adds up over a test, so later checks include
// earlier choices.
class MenuKeyboard : public MenuFrameTest {
 protected:
  std::vector<int> Commands() const { return MenuFrameTest::Commands(false); }
};

}  // namespace

TEST_F(MenuKeyboard, F10SelectsTheFirstBarItemAndArrowsMoveAndOpen) {
  // F10 highlights without opening; the down key then opens the popup and highlights its first
  // item.
  Key("f10");
  EXPECT_EQ(Selected(bar), 100);
  EXPECT_FALSE(WinIsWindowVisible(file));
  Key("right");
  EXPECT_EQ(Selected(bar), 200);
  Key("right");  // wraps
  EXPECT_EQ(Selected(bar), 100);
  Key("down");
  ASSERT_TRUE(WinIsWindowVisible(file));
  EXPECT_EQ(Selected(file), 101);
  Key("down");
  EXPECT_EQ(Selected(file), 102);  // disabled items can be highlighted
  Key("down");
  EXPECT_EQ(Selected(file), 110);  // the separator is skipped
  // On an item with a submenu the right key opens it instead of moving along the bar, and left
  // closes just that level.
  Key("right");
  ASSERT_TRUE(WinIsWindowVisible(recent));
  EXPECT_EQ(Selected(recent), 111);
  Key("left");
  EXPECT_FALSE(WinIsWindowVisible(recent));
  Key("down");
  EXPECT_EQ(Selected(file), 103);
  // Choosing ends the whole menu mode: popup closed, highlight gone, focus returned.
  Key("enter");
  EXPECT_EQ(Commands(), std::vector<int>{103});
  EXPECT_FALSE(WinIsWindowVisible(file));
  EXPECT_EQ(Selected(bar), MIT_NONE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
}

TEST_F(MenuKeyboard, EnterOnADisabledItemDoesNothing) {
  Key("f10");
  Key("down");
  Key("down");
  ASSERT_EQ(Selected(file), 102);
  Key("enter");
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(WinIsWindowVisible(file));
}

TEST_F(MenuKeyboard, EscapeClosesOneLevelThenLeavesMenuMode) {
  Key("f10");
  Key("down");
  // Two more steps go from 101 over 102 to 110, the item with the cascade.
  Key("down");
  Key("down");
  Key("enter");  // opens the cascade
  ASSERT_TRUE(WinIsWindowVisible(recent));
  // Three Esc presses undo three levels: the cascade, the popup, then the highlight on the bar.
  Key("esc");
  EXPECT_FALSE(WinIsWindowVisible(recent));
  EXPECT_TRUE(WinIsWindowVisible(file));
  Key("esc");
  EXPECT_FALSE(WinIsWindowVisible(file));
  EXPECT_EQ(Selected(bar), 100);
  Key("esc");
  EXPECT_EQ(Selected(bar), MIT_NONE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuKeyboard, AltAloneEntersAndLeavesMenuMode) {
  Key("alt");
  EXPECT_EQ(Selected(bar), 100);
  Key("alt");
  EXPECT_EQ(Selected(bar), MIT_NONE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
}

TEST_F(MenuKeyboard, AltMnemonicOpensAndLettersChoose) {
  // Letters are looked up in the open menu: z opens the cascade, and e then chooses 111 inside it.
  Key("alt+d");
  ASSERT_TRUE(WinIsWindowVisible(file));
  Key("z");
  ASSERT_TRUE(WinIsWindowVisible(recent));
  Key("e");
  EXPECT_EQ(Commands(), std::vector<int>{111});
  Key("alt+h");
  Key("i");
  EXPECT_EQ(Commands(), (std::vector<int>{111, 201}));
}

TEST_F(MenuKeyboard, MnemonicOfADisabledItemIsIgnored) {
  WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(103, TRUE),
             MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
  Key("alt+d");
  Key("b");
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(WinIsWindowVisible(file));
  // The item is enabled again while its popup is open, so the letter must use the current
  // attribute.
  WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(103, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
  Key("b");
  EXPECT_EQ(Commands(), std::vector<int>{103});
}

TEST_F(MenuKeyboard, AltWithALetterNoItemHasGoesOnAsAKey) {
  Key("alt+q");
  EXPECT_EQ(Selected(bar), MIT_NONE);
  // The client has to see the key, since no menu used it.
  EXPECT_FALSE(Got(WM_CHAR, client).empty());
}

TEST_F(MenuKeyboard, OwnerHearsOfSelectionsAndTheChoice) {
  Key("f10");
  Key("down");
  Key("down");
  Key("enter");  // 102 is disabled: nothing chosen
  Key("up");
  Key("enter");
  // Each pair is an item id and a flag that is 1 only when the item was chosen. Enter on the
  // disabled 102 adds no pair.
  std::vector<std::pair<int, int>> selects;
  for (const Msg& m : Got(WM_MENUSELECT, client))
    selects.emplace_back(SHORT1FROMMP(m.mp1), SHORT2FROMMP(m.mp1));
  EXPECT_EQ(selects,
            (std::vector<std::pair<int, int>>{{100, 0}, {101, 0}, {102, 0}, {101, 0}, {101, 1}}));
  EXPECT_EQ(Commands(), std::vector<int>{101});
  // One choice closes one popup, so one WM_MENUEND is expected.
  EXPECT_EQ(Got(WM_MENUEND, client).size(), 1u);
}
