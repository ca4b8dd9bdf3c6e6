// Windows connected to an off-screen bitmap: painted from the bitmap at the scroll position,
// scrolled in finer steps, and the pointer over toolkit windows.
#include "lpx/bitmap.h"
#include "lpx/draw.h"
#include "pm/frame.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

using ConnectedWindow = WindowsTest;

// The drawing goes into the 600 x 600 bitmap, which is larger than the 300 x 200 window. The test
// can therefore tell whether a pixel comes from the bitmap and from which scroll position.
TEST_F(ConnectedWindow, PaintsTheBitmapAtTheScrollPosition) {
  const int16_t window = OpenPlain(40, 50, 300, 200, nullptr);
  ASSERT_EQ(L_Connect_Wind_to_BMP(window, 600, 600, 24), 0);
  L_Fill_Settings(window, 0, 0, 0, 0);
  const LpxRect all{0, 0, 600, 600};
  L_Rect(window, &all);
  L_Fill_Settings(window, 1, 0, 0, 0);
  const LpxRect mark{100, 100, 104, 104};
  L_Rect(window, &mark);
  // The slider range is set to the bitmap's size, so both directions have room to scroll.
  ASSERT_EQ(L_Set_Slider_Size(window, 600, 600, 0), 0);
  L_Full_Redraw(window);
  Pump();
  const LpxWindow* w = rec(window);
  EXPECT_EQ(WorkPixel(w, 100, 100), 0x000000u);
  EXPECT_EQ(WorkPixel(w, 99, 99), 0xFFFFFFu);

  // Arrows scroll a bitmap-connected window by 4.
  WinSendMsg(w->frame, WM_VSCROLL, MPFROMSHORT(static_cast<SHORT>(FID_VERTSCROLL)),
             MPFROM2SHORT(0, static_cast<SHORT>(SB_LINEDOWN)));
  WinSendMsg(w->frame, WM_HSCROLL, MPFROMSHORT(static_cast<SHORT>(FID_HORZSCROLL)),
             MPFROM2SHORT(0, static_cast<SHORT>(SB_LINERIGHT)));
  Pump();
  int32_t x = 0, y = 0;
  L_Get_Slider_Pos(window, &x, &y);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 4);
  // At scroll position 4 the work pixel (96, 96) shows bitmap point (100, 100), the mark's first
  // pixel. Work pixel (100, 100) now shows (104, 104), which is white because the mark's right and
  // bottom edges are exclusive.
  EXPECT_EQ(WorkPixel(w, 96, 96), 0x000000u);
  EXPECT_EQ(WorkPixel(w, 100, 100), 0xFFFFFFu);
  L_Disconnect_Wind_from_BMP(window, 0);
}

TEST_F(ConnectedWindow, PointerOverAToolkitWindowIsTheInstancesPointer) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  record_.currentPointer = wait;
  const POINTL p = ScreenPoint(rec(window), 50, 50);
  pm::testing::MouseMove(p.x, p.y);
  Pump();
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);

  const HPOINTER text = WinQuerySysPointer(HWND_DESKTOP, SPTR_TEXT, FALSE);
  // Changing the record alone moves no mouse, so the handler is called directly. It returns 1 over
  // a toolkit window and 0 for a window that has no toolkit record behind it.
  record_.currentPointer = text;
  EXPECT_EQ(Lo_MOUSEMOVE_event(rec(window)->client, 0, 0), 1);
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), text);
  EXPECT_EQ(Lo_MOUSEMOVE_event(HWND_DESKTOP, 0, 0), 0);
}

}  // namespace
}  // namespace wintest
