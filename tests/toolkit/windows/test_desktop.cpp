// The desktop window (the instance's main window), adopted frames, the sizer on size changes
// and the coordinate helpers.
#include "pm/frame.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

using Desktop = WindowsTest;

int g_sizerCalls = 0;
// The sizer is a plain function pointer without user data, so the count lives in a global that the
// test resets before it installs the handler.
void CountSizer(int16_t, int16_t*, int16_t*) { ++g_sizerCalls; }

// The first call returns the kind it was given and files the rectangle as passed, with no frame
// taken off. A second call returns 1 and leaves the kind as it was.
TEST_F(Desktop, SetDesktopDefinesTheDesktopWindowOnce) {
  LpxWindow* desk = rec(record_.desktopWindow);
  EXPECT_EQ(L_Set_Desktop(LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER, 10, 20, 400, 300),
            LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER);
  EXPECT_EQ(desk->openNumber, 1);
  EXPECT_EQ(desk->kind, LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER);
  EXPECT_EQ(std::vector<int16_t>({desk->workX, desk->workY, desk->workW, desk->workH}),
            std::vector<int16_t>({10, 20, 400, 300}));
  EXPECT_EQ(L_Set_Desktop(0, 0, 0, 1, 1), 1);
  EXPECT_EQ(desk->kind, LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER);
}

// Gives the instance a real frame as its main window. The handles are entered twice, in the
// instance record and in the desktop window's own record, and the two must agree because tests
// reach the main window through both.
class OwnMainWindow : public WindowsTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since record_ and the desktop window's slot are used
    // below.
    WindowsTest::SetUp();
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
    main_ = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, LPX_CLASS_WINDOW, "Haupt", 0, 0,
                               0, &mainClient_);
    ASSERT_NE(main_, 0u);
    // The frame covers the 640 x 480 screen. With a border of 4 and a title bar of 20, its client
    // starts at (4, 24) from the top left.
    WinSetWindowPos(main_, 0, 0, 0, 640, 480, SWP_SIZE | SWP_MOVE);
    record_.mainFrame = main_;
    record_.mainClient = mainClient_;
    LpxWindow* desk = rec(record_.desktopWindow);
    desk->frame = main_;
    desk->client = mainClient_;
  }
  void TearDown() override {
    // The base fixture is torn down while the main frame still exists. Destroying the main frame
    // first would also destroy the toolkit windows that are its descendants.
    WindowsTest::TearDown();
    WinDestroyWindow(main_);
  }
  HWND main_ = 0;
  HWND mainClient_ = 0;
};

TEST_F(OwnMainWindow, WindowsOpenInsideTheMainClient) {
  const int16_t window = OpenPlain(30, 40, 200, 100);
  const LpxWindow* w = rec(window);
  EXPECT_EQ(WinQueryWindow(w->frame, QW_PARENT), mainClient_);
  int16_t x, y, fw, fh;
  L_Get_Wind_Pos(window, 0, &x, &y, &fw, &fh);
  // Positions are relative to the main client, so the numbers come back as passed, without the
  // main frame's 4 and 24.
  EXPECT_EQ(std::vector<int16_t>({x, y, fw, fh}), std::vector<int16_t>({30, 40, 200, 100}));
  // L_Find_Wind takes screen coordinates. Across it is main border 4, window 30 and 20 further in,
  // so 54; down it is border 4, title bar 20, window 40 and 20 further in, so 84.
  EXPECT_EQ(L_Find_Wind(4 + 30 + 20, 4 + 20 + 40 + 20), window);
  // A dialog docked in it lies at the client's place on the screen.
  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kToolBar), LPX_ATTACH_TOP, nullptr, 0), 1);
  RECTL r{};
  // A window rectangle is in the window's own coordinates, so both rectangles are converted to the
  // screen before they are compared.
  WinQueryWindowRect(Li_get_tree_handle(tree(kToolBar), window), &r);
  L_ClientRectScreen(Li_get_tree_handle(tree(kToolBar), window), &r);
  RECTL client{};
  WinQueryWindowRect(w->client, &client);
  L_ClientRectScreen(w->client, &client);
  EXPECT_EQ(r.xLeft, client.xLeft);
  EXPECT_EQ(r.yTop, client.yTop);
  EXPECT_EQ(r.xRight, client.xRight);
}

TEST_F(OwnMainWindow, DockedDialogOnTheDesktopWindowShrinksTheDesktopWorkArea) {
  const LpxWindow* desk = rec(record_.desktopWindow);
  ASSERT_EQ(L_Add_Wind_Dial(record_.desktopWindow, tree(kToolBar), LPX_ATTACH_TOP, nullptr, 0), 1);
  SWP client{};
  WinQueryWindowPos(mainClient_, &client);
  // The desktop work area is in the main client's coordinates: below the tool bar.
  EXPECT_EQ(std::vector<int16_t>({desk->clientX, desk->clientY, desk->clientW, desk->clientH}),
            std::vector<int16_t>({0, 0, static_cast<int16_t>(client.cx),
                                  static_cast<int16_t>(client.cy)}));
  // Docking changes only the desktop work area in the instance record: it starts 32 lower, the
  // tool bar's height, and is 32 shorter. The client rectangle in the window record stays whole.
  EXPECT_EQ(std::vector<int16_t>({record_.deskX, record_.deskY, record_.deskW, record_.deskH}),
            std::vector<int16_t>({0, 32, static_cast<int16_t>(client.cx),
                                  static_cast<int16_t>(client.cy - 32)}));
  // The tool bar lies along the top of the main client on the screen.
  RECTL bar{}, main{};
  WinQueryWindowRect(Li_get_tree_handle(tree(kToolBar), record_.desktopWindow), &bar);
  L_ClientRectScreen(Li_get_tree_handle(tree(kToolBar), record_.desktopWindow), &bar);
  WinQueryWindowRect(mainClient_, &main);
  L_ClientRectScreen(mainClient_, &main);
  // Screen y grows upwards here, so the bar's bottom edge is the client's top minus 32.
  EXPECT_EQ(std::vector<LONG>({bar.xLeft, bar.yTop, bar.xRight, bar.yBottom}),
            std::vector<LONG>({main.xLeft, main.yTop, main.xRight, main.yTop - 32}));
  // A window placed relative to the desktop work area opens below the tool bar.
  int16_t x = 10, y = 0, w = 200, h = 100;
  // The desktop mode adds the origin of the desktop work area, (0, 32), to the position, so (10,
  // 0) becomes (10, 32).
  Li_Calc_Frame_Rect(instance_, kPlainKind, LPX_WPOS_DESKTOP, &x, &y, &w, &h);
  const int16_t window = L_Open_Wind(x, y, w, h, kPlainKind, 0, nullptr, nullptr, nullptr);
  ASSERT_GT(window, 0);
  int16_t fx, fy, fw, fh;
  L_Get_Wind_Pos(window, 0, &fx, &fy, &fw, &fh);
  EXPECT_EQ(fx, 10);
  EXPECT_EQ(fy, 32);
}

// The main frame starts with a title bar and a sizing border. The new kind names no border, so the
// sizing border gives way to the dialog border.
TEST_F(OwnMainWindow, DesktopStyleAndRange) {
  Lo_change_desktop_style(LPX_WKIND_MAXBUTTON | LPX_WKIND_VSLIDER);
  const ULONG style = WinQueryWindowULong(main_, QWL_STYLE);
  EXPECT_TRUE(style & FCF_MAXBUTTON);
  EXPECT_TRUE(style & FCF_DLGBORDER);
  EXPECT_TRUE(style & FCF_VERTSCROLL);
  EXPECT_FALSE(style & FCF_SIZEBORDER);
  EXPECT_TRUE(style & FCF_TITLEBAR);  // outside the rewritten bits

  ASSERT_EQ(L_Desktop_Range(20, 30, 300, 200), 0);
  SWP pos{};
  WinQueryWindowPos(main_, &pos);
  // The toolkit counts y from the top and the frame position from the bottom: a top edge at 30
  // with height 200 gives 480 - 30 - 200 = 250.
  EXPECT_EQ(std::vector<LONG>({pos.x, pos.y, pos.cx, pos.cy}),
            std::vector<LONG>({20, 480 - 30 - 200, 300, 200}));
  // A width and height of -1 ask for the maximized state instead of a size.
  ASSERT_EQ(L_Desktop_Range(0, 0, -1, -1), 0);
  WinQueryWindowPos(main_, &pos);
  EXPECT_TRUE(pos.fl & SWP_MAXIMIZE);
}

TEST_F(Desktop, SizerIsCalledAfterASizeChange) {
  g_sizerCalls = 0;
  const int16_t window = OpenPlain(30, 40, 200, 100);
  L_Set_Hdl_Sizer(window, CountSizer);
  ASSERT_EQ(L_Window_Size(window, 30, 40, 260, 150), 0);
  Pump();
  EXPECT_EQ(g_sizerCalls, 1);
  // The sizing border takes 4 on each side, so a frame 260 wide leaves a client of 252.
  EXPECT_EQ(rec(window)->clientW, 260 - 8);
  // A move alone is no size change.
  ASSERT_EQ(L_Window_Size(window, 50, 60, 260, 150), 0);
  EXPECT_EQ(g_sizerCalls, 1);
  EXPECT_EQ(rec(window)->workX, 54);
}

TEST_F(Desktop, AdoptedFrameBecomesAToolkitWindow) {
  ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_SYSMENU;
  HWND client = 0;
  const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, WC_STATIC, "Fremd", 0,
                                        0, 0, &client);
  ASSERT_NE(frame, 0u);
  ASSERT_NE(client, 0u);
  // The frame's top edge is at 50 counted from above, which is a bottom edge of 310 in the frame's
  // own y direction. The work-area check below uses the 50.
  WinSetWindowPos(frame, 0, 100, 480 - 50 - 120, 200, 120, SWP_SIZE | SWP_MOVE);
  // The second argument decides on subclassing: with 1 the frame's procedure becomes
  // Li_window_proc, with 0 the frame keeps its own.
  const int16_t window = L_Create_Compatible_LPX_Window(frame, 1);
  ASSERT_GT(window, 0);
  const LpxWindow* w = rec(window);
  EXPECT_EQ(w->kind, LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER | LPX_WKIND_SYSMENU);
  EXPECT_EQ(w->openNumber, 1);
  EXPECT_EQ(w->client, client);
  int16_t x, y, ww, h;
  // An adopted frame must be filed with the same work area that the calculation gives for its
  // kind, as if the toolkit had opened it.
  L_Wind_Calc(1, w->kind, 100, 50, 200, 120, &x, &y, &ww, &h);
  EXPECT_EQ(std::vector<int16_t>({w->workX, w->workY, w->workW, w->workH}),
            std::vector<int16_t>({x, y, ww, h}));
  EXPECT_EQ(WinQueryWindowProc(frame), Li_window_proc);
  // The frame still lays itself out through its own procedure, and closes through the toolkit.
  ASSERT_EQ(L_Window_Size(window, 100, 50, 300, 200), 0);
  SWP clientPos{};
  WinQueryWindowPos(client, &clientPos);
  EXPECT_EQ(clientPos.cx, 300 - 8);
  EXPECT_EQ(L_Close_Wind(window), 1);
  // Closing destroys the adopted frame as well, so the test must not destroy it again.
  EXPECT_FALSE(WinIsWindow(0, frame));
  EXPECT_EQ(L_Create_Compatible_LPX_Window(client, 0), -1);  // no client of its own
}

TEST_F(Desktop, AdoptingWithoutAFreeSlotGivesTheAlert) {
  ULONG flags = FCF_TITLEBAR;
  HWND client = 0;
  const HWND frame =
      WinCreateStdWindow(HWND_DESKTOP, 0, &flags, WC_STATIC, "", 0, 0, 0, &client);
  ASSERT_NE(frame, 0u);
  // Each call takes one slot, and a result that is not positive means that none is left.
  while (Li_new_window(instance_) > 0) {
  }
  messages_.clear();
  EXPECT_EQ(Li_Create_Compatible_LPX_Window(instance_, frame, 0), -1);
  ASSERT_FALSE(messages_.texts().empty());
  // The literal is split because a hex escape takes in all hex digits that follow it, and the two
  // f's would otherwise become part of it.
  EXPECT_EQ(messages_.texts().back(), "[3][ | Fenster konnte | nicht ge\x94" "ffnet werden! | ][Ok]");
  // The failed adoption left the frame with its creator, so it is destroyed here.
  WinDestroyWindow(frame);
}

// The frame is created without WS_VISIBLE, and adoption has to take that state over instead of
// showing the window.
TEST_F(Desktop, AdoptedHiddenFrameIsFiledHidden) {
  ULONG flags = FCF_TITLEBAR;
  HWND client = 0;
  const HWND frame =
      WinCreateStdWindow(HWND_DESKTOP, 0, &flags, WC_STATIC, "", 0, 0, 0, &client);
  ASSERT_NE(frame, 0u);
  const int16_t window = Li_Create_Compatible_LPX_Window(instance_, frame, 0);
  ASSERT_GT(window, 0);
  EXPECT_EQ(L_Is_Wind_Visible(window), 0);
  EXPECT_EQ(L_Show_Window(window), 0);
  EXPECT_TRUE(WinIsWindowVisible(frame));
  // Not subclassed: the frame keeps its own procedure.
  EXPECT_NE(WinQueryWindowProc(frame), Li_window_proc);
  // The adoption is undone by hand: the slot is freed, the window count lowered to match and the
  // frame destroyed. The count has to follow the slots in use.
  Li_delete_window(window);
  --record_.windowCount;
  WinDestroyWindow(frame);
}

TEST_F(Desktop, CoordinateHelpers) {
  const int16_t window = OpenPlain(30, 40, 200, 100);
  const HWND client = rec(window)->client;
  int16_t x = 50, y = 60;
  // The conversion works in place and takes the client's screen origin off. Li_WindowXYToScreen
  // then adds it again and must give back the starting point.
  Li_ScreenXYToWindow(client, &x, &y);
  EXPECT_EQ(x, 50 - rec(window)->clientX);
  EXPECT_EQ(y, 60 - rec(window)->clientY);
  Li_WindowXYToScreen(client, &x, &y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 60);
  Li_WindowOrigin(rec(window)->frame, &x, &y);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  // The client's grandparent is the parent of its frame, here the desktop, so the result equals
  // the client origin kept in the record.
  Li_WindowOriginInGrandparent(client, &x, &y);
  EXPECT_EQ(x, rec(window)->clientX);
  EXPECT_EQ(y, rec(window)->clientY);

  const LpxRect r{10, 20, 30, 50};
  RECTL pm{};
  // The 100 is the height in which y is flipped: the top edge 20 becomes 80, the bottom edge 50
  // becomes 50, and x is unchanged.
  Li_LpxRectToPm(&r, 100, &pm);
  EXPECT_EQ(std::vector<LONG>({pm.xLeft, pm.yBottom, pm.xRight, pm.yTop}),
            std::vector<LONG>({10, 50, 30, 80}));
  LpxRect back{};
  Li_PmRectToLpx(&pm, 100, &back);
  EXPECT_EQ(std::vector<int16_t>({back.x1, back.y1, back.x2, back.y2}),
            std::vector<int16_t>({10, 20, 30, 50}));
  RECTL screen{0, 0, 10, 10};
  // To the screen and back must give the same rectangle, wherever the client lies.
  L_ClientRectScreen(client, &screen);
  Li_ScreenRectToWindow(client, &screen);
  EXPECT_EQ(std::vector<LONG>({screen.xLeft, screen.yBottom, screen.xRight, screen.yTop}),
            std::vector<LONG>({0, 0, 10, 10}));
}

}  // namespace
}  // namespace wintest
