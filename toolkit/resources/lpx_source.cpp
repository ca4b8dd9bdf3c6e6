#include "resources/lpx_source.h"

#include <cstdint>

namespace lpxload {
namespace {

// Requests up to this size are not checked against the source's length.
constexpr int64_t kSmallRequest = 4096;

// Bytes left in the source, or -1 when that cannot be known (a pipe).
int64_t Remaining(const Source& s) {
  switch (s.kind) {
    case LPX_SOURCE_STREAM: {
      auto* f = static_cast<std::FILE*>(s.handle);
      long here = std::ftell(f);
      int32_t length = L_filelength(f);
      if (here < 0 || length <= 0) return -1;
      return length - here;
    }
    case LPX_SOURCE_RESOURCE: {
      auto* r = static_cast<const LpxRcReader*>(s.handle);
      return r->size - (r->current - r->resource);
    }
    case LPX_SOURCE_MEMORY: {
      auto* m = static_cast<const LpxMemReader*>(s.handle);
      return m->length - m->read;
    }
    default:
      return 0;
  }
}

}  // namespace

bool ReadExact(const Source& s, void* buffer, int32_t n) {
  if (n < 0) return false;
  if (n == 0) return true;
  return Li_read(s.instance, s.kind, buffer, 1, n, s.handle) == n;
}

bool Fits(const Source& s, int64_t n) {
  if (n < 0) return false;
  if (n <= kSmallRequest) return true;
  int64_t left = Remaining(s);
  return left < 0 ? n <= INT32_MAX : n <= left;
}

}  // namespace lpxload
