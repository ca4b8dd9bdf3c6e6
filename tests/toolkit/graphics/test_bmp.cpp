// Li_Load_BMP: every uncompressed depth, palettes, header variants and the refusals.
#include <cstring>

#include "bmp_builder.h"

namespace imagetest {
namespace {

// Rows of distinct bytes: byte k of the pixel data is k * 7 + 1.
Bytes pattern(size_t n) {
  // The values wrap at 256, so byte 37 is 260 - 256 = 4. As 7 is odd, the first 256 bytes are all
  // different, and a shifted or swapped row shows up.
  Bytes out(n);
  for (size_t k = 0; k < n; ++k) out[k] = static_cast<uint8_t>(k * 7 + 1);
  return out;
}

class BmpLoading : public ImageTest {
 protected:
  // Repeated calls overwrite the same file and load into the same bm_, so a second load in one
  // test meets the record left by the first.
  int16_t load(const Bytes& file) { return Li_Load_BMP(instance_, &bm_, writeFile("t.bmp", file).c_str()); }
};

// colorsUsed goes into the header, where 0 stands for the full palette of the depth. paletteCount
// and colors are what the record should hold afterwards.
struct DepthCase {
  int bits, width, height;
  uint32_t colorsUsed;
  int paletteCount;
  int16_t colors;
};

class BmpDepths : public BmpLoading, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(BmpDepths, RowsArriveAsTheyLieAndPaletteBecomesRgb) {
  const DepthCase& c = GetParam();
  BmpFile f;
  f.bits = c.bits;
  f.width = c.width;
  f.height = c.height;
  f.colorsUsed = c.colorsUsed;
  f.paletteEntries = c.paletteCount;
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(c.width, c.bits);
  f.pixels = pattern(static_cast<size_t>(rowBytes * c.height));
  ASSERT_EQ(load(f.build()), 1);
  EXPECT_TRUE(alerts().empty());
  EXPECT_EQ(bm_.width, c.width);
  EXPECT_EQ(bm_.height, c.height);
  EXPECT_EQ(bm_.bits, c.bits);
  EXPECT_EQ(bm_.colors, c.colors);
  EXPECT_EQ(bm_.planes, 1);
  EXPECT_EQ(bm_.format, 1);
  EXPECT_EQ(bm_.transparent, -1);
  EXPECT_EQ(bm_.data_size, rowBytes * c.height);
  EXPECT_EQ(bm_.palette_count, c.paletteCount);
  ASSERT_EQ(Bytes(bm_.data, bm_.data + bm_.data_size), f.pixels);
  for (int i = 0; i < c.paletteCount; ++i) {
    // Entry i is red 3i, green 2i, blue i and a fourth byte 4i, each cut to eight bits: entry 100
    // has red 300 - 256 = 44.
    const uint8_t expected[4] = {static_cast<uint8_t>(3 * i), static_cast<uint8_t>(2 * i), static_cast<uint8_t>(i),
                                 static_cast<uint8_t>(4 * i)};
    ASSERT_EQ(std::memcmp(bm_.palette + i * 4, expected, 4), 0) << i;
  }
}

// The 8-bit case with 20 colours used expects 20 palette entries but still 256 in colors. The
// 24-bit case with 4 used keeps its 4 entries although colors is 0.
INSTANTIATE_TEST_SUITE_P(Depths, BmpDepths,
                         ::testing::Values(DepthCase{1, 13, 4, 0, 2, 2}, DepthCase{4, 7, 3, 0, 16, 16},
                                           DepthCase{8, 5, 3, 0, 256, 256}, DepthCase{8, 6, 2, 20, 20, 256},
                                           DepthCase{24, 3, 5, 0, 0, 0}, DepthCase{24, 2, 2, 4, 4, 0},
                                           DepthCase{32, 3, 2, 0, 0, 0}, DepthCase{16, 3, 2, 0, 0, 0}),
                         [](const auto& info) {
                           // 8 and 24 bits each occur twice, so the colour count is needed to keep
                           // the test names unique.
                           return "bits" + std::to_string(info.param.bits) + "_used" + std::to_string(info.param.colorsUsed);
                         });

TEST_F(BmpLoading, OnePixelValuesIndexThePalette) {
  // A 2 x 2 1-bit image: top row 1 0, bottom row 0 1.
  BmpFile f;
  f.bits = 1;
  f.width = 2;
  f.height = 2;
  f.paletteEntries = 2;
  // The bottom row comes first and each row fills four bytes: 0x40 is 01 in its top two bits, 0x80
  // is 10.
  f.pixels = {0x40, 0, 0, 0, 0x80, 0, 0, 0};
  ASSERT_EQ(load(f.build()), 1);
  EXPECT_EQ(pixelAt(bm_, 0, 0), 1u);
  EXPECT_EQ(pixelAt(bm_, 1, 0), 0u);
  EXPECT_EQ(pixelAt(bm_, 0, 1), 0u);
  EXPECT_EQ(pixelAt(bm_, 1, 1), 1u);
}

TEST_F(BmpLoading, TopDownFilesAreTurnedBottomUp) {
  BmpFile f;
  f.bits = 24;
  f.width = 1;
  // A negative height marks a file stored top row first. The record must hold the positive value
  // and reversed rows.
  f.height = -3;
  f.paletteEntries = 0;
  f.pixels = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0};  // top row first
  ASSERT_EQ(load(f.build()), 1);
  EXPECT_EQ(bm_.height, 3);
  EXPECT_EQ(bm_.data_size, 12);
  // The bytes 1, 2, 3 are blue, green and red, which pixelAt returns as 0x030201.
  EXPECT_EQ(pixelAt(bm_, 0, 0), 0x030201u);
  EXPECT_EQ(pixelAt(bm_, 0, 2), 0x090807u);
}

TEST_F(BmpLoading, LongerInformationHeadersKeepThePaletteInPlace) {
  // The palette follows the information header, so its position has to come from the header's
  // stated length and not from a fixed 40 bytes.
  for (int infoSize : {108, 124}) {
    BmpFile f;
    f.infoSize = infoSize;
    f.bits = 4;
    f.width = 2;
    f.height = 1;
    f.paletteEntries = 16;
    f.pixels = {0x1F, 0, 0, 0};
    ASSERT_EQ(load(f.build()), 1) << infoSize;
    // The red byte of entry 15 is 3 * 15 = 45; a palette read from the wrong offset would give
    // another value.
    EXPECT_EQ(bm_.palette[15 * 4], 45);
    EXPECT_EQ(pixelAt(bm_, 1, 0), 15u);
  }
}

TEST_F(BmpLoading, FileSizeZeroTakesTheEndOfTheFile) {
  BmpFile f;
  f.paletteEntries = 256;
  // Five 8-bit pixels are padded to 8 bytes per row, and there are three rows.
  f.pixels = pattern(8 * 3);
  f.fileSizeZero = true;
  ASSERT_EQ(load(f.build()), 1);
  EXPECT_EQ(Bytes(bm_.data, bm_.data + 24), f.pixels);
}

TEST_F(BmpLoading, ShortPixelDataIsPaddedWithZeros) {
  // The header's file size ends early: fewer bytes than the rows need are read, the rest stay 0.
  BmpFile f;
  f.pixels = pattern(10);
  ASSERT_EQ(load(f.build()), 1);
  // The size is that of the full rows, 24 bytes, and not the 10 bytes found in the file.
  EXPECT_EQ(bm_.data_size, 24);
  EXPECT_EQ(bm_.data[9], f.pixels[9]);
  EXPECT_EQ(bm_.data[23], 0);
}

TEST_F(BmpLoading, ReplacesPixelsAndReusesThePalette) {
  BmpFile f;
  f.pixels = pattern(24);
  ASSERT_EQ(load(f.build()), 1);
  // The second load needs 16 entries where 256 were held, so the same palette block must be kept,
  // while count and depth change.
  uint8_t* palette = bm_.palette;
  f.bits = 4;
  f.paletteEntries = 16;
  // Five 4-bit pixels take 3 bytes, padded to 4, times three rows.
  f.pixels = pattern(12);
  ASSERT_EQ(load(f.build()), 1);
  EXPECT_EQ(bm_.palette, palette);
  EXPECT_EQ(bm_.palette_count, 16);
  EXPECT_EQ(bm_.bits, 4);
}

TEST_F(BmpLoading, ExportedFormUsesTheCurrentInstance) {
  BmpFile f;
  f.pixels = pattern(24);
  EXPECT_EQ(L_Load_BMP(&bm_, writeFile("e.bmp", f.build()).c_str()), 1);
  EXPECT_EQ(bm_.width, 5);
}

struct RefusalCase {
  const char* name;
  Bytes file;
  std::string alert;  // the whole alert, or its start when it ends in "*"
};

class BmpRefusals : public BmpLoading, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BmpRefusals, ShowTheirAlertAndFail) {
  const RefusalCase& c = GetParam();
  EXPECT_EQ(load(c.file), 0);
  ASSERT_EQ(alerts().size(), 1u);
  // back() needs a non-empty string, so each case must name an alert.
  if (c.alert.back() == '*') {
    EXPECT_EQ(alerts()[0].substr(0, c.alert.size() - 1), c.alert.substr(0, c.alert.size() - 1));
  } else {
    EXPECT_EQ(alerts()[0], c.alert);
  }
}

BmpFile basic() {
  BmpFile f;
  f.pixels = pattern(24);
  return f;
}

// The builder is taken by value, so each case changes its own copy. The plain function pointer
// accepts only lambdas without captures.
Bytes with(BmpFile f, void (*change)(BmpFile&)) {
  change(f);
  return f.build();
}

Bytes cut(Bytes b, size_t n) {
  b.resize(n);
  return b;
}

// Changes the second letter of the file type, so the array must hold at least two bytes.
Bytes retyped(Bytes b) {
  b[1] = 'A';
  return b;
}

const std::string kWrongFormat = "[1][Datei hat falsches Format][Ok]";
const std::string kCore = "[1][Dieses Format wird | monentan nicht unterst\x81tzt!][Ok]";
const std::string kCompression = "[1][Kompression wird | monentan nicht unterst\x81tzt!][Ok]";

// Width 40000 does not fit the record's int16_t, while 30000 x 30000 does and fails later, on a
// need of 900,000,000 bytes. The cut at 30 leaves 16 bytes after the 14-byte file header. The cut
// at 14 + 40 + 1024 + 5 keeps the whole palette and 5 of the 24 pixel bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmpRefusals,
    ::testing::Values(
        RefusalCase{"wrong_type", retyped(basic().build()), kWrongFormat},
        RefusalCase{"empty", Bytes{}, kWrongFormat},
        RefusalCase{"core_header", with(basic(), [](BmpFile& f) { f.infoSize = 12; f.paletteEntries = 0; }), kCore},
        RefusalCase{"rle8", with(basic(), [](BmpFile& f) { f.compression = 1; }), kCompression},
        RefusalCase{"bitfields", with(basic(), [](BmpFile& f) { f.compression = 3; f.bits = 16; }), kCompression},
        RefusalCase{"cut_in_info_header", cut(basic().build(), 30), kWrongFormat},
        RefusalCase{"bit_count_2", with(basic(), [](BmpFile& f) { f.bits = 2; }), kWrongFormat},
        RefusalCase{"width_0", with(basic(), [](BmpFile& f) { f.width = 0; }), kWrongFormat},
        RefusalCase{"height_0", with(basic(), [](BmpFile& f) { f.height = 0; }), kWrongFormat},
        RefusalCase{"width_beyond_record", with(basic(), [](BmpFile& f) { f.width = 40000; }), kWrongFormat},
        RefusalCase{"huge", with(basic(), [](BmpFile& f) { f.width = 30000; f.height = 30000; }),
                    "[0][Zu wenig Speicher fuer Bitmap vorhanden!][OK]"},
        RefusalCase{"cut_in_pixels", cut(basic().build(), 14 + 40 + 1024 + 5), "[1][Lesefehler Fehlercode: *"},
        RefusalCase{"file_size_beyond_end", with(basic(), [](BmpFile& f) { f.extraFileSize = 1 << 30; }),
                    "[1][Lesefehler Fehlercode: *"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BmpLoading, MissingFile) {
  EXPECT_EQ(Li_Load_BMP(instance_, &bm_, (dir_ / "none.bmp").c_str()), 0);
  // The literal is split because f is a hex digit: written together, the escape would run on into
  // the letters after it.
  EXPECT_EQ(alerts(), std::vector<std::string>{"[1][Datei konnte nicht | ge\x94" "ffnet werden][Ok]"});
}

TEST_F(BmpLoading, ReadErrorAlertEndsWithItsSpace) {
  EXPECT_EQ(load(cut(basic().build(), 14 + 40 + 1024 + 5)), 0);
  ASSERT_EQ(alerts().size(), 1u);
  // The refusal cases compare only the start of this alert, so its end, with the trailing space,
  // is checked here.
  EXPECT_EQ(alerts()[0].substr(alerts()[0].size() - 5), "[OK] ");
}

}  // namespace
}  // namespace imagetest
