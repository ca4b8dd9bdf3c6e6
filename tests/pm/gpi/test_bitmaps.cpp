/*
 * Creates bitmaps, selects them into memory spaces and reads their pixels back, so that storage,
 * depth conversion, drawing and refusals show in the results of the calls. A bitmap goes from
 * MakeBitmap or Blank through GpiSetBitmap into a space, and the bit and drawing calls then work
 * on whatever is selected there. Rows of bits run from the bottom up and are padded to
 * BitmapRowBytes. Selection has to come before the transfers, and it blocks deletion.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bitmap_helpers.h"
#include "surface_fixture.h"

namespace {

using namespace pm;
using gpitest::Blank;
using gpitest::Info;
using gpitest::MakeBitmap;
using gpitest::MemorySpace;
using gpitest::P;
using gpitest::Rgb24;
using gpitest::TestWindow;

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
      // Red equals the index, so the 256 colours differ and no index can be mistaken for another
      // by its colour.
      for (std::uint32_t i = 0; i < 256; ++i) palette.push_back((i << 16) | ((255 - i) << 8) | (i / 2));
    }
    const ULONG w = 13, h = 5;  // rows need padding at every depth
    const BITMAPINFO2 bmi = Info(w, h, c.bits, palette);
    // 13 pixels take 2, 7, 13 and 39 bytes at 1, 4, 8 and 24 bits; the stride rounds them up to 4,
    // 8, 16 and 40.
    const ULONG stride = BitmapRowBytes(w, c.bits);
    std::vector<BYTE> bits(stride * h, 0);
    for (ULONG r = 0; r < h; ++r) {
      for (ULONG i = 0; i < (w * c.bits + 7) / 8; ++i) bits[r * stride + i] = static_cast<BYTE>(r * 37 + i * 11 + 5);
      // Unused low bits of the last byte stay zero (they carry no pixel).
      const ULONG used = (w * c.bits) % 8;
      // At 1 bit, 13 % 8 leaves 5 used bits, so byte 1 is masked with 0xF8; at 4 bits, byte 6
      // keeps its high half.
      if (used != 0) bits[r * stride + (w * c.bits) / 8] &= static_cast<BYTE>(0xFF << (8 - used));
    }
    const HBITMAP hbm = MakeBitmap(mem.ps, bmi, bits);
    ASSERT_NE(hbm, NULLHANDLE) << c.bits;
    ASSERT_EQ(GpiSetBitmap(mem.ps, hbm), NULLHANDLE);
    // Going in, the header names just the wanted depth; the query fills in the size, which is
    // checked below.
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
  // Padded to 4 bytes a row: red, green, blue for bitmap row 1, then three blue pixels for row 2.
  const std::vector<BYTE> rows = {0, 1, 2, 0, 2, 2, 2, 0};
  EXPECT_EQ(GpiSetBitmapBits(mem.ps, 1, 2, rows.data(), &in), 2);
  // Rows 3 to 7 are asked for but the bitmap ends at row 3, so the count is cut to 1.
  EXPECT_EQ(GpiSetBitmapBits(mem.ps, 3, 5, rows.data(), &in), 1);  // only row 3 exists
  EXPECT_EQ(GpiSetBitmapBits(mem.ps, 9, 1, rows.data(), &in), 0);
  BITMAPINFO2 out = Info(0, 0, 4);
  // Three 4-bit pixels need 12 bits, padded to 4 bytes. The even pixel sits in the high half of
  // its byte, so entry(1, 1) is the low half of byte 4.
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
  // A row is 30 bytes of pixels padded to 32. Green is 0 in row 1, still inside the box, and 255
  // in row 2, which is white again.
  const std::size_t row1 = BitmapRowBytes(10, 24);
  EXPECT_EQ(bits[row1 + 1], 0);
  EXPECT_EQ(bits[2 * row1 + 1], 255);
  LONG caps[2];
  DevQueryCaps(mem.dc, CAPS_HEIGHT, 2, caps);
  EXPECT_EQ(caps[0], 6);
  EXPECT_EQ(caps[1], 10);
}

TEST(GpiBitmaps, BadHeadersAndSelectionRules) {
  MemorySpace mem;
  BITMAPINFOHEADER2 hdr;
  hdr.cx = 4;
  hdr.cy = 4;
  // One field is wrong at a time and is put back before the next check, so a refusal points to
  // that field.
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
  // The same header without CBM_INIT succeeds, so it was the missing data that failed the call
  // above.
  const HBITMAP hbm = GpiCreateBitmap(mem.ps, &hdr, 0, nullptr, nullptr);
  ASSERT_NE(hbm, NULLHANDLE);
  MemorySpace other;
  ASSERT_EQ(GpiSetBitmap(mem.ps, hbm), NULLHANDLE);
  // A bitmap can be selected into one space at a time, and it cannot be deleted while selected.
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
  // 0x100 does not fit the eight bits of a raster operation code.
  EXPECT_EQ(GpiBitBlt(w.hps(), mem.ps, 3, pts, 0x100, BBO_IGNORE), GPI_ERROR);
}

}  // namespace
