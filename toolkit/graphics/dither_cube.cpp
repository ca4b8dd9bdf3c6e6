// Ordered dithering to the shared 6 x 6 x 6 colour cube.
//
// Per pixel: one threshold from the 8 x 8 matrix, three table lookups that turn channel +
// threshold into the channel's share of the cube index, and one lookup in the cube map.
#include <algorithm>
#include <cstring>

#include "graphics/bitmap_internal.h"
#include "lpx/bitmap.h"
#include "lpx/colours.h"
#include "lpx/instance.h"
#include "lpx/memory.h"

namespace {

constexpr int kCubeBase = 16;     // palette index of cube entry 0
constexpr int kLevelStep = 51;    // channel distance between two cube levels
constexpr int kMaxSum = 255 + 50; // largest channel value plus threshold

// The standard 8 x 8 Bayer matrix, entries 0 ... 63.
constexpr uint8_t kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},   {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21},
};

struct DitherTables {
  uint8_t threshold[8][8];    // (B * 51 + 32) / 64: 0 ... 50
  uint8_t red[kMaxSum + 1];   // 36 * level(v)
  uint8_t green[kMaxSum + 1]; // 6 * level(v)
  uint8_t blue[kMaxSum + 1];  // level(v)
  uint8_t cubeMap[216];       // cube index -> palette index
  uint8_t palette[256 * 4];   // red, green, blue, 0
  bool built = false;
};

DitherTables g_tables;

void buildTables() {
  DitherTables& t = g_tables;
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) t.threshold[i][j] = static_cast<uint8_t>((kBayer[i][j] * 51 + 32) / 64);
  }
  for (int v = 0; v <= kMaxSum; ++v) {
    int level = v / kLevelStep;
    t.red[v] = static_cast<uint8_t>(36 * level);
    t.green[v] = static_cast<uint8_t>(6 * level);
    t.blue[v] = static_cast<uint8_t>(level);
  }
  std::memset(t.palette, 0, sizeof t.palette);
  for (int i = 0; i < 216; ++i) {
    int index = kCubeBase + i;
    t.cubeMap[i] = static_cast<uint8_t>(index);
    t.palette[index * 4 + 0] = static_cast<uint8_t>(kLevelStep * (i / 36));
    t.palette[index * 4 + 1] = static_cast<uint8_t>(kLevelStep * (i / 6 % 6));
    t.palette[index * 4 + 2] = static_cast<uint8_t>(kLevelStep * (i % 6));
  }
  t.built = true;
}

const DitherTables& tables() {
  if (!g_tables.built) buildTables();
  return g_tables;
}

// Fills one result row from pixels of `step` bytes whose colour `colorOf` gives (red, green,
// blue). The depth is decided once per image, not per pixel.
template <typename ColorOf>
void ditherRow(const DitherTables& t, const uint8_t* src, uint8_t* dst, int width, int step,
               const uint8_t* thresholds, int column, ColorOf colorOf) {
  for (int x = 0; x < width; ++x, src += step) {
    const int th = thresholds[column];
    column = (column + 1) & 7;
    const uint8_t* c = colorOf(src);
    dst[x] = t.cubeMap[t.red[c[0] + th] + t.green[c[1] + th] + t.blue[c[2] + th]];
  }
}

// Every row of the image. An 8-bit pixel's colour is its palette entry (indices beyond the
// palette count as black); a 24- or 32-bit pixel holds blue, green, red.
void ditherImage(const DitherTables& t, const c_bitmap& source, uint8_t* pixels, int dx, int dy) {
  const int width = source.width;
  const int bits = source.bits;
  const int64_t srcRow = Lpx_Bitmap_Row_Bytes(width, bits);
  const int64_t dstRow = Lpx_Bitmap_Row_Bytes(width, 8);
  uint8_t colors[256][3] = {};
  uint8_t rgb[3];
  if (bits == 8) {
    const int count = source.palette ? std::min<int>(source.palette_count, 256) : 0;
    for (int i = 0; i < count; ++i) std::memcpy(colors[i], source.palette + i * 4, 3);
  }
  for (int y = 0; y < source.height; ++y) {
    // Memory row 0 is the bottom row of the image; the matrix is indexed by memory rows.
    const uint8_t* thresholds = t.threshold[(y + dy) & 7];
    const uint8_t* src = source.data + y * srcRow;
    uint8_t* dst = pixels + y * dstRow;
    if (bits == 8) {
      ditherRow(t, src, dst, width, 1, thresholds, dx & 7, [&](const uint8_t* p) { return colors[*p]; });
    } else {
      ditherRow(t, src, dst, width, bits / 8, thresholds, dx & 7, [&](const uint8_t* p) {
        rgb[0] = p[2];
        rgb[1] = p[1];
        rgb[2] = p[0];
        return static_cast<const uint8_t*>(rgb);
      });
    }
  }
}

}  // namespace

extern "C" {

const uint8_t* Lpx_Dither_Palette(void) { return tables().palette; }

int16_t Li_Init_Dithering(int16_t instance) {
  buildTables();
  if (LpxInstance* record = Li_get_global_variables(instance)) record->dithering = 1;
  return 1;
}

int16_t Li_Exit_Dithering(int16_t instance) {
  if (LpxInstance* record = Li_get_global_variables(instance)) record->dithering = 0;
  return 1;
}

int16_t Li_Dither_BMP(int16_t instance, const c_bitmap* source, c_bitmap* result, int16_t dx,
                      int16_t dy) {
  if (!source || !result || !source->data) return -1;
  const int bits = source->bits;
  if (bits != 8 && bits != 24 && bits != 32) return -1;
  const int width = source->width;
  const int height = source->height;
  if (width < 0 || height < 0) return -1;
  const int64_t srcRow = Lpx_Bitmap_Row_Bytes(width, bits);
  const int64_t dstRow = Lpx_Bitmap_Row_Bytes(width, 8);
  // The result takes the source's data_size; it must hold the pixels that both describe.
  if (source->data_size < srcRow * height || source->data_size < dstRow * height) return -1;

  uint8_t* pixels = static_cast<uint8_t*>(Li_Calloc(instance, source->data_size));
  if (!pixels) return -1;
  const DitherTables& t = tables();
  ditherImage(t, *source, pixels, dx, dy);

  Li_Free(instance, result->data);
  Lpx_Free_Palette(instance, result);
  result->data = pixels;
  result->width = source->width;
  result->height = source->height;
  result->colors = source->colors;
  result->planes = source->planes;
  result->format = source->format;
  result->data_size = source->data_size;
  result->transparent = source->transparent;
  result->bits = 8;
  result->palette_count = 256;
  result->palette = const_cast<uint8_t*>(t.palette);
  result->dst_x = 0;
  result->dst_y = 0;
  return 1;
}

}  // extern "C"
