// Drawing bitmap records into a presentation space: placement, row order, stretching, the
// copy modes, two-colour records and the transparent path, checked on the pixels.
#include <cstring>

#include "graphics/bitmap_draw.h"
#include "image_test_support.h"
#include "lpx/memory.h"

namespace imagetest {
namespace {

using namespace pm;

// A 24-bit off-screen surface (memory device context, space and bitmap).
class Surface {
 public:
  // The context has to exist before the space associated with it, and the bitmap has to be
  // selected before fill() writes pixels through the space.
  Surface(int width, int height, uint32_t color) : width_(width), height_(height) {
    dc_ = DevOpenDC(1, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    SIZEL page{0, 0};
    ps_ = GpiCreatePS(1, dc_, &page, PU_PELS | GPIA_ASSOC);
    BITMAPINFOHEADER2 hdr;
    hdr.cx = static_cast<ULONG>(width);
    hdr.cy = static_cast<ULONG>(height);
    hdr.cBitCount = 24;
    bitmap_ = GpiCreateBitmap(ps_, &hdr, 0, nullptr, nullptr);
    GpiSetBitmap(ps_, bitmap_);
    fill(color);
  }
  ~Surface() {
    // Teardown undoes the constructor from the end: the bitmap leaves the space before it is
    // deleted, and the space goes before its context.
    GpiSetBitmap(ps_, NULLHANDLE);
    GpiDeleteBitmap(bitmap_);
    GpiDestroyPS(ps_);
    DevCloseDC(dc_);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  HPS ps() const { return ps_; }
  int height() const { return height_; }

  // A separate void method, because ASSERT_EQ returns from the function it stands in and a
  // constructor does not allow that. Row order does not matter here, as each pixel gets the same
  // colour.
  void fill(uint32_t color) {
    std::vector<uint8_t> rows(rowBytes() * height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) put(rows, x, y, color);
    }
    BITMAPINFO2 info;
    info.hdr.cx = static_cast<ULONG>(width_);
    info.hdr.cy = static_cast<ULONG>(height_);
    info.hdr.cBitCount = 24;
    ASSERT_EQ(GpiSetBitmapBits(ps_, 0, height_, rows.data(), &info), height_);
  }

  // The pixel at (x, y) with y counted from the top, as 0xRRGGBB.
  uint32_t at(int x, int y) const {
    // Each call copies the whole bitmap out, so a value is current after any draw, at a cost that
    // suits only small surfaces.
    std::vector<uint8_t> rows(rowBytes() * height_);
    BITMAPINFO2 info;
    info.hdr.cx = static_cast<ULONG>(width_);
    info.hdr.cy = static_cast<ULONG>(height_);
    info.hdr.cBitCount = 24;
    GpiQueryBitmapBits(ps_, 0, height_, rows.data(), &info);
    // Rows lie bottom first and each pixel is stored blue, green, red. With a height of 10, y = 0
    // reads buffer row 9 and y = 9 reads row 0.
    const uint8_t* p = rows.data() + (height_ - 1 - y) * rowBytes() + x * 3;
    return static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
  }

 private:
  // The row length includes padding, so row offsets must use it and not width * 3.
  size_t rowBytes() const { return static_cast<size_t>(Lpx_Bitmap_Row_Bytes(width_, 24)); }
  void put(std::vector<uint8_t>& rows, int x, int y, uint32_t c) const {
    uint8_t* p = rows.data() + y * rowBytes() + x * 3;
    p[0] = static_cast<uint8_t>(c);
    p[1] = static_cast<uint8_t>(c >> 8);
    p[2] = static_cast<uint8_t>(c >> 16);
  }

  int width_, height_;
  HDC dc_;
  HPS ps_;
  HBITMAP bitmap_;
};

constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class BitmapDrawing : public ImageTest {
 protected:
  // A record of `bits` per pixel from palette indices (or 0xRRGGBB values for 24 bits) listed
  // top row first, with src_* covering the whole image.
  c_bitmap record(int bits, const std::vector<std::vector<uint32_t>>& rowsTopFirst,
                  const std::vector<uint32_t>& palette) {
    // The dst_* fields stay 0 from this initialisation, so a test that sets no target size leaves
    // it to the draw call.
    c_bitmap bm{};
    bm.height = static_cast<int16_t>(rowsTopFirst.size());
    bm.width = static_cast<int16_t>(rowsTopFirst[0].size());
    bm.bits = static_cast<int16_t>(bits);
    // Depths below 16 get the full count of their index range, whatever the palette holds: 4 bits
    // give 16 even with three entries. 24 bits give 0.
    bm.colors = static_cast<int16_t>(bits < 16 ? 1 << bits : 0);
    bm.planes = 1;
    bm.format = 1;
    bm.transparent = -1;
    const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(bm.width, bits);
    bm.data_size = rowBytes * bm.height;
    bm.data = static_cast<uint8_t*>(Li_Calloc(instance_, bm.data_size));
    for (int y = 0; y < bm.height; ++y) {
      // Turns the list upside down, since the record keeps its bottom row first: with two rows, y
      // = 0 goes to stored row 1 and y = 1 to stored row 0.
      uint8_t* row = bm.data + (bm.height - 1 - y) * rowBytes;
      for (int x = 0; x < bm.width; ++x) {
        const uint32_t v = rowsTopFirst[y][x];
        switch (bits) {
          // The leftmost pixel takes the highest bit: x = 9 lands in byte 1, shifted left by 6.
          // The OR here and in the 4-bit case relies on the buffer starting as zeros.
          case 1: row[x / 8] |= static_cast<uint8_t>(v << (7 - x % 8)); break;
          // An even x takes the upper half of the byte and an odd x the lower: indices 1, 2 become
          // 0x12.
          case 4: row[x / 2] |= static_cast<uint8_t>(v << (x % 2 ? 0 : 4)); break;
          case 8: row[x] = static_cast<uint8_t>(v); break;
          default:
            // Pixels are stored blue first, so 0x123456 becomes the bytes 0x56, 0x34, 0x12.
            row[x * 3] = static_cast<uint8_t>(v);
            row[x * 3 + 1] = static_cast<uint8_t>(v >> 8);
            row[x * 3 + 2] = static_cast<uint8_t>(v >> 16);
        }
      }
    }
    bm.palette_count = static_cast<int16_t>(palette.size());
    if (!palette.empty()) {
      bm.palette = static_cast<uint8_t*>(Li_Calloc(instance_, static_cast<int32_t>(palette.size() * 4)));
      for (size_t i = 0; i < palette.size(); ++i) {
        // Palette entries are red first, the opposite of 24-bit pixels, and take four bytes each,
        // of which the last is not written here.
        bm.palette[i * 4] = static_cast<uint8_t>(palette[i] >> 16);
        bm.palette[i * 4 + 1] = static_cast<uint8_t>(palette[i] >> 8);
        bm.palette[i * 4 + 2] = static_cast<uint8_t>(palette[i]);
      }
    }
    bm.src_w = bm.width;
    bm.src_h = bm.height;
    return bm;
  }

  // The surface's pixels in the rectangle, top row first.
  static std::vector<std::vector<uint32_t>> area(const Surface& s, int x, int y, int w, int h) {
    // Every pixel goes through at(), which reads the whole bitmap again, so the rectangle should
    // stay small and inside the surface.
    std::vector<std::vector<uint32_t>> out(static_cast<size_t>(h));
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) out[r].push_back(s.at(x + c, y + r));
    }
    return out;
  }
};

TEST_F(BitmapDrawing, LandsAtItsTargetWithTheTopRowUp) {
  Surface s(10, 10, kGrey);
  bm_ = record(8, {{0, 1, 2}, {3, 0, 1}}, {kRed, kGreen, kBlue, kWhite});
  bm_.dst_x = 4;
  bm_.dst_y = 5;
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
  EXPECT_EQ(area(s, 4, 5, 3, 2), (std::vector<std::vector<uint32_t>>{{kRed, kGreen, kBlue}, {kWhite, kRed, kGreen}}));
  // The record covers columns 4 to 6 and rows 5 to 6, so these four points touch it on the left,
  // right, top and bottom.
  EXPECT_EQ(s.at(3, 5), kGrey);
  EXPECT_EQ(s.at(7, 5), kGrey);
  EXPECT_EQ(s.at(4, 4), kGrey);
  EXPECT_EQ(s.at(4, 7), kGrey);
  // An empty target size became the source size.
  EXPECT_EQ(bm_.dst_w, 3);
  EXPECT_EQ(bm_.dst_h, 2);
}

TEST_F(BitmapDrawing, FourAndTwentyFourBitRecords) {
  Surface s(6, 2, kGrey);
  bm_ = record(4, {{1, 2, 0}}, {kRed, kGreen, kBlue});
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
  EXPECT_EQ(area(s, 0, 0, 3, 1)[0], (std::vector<uint32_t>{kGreen, kBlue, kRed}));
  // This second record has its own pixel buffer, which the test releases itself at the end.
  c_bitmap rgb = record(24, {{0x123456, 0xABCDEF}}, {});
  EXPECT_EQ(rgb.colors, 0);
  rgb.dst_x = 3;
  rgb.dst_y = 1;
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &rgb, 0), 1);
  EXPECT_EQ(area(s, 3, 1, 2, 1)[0], (std::vector<uint32_t>{0x123456, 0xABCDEF}));
  Li_Delete_Bitmap(instance_, &rgb);
}

TEST_F(BitmapDrawing, TwoColourRecordsDrawBlackAndWhite) {
  Surface s(4, 1, kGrey);
  bm_ = record(1, {{0, 1, 1, 0}}, {kRed, kGreen});
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
  // Index 0 comes out black and index 1 white; the red and green of the record's palette must not
  // show.
  EXPECT_EQ(area(s, 0, 0, 4, 1)[0], (std::vector<uint32_t>{0, kWhite, kWhite, 0}));
}

TEST_F(BitmapDrawing, StretchesAndTakesTheSourcePartFromTheTop) {
  Surface s(8, 8, kGrey);
  bm_ = record(8, {{0, 1, 0}, {2, 3, 2}, {1, 1, 1}}, {kRed, kGreen, kBlue, kWhite});
  // The lower-right 2 x 2 part (rows 1 and 2 from the top, columns 1 and 2), doubled.
  bm_.src_x = 1;
  // src_y counts from the top although the rows are stored bottom first, so the part starts at the
  // row {2, 3, 2}.
  bm_.src_y = 1;
  bm_.src_w = 2;
  bm_.src_h = 2;
  bm_.dst_w = 4;
  bm_.dst_h = 4;
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
  // The part holds the indices {3, 2} over {1, 1}, that is white, blue over green, green. Each
  // pixel becomes a 2 x 2 block.
  EXPECT_EQ(area(s, 0, 0, 4, 4), (std::vector<std::vector<uint32_t>>{{kWhite, kWhite, kBlue, kBlue},
                                                                     {kWhite, kWhite, kBlue, kBlue},
                                                                     {kGreen, kGreen, kGreen, kGreen},
                                                                     {kGreen, kGreen, kGreen, kGreen}}));
  EXPECT_EQ(s.at(4, 0), kGrey);
}

// One copy mode and the byte it should leave, worked out per colour channel from the source byte s
// and the destination byte d.
struct ModeCase {
  int16_t mode;
  uint8_t (*expected)(uint8_t s, uint8_t d);
};

class BitmapCopyModes : public BitmapDrawing, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BitmapCopyModes, CombineSourceAndDestination) {
  // In binary these are 01011010 and 00111100, so the upper four bits alone cover each pairing of
  // a source bit with a destination bit. Two modes that differ in any pairing therefore give
  // different bytes: mode 1 gives 0x18 and mode 7 gives 0x7E.
  constexpr uint8_t kS = 0x5A, kD = 0x3C;
  // The multiplication repeats the byte in the three channels, 0x3C becoming 0x3C3C3C, so one
  // expected byte describes the whole pixel.
  Surface s(2, 1, kD * 0x010101u);
  bm_ = record(24, {{kS * 0x010101u}}, {});
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, GetParam().mode), 1);
  const uint8_t v = GetParam().expected(kS, kD);
  EXPECT_EQ(s.at(0, 0), v * 0x010101u) << "mode " << GetParam().mode;
  // The record is one pixel wide, so the second pixel must keep the destination colour in each
  // mode.
  EXPECT_EQ(s.at(1, 0), kD * 0x010101u);
}

// Modes 0, 3 and 6 are all expected to copy the source, and mode 12 inverts it whatever the
// destination holds. For mode 4 the lambda gives ~0x5A & 0x3C = 0x24. The lambdas capture nothing,
// which lets them convert to the plain function pointer in ModeCase.
INSTANTIATE_TEST_SUITE_P(
    Modes, BitmapCopyModes,
    ::testing::Values(ModeCase{1, [](uint8_t s, uint8_t d) { return static_cast<uint8_t>(s & d); }},
                      ModeCase{2, [](uint8_t s, uint8_t d) { return static_cast<uint8_t>(s & ~d); }},
                      ModeCase{4, [](uint8_t s, uint8_t d) { return static_cast<uint8_t>(~s & d); }},
                      ModeCase{7, [](uint8_t s, uint8_t d) { return static_cast<uint8_t>(s | d); }},
                      ModeCase{8, [](uint8_t s, uint8_t d) { return static_cast<uint8_t>(~(s | d)); }},
                      ModeCase{12, [](uint8_t s, uint8_t) { return static_cast<uint8_t>(~s); }},
                      ModeCase{13, [](uint8_t s, uint8_t d) { return static_cast<uint8_t>(~s | d); }},
                      ModeCase{0, [](uint8_t s, uint8_t) { return s; }},
                      ModeCase{3, [](uint8_t s, uint8_t) { return s; }},
                      ModeCase{6, [](uint8_t s, uint8_t) { return s; }}),
    [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

TEST_F(BitmapDrawing, TransparentIndexLeavesTheSurfaceAfterTheFirstDraw) {
  bm_ = record(8, {{0, 1, 2}, {1, 1, 0}}, {kRed, kGreen, kBlue});
  bm_.transparent = 1;
  {
    // dst_w and dst_h are 0: the plain path, opaque; it fills them in.
    Surface s(3, 2, kGrey);
    ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
    EXPECT_EQ(area(s, 0, 0, 3, 2), (std::vector<std::vector<uint32_t>>{{kRed, kGreen, kBlue}, {kGreen, kGreen, kRed}}));
  }
  // The first draw left dst_w = 3 and dst_h = 2 in the record, so this one takes the transparent
  // path. The three pixels with index 1 keep the grey of the surface.
  Surface s(5, 4, kGrey);
  bm_.dst_x = 1;
  bm_.dst_y = 1;
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
  EXPECT_EQ(area(s, 1, 1, 3, 2), (std::vector<std::vector<uint32_t>>{{kRed, kGrey, kBlue}, {kGrey, kGrey, kRed}}));
  EXPECT_EQ(s.at(0, 0), kGrey);
  EXPECT_EQ(s.at(4, 3), kGrey);
}

TEST_F(BitmapDrawing, BlackTransparentColourDrawsOpaque) {
  Surface s(2, 1, kGrey);
  bm_ = record(8, {{0, 1}}, {0x000000, kBlue, kRed});
  bm_.transparent = 0;
  // The target size is given up front, so the opaque result comes from the black key colour and
  // not from the empty size that the previous test relies on.
  bm_.dst_w = 2;
  bm_.dst_h = 1;
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
  EXPECT_EQ(area(s, 0, 0, 2, 1)[0], (std::vector<uint32_t>{0, kBlue}));
}

TEST_F(BitmapDrawing, TransparentTwoColourRecord) {
  for (int16_t transparent : {0, 1}) {
    Surface s(4, 1, kGrey);
    bm_ = record(1, {{0, 1, 1, 0}}, {kWhite, 0x00FF00});  // keys that are not black
    bm_.transparent = transparent;
    bm_.dst_w = 4;
    bm_.dst_h = 1;
    ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
    // The index that is not transparent draws as in the opaque case, 0 black and 1 white. With
    // transparent = 0 the row is grey, white, white, grey; with 1 it is black, grey, grey, black.
    const uint32_t zero = transparent == 0 ? kGrey : 0;
    const uint32_t one = transparent == 1 ? kGrey : kWhite;
    EXPECT_EQ(area(s, 0, 0, 4, 1)[0], (std::vector<uint32_t>{zero, one, one, zero})) << transparent;
    // The next pass overwrites bm_, so its buffers have to be released first.
    Li_Delete_Bitmap(instance_, &bm_);
  }
}

TEST_F(BitmapDrawing, BrokenRecordsDrawNothing) {
  Surface s(4, 4, kGrey);
  bm_ = record(8, {{0, 1}, {1, 0}}, {kRed, kGreen});
  // The copies share their pixel and palette pointers with bm_, so they must not be released
  // themselves.
  c_bitmap shortData = bm_;
  shortData.data_size = 4;  // two rows need 8 bytes
  EXPECT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &shortData, 0), 0);
  c_bitmap noData = bm_;
  noData.data = nullptr;
  EXPECT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &noData, 0), 0);
  EXPECT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), nullptr, 0), 0);
  EXPECT_EQ(area(s, 0, 0, 2, 2), (std::vector<std::vector<uint32_t>>{{kGrey, kGrey}, {kGrey, kGrey}}));
}

TEST_F(BitmapDrawing, HostileRectanglesAreClipped) {
  Surface s(6, 6, kGrey);
  bm_ = record(8, {{0, 1}, {1, 0}}, {kRed, kGreen});
  struct Rects {
    int16_t sx, sy, sw, sh, dx, dy, dw, dh;
  };
  // The cases cover a source start past the image, negative starts and sizes, a target far off the
  // surface, and sizes at the int16_t limit of 32767.
  for (const Rects& r : {Rects{5, 5, 2, 2, 0, 0, 2, 2}, Rects{-3, -3, 2, 2, 0, 0, 2, 2}, Rects{0, 0, -2, 2, 0, 0, 2, 2},
                         Rects{0, 0, 2, 2, -100, -100, 2, 2}, Rects{0, 0, 2, 2, 0, 0, 32767, 32767},
                         Rects{0, 0, 2, 2, 4, 4, -5, -5}, Rects{0, 0, 32767, 32767, 0, 0, 3, 3}}) {
    bm_.src_x = r.sx;
    bm_.src_y = r.sy;
    bm_.src_w = r.sw;
    bm_.src_h = r.sh;
    bm_.dst_x = r.dx;
    bm_.dst_y = r.dy;
    bm_.dst_w = r.dw;
    bm_.dst_h = r.dh;
    // The return value is ignored on purpose: what counts is that the call stays within its
    // buffers and leaves the space usable.
    Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0);
    // The same rectangle is drawn again with a transparent index. The target size is copied from
    // the source size, so the case with width -2 now asks for a target of width -2 as well.
    bm_.transparent = 1;
    bm_.dst_w = bm_.src_w;
    bm_.dst_h = bm_.src_h;
    Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0);
    bm_.transparent = -1;
  }
  // Nothing overran (the sanitizer build checks) and the space still draws normally.
  s.fill(kGrey);
  // All eight rectangle fields go back to plain values. The target size of 0 lets the draw take 2
  // x 2 from the source again.
  bm_.src_x = bm_.src_y = bm_.dst_x = bm_.dst_y = 0;
  bm_.src_w = bm_.src_h = 2;
  bm_.dst_w = bm_.dst_h = 0;
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
  EXPECT_EQ(area(s, 0, 0, 2, 2), (std::vector<std::vector<uint32_t>>{{kRed, kGreen}, {kGreen, kRed}}));
  EXPECT_EQ(s.at(2, 2), kGrey);
}

TEST_F(BitmapDrawing, LoadedGifDrawsItsPixels) {
  Surface s(13, 7, kGrey);
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture("gif89a_16colors_transparent.gif").c_str()), 1);
  bm_.src_w = bm_.width;
  bm_.src_h = bm_.height;
  // With transparency off each pixel is drawn, so each one can be compared with its expected
  // colour.
  bm_.transparent = -1;
  ASSERT_EQ(Li_draw_bitmap_ps(s.ps(), s.height(), &bm_, 0), 1);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 11; ++x) {
      uint8_t rgb[3];
      // The expected colours come from the fixture's own formula and not from the loaded record,
      // so a loader error cannot hide in both sides of the comparison.
      fixtureColor(fixturePixel(x, y, 16), rgb);
      ASSERT_EQ(s.at(x, y), static_cast<uint32_t>(rgb[0] << 16 | rgb[1] << 8 | rgb[2])) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace imagetest
