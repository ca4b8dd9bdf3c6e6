// Menu bars driven by the keyboard: F10 and Alt, arrows, Enter, Esc and mnemonic letters.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

class MenuKeyboard : public FrameTest {
 protected:
  void SetUp() override {
    frame = MakeFrame(FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER, 50, 50, 400, 300, &client);
    bar = MakeMenuBar(frame);
    MENUITEM mi;
    WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(100, FALSE), MPFROMP(&mi));
    file = mi.hwndSubMenu;
    WinSendMsg(file, MM_QUERYITEM, MPFROM2SHORT(110, FALSE), MPFROMP(&mi));
    recent = mi.hwndSubMenu;
    ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), client);
    ClearLog();
  }
  static int Selected(HWND menu) { return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYSELITEMID, 0, 0)); }
  std::vector<int> Commands() {
    std::vector<int> ids;
    for (const Msg& m : Got(WM_COMMAND, client)) {
      EXPECT_EQ(SHORT1FROMMP(m.mp2), CMDSRC_MENU);
      EXPECT_EQ(SHORT2FROMMP(m.mp2), FALSE);  // not by the pointer
      ids.push_back(SHORT1FROMMP(m.mp1));
    }
    return ids;
  }
  HWND frame = 0, client = 0, bar = 0, file = 0, recent = 0;
};

}  // namespace

TEST_F(MenuKeyboard, F10SelectsTheFirstBarItemAndArrowsMoveAndOpen) {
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
  Key("right");
  ASSERT_TRUE(WinIsWindowVisible(recent));
  EXPECT_EQ(Selected(recent), 111);
  Key("left");
  EXPECT_FALSE(WinIsWindowVisible(recent));
  Key("down");
  EXPECT_EQ(Selected(file), 103);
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
  Key("down");
  Key("down");
  Key("enter");  // opens the cascade
  ASSERT_TRUE(WinIsWindowVisible(recent));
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
  WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(103, TRUE), MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
  Key("alt+d");
  Key("b");
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(WinIsWindowVisible(file));
  WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(103, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
  Key("b");
  EXPECT_EQ(Commands(), std::vector<int>{103});
}

TEST_F(MenuKeyboard, AltWithALetterNoItemHasGoesOnAsAKey) {
  Key("alt+q");
  EXPECT_EQ(Selected(bar), MIT_NONE);
  EXPECT_FALSE(Got(WM_CHAR, client).empty());
}
