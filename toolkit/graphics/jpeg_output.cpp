// Bitmap records from decoded JPEG output.
#include "graphics/jpeg_output.h"

#include <cstring>

#include "graphics/bitmap_internal.h"
#include "lpx/memory.h"

namespace {
// Passed to the decoder's error exit, which does not show it.
constexpr const char* kBadSpace = "Falscher Farbraum in OutputInit!";
constexpr const char* kNoMemory = "Zu wenig Speicher f\x81r Bitmap vorhanden!";
constexpr const char* kTooLarge = "Bild zu gross";
}  // namespace

// The 64-bit parameters keep the product from overflowing, and the side limit is the largest value
// the record's 16-bit fields hold.
const char* Jpeg_Output_Check_Size(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767 ||
      width * height > LPX_MAX_IMAGE_PIXELS) {
    return kTooLarge;
  }
  return nullptr;
}

// Each block is stored in the record as soon as it is allocated, so after a later failure the
// caller can release everything by deleting the bitmap.
const char* Jpeg_Output_Start(JpegOutput& out, int width, int height, JpegOutputSpace space,
                              bool quantised) {
  c_bitmap* bm = out.bitmap;
  int bits;
  if (space == JpegOutputSpace::Grey || (space == JpegOutputSpace::Rgb && quantised)) {
    bits = 8;
  } else if (space == JpegOutputSpace::Rgb) {
    bits = 24;
  } else {
    return kBadSpace;
  }
  // Must come before the size computation below, which multiplies in 32 bits.
  if (const char* error = Jpeg_Output_Check_Size(width, height)) return error;
  out.rowBytes = Lpx_Bitmap_Row_Bytes(width, bits);
  const int32_t size = out.rowBytes * height;
  bm->data = static_cast<uint8_t*>(Li_Calloc(out.instance, size));
  if (!bm->data) return kNoMemory;
  if (bits == 8) {
    bm->palette = static_cast<uint8_t*>(Li_Calloc(out.instance, 256 * 4));
    if (!bm->palette) return kNoMemory;
    bm->palette_count = 256;
  }
  bm->width = static_cast<int16_t>(width);
  bm->height = static_cast<int16_t>(height);
  bm->planes = 1;
  bm->bits = static_cast<int16_t>(bits);
  bm->format = 1;
  bm->data_size = size;
  if (space == JpegOutputSpace::Grey) {
    // Sets all four bytes of entry i to i, so a grey sample is its own palette index.
    for (int i = 0; i < 256; ++i) std::memset(bm->palette + i * 4, i, 4);
  }
  out.row = 0;
  return nullptr;
}

void Jpeg_Output_Colormap(JpegOutput& out, const uint8_t* const* components, int componentCount,
                          int count) {
  c_bitmap* bm = out.bitmap;
  // A 24-bit record has no palette, so there is nothing to fill.
  if (!bm->palette || componentCount < 1) return;
  if (count > bm->palette_count) count = bm->palette_count;
  for (int i = 0; i < count; ++i) {
    uint8_t* entry = bm->palette + i * 4;
    for (int c = 0; c < 3; ++c) entry[c] = components[componentCount >= 3 ? c : 0][i];
    entry[3] = 0;
  }
}

void Jpeg_Output_Row(JpegOutput& out, const uint8_t* samples) {
  c_bitmap* bm = out.bitmap;
  if (out.row >= bm->height) return;
  // Row 0 of a 3-row image lands at 2 * rowBytes, the last row in memory.
  uint8_t* dst = bm->data + static_cast<int64_t>(bm->height - 1 - out.row) * out.rowBytes;
  ++out.row;
  if (bm->bits == 8) {
    // Copies only the pixels; any padding at the row's end keeps its cleared value.
    std::memcpy(dst, samples, static_cast<size_t>(bm->width));
    return;
  }
  for (int x = 0; x < bm->width; ++x, samples += 3, dst += 3) {
    dst[0] = samples[2];
    dst[1] = samples[1];
    dst[2] = samples[0];
  }
}
