// Li_Load_GIF: files made by giflib's encoder and by the test encoder, compared pixel by pixel,
// and every refusal with its alert.
#include <cstring>

#include "gif_builder.h"
#include "lpx/colours.h"
#include "lpx/memory.h"
#include "lpx/mouse.h"

namespace imagetest {
namespace {

// Each load goes into the same record bm_, so a test that loads twice also shows what the loader
// does with pixels and a palette already held.
class GifLoading : public ImageTest {
 protected:
  int16_t load(const Bytes& file) { return Li_Load_GIF(instance_, &bm_, writeFile("t.gif", file).c_str()); }

  // Every pixel of the record against fixturePixel, and the palette against fixtureColor.
  void expectFixture(int colors) {
    // A failing ASSERT leaves just this helper, so the calling test goes on with its next line.
    for (int y = 0; y < bm_.height; ++y) {
      for (int x = 0; x < bm_.width; ++x) {
        ASSERT_EQ(pixelAt(bm_, x, y), static_cast<uint32_t>(fixturePixel(x, y, colors))) << x << "," << y;
      }
    }
    // The loops below read that many entries from the palette, so a shorter one has to stop the
    // check here. Entries beyond the colours of the pattern are allowed and not compared.
    ASSERT_GE(bm_.palette_count, colors);
    for (int i = 0; i < colors; ++i) {
      uint8_t rgb[3];
      fixtureColor(i, rgb);
      // An entry takes four bytes: red, green and blue, compared here, then a fourth that must be
      // 0.
      ASSERT_EQ(std::memcmp(bm_.palette + i * 4, rgb, 3), 0) << i;
      ASSERT_EQ(bm_.palette[i * 4 + 3], 0);
    }
  }

  // A file of w x h pixels following fixturePixel in the given colours (global table).
  static GifLayout fixtureLayout(int w, int h, int colors) {
    GifLayout s;
    s.width = w;
    s.height = h;
    s.globalEntries = colors;
    // GIF allows no minimum code size below 2, so two colours use 2 as well. Up to 16 colours get
    // 4, and anything larger gets 8, enough for indices up to 255.
    s.minCodeSize = colors <= 4 ? 2 : colors <= 16 ? 4 : 8;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) s.pixels.push_back(static_cast<uint8_t>(fixturePixel(x, y, colors)));
    }
    return s;
  }
};

// bits is the depth the record must have, while colors is the number of colours the pixel pattern
// uses. The two are independent: the local-table file has 8 colours in an 8-bit record. A
// transparent of -1 means no transparent index.
struct FixtureCase {
  const char* file;
  int width, height, bits, colors, paletteCount, transparent;
};

class GifFixtures : public GifLoading, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(GifFixtures, DecodesPixelForPixel) {
  const FixtureCase& c = GetParam();
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture(c.file).c_str()), 1);
  EXPECT_TRUE(alerts().empty()) << alerts().front();
  EXPECT_EQ(bm_.width, c.width);
  EXPECT_EQ(bm_.height, c.height);
  EXPECT_EQ(bm_.bits, c.bits);
  // This follows from the depth and not from the table: the local-table file gives 256 here beside
  // a palette_count of 8.
  EXPECT_EQ(bm_.colors, 1 << c.bits);
  EXPECT_EQ(bm_.planes, 1);
  EXPECT_EQ(bm_.format, 1);
  EXPECT_EQ(bm_.palette_count, c.paletteCount);
  EXPECT_EQ(bm_.transparent, c.transparent);
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(c.width, c.bits);
  // The buffer is sized for one byte per pixel plus 256, or for the packed rows if those need
  // more. The 13 x 7 file of 1 bit gives max(91 + 256, 4 * 7) = 347, although its rows fill 28
  // bytes.
  EXPECT_EQ(bm_.data_size, std::max(c.width * c.height + 256, rowBytes * c.height));
  expectFixture(c.colors);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GifFixtures,
    ::testing::Values(FixtureCase{"gif87a_2colors.gif", 13, 7, 1, 2, 2, -1},
                      FixtureCase{"gif89a_16colors_transparent.gif", 11, 9, 4, 16, 16, 3},
                      FixtureCase{"gif89a_256colors.gif", 64, 48, 8, 256, 256, -1},
                      FixtureCase{"gif89a_interlaced.gif", 6, 10, 4, 16, 16, -1},
                      FixtureCase{"gif89a_local_table.gif", 9, 5, 8, 8, 8, -1},
                      FixtureCase{"gif89a_large_noise.gif", 160, 100, 8, 256, 256, -1}),
    [](const auto& info) {
      // Test names may hold letters, digits and underscores, so the name is cut before the dot of
      // the extension.
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

TEST_F(GifLoading, PackedRowsHaveZeroPadding) {
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture("gif87a_2colors.gif").c_str()), 1);
  // 13 pixels of 1 bit: two bytes used, the last three bits of the second are unused, and
  // two bytes of row padding.
  for (int row = 0; row < 7; ++row) {
    // Pixels fill a byte from its high bit down. Pixels 8 to 12 take bits 7 to 3 of the second
    // byte, and 0x07 covers what is left.
    const uint8_t* r = bm_.data + row * 4;
    EXPECT_EQ(r[1] & 0x07, 0);
    EXPECT_EQ(r[2], 0);
    EXPECT_EQ(r[3], 0);
  }
}

TEST_F(GifLoading, InterlacedRowsGoToTheirDisplayRows) {
  GifLayout s;
  s.width = 3;
  s.height = 10;
  s.globalEntries = 16;
  s.minCodeSize = 4;
  s.interlaced = true;
  // Decoded row i holds the value i.
  for (int i = 0; i < 10; ++i) s.pixels.insert(s.pixels.end(), 3, static_cast<uint8_t>(i));
  ASSERT_EQ(load(buildGif(s)), 1);
  // Interlaced rows arrive in four passes: display rows 0 and 8, then 4, then 2 and 6, then the
  // odd rows 1, 3, 5, 7, 9. So decoded row 1 belongs at display row 8 and decoded row 5 at display
  // row 1; the array is this mapping read from the display side.
  const int decodedOfDisplay[10] = {0, 5, 3, 6, 2, 7, 4, 8, 1, 9};
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(pixelAt(bm_, x, y), static_cast<uint32_t>(decodedOfDisplay[y])) << y;
  }
}

TEST_F(GifLoading, FullCodeTableWithoutClearKeepsDecoding) {
  // GIF codes end at 12 bits, so a table holds at most 4096 codes. Without a clear code the
  // decoder has to go on using the full table and add nothing to it.
  GifLayout s = fixtureLayout(200, 150, 256);
  s.clearWhenFull = false;
  ASSERT_EQ(load(buildGif(s)), 1);
  EXPECT_TRUE(alerts().empty());
  expectFixture(256);
}

struct TransparencyCase {
  const char* name;
  Bytes blocks;
  int expected;
};

class GifTransparency : public GifLoading, public ::testing::WithParamInterface<TransparencyCase> {};

TEST_P(GifTransparency, TakesTheIndexOnlyWhenFlaggedAndInThePalette) {
  // Four colours make 0 to 3 the valid indices: a case with index 3 tests the last one allowed,
  // and 5 lies outside.
  GifLayout s = fixtureLayout(4, 4, 4);
  s.beforeImage = GetParam().blocks;
  ASSERT_EQ(load(buildGif(s)), 1);
  EXPECT_EQ(bm_.transparent, GetParam().expected);
}

Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The application extension is written out by hand: introducer and label, a sub-block of 3 bytes,
// one of 2 bytes, and the length 0 that ends the chain. The reader has to step over it by those
// lengths and still keep index 2 from the control block before it. The padding case puts two zero
// bytes where a block would start.
INSTANTIATE_TEST_SUITE_P(
    Cases, GifTransparency,
    ::testing::Values(TransparencyCase{"index_in_palette", graphicControl(true, 3), 3},
                      TransparencyCase{"index_beyond_palette", graphicControl(true, 5), -1},
                      TransparencyCase{"flag_clear", graphicControl(false, 2), -1},
                      TransparencyCase{"comment_after_control", concat(graphicControl(true, 1), commentExtension("hello")), 1},
                      TransparencyCase{"application_extension",
                                       concat(graphicControl(true, 2), Bytes{0x21, 0xFF, 3, 'A', 'B', 'C', 2, 1, 2, 0}), 2},
                      TransparencyCase{"padding_zero_bytes", concat(Bytes{0, 0}, graphicControl(true, 0)), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// result is not always 0: a file that goes wrong after a good header still gives 1, so the
// expected alerts are listed separately.
struct RefusalCase {
  const char* name;
  Bytes file;
  int16_t result;
  std::vector<std::string> alerts;
};

class GifRefusals : public GifLoading, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GifRefusals, ShowTheirAlert) {
  const RefusalCase& c = GetParam();
  EXPECT_EQ(load(c.file), c.result);
  // The whole list is compared, so a missing alert, an extra one or a different order fails too.
  EXPECT_EQ(alerts(), c.alerts);
}

// A valid 5 x 3 image with all 15 pixels of index 1. The builders below each start from it and
// spoil one property, so that the alert can be traced to that property.
GifLayout small() {
  GifLayout s;
  s.width = 5;
  s.height = 3;
  s.globalEntries = 4;
  s.minCodeSize = 2;
  s.pixels = Bytes(15, 1);
  return s;
}

// keep must not exceed the size of b, because resize would then append zero bytes instead of
// cutting.
Bytes truncated(Bytes b, size_t keep) {
  b.resize(keep);
  return b;
}

// version is the three characters after "GIF", and the alert repeats them: "88a" gives
// "[1][Unbekannte GIF-Version: 88a][OK]".
RefusalCase withVersion(const char* name, const char* version) {
  GifLayout s = small();
  s.version = version;
  return {name, buildGif(s), 0, {std::string("[1][Unbekannte GIF-Version: ") + version + "][OK]"}};
}

RefusalCase noTable() {
  GifLayout s = small();
  s.globalEntries = 0;
  return {"no_colour_table", buildGif(s), 0, {"[0][Dieses GIF-Bild besitzt keine Farbtabelle!][OK]"}};
}

RefusalCase localTooBig() {
  GifLayout s = small();
  // With no global table the depth comes from the size field of the screen descriptor: 0 stands
  // for 2^(0+1) = 2 colours. The four local entries would need 2 bits per pixel, which the 1-bit
  // record cannot hold.
  s.globalEntries = 0;
  s.screenSizeField = 0;  // 2 colours: a 1-bit record
  s.localEntries = 4;
  return {"local_table_too_big", buildGif(s), 0, {"[0][Falsche Farbinformation im Image Descriptor][OK]"}};
}

// The header announces 900 million pixels while the file carries 15. Each side still fits a signed
// 16-bit number, so it is the total size that is refused.
RefusalCase huge() {
  GifLayout s = small();
  s.width = 30000;
  s.height = 30000;
  return {"huge_dimensions", buildGif(s), 0, {"[0][Zu wenig Speicher fuer Bitmap vorhanden!][OK]"}};
}

RefusalCase tooFewPixels() {
  GifLayout s = small();
  s.pixels = Bytes(10, 2);
  // The codes themselves are valid. What the loader has to notice is that five pixels are still
  // missing when the data ends.
  s.data = lzwEncode(s.pixels, 2, true, false);  // no end code, 10 of 15 pixels
  return {"too_few_pixels", buildGif(s), 0, {"[0][Fehler im LZW-Teil des GIF-Bildes!][OK]"}};
}

RefusalCase cutInData() {
  GifLayout s = small();
  s.width = 40;
  s.height = 40;
  s.globalEntries = 256;
  s.minCodeSize = 8;
  s.pixels.clear();
  // Steps of 7 modulo 251 repeat no value within 251 pixels. The data therefore compresses poorly
  // and stays long enough for a cut of 300 bytes to fall inside it. Two alerts follow: one for the
  // failed read, one for the incomplete image.
  for (int i = 0; i < 1600; ++i) s.pixels.push_back(static_cast<uint8_t>(i * 7 % 251));
  Bytes file = buildGif(s);
  return {"cut_inside_data", truncated(file, file.size() - 300), 0,
          {"[0][Fehler in Leseschleife!][OK]", "[0][Fehler im LZW-Teil des GIF-Bildes!][OK]"}};
}

// With 4 colours, clear is 4, end is 5 and the first free code is 6. Code 1 adds no entry, 2 adds
// entry 6 and 3 adds entry 7, which leaves 8 as the next. Code 8 would still be legal, 12 is not.
// The bad code is reported with its value first, then the image as a whole is refused.
RefusalCase badCode() {
  GifLayout s = small();
  // clear, 1, 2, 3 (next is now 8, codes 4 bits), then 12 > 8, then end.
  s.data = packCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {12, 4}, {5, 4}});
  return {"bad_code", buildGif(s), 0, {"[1][Ungueltiger LZW-Code 12!][OK]", "[0][Fehler im LZW-Teil des GIF-Bildes!][OK]"}};
}

// GIF codes are at most 12 bits wide. A minimum size of 12 would put the clear code at 4096, which
// already needs 13 bits, so the size is refused whatever the data holds.
RefusalCase bigCodeSize() {
  GifLayout s = small();
  s.minCodeSize = 12;
  s.data = Bytes{0, 0, 0};
  return {"min_code_size_12", buildGif(s), 0, {"[0][Fehler im LZW-Teil des GIF-Bildes!][OK]"}};
}

Bytes headerOnly() {
  GifLayout s = small();
  Bytes file = buildGif(s);
  // 6 bytes of signature and version and 7 of screen descriptor make 13; 4 colours of 3 bytes make
  // 12. The cut falls exactly where the first block would begin, so callers can append a block of
  // their own.
  return truncated(file, 13 + 12);  // header, screen, colour table
}

// The cuts are chosen by position: 8 bytes leave two of the seven screen descriptor bytes, and 16
// bytes leave one of the four colour table entries. A trailer straight after the colour table is a
// regular end and raises no alert.
INSTANTIATE_TEST_SUITE_P(
    Cases, GifRefusals,
    ::testing::Values(
        RefusalCase{"not_gif", Bytes{'P', 'N', 'G', '8', '9', 'a', 0, 0}, 0, {"[0][Keine GIF-Datei!][OK]"}},
        RefusalCase{"empty_file", Bytes{}, 0, {"[0][Keine GIF-Datei!][OK]"}},
        withVersion("version_88a", "88a"), withVersion("version_90b", "90b"),
        RefusalCase{"cut_in_screen", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0}, 0, {"[0][Vorzeitiges Ende der GIF-Datei!][OK]"}},
        RefusalCase{"cut_in_colour_table", truncated(buildGif(small()), 16), 0, {"[0][Vorzeitiges Ende der GIF-Datei!][OK]"}},
        noTable(), localTooBig(), huge(), tooFewPixels(), cutInData(), badCode(), bigCodeSize(),
        // Ends before any image: the header was good, so the result is 1.
        RefusalCase{"end_before_image", headerOnly(), 1, {"[0][Vorzeitiges Ende der GIF-Datei!][OK]"}},
        RefusalCase{"trailer_before_image", concat(headerOnly(), Bytes{0x3B}), 1, {}},
        RefusalCase{"illegal_block", concat(headerOnly(), Bytes{0x99}), 1, {"[0][Illegaler GIF-Block!][OK]"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs the fuzzer found faults with; each must load or fail cleanly.
TEST_F(GifLoading, FuzzerFindingsFailCleanly) {
  // A first code after the clear that names the next free code, then that code again: the
  // table entry points to itself.
  EXPECT_EQ(Li_Load_GIF(instance_, &bm_, fixture("crash_lzw_self_link.gif").c_str()), 0);
  EXPECT_EQ(L_Check_Memory(), 0);
}

TEST_F(GifLoading, PointerIsTheArrowAfterwards) {
  // Starting from another form shows that the arrow is set by the load. The JPEG loader differs
  // here: it puts back the form it found.
  Li_Set_Mouse(instance_, LPX_MOUSE_MOVE);
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture("gif87a_2colors.gif").c_str()), 1);
  EXPECT_EQ(record_.mouseForm, LPX_MOUSE_ARROW);
}

// A file that cannot be opened gives 0, the same as a refused header; Li_Load_JPG gives -1 for it.
TEST_F(GifLoading, MissingFile) {
  EXPECT_EQ(Li_Load_GIF(instance_, &bm_, (dir_ / "none.gif").c_str()), 0);
  EXPECT_EQ(alerts(), std::vector<std::string>{"[0][GIF-Datei konnte | nicht geoeffnet werden!][OK]"});
}

TEST_F(GifLoading, FileWithoutImageKeepsThePixelsHeldBefore) {
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture("gif89a_256colors.gif").c_str()), 1);
  uint8_t* pixels = bm_.data;
  // The result is 1 although no image was read, so a caller cannot take 1 as proof that the pixels
  // are new.
  EXPECT_EQ(load(concat(headerOnly(), Bytes{0x3B})), 1);
  EXPECT_EQ(bm_.data, pixels);
}

// The buffer made for 256 entries is kept for a file with 2. palette_count therefore tells how
// many entries are in use, not how many there is room for.
TEST_F(GifLoading, ReusesAPaletteWithRoom) {
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture("gif89a_256colors.gif").c_str()), 1);
  uint8_t* palette = bm_.palette;
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture("gif87a_2colors.gif").c_str()), 1);
  EXPECT_EQ(bm_.palette, palette);
  EXPECT_EQ(bm_.palette_count, 2);
  expectFixture(2);
}

TEST_F(GifLoading, ExportedFormUsesTheCurrentInstance) {
  EXPECT_EQ(L_Load_GIF(&bm_, fixture("gif89a_local_table.gif").c_str()), 1);
  expectFixture(8);
}

TEST_F(GifLoading, DitheringReplacesTheImageByItsCubeCopy) {
  // plain has to be loaded before dithering is switched on. Dithering it by hand gives the result
  // that the loader must reach by itself once the switch is on.
  c_bitmap plain{};
  ASSERT_EQ(Li_Load_GIF(instance_, &plain, fixture("gif89a_256colors.gif").c_str()), 1);
  c_bitmap expected{};
  ASSERT_EQ(Li_Dither_BMP(instance_, &plain, &expected, 0, 0), 1);

  Li_Init_Dithering(instance_);
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture("gif89a_256colors.gif").c_str()), 1);
  EXPECT_EQ(bm_.bits, 8);
  // The pointers are compared: the record refers to the shared palette and has no copy of it.
  EXPECT_EQ(bm_.palette, Lpx_Dither_Palette());
  EXPECT_EQ(bm_.palette_count, 256);
  ASSERT_EQ(bm_.data_size, expected.data_size);
  // Compares the 64 * 48 = 3072 bytes of the rows and not data_size, which for a GIF can include
  // 256 bytes of extra room.
  EXPECT_EQ(std::memcmp(bm_.data, expected.data, static_cast<size_t>(Lpx_Bitmap_Row_Bytes(64, 8) * 48)), 0);

  // A record holding the shared palette gets a palette of its own on the next load.
  Li_Exit_Dithering(instance_);
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture("gif87a_2colors.gif").c_str()), 1);
  // Reusing a palette with room must not extend to the shared one, or the colours of this file
  // would be written into the palette that dithered records refer to.
  EXPECT_NE(bm_.palette, Lpx_Dither_Palette());
  expectFixture(2);
  EXPECT_EQ(Lpx_Dither_Palette()[16 * 4 + 0], 0);
  EXPECT_EQ(Lpx_Dither_Palette()[17 * 4 + 2], 51);
  Li_Delete_Bitmap(instance_, &plain);
  Li_Delete_Bitmap(instance_, &expected);
}

// Even with dithering on, a 4-bit image keeps its depth and the colours of its file, so code that
// runs after a load cannot assume the shared palette.
TEST_F(GifLoading, OneAndFourBitImagesAreNotDithered) {
  Li_Init_Dithering(instance_);
  ASSERT_EQ(Li_Load_GIF(instance_, &bm_, fixture("gif89a_interlaced.gif").c_str()), 1);
  EXPECT_EQ(bm_.bits, 4);
  expectFixture(16);
}

}  // namespace
}  // namespace imagetest
