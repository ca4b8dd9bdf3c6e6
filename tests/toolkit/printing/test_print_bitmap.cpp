// Pictures on a printed page: a bitmap drawn on the print window at the position of a text
// appears at that text in the PDF, with its own pixels as printer pels (300 dpi).
#include <cmath>
#include <vector>

#include "lpx/bitmap.h"
#include "lpx/draw.h"
#include "printing/print_fixture.h"

namespace printtest {
namespace {

// Page units are 0.1 mm from the top left: the text's baseline starts at 40 mm across and
// 100 mm down, the picture's top-left corner 60 mm right of that, on the same line.
constexpr int16_t kX = 400, kY = 1000, kPictureX = kX + 600;
constexpr int kPelsW = 96, kPelsH = 48;  // 8.128 x 4.064 mm at 300 dpi

struct PictureCase {
  const char* name;
  bool transparent;  // an 8-bit picture with one palette colour left transparent
};

// A black picture of kPelsW x kPelsH: a monochrome one of 0 bits, or an 8-bit one whose left
// half has a white transparent index (so only the right half is black ink).
struct Picture {
  explicit Picture(bool transparent) {
    bm.width = bm.src_w = kPelsW;
    bm.height = bm.src_h = kPelsH;
    bm.planes = 1;
    bm.format = 1;
    bm.transparent = -1;
    if (!transparent) {
      bm.bits = 1;
      bm.colors = 2;
      pixels.assign(static_cast<size_t>(Lpx_Bitmap_Row_Bytes(kPelsW, 1)) * kPelsH, 0);
    } else {
      bm.bits = 8;
      bm.colors = 256;
      const int row = Lpx_Bitmap_Row_Bytes(kPelsW, 8);
      pixels.assign(static_cast<size_t>(row) * kPelsH, 0);
      for (int y = 0; y < kPelsH; ++y)
        for (int x = 0; x < kPelsW / 2; ++x) pixels[static_cast<size_t>(y) * row + x] = 1;
      palette = {0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0};
      bm.palette = palette.data();
      bm.palette_count = 3;
      bm.transparent = 1;
    }
    bm.data = pixels.data();
    bm.data_size = static_cast<int32_t>(pixels.size());
    bm.dst_x = kPictureX;
    bm.dst_y = kY;
  }
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> palette;
  c_bitmap bm{};
};

bool g_transparent = false;
int16_t g_drawn = -1;

int16_t TextAndPicture(int16_t window, LpxRect*, int32_t, int32_t) {
  L_Text_Settings(window, "Helv", 1, 12, 0, 0, 0, 0);
  L_Text(window, kX, kY, "Bildmarke");
  Picture picture(g_transparent);
  g_drawn = L_Draw_Bitmap(window, &picture.bm, 0);
  return 0;
}

class PrintBitmap : public PrintTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PrintBitmap, PictureLandsAtTheTextDrawnAtItsPosition) {
  g_transparent = GetParam().transparent;
  g_drawn = -1;
  Script(ClickAt(LPX_PRN_PRINT));
  const LpxPrintJob job{"Bilddruck", nullptr, 1};
  ASSERT_EQ(Li_Start_Printing(instance_, &job, TextAndPicture), 1);
  EXPECT_EQ(g_drawn, 1);
  const auto files = PrintedFiles();
  ASSERT_EQ(files.size(), 1u);

  // The text starts at 40 mm across (113.4 points), give or take its first letter's side
  // bearing, and stands on the line 100 mm down (283.5 points; it has no descenders).
  bool found = false;
  for (const pdftest::Word& w : pdftest::PageWords(files[0], 1)) {
    if (w.text != "Bildmarke") continue;
    found = true;
    EXPECT_NEAR(w.xMin, 40 / 25.4 * 72, 2.5);
    EXPECT_LT(w.yMin, 100 / 25.4 * 72);
    EXPECT_NEAR(w.yMax, 100 / 25.4 * 72, 4.0);
  }
  EXPECT_TRUE(found);

  // At 150 dpi the picture's ink covers 100 mm + (0 ... 96 pels) across and 100 mm +
  // (0 ... 48 pels) down; pels are 300 dpi, so half a rendered pixel each.
  constexpr int kDpi = 150;
  const pdftest::Grey page = Render(files[0], 1, kDpi);
  ASSERT_GT(page.width, 0);
  const int left = static_cast<int>(std::lround(100 * kDpi / 25.4));
  const int top = static_cast<int>(std::lround(100 * kDpi / 25.4));
  const int w = kPelsW / 2, h = kPelsH / 2;
  const int inkLeft = g_transparent ? left + w / 2 : left;
  for (int y = top + 2; y < top + h - 2; ++y) {
    for (int x = inkLeft + 2; x < left + w - 2; x += 3) {
      ASSERT_LT(page.at(x, y), 64) << x << "," << y;
    }
  }
  if (g_transparent) {
    EXPECT_GT(page.at(left + w / 4, top + h / 2), 200) << "the transparent half";
  }
  EXPECT_GT(page.at(left - 4, top + h / 2), 200) << "left of the picture";
  EXPECT_GT(page.at(left + w + 4, top + h / 2), 200) << "right of it";
  EXPECT_GT(page.at(left + w / 2 + w / 4, top - 4), 200) << "above it";
  EXPECT_GT(page.at(left + w / 2 + w / 4, top + h + 4), 200) << "below it";
}

INSTANTIATE_TEST_SUITE_P(Pictures, PrintBitmap,
                         ::testing::Values(PictureCase{"Opaque", false}, PictureCase{"Transparent", true}),
                         [](const ::testing::TestParamInfo<PictureCase>& i) { return i.param.name; });

}  // namespace
}  // namespace printtest
