#include "resources/mono_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lpx/memory.h"

namespace lpxload {

int16_t ConvertMonoRows(int16_t instance, uint8_t** image, int32_t widthPixels, int32_t rows,
                        int32_t byteCount) {
  if (!image || !*image || widthPixels <= 0 || rows <= 0) return 0;
  const int32_t words = (widthPixels + 15) / 16;
  // Rows are stored in whole 16-bit words. An image too short for that but of whole rows (a bit
  // block whose width in bytes is odd holds rows of exactly that many bytes) is read row by row
  // as stored, the missing bits of each row clear.
  int32_t srcRow = words * 2;
  if (static_cast<int64_t>(srcRow) * rows > byteCount && byteCount >= rows && byteCount % rows == 0)
    srcRow = byteCount / rows;
  const int32_t dstWords = words + (words % 2);
  const int32_t dstRow = dstWords * 2;
  const int64_t dstSize = static_cast<int64_t>(dstRow) * rows;
  if (dstSize > INT32_MAX || dstWords * 16 > INT16_MAX) return 0;
  uint8_t* src = *image;
  if (dstRow == srcRow && static_cast<int64_t>(srcRow) * rows <= byteCount) {
    // Same row length: reverse the row order in place.
    for (int32_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom)
      std::swap_ranges(src + static_cast<int64_t>(top) * srcRow, src + static_cast<int64_t>(top + 1) * srcRow,
                       src + static_cast<int64_t>(bottom) * srcRow);
    return static_cast<int16_t>(dstWords * 16);
  }
  auto* dst = static_cast<uint8_t*>(Li_Calloc(instance, static_cast<int32_t>(dstSize)));
  if (!dst) return 0;
  for (int32_t r = 0; r < rows; ++r) {
    const int64_t from = static_cast<int64_t>(rows - 1 - r) * srcRow;
    const int64_t n = std::clamp<int64_t>(byteCount - from, 0, srcRow);
    if (n > 0) std::memcpy(dst + static_cast<int64_t>(r) * dstRow, src + from, static_cast<size_t>(n));
  }
  Li_Free(instance, src);
  *image = dst;
  return static_cast<int16_t>(dstWords * 16);
}

}  // namespace lpxload
