// Helpers shared by the bitmap record operations and the image loaders.
#pragma once

#include <cstdint>

#include "lpx/bitmap.h"

// Largest image the loaders accept, in pixels (4096 x 4096): beyond any page image, and small
// enough that a short file announcing huge sizes cannot make a loader allocate and decode
// hundreds of megabytes; every pixel array size stays well inside 32 bits.
constexpr int64_t LPX_MAX_IMAGE_PIXELS = int64_t{1} << 24;

// Frees the record's palette unless it is the shared dithering palette; palette becomes
// null and palette_count 0.
void Lpx_Free_Palette(int16_t instance, c_bitmap* bitmap);

// A palette buffer of at least count entries for the record: the one it holds when it has
// room and is its own, else a new cleared one (the old one is freed). Sets palette and
// palette_count = count; null (palette_count 0) when memory is short.
uint8_t* Lpx_Palette_For(int16_t instance, c_bitmap* bitmap, int count);

// After a successful GIF or JPEG load: when dithering is on for the instance, replaces the
// record's pixels and palette by its dithered copy. 1 done or not needed (a failed
// dithering keeps the image as loaded), 0 when the record for the copy cannot be had.
int16_t Lpx_Dither_Loaded(int16_t instance, c_bitmap* bitmap);

// Shows the busy mouse pointer (form 2) while it lives; afterwards restores the form shown
// before, or the arrow (form 0) when restorePrevious is false.
class LpxBusyPointer {
 public:
  LpxBusyPointer(int16_t instance, bool restorePrevious);
  ~LpxBusyPointer();
  LpxBusyPointer(const LpxBusyPointer&) = delete;
  LpxBusyPointer& operator=(const LpxBusyPointer&) = delete;

 private:
  int16_t instance_;
  int16_t previous_;
};

// Little-endian numbers of image file headers.
inline uint16_t Lpx_Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t Lpx_Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
