// Bitmap records: release, row reversal, the monochrome conversion and the stored form.
#include <cstdio>
#include <cstring>

#include "image_test_support.h"
#include "lpx/memory.h"

namespace imagetest {
namespace {

class BitmapRecord : public ImageTest {
 protected:
  // A record with data_size bytes numbered 1, 2, 3 ... and a palette of `entries` entries.
  c_bitmap make(int width, int height, int bits, int32_t dataSize, int entries) {
    c_bitmap bm{};
    bm.width = static_cast<int16_t>(width);
    bm.height = static_cast<int16_t>(height);
    bm.bits = static_cast<int16_t>(bits);
    bm.colors = static_cast<int16_t>(bits < 16 ? 1 << bits : 0);
    bm.planes = 1;
    bm.format = 1;
    bm.data_size = dataSize;
    bm.transparent = -1;
    bm.data = static_cast<uint8_t*>(Li_Calloc(instance_, dataSize));
    for (int32_t i = 0; i < dataSize; ++i) bm.data[i] = static_cast<uint8_t>(i + 1);
    bm.palette_count = static_cast<int16_t>(entries);
    if (entries) {
      bm.palette = static_cast<uint8_t*>(Li_Calloc(instance_, entries * 4));
      for (int i = 0; i < entries * 4; ++i) bm.palette[i] = static_cast<uint8_t>(200 - i);
    }
    return bm;
  }
};

TEST_F(BitmapRecord, DeleteFreesAndClears) {
  bm_ = make(3, 3, 8, 12, 4);
  L_Delete_Bitmap(&bm_);
  const c_bitmap empty{};
  EXPECT_EQ(std::memcmp(&bm_, &empty, sizeof bm_), 0);
  EXPECT_EQ(L_Check_Memory(), 0);
  Li_Delete_Bitmap(instance_, &bm_);  // an empty record is fine
  Li_Delete_Bitmap(instance_, nullptr);
}

TEST_F(BitmapRecord, KonvertReversesRowsAndKeepsSlack) {
  // 3 rows of 4 bytes and 2 bytes of slack after them.
  bm_ = make(2, 3, 8, 14, 0);
  Li_konvert_c_bitmap(instance_, &bm_);
  const Bytes expected{9, 10, 11, 12, 5, 6, 7, 8, 1, 2, 3, 4, 13, 14};
  EXPECT_EQ(Bytes(bm_.data, bm_.data + 14), expected);
  Li_konvert_c_bitmap(instance_, &bm_);
  EXPECT_EQ(bm_.data[0], 1);
}

TEST_F(BitmapRecord, KonvertLeavesATooSmallPixelArrayAlone) {
  bm_ = make(2, 3, 8, 8, 0);  // rows need 12 bytes
  Li_konvert_c_bitmap(instance_, &bm_);
  EXPECT_EQ(bm_.data[0], 1);
}

TEST_F(BitmapRecord, TransformKeepsAnEvenWordCountInPlace) {
  // 17 pixels: 2 words per row in both paddings; the rows are only reversed.
  bm_ = make(17, 3, 1, 12, 2);
  uint8_t* before = bm_.data;
  EXPECT_EQ(L_Transform_Bitmap(&bm_, 0), 32);
  EXPECT_EQ(bm_.width, 32);
  EXPECT_EQ(bm_.data, before);
  EXPECT_EQ(Bytes(bm_.data, bm_.data + 12), (Bytes{9, 10, 11, 12, 5, 6, 7, 8, 1, 2, 3, 4}));
}

TEST_F(BitmapRecord, TransformWidensOddWordRows) {
  // 5 pixels: rows of 2 bytes become rows of 4 bytes, reversed, padded with 0.
  bm_ = make(5, 3, 1, 6, 2);
  EXPECT_EQ(L_Transform_Bitmap(&bm_, 0), 32);
  EXPECT_EQ(bm_.data_size, 12);
  EXPECT_EQ(Bytes(bm_.data, bm_.data + 12), (Bytes{5, 6, 0, 0, 3, 4, 0, 0, 1, 2, 0, 0}));
}

TEST_F(BitmapRecord, TransformWithFlagDoesNothing) {
  bm_ = make(5, 3, 1, 6, 2);
  EXPECT_EQ(L_Transform_Bitmap(&bm_, 7), 7);
  EXPECT_EQ(bm_.width, 5);
  EXPECT_EQ(bm_.data[0], 1);
}

TEST_F(BitmapRecord, ConvertMonobitmapReadsOnlyTheBytesGiven) {
  bm_ = make(5, 3, 1, 6, 2);
  // Only the first 4 bytes count: the top result row (source row 2) has none left.
  EXPECT_EQ(Li_convert_monobitmap(&bm_, 5, 3, 4), 32);
  EXPECT_EQ(Bytes(bm_.data, bm_.data + 12), (Bytes{0, 0, 0, 0, 3, 4, 0, 0, 1, 2, 0, 0}));
}

TEST_F(BitmapRecord, SmallExports) {
  EXPECT_EQ(L_SetTransModus(12345), 12345);
  EXPECT_EQ(L_SetTransModus(-1), -1);
  EXPECT_EQ(L_Get_Bitmap(1, 2, 3), 0);
}

// The stored form through a standard stream (source and sink kind 0).
class StoredBitmap : public BitmapRecord {
 protected:
  Bytes save(c_bitmap* bm) {
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(Li_save_bitmap(instance_, bm, 0, f), 1);
    const long n = std::ftell(f);
    Bytes out(static_cast<size_t>(n));
    std::rewind(f);
    EXPECT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
    std::fclose(f);
    return out;
  }
  c_bitmap* loadFrom(const Bytes& bytes) {
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    c_bitmap* bm = Li_load_bitmap(instance_, 0, f);
    std::fclose(f);
    return bm;
  }
};

TEST_F(StoredBitmap, LayoutIsBigEndianWithRowsTopFirst) {
  bm_ = make(2, 3, 8, 14, 2);
  bm_.src_x = 0x0102;
  bm_.dst_h = -2;
  bm_.transparent = 1;
  const Bytes stored = save(&bm_);
  ASSERT_EQ(stored.size(), 44u + 8u + 14u);
  const Bytes header(stored.begin(), stored.begin() + 44);
  const Bytes expectedHeader{0, 0, 0, 0,                                 // data pointer
                             0, 2, 0, 3, 1, 0, 0, 1, 0, 8,               // width ... bits
                             1, 2, 0, 0, 0, 0, 0, 0,                     // src
                             0, 0, 0, 0, 0, 0, 0xFF, 0xFE,               // dst
                             0, 1,                                       // format
                             0, 0, 0, 14,                                // data_size
                             0, 1, 0, 2,                                 // transparent, palette_count
                             0, 0, 0, 0};                                // palette pointer
  EXPECT_EQ(header, expectedHeader);
  EXPECT_EQ(Bytes(stored.begin() + 44, stored.begin() + 52), (Bytes{200, 199, 198, 197, 196, 195, 194, 193}));
  EXPECT_EQ(Bytes(stored.begin() + 52, stored.end()), (Bytes{9, 10, 11, 12, 5, 6, 7, 8, 1, 2, 3, 4, 13, 14}));
  // The record itself is unchanged.
  EXPECT_EQ(bm_.data[0], 1);
}

TEST_F(StoredBitmap, RoundTrip) {
  bm_ = make(13, 5, 4, 40, 16);
  bm_.dst_x = 7;
  c_bitmap* back = loadFrom(save(&bm_));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width, 13);
  EXPECT_EQ(back->height, 5);
  EXPECT_EQ(back->bits, 4);
  EXPECT_EQ(back->dst_x, 7);
  EXPECT_EQ(back->data_size, 40);
  EXPECT_EQ(back->palette_count, 16);
  EXPECT_EQ(Bytes(back->data, back->data + 40), Bytes(bm_.data, bm_.data + 40));
  EXPECT_EQ(Bytes(back->palette, back->palette + 64), Bytes(bm_.palette, bm_.palette + 64));
  Li_Delete_Bitmap(instance_, back);
  Li_Free(instance_, back);
}

TEST_F(StoredBitmap, BrokenStoresGiveNull) {
  bm_ = make(2, 3, 8, 14, 2);
  const Bytes good = save(&bm_);
  EXPECT_EQ(loadFrom(Bytes(good.begin(), good.begin() + 30)), nullptr);  // cut in the header
  EXPECT_EQ(loadFrom(Bytes(good.begin(), good.begin() + 48)), nullptr);  // cut in the palette
  EXPECT_EQ(loadFrom(Bytes(good.begin(), good.end() - 1)), nullptr);     // cut in the pixels
  Bytes badPalette = good;
  badPalette[38] = 0x7F;  // palette_count 32514
  EXPECT_EQ(loadFrom(badPalette), nullptr);
  Bytes badSize = good;
  badSize[32] = 0x80;  // negative data_size
  EXPECT_EQ(loadFrom(badSize), nullptr);
  EXPECT_EQ(L_Check_Memory(), 0);
}

}  // namespace
}  // namespace imagetest
