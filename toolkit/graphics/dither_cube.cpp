// Ordered dithering to the shared 6 x 6 x 6 colour cube.
//
// Per pixel: one threshold from the 8 x 8 matrix, three table lookups that turn channel +
// threshold into the channel's share of the cube index, and one lookup in the cube map.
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

// Fills one result row. Colour of a source pixel: its palette entry (8 bits; indices beyond
// the palette count as black) or its own blue, green, red bytes (24 and 32 bits).
void ditherRow(const DitherTables& t, const uint8_t* src, uint8_t* dst, int width, int bits,
               const uint8_t* palette, int paletteCount, const uint8_t* thresholds, int column) {
  static const uint8_t kBlack[4] = {0, 0, 0, 0};
  const int step = bits / 8;
  for (int x = 0; x < width; ++x, src += step) {
    const int th = thresholds[column];
    column = (column + 1) & 7;
    int r, g, b;
    if (bits == 8) {
      const uint8_t* entry = *src < paletteCount ? palette + *src * 4 : kBlack;
      r = entry[0];
      g = entry[1];
      b = entry[2];
    } else {
      b = src[0];
      g = src[1];
      r = src[2];
    }
    dst[x] = t.cubeMap[t.red[r + th] + t.green[g + th] + t.blue[b + th]];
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
  const int paletteCount = source->palette ? source->palette_count : 0;

  uint8_t* pixels = static_cast<uint8_t*>(Li_Calloc(instance, source->data_size));
  if (!pixels) return -1;
  const DitherTables& t = tables();
  // Memory row 0 is the bottom row of the image; the matrix is indexed by memory rows.
  for (int y = 0; y < height; ++y) {
    const uint8_t* thresholds = t.threshold[(y + dy) & 7];
    ditherRow(t, source->data + y * srcRow, pixels + y * dstRow, width, bits, source->palette,
              paletteCount, thresholds, dx & 7);
  }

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
