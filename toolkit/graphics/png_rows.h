// The pixel rows of a PNG file read without libpng's row machinery: its IDAT chunks checked
// and inflated at once (libdeflate), the row filters undone and each row converted to what
// the loader asks libpng for (palette indices, or RGBA of 8 bits). libpng still reads the
// header and every chunk before the pixels, and takes over whatever this path declines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct LpxPngShape {
  uint32_t width = 0;
  uint32_t height = 0;
  int depth = 0;      // bits per sample
  int colorType = 0;  // PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
};

// Whether the form is one this path reads: not interlaced; palette images of 1 to 8 bits;
// grey of 1 to 16 bits, grey with alpha, RGB and RGBA of 8 or 16 bits, each without a tRNS
// colour (palette images keep theirs: it does not touch the indices).
bool Lpx_Png_Fast_Form(const LpxPngShape& shape, bool interlaced, bool transparentColour);

// Reads the file from its start and writes every row, top row first: one byte per pixel
// (the index) for palette images, else red, green, blue and alpha, 16-bit samples cut to
// their high byte, grey repeated in the three colours, alpha 255 where the file has none.
// False, with the rows' contents undefined, for anything it does not take on: a chunk with a
// wrong CRC or cut short, pixel data that is not one whole zlib stream of exactly the image's
// size (with a 32 KB window, or one that holds all of it), an unknown filter type. The file's position is undefined after.
// With `inPlace`, the pixel data is inflated into the tail of the output instead of a buffer
// of its own: for images other than palette ones, when the rows follow each other from
// inPlace on (4 x width bytes each) in a buffer of Lpx_Png_Rgba_Bytes.
bool Lpx_Png_Read_Rows(std::FILE* file, const LpxPngShape& shape, uint8_t* const* rows, uint8_t* inPlace = nullptr);

// Bytes of a buffer that holds the RGBA rows and, at its tail, the inflated pixel data:
// height x the larger of 4 x width and 1 + the file's row bytes.
size_t Lpx_Png_Rgba_Bytes(const LpxPngShape& shape);
