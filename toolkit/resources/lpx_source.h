// Reading the big-endian records of a resource file from a data source (lpx/files.h).
#pragma once

#include <cstdint>

#include "lpx/files.h"

namespace lpxload {

// Where a load reads from.
struct Source {
  int16_t instance;
  int16_t kind;   // LPX_SOURCE_*
  void* handle;   // FILE*, LpxRcReader* or LpxMemReader*
};

// Reads exactly n bytes (n = 0 reads nothing and succeeds); false on any shortfall.
bool ReadExact(const Source& s, void* buffer, int32_t n);

// Whether n more bytes can still be in the source. Small requests always pass (a read finds
// out); large ones are compared with what is left, so that a hostile length or count is
// refused before memory is taken for it.
bool Fits(const Source& s, int64_t n);

// Big-endian fields of a record read into memory.
inline int16_t Word(const uint8_t* p, int offset) {
  return static_cast<int16_t>((p[offset] << 8) | p[offset + 1]);
}
inline int32_t Long(const uint8_t* p, int offset) {
  return static_cast<int32_t>((static_cast<uint32_t>(p[offset]) << 24) |
                              (static_cast<uint32_t>(p[offset + 1]) << 16) |
                              (static_cast<uint32_t>(p[offset + 2]) << 8) | p[offset + 3]);
}

}  // namespace lpxload
