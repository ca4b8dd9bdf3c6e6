// JPEG test images made with libjpeg's encoder, and libjpeg's own quantised decode as the
// reference for the loader.
#pragma once

#include "image_test_support.h"

namespace imagetest {

// Encodes width x height pixels of `components` bytes each (1 grey, 3 RGB, 4 CMYK) at the
// given quality.
Bytes encodeJpeg(int width, int height, int components, const Bytes& pixels, int quality = 95);

struct JpegReference {
  int width = 0;
  int height = 0;
  std::vector<Bytes> rows;  // top row first, one palette index per pixel
  Bytes colormap;           // red, green, blue per entry
};

// Decodes with RGB output quantised to 256 colours in two passes with Floyd-Steinberg
// dithering, as the loader asks libjpeg to.
JpegReference decodeQuantised(const Bytes& jpeg);

}  // namespace imagetest
