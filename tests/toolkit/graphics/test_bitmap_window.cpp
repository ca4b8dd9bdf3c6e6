// Bitmaps drawn into toolkit windows on the headless screen, and windows connected to an
// off-screen bitmap.
#include "graphics/draw_surface.h"
#include "window_test_support.h"
#include "lpx/draw.h"
#include "lpx/memory.h"
#include "pm/win.h"

namespace imagetest {
namespace {

using namespace pm;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class BitmapWindow : public WindowTest {
 protected:
  // A 2 x 2 8-bit record: top row red, green; bottom row blue, white.
  c_bitmap square() {
    // The target size stays 0, so drawing takes the 2 x 2 source size.
    c_bitmap bm{};
    bm.width = bm.height = 2;
    bm.bits = 8;
    bm.colors = 256;
    bm.planes = 1;
    bm.format = 1;
    bm.transparent = -1;
    bm.data_size = 8;
    bm.data = static_cast<uint8_t*>(Li_Calloc(instance_, 8));
    // Each row is two indices and two padding bytes: 2, 3 are blue and white, 0, 1 are red and
    // green.
    const uint8_t rows[8] = {2, 3, 0, 0, 0, 1, 0, 0};  // bottom row first
    std::copy(rows, rows + 8, bm.data);
    bm.palette_count = 4;
    bm.palette = static_cast<uint8_t*>(Li_Calloc(instance_, 16));
    const uint32_t colors[4] = {kRed, kGreen, kBlue, kWhite};
    for (int i = 0; i < 4; ++i) {
      bm.palette[i * 4] = static_cast<uint8_t>(colors[i] >> 16);
      bm.palette[i * 4 + 1] = static_cast<uint8_t>(colors[i] >> 8);
      bm.palette[i * 4 + 2] = static_cast<uint8_t>(colors[i]);
    }
    bm.src_w = bm.src_h = 2;
    return bm;
  }

};

TEST_F(BitmapWindow, DrawsAtWorkAreaCoordinates) {
  bm_ = square();
  bm_.dst_x = 10;
  bm_.dst_y = 5;
  ASSERT_EQ(L_Draw_Bitmap(window_, &bm_, 0), 1);
  EXPECT_EQ(workPixel(10, 5), kRed);
  EXPECT_EQ(workPixel(11, 5), kGreen);
  EXPECT_EQ(workPixel(10, 6), kBlue);
  EXPECT_EQ(workPixel(11, 6), kWhite);
  // Column 12 is the first one past the two-pixel record.
  EXPECT_NE(workPixel(12, 5), kGreen);
}

TEST_F(BitmapWindow, WorkAreaBelowADockedDialog) {
  const int16_t docked = openWindow(kWinX, kWinY, 10);
  pm::testing::PumpUntilIdle();
  bm_ = square();
  // The target is still (0, 0), but it now counts from the work area below the 10 rows of the
  // dialog, the same offset workPixel is given.
  ASSERT_EQ(L_Draw_Bitmap(docked, &bm_, 0), 1);
  EXPECT_EQ(workPixel(0, 0, 10), kRed);
  EXPECT_EQ(workPixel(1, 1, 10), kWhite);
}

TEST_F(BitmapWindow, ScreenWindowDrawsFromTheScreenTop) {
  bm_ = square();
  bm_.dst_x = 3;
  ASSERT_EQ(L_Draw_Bitmap(record_.screenWindow, &bm_, 0), 1);
  // ScreenPixel counts rows from the bottom, so the top screen row is kScreenH - 1 and the
  // record's second row is kScreenH - 2.
  EXPECT_EQ(pm::testing::ScreenPixel(3, kScreenH - 1), kRed);
  EXPECT_EQ(pm::testing::ScreenPixel(4, kScreenH - 2), kWhite);
}

TEST_F(BitmapWindow, UserDrawAreaDrawsFromItsOwnTop) {
  // A user-draw area of 30 rows is painted through the user-draw window: its paint space is
  // the window's, its top row the area's.
  LpxWindow* w = L_get_wind_ptr(window_);
  // The user-draw window draws through this space, so both the space and the area height have to
  // be set before the call. Both go back to 0 afterwards, so that no later draw uses a released
  // space.
  record_.paintPs = WinGetPS(w->client);
  Lpx_Set_Userdraw_Height(30);
  bm_ = square();
  ASSERT_EQ(L_Draw_Bitmap(record_.userDrawWindow, &bm_, 0), 1);
  Lpx_Set_Userdraw_Height(0);
  WinReleasePS(record_.paintPs);
  record_.paintPs = 0;
  // Row 0 of the area is row 29 of the client window from the bottom.
  EXPECT_EQ(pm::testing::ScreenPixel(kWinX, kWinY + 29), kRed);
  // Row 1 of the 30 lies at 30 - 1 - 1 = 28 from the bottom.
  EXPECT_EQ(pm::testing::ScreenPixel(kWinX + 1, kWinY + 28), kWhite);
}

TEST_F(BitmapWindow, NoWindowNoDrawing) {
  bm_ = square();
  lpx::MessageCapture quiet;
  EXPECT_EQ(L_Draw_Bitmap(149, &bm_, 0), 0);
}

TEST_F(BitmapWindow, ConnectedWindowDrawsIntoItsBitmapUntilPainted) {
  // Connecting returns 0 on success. It swaps the slot kind and redraw handler of the window, and
  // a second attempt while connected gives -2.
  ASSERT_EQ(L_Connect_Wind_to_BMP(window_, 60, 50, 24), 0);
  LpxWindow* w = L_get_wind_ptr(window_);
  EXPECT_EQ(w->slotKind, LPX_SLOT_BITMAP);
  EXPECT_EQ(w->redraw, &Lw_drawBitmap);
  EXPECT_NE(Li_GetFensterBMP(window_), NULLHANDLE);
  EXPECT_EQ(L_Connect_Wind_to_BMP(window_, 60, 50, 24), -2);

  // Kept to show that drawing on a connected window changes the bitmap only; the pixels reach the
  // screen when Lw_drawBitmap copies them.
  const uint32_t before = workPixel(20, 10);
  bm_ = square();
  bm_.dst_x = 20;
  bm_.dst_y = 10;
  ASSERT_EQ(L_Draw_Bitmap(window_, &bm_, 0), 1);
  EXPECT_EQ(workPixel(20, 10), before);  // the screen is untouched

  // Painted unscrolled, the bitmap's top-left lies at the work area's top-left.
  Lw_drawBitmap(window_, nullptr, 0, 0);
  EXPECT_EQ(workPixel(20, 10), kRed);
  EXPECT_EQ(workPixel(21, 11), kWhite);
  EXPECT_EQ(workPixel(0, 0), kWhite);  // a new bitmap is white
  // Scrolled by (15, 8): bitmap column 15 and row 8 come to the corner.
  Lw_drawBitmap(window_, nullptr, -15, -8);
  // The record was drawn at (20, 10), so it shows at (20 - 15, 10 - 8) = (5, 2).
  EXPECT_EQ(workPixel(5, 2), kRed);
  EXPECT_EQ(workPixel(6, 3), kWhite);
}

TEST_F(BitmapWindow, PrimitivesOnAConnectedWindowDrawIntoTheBitmap) {
  ASSERT_EQ(L_Connect_Wind_to_BMP(window_, 100, 60, 24), 0);
  L_Fill_Settings(window_, 2, 0, 0, 0);
  LpxRect r{5, 5, 15, 15};
  L_Rect(window_, &r);
  L_Text_Settings(window_, "Helv", 1, 12, 0, 0, 0, 1);
  L_Text(window_, 30, 5, "Wm");
  L_Text(window_, 30, 30, "Wm");  // a second text after the font was released
  Lw_drawBitmap(window_, nullptr, 0, 0);
  EXPECT_EQ(workPixel(5, 5), kRed);
  EXPECT_EQ(workPixel(14, 14), kRed);
  // Pixel 14 is filled and 15 is not, so the right and bottom edges of the rectangle are
  // exclusive.
  EXPECT_EQ(workPixel(15, 15), kWhite);
  // Counts the black pixels in two boxes of 30 x 20, one per text. More than 10 proves that
  // something was written, and equal counts show that the second text came out with the same font
  // settings as the first.
  int ink5 = 0, ink30 = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 30; x < 60; ++x) {
      ink5 += workPixel(x, 5 + y) == 0;
      ink30 += workPixel(x, 30 + y) == 0;
    }
  }
  EXPECT_GT(ink5, 10);
  EXPECT_EQ(ink5, ink30);
  L_Disconnect_Wind_from_BMP(window_, 0);
}

TEST_F(BitmapWindow, DisconnectingGivesTheWindowBack) {
  LpxWindow* w = L_get_wind_ptr(window_);
  // A lambda without captures converts to a plain function pointer, so the test can later compare
  // the restored handler with it.
  LpxRedrawHandler own = [](int16_t, LpxRect*, int32_t, int32_t) {};
  w->redraw = own;
  ASSERT_EQ(L_Connect_Wind_to_BMP(window_, 30, 30, 8), 0);
  EXPECT_EQ(L_Disconnect_Wind_from_BMP(window_, 0), 0);
  EXPECT_EQ(w->slotKind, LPX_SLOT_WINDOW);
  EXPECT_EQ(w->redraw, own);
  EXPECT_EQ(Li_GetFensterBMP(window_), NULLHANDLE);
  // Drawing reaches the screen at once again, without a call to Lw_drawBitmap.
  bm_ = square();
  ASSERT_EQ(L_Draw_Bitmap(window_, &bm_, 0), 1);
  EXPECT_EQ(workPixel(0, 0), kRed);
}

TEST_F(BitmapWindow, ConnectingAnotherWindowReleasesTheFirst) {
  const int16_t second = openWindow(kWinX + 150, kWinY, 0);
  // Only one window at a time holds the connection: connecting the second gives the first its
  // window slot back and drops its bitmap, without an explicit disconnect.
  ASSERT_EQ(L_Connect_Wind_to_BMP(window_, 30, 30, 24), 0);
  ASSERT_EQ(L_Connect_Wind_to_BMP(second, 30, 30, 24), 0);
  EXPECT_EQ(L_get_wind_ptr(window_)->slotKind, LPX_SLOT_WINDOW);
  EXPECT_EQ(Li_GetFensterBMP(window_), NULLHANDLE);
  EXPECT_EQ(L_get_wind_ptr(second)->slotKind, LPX_SLOT_BITMAP);
  L_Disconnect_Wind_from_BMP(second, 0);
}

TEST_F(BitmapWindow, ConnectionFailures) {
  lpx::MessageCapture quiet;
  EXPECT_EQ(L_Connect_Wind_to_BMP(148, 30, 30, 24), -1);  // a free slot
  EXPECT_EQ(L_Connect_Wind_to_BMP(-3, 30, 30, 24), -1);
  // A bad depth or an empty size gives -3, while a number without an open window gives -1. After a
  // refusal the window must still be an ordinary one.
  EXPECT_EQ(L_Connect_Wind_to_BMP(window_, 30, 30, 3), -3);
  EXPECT_EQ(L_Connect_Wind_to_BMP(window_, 0, 30, 24), -3);
  EXPECT_EQ(L_get_wind_ptr(window_)->slotKind, LPX_SLOT_WINDOW);
  // Numbers outside the window table, below and above, give a null handle.
  EXPECT_EQ(Li_GetFensterBMP(-1), NULLHANDLE);
  EXPECT_EQ(Li_GetFensterBMP(150), NULLHANDLE);
}

}  // namespace
}  // namespace imagetest
