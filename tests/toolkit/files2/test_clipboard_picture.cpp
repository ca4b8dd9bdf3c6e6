// Copying a rectangle of a window to the clipboard as a bitmap; the bitmap's pixels are read
// back and compared with the screen.
#include <vector>

#include "clipboard_fixture.h"
#include "lpx/files_system.h"
#include "pm/bitmaps.h"
#include "pm/dev.h"
#include "pm/gpi.h"

namespace files2test {
namespace {

using namespace pm;

// The test window: bottom-left corner (40, 30) on the screen, 100 x 70 pixels.
constexpr int kWinX = 40, kWinY = 30, kWinW = 100, kWinH = 70;

// The colour painted at pixel (x, y) of the client window (bottom-up): every pixel differs.
ULONG PatternAt(LONG x, LONG y) {
  return static_cast<ULONG>((x * 2 + 1) << 16 | (y * 3 + 2) << 8 | ((x + y) & 0xFF));
}

MRESULT plainProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// A bitmap's pixels as 0xRRGGBB, row 0 at the top.
struct Picture {
  LONG cx = 0, cy = 0;
  USHORT bits = 0;
  std::vector<ULONG> pixels;
  ULONG at(LONG x, LONG y) const { return pixels[static_cast<size_t>(y * cx + x)]; }
};

Picture ReadBitmap(HAB hab, HBITMAP bitmap) {
  Picture p;
  BITMAPINFOHEADER2 hdr;
  if (!GpiQueryBitmapInfoHeader(bitmap, &hdr)) return p;
  p.cx = static_cast<LONG>(hdr.cx);
  p.cy = static_cast<LONG>(hdr.cy);
  p.bits = hdr.cBitCount;
  const HDC dc = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
  SIZEL page{0, 0};
  const HPS ps = GpiCreatePS(hab, dc, &page, PU_PELS | GPIA_ASSOC);
  EXPECT_NE(GpiSetBitmap(ps, bitmap), HBM_ERROR);
  BITMAPINFO2 info;
  info.hdr.cx = hdr.cx;
  info.hdr.cy = hdr.cy;
  info.hdr.cBitCount = 24;
  const ULONG rowBytes = BitmapRowBytes(hdr.cx, 24);
  std::vector<BYTE> rows(rowBytes * hdr.cy);
  EXPECT_EQ(GpiQueryBitmapBits(ps, 0, p.cy, rows.data(), &info), p.cy);
  GpiSetBitmap(ps, NULLHANDLE);
  GpiDestroyPS(ps);
  DevCloseDC(dc);
  for (LONG y = 0; y < p.cy; ++y) {
    const BYTE* row = rows.data() + static_cast<size_t>(p.cy - 1 - y) * rowBytes;
    for (LONG x = 0; x < p.cx; ++x)
      p.pixels.push_back(ULONG{row[x * 3 + 2]} << 16 | ULONG{row[x * 3 + 1]} << 8 | row[x * 3]);
  }
  return p;
}

class PictureClipboard : public ClipboardTest {
 protected:
  void SetUp() override {
    ClipboardTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(session_.hab(), "ClipTestWindow", plainProc, 0, 0));
    hwnd_ = WinCreateWindow(HWND_DESKTOP, "ClipTestWindow", "", WS_VISIBLE, kWinX, kWinY, kWinW, kWinH,
                            NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    ASSERT_NE(hwnd_, NULLHANDLE);
    pm::testing::PumpUntilIdle();
    paintPattern();
  }

  // A toolkit window over the test window whose work area starts `docked` rows below the top
  // of the client area.
  int16_t openWindow(int docked) {
    const int16_t number = Li_new_window(instance_);
    LpxWindow* w = L_get_wind_ptr(number);
    w->frame = w->client = hwnd_;
    w->slotKind = LPX_SLOT_WINDOW;
    w->clientX = kWinX;
    w->clientY = static_cast<int16_t>(kScreenH - kWinY - kWinH);
    w->clientW = kWinW;
    w->clientH = kWinH;
    w->workX = w->clientX;
    w->workY = static_cast<int16_t>(w->clientY + docked);
    w->workW = kWinW;
    w->workH = static_cast<int16_t>(kWinH - docked);
    return number;
  }

  void paintPattern() {
    const HPS ps = WinGetPS(hwnd_);
    ASSERT_TRUE(GpiCreateLogColorTable(ps, 0, LCOLF_RGB, 0, 0, nullptr));
    for (LONG y = 0; y < kWinH; ++y) {
      for (LONG x = 0; x < kWinW; ++x) {
        GpiSetColor(ps, static_cast<LONG>(PatternAt(x, y)));
        const POINTL p{x, y};
        GpiSetPel(ps, &p);
      }
    }
    WinReleasePS(ps);
    ASSERT_EQ(pm::testing::ScreenPixel(kWinX + 3, kWinY + 4), PatternAt(3, 4));
  }

  // Copies the rectangle and reads the clipboard's bitmap back.
  Picture copy(int16_t window, LpxRect r) {
    EXPECT_EQ(L_Copy_Pic2Scrap(window, &r), 0);
    const HBITMAP b = clipboardBitmap();
    EXPECT_NE(b, NULLHANDLE);
    return b ? ReadBitmap(session_.hab(), b) : Picture{};
  }

  HWND hwnd_ = NULLHANDLE;
};

TEST_F(PictureClipboard, CopiesTheRectangleInWorkAreaCoordinates) {
  const struct {
    int docked;
    LpxRect rect;
  } cases[] = {
      {0, {10, 5, 40, 25}},
      {0, {0, 0, kWinW, kWinH}},
      {0, {99, 69, 100, 70}},  // the last pixel alone
      {12, {3, 0, 20, 9}},     // the work area starts below a docked dialog
  };
  for (const auto& c : cases) {
    const int16_t window = openWindow(c.docked);
    const Picture p = copy(window, c.rect);
    ASSERT_EQ(p.cx, c.rect.x2 - c.rect.x1);
    ASSERT_EQ(p.cy, c.rect.y2 - c.rect.y1);
    EXPECT_EQ(p.bits, 24);  // the display's first bitmap format
    for (LONG y = 0; y < p.cy; ++y) {
      for (LONG x = 0; x < p.cx; ++x) {
        // Work-area (x, y) lies at client row kWinH - 1 - docked - y, counted bottom-up.
        const LONG cx = c.rect.x1 + x, cy = kWinH - 1 - c.docked - (c.rect.y1 + y);
        ASSERT_EQ(p.at(x, y), PatternAt(cx, cy)) << "docked " << c.docked << " at " << x << "," << y;
        ASSERT_EQ(p.at(x, y), pm::testing::ScreenPixel(kWinX + cx, kWinY + cy));
      }
    }
  }
}

TEST_F(PictureClipboard, ReplacesTheClipboardContents) {
  ASSERT_EQ(L_Copy_Text2Scrap(4, "text"), 0);
  const int16_t window = openWindow(0);
  const Picture first = copy(window, {0, 0, 2, 2});
  EXPECT_EQ(clipboardText(), std::nullopt);
  EXPECT_EQ(first.at(0, 0), PatternAt(0, kWinH - 1));
  const Picture second = copy(window, {5, 5, 9, 8});
  EXPECT_EQ(second.cx, 4);
  EXPECT_EQ(second.at(0, 0), PatternAt(5, kWinH - 6));
}

TEST_F(PictureClipboard, RefusesWhatItCannotCopy) {
  const int16_t window = openWindow(0);
  ASSERT_EQ(L_Copy_Text2Scrap(3, "alt"), 0);
  const LpxRect empty{10, 10, 10, 20}, flat{10, 10, 20, 10}, reversed{20, 20, 10, 10}, fine{0, 0, 5, 5};
  EXPECT_EQ(L_Copy_Pic2Scrap(window, &empty), -1);
  EXPECT_EQ(L_Copy_Pic2Scrap(window, &flat), -1);
  EXPECT_EQ(L_Copy_Pic2Scrap(window, &reversed), -1);
  EXPECT_EQ(L_Copy_Pic2Scrap(window, nullptr), -1);
  EXPECT_EQ(L_Copy_Pic2Scrap(148, &fine), -1);  // a free slot
  // Someone else holds the clipboard open.
  ASSERT_TRUE(WinOpenClipbrd(session_.hab()));
  EXPECT_EQ(L_Copy_Pic2Scrap(window, &fine), -1);
  WinCloseClipbrd(session_.hab());
  EXPECT_EQ(clipboardText(), std::string("alt"));
}

TEST_F(PictureClipboard, ARectangleReachingOutsideTheWindowIsSafe) {
  const int16_t window = openWindow(0);
  const Picture p = copy(window, {-20, -10, kWinW + 30, kWinH + 15});
  ASSERT_EQ(p.cx, kWinW + 50);
  ASSERT_EQ(p.cy, kWinH + 25);
  // The window's own pixels are where they belong in the picture.
  EXPECT_EQ(p.at(20, 10), PatternAt(0, kWinH - 1));
  EXPECT_EQ(p.at(20 + kWinW - 1, 10 + kWinH - 1), PatternAt(kWinW - 1, 0));
}

}  // namespace
}  // namespace files2test
