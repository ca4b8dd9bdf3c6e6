// Reduces true-colour pixels to an 8-bit record with a palette of its own: images with at most
// 256 colours keep them exactly, others are reduced by median cut to 256 colours and dithered
// (Floyd-Steinberg), the method the JPEG loader asks its decoder for. Pixels whose alpha is below
// one half become the record's transparent index.
#pragma once

#include <cstdint>

#include "lpx/bitmap.h"

// The colour the transparent palette entry carries: not black, since a record whose
// transparent entry is black is drawn opaque.
inline constexpr uint8_t LPX_TRANSPARENT_KEY[3] = {255, 255, 255};

// Fills the record from width x height RGBA pixels (top row first, 4 bytes each): 8 bits per
// pixel, rows bottom-up, palette, transparent index (-1 when every pixel is opaque enough).
// The record's old arrays are replaced. False when memory is short (the record is then
// emptied).
bool Lpx_Quantise_Rgba(int16_t instance, const uint8_t* rgba, int width, int height, c_bitmap* bitmap);
