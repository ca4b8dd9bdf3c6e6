#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "surface_fixture.h"

namespace {

using namespace pm;
using gpitest::P;
using gpitest::TestWindow;

// A memory device context with a space on it, destroyed at the end of the test.
struct MemorySpace {
  MemorySpace() {
    dc = DevOpenDC(1, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    SIZEL page{0, 0};
    ps = GpiCreatePS(1, dc, &page, PU_PELS | GPIA_ASSOC);
  }
  ~MemorySpace() {
    const HBITMAP bm = GpiSetBitmap(ps, NULLHANDLE);
    if (bm != NULLHANDLE && bm != HBM_ERROR) GpiDeleteBitmap(bm);
    GpiDestroyPS(ps);
    DevCloseDC(dc);
  }
  HDC dc;
  HPS ps;
};

BITMAPINFO2 Info(ULONG cx, ULONG cy, USHORT bits, std::vector<std::uint32_t> palette = {}) {
  BITMAPINFO2 bmi;
  bmi.hdr.cx = cx;
  bmi.hdr.cy = cy;
  bmi.hdr.cBitCount = bits;
  bmi.hdr.cclrUsed = static_cast<ULONG>(palette.size());
  for (std::size_t i = 0; i < palette.size(); ++i) {
    bmi.argbColor[i] = RGB2{static_cast<BYTE>(palette[i]), static_cast<BYTE>(palette[i] >> 8),
                            static_cast<BYTE>(palette[i] >> 16), 0};
  }
  return bmi;
}

HBITMAP MakeBitmap(HPS hps, const BITMAPINFO2& bmi, const std::vector<BYTE>& bits) {
  return GpiCreateBitmap(hps, &bmi.hdr, CBM_INIT, bits.data(), &bmi);
}

// A 24-bit bitmap from rows of RGB values listed top row first.
HBITMAP Rgb24(HPS hps, const std::vector<std::vector<std::uint32_t>>& rowsTopFirst) {
  const ULONG h = static_cast<ULONG>(rowsTopFirst.size());
  const ULONG w = static_cast<ULONG>(rowsTopFirst[0].size());
  const ULONG stride = BitmapRowBytes(w, 24);
  std::vector<BYTE> bits(stride * h, 0);
  for (ULONG r = 0; r < h; ++r) {
    const auto& row = rowsTopFirst[h - 1 - r];  // data rows go from the bottom up
    for (ULONG x = 0; x < w; ++x) {
      bits[r * stride + 3 * x] = static_cast<BYTE>(row[x]);
      bits[r * stride + 3 * x + 1] = static_cast<BYTE>(row[x] >> 8);
      bits[r * stride + 3 * x + 2] = static_cast<BYTE>(row[x] >> 16);
    }
  }
  return MakeBitmap(hps, Info(w, h, 24), bits);
}

// A white bitmap of cx x cy at 24 bits per pixel.
HBITMAP Blank(HPS hps, ULONG cx, ULONG cy) {
  BITMAPINFOHEADER2 hdr;
  hdr.cx = cx;
  hdr.cy = cy;
  hdr.cBitCount = 24;
  return GpiCreateBitmap(hps, &hdr, 0, nullptr, nullptr);
}

TEST(GpiBitmaps, BitsRoundTripAtEachDepth) {
  struct Case {
    USHORT bits;
    std::vector<std::uint32_t> palette;
  };
  const Case cases[] = {{1, {0x000000, 0xFFFFFF}},
                        {4, {0x000000, 0x112233, 0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xFFFFFF, 0x445566,
                             0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606, 0x070707, 0x080808}},
                        {8, {}},
                        {24, {}}};
  for (const Case& c : cases) {
    MemorySpace mem;
    std::vector<std::uint32_t> palette = c.palette;
    if (c.bits == 8) {
      for (std::uint32_t i = 0; i < 256; ++i) palette.push_back((i << 16) | ((255 - i) << 8) | (i / 2));
    }
    const ULONG w = 13, h = 5;  // rows need padding at every depth
    const BITMAPINFO2 bmi = Info(w, h, c.bits, palette);
    const ULONG stride = BitmapRowBytes(w, c.bits);
    std::vector<BYTE> bits(stride * h, 0);
    for (ULONG r = 0; r < h; ++r) {
      for (ULONG i = 0; i < (w * c.bits + 7) / 8; ++i) bits[r * stride + i] = static_cast<BYTE>(r * 37 + i * 11 + 5);
      // Unused low bits of the last byte stay zero (they carry no pixel).
      const ULONG used = (w * c.bits) % 8;
      if (used != 0) bits[r * stride + (w * c.bits) / 8] &= static_cast<BYTE>(0xFF << (8 - used));
    }
    const HBITMAP hbm = MakeBitmap(mem.ps, bmi, bits);
    ASSERT_NE(hbm, NULLHANDLE) << c.bits;
    ASSERT_EQ(GpiSetBitmap(mem.ps, hbm), NULLHANDLE);
    BITMAPINFO2 out = Info(0, 0, c.bits);
    std::vector<BYTE> back(stride * h, 0xAA);
    ASSERT_EQ(GpiQueryBitmapBits(mem.ps, 0, static_cast<LONG>(h), back.data(), &out), static_cast<LONG>(h));
    for (ULONG r = 0; r < h; ++r) {
      for (ULONG i = 0; i < (w * c.bits + 7) / 8; ++i) {
        ASSERT_EQ(back[r * stride + i], bits[r * stride + i]) << "bits " << c.bits << " row " << r << " byte " << i;
      }
    }
    EXPECT_EQ(out.hdr.cx, w);
    EXPECT_EQ(out.hdr.cy, h);
    BITMAPINFOHEADER2 hdr;
    ASSERT_TRUE(GpiQueryBitmapInfoHeader(hbm, &hdr));
    EXPECT_EQ(hdr.cBitCount, c.bits);
  }
}

TEST(GpiBitmaps, SetRowsAndQueryInAnotherDepth) {
  MemorySpace mem;
  const HBITMAP hbm = Blank(mem.ps, 3, 4);
  GpiSetBitmap(mem.ps, hbm);
  // Rows 1 and 2 (from the bottom) from 8-bit data with a palette of our own.
  const BITMAPINFO2 in = Info(3, 2, 8, {0xFF0000, 0x00FF00, 0x0000FF});
  const std::vector<BYTE> rows = {0, 1, 2, 0, 2, 2, 2, 0};
  EXPECT_EQ(GpiSetBitmapBits(mem.ps, 1, 2, rows.data(), &in), 2);
  EXPECT_EQ(GpiSetBitmapBits(mem.ps, 3, 5, rows.data(), &in), 1);  // only row 3 exists
  EXPECT_EQ(GpiSetBitmapBits(mem.ps, 9, 1, rows.data(), &in), 0);
  BITMAPINFO2 out = Info(0, 0, 4);
  std::vector<BYTE> bits(BitmapRowBytes(3, 4) * 4);
  ASSERT_EQ(GpiQueryBitmapBits(mem.ps, 0, 4, bits.data(), &out), 4);
  // Encoded with the default 16-colour palette: white 15, red 9, green 10, blue 12.
  auto entry = [&](int row, int x) { return (bits[row * 4 + x / 2] >> ((x & 1) ? 0 : 4)) & 0x0F; };
  EXPECT_EQ(entry(0, 0), 15);
  EXPECT_EQ(entry(1, 0), 9);
  EXPECT_EQ(entry(1, 1), 10);
  EXPECT_EQ(entry(1, 2), 12);
  EXPECT_EQ(entry(2, 2), 12);
  EXPECT_EQ(out.argbColor[9].bRed, 255);
  EXPECT_EQ(out.argbColor[12].bBlue, 255);
  EXPECT_EQ(out.hdr.cclrUsed, 16u);
  TestWindow w(2, 2);
  EXPECT_EQ(GpiQueryBitmapBits(w.hps(), 0, 1, bits.data(), &out), GPI_ALTERROR);  // no bitmap there
}

TEST(GpiBitmaps, DrawingIntoAMemorySpace) {
  MemorySpace mem;
  const HBITMAP hbm = Blank(mem.ps, 10, 6);
  ASSERT_NE(hbm, NULLHANDLE);
  ASSERT_EQ(GpiSetBitmap(mem.ps, hbm), NULLHANDLE);
  SIZEL page;
  GpiQueryPS(mem.ps, &page);
  EXPECT_EQ(page.cx, 10);
  EXPECT_EQ(page.cy, 6);
  GpiSetColor(mem.ps, CLR_RED);
  POINTL a = P(0, 0), b = P(2, 1);
  GpiMove(mem.ps, &a);
  GpiBox(mem.ps, DRO_FILL, &b, 0, 0);
  BITMAPINFO2 out = Info(0, 0, 24);
  std::vector<BYTE> bits(BitmapRowBytes(10, 24) * 6);
  GpiQueryBitmapBits(mem.ps, 0, 6, bits.data(), &out);
  // Row 0 of the data is the bottom row: its first three pixels are red (B, G, R = 0, 0, 255).
  EXPECT_EQ(bits[0], 0);
  EXPECT_EQ(bits[2], 255);
  EXPECT_EQ(bits[3 * 2 + 2], 255);
  EXPECT_EQ(bits[3 * 3], 255);  // white beyond the box
  const std::size_t row1 = BitmapRowBytes(10, 24);
  EXPECT_EQ(bits[row1 + 1], 0);
  EXPECT_EQ(bits[2 * row1 + 1], 255);
  LONG caps[2];
  DevQueryCaps(mem.dc, CAPS_HEIGHT, 2, caps);
  EXPECT_EQ(caps[0], 6);
  EXPECT_EQ(caps[1], 10);
}

TEST(GpiBlit, CopyStretchAndOverlap) {
  MemorySpace mem;
  const HBITMAP hbm = Rgb24(mem.ps, {{0xFF0000, 0x00FF00}, {0x0000FF, 0x000000}});
  GpiSetBitmap(mem.ps, hbm);
  TestWindow w(20, 20);
  const POINTL copy[] = {P(5, 5), P(7, 7), P(0, 0)};
  ASSERT_EQ(GpiBitBlt(w.hps(), mem.ps, 3, copy, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(w.at(5, 6), 0xFF0000u);  // top-left pixel of the bitmap
  EXPECT_EQ(w.at(6, 6), 0x00FF00u);
  EXPECT_EQ(w.at(5, 5), 0x0000FFu);
  EXPECT_EQ(w.at(6, 5), 0x000000u);
  EXPECT_EQ(w.ink(), 4);
  TestWindow s(20, 20);
  const POINTL stretch[] = {P(0, 0), P(6, 4), P(0, 0), P(2, 2)};
  ASSERT_EQ(GpiBitBlt(s.hps(), mem.ps, 4, stretch, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(s.count(0xFF0000), 6);
  EXPECT_EQ(s.count(0x000000), 6);
  EXPECT_EQ(s.count(0xFF0000, 0, 2, 3, 4), 6);
  EXPECT_EQ(s.count(0x000000, 3, 0, 6, 2), 6);
  // A source rectangle reaching past the bitmap: target pixels without a source stay as they are.
  TestWindow o(6, 6);
  o.fill(0x123456);
  const POINTL past[] = {P(1, 1), P(5, 5), P(-1, -1), P(3, 3)};
  ASSERT_EQ(GpiBitBlt(o.hps(), mem.ps, 4, past, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(o.at(2, 3), 0xFF0000u);
  EXPECT_EQ(o.at(3, 3), 0x00FF00u);
  EXPECT_EQ(o.at(2, 2), 0x0000FFu);
  EXPECT_EQ(o.at(3, 2), 0x000000u);
  EXPECT_EQ(o.count(0x123456), 36 - 4);
  EXPECT_EQ(o.at(1, 1), 0x123456u);
  EXPECT_EQ(o.at(4, 4), 0x123456u);
  // Moving a window's own pixels one to the right (the source is read before writing).
  const POINTL move[] = {P(1, 0), P(7, 4), P(0, 0)};
  ASSERT_EQ(GpiBitBlt(s.hps(), s.hps(), 3, move, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(s.count(0xFF0000, 1, 2, 4, 4), 6);
  EXPECT_EQ(s.count(0x0000FF, 1, 0, 4, 2), 6);
}

TEST(GpiBlit, ShrinkingMergesOrDrops) {
  struct Case {
    ULONG option;
    std::uint32_t left;
  };
  const Case cases[] = {{BBO_AND, 0x000000}, {BBO_OR, 0xFFFFFF}, {BBO_IGNORE, 0xFFFFFF}};
  for (const Case& c : cases) {
    MemorySpace mem;
    GpiSetBitmap(mem.ps, Rgb24(mem.ps, {{0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}}));
    TestWindow w(4, 1);
    w.fill(0x00FF00);
    const POINTL pts[] = {P(0, 0), P(2, 1), P(0, 0), P(4, 1)};
    GpiBitBlt(w.hps(), mem.ps, 4, pts, ROP_SRCCOPY, c.option);
    EXPECT_EQ(w.at(0, 0), c.left) << c.option;
    EXPECT_EQ(w.at(1, 0), 0xFFFFFFu) << c.option;
    EXPECT_EQ(w.at(2, 0), 0x00FF00u) << c.option;
  }
}

TEST(GpiBlit, RasterOperations) {
  const std::uint32_t s = 0xF0CC0F, d = 0xAA55FF, m = 0xFFFFFF;
  struct Case {
    LONG rop;
    std::uint32_t expected;
  };
  const Case cases[] = {{0x88, s & d},        {0x44, s & ~d & m},  {0x22, ~s & d & m},
                        {0xEE, s | d},        {0x11, ~(s | d) & m}, {0x33, ~s & m},
                        {0xBB, (~s | d) & m}, {0xCC, s},           {0x66, s ^ d},
                        {0x55, ~d & m},       {0x00, 0},           {0xFF, m},
                        {0xAA, d}};
  MemorySpace mem;
  GpiSetBitmap(mem.ps, Rgb24(mem.ps, {{s}}));
  for (const Case& c : cases) {
    TestWindow w(1, 1);
    w.fill(d);
    const POINTL pts[] = {P(0, 0), P(1, 1), P(0, 0)};
    ASSERT_EQ(GpiBitBlt(w.hps(), mem.ps, 3, pts, c.rop, BBO_IGNORE), GPI_OK);
    EXPECT_EQ(w.at(0, 0), c.expected) << std::hex << "rop " << c.rop;
  }
}

TEST(GpiBlit, PatternOrSourceWithHalftone) {
  MemorySpace mem;
  GpiSetBitmap(mem.ps, Rgb24(mem.ps, {{0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF}}));
  TestWindow w(4, 1);
  GpiSetPattern(w.hps(), PATSYM_HALFTONE);
  GpiSetColor(w.hps(), CLR_RED);
  GpiSetBackColor(w.hps(), CLR_BLACK);
  const POINTL pts[] = {P(0, 0), P(4, 1), P(0, 0)};
  GpiBitBlt(w.hps(), mem.ps, 3, pts, 0xFC, BBO_IGNORE);
  EXPECT_EQ(w.at(0, 0), 0xFF00FFu);
  EXPECT_EQ(w.at(1, 0), 0x0000FFu);
  EXPECT_EQ(w.at(2, 0), 0xFF00FFu);
  // Without a source: the pattern alone.
  const POINTL two[] = {P(0, 0), P(4, 1)};
  EXPECT_EQ(GpiBitBlt(w.hps(), NULLHANDLE, 2, two, ROP_PATCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(w.at(0, 0), 0xFF0000u);
  EXPECT_EQ(w.at(1, 0), 0x000000u);
  EXPECT_EQ(GpiBitBlt(w.hps(), NULLHANDLE, 2, two, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
}

TEST(GpiBlit, MonochromeSourceUsesImageColours) {
  // 1 0 1 1 0 0 0 1, with a palette that must not matter.
  const std::vector<BYTE> bits = {0xB1, 0, 0, 0};
  const BITMAPINFO2 bmi = Info(8, 1, 1, {0x00FF00, 0xFF00FF});
  for (const bool wc : {false, true}) {
    TestWindow w(8, 1);
    MemorySpace mem;
    const HBITMAP hbm = MakeBitmap(mem.ps, bmi, bits);
    const POINTL pts[] = {P(0, 0), P(8, 1), P(0, 0), P(8, 1)};
    GpiSetColor(w.hps(), CLR_TRUE);
    GpiSetBackColor(w.hps(), CLR_FALSE);
    if (wc) {
      ASSERT_EQ(GpiWCBitBlt(w.hps(), hbm, 4, pts, ROP_SRCCOPY, BBO_AND), GPI_OK);
    } else {
      GpiSetBitmap(mem.ps, hbm);
      ASSERT_EQ(GpiBitBlt(w.hps(), mem.ps, 4, pts, ROP_SRCCOPY, BBO_AND), GPI_OK);
    }
    const char* expect = "#.##...#";  // '#' = white (1 bits), '.' = black
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(w.at(x, 0), expect[x] == '#' ? 0xFFFFFFu : 0x000000u) << x;
    }
    GpiSetColor(w.hps(), CLR_RED);
    GpiSetBackColor(w.hps(), CLR_BLUE);
    GpiDrawBits(w.hps(), bits.data(), &bmi, 4, pts, ROP_SRCCOPY, BBO_AND);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(w.at(x, 0), expect[x] == '#' ? 0xFF0000u : 0x0000FFu) << x;
    if (wc) GpiDeleteBitmap(hbm);
  }
}

// The toolkit's transparent drawing: copy the window area into a work bitmap, XOR the image,
// AND a mask that is white at the transparent index, XOR the image again, copy back.
TEST(GpiBlit, TransparentDrawingThroughXorAndMask) {
  TestWindow w(4, 1);
  for (int x = 0; x < 4; ++x) w.setDevice(x, 0, 0x00FF00 + static_cast<std::uint32_t>(x));
  const std::vector<BYTE> pixels = {0, 1, 0, 2};  // index 0 is transparent
  const BITMAPINFO2 image = Info(4, 1, 8, {0x123456, 0xFF0000, 0x0000FF});
  const BITMAPINFO2 mask = Info(4, 1, 8, {0xFFFFFF, 0x000000, 0x000000});
  MemorySpace work;
  GpiSetBitmap(work.ps, Blank(work.ps, 4, 1));
  const POINTL fromWindow[] = {P(0, 0), P(4, 1), P(0, 0)};
  GpiBitBlt(work.ps, w.hps(), 3, fromWindow, ROP_SRCCOPY, BBO_IGNORE);
  const POINTL all[] = {P(0, 0), P(4, 1), P(0, 0), P(4, 1)};
  GpiDrawBits(work.ps, pixels.data(), &image, 4, all, ROP_SRCINVERT, BBO_IGNORE);
  GpiDrawBits(work.ps, pixels.data(), &mask, 4, all, ROP_SRCAND, BBO_IGNORE);
  GpiDrawBits(work.ps, pixels.data(), &image, 4, all, ROP_SRCINVERT, BBO_IGNORE);
  GpiBitBlt(w.hps(), work.ps, 3, fromWindow, ROP_SRCCOPY, BBO_IGNORE);
  EXPECT_EQ(w.at(0, 0), 0x00FF00u);
  EXPECT_EQ(w.at(1, 0), 0xFF0000u);
  EXPECT_EQ(w.at(2, 0), 0x00FF02u);
  EXPECT_EQ(w.at(3, 0), 0x0000FFu);
}

TEST(GpiBitmaps, BadHeadersAndSelectionRules) {
  MemorySpace mem;
  BITMAPINFOHEADER2 hdr;
  hdr.cx = 4;
  hdr.cy = 4;
  for (USHORT bits : {0, 2, 3, 16, 32}) {
    hdr.cBitCount = bits;
    EXPECT_EQ(GpiCreateBitmap(mem.ps, &hdr, 0, nullptr, nullptr), NULLHANDLE) << bits;
  }
  hdr.cBitCount = 8;
  hdr.cx = 0;
  EXPECT_EQ(GpiCreateBitmap(mem.ps, &hdr, 0, nullptr, nullptr), NULLHANDLE);
  hdr.cx = 100000;
  EXPECT_EQ(GpiCreateBitmap(mem.ps, &hdr, 0, nullptr, nullptr), NULLHANDLE);
  hdr.cx = 4;
  hdr.ulCompression = 1;
  EXPECT_EQ(GpiCreateBitmap(mem.ps, &hdr, 0, nullptr, nullptr), NULLHANDLE);
  hdr.ulCompression = 0;
  EXPECT_EQ(GpiCreateBitmap(mem.ps, &hdr, CBM_INIT, nullptr, nullptr), NULLHANDLE);
  const HBITMAP hbm = GpiCreateBitmap(mem.ps, &hdr, 0, nullptr, nullptr);
  ASSERT_NE(hbm, NULLHANDLE);
  MemorySpace other;
  ASSERT_EQ(GpiSetBitmap(mem.ps, hbm), NULLHANDLE);
  EXPECT_EQ(GpiSetBitmap(other.ps, hbm), HBM_ERROR);
  EXPECT_FALSE(GpiDeleteBitmap(hbm));
  TestWindow w(4, 4);
  EXPECT_EQ(GpiSetBitmap(w.hps(), hbm), HBM_ERROR);
  EXPECT_FALSE(GpiDestroyPS(w.hps()));  // window spaces belong to the window manager
  BITMAPINFO2 bad = Info(4, 4, 8);
  bad.hdr.cbFix = 8;
  const BYTE data[64] = {};
  const POINTL pts[] = {P(0, 0), P(4, 4), P(0, 0), P(4, 4)};
  EXPECT_EQ(GpiDrawBits(w.hps(), data, &bad, 4, pts, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
  EXPECT_EQ(GpiWCBitBlt(w.hps(), 0x42FFFFFF, 4, pts, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
  EXPECT_EQ(GpiBitBlt(w.hps(), mem.ps, 3, pts, 0x100, BBO_IGNORE), GPI_ERROR);
}

TEST(GpiDevices, ContextAndSpaceLifetimes) {
  const HDC dc = DevOpenDC(1, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
  const HPS ps = GpiCreatePS(1, dc, nullptr, PU_PELS | GPIA_ASSOC);
  ASSERT_NE(ps, NULLHANDLE);
  EXPECT_EQ(GpiQueryDevice(ps), dc);
  EXPECT_EQ(GpiCreatePS(1, dc, nullptr, PU_PELS | GPIA_ASSOC), NULLHANDLE);  // one space per context
  const HBITMAP hbm = Blank(ps, 2, 2);
  GpiSetBitmap(ps, hbm);
  // Destroying the space deselects its bitmap, which can then be deleted.
  EXPECT_FALSE(GpiDeleteBitmap(hbm));
  EXPECT_TRUE(GpiDestroyPS(ps));
  EXPECT_TRUE(GpiDeleteBitmap(hbm));
  EXPECT_FALSE(GpiDeleteBitmap(hbm));
  // A space made without association is associated later; closing its context leaves it
  // drawing nowhere.
  const HPS loose = GpiCreatePS(1, dc, nullptr, PU_PELS);
  EXPECT_EQ(GpiQueryDevice(loose), NULLHANDLE);
  ASSERT_TRUE(GpiAssociate(loose, dc));
  const HBITMAP second = Blank(loose, 2, 2);
  EXPECT_EQ(GpiSetBitmap(loose, second), NULLHANDLE);
  EXPECT_EQ(DevCloseDC(dc), DEV_OK);
  EXPECT_EQ(GpiQueryDevice(loose), NULLHANDLE);
  POINTL p = P(0, 0);
  EXPECT_EQ(GpiQueryPel(loose, &p), GPI_ALTERROR);
  EXPECT_TRUE(GpiDeleteBitmap(second));
  EXPECT_TRUE(GpiDestroyPS(loose));
  EXPECT_FALSE(GpiDestroyPS(loose));
}

TEST(GpiDevices, SaveRestoreLevelsAndReset) {
  TestWindow w(4, 4);
  const HPS h = w.hps();
  GpiSetColor(h, CLR_RED);
  EXPECT_EQ(GpiSavePS(h), 1);
  GpiSetColor(h, CLR_GREEN);
  EXPECT_EQ(GpiSavePS(h), 2);
  GpiSetColor(h, CLR_BLUE);
  EXPECT_EQ(GpiSavePS(h), 3);
  EXPECT_TRUE(GpiRestorePS(h, 2));  // back to what level 2 saved; levels 2 and 3 are gone
  EXPECT_EQ(GpiQueryColor(h), CLR_GREEN);
  EXPECT_FALSE(GpiRestorePS(h, 2));
  EXPECT_TRUE(GpiRestorePS(h, -1));
  EXPECT_EQ(GpiQueryColor(h), CLR_RED);
  GpiSetLineType(h, LINETYPE_DOT);
  EXPECT_TRUE(GpiResetPS(h, GRES_ATTRS));
  EXPECT_EQ(GpiQueryColor(h), CLR_DEFAULT);
  EXPECT_EQ(GpiQueryLineType(h), LINETYPE_DEFAULT);
}

TEST(GpiDevices, CapabilitiesOfAWindowSpace) {
  TestWindow w(30, 20, 64, 48);
  const HDC dc = GpiQueryDevice(w.hps());
  ASSERT_NE(dc, NULLHANDLE);
  LONG caps[CAPS_COUNT];
  ASSERT_TRUE(DevQueryCaps(dc, 0, CAPS_COUNT, caps));
  EXPECT_EQ(caps[CAPS_WIDTH], 64);
  EXPECT_EQ(caps[CAPS_HEIGHT], 48);
  EXPECT_EQ(caps[CAPS_COLORS], 16777216);
  EXPECT_EQ(caps[CAPS_HORIZONTAL_RESOLUTION], 3780);
  EXPECT_EQ(caps[CAPS_VERTICAL_RESOLUTION], 3780);
  EXPECT_EQ(caps[CAPS_HORIZONTAL_FONT_RES], 96);
  EXPECT_EQ(caps[CAPS_VERTICAL_FONT_RES], 96);
  EXPECT_EQ(caps[CAPS_CHAR_WIDTH], 8);
  EXPECT_EQ(caps[CAPS_CHAR_HEIGHT], 16);
  LONG beyond[3] = {7, 7, 7};
  EXPECT_TRUE(DevQueryCaps(dc, CAPS_COUNT - 1, 3, beyond));
  EXPECT_EQ(beyond[1], 0);
  EXPECT_FALSE(DevQueryCaps(0x44FFFFFF, 0, 1, beyond));
  EXPECT_EQ(DevCloseDC(dc), 0);  // owned by the window space
  EXPECT_EQ(DevOpenDC(1, OD_QUEUED, "*", 0, nullptr, NULLHANDLE), DEV_ERROR);
  LONG formats[4] = {};
  ASSERT_TRUE(GpiQueryDeviceBitmapFormats(w.hps(), 4, formats));
  EXPECT_EQ(formats[0], 1);
  EXPECT_EQ(formats[1], 24);
  POINTL pts[2] = {P(1, 1), P(10, 10)};
  ASSERT_TRUE(GpiConvert(w.hps(), CVTC_WORLD, CVTC_DEVICE, 2, pts));
  EXPECT_EQ(pts[1].x, 10);
}

TEST(GpiDevices, MetricPageUnitsScaleToPixels) {
  MemorySpace mem;
  SIZEL page{0, 0};
  ASSERT_TRUE(GpiSetPS(mem.ps, &page, PU_LOMETRIC));
  POINTL p = P(254, 508);  // 25.4 mm and 50.8 mm at 96 dpi
  GpiConvert(mem.ps, CVTC_PAGE, CVTC_DEVICE, 1, &p);
  EXPECT_EQ(p.x, 96);
  EXPECT_EQ(p.y, 192);
  GpiSetBitmap(mem.ps, Blank(mem.ps, 100, 100));
  GpiSetColor(mem.ps, CLR_BLACK);
  POINTL a = P(0, 0), b = P(254, 254);
  GpiMove(mem.ps, &a);
  GpiBox(mem.ps, DRO_FILL, &b, 0, 0);
  POINTL inside = P(250, 250), outside = P(260, 10);
  EXPECT_EQ(GpiQueryRGBColor(mem.ps, 0, GpiQueryPel(mem.ps, &inside)), 0x000000);
  EXPECT_EQ(GpiQueryRGBColor(mem.ps, 0, GpiQueryPel(mem.ps, &outside)), 0xFFFFFF);
  // Save, switch to pels for a while, restore: the metric units and the colour come back.
  const LONG level = GpiSavePS(mem.ps);
  ASSERT_TRUE(GpiSetPS(mem.ps, &page, PU_PELS));
  EXPECT_EQ(GpiQueryPS(mem.ps, nullptr) & PU_MASK, PU_PELS);
  EXPECT_EQ(GpiQueryColor(mem.ps), CLR_BLACK);
  GpiSetColor(mem.ps, CLR_RED);
  ASSERT_TRUE(GpiRestorePS(mem.ps, level));
  EXPECT_EQ(GpiQueryPS(mem.ps, nullptr) & PU_MASK, PU_LOMETRIC);
  EXPECT_EQ(GpiQueryColor(mem.ps), CLR_BLACK);
}

}  // namespace
