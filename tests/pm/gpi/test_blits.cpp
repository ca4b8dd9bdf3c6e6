/*
 * Draws small bitmaps with known pixels through GpiBitBlt, GpiWCBitBlt and GpiDrawBits and
 * compares the resulting window pixels with values worked out by hand or by a second drawing path.
 * The point arrays hold the target's lower-left corner and its excluded upper-right corner, then
 * the source's lower-left corner; a fourth point gives the source a size of its own, so the blit
 * can stretch or shrink. Coordinates run from the bottom up, while Rgb24 takes its rows top first.
 * A bitmap selected into a MemorySpace is deleted with that space, so those tests keep no handle
 * to free.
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

TEST(GpiBlit, CopyStretchAndOverlap) {
  MemorySpace mem;
  const HBITMAP hbm = Rgb24(mem.ps, {{0xFF0000, 0x00FF00}, {0x0000FF, 0x000000}});
  GpiSetBitmap(mem.ps, hbm);
  TestWindow w(20, 20);
  const POINTL copy[] = {P(5, 5), P(7, 7), P(0, 0)};
  ASSERT_EQ(GpiBitBlt(w.hps(), mem.ps, 3, copy, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  // Row 0 of the Rgb24 list is the top one, so red lands at y = 6 and the blue of the second row
  // at y = 5.
  EXPECT_EQ(w.at(5, 6), 0xFF0000u);  // top-left pixel of the bitmap
  EXPECT_EQ(w.at(6, 6), 0x00FF00u);
  EXPECT_EQ(w.at(5, 5), 0x0000FFu);
  EXPECT_EQ(w.at(6, 5), 0x000000u);
  EXPECT_EQ(w.ink(), 4);
  TestWindow s(20, 20);
  // From 2 x 2 to 6 x 4 each source pixel becomes a block 3 wide and 2 high, hence the counts of
  // 6. Red, the top-left pixel, covers x 0 to 2 and y 2 to 3.
  const POINTL stretch[] = {P(0, 0), P(6, 4), P(0, 0), P(2, 2)};
  ASSERT_EQ(GpiBitBlt(s.hps(), mem.ps, 4, stretch, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(s.count(0xFF0000), 6);
  EXPECT_EQ(s.count(0x000000), 6);
  EXPECT_EQ(s.count(0xFF0000, 0, 2, 3, 4), 6);
  EXPECT_EQ(s.count(0x000000, 3, 0, 6, 2), 6);
  // A source rectangle reaching past the bitmap: target pixels without a source stay as they are.
  TestWindow o(6, 6);
  o.fill(0x123456);
  // Both rectangles are 4 x 4, so nothing is scaled and source (x, y) lands on (x + 2, y + 2).
  // Only the four pixels from (2, 2) to (3, 3) have a source; the other 32 of the 36 must keep the
  // fill colour.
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
  // Red filled columns 0 to 2 and blue lay below it; both blocks now fill columns 1 to 3 and keep
  // their 6 pixels.
  EXPECT_EQ(s.count(0xFF0000, 1, 2, 4, 4), 6);
  EXPECT_EQ(s.count(0x0000FF, 1, 0, 4, 2), 6);
}

TEST(GpiBlit, ShrinkingMergesOrDrops) {
  struct Case {
    ULONG option;
    std::uint32_t left;
  };
  // Four source pixels shrink to two, so each target pixel stands for a pair. The left pair is
  // black and white: AND gives black, OR gives white, and BBO_IGNORE is expected to keep the white
  // one. The right pair is white under each option.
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
    // This pixel lies outside the two-pixel target and must keep the green fill.
    EXPECT_EQ(w.at(2, 0), 0x00FF00u) << c.option;
  }
}

TEST(GpiBlit, RasterOperations) {
  // The top bytes 0xF0 and 0xAA already pair source and target bits in all four ways (1/1, 1/0,
  // 0/1, 0/0), so a wrong truth table shows up. The mask m cuts off the high byte that ~ sets. For
  // example, 0x66 must give s ^ d = 0x5A99F0.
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
    // Stretched to 3 x 2, every target pixel is combined with the one source pixel.
    TestWindow big(5, 4);
    big.fill(d);
    const POINTL stretch[] = {P(1, 1), P(4, 3), P(0, 0), P(1, 1)};
    ASSERT_EQ(GpiBitBlt(big.hps(), mem.ps, 4, stretch, c.rop, BBO_IGNORE), GPI_OK);
    EXPECT_EQ(big.count(c.expected, 1, 1, 4, 3), 6) << std::hex << "rop " << c.rop;
    // The target covers 6 of the 20 pixels, leaving 14 in the fill colour. Operation 0xAA yields
    // the target itself, so there all 20 still match.
    EXPECT_EQ(big.count(d), c.expected == d ? 20 : 14) << std::hex << "rop " << c.rop;
    // A source reaching past the bitmap on both sides combines only where it has pixels (an
    // operation that reads no source combines everywhere).
    TestWindow past(4, 1);
    past.fill(d);
    // Three source columns starting at -1 meet a bitmap one pixel wide: its only pixel lands on x
    // = 1, x = 0 and x = 2 get no source, and x = 3 is outside the target.
    const POINTL wide[] = {P(0, 0), P(3, 1), P(-1, 0), P(2, 1)};
    ASSERT_EQ(GpiBitBlt(past.hps(), mem.ps, 4, wide, c.rop, BBO_IGNORE), GPI_OK);
    EXPECT_EQ(past.at(1, 0), c.expected) << std::hex << "rop " << c.rop;
    // In the operation code, bits 2, 3, 6 and 7 are the results for a source bit of 1, and bits 0,
    // 1, 4 and 5 those for 0. If both halves agree, the source has no influence: 0x55 gives 0x11
    // on both sides, while 0xCC gives 0x33 against 0.
    const bool readsSource = ((c.rop >> 2) & 0x33) != (c.rop & 0x33);
    EXPECT_EQ(past.at(3, 0), d) << std::hex << "rop " << c.rop;
    for (int x : {0, 2}) EXPECT_EQ(past.at(x, 0), readsSource ? d : c.expected) << std::hex << "rop " << c.rop;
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
  // 0xFC is pattern OR source (0xF0 | 0xCC). The halftone alternates red and black along the row,
  // so over blue it gives magenta, then plain blue.
  GpiBitBlt(w.hps(), mem.ps, 3, pts, 0xFC, BBO_IGNORE);
  EXPECT_EQ(w.at(0, 0), 0xFF00FFu);
  EXPECT_EQ(w.at(1, 0), 0x0000FFu);
  EXPECT_EQ(w.at(2, 0), 0xFF00FFu);
  // Without a source: the pattern alone.
  const POINTL two[] = {P(0, 0), P(4, 1)};
  EXPECT_EQ(GpiBitBlt(w.hps(), NULLHANDLE, 2, two, ROP_PATCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(w.at(0, 0), 0xFF0000u);
  EXPECT_EQ(w.at(1, 0), 0x000000u);
  // A copy of the source cannot work without a source space, so the call must report an error
  // rather than draw.
  EXPECT_EQ(GpiBitBlt(w.hps(), NULLHANDLE, 2, two, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
}

TEST(GpiBlit, MonochromeSourceUsesImageColours) {
  // 1 0 1 1 0 0 0 1, with a palette that must not matter.
  const std::vector<BYTE> bits = {0xB1, 0, 0, 0};
  // The palette is green and magenta, colours that none of the checks below expect, so any use of
  // it would fail them.
  const BITMAPINFO2 bmi = Info(8, 1, 1, {0x00FF00, 0xFF00FF});
  for (const bool wc : {false, true}) {
    TestWindow w(8, 1);
    MemorySpace mem;
    const HBITMAP hbm = MakeBitmap(mem.ps, bmi, bits);
    const POINTL pts[] = {P(0, 0), P(8, 1), P(0, 0), P(8, 1)};
    GpiSetColor(w.hps(), CLR_TRUE);
    GpiSetBackColor(w.hps(), CLR_FALSE);
    if (wc) {
      // GpiWCBitBlt takes the bitmap by handle, so here it is never selected into the memory space
      // and the loop has to delete it itself at the end.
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

TEST(GpiBlit, DrawingBitsDrawsWhatTheSameBitsInABitmapDraw) {
  // Bits drawn straight from memory against the same bits made into a bitmap and blitted:
  // every bit count, source rectangles inside the bits, across their edges (starting on an odd
  // 4-bit column) and stretched, with a copy and with XOR.
  struct Rect {
    LONG x0, y0, x1, y1;
  };
  // The bits are 7 x 5: the third rectangle crosses the left, bottom and top edges, the fourth the
  // right and top ones.
  const Rect sources[] = {{0, 0, 7, 5}, {1, 1, 6, 4}, {-2, -1, 5, 7}, {3, 2, 9, 6}, {0, 0, 3, 2}};
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF,
                                              0xFF00FF, 0x808080, 0x123456, 0xFEDCBA, 0x0F0F0F, 0xF0F0F0,
                                              0x336699, 0x996633, 0x669933, 0xFFFFFF};
  for (USHORT bits : {1, 4, 8, 24}) {
    const ULONG w = 7, h = 5;
    const BITMAPINFO2 info = Info(w, h, bits, bits == 24 ? std::vector<std::uint32_t>{} : palette);
    std::vector<BYTE> data(BitmapRowBytes(w, bits) * h);
    // The odd step 37 runs through all 256 byte values before repeating, which gives varied pixels
    // at each depth; the cast wraps the sum.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>(i * 37 + 11);
    MemorySpace mem;
    const HBITMAP hbm = MakeBitmap(mem.ps, info, data);
    ASSERT_NE(hbm, NULLHANDLE);
    for (const Rect& src : sources) {
      for (LONG rop : {ROP_SRCCOPY, ROP_SRCINVERT}) {
        for (int stretch : {1, 2}) {
          SCOPED_TRACE(testing::Message() << "bits " << bits << " source " << src.x0 << "," << src.y0 << " rop "
                                          << rop << " stretch " << stretch);
          // The target grows with the source rectangle. The third one, 7 x 8 and doubled, ends at
          // y = 17 in a window 16 high, so clipping is compared as well.
          const POINTL pts[] = {P(2, 1), P(2 + (src.x1 - src.x0) * stretch, 1 + (src.y1 - src.y0) * stretch),
                                P(src.x0, src.y0), P(src.x1, src.y1)};
          TestWindow direct(24, 16), viaBitmap(24, 16);
          direct.fill(0x445566);
          viaBitmap.fill(0x445566);
          ASSERT_EQ(GpiDrawBits(direct.hps(), data.data(), &info, 4, pts, rop, BBO_IGNORE), GPI_OK);
          ASSERT_EQ(GpiWCBitBlt(viaBitmap.hps(), hbm, 4, pts, rop, BBO_IGNORE), GPI_OK);
          EXPECT_EQ(direct.snapshot(), viaBitmap.snapshot());
          if (rop == ROP_SRCCOPY) {
            // Two calls that drew nothing would also give equal snapshots, so a copy must change
            // at least one background pixel.
            EXPECT_NE(direct.count(0x445566), 24 * 16);  // something was drawn
          }
        }
      }
    }
  }
}

// The toolkit's transparent drawing: copy the window area into a work bitmap, XOR the image,
// AND a mask that is white at the transparent index, XOR the image again, copy back.
TEST(GpiBlit, TransparentDrawingThroughXorAndMask) {
  TestWindow w(4, 1);
  // Each background pixel gets its own blue value, so a pixel restored from the wrong column would
  // be noticed.
  for (int x = 0; x < 4; ++x) w.setDevice(x, 0, 0x00FF00 + static_cast<std::uint32_t>(x));
  const std::vector<BYTE> pixels = {0, 1, 0, 2};  // index 0 is transparent
  const BITMAPINFO2 image = Info(4, 1, 8, {0x123456, 0xFF0000, 0x0000FF});
  const BITMAPINFO2 mask = Info(4, 1, 8, {0xFFFFFF, 0x000000, 0x000000});
  MemorySpace work;
  GpiSetBitmap(work.ps, Blank(work.ps, 4, 1));
  const POINTL fromWindow[] = {P(0, 0), P(4, 1), P(0, 0)};
  GpiBitBlt(work.ps, w.hps(), 3, fromWindow, ROP_SRCCOPY, BBO_IGNORE);
  const POINTL all[] = {P(0, 0), P(4, 1), P(0, 0), P(4, 1)};
  // The order matters. At index 0 the two XORs cancel around a white mask: 0x00FF00 becomes
  // 0x12CB56, stays so, and returns to 0x00FF00. At index 1 the black mask clears the pixel in
  // between, so the second XOR leaves pure 0xFF0000.
  GpiDrawBits(work.ps, pixels.data(), &image, 4, all, ROP_SRCINVERT, BBO_IGNORE);
  GpiDrawBits(work.ps, pixels.data(), &mask, 4, all, ROP_SRCAND, BBO_IGNORE);
  GpiDrawBits(work.ps, pixels.data(), &image, 4, all, ROP_SRCINVERT, BBO_IGNORE);
  GpiBitBlt(w.hps(), work.ps, 3, fromWindow, ROP_SRCCOPY, BBO_IGNORE);
  EXPECT_EQ(w.at(0, 0), 0x00FF00u);
  EXPECT_EQ(w.at(1, 0), 0xFF0000u);
  EXPECT_EQ(w.at(2, 0), 0x00FF02u);
  EXPECT_EQ(w.at(3, 0), 0x0000FFu);
}

}  // namespace
