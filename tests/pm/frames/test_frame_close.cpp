// Closing a frame from its system menu, by double click on the system-menu button and with
// Alt+F4: WM_CLOSE reaches the client, whose default posts WM_QUIT.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

class FrameClose : public FrameTest {
 protected:
  static constexpr ULONG kStd = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
  // The system-menu control is itself a menu; its item SC_SYSMENU carries the popup with the
  // commands.
  HWND SystemPopup(HWND frame) {
    MENUITEM mi;
    WinSendMsg(WinWindowFromID(frame, FID_SYSMENU), MM_QUERYITEM,
               MPFROM2SHORT(static_cast<SHORT>(SC_SYSMENU), FALSE), MPFROMP(&mi));
    return mi.hwndSubMenu;
  }
};

}  // namespace

TEST_F(FrameClose, SystemMenuCloseReachesTheClientAndQuits) {
  HWND client = 0;
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200, &client);
  HWND sys = WinWindowFromID(frame, FID_SYSMENU);
  HWND popup = SystemPopup(frame);
  ASSERT_NE(popup, 0u);
  EXPECT_FALSE(WinIsWindowVisible(popup));
  // A single click opens the popup; the commands are chosen with a second click below.
  ClickAt(Center(ScreenRect(sys)));
  ASSERT_TRUE(WinIsWindowVisible(popup));
  // The popup hangs below the button; restore is off for a frame in its normal state.
  EXPECT_EQ(ScreenRect(popup).yTop, ScreenRect(sys).yBottom);
  // The high half of the parameter is the mask of attributes to return, so a nonzero answer means
  // disabled.
  EXPECT_TRUE(WinSendMsg(popup, MM_QUERYITEMATTR,
                         MPFROM2SHORT(static_cast<SHORT>(SC_RESTORE), FALSE),
                         MPFROMSHORT(static_cast<SHORT>(MIA_DISABLED))));
  EXPECT_FALSE(WinSendMsg(popup, MM_QUERYITEMATTR,
                          MPFROM2SHORT(static_cast<SHORT>(SC_CLOSE), FALSE),
                          MPFROMSHORT(static_cast<SHORT>(MIA_DISABLED))));
  // Drops what opening the menu logged, so that the count below comes from choosing Close alone.
  ClearLog();
  ClickAt(Center(ItemScreenRect(popup, SC_CLOSE)));
  EXPECT_FALSE(WinIsWindowVisible(popup));
  EXPECT_EQ(Got(WM_CLOSE, client).size(), 1u);
  EXPECT_TRUE(QuitSeen());
  EXPECT_TRUE(WinIsWindow(0, frame));  // closing is the client's business
}

TEST_F(FrameClose, AltF4ClosesTheActiveFrame) {
  HWND client = 0;
  MakeFrame(kStd, 100, 100, 300, 200, &client);
  ClearLog();
  Key("alt+f4");
  EXPECT_EQ(Got(WM_CLOSE, client).size(), 1u);
  EXPECT_TRUE(QuitSeen());
}

TEST_F(FrameClose, ClientMayRefuseAndTheFrameStays) {
  HWND client = 0;
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200, &client);
  // Returning true makes the client procedure skip its default, and it is that default which posts
  // WM_QUIT. The client has seen WM_CLOSE all the same.
  Hook() = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT* r) {
    if (msg != WM_CLOSE) return false;
    *r = 0;
    return true;
  };
  Key("alt+f4");
  EXPECT_FALSE(QuitSeen());
  EXPECT_TRUE(WinIsWindowVisible(frame));
}

TEST_F(FrameClose, DoubleClickOnTheSystemMenuButtonCloses) {
  HWND client = 0;
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200, &client);
  POINTL p = Center(ScreenRect(WinWindowFromID(frame, FID_SYSMENU)));
  ClearLog();
  pm::testing::DoubleClick(1, p.x, p.y);
  Pump();
  EXPECT_EQ(Got(WM_CLOSE, client).size(), 1u);
  // The popup must not be left open by the first of the two clicks.
  EXPECT_FALSE(WinIsWindowVisible(SystemPopup(frame)));
}

TEST_F(FrameClose, AltSpaceOpensTheSystemMenuAndEnterOnCloseCloses) {
  HWND client = 0;
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200, &client);
  Key("alt+space");
  HWND popup = SystemPopup(frame);
  ASSERT_TRUE(WinIsWindowVisible(popup));
  // Restore is disabled but selectable; minimise, maximise, (separator), close.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(popup, MM_QUERYSELITEMID, 0, 0)),
            static_cast<SHORT>(SC_RESTORE));
  // End jumps to the last item, which is Close.
  Key("end");
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(popup, MM_QUERYSELITEMID, 0, 0)), static_cast<SHORT>(SC_CLOSE));
  ClearLog();
  Key("enter");
  EXPECT_EQ(Got(WM_CLOSE, client).size(), 1u);
  // Leaving the menu gives the focus back to the client that had it before.
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
}

// A plain arrow key moves by 8 pixels and Ctrl with an arrow by 1. Two steps right and one fine
// step left give x = 100 + 8 + 8 - 1 = 115; one step down in bottom-up coordinates gives y = 100 -
// 8 = 92.
TEST_F(FrameClose, SystemMenuMoveAndSizeWorkWithTheArrowKeys) {
  HWND client = 0;
  HWND frame = MakeFrame(kStd, 100, 100, 300, 200, &client);
  Key("alt+space");
  Key("v");  // Verschieben
  // The frame holds the focus itself while the arrow keys move it; Enter ends that and returns it
  // to the client.
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), frame);
  Key("right");
  Key("right");
  Key("down");
  Key("ctrl+left");
  Key("enter");
  SWP s = Pos(frame);
  EXPECT_EQ(s.x, 115);
  EXPECT_EQ(s.y, 92);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
  Key("alt+space");
  Key("g");  // Größe ändern: the right and bottom edges follow
  Key("right");
  Key("down");
  // Read before the operation ends, since the frame follows each key. Lowering the bottom edge by
  // 8 changes two values: cy grows to 208 and y drops from 92 to 84, so the top edge stays put.
  s = Pos(frame);
  EXPECT_EQ(s.cx, 308);
  EXPECT_EQ(s.cy, 208);
  EXPECT_EQ(s.y, 84);
  Key("esc");  // back to where it started
  // Escape undoes just the sizing: the position is the 115, 92 reached by the finished move, not
  // the original 100, 100.
  s = Pos(frame);
  EXPECT_EQ(s.x, 115);
  EXPECT_EQ(s.y, 92);
  EXPECT_EQ(s.cx, 300);
  EXPECT_EQ(s.cy, 200);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
}

TEST_F(FrameClose, ADisabledFrameIgnoresTheSystemKeys) {
  HWND client = 0;
  HWND frame = MakeFrame(kStd | FCF_MENU, 100, 100, 300, 200, &client);
  WinEnableWindow(frame, FALSE);
  Key("alt+f4");
  Key("f10");
  EXPECT_TRUE(Got(WM_CLOSE, client).empty());
  // An open menu holds the capture, so a zero here shows that F10 did not start the menu.
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  WinEnableWindow(frame, TRUE);
  // The same key works once the frame is enabled, which shows that the disabled state was what
  // blocked it.
  Key("alt+f4");
  EXPECT_EQ(Got(WM_CLOSE, client).size(), 1u);
}
