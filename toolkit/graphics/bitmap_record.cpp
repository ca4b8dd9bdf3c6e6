// Bitmap records: release, row reversal, palette buffers, the monochrome conversion and the
// helpers the loaders share.
#include <algorithm>
#include <cstring>

#include "graphics/bitmap_internal.h"
#include "lpx/bitmap.h"
#include "lpx/colours.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/mouse.h"

namespace {

int32_t g_transModus = 0;

bool ownsPalette(const c_bitmap* bitmap) {
  return bitmap->palette && bitmap->palette != Lpx_Dither_Palette();
}

}  // namespace

void Lpx_Free_Palette(int16_t instance, c_bitmap* bitmap) {
  if (ownsPalette(bitmap)) Li_Free(instance, bitmap->palette);
  bitmap->palette = nullptr;
  bitmap->palette_count = 0;
}

uint8_t* Lpx_Palette_For(int16_t instance, c_bitmap* bitmap, int count) {
  // palette_count is also the only known capacity, so asking for fewer entries forgets the
  // surplus: a 256-entry buffer reused for 16 is replaced when 256 are wanted again. A reused
  // buffer keeps its old colours; only a new one starts cleared.
  if (!ownsPalette(bitmap) || bitmap->palette_count < count) {
    Lpx_Free_Palette(instance, bitmap);
    bitmap->palette = static_cast<uint8_t*>(Li_Calloc(instance, count * 4));
    if (!bitmap->palette) return nullptr;
  }
  bitmap->palette_count = static_cast<int16_t>(count);
  return bitmap->palette;
}

int16_t Lpx_Dither_Loaded(int16_t instance, c_bitmap* bitmap) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (!record || !record->dithering) return 1;
  auto* copy = static_cast<c_bitmap*>(Li_Calloc(instance, sizeof(c_bitmap)));
  if (!copy) return 0;
  // On success the copy's pixel and palette pointers pass to the record by plain assignment, so
  // the old buffers must go first and only the copy's own shell is freed afterwards. Any other
  // result skips the exchange.
  if (Li_Dither_BMP(instance, bitmap, copy, 0, 0) == 1) {
    Li_Free(instance, bitmap->data);
    Lpx_Free_Palette(instance, bitmap);
    *bitmap = *copy;
  }
  Li_Free(instance, copy);
  return 1;
}

LpxBusyPointer::LpxBusyPointer(int16_t instance, bool restorePrevious)
    : instance_(instance), previous_(LPX_MOUSE_ARROW) {
  if (restorePrevious) {
    if (LpxInstance* record = Li_get_global_variables(instance)) previous_ = record->mouseForm;
  }
  Li_Set_Mouse(instance_, LPX_MOUSE_BUSY);
}

LpxBusyPointer::~LpxBusyPointer() { Li_Set_Mouse(instance_, previous_); }

extern "C" {

// Releases only what the record points to; the record itself stays with the caller, reset so that
// no freed pointer remains in it.
void Li_Delete_Bitmap(int16_t instance, c_bitmap* bitmap) {
  if (!bitmap) return;
  Lpx_Free_Palette(instance, bitmap);
  Li_Free(instance, bitmap->data);
  *bitmap = c_bitmap{};
}

void L_Delete_Bitmap(c_bitmap* bitmap) { Li_Delete_Bitmap(Li_get_current_instance(), bitmap); }

void Li_konvert_c_bitmap(int16_t instance, c_bitmap* bitmap) {
  if (!bitmap || !bitmap->data || bitmap->height < 2 || bitmap->width <= 0) return;
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(bitmap->width, bitmap->bits);
  const int height = bitmap->height;
  // Rows beyond the pixel array are not touched.
  if (rowBytes <= 0 || static_cast<int64_t>(rowBytes) * height > bitmap->data_size) return;
  auto* row = static_cast<uint8_t*>(Li_Calloc(instance, rowBytes));
  if (!row) return;
  // Rows change places in pairs from both ends inward: with height 5, rows 0 and 4, then 1 and 3,
  // while row 2 stays.
  for (int i = 0; i < height / 2; ++i) {
    uint8_t* a = bitmap->data + static_cast<int64_t>(i) * rowBytes;
    uint8_t* b = bitmap->data + static_cast<int64_t>(height - 1 - i) * rowBytes;
    std::memcpy(row, a, rowBytes);
    std::memcpy(a, b, rowBytes);
    std::memcpy(b, row, rowBytes);
  }
  Li_Free(instance, row);
}

int16_t Li_convert_monobitmap(c_bitmap* bitmap, int16_t width, int16_t height, int32_t byteCount) {
  if (!bitmap || width <= 0 || height <= 0 || byteCount < 0) return 0;
  const int16_t instance = Li_get_current_instance();
  // Source rows are padded to 16 bits, target rows to 32. A width of 40 gives 3 words or 6 bytes
  // per source row, raised to 4 words or 8 bytes per target row, and a returned width of 64.
  const int32_t srcRow = (width + 15) / 16 * 2;
  int32_t words = (width + 15) / 16;
  const bool odd = words % 2 != 0;
  if (odd) ++words;
  const int32_t dstRow = words * 2;
  // The source rows are read only as far as the given bytes and the pixel array reach.
  const int32_t available = bitmap->data ? std::min(byteCount, bitmap->data_size) : 0;
  // The rows are reversed within the same array, so they must be read from a copy.
  auto* copy = static_cast<uint8_t*>(Li_Calloc(instance, std::max(available, 1)));
  if (!copy) return 0;
  if (available > 0) std::memcpy(copy, bitmap->data, available);
  const int32_t newSize = dstRow * height;
  if (odd || bitmap->data_size < newSize) {
    auto* pixels = static_cast<uint8_t*>(Li_Calloc(instance, newSize));
    if (!pixels) {
      Li_Free(instance, copy);
      return 0;
    }
    Li_Free(instance, bitmap->data);
    bitmap->data = pixels;
    bitmap->data_size = newSize;
  }
  for (int i = 0; i < height; ++i) {
    uint8_t* dst = bitmap->data + static_cast<int64_t>(i) * dstRow;
    // Source rows are taken last first, and whatever lies past the available bytes becomes zero.
    // With 3 rows of 6 bytes and 10 bytes available, target row 0 gets nothing, row 1 gets 4 bytes
    // and row 2 all 6.
    const int64_t from = static_cast<int64_t>(height - 1 - i) * srcRow;
    const int64_t n = std::min<int64_t>(srcRow, std::max<int64_t>(0, available - from));
    std::memset(dst, 0, dstRow);
    if (n > 0) std::memcpy(dst, copy + from, n);
  }
  Li_Free(instance, copy);
  return static_cast<int16_t>(words * 16);
}

int16_t L_Transform_Bitmap(c_bitmap* bitmap, int16_t flag) {
  if (flag != 0) return flag;
  if (!bitmap || bitmap->bits != 1) return 0;
  const int32_t bytes = (bitmap->width + 15) / 16 * 2 * bitmap->height;
  const int16_t width = Li_convert_monobitmap(bitmap, bitmap->width, bitmap->height, bytes);
  // The padded width is stored so that row sizes computed from it match the new rows. A second
  // call would reverse the rows again.
  if (width > 0) bitmap->width = width;
  return width;
}

int16_t L_Get_Bitmap(int16_t, int16_t, int16_t) { return 0; }

int32_t L_SetTransModus(int32_t mode) {
  g_transModus = mode;
  return g_transModus;
}

}  // extern "C"
