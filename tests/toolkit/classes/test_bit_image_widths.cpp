// Bit images of resource files whose width is no multiple of 32 pixels, loaded from a compiled
// file and shown by the picture class: every row must come out as drawn, whatever the padding
// of the stored rows.
#include <string>

#include "class_fixture.h"
#include "lpx/bitmap.h"
#include "lpx/resources.h"
#include "resources/lpx_tools.h"

namespace classtest {
namespace {

// A pattern that shifts from row to row, so a row read from the wrong place shows.
bool pattern(int x, int y) { return (3 * x + y) % 7 < 3 || x == y; }

struct WidthCase {
  int pixels;  // the image's own width
  int stored;  // the width of the stored rows (whole bytes)
};

class BitImageWidths : public ClassTest, public ::testing::WithParamInterface<WidthCase> {
 protected:
  static constexpr int kRows = 12;

  void TearDown() override {
    Li_Lpx_Free_Tables(instance_);
    ClassTest::TearDown();
  }

  // Compiles and loads a dialog whose only object is the image (rows of `stored` pixels, the
  // first `pixels` of them from the pattern, the rest clear); its bit block.
  LpxBitBlock* load(const WidthCase& c) {
    std::string text = "lpx version=8 charset=4\ndialog \"Bild\" id=1 x=0 y=0 w=200 h=100 {\n";
    text += "  image x=10 y=10 w=80 h=" + std::to_string(kRows) + "\n";
    for (int y = 0; y < kRows; ++y) {
      text += "    | ";
      for (int x = 0; x < c.stored; ++x) text += x < c.pixels && pattern(x, y) ? '#' : '.';
      text += '\n';
    }
    text += "}\n";
    const lpxtest::Bytes lpx = lpxtest::Compile(text);
    if (lpx.empty()) return nullptr;
    record_.screenWidth = kScreenW;
    record_.screenHeight = kScreenH;
    if (Li_Lpx_Load_Mem(instance_, lpx.data(), static_cast<int32_t>(lpx.size())) != 1) return nullptr;
    if (record_.dialogCount != 1 || record_.dialogs[0]->objectCount != 2) return nullptr;
    return record_.dialogs[0]->objects[1]->block.bits;
  }
};

TEST_P(BitImageWidths, EveryRowShowsAsStoredCentredOnItsPaddedWidth) {
  const WidthCase c = GetParam();
  LpxBitBlock* bits = load(c);
  ASSERT_NE(bits, nullptr);
  // Rows are held in 32-bit units; the picture is centred on that width.
  const int padded = Lpx_Bitmap_Row_Bytes(c.stored, 1) * 8;
  ASSERT_EQ(bits->widthBytes * 8, padded);
  ASSERT_EQ(bits->height, kRows);
  const int w = 80;
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, 0, bits, w, kCtlH);
  const int x0 = (w - padded) / 2, y0 = (kCtlH - kRows) / 2;
  // Source AND destination: 0 bits black, 1 bits leave the dialog's green.
  std::string wrong;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < padded; ++x) {
      const uint32_t want = x < c.pixels && pattern(x, y) ? kGreen : kBlack;
      if (at(x0 + x, y0 + y) != want && wrong.size() < 200)
        wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  EXPECT_TRUE(wrong.empty()) << "pixels differ at" << wrong;
  EXPECT_EQ(at(x0 - 1, y0), kGreen);
  EXPECT_EQ(at(x0 + padded, y0), kGreen);
  EXPECT_EQ(at(x0, y0 - 1), kGreen);
  EXPECT_EQ(at(x0, y0 + kRows), kGreen);
}

// Stored rows of 3, 5 and 5 bytes (odd: no whole 16-bit units), of 6 bytes (16-bit units, but
// no 32-bit ones) and of 4 bytes (already whole 32-bit units).
INSTANTIATE_TEST_SUITE_P(Widths, BitImageWidths,
                         ::testing::Values(WidthCase{20, 24}, WidthCase{33, 40}, WidthCase{40, 40},
                                           WidthCase{44, 48}, WidthCase{32, 32}),
                         [](const ::testing::TestParamInfo<WidthCase>& i) {
                           return std::to_string(i.param.pixels) + "In" + std::to_string(i.param.stored);
                         });

}  // namespace
}  // namespace classtest
