// Putting decoded GIF rows in place: the interlace order and packing to 1, 4 or 8 bits.
#pragma once

#include <cstdint>

// Fills decodedRow[display row] for an interlaced image of height rows: display rows
// 0, 8, 16, ... take decoded rows 0, 1, 2, ..., then rows 4, 12, ..., then 2, 6, 10, ...,
// then 1, 3, 5, ...
void Gif_Interlace_Rows(int32_t* decodedRow, int height);

// Packs one row of width pixel bytes into bits per pixel (1, 4 or 8), most significant bits
// first; unused bits of a partial last byte are 0. Pixel values are cut to the depth.
void Gif_Pack_Row(const uint8_t* pixels, int width, int bits, uint8_t* out);
