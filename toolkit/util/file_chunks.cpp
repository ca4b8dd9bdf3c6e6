// Large stream transfers in chunks. A request below LPX_CHUNK_SIZE bytes is one C library
// call; a larger one moves through a buffer of LPX_CHUNK_SIZE bytes in chunks of one byte
// less, so that no single call moves more than 32752 bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lpx/files.h"
#include "lpx/memory.h"

namespace {

constexpr int32_t kChunk = LPX_CHUNK_SIZE - 1;

// size x count as a byte count, or -1 when either is not positive or it overflows 32 bits.
int64_t Total(int32_t size, int32_t count) {
  if (size <= 0 || count <= 0) return -1;
  int64_t total = static_cast<int64_t>(size) * count;
  return total > INT32_MAX ? -1 : total;
}

}  // namespace

extern "C" {

int32_t Li_fread(int16_t instance, void* buffer, int32_t size, int32_t count, std::FILE* stream) {
  int64_t total = Total(size, count);
  if (total < 0 || !stream || !buffer) return 0;
  if (total < LPX_CHUNK_SIZE) return static_cast<int32_t>(std::fread(buffer, size, count, stream));
  auto* chunk = static_cast<uint8_t*>(Li_Calloc(instance, LPX_CHUNK_SIZE));
  if (!chunk) return 0;
  auto* out = static_cast<uint8_t*>(buffer);
  int64_t done = 0;
  while (done < total && !std::feof(stream)) {
    std::size_t want = static_cast<std::size_t>(std::min<int64_t>(kChunk, total - done));
    std::size_t got = std::fread(chunk, 1, want, stream);
    std::memcpy(out + done, chunk, got);
    done += got;
    if (got < want) break;
  }
  Li_Free(instance, chunk);
  return static_cast<int32_t>(done);
}

int32_t Li_fwrite(int16_t instance, const void* data, int32_t size, int32_t count,
                  std::FILE* stream) {
  int64_t total = Total(size, count);
  if (total < 0 || !stream || !data) return 0;
  if (total < LPX_CHUNK_SIZE) return static_cast<int32_t>(std::fwrite(data, size, count, stream));
  auto* chunk = static_cast<uint8_t*>(Li_Calloc(instance, LPX_CHUNK_SIZE));
  if (!chunk) return 0;
  const auto* in = static_cast<const uint8_t*>(data);
  int64_t done = 0;
  while (done < total) {
    std::size_t want = static_cast<std::size_t>(std::min<int64_t>(kChunk, total - done));
    std::memcpy(chunk, in + done, want);
    std::size_t put = std::fwrite(chunk, 1, want, stream);
    done += put;
    if (put < want) break;
  }
  Li_Free(instance, chunk);
  return static_cast<int32_t>(done);
}

}  // extern "C"
