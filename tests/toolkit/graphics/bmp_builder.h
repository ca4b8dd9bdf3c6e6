// Writes BMP files for the loader and drawing tests.
#pragma once

#include "image_test_support.h"

namespace imagetest {

// A BMP file: file header, an information header of infoSize bytes, paletteEntries entries
// (blue, green, red, reserved = i, 2i, 3i, 4i), then the rows as given.
struct BmpFile {
  int width = 5;
  int height = 3;
  int bits = 8;
  int infoSize = 40;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  int paletteEntries = 256;
  Bytes pixels;  // rows as stored, 4-byte padded
  bool fileSizeZero = false;
  int extraFileSize = 0;  // added to the file size field

  Bytes build() const;
};

}  // namespace imagetest
