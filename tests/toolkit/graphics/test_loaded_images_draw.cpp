// Images of every supported kind, loaded from files and drawn into a window of the headless
// screen: every pixel shows the colour its record gives it.
#include "bmp_builder.h"
#include "jpeg_helper.h"
#include "window_test_support.h"

namespace imagetest {
namespace {

// The colour a record shows at (x, y) (y from the top): two-colour records in black and
// white, palette records through their palette, 24-bit records as they are.
uint32_t shownColor(const c_bitmap& bm, int x, int y) {
  const uint32_t v = pixelAt(bm, x, y);
  if (bm.bits == 24) return v;
  // With two colours or fewer the drawing does not consult the palette: index 0 shows black and 1
  // white, whatever colours the file named.
  if (bm.colors < 3 && bm.palette_count < 3) return v ? 0xFFFFFF : 0;
  const uint8_t* e = bm.palette + v * 4;
  // Packed as 0xRRGGBB, the form in which workPixel returns the screen.
  return static_cast<uint32_t>(e[0] << 16 | e[1] << 8 | e[2]);
}

// make is called from the running test, because the files it writes go into a directory that
// belongs to that test. It is a plain function pointer, so the lambdas below cannot capture
// anything.
struct ImageFile {
  const char* name;
  std::string (*make)(const std::filesystem::path& dir);
};

std::string gif(const char* name) { return fixture(name); }

std::string bmp(const std::filesystem::path& dir, int bits, int w, int h) {
  BmpFile f;
  f.bits = bits;
  f.width = w;
  f.height = h;
  f.paletteEntries = bits == 24 ? 0 : 1 << bits;
  // Whole padded rows, so the pattern below fills the padding bytes too. They must not appear on
  // the screen.
  f.pixels.resize(static_cast<size_t>(Lpx_Bitmap_Row_Bytes(w, bits) * h));
  // Since 37 is odd, the bytes take all 256 values before they repeat: 5, 42, 79 and so on.
  for (size_t k = 0; k < f.pixels.size(); ++k) f.pixels[k] = static_cast<uint8_t>(k * 37 + 5);
  const std::string path = (dir / ("image" + std::to_string(bits) + ".bmp")).string();
  const Bytes b = f.build();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(b.data(), 1, b.size(), out);
  std::fclose(out);
  return path;
}

std::string jpeg(const std::filesystem::path& dir) {
  Bytes px;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      // The factors keep each channel within a byte: x * 8 reaches 232, y * 12 reaches 228, and
      // 255 - x * 8 goes down to 23.
      px.push_back(static_cast<uint8_t>(x * 8));
      px.push_back(static_cast<uint8_t>(y * 12));
      px.push_back(static_cast<uint8_t>(255 - x * 8));
    }
  }
  const Bytes b = encodeJpeg(30, 20, 3, px);
  const std::string path = (dir / "image.jpg").string();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(b.data(), 1, b.size(), out);
  std::fclose(out);
  return path;
}

class LoadedImagesDraw : public WindowTest, public ::testing::WithParamInterface<ImageFile> {};

TEST_P(LoadedImagesDraw, EveryPixelShowsItsRecordColour) {
  const std::string path = GetParam().make(dir_);
  // The last three characters choose the loader, and anything other than gif or bmp goes to the
  // JPEG loader.
  const std::string ext = path.substr(path.size() - 3);
  const int16_t loaded = ext == "gif"   ? Li_Load_GIF(instance_, &bm_, path.c_str())
                         : ext == "bmp" ? Li_Load_BMP(instance_, &bm_, path.c_str())
                                        : Li_Load_JPG(instance_, &bm_, path.c_str());
  ASSERT_EQ(loaded, 1);
  // Drawn at (7, 5) in a window of 120 x 80, an image may be at most 113 x 75. A larger one would
  // be clipped and the loop below would read pixels outside the window.
  ASSERT_LE(bm_.width, kWinW - 7);
  ASSERT_LE(bm_.height, kWinH - 5);
  // The source size is set to the whole image.
  bm_.src_w = bm_.width;
  bm_.src_h = bm_.height;
  // Transparency is switched off, as a transparent pixel would leave the background showing and
  // not the colour of the record.
  bm_.transparent = -1;
  // Two different offsets, neither of them 0, so that a drawing which ignores or swaps them is
  // noticed.
  bm_.dst_x = 7;
  bm_.dst_y = 5;
  ASSERT_EQ(L_Draw_Bitmap(window_, &bm_, 0), 1);
  for (int y = 0; y < bm_.height; ++y) {
    for (int x = 0; x < bm_.width; ++x) {
      ASSERT_EQ(workPixel(7 + x, 5 + y), shownColor(bm_, x, y)) << x << "," << y;
    }
  }
}

// Most of the sizes made here leave padding at the row ends; 13 pixels of 1 bit, for example, use
// 2 of 4 bytes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LoadedImagesDraw,
    ::testing::Values(
        ImageFile{"gif_1bit", [](const std::filesystem::path&) { return gif("gif87a_2colors.gif"); }},
        ImageFile{"gif_4bit", [](const std::filesystem::path&) { return gif("gif89a_interlaced.gif"); }},
        ImageFile{"gif_8bit", [](const std::filesystem::path&) { return gif("gif89a_256colors.gif"); }},
        ImageFile{"bmp_1bit", [](const std::filesystem::path& d) { return bmp(d, 1, 13, 6); }},
        ImageFile{"bmp_4bit", [](const std::filesystem::path& d) { return bmp(d, 4, 9, 5); }},
        ImageFile{"bmp_8bit", [](const std::filesystem::path& d) { return bmp(d, 8, 11, 7); }},
        ImageFile{"bmp_24bit", [](const std::filesystem::path& d) { return bmp(d, 24, 10, 6); }},
        ImageFile{"jpeg", [](const std::filesystem::path& d) { return jpeg(d); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace imagetest
