// The resource form of a bitmap record: a 44-byte big-endian header, the palette and the
// pixel rows top row first.
//
// Header layout: 0 data pointer (stored as 0, ignored on reading), 4 ... 30 the fourteen
// 16-bit fields from width to format, 32 data_size (32 bit), 36 transparent, 38
// palette_count, 40 palette pointer (stored as 0, ignored).
#include <cstring>

#include "graphics/bitmap_internal.h"
#include "graphics/bitmap_stream.h"
#include "lpx/bitmap.h"
#include "lpx/memory.h"

namespace {

// The 16-bit fields at offsets 4 ... 30, in file order.
int16_t c_bitmap::* const kShortFields[] = {
    &c_bitmap::width, &c_bitmap::height, &c_bitmap::colors, &c_bitmap::planes,
    &c_bitmap::bits,  &c_bitmap::src_x,  &c_bitmap::src_y,  &c_bitmap::src_w,
    &c_bitmap::src_h, &c_bitmap::dst_x,  &c_bitmap::dst_y,  &c_bitmap::dst_w,
    &c_bitmap::dst_h, &c_bitmap::format,
};

void putShort(uint8_t* p, int16_t v) {
  p[0] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
  p[1] = static_cast<uint8_t>(v);
}
int16_t getShort(const uint8_t* p) { return static_cast<int16_t>(p[0] << 8 | p[1]); }

void encodeHeader(const c_bitmap& bm, uint8_t* h) {
  std::memset(h, 0, LPX_BITMAP_RECORD_SIZE);
  int offset = 4;
  for (auto field : kShortFields) {
    putShort(h + offset, bm.*field);
    offset += 2;
  }
  const auto size = static_cast<uint32_t>(bm.data_size);
  h[32] = static_cast<uint8_t>(size >> 24);
  h[33] = static_cast<uint8_t>(size >> 16);
  h[34] = static_cast<uint8_t>(size >> 8);
  h[35] = static_cast<uint8_t>(size);
  putShort(h + 36, bm.transparent);
  putShort(h + 38, bm.palette_count);
}

void decodeHeader(const uint8_t* h, c_bitmap* bm) {
  int offset = 4;
  for (auto field : kShortFields) {
    bm->*field = getShort(h + offset);
    offset += 2;
  }
  bm->data_size = static_cast<int32_t>(static_cast<uint32_t>(h[32]) << 24 | h[33] << 16 |
                                       h[34] << 8 | h[35]);
  bm->transparent = getShort(h + 36);
  bm->palette_count = getShort(h + 38);
}

// Sizes a stored record may claim: a palette a pixel can index and no more pixel bytes than
// the largest image the loaders make.
bool plausible(const c_bitmap& bm) {
  return bm.palette_count >= 0 && bm.palette_count <= 256 && bm.data_size >= 0 &&
         bm.data_size <= LPX_MAX_IMAGE_PIXELS * 4;
}

// Rows the pixel array holds completely (the rest of data_size is written after them, as it
// lies, so a record with slack bytes keeps them).
int32_t wholeRows(const c_bitmap& bm, int32_t rowBytes) {
  if (rowBytes <= 0 || bm.height <= 0) return 0;
  const int64_t rows = bm.data_size / rowBytes;
  return static_cast<int32_t>(rows < bm.height ? 0 : bm.height);
}

}  // namespace

extern "C" {

c_bitmap* Li_load_bitmap(int16_t instance, int16_t sourceKind, void* source) {
  uint8_t header[LPX_BITMAP_RECORD_SIZE];
  if (!Lpx_Bitmap_Read(instance, sourceKind, source, header, sizeof header)) return nullptr;
  auto* bm = static_cast<c_bitmap*>(Li_Calloc(instance, sizeof(c_bitmap)));
  if (!bm) return nullptr;
  decodeHeader(header, bm);
  bool ok = plausible(*bm);
  if (ok && bm->palette_count > 0) {
    bm->palette = static_cast<uint8_t*>(Li_Calloc(instance, bm->palette_count * 4));
    ok = bm->palette != nullptr;
    for (int i = 0; ok && i < bm->palette_count; ++i) {
      ok = Lpx_Bitmap_Read(instance, sourceKind, source, bm->palette + i * 4, 4);
    }
  }
  if (ok && bm->data_size > 0) {
    bm->data = static_cast<uint8_t*>(Li_Calloc(instance, bm->data_size));
    ok = bm->data && Lpx_Bitmap_Read(instance, sourceKind, source, bm->data, bm->data_size);
  }
  if (!ok) {
    Li_Free(instance, bm->palette);
    Li_Free(instance, bm->data);
    Li_Free(instance, bm);
    return nullptr;
  }
  Li_konvert_c_bitmap(instance, bm);
  return bm;
}

int16_t Li_save_bitmap(int16_t instance, c_bitmap* bitmap, int16_t sinkKind, void* sink) {
  if (!bitmap) return 1;
  uint8_t header[LPX_BITMAP_RECORD_SIZE];
  encodeHeader(*bitmap, header);
  Lpx_Bitmap_Write(instance, sinkKind, sink, header, sizeof header);
  // A record without palette buffer still writes the entries its count announces.
  static const uint8_t kNoEntry[4] = {0, 0, 0, 0};
  for (int i = 0; i < bitmap->palette_count; ++i) {
    Lpx_Bitmap_Write(instance, sinkKind, sink, bitmap->palette ? bitmap->palette + i * 4 : kNoEntry, 4);
  }
  if (bitmap->data && bitmap->data_size > 0) {
    // Rows top first: memory holds them bottom first.
    const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(bitmap->width, bitmap->bits);
    const int32_t rows = wholeRows(*bitmap, rowBytes);
    for (int32_t i = rows - 1; i >= 0; --i) {
      Lpx_Bitmap_Write(instance, sinkKind, sink, bitmap->data + int64_t{i} * rowBytes, rowBytes);
    }
    const int32_t rest = bitmap->data_size - rows * rowBytes;
    if (rest > 0) Lpx_Bitmap_Write(instance, sinkKind, sink, bitmap->data + rows * rowBytes, rest);
  }
  return 1;
}

}  // extern "C"
