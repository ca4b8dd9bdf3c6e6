// Ordered dithering to the colour cube: the palette, the threshold matrix, row layout and
// the records that share the palette.
#include <cstring>

#include "image_test_support.h"
#include "lpx/colours.h"
#include "lpx/memory.h"

namespace imagetest {
namespace {

// The tests build source records with solid(), pass them to Li_Dither_BMP and compare the 8-bit
// result with indexes worked out here. Each channel value plus the matrix threshold, divided by 51
// and rounded down, gives a level from 0 to 5, and the index is 16 + 36 * red + 6 * green + blue.
// The result has its own pixels but points at the one shared palette, while a source from solid()
// has its own palette.
class Dithering : public ImageTest {
 protected:
  // A record of the given depth with every pixel the same colour (24/32 bits: r, g, b; 8 bits:
  // palette index 0 holding r, g, b).
  c_bitmap solid(int width, int height, int bits, uint8_t r, uint8_t g, uint8_t b) {
    c_bitmap bm{};
    bm.width = static_cast<int16_t>(width);
    bm.height = static_cast<int16_t>(height);
    bm.bits = static_cast<int16_t>(bits);
    bm.planes = 1;
    bm.format = 1;
    bm.colors = bits == 8 ? 256 : 0;
    bm.transparent = -1;
    // Rows include padding (3 pixels of 8 bits take 4 bytes), so each row must be reached through
    // this length, not through the width.
    const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(width, bits);
    bm.data_size = rowBytes * height;
    bm.data = static_cast<uint8_t*>(Li_Calloc(instance_, bm.data_size));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        uint8_t* p = bm.data + y * rowBytes + x * (bits / 8);
        if (bits == 8) {
          *p = 0;
        } else {
          // Pixels are stored blue first, while the palette entries below are red first.
          p[0] = b;
          p[1] = g;
          p[2] = r;
        }
      }
    }
    if (bits == 8) {
      // One entry of 4 bytes is enough, because every 8-bit pixel is index 0.
      bm.palette_count = 1;
      bm.palette = static_cast<uint8_t*>(Li_Calloc(instance_, 4));
      bm.palette[0] = r;
      bm.palette[1] = g;
      bm.palette[2] = b;
    }
    return bm;
  }

  // The threshold of the matrix at memory row y, column x, from the Bayer matrix.
  static int threshold(int y, int x) {
    static const int bayer[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
    };
    // This scales 0 ... 63 to 0 ... 50 with rounding: 32 gives (32 * 51 + 32) / 64 = 26 and 63
    // gives 50. Staying below 51 keeps an exact multiple of 51 on its own level. The mask also
    // wraps negative positions, so column -1 is column 7.
    return (bayer[y & 7][x & 7] * 51 + 32) / 64;
  }

  // Result index at memory row y, column x.
  static uint8_t at(const c_bitmap& bm, int x, int y) {
    return bm.data[y * Lpx_Bitmap_Row_Bytes(bm.width, 8) + x];
  }
};

TEST_F(Dithering, InitAndExitSwitchTheInstanceFlag) {
  EXPECT_EQ(record_.dithering, 0);
  EXPECT_EQ(Li_Init_Dithering(instance_), 1);
  EXPECT_EQ(record_.dithering, 1);
  // Init does not count its calls: after two of them the single exit below clears the flag.
  EXPECT_EQ(Li_Init_Dithering(instance_), 1);
  EXPECT_EQ(Li_Exit_Dithering(instance_), 1);
  EXPECT_EQ(record_.dithering, 0);
}

TEST_F(Dithering, PaletteHoldsTheCubeAtSixteenToTwoThirtyOne) {
  Li_Init_Dithering(instance_);
  const uint8_t* palette = Lpx_Dither_Palette();
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        // The last entry, with all levels 5, is 16 + 180 + 30 + 5 = 231.
        const uint8_t* e = palette + (16 + 36 * r + 6 * g + b) * 4;
        ASSERT_EQ(e[0], 51 * r);
        ASSERT_EQ(e[1], 51 * g);
        ASSERT_EQ(e[2], 51 * b);
        ASSERT_EQ(e[3], 0);
      }
    }
  }
  // These are the ends of the two ranges outside the cube, which stay zero.
  for (int i : {0, 15, 232, 255}) {
    EXPECT_EQ(std::memcmp(palette + i * 4, "\0\0\0\0", 4), 0) << i;
  }
}

TEST_F(Dithering, WhiteAndBlackAreTheSameEverywhere) {
  c_bitmap white = solid(9, 9, 24, 255, 255, 255);
  c_bitmap black = solid(9, 9, 24, 0, 0, 0);
  c_bitmap out{};
  // Nine pixels each way pass the 8 x 8 matrix once and wrap. White stays at level 5 even with the
  // highest threshold, since (255 + 50) / 51 is 5, and black stays at 0 because 50 is below 51.
  ASSERT_EQ(Li_Dither_BMP(instance_, &white, &out, 3, 5), 1);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) ASSERT_EQ(at(out, x, y), 231) << x << "," << y;
  }
  ASSERT_EQ(Li_Dither_BMP(instance_, &black, &out, 0, 0), 1);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) ASSERT_EQ(at(out, x, y), 16) << x << "," << y;
  }
  Li_Delete_Bitmap(instance_, &white);
  Li_Delete_Bitmap(instance_, &black);
  Li_Delete_Bitmap(instance_, &out);
}

TEST_F(Dithering, GreyTwentyFiveFollowsTheMatrixAndTheOffsets) {
  // 25 + threshold reaches level 1 (index 16 + 36 + 6 + 1) exactly where the threshold is
  // 26 or more; M[0][1] is 26, M[0][0] is 0.
  EXPECT_EQ(threshold(0, 1), 26);
  EXPECT_EQ(threshold(7, 0), 50);
  // Written out by hand, these values check the helper's rounding apart from its formula. The 25
  // in column 1 is the nearest miss: 25 + 25 = 50 still gives level 0.
  const int row7[8] = {50, 25, 44, 18, 49, 23, 42, 17};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(threshold(7, x), row7[x]);
  for (int bits : {8, 24, 32}) {
    // The offsets are added to the pixel position before the matrix wraps. With -1, 9 the first
    // pixel uses row 1, column 7, whose threshold 21 leaves it at 16.
    for (auto [dx, dy] : {std::pair{0, 0}, std::pair{3, 1}, std::pair{-1, 9}}) {
      c_bitmap grey = solid(11, 10, bits, 25, 25, 25);
      c_bitmap out{};
      ASSERT_EQ(Li_Dither_BMP(instance_, &grey, &out, static_cast<int16_t>(dx), static_cast<int16_t>(dy)), 1);
      for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 11; ++x) {
          const int expected = threshold(y + dy, x + dx) >= 26 ? 59 : 16;
          ASSERT_EQ(at(out, x, y), expected) << "bits " << bits << " d " << dx << "," << dy << " at " << x << "," << y;
        }
      }
      Li_Delete_Bitmap(instance_, &grey);
      Li_Delete_Bitmap(instance_, &out);
    }
  }
}

TEST_F(Dithering, ChannelsMapToTheirOwnLevels) {
  // Red 102 (level 2 at threshold 0), green 204 (4), blue 51 (1): 16 + 72 + 24 + 1.
  c_bitmap src = solid(1, 1, 24, 102, 204, 51);
  c_bitmap out{};
  // The three levels differ so that a swap of channels shows: with red and blue exchanged the
  // index would be 16 + 36 + 24 + 2 = 78.
  ASSERT_EQ(Li_Dither_BMP(instance_, &src, &out, 0, 0), 1);
  EXPECT_EQ(at(out, 0, 0), 113);
  Li_Delete_Bitmap(instance_, &src);
  Li_Delete_Bitmap(instance_, &out);
}

TEST_F(Dithering, ResultFieldsAndRowAlignment) {
  // A 3-pixel-wide 8-bit image: rows of 4 bytes in source and result.
  c_bitmap src = solid(3, 3, 8, 0, 0, 0);
  // The one-entry palette from solid() has to be released before the pointer is replaced by a
  // palette of three entries.
  Li_Free(instance_, src.palette);
  src.palette_count = 3;
  src.palette = static_cast<uint8_t*>(Li_Calloc(instance_, 12));
  const uint8_t colors[3][3] = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}};
  std::memcpy(src.palette, colors[0], 3);
  std::memcpy(src.palette + 4, colors[1], 3);
  std::memcpy(src.palette + 8, colors[2], 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) src.data[y * 4 + x] = static_cast<uint8_t>((x + y) % 3);
    src.data[y * 4 + 3] = 0xEE;  // padding, never read as a pixel
  }
  src.transparent = 2;
  // The values 77, 5 and 6 are there to be lost: src_w must not be copied from the source, and the
  // old position in the result must be reset.
  src.src_w = 77;
  c_bitmap out{};
  out.dst_x = 5;
  out.dst_y = 6;
  ASSERT_EQ(Li_Dither_BMP(instance_, &src, &out, 0, 0), 1);
  EXPECT_EQ(out.width, 3);
  EXPECT_EQ(out.height, 3);
  EXPECT_EQ(out.bits, 8);
  EXPECT_EQ(out.palette_count, 256);
  // Comparing the pointers shows that the palette is shared, not copied.
  EXPECT_EQ(out.palette, Lpx_Dither_Palette());
  EXPECT_EQ(out.transparent, 2);
  EXPECT_EQ(out.data_size, src.data_size);
  EXPECT_EQ(out.dst_x, 0);
  EXPECT_EQ(out.dst_y, 0);
  EXPECT_EQ(out.src_w, 0);
  // The source colours use only 0 and 255, so no threshold can change their index and the matrix
  // plays no part here.
  const uint8_t cube[3] = {231, 16, 16 + 5 * 36};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(out.data[y * 4 + x], cube[(x + y) % 3]) << x << "," << y;
  }
  Li_Delete_Bitmap(instance_, &src);
  // Deleting a dithered record leaves the shared palette alone.
  Li_Delete_Bitmap(instance_, &out);
  EXPECT_EQ(out.palette, nullptr);
  EXPECT_EQ(Lpx_Dither_Palette()[231 * 4], 255);
}

TEST_F(Dithering, RefusesOtherDepthsAndBadRecords) {
  c_bitmap out{};
  EXPECT_EQ(Li_Dither_BMP(instance_, nullptr, &out, 0, 0), -1);
  c_bitmap src = solid(4, 4, 8, 1, 2, 3);
  EXPECT_EQ(Li_Dither_BMP(instance_, &src, nullptr, 0, 0), -1);
  for (int16_t bits : {1, 4, 16}) {
    src.bits = bits;
    EXPECT_EQ(Li_Dither_BMP(instance_, &src, &out, 0, 0), -1) << bits;
  }
  // Size fields that promise more rows than the pixel array holds.
  src.bits = 24;
  // At 24 bits a 4 x 4 image needs 4 rows of 12 bytes, 48 in all, but data_size is still the 16 of
  // the 8-bit image. The record is refused before the result gets any pixels.
  EXPECT_EQ(Li_Dither_BMP(instance_, &src, &out, 0, 0), -1);
  EXPECT_EQ(out.data, nullptr);
  Li_Delete_Bitmap(instance_, &src);
}

}  // namespace
}  // namespace imagetest
