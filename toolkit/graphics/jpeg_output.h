// The toolkit's side of JPEG decoding: turning what the decoder delivers (sizes, colour
// map, rows) into a bitmap record. Knows nothing of the decoder library's control flow.
#pragma once

#include <cstdint>

#include "lpx/bitmap.h"

// Colour spaces the output accepts.
enum class JpegOutputSpace { Grey, Rgb, Other };

struct JpegOutput {
  int16_t instance;
  c_bitmap* bitmap;
  int32_t rowBytes;  // of one pixel row in the record
  int32_t row;       // rows received so far
};

// Null when an image of width x height fits a record and the loaders' pixel limit, else the
// message for the decoder's error exit. Checked before decoding begins, since decoding with
// two-pass quantisation buffers the whole image.
const char* Jpeg_Output_Check_Size(int64_t width, int64_t height);

// Output start: sizes the record (8 bits for greyscale or quantised output, 24 for plain
// RGB), allocates a cleared pixel array and palette (256 entries; none for 24 bits) and
// fills a greyscale palette. Returns null, or the message for the decoder's error exit.
const char* Jpeg_Output_Start(JpegOutput& out, int width, int height, JpegOutputSpace space,
                              bool quantised);

// Colour map: entry i becomes red, green, blue from the three components (one component:
// grey), fourth byte 0. count is limited to the palette.
void Jpeg_Output_Colormap(JpegOutput& out, const uint8_t* const* components, int componentCount,
                          int count);

// One decoded row, counting from the top: stored in memory row height - 1 - row; 8-bit rows
// as they are, RGB rows as blue, green, red. Rows beyond the height are dropped.
void Jpeg_Output_Row(JpegOutput& out, const uint8_t* samples);
