// Frames inside the client of another frame, as the toolkit opens its windows: they activate,
// move, size and maximise within that client.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

class NestedFrames : public FrameTest {
 protected:
  // Builds one outer frame and two inner ones in its client. Frame b is created last and is
  // therefore the active one when a test starts.
  void SetUp() override {
    main = MakeFrame(FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX, 20, 20, 600, 440,
                     &mainClient);
    ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
    for (HWND* f : {&a, &b}) {
      *f = WinCreateStdWindow(mainClient, WS_VISIBLE, &fcf, "FrameTestClient", "Kind", WS_VISIBLE,
                              0, 42, nullptr);
      ASSERT_NE(*f, 0u);
    }
    // Without SWP_ACTIVATE and SWP_ZORDER these calls only place the frames, so b stays active.
    WinSetWindowPos(a, 0, 10, 10, 200, 150, SWP_MOVE | SWP_SIZE);
    WinSetWindowPos(b, 0, 300, 200, 200, 150, SWP_MOVE | SWP_SIZE);
    Pump();
  }
  // Reads activation from the title bar's highlight, which is what the user sees.
  static bool Active(HWND frame) {
    return WinSendMsg(WinWindowFromID(frame, FID_TITLEBAR), TBM_QUERYHILITE, 0, 0) != 0;
  }
  HWND main = 0, mainClient = 0, a = 0, b = 0;
};

}  // namespace

TEST_F(NestedFrames, AClickActivatesTheInnerFrameAndTheOuterOneStaysActive) {
  ASSERT_EQ(WinQueryActiveWindow(mainClient), b);
  ClickAt(Center(ScreenRect(WinWindowFromID(a, FID_TITLEBAR))));
  EXPECT_EQ(WinQueryActiveWindow(mainClient), a);
  // Activation is kept for each parent: a becomes active within the client while main stays active
  // on the desktop.
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), main);
  EXPECT_TRUE(Active(a));
  EXPECT_FALSE(Active(b));
  EXPECT_TRUE(Active(main));
  EXPECT_EQ(WinQueryWindow(mainClient, QW_TOP), a);
}

TEST_F(NestedFrames, DragsAndMaximiseStayWithinTheParentClient) {
  POINTL t = Center(ScreenRect(WinWindowFromID(a, FID_TITLEBAR)));
  // Drags 30 to the right and far beyond the top. x becomes 10 + 30 = 40, while the upward
  // movement is cut off at the parent.
  Drag(t, POINTL{t.x + 30, t.y + 1000});
  SWP s = Pos(a);
  EXPECT_EQ(s.x, 40);
  EXPECT_EQ(s.y + s.cy, Pos(mainClient).cy);  // the top edge stops at the client's top
  WinSendMsg(a, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(SC_MAXIMIZE)), 0);
  s = Pos(a);
  // A maximised inner frame fills the client exactly, with its borders inside it.
  EXPECT_EQ(s.cx, Pos(mainClient).cx);
  EXPECT_EQ(s.cy, Pos(mainClient).cy);
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.y, 0);
}

TEST_F(NestedFrames, AltLetterInAnInnerWindowOpensTheOuterMenuBar) {
  HWND bar = MakeMenuBar(main);
  MENUITEM mi;
  WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(100, FALSE), MPFROMP(&mi));
  HWND inner = WinWindowFromID(a, FID_CLIENT);
  WinSetFocus(HWND_DESKTOP, inner);
  // D is the mnemonic of "~Datei" in the outer frame's bar.
  Key("alt+d");
  EXPECT_TRUE(WinIsWindowVisible(mi.hwndSubMenu));
  // The first Escape closes the popup and the second leaves the bar, after which the focus is back
  // in the inner client.
  Key("esc");
  Key("esc");
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), inner);
}
