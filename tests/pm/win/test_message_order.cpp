// The messages a window gets when it is created, shown, sized, moved, closed and destroyed.
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;
using Strings = std::vector<std::string>;

namespace {

class MessageOrder : public WinTest {};

TEST_F(MessageOrder, CreateSendsCreateThenSizeThenMove) {
  // The style 0 creates the window hidden, so no WM_SHOW mixes with the messages of creation.
  HWND w = Make(HWND_DESKTOP, 10, 20, 100, 50, 0);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(Names(w), (Strings{"CREATE", "SIZE", "MOVE"}));
  auto size = Only(WM_SIZE);
  ASSERT_EQ(size.size(), 1u);
  // The second parameter holds the new size, with the width in the low word and the height in the
  // high word.
  EXPECT_EQ(SHORT1FROMMP(size[0].mp2), 100);
  EXPECT_EQ(SHORT2FROMMP(size[0].mp2), 50);
}

TEST_F(MessageOrder, ZeroSizedWindowGetsNoSize) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 0, 0, 0);
  EXPECT_EQ(Names(w), (Strings{"CREATE", "MOVE"}));
}

TEST_F(MessageOrder, CreateFailsWhenCreateReturnsTrue) {
  // A hook that returns true replaces the normal processing, and *r becomes the result of the
  // message. TRUE as the answer to WM_CREATE refuses the window.
  LoggerHook() = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT* r) {
    if (msg != WM_CREATE) return false;
    *r = TRUE;
    return true;
  };
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  EXPECT_EQ(w, 0u);
  auto created = Only(WM_CREATE);
  ASSERT_EQ(created.size(), 1u);
  // Make returned 0, so the handle of the refused window is taken from the log. It heard
  // WM_DESTROY but neither size nor move, and it no longer exists.
  EXPECT_FALSE(WinIsWindow(hab(), created[0].hwnd));
  EXPECT_EQ(Names(created[0].hwnd), (Strings{"CREATE", "DESTROY"}));
}

TEST_F(MessageOrder, SetWindowPosDeliversSizeAndMoveBeforeReturning) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  Log().clear();
  ASSERT_TRUE(WinSetWindowPos(w, 0, 5, 6, 70, 80, SWP_SIZE | SWP_MOVE | SWP_NOADJUST));
  EXPECT_EQ(Names(w), (Strings{"SIZE", "MOVE"}));
  auto size = Only(WM_SIZE);
  // The first parameter still holds the old size, so a window can compare the two without keeping
  // its own copy.
  EXPECT_EQ(SHORT1FROMMP(size[0].mp1), 100);  // old size
  EXPECT_EQ(SHORT2FROMMP(size[0].mp1), 100);
  EXPECT_EQ(SHORT1FROMMP(size[0].mp2), 70);
  EXPECT_EQ(SHORT2FROMMP(size[0].mp2), 80);
  SWP swp;
  ASSERT_TRUE(WinQueryWindowPos(w, &swp));
  EXPECT_EQ(swp.x, 5);
  EXPECT_EQ(swp.y, 6);
  EXPECT_EQ(swp.cx, 70);
  EXPECT_EQ(swp.cy, 80);
}

TEST_F(MessageOrder, AdjustIsAskedUnlessNoAdjust) {
  // mp1 points to the SWP that is about to be applied, so the window can change its own position
  // in place. Here a requested width of 50 becomes 33, unless SWP_NOADJUST leaves the message out.
  LoggerHook() = [](HWND, ULONG msg, MPARAM mp1, MPARAM, MRESULT*) {
    if (msg == WM_ADJUSTWINDOWPOS) static_cast<SWP*>(PVOIDFROMMP(mp1))->cx = 33;
    return false;
  };
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  WinSetWindowPos(w, 0, 0, 0, 50, 50, SWP_SIZE);
  SWP swp;
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.cx, 33);
  WinSetWindowPos(w, 0, 0, 0, 50, 50, SWP_SIZE | SWP_NOADJUST);
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.cx, 50);
}

TEST_F(MessageOrder, MovingAParentSendsMoveToEveryDescendant) {
  HWND frame = Make(HWND_DESKTOP, 10, 10, 200, 200);
  HWND client = Make(frame, 5, 5, 100, 100);
  HWND control = Make(client, 1, 1, 10, 10);
  Log().clear();
  // The children keep their place inside the parent but move on the screen, so they get WM_MOVE as
  // well. Only the frame, which was positioned directly, is asked to adjust.
  WinSetWindowPos(frame, 0, 30, 40, 0, 0, SWP_MOVE);
  EXPECT_EQ(Names(frame), (Strings{"ADJUST", "MOVE"}));
  EXPECT_EQ(Names(client), (Strings{"MOVE"}));
  EXPECT_EQ(Names(control), (Strings{"MOVE"}));
  // A size change alone moves nobody on the screen.
  Log().clear();
  WinSetWindowPos(frame, 0, 0, 0, 150, 150, SWP_SIZE);
  EXPECT_EQ(Names(client), Strings{});
}

TEST_F(MessageOrder, ShowAndHideSendShow) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10, 0);
  Log().clear();
  WinShowWindow(w, TRUE);
  EXPECT_TRUE(WinIsWindowVisible(w));
  WinShowWindow(w, TRUE);  // no change, no message
  WinShowWindow(w, FALSE);
  EXPECT_FALSE(WinIsWindowVisible(w));
  auto shows = Only(WM_SHOW);
  // Three calls give two messages, since showing a window that is already visible sends none.
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[0].mp1, MPARAM(TRUE));
  EXPECT_EQ(shows[1].mp1, MPARAM(FALSE));
}

TEST_F(MessageOrder, VisibilityFollowsAncestors) {
  HWND parent = Make(HWND_DESKTOP, 0, 0, 50, 50, 0);
  // The child has WS_VISIBLE from the start, but it counts as visible only once its parent is
  // shown too.
  HWND child = Make(parent, 0, 0, 10, 10, WS_VISIBLE);
  EXPECT_FALSE(WinIsWindowVisible(child));
  WinShowWindow(parent, TRUE);
  EXPECT_TRUE(WinIsWindowVisible(child));
}

TEST_F(MessageOrder, DestroySendsDestroyParentFirstAndFreesTheSubtree) {
  HWND parent = Make(HWND_DESKTOP, 0, 0, 50, 50);
  HWND a = Make(parent, 0, 0, 10, 10);
  HWND b = Make(a, 0, 0, 5, 5);
  HWND c = Make(parent, 20, 0, 10, 10);
  // Children still exist while the parent handles WM_DESTROY.
  bool childAliveInParentDestroy = false;
  LoggerHook() = [&](HWND h, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    // Looks at a child from within the parent's WM_DESTROY, the moment at which a parent may still
    // need its children.
    if (msg == WM_DESTROY && h == parent) childAliveInParentDestroy = WinIsWindow(hab(), a);
    return false;
  };
  Log().clear();
  ASSERT_TRUE(WinDestroyWindow(parent));
  std::vector<HWND> order;
  for (const Logged& l : Only(WM_DESTROY)) order.push_back(l.hwnd);
  // The parent comes first, then its children from the top down, each followed by its own subtree:
  // c was created after a and lies above it, and b follows its parent a.
  EXPECT_EQ(order, (std::vector<HWND>{parent, c, a, b}));
  EXPECT_TRUE(childAliveInParentDestroy);
  for (HWND h : {parent, a, b, c}) EXPECT_FALSE(WinIsWindow(hab(), h));
  // A handle that is already gone is refused, and so is the desktop, which cannot be destroyed
  // this way.
  EXPECT_FALSE(WinDestroyWindow(parent));
  EXPECT_FALSE(WinDestroyWindow(HWND_DESKTOP));
}

TEST_F(MessageOrder, CloseByDefaultPostsQuit) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  WinSendMsg(w, WM_CLOSE, 0, 0);
  QMSG m;
  // WinGetMsg returns false for WM_QUIT but still fills in the message.
  EXPECT_FALSE(WinGetMsg(hab(), &m, 0, 0, 0));
  EXPECT_EQ(m.msg, WM_QUIT);
}

TEST_F(MessageOrder, SysCommandCloseByDefaultPostsClose) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  // The close command leads to a posted WM_CLOSE, not to an immediate end, so the window can still
  // decide what closing means.
  WinSendMsg(w, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(SC_CLOSE)), 0);
  QMSG m;
  ASSERT_TRUE(WinGetMsg(hab(), &m, 0, 0, 0));
  EXPECT_EQ(m.msg, WM_CLOSE);
  EXPECT_EQ(m.hwnd, w);
}

TEST_F(MessageOrder, MessagesOfADestroyedWindowAreDropped) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  HWND other = Make(HWND_DESKTOP, 20, 0, 10, 10);
  // This message is queued first, so the peek below would find it before the one for the other
  // window if destroying w did not remove it.
  WinPostMsg(w, WM_USER, 1, 0);
  WinPostMsg(other, WM_USER, 2, 0);
  WinStartTimer(hab(), w, 1, 10);
  WinDestroyWindow(w);
  QMSG m;
  ASSERT_TRUE(WinPeekMsg(hab(), &m, 0, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(m.hwnd, other);
  EXPECT_FALSE(WinPeekMsg(hab(), &m, 0, WM_USER, WM_USER, PM_REMOVE));
  // The timer went with its window, so there is nothing left to stop, and posting to the old
  // handle fails as well.
  EXPECT_FALSE(WinStopTimer(hab(), w, 1));
  EXPECT_FALSE(WinPostMsg(w, WM_USER, 0, 0));
}

TEST_F(MessageOrder, MaximizeFillsTheParentAndRestoreReturns) {
  HWND w = Make(HWND_DESKTOP, 10, 20, 100, 80);
  // The zero position and size are not used; the window takes the size of its parent, here the
  // desktop of 400 by 300.
  WinSetWindowPos(w, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
  SWP swp;
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.cx, 400);
  EXPECT_EQ(swp.cy, 300);
  EXPECT_TRUE(swp.fl & SWP_MAXIMIZE);
  EXPECT_TRUE(WinQueryWindowULong(w, QWL_STYLE) & WS_MAXIMIZED);
  // The rectangle from before was kept while the window was maximized, so the zeros passed here do
  // not matter either.
  WinSetWindowPos(w, 0, 0, 0, 0, 0, SWP_RESTORE);
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.x, 10);
  EXPECT_EQ(swp.y, 20);
  EXPECT_EQ(swp.cx, 100);
  EXPECT_EQ(swp.cy, 80);
  EXPECT_FALSE(WinQueryWindowULong(w, QWL_STYLE) & WS_MAXIMIZED);
}

}  // namespace

namespace {

class MultiplePositions : public WinTest {};

TEST_F(MultiplePositions, SeveralWindowsArePlacedInOrder) {
  HWND a = Make(HWND_DESKTOP, 0, 0, 10, 10);
  HWND b = Make(HWND_DESKTOP, 0, 0, 10, 10);
  SWP swp[2];
  // The fields of SWP run height before width and y before x: 30, 40, 5, 6 means cy 30, cx 40, y 5
  // and x 6, as the checks below confirm.
  swp[0] = SWP{SWP_MOVE | SWP_SIZE | SWP_NOADJUST, 30, 40, 5, 6, 0, a, 0, 0};
  swp[1] = SWP{SWP_ZORDER, 0, 0, 0, 0, HWND_BOTTOM, b, 0, 0};
  ASSERT_TRUE(WinSetMultWindowPos(hab(), swp, 2));
  SWP q;
  WinQueryWindowPos(a, &q);
  EXPECT_EQ(q.x, 6);
  EXPECT_EQ(q.y, 5);
  EXPECT_EQ(q.cx, 40);
  EXPECT_EQ(q.cy, 30);
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_BOTTOM), b);
  // One unknown handle among the entries makes the whole call report failure, even though the
  // first entry is valid.
  swp[1].hwnd = 4242;
  EXPECT_FALSE(WinSetMultWindowPos(hab(), swp, 2));
  EXPECT_FALSE(WinSetMultWindowPos(hab(), nullptr, 1));
}

}  // namespace
