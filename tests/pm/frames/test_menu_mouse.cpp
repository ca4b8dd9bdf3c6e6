// Menu bars driven by the mouse: opening submenus, choosing, disabled items, closing.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

class MenuMouse : public MenuFrameTest {
 protected:
  // Hides the inherited version, so a plain Commands() in these tests passes true.
  std::vector<int> Commands() const { return MenuFrameTest::Commands(true); }
};

}  // namespace

TEST_F(MenuMouse, ClickOpensTheSubmenuBelowItsItemAndAClickOnAnItemChoosesIt) {
  const RECTL item = ItemScreenRect(bar, 100);
  ClickAt(Center(item));
  ASSERT_TRUE(WinIsWindowVisible(file));
  const RECTL pop = ScreenRect(file);
  // Window coordinates run from the bottom up and a rectangle's top is excluded, so equal values
  // here mean that the popup hangs directly under the bar item, without gap or overlap.
  EXPECT_EQ(pop.xLeft, item.xLeft);
  EXPECT_EQ(pop.yTop, item.yBottom);
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), file);  // above every window
  ClickAt(Center(ItemScreenRect(file, 101)));
  EXPECT_FALSE(WinIsWindowVisible(file));
  EXPECT_EQ(Commands(), std::vector<int>{101});
  // The bar holds the mouse capture while its menus are open, so a capture of 0 shows that menu
  // mode is over and not merely that the popup is hidden.
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
}

TEST_F(MenuMouse, CommandIsPostedToTheFrameWhichPassesItOn) {
  // Both are static because the window procedure below is a lambda without captures. Static
  // contents outlive one run of the test, hence the clear().
  static std::vector<ULONG> frameMsgs;
  static PFNWP framePrev = nullptr;
  frameMsgs.clear();
  framePrev = WinSubclassWindow(frame, [](HWND h, ULONG m, MPARAM a, MPARAM b) -> MRESULT {
    if (m == WM_COMMAND) frameMsgs.push_back(m);
    return framePrev(h, m, a, b);
  });
  ClickAt(Center(ItemScreenRect(bar, 100)));
  const POINTL p = Center(ItemScreenRect(file, 103));
  // A bare click without Pump leaves its messages queued, so the loop below can look at WM_COMMAND
  // before it is dispatched.
  pm::testing::Click(1, p.x, p.y);
  // Not yet dispatched: the command waits in the queue, addressed to the frame.
  QMSG q;
  bool found = false;
  // Stops at an empty queue or after 50 messages. The WM_COMMAND itself is still dispatched at the
  // end of its pass, because `found` is tested only when the next one begins; the checks after the
  // loop depend on that.
  for (int i = 0; i < 50 && !found; ++i) {
    if (!WinPeekMsg(session_.hab(), &q, 0, 0, 0, PM_REMOVE)) break;
    if (q.msg == WM_COMMAND) {
      found = true;
      EXPECT_EQ(q.hwnd, frame);
      EXPECT_EQ(SHORT1FROMMP(q.mp1), 103);
    }
    WinDispatchMsg(session_.hab(), &q);
  }
  EXPECT_TRUE(found);
  Pump();
  EXPECT_EQ(frameMsgs.size(), 1u);
  EXPECT_EQ(Commands(), std::vector<int>{103});
}

TEST_F(MenuMouse, DisabledItemsAndSeparatorsAreNotChosen) {
  ClickAt(Center(ItemScreenRect(bar, 100)));
  ClickAt(Center(ItemScreenRect(file, 102)));
  EXPECT_TRUE(WinIsWindowVisible(file));
  const RECTL r101 = ItemScreenRect(file, 101), r102 = ItemScreenRect(file, 102);
  const RECTL r110 = ItemScreenRect(file, 110);
  // Item 102 lies above 110, so with y growing upwards the gap between them runs from r110.yTop to
  // r102.yBottom, and its middle is on the separator.
  ClickAt(POINTL{(r101.xLeft + r101.xRight) / 2, (r102.yBottom + r110.yTop) / 2});  // separator
  EXPECT_TRUE(WinIsWindowVisible(file));
  EXPECT_TRUE(Commands().empty());
  // A press outside every menu ends menu mode without a command.
  ClickAt(POINTL{600, 20});
  EXPECT_FALSE(WinIsWindowVisible(file));
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(MenuMouse, DisabledBarItemOpensNothing) {
  // In the second parameter the first MIA_DISABLED is the mask of bits to change and the second
  // their new value.
  WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(200, TRUE),
             MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
  ClickAt(Center(ItemScreenRect(bar, 200)));
  EXPECT_FALSE(WinIsWindowVisible(Submenu(bar, 200)));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(MenuMouse, PressDragAndReleaseChoosesInACascade) {
  const POINTL start = Center(ItemScreenRect(bar, 100));
  // Only the press is sent here; the button stays down across both moves until the release on item
  // 112. Each step is pumped so that the menu it opens is there before the next position is read.
  pm::testing::MousePress(1, start.x, start.y);
  Pump();
  const POINTL over = Center(ItemScreenRect(file, 110));
  pm::testing::MouseMove(over.x, over.y);
  Pump();
  ASSERT_TRUE(WinIsWindowVisible(recent));
  EXPECT_NEAR(ScreenRect(recent).xLeft, ScreenRect(file).xRight,
              6);  // beside, overlapping a little
  const POINTL two = Center(ItemScreenRect(recent, 112));
  pm::testing::MouseMove(two.x, two.y);
  Pump();
  pm::testing::MouseRelease(1, two.x, two.y);
  Pump();
  EXPECT_EQ(Commands(), std::vector<int>{112});
  EXPECT_FALSE(WinIsWindowVisible(recent));
  EXPECT_FALSE(WinIsWindowVisible(file));
}

TEST_F(MenuMouse, HoverSwitchesOpenMenusAndASecondClickCloses) {
  ClickAt(Center(ItemScreenRect(bar, 100)));
  const POINTL help = Center(ItemScreenRect(bar, 200));
  // No button is down: hovering alone moves the open menu from item 100 to 200. The click that
  // follows is therefore the first on 200, yet it closes, because that item's menu is already
  // open.
  pm::testing::MouseMove(help.x, help.y);
  Pump();
  EXPECT_FALSE(WinIsWindowVisible(file));
  EXPECT_TRUE(WinIsWindowVisible(Submenu(bar, 200)));
  ClickAt(help);
  EXPECT_FALSE(WinIsWindowVisible(Submenu(bar, 200)));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuMouse, ChangingOrDestroyingOpenMenusEndsMenuModeCleanly) {
  ClickAt(Center(ItemScreenRect(bar, 100)));
  ASSERT_TRUE(WinIsWindowVisible(file));
  // No Pump follows, so the popup must be hidden and the capture released by the time WinSendMsg
  // returns.
  WinSendMsg(file, MM_DELETEITEM, MPFROM2SHORT(101, FALSE), 0);
  EXPECT_FALSE(WinIsWindowVisible(file));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  // Open again, then the whole frame goes; its menus go with it.
  ClickAt(Center(ItemScreenRect(bar, 100)));
  ASSERT_TRUE(WinIsWindowVisible(file));
  WinDestroyWindow(frame);
  Pump();
  EXPECT_FALSE(WinIsWindow(0, file));
  EXPECT_FALSE(WinIsWindow(0, recent));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(MenuMouse, DeactivatingTheFrameClosesItsMenus) {
  HWND other = MakeFrame(FCF_TITLEBAR | FCF_BORDER, 460, 10, 150, 100);
  // Activates the frame explicitly, so that the later switch to `other` is a real change whichever
  // window was active after its creation.
  WinSetActiveWindow(HWND_DESKTOP, frame);
  Pump();
  ClickAt(Center(ItemScreenRect(bar, 100)));
  ASSERT_TRUE(WinIsWindowVisible(file));
  WinSetActiveWindow(HWND_DESKTOP, other);
  Pump();
  EXPECT_FALSE(WinIsWindowVisible(file));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_TRUE(Commands().empty());
}

// A session that ends with its menus open (its windows go without WM_DESTROY) does not
// disturb the next one, whose windows get the same handles.
TEST(MenuSessions, MenusOpenAtTheEndOfASessionDoNotLeakIntoTheNext) {
  // Lets the test build and destroy a whole fixture by hand; TestBody is pure virtual in gtest and
  // needs a body.
  struct Round : MenuFrameTest {
    void TestBody() override {}
  };
  for (int round = 0; round < 2; ++round) {
    Round t;
    t.SetUp();
    // The first F10 enters menu mode with item 100 selected and the second leaves it, so the click
    // starts from closed menus. State left over from round 0 would upset this in round 1. Each
    // round ends with the popup still open when `t` is destroyed.
    FrameTest::Key("f10");
    ASSERT_EQ(MenuFrameTest::Selected(t.bar), 100);
    FrameTest::Key("f10");
    FrameTest::ClickAt(FrameTest::Center(FrameTest::ItemScreenRect(t.bar, 100)));
    ASSERT_TRUE(WinIsWindowVisible(t.file));
    ASSERT_EQ(WinQueryCapture(HWND_DESKTOP), t.bar);
  }
}

TEST_F(MenuMouse, OwnerMayChangeTheMenusWhenOneOpens) {
  // A client that fills its menus as they open: it adds an item to the bar each time.
  static HWND theBar = 0;
  theBar = bar;
  Hook() = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg != WM_INITMENU) return false;
    MENUITEM mi;
    mi.id = 300;
    // Runs while the click on item 100 is still opening its popup, so the bar changes in the
    // middle of that operation.
    WinSendMsg(theBar, MM_INSERTITEM, MPFROMP(&mi), MPFROMP("Neu"));
    return true;
  };
  ClickAt(Center(ItemScreenRect(bar, 100)));
  // Changing the open menus ended menu mode; nothing is left half open.
  EXPECT_FALSE(WinIsWindowVisible(file));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
  // Items 100 and 200 plus at least one new one; a lower bound, since each WM_INITMENU adds
  // another.
  EXPECT_GE(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMCOUNT, 0, 0)), 3);
}
