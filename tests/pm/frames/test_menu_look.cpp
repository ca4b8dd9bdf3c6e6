// How menus look: the selection, check marks, disabled items, the accelerator column.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

class MenuLook : public MenuFrameTest {
 protected:
  void SetUp() override {
    MenuFrameTest::SetUp();
    Key("alt+d");
    ASSERT_TRUE(WinIsWindowVisible(file));
  }
  // Pixels of a colour inside a screen rectangle (right and top excluded).
  static int Count(RECTL r, ULONG color) {
    int n = 0;
    for (LONG y = r.yBottom; y < r.yTop; ++y)
      for (LONG x = r.xLeft; x < r.xRight; ++x) n += pm::testing::ScreenPixel(x, y) == color;
    return n;
  }
  static RECTL Margin(RECTL item) {
    return RECTL{item.xLeft, item.yBottom, item.xLeft + 18, item.yTop};
  }
};

}  // namespace

TEST_F(MenuLook, SelectedItemsAreWhiteOnDarkBlue) {
  const RECTL neu = ItemScreenRect(file, 101);
  const RECTL datei = ItemScreenRect(bar, 100);
  EXPECT_GT(Count(neu, kDarkBlue), (neu.xRight - neu.xLeft) * (neu.yTop - neu.yBottom) / 2);
  EXPECT_GT(Count(neu, kWhite), 10);
  EXPECT_GT(Count(datei, kDarkBlue), 0);
  Key("down");
  EXPECT_EQ(Count(neu, kDarkBlue), 0);
  EXPECT_GT(Count(neu, kBlack), 10);
}

TEST_F(MenuLook, CheckedItemsShowAMarkInTheMargin) {
  const RECTL beenden = ItemScreenRect(file, 103);
  const RECTL zuletzt = ItemScreenRect(file, 110);
  EXPECT_GT(Count(Margin(beenden), kBlack), 8);
  EXPECT_EQ(Count(Margin(zuletzt), kBlack), 0);
  WinSendMsg(file, MM_SETITEMATTR, MPFROM2SHORT(103, FALSE), MPFROM2SHORT(MIA_CHECKED, 0));
  Pump();
  EXPECT_EQ(Count(Margin(beenden), kBlack), 0);
}

TEST_F(MenuLook, DisabledItemsAreGreyWithAWhiteEmboss) {
  const RECTL oeffnen = ItemScreenRect(file, 102);
  EXPECT_EQ(Count(oeffnen, kBlack), 0);
  EXPECT_GT(Count(oeffnen, 0x808080), 10);
  EXPECT_GT(Count(oeffnen, kWhite), 10);
}

TEST_F(MenuLook, AcceleratorTextIsRightOfTheItemText) {
  // "Neu" sits at the left; the accelerator column ("Strg+N") starts well to its right.
  Key("down");  // take the highlight off "Neu"
  const RECTL neu = ItemScreenRect(file, 101);
  const LONG mid = (neu.xLeft + neu.xRight) / 2;
  EXPECT_GT(Count(RECTL{neu.xLeft + 18, neu.yBottom, neu.xLeft + 50, neu.yTop}, kBlack), 10);
  EXPECT_GT(Count(RECTL{mid, neu.yBottom, neu.xRight, neu.yTop}, kBlack), 10);
}

TEST_F(MenuLook, MnemonicLettersAreUnderlined) {
  // The underline of "~Zuletzt" is a run of black pixels on one row below the baseline.
  const RECTL z = ItemScreenRect(file, 110);
  int longest = 0;
  for (LONG y = z.yBottom; y < z.yTop; ++y) {
    int run = 0;
    for (LONG x = z.xLeft + 18; x < z.xLeft + 30; ++x) {
      run = pm::testing::ScreenPixel(x, y) == kBlack ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  EXPECT_GE(longest, 5);
}
