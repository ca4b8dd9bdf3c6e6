// PNG test images made with libpng's encoder.
#pragma once

#include "image_test_support.h"

namespace imagetest {

struct PngPicture {
  int width = 0;
  int height = 0;
  int colorType = 0;  // PNG_COLOR_TYPE_...
  int bitDepth = 8;
  bool interlaced = false;
  Bytes palette;        // red, green, blue per entry (palette images)
  Bytes transparency;   // tRNS alpha per palette entry
  int filters = 0;      // PNG_FILTER_... mask the encoder may choose from; 0: libpng's choice
  size_t idatBytes = 0; // most pixel data per IDAT chunk; 0: libpng's 8 KB
  // Samples of each row, top row first, packed as the colour type and depth say (16-bit
  // samples big-endian).
  std::vector<Bytes> rows;
};

// A picture with the header fields set and no samples yet.
PngPicture pngPicture(int width, int height, int colorType, int bitDepth = 8, bool interlaced = false);

Bytes encodePng(const PngPicture& picture);

// A PNG file built chunk by chunk: the signature, then chunks with their CRCs.
Bytes pngChunk(const char* type, const Bytes& data);
Bytes pngSignature();

}  // namespace imagetest
