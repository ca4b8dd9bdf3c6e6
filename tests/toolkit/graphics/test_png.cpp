// Li_Load_PNG: fixtures made by libpng in the test (palette with tRNS, RGB, RGBA, grey, grey
// with alpha, 16 bits, interlaced) compared pixel by pixel; many colours quantised; refused
// sizes, truncated and corrupt files.
#include <png.h>

#include <array>
#include <cmath>
#include <cstring>

#include "lpx/memory.h"
#include "png_builder.h"

namespace imagetest {
namespace {

// Colour (red, green, blue, alpha) of pixel (x, y) of the true-colour fixtures; at most 6 x 7
// distinct colours.
void sample(int x, int y, uint8_t* rgba) {
  // Red depends on x % 6 and green on y % 7, so a swapped axis or channel shows up as a wrong
  // colour. The largest values are 5 * 51 = 255, 6 * 40 = 240 and 5 * 50 = 250, so nothing wraps
  // in a byte.
  rgba[0] = uint8_t((x % 6) * 51);
  rgba[1] = uint8_t((y % 7) * 40);
  rgba[2] = uint8_t(((x + y) % 6) * 50);
  // The clear pixels are tested first: (0, 0) gives 0 although 0 * 0 is also divisible by 3.
  // Otherwise (1, 0) gives 200 and (1, 1) gives 255. The two non-zero values lie above the 128 at
  // which the tests expect a pixel to be drawn.
  rgba[3] = uint8_t((x + 2 * y) % 5 == 0 ? 0 : (x * y) % 3 == 0 ? 200 : 255);
}

// Gives the tests a loader that goes through a real file into bm_, and a way to read the result
// back as colours. Tests compare colours rather than indices where the palette order is up to the
// loader.
class PngLoading : public ImageTest {
 protected:
  // Writes the bytes to t.png first, so a test for a missing file cannot use this helper. The
  // tests expect 1 for success and 0 for a file that cannot be decoded.
  int16_t load(const Bytes& file) { return Li_Load_PNG(instance_, &bm_, writeFile("t.png", file).c_str()); }

  // The colour the record shows at (x, y), or "transparent".
  bool colourAt(int x, int y, uint8_t* rgb) const {
    // The index is resolved through palette entries of four bytes, of which the first three are
    // copied. A transparent pixel returns early and leaves rgb unset, so callers must check the
    // result first. With transparent at -1 no index matches and each pixel counts as shown.
    uint32_t index = pixelAt(bm_, x, y);
    if (int(index) == bm_.transparent) return false;
    EXPECT_LT(int(index), bm_.palette_count);
    std::memcpy(rgb, bm_.palette + index * 4, 3);
    return true;
  }

  void expectRecordShape(int w, int h) {
    EXPECT_EQ(bm_.width, w);
    EXPECT_EQ(bm_.height, h);
    EXPECT_EQ(bm_.bits, 8);
    EXPECT_EQ(bm_.planes, 1);
    EXPECT_EQ(bm_.format, 1);
    EXPECT_EQ(bm_.colors, 256);
    EXPECT_EQ(bm_.data_size, Lpx_Bitmap_Row_Bytes(w, 8) * h);
    EXPECT_LE(bm_.palette_count, 256);
  }
};

TEST_F(PngLoading, PaletteImageKeepsItsPaletteAndTransparentEntries) {
  for (int depth : {8, 4, 2, 1}) {
    // Gives 8 entries for depths 8 and 4, 4 for depth 2 and 2 for depth 1, so the indices fit the
    // depth.
    const int entries = 1 << std::min(depth, 3);
    PngPicture picture = pngPicture(13, 5, PNG_COLOR_TYPE_PALETTE, depth);
    for (int i = 0; i < entries; ++i) picture.palette.insert(picture.palette.end(), {uint8_t(i * 30), uint8_t(200 - i * 20), 7});
    // Entry 0 is black and see-through, entry 1 half transparent (drawn), entry 2 clear.
    picture.transparency = {0, 128};
    // Alpha 10 is not zero but still below the drawing threshold. At depth 1 the palette has just
    // two entries, so a third alpha value would have no entry to belong to.
    if (entries > 2) picture.transparency.push_back(10);
    for (int y = 0; y < picture.height; ++y) {
      Bytes row(size_t((picture.width * depth + 7) / 8), 0);
      for (int x = 0; x < picture.width; ++x) {
        int index = (x + y * 3) % entries;
        // PNG packs the leftmost pixel into the highest bits. At depth 2, x = 5 starts at bit 10:
        // byte 1, shifted left by 8 - 2 - 2 = 4.
        row[size_t(x * depth / 8)] |= uint8_t(index << (8 - depth - (x * depth) % 8));
      }
      picture.rows.push_back(row);
    }
    ASSERT_EQ(load(encodePng(picture)), 1) << depth;
    EXPECT_TRUE(alerts().empty());
    expectRecordShape(13, 5);
    EXPECT_EQ(bm_.palette_count, entries);
    EXPECT_EQ(bm_.transparent, 0);
    // The see-through entry does not stay black: a black key colour draws opaque.
    EXPECT_NE(bm_.palette[0] | bm_.palette[1] | bm_.palette[2], 0);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        int index = (x + y * 3) % entries;
        int expected = (index == 0 || index == 2) ? 0 : index;  // both clear entries become 0
        ASSERT_EQ(int(pixelAt(bm_, x, y)), expected) << depth << ": " << x << "," << y;
        if (expected != 0) {
          EXPECT_EQ(bm_.palette[expected * 4], uint8_t(expected * 30));
          EXPECT_EQ(bm_.palette[expected * 4 + 1], uint8_t(200 - expected * 20));
        }
      }
    }
  }
}

TEST_F(PngLoading, TrueColourImagesShowEveryPixelExactly) {
  struct Case {
    int colorType;
    int depth;
    bool interlaced;
  } cases[] = {
      {PNG_COLOR_TYPE_RGB, 8, false},        {PNG_COLOR_TYPE_RGBA, 8, false},
      {PNG_COLOR_TYPE_RGB, 16, false},       {PNG_COLOR_TYPE_RGBA, 8, true},
      {PNG_COLOR_TYPE_GRAY, 8, false},       {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
      {PNG_COLOR_TYPE_GRAY, 1, false},       {PNG_COLOR_TYPE_GRAY, 16, true},
  };
  for (const Case& c : cases) {
    // 23 x 11 is 253 pixels, so even with a colour per pixel and a transparent entry the image
    // fits 256 entries. That is why exact colours can be demanded below. The odd width also leaves
    // the last byte of a 1-bit row partly filled.
    const int w = 23, h = 11;
    const bool alpha = c.colorType & PNG_COLOR_MASK_ALPHA;
    const bool grey = !(c.colorType & PNG_COLOR_MASK_COLOR);
    const int channels = (grey ? 1 : 3) + (alpha ? 1 : 0);
    PngPicture picture = pngPicture(w, h, c.colorType, c.depth, c.interlaced);
    using Pixel = std::array<uint8_t, 4>;
    std::vector<Pixel> expected(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
      Bytes row;
      uint8_t bits = 0;
      for (int x = 0; x < w; ++x) {
        uint8_t s[4];
        sample(x, y, s);
        // x * 11 + y runs from 0 to 22 * 11 + 10 = 252 and differs for each pixel, since y stays
        // below 11. A misplaced pixel therefore shows. Depth 1 has two levels, so it uses a
        // checkerboard.
        if (grey) s[0] = s[1] = s[2] = c.depth == 1 ? ((x + y) % 2 ? 255 : 0) : uint8_t(x * 11 + y);
        if (!alpha) s[3] = 255;
        expected[size_t(y * w + x)] = {s[0], s[1], s[2], s[3]};
        if (c.depth == 1) {
          bits = uint8_t(bits | ((s[0] ? 1 : 0) << (7 - x % 8)));
          // The second condition flushes the unfinished byte: at width 23 bytes are pushed at x =
          // 7, 15 and 22, and the lowest bit of the third stays 0.
          if (x % 8 == 7 || x == w - 1) {
            row.push_back(bits);
            bits = 0;
          }
          continue;
        }
        // Grey with alpha writes two channels, so its alpha has to sit in the second slot; for
        // RGBA it is in the fourth.
        const uint8_t values[4] = {s[0], grey ? s[3] : s[1], s[2], s[3]};
        for (int k = 0; k < channels; ++k) {
          row.push_back(values[k]);
          // 16-bit samples are stored high byte first, so the value pushed before this one is what
          // the loaded picture must show.
          if (c.depth == 16) row.push_back(0x5A);  // low byte: dropped
        }
      }
      picture.rows.push_back(row);
    }
    ASSERT_EQ(load(encodePng(picture)), 1) << c.colorType << "/" << c.depth;
    expectRecordShape(w, h);
    EXPECT_EQ(bm_.transparent >= 0, alpha) << c.colorType;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Pixel& e = expected[size_t(y * w + x)];
        uint8_t rgb[3];
        bool shown = colourAt(x, y, rgb);
        ASSERT_EQ(shown, e[3] >= 128) << c.colorType << " at " << x << "," << y;
        if (!shown) continue;
        ASSERT_EQ(rgb[0], e[0]) << c.colorType << "/" << c.depth << " at " << x << "," << y;
        ASSERT_EQ(rgb[1], e[1]);
        ASSERT_EQ(rgb[2], e[2]);
      }
    }
  }
}

TEST_F(PngLoading, ManyColoursAreReducedTo256AndStayClose) {
  // Red takes 96 different values across and green 64 down, so the 6144 pixels all differ in
  // colour and the palette must be reduced.
  const int w = 96, h = 64;
  PngPicture picture = pngPicture(w, h, PNG_COLOR_TYPE_RGB, 8);
  for (int y = 0; y < h; ++y) {
    Bytes row;
    for (int x = 0; x < w; ++x) row.insert(row.end(), {uint8_t(x * 255 / (w - 1)), uint8_t(y * 4), uint8_t((x + y) * 3 % 256)});
    picture.rows.push_back(row);
  }
  ASSERT_EQ(load(encodePng(picture)), 1);
  expectRecordShape(w, h);
  EXPECT_EQ(bm_.transparent, -1);
  EXPECT_EQ(bm_.palette_count, 256);
  // Dithering keeps the average colour of each 8 x 8 block close to the original's: closer,
  // on the whole, than the nearest palette colours alone would (about 1.2 here).
  double deviation = 0;
  int measured = 0;
  for (int by = 0; by < h; by += 8) {
    for (int bx = 0; bx < w; bx += 8) {
      long want[3] = {}, got[3] = {};
      for (int y = by; y < by + 8; ++y) {
        for (int x = bx; x < bx + 8; ++x) {
          uint8_t rgb[3];
          ASSERT_TRUE(colourAt(x, y, rgb));
          const uint8_t* s = picture.rows[size_t(y)].data() + x * 3;
          for (int c = 0; c < 3; ++c) {
            want[c] += s[c];
            got[c] += rgb[c];
          }
        }
      }
      for (int c = 0; c < 3; ++c) {
        // One block may be off by up to 6 levels per channel, while the mean over the 96 blocks
        // and 3 channels is held to the much tighter limit below.
        EXPECT_NEAR(got[c] / 64.0, want[c] / 64.0, 6.0) << bx << "," << by << " channel " << c;
        deviation += std::abs(got[c] - want[c]) / 64.0;
        ++measured;
      }
    }
  }
  EXPECT_LT(deviation / measured, 0.9);
}

TEST_F(PngLoading, HugeHeaderIsRefusedBeforeDecoding) {
  auto header = [](uint32_t w, uint32_t h) {
    Bytes ihdr;
    for (uint32_t v : {w, h}) {
      for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(uint8_t(v >> shift));
    }
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Bytes file = pngSignature();
    Bytes chunk = pngChunk("IHDR", ihdr);
    file.insert(file.end(), chunk.begin(), chunk.end());
    // No pixel data follows: a decoder that did not refuse the size would fail differently.
    Bytes end = pngChunk("IEND", {});
    file.insert(file.end(), end.begin(), end.end());
    return file;
  };
  // 4097 x 4097 is 16785409 pixels, just above 4096 x 4096. The last size has the largest width
  // PNG permits, and four bytes per pixel of such a row no longer fit in 32 bits.
  for (auto [w, h] : {std::pair{100000u, 100000u}, std::pair{4097u, 4097u}, std::pair{0x7FFFFFFFu, 1u}}) {
    clearAlerts();
    EXPECT_EQ(load(header(w, h)), 0) << w;
    EXPECT_EQ(bm_.data, nullptr);
    EXPECT_EQ(bm_.width, 0);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0], "[0][Fehler beim Dekodieren der PNG-Datei!][Ok]");
  }
  EXPECT_EQ(Li_Check_Memory(instance_), 0);
}

TEST_F(PngLoading, TruncatedCorruptAndForeignFilesFailCleanly) {
  PngPicture picture = pngPicture(40, 30, PNG_COLOR_TYPE_RGB, 8);
  for (int y = 0; y < 30; ++y) {
    Bytes row;
    for (int x = 0; x < 40; ++x) row.insert(row.end(), {uint8_t(x * 6), uint8_t(y * 8), uint8_t(x ^ y)});
    picture.rows.push_back(row);
  }
  const Bytes good = encodePng(picture);
  std::vector<Bytes> bad;
  // The cuts leave an empty file, part of the signature, the signature alone, part of IHDR, and
  // half the file. The last removes the 12-byte IEND chunk and one byte of the chunk before it.
  for (size_t cut : {size_t(0), size_t(5), size_t(8), size_t(20), good.size() / 2, good.size() - 13}) {
    bad.push_back(Bytes(good.begin(), good.begin() + long(cut)));
  }
  Bytes corrupt = good;
  // Starting at 60 keeps the signature and IHDR, 33 bytes together, intact, so the damage is met
  // after a valid header.
  for (size_t i = 60; i < corrupt.size() - 20; i += 7) corrupt[i] ^= 0x5A;
  bad.push_back(corrupt);
  bad.push_back(Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0});
  for (const Bytes& file : bad) {
    clearAlerts();
    EXPECT_EQ(load(file), 0) << file.size();
    EXPECT_EQ(bm_.data, nullptr);
    EXPECT_EQ(alerts().size(), 1u);
  }
  // Checked before the good file is loaded, while the record holds no pixels.
  EXPECT_EQ(Li_Check_Memory(instance_), 0);
  // The record is usable again after a failure.
  EXPECT_EQ(load(good), 1);
  EXPECT_EQ(bm_.width, 40);
}

TEST_F(PngLoading, MissingFileShowsTheOpenAlert) {
  // Calls the loader directly because load() would create the file. A file that cannot be opened
  // gives -1, unlike the 0 for undecodable content.
  EXPECT_EQ(Li_Load_PNG(instance_, &bm_, (dir_ / "none.png").c_str()), -1);
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_EQ(alerts()[0], "[0][PNG-Datei nicht lesbar!][Ok]");
}

}  // namespace
}  // namespace imagetest
