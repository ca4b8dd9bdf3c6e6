// Li_Load_JPG: quantised decodes compared with libjpeg's own, colours, row order, and the
// decoding-error and open-error paths.
#include <cstring>

#include "jpeg_helper.h"
#include "lpx/colours.h"
#include "lpx/mouse.h"

namespace imagetest {
namespace {

// Quadrants of red, green, blue and white.
Bytes quadrants(int w, int h) {
  static const uint8_t colors[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  Bytes out;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The two comparisons give 0 or 1 and form the index row * 2 + column: in a 32 x 32 image,
      // (27, 4) gives 0 * 2 + 1, green. For 1 x 1 both halves are 0, both comparisons hold, and
      // the pixel is white.
      const uint8_t* c = colors[(y >= h / 2) * 2 + (x >= w / 2)];
      out.insert(out.end(), c, c + 3);
    }
  }
  return out;
}

class JpegLoading : public ImageTest {
 protected:
  int16_t load(const Bytes& file) { return Li_Load_JPG(instance_, &bm_, writeFile("t.jpg", file).c_str()); }

  // The record holds exactly what libjpeg's quantised decode gives: indices bottom row first,
  // the colour map as red, green, blue, 0.
  void expectReference(const Bytes& jpeg) {
    // The same bytes are decoded a second time through libjpeg, so the loss of JPEG and the choice
    // of colours are equal on both sides and the comparison can be exact.
    const JpegReference ref = decodeQuantised(jpeg);
    ASSERT_EQ(bm_.width, ref.width);
    ASSERT_EQ(bm_.height, ref.height);
    for (int y = 0; y < ref.height; ++y) {
      for (int x = 0; x < ref.width; ++x) ASSERT_EQ(pixelAt(bm_, x, y), ref.rows[y][x]) << x << "," << y;
    }
    // The colour map has three bytes per entry and the palette four. Entries of the palette beyond
    // the colour map are not compared.
    const size_t entries = ref.colormap.size() / 3;
    for (size_t i = 0; i < entries; ++i) {
      ASSERT_EQ(bm_.palette[i * 4 + 0], ref.colormap[i * 3 + 0]) << i;
      ASSERT_EQ(bm_.palette[i * 4 + 1], ref.colormap[i * 3 + 1]) << i;
      ASSERT_EQ(bm_.palette[i * 4 + 2], ref.colormap[i * 3 + 2]) << i;
      ASSERT_EQ(bm_.palette[i * 4 + 3], 0) << i;
    }
  }

  // The colour the record shows at (x, y).
  void colorAt(int x, int y, int* rgb) {
    const uint8_t* e = bm_.palette + pixelAt(bm_, x, y) * 4;
    for (int c = 0; c < 3; ++c) rgb[c] = e[c];
  }
};

TEST_F(JpegLoading, ColourImageIsQuantisedLikeLibjpegDoesIt) {
  // 32 x 16 fills whole blocks and rows, 13 x 7 needs row padding and partly used blocks, and 1 x
  // 1 is the smallest image there is.
  for (auto [w, h] : {std::pair{32, 16}, std::pair{13, 7}, std::pair{1, 1}}) {
    const Bytes jpeg = encodeJpeg(w, h, 3, quadrants(w, h));
    ASSERT_EQ(load(jpeg), 1);
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(bm_.bits, 8);
    EXPECT_EQ(bm_.planes, 1);
    EXPECT_EQ(bm_.format, 1);
    EXPECT_EQ(bm_.transparent, -1);
    EXPECT_EQ(bm_.palette_count, 256);
    // Padded rows and nothing more, unlike the GIF loader, which adds room: 13 x 7 gives 16 * 7 =
    // 112.
    EXPECT_EQ(bm_.data_size, Lpx_Bitmap_Row_Bytes(w, 8) * h);
    expectReference(jpeg);
    // The record is given up after each size, so the next one does not start with the buffers of
    // the last.
    Li_Delete_Bitmap(instance_, &bm_);
  }
}

TEST_F(JpegLoading, QuadrantColoursLandWhereTheyWere) {
  ASSERT_EQ(load(encodeJpeg(32, 32, 3, quadrants(32, 32))), 1);
  struct Probe {
    int x, y, r, g, b;
  };
  // The probes lie at least four pixels from the image edges and well away from the borders at 16,
  // where neighbouring colours could mix. The margin of 24 per channel allows for the loss of JPEG
  // and for the reduction to 256 colours.
  for (const Probe& p : {Probe{4, 4, 255, 0, 0}, Probe{27, 4, 0, 255, 0}, Probe{4, 27, 0, 0, 255},
                         Probe{27, 27, 255, 255, 255}}) {
    int rgb[3];
    colorAt(p.x, p.y, rgb);
    EXPECT_NEAR(rgb[0], p.r, 24) << p.x << "," << p.y;
    EXPECT_NEAR(rgb[1], p.g, 24) << p.x << "," << p.y;
    EXPECT_NEAR(rgb[2], p.b, 24) << p.x << "," << p.y;
  }
}

TEST_F(JpegLoading, GreyImageComesOutGrey) {
  Bytes grey;
  for (int y = 0; y < 8; ++y) {
    // The step from 40 to 200 falls on the edge of an 8 x 8 block, so each block is one flat grey
    // and compression adds no ripple.
    for (int x = 0; x < 16; ++x) grey.push_back(static_cast<uint8_t>(x < 8 ? 40 : 200));
  }
  const Bytes jpeg = encodeJpeg(16, 8, 1, grey);
  ASSERT_EQ(load(jpeg), 1);
  EXPECT_EQ(bm_.bits, 8);
  expectReference(jpeg);
  int rgb[3];
  // Quantised as RGB: the channels stay close to the grey.
  colorAt(2, 3, rgb);
  for (int c : rgb) EXPECT_NEAR(c, 40, 10);
  colorAt(13, 3, rgb);
  for (int c : rgb) EXPECT_NEAR(c, 200, 10);
}

TEST_F(JpegLoading, PointerFormIsRestoredAfterwards) {
  Li_Set_Mouse(instance_, LPX_MOUSE_MOVE);
  ASSERT_EQ(load(encodeJpeg(8, 8, 3, quadrants(8, 8))), 1);
  EXPECT_EQ(record_.mouseForm, LPX_MOUSE_MOVE);
  // Start of image and the first byte of a marker, then nothing: decoding fails, and the pointer
  // has to be restored on that way out as well.
  ASSERT_EQ(load({0xFF, 0xD8, 0xFF}), 1);  // also after a decoding error
  EXPECT_EQ(record_.mouseForm, LPX_MOUSE_MOVE);
}

// Failing to open is the case reported by the result, with -1. A decoding error gives 1.
TEST_F(JpegLoading, MissingFile) {
  EXPECT_EQ(Li_Load_JPG(instance_, &bm_, (dir_ / "none.jpg").c_str()), -1);
  EXPECT_EQ(alerts(), std::vector<std::string>{"[0][JPEG-Datei nicht lesbar!][Ok]"});
}

// Patches the size in the first start-of-frame marker.
Bytes withSize(Bytes jpeg, int w, int h) {
  for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = static_cast<uint8_t>(h >> 8);
      jpeg[i + 6] = static_cast<uint8_t>(h);
      jpeg[i + 7] = static_cast<uint8_t>(w >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(w);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no SOF marker";
  return jpeg;
}

struct BrokenCase {
  const char* name;
  Bytes file;
};

class JpegBroken : public JpegLoading, public ::testing::WithParamInterface<BrokenCase> {};

// The result is 1 as for a good file, so a caller has to look at the record to learn that there is
// no image.
TEST_P(JpegBroken, DecodingErrorEmptiesTheRecordAndStillGivesOne) {
  bm_.width = 99;  // whatever the record held is cleared
  EXPECT_EQ(load(GetParam().file), 1);
  EXPECT_EQ(alerts(), std::vector<std::string>{"[0][Fehler beim Dekodieren der JEPG-Datei!][Ok]"});
  const c_bitmap empty{};
  // A comparison of all bytes covers the pointers too: none may be left pointing at pixels or a
  // palette from before the error.
  EXPECT_EQ(std::memcmp(&bm_, &empty, sizeof bm_), 0);
}

// Four components encode without trouble, but libjpeg has no conversion from CMYK to RGB, so the
// failure comes when the colours are to be decoded.
Bytes cmyk() {
  Bytes px(8 * 8 * 4, 0x80);
  return encodeJpeg(8, 8, 4, px);
}

Bytes cutInHeader() {
  Bytes b = encodeJpeg(8, 8, 3, quadrants(8, 8));
  // 100 bytes end among the tables ahead of the scan. A cut there is an error, whereas a cut
  // within the scan data is a mere warning.
  b.resize(100);
  return b;
}

Bytes garbageAfterSoi() {
  Bytes b{0xFF, 0xD8};
  // The first 0xFF comes at i = 33 (1023 mod 256 = 255), followed by 0x1E (1054 mod 256 = 30). A
  // decoder searching for the next marker finds a reserved one there.
  for (int i = 0; i < 200; ++i) b.push_back(static_cast<uint8_t>(i * 31));
  return b;
}

// The two patched sizes fail for different reasons: 30000 x 30000 asks for 900 million pixels,
// while 40000 x 8 is small in total but has a width above 32767, the limit of a signed 16-bit
// number.
INSTANTIATE_TEST_SUITE_P(
    Cases, JpegBroken,
    ::testing::Values(BrokenCase{"empty", {}}, BrokenCase{"not_jpeg", {'G', 'I', 'F', '8', '9', 'a'}},
                      BrokenCase{"garbage_after_soi", garbageAfterSoi()},
                      BrokenCase{"cut_in_header", cutInHeader()},
                      BrokenCase{"cmyk", cmyk()},
                      BrokenCase{"huge", withSize(encodeJpeg(8, 8, 3, quadrants(8, 8)), 30000, 30000)},
                      BrokenCase{"width_beyond_record", withSize(encodeJpeg(8, 8, 3, quadrants(8, 8)), 40000, 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JpegLoading, DataCutShortStillLoads) {
  // libjpeg fills a stream that ends early with grey and warns; warnings show nothing.
  Bytes jpeg = encodeJpeg(64, 64, 3, quadrants(64, 64));
  size_t scan = 0;
  // Stops at the first start-of-scan marker. 0 can stand for "not found" because a JPEG file
  // begins with another marker.
  for (size_t i = 0; i + 1 < jpeg.size() && !scan; ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) scan = i;
  }
  ASSERT_GT(scan, 0u);
  // Keeps all headers and half of what follows from the scan marker on.
  jpeg.resize(scan + (jpeg.size() - scan) / 2);
  EXPECT_EQ(load(jpeg), 1);
  EXPECT_TRUE(alerts().empty());
  EXPECT_EQ(bm_.width, 64);
  EXPECT_NE(bm_.data, nullptr);
}

TEST_F(JpegLoading, DitheringReplacesTheImageByItsCubeCopy) {
  const Bytes jpeg = encodeJpeg(20, 12, 3, quadrants(20, 12));
  c_bitmap plain{};
  // Loaded while dithering is still off, since the copy to compare with has to be made from the
  // undithered image.
  ASSERT_EQ(Li_Load_JPG(instance_, &plain, writeFile("p.jpg", jpeg).c_str()), 1);
  c_bitmap expected{};
  ASSERT_EQ(Li_Dither_BMP(instance_, &plain, &expected, 0, 0), 1);
  Li_Init_Dithering(instance_);
  ASSERT_EQ(load(jpeg), 1);
  EXPECT_EQ(bm_.palette, Lpx_Dither_Palette());
  EXPECT_EQ(bm_.transparent, -1);
  EXPECT_EQ(std::memcmp(bm_.data, expected.data, static_cast<size_t>(expected.data_size)), 0);
  Li_Delete_Bitmap(instance_, &plain);
  Li_Delete_Bitmap(instance_, &expected);
}

}  // namespace
}  // namespace imagetest
