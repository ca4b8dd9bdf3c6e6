// Transfers of stored bitmap records through the toolkit's data sources and sinks.
//
// The source and sink layer (Li_read, Li_write) belongs to the file services of the toolkit.
// It is referenced weakly so that the bitmap records can be stored and read back on plain
// streams in a build that lacks it; with it, every source kind works.
#include "graphics/bitmap_stream.h"

#include <cstdio>

// The signatures of lpx/files.h (the file services); once that header is part of every
// build, these declarations give way to it.
extern "C" int32_t Li_read(int16_t instance, int16_t kind, void* buffer, int32_t size,
                           int32_t count, void* source) __attribute__((weak));
extern "C" int32_t Li_write(int16_t instance, int16_t kind, const void* data, int32_t size,
                            int32_t count, void* sink) __attribute__((weak));

namespace {

constexpr int32_t kChunk = 16384;
constexpr int16_t kStreamKind = 0;

int32_t readChunk(int16_t instance, int16_t kind, void* source, void* buffer, int32_t n) {
  if (Li_read) return Li_read(instance, kind, buffer, 1, n, source);
  if (kind != kStreamKind || !source) return 0;
  return static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(n), static_cast<std::FILE*>(source)));
}

void writeChunk(int16_t instance, int16_t kind, void* sink, const void* data, int32_t n) {
  if (Li_write) {
    Li_write(instance, kind, data, 1, n, sink);
  } else if (kind == kStreamKind && sink) {
    std::fwrite(data, 1, static_cast<size_t>(n), static_cast<std::FILE*>(sink));
  }
}

}  // namespace

bool Lpx_Bitmap_Read(int16_t instance, int16_t kind, void* source, void* buffer, int32_t n) {
  auto* out = static_cast<uint8_t*>(buffer);
  while (n > 0) {
    const int32_t want = n < kChunk ? n : kChunk;
    if (readChunk(instance, kind, source, out, want) != want) return false;
    out += want;
    n -= want;
  }
  return true;
}

void Lpx_Bitmap_Write(int16_t instance, int16_t kind, void* sink, const void* data, int32_t n) {
  auto* in = static_cast<const uint8_t*>(data);
  while (n > 0) {
    const int32_t want = n < kChunk ? n : kChunk;
    writeChunk(instance, kind, sink, in, want);
    in += want;
    n -= want;
  }
}
