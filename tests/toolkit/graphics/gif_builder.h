// Builds GIF files for the decoder tests: an LZW encoder that can also leave the code table
// full without a clear code, sub-block framing and the container around it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "image_test_support.h"

namespace imagetest {

// Packs (code, width) pairs into LZW data bits, least significant bit first.
Bytes packCodes(const std::vector<std::pair<int, int>>& codes);

// Encodes pixels with GIF's LZW at the given minimum code size: a clear code first, an end
// code last (unless endCode is false). With clearWhenFull false a full table is kept and
// coding goes on with 12-bit codes.
Bytes lzwEncode(const Bytes& pixels, int minCodeSize, bool clearWhenFull = true,
                bool endCode = true);

// Frames data as sub-blocks of at most blockSize bytes and the empty terminating block.
Bytes subBlocks(const Bytes& data, int blockSize = 255);

// A graphic control extension (with its terminator); transparency flag and index.
Bytes graphicControl(bool transparent, int index);
// A comment extension.
Bytes commentExtension(const std::string& text);

struct GifLayout {
  std::string version = "89a";
  int width = 4;
  int height = 4;
  int globalEntries = 0;   // 0: no global colour table
  int screenSizeField = -1;  // the size bits of the screen flags; -1: from globalEntries
  int localEntries = 0;    // 0: no local colour table
  bool interlaced = false;
  Bytes beforeImage;       // blocks between the colour table and the image
  Bytes pixels;            // in file order (for interlaced images: pass order)
  int minCodeSize = 8;
  bool clearWhenFull = true;
  Bytes data;              // LZW data to use instead of encoding pixels
  bool trailer = true;
};

// The whole file. Colour table entries are fixtureColor(i).
Bytes buildGif(const GifLayout& layout);

}  // namespace imagetest
