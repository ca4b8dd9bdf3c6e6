// Row order and pixel packing of decoded GIF images.
#include "graphics/gif_rows.h"

#include <cstring>

// Numbers the display rows in the order an interlaced GIF stores them, and packs rows of one-byte
// pixels to the record's depth. Neither function keeps state: the image reader builds the row
// table once, then packs row by row. For height 10 the first three passes give display rows 0, 8,
// 4, 2, 6 the decoded rows 0 to 4.
void Gif_Interlace_Rows(int32_t* decodedRow, int height) {
  struct Pass {
    int start;
    int step;
  };
  static constexpr Pass kPasses[4] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
  int32_t decoded = 0;
  for (const Pass& pass : kPasses) {
    for (int row = pass.start; row < height; row += pass.step) decodedRow[row] = decoded++;
  }
}

void Gif_Pack_Row(const uint8_t* pixels, int width, int bits, uint8_t* out) {
  switch (bits) {
    case 8:
      std::memcpy(out, pixels, static_cast<size_t>(width));
      return;
    case 4: {
      int x = 0;
      for (; x + 1 < width; x += 2) {
        *out++ = static_cast<uint8_t>((pixels[x] & 0x0F) << 4 | (pixels[x + 1] & 0x0F));
      }
      if (x < width) *out = static_cast<uint8_t>((pixels[x] & 0x0F) << 4);
      return;
    }
    case 1: {
      int x = 0;
      for (; x + 8 <= width; x += 8) {
        uint8_t byte = 0;
        for (int i = 0; i < 8; ++i) byte = static_cast<uint8_t>(byte << 1 | (pixels[x + i] & 1));
        *out++ = byte;
      }
      // Width 10 leaves two pixels here, which go to bits 7 and 6.
      if (x < width) {
        uint8_t byte = 0;
        for (int i = 0; x + i < width; ++i) byte |= static_cast<uint8_t>((pixels[x + i] & 1) << (7 - i));
        *out = byte;
      }
      return;
    }
    default:
      return;
  }
}
