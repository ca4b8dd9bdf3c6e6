// Reading and checking the headers of a BMP file.
#include "graphics/bmp_header.h"

#include "graphics/bitmap_internal.h"

// Needs 14 readable bytes at b; bytes 6 to 9 are skipped.
BmpFileHeader Bmp_Read_File_Header(const uint8_t* b) {
  return BmpFileHeader{Lpx_Le16(b), Lpx_Le32(b + 2), Lpx_Le32(b + 10)};
}

// Needs 40 readable bytes, whatever size the header itself announces. Nothing is checked here, and
// a negative height is passed on as it is.
BmpInfoHeader Bmp_Read_Info_Header(const uint8_t* b) {
  BmpInfoHeader h{};
  h.size = Lpx_Le32(b);
  h.width = static_cast<int32_t>(Lpx_Le32(b + 4));
  h.height = static_cast<int32_t>(Lpx_Le32(b + 8));
  h.planes = Lpx_Le16(b + 12);
  h.bitCount = Lpx_Le16(b + 14);
  h.compression = Lpx_Le32(b + 16);
  h.imageSize = Lpx_Le32(b + 20);
  h.xResolution = static_cast<int32_t>(Lpx_Le32(b + 24));
  h.yResolution = static_cast<int32_t>(Lpx_Le32(b + 28));
  h.colorsUsed = Lpx_Le32(b + 32);
  h.colorsImportant = Lpx_Le32(b + 36);
  return h;
}

int Bmp_Palette_Entries(const BmpInfoHeader& info) {
  uint32_t n = info.colorsUsed;
  // Without a count the depth decides: 4 bits give 16 entries, 16 bits or more give none. A stated
  // count holds at any depth, cut to 256.
  if (n == 0) n = info.bitCount >= 16 ? 0 : 1u << info.bitCount;
  return n > 256 ? 256 : static_cast<int>(n);
}

BmpShape Bmp_Check_Shape(const BmpInfoHeader& info) {
  switch (info.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return BmpShape::BadFormat;
  }
  const int64_t width = info.width;
  // Widened before negation because the lowest 32-bit value has no positive counterpart. The 32767
  // limit below keeps both sides within the record's 16-bit fields.
  const int64_t height = info.height < 0 ? -static_cast<int64_t>(info.height) : info.height;
  if (width <= 0 || width > 32767 || height == 0 || height > 32767) return BmpShape::BadFormat;
  if (width * height > LPX_MAX_IMAGE_PIXELS) return BmpShape::TooLarge;
  return BmpShape::Ok;
}
