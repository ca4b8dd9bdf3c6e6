// The built-in alert icons: converted into the bit image layout, and drawn by the picture
// class as the alert's icon is.
#include <gtest/gtest.h>

#include <cstring>

#include "classes/class_fixture.h"
#include "lpx/alerts.h"

namespace {

using classtest::kBlack;
using classtest::kGreen;

// Pixel (x, y) from the top of a converted 32 x 32 block: true for a 1 bit (white).
bool white(const LpxBitBlock& b, int x, int y) {
  const uint8_t* row = b.image + (b.height - 1 - y) * b.widthBytes;
  return (row[x / 8] & (0x80 >> (x % 8))) != 0;
}

class AlertIcons : public classtest::ClassTest {};

TEST_F(AlertIcons, ThreeConvertedImagesOf32By32) {
  EXPECT_EQ(Lpx_Alert_Icon(0), nullptr);
  EXPECT_EQ(Lpx_Alert_Icon(4), nullptr);
  ASSERT_EQ(Konvert_Alert_Icons(), 1);
  const LpxBitBlock* icons[3] = {Lpx_Alert_Icon(1), Lpx_Alert_Icon(2), Lpx_Alert_Icon(3)};
  for (const LpxBitBlock* b : icons) {
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->widthBytes, 4);
    EXPECT_EQ(b->height, 32);
    EXPECT_TRUE(white(*b, 0, 0));  // every icon leaves its corners white
    EXPECT_TRUE(white(*b, 31, 31));
  }
  EXPECT_NE(std::memcmp(icons[0]->image, icons[1]->image, 128), 0);
  EXPECT_NE(std::memcmp(icons[1]->image, icons[2]->image, 128), 0);
  // Converting again changes nothing (the rows are turned around once).
  const uint8_t firstRow = icons[2]->image[0];
  EXPECT_EQ(Konvert_Alert_Icons(), 1);
  EXPECT_EQ(icons[2]->image[0], firstRow);
  // The stop sign: a black octagon with a white bar across its middle; its top row holds the
  // octagon's top edge, the row at the bottom of the block is the image's last row.
  const LpxBitBlock& stop = *icons[2];
  EXPECT_FALSE(white(stop, 16, 0));
  EXPECT_FALSE(white(stop, 16, 8));
  EXPECT_TRUE(white(stop, 16, 16));
  EXPECT_FALSE(white(stop, 0, 11));  // the octagon reaches the left edge
  EXPECT_FALSE(white(stop, 16, 31));
}

TEST_F(AlertIcons, StopSignDrawnAsThePicture) {
  LpxBitBlock* stop = Lpx_Alert_Icon(3);
  ASSERT_NE(stop, nullptr);
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, 0, stop, 32, 32);
  EXPECT_EQ(at(0, 0), kGreen);
  EXPECT_EQ(at(16, 16), kGreen);  // the white bar lets the dialog through
  EXPECT_EQ(at(16, 4), kBlack);
  EXPECT_EQ(at(16, 28), kBlack);
  EXPECT_EQ(at(2, 10), kBlack);
}

}  // namespace
