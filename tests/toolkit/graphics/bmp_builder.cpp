/*
 * Assembles a BMP in one zeroed buffer: header fields and palette go to computed offsets, low byte
 * first, and the pixel rows are appended unchanged. Nothing is checked, so a test can build a file
 * whose fields contradict its content.
 */
#include "bmp_builder.h"

namespace imagetest {
namespace {

void le16(Bytes& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void le32(Bytes& b, size_t at, uint32_t v) {
  le16(b, at, v & 0xFFFF);
  le16(b, at + 2, v >> 16);
}

}  // namespace

Bytes BmpFile::build() const {
  // With the defaults this is 14 + 40 + 256 * 4 = 1078.
  const size_t dataOffset = 14 + static_cast<size_t>(infoSize) + static_cast<size_t>(paletteEntries) * 4;
  Bytes b(dataOffset, 0);
  b[0] = 'B';
  b[1] = 'M';
  le32(b, 2, fileSizeZero ? 0 : static_cast<uint32_t>(dataOffset + pixels.size() + static_cast<size_t>(extraFileSize)));
  le32(b, 10, static_cast<uint32_t>(dataOffset));
  le32(b, 14, static_cast<uint32_t>(infoSize));
  // A shorter header has no room for these fields, so only its size is written.
  if (infoSize >= 40) {
    le32(b, 18, static_cast<uint32_t>(width));
    le32(b, 22, static_cast<uint32_t>(height));
    le16(b, 26, 1);
    le16(b, 28, static_cast<uint32_t>(bits));
    le32(b, 30, compression);
    le32(b, 34, static_cast<uint32_t>(pixels.size()));
    le32(b, 38, 2835);
    le32(b, 42, 2835);
    le32(b, 46, colorsUsed);
  }
  for (int i = 0; i < paletteEntries; ++i) {
    uint8_t* e = &b[14 + static_cast<size_t>(infoSize) + static_cast<size_t>(i) * 4];
    e[0] = static_cast<uint8_t>(i);
    e[1] = static_cast<uint8_t>(2 * i);
    e[2] = static_cast<uint8_t>(3 * i);
    e[3] = static_cast<uint8_t>(4 * i);
  }
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

}  // namespace imagetest
