// The picture class on the pixels: icons, bit images with and without a button frame, and
// colour icons with their placements, cropping and disabled looks.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "class_fixture.h"
#include "lpx/bitmap.h"

namespace classtest {
namespace {

using namespace pm;

// 1 bits are white and 0 bits black in monochrome images.
bool checker(int x, int y) { return (x / 4 + y / 2) % 2 != 0; }

class Pictures : public ClassTest {
 protected:
  // Checks the w x h image of `bit` at (x0, y0) of the control: where a bit is set the colour
  // `set`, else `clear`.
  template <typename Bit>
  void expectImage(int x0, int y0, int w, int h, Bit bit, uint32_t set, uint32_t clear) {
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) wrong += at(x0 + x, y0 + y) != (bit(x, y) ? set : clear);
    }
    EXPECT_EQ(wrong, 0) << "image at " << x0 << "," << y0;
  }
};

TEST_F(Pictures, IconAtItsOffsetAndInvertedWhilePressed) {
  std::vector<uint8_t> image = monoImage(32, 8, checker);
  LpxIconBlock icon{};
  icon.image = image.data();
  icon.x = 6;
  icon.y = 5;
  icon.width = 32;
  icon.height = 8;
  create(LPX_CLASS_ICONS, LPX_OBJ_ICON, LPX_OF_EXIT, &icon);
  expectImage(6, 5, 32, 8, checker, kWhite, kBlack);
  EXPECT_EQ(at(5, 5), kGreen);  // the rest of the control is not painted
  EXPECT_EQ(at(38, 12), kGreen);

  pm::testing::MousePress(1, screenX(10), screenY(10));
  pm::testing::PumpUntilIdle();
  expectImage(6, 5, 32, 8, checker, kBlack, kWhite);
  pm::testing::MouseRelease(1, screenX(10), screenY(10));
  pm::testing::PumpUntilIdle();
  expectImage(6, 5, 32, 8, checker, kWhite, kBlack);
}

TEST_F(Pictures, BitImageCentredAndInvertedWhenSelected) {
  std::vector<uint8_t> image = monoImage(32, 8, checker);
  LpxBitBlock bits{image.data(), 4, 8, 0, 0, 1};
  const int x0 = (kCtlW - 32) / 2, y0 = (kCtlH - 8) / 2;
  // Source AND destination: the 0 bits black on the dialog, the 1 bits let it through.
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, 0, &bits);
  expectImage(x0, y0, 32, 8, checker, kGreen, kBlack);
  WinDestroyWindow(control_);
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, LPX_OF_SELECTED, &bits);
  expectImage(x0, y0, 32, 8, checker, kBlack, kGreen);
}

struct FrameLook {
  uint32_t light, dark;
};

void expectFrame(const Pictures& t, FrameLook look) {
  const int mx = kCtlW / 2, my = kCtlH / 2;
  EXPECT_EQ(t.at(mx, 0), kBlack);
  EXPECT_EQ(t.at(0, my), kBlack);
  EXPECT_EQ(t.at(mx, kCtlH - 1), kBlack);
  EXPECT_EQ(t.at(kCtlW - 1, my), kBlack);
  EXPECT_EQ(t.at(0, 0), kGreen);  // rounded corner
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(t.at(mx, i), look.light) << i;
    EXPECT_EQ(t.at(i, my), look.light) << i;
    EXPECT_EQ(t.at(mx, kCtlH - 1 - i), look.dark) << i;
    EXPECT_EQ(t.at(kCtlW - 1 - i, my), look.dark) << i;
  }
}

TEST_F(Pictures, ExitBitImageIsAButtonThatMovesItsImageWhenPressed) {
  std::vector<uint8_t> image = monoImage(32, 8, checker);
  LpxBitBlock bits{image.data(), 4, 8, 0, 0, 1};
  const int x0 = (kCtlW - 32) / 2, y0 = (kCtlH - 8) / 2;
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, LPX_OF_EXIT, &bits);
  expectFrame(*this, {kWhite, kDarkGrey});
  EXPECT_EQ(at(6, 6), kPaleGrey);
  expectImage(x0, y0, 32, 8, checker, kPaleGrey, kBlack);

  pm::testing::MousePress(1, screenX(x0), screenY(y0));
  pm::testing::PumpUntilIdle();
  expectFrame(*this, {kDarkGrey, kWhite});
  expectImage(x0 + 1, y0 + 1, 32, 8, checker, kPaleGrey, kBlack);
}

TEST_F(Pictures, DisabledButtonFrameIsHalftone) {
  std::vector<uint8_t> image = monoImage(32, 8, checker);
  LpxBitBlock bits{image.data(), 4, 8, 0, 0, 1};
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, LPX_OF_EXIT | LPX_OF_DISABLED, &bits);
  const int grey = count(kPaleGrey, 4, 4, 12, 12), white = count(kWhite, 4, 4, 12, 12);
  EXPECT_EQ(grey, 32);
  EXPECT_EQ(white, 32);
  EXPECT_NE(at(4, 4), at(5, 4));
  EXPECT_NE(at(4, 4), at(4, 5));
}

// A 24-bit colour record of w x h pixels whose pixel (x, y) from the top is colour(x, y).
template <typename Colour>
c_bitmap colourRecord(std::vector<uint8_t>& data, int w, int h, Colour colour) {
  const int row = Lpx_Bitmap_Row_Bytes(w, 24);
  data.assign(static_cast<size_t>(row * h), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = data.data() + (h - 1 - y) * row + x * 3;
      const uint32_t c = colour(x, y);
      p[0] = static_cast<uint8_t>(c);
      p[1] = static_cast<uint8_t>(c >> 8);
      p[2] = static_cast<uint8_t>(c >> 16);
    }
  }
  c_bitmap bm{};
  bm.data = data.data();
  bm.width = static_cast<int16_t>(w);
  bm.height = static_cast<int16_t>(h);
  bm.planes = 1;
  bm.bits = 24;
  bm.format = 1;
  bm.data_size = row * h;
  bm.transparent = -1;
  return bm;
}

constexpr uint32_t kBlue = 0x123499;
uint32_t blue(int, int) { return kBlue; }

class ColourIcons : public Pictures {
 protected:
  // The bounding box of the pixels of colour c.
  struct Box {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  };
  // ... within x0 <= x < x1, y0 <= y < y1.
  Box boxOf(uint32_t c, int x0 = 0, int y0 = 0, int x1 = kCtlW, int y1 = kCtlH) const {
    Box b;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (at(x, y) != c) continue;
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
    }
    return b;
  }

  LpxColourBitBlock block(c_bitmap* bm, const char* text, int32_t placement) {
    textBlock_ = LpxTextBlock{};
    std::snprintf(text_, sizeof text_, "%s", text ? text : "");
    textBlock_.text = text_;
    textBlock_.length = static_cast<int16_t>(std::strlen(text_) + 1);
    return LpxColourBitBlock{bm, nullptr, text ? &textBlock_ : nullptr, placement};
  }

  std::vector<uint8_t> data_;
  LpxTextBlock textBlock_{};
  char text_[32];
};

TEST_F(ColourIcons, WithoutTextCentred) {
  c_bitmap bm = colourRecord(data_, 8, 6, blue);
  for (uint16_t flags : {uint16_t{0}, LPX_OF_EXIT}) {
    SCOPED_TRACE(flags);
    LpxColourBitBlock cb = block(&bm, nullptr, 1);
    create(LPX_CLASS_ICONS, LPX_OBJ_COLOURICON, flags, &cb);
    const Box b = boxOf(kBlue);
    EXPECT_EQ(b.left, (kCtlW - 8) / 2);
    EXPECT_EQ(b.right, (kCtlW - 8) / 2 + 7);
    EXPECT_EQ(b.top, (kCtlH - 6) / 2);
    EXPECT_EQ(b.bottom, (kCtlH - 6) / 2 + 5);
    if (flags & LPX_OF_EXIT) expectFrame(*this, {kWhite, kDarkGrey});
    WinDestroyWindow(control_);
  }
  // The record in the tree keeps its own target.
  EXPECT_EQ(bm.dst_x, 0);
  EXPECT_EQ(bm.dst_w, 0);
}

TEST_F(ColourIcons, ImageAndTextPlacedEightPixelsFromTheEdges) {
  c_bitmap bm = colourRecord(data_, 8, 6, blue);
  constexpr int kIn = 3;  // contents of an exit picture lie inside its frame
  constexpr int kRight = kCtlW - kIn, kBottom = kCtlH - kIn;
  struct Case {
    int32_t placement;
    int imageLeft, imageTop;
  };
  const Case cases[] = {
      {0, kIn + 8, (kCtlH - 6) / 2},
      {1, kRight - 8 - 8, (kCtlH - 6) / 2},
      {2, (kCtlW - 8) / 2, kIn + 8},
      {3, (kCtlW - 8) / 2, kBottom - 8 - 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    LpxColourBitBlock cb = block(&bm, "Ab", c.placement);
    create(LPX_CLASS_ICONS, LPX_OBJ_COLOURICON, LPX_OF_EXIT, &cb);
    const Box image = boxOf(kBlue);
    EXPECT_EQ(image.left, c.imageLeft);
    EXPECT_EQ(image.top, c.imageTop);
    EXPECT_EQ(image.right - image.left, 7);
    // The text is black on the frame's grey, away from the frame lines.
    const Box text = boxOf(kBlack, kIn, kIn, kRight, kBottom);
    ASSERT_GE(text.right, 0);
    switch (c.placement) {
      case 0:
        EXPECT_LE(text.right, kRight - 8);
        EXPECT_GE(text.right, kRight - 11);
        break;
      case 1:
        EXPECT_GE(text.left, kIn + 8);
        EXPECT_LE(text.left, kIn + 10);
        break;
      case 2:
        EXPECT_LE(text.bottom, kBottom - 8);
        EXPECT_GE(text.bottom, kBottom - 8 - 6);  // a descender's room above the edge
        break;
      case 3:
        EXPECT_GE(text.top, kIn + 8);
        EXPECT_LE(text.top, kIn + 8 + 6);  // the ascent above the capitals
        break;
    }
    WinDestroyWindow(control_);
  }
}

TEST_F(ColourIcons, LargerImageCroppedSymmetrically) {
  // Column x has the colour x, row y adds y << 8.
  c_bitmap bm = colourRecord(data_, 100, 50, [](int x, int y) {
    return static_cast<uint32_t>(x) | static_cast<uint32_t>(y) << 8;
  });
  LpxColourBitBlock cb = block(&bm, nullptr, 0);
  create(LPX_CLASS_ICONS, LPX_OBJ_COLOURICON, 0, &cb);
  const int dx = (100 - kCtlW) / 2, dy = (50 - kCtlH) / 2;
  EXPECT_EQ(at(0, 0), static_cast<uint32_t>(dx | dy << 8));
  EXPECT_EQ(at(kCtlW - 1, kCtlH - 1),
            static_cast<uint32_t>((dx + kCtlW - 1) | (dy + kCtlH - 1) << 8));
}

TEST_F(ColourIcons, DisabledWithoutTextIsHalftoned) {
  c_bitmap bm = colourRecord(data_, 8, 6, blue);
  LpxColourBitBlock cb = block(&bm, nullptr, 0);
  create(LPX_CLASS_ICONS, LPX_OBJ_COLOURICON, LPX_OF_EXIT | LPX_OF_DISABLED, &cb);
  const int x0 = (kCtlW - 8) / 2, y0 = (kCtlH - 6) / 2;
  EXPECT_EQ(count(kBlue, x0, y0, x0 + 8, y0 + 6), 24);
  EXPECT_EQ(count(kWhite, x0, y0, x0 + 8, y0 + 6), 24);
  // Hatched frame as well.
  EXPECT_EQ(count(kPaleGrey, 4, 4, 12, 12), 32);
}

TEST_F(ColourIcons, DisabledWithTextIsCrossedOutInRed) {
  c_bitmap bm = colourRecord(data_, 8, 6, blue);
  LpxColourBitBlock cb = block(&bm, "Ab", 1);
  create(LPX_CLASS_ICONS, LPX_OBJ_COLOURICON, LPX_OF_EXIT | LPX_OF_DISABLED, &cb);
  EXPECT_EQ(at(3, 3), kRed);
  EXPECT_EQ(at(kCtlW - 4, kCtlH - 4), kRed);
  EXPECT_EQ(at(3, kCtlH - 4), kRed);
  EXPECT_EQ(at(kCtlW - 4, 3), kRed);
  EXPECT_EQ(count(kBlue, 0, 0, kCtlW, kCtlH), 48 - count(kRed, 45, 17, 53, 23));
  EXPECT_EQ(at(6, 10), kPaleGrey);  // a plain frame: not hatched with a text
}

}  // namespace
}  // namespace classtest
